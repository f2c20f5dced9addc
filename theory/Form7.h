#pragma once
// The figure page: parallelepiped.

#include "toolkit/Form.h"

class TForm7 : public TForm {
    Q_OBJECT
public:
    explicit TForm7(ScreenSet& screens);
};

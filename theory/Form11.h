#pragma once
// The figure page: cone.

#include "toolkit/Form.h"

class TForm11 : public TForm {
    Q_OBJECT
public:
    explicit TForm11(ScreenSet& screens);
};

#pragma once
// The figure page: circle.

#include "toolkit/Form.h"

class TForm4 : public TForm {
    Q_OBJECT
public:
    explicit TForm4(ScreenSet& screens);
};

#pragma once
// The figure page: triangle.

#include "toolkit/Form.h"

class TForm6 : public TForm {
    Q_OBJECT
public:
    explicit TForm6(ScreenSet& screens);
};

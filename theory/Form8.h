#pragma once
// The figure page: sphere.

#include "toolkit/Form.h"

class TForm8 : public TForm {
    Q_OBJECT
public:
    explicit TForm8(ScreenSet& screens);
};

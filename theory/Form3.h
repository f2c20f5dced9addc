#pragma once
// The figure page: rectangle.

#include "toolkit/Form.h"

class TForm3 : public TForm {
    Q_OBJECT
public:
    explicit TForm3(ScreenSet& screens);
};

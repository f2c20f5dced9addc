#pragma once
// The figure page: parallelogram.

#include "toolkit/Form.h"

class TForm5 : public TForm {
    Q_OBJECT
public:
    explicit TForm5(ScreenSet& screens);
};

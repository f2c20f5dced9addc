#pragma once
// The figure selection screen.

#include "toolkit/Form.h"

class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(ScreenSet& screens);
};

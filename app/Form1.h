#pragma once
// The start screen; the main window.

#include "toolkit/Form.h"

class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(ScreenSet& screens);
};

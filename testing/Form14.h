#pragma once
// The test start screen.

#include "toolkit/Form.h"

class TForm14 : public TForm {
    Q_OBJECT
public:
    explicit TForm14(ScreenSet& screens);
};

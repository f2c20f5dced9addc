#pragma once
// The test screen.

#include "toolkit/Form.h"

class TForm16 : public TForm {
    Q_OBJECT
public:
    explicit TForm16(ScreenSet& screens);

    // Runs once, at the end of the build, before anything is shown.
    void FormCreate();
};

#pragma once
// The figure page: cylinder.

#include "toolkit/Form.h"

class TForm12 : public TForm {
    Q_OBJECT
public:
    explicit TForm12(ScreenSet& screens);
};

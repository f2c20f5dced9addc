#pragma once
// The figure page: prism.

#include "toolkit/Form.h"

class TForm13 : public TForm {
    Q_OBJECT
public:
    explicit TForm13(ScreenSet& screens);
};

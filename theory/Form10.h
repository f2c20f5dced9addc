#pragma once
// The figure page: pyramid.

#include "toolkit/Form.h"

class TForm10 : public TForm {
    Q_OBJECT
public:
    explicit TForm10(ScreenSet& screens);
};

#pragma once
// The figure page: tetrahedron.

#include "toolkit/Form.h"

class TForm9 : public TForm {
    Q_OBJECT
public:
    explicit TForm9(ScreenSet& screens);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the sphere, with the exponent 2 beside its formula.

#include "screens/FigurePage.h"

class TSpherePage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 6;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TSpherePage(ScreenSet& screens);
};

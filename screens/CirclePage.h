// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the circle, with the exponent 2 beside its formula.

#include "screens/FigurePage.h"

class TCirclePage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 2;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TCirclePage(ScreenSet& screens);
};

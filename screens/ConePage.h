// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the cone.

#include "screens/FigurePage.h"

class TConePage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 9;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TConePage(ScreenSet& screens);
};

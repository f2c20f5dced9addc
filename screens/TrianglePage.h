// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the triangle, with its three definitions.

#include "screens/FigurePage.h"

class TTrianglePage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 4;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TTrianglePage(ScreenSet& screens);
};

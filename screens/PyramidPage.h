// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the pyramid: two pictures one above the other, the buttons in one column.

#include "screens/FigurePage.h"

class TPyramidPage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 8;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TPyramidPage(ScreenSet& screens);
};

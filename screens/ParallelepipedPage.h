// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the parallelepiped, with its long formula on one line.

#include "screens/FigurePage.h"

class TParallelepipedPage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 5;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TParallelepipedPage(ScreenSet& screens);
};

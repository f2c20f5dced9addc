// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the parallelogram, with the two bold letters that fill the gaps of its legend.

#include "screens/FigurePage.h"

class TParallelogramPage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 3;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TParallelogramPage(ScreenSet& screens);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the rectangle, the first page: it has no previous-figure
// command, its buttons are wider and its formula label keeps a fixed size.

#include "screens/FigurePage.h"

class TRectanglePage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 1;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TRectanglePage(ScreenSet& screens);
};

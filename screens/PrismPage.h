// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the prism, the last page: it has no next-figure command.

#include "screens/FigurePage.h"

class TPrismPage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 11;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TPrismPage(ScreenSet& screens);
};

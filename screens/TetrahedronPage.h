// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the tetrahedron, with the subscripts of its formula and an empty legend.

#include "screens/FigurePage.h"

class TTetrahedronPage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 7;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TTetrahedronPage(ScreenSet& screens);
};

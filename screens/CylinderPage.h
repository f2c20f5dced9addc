// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure page of the cylinder.

#include "screens/FigurePage.h"

class TCylinderPage : public TFigurePage {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 10;
    static constexpr TScreenId Id = PageOfFigure(Figure);

    explicit TCylinderPage(ScreenSet& screens);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number of a figure and how many there are. Every table with one entry per
// figure is sized by FigureCount and says so with a static_assert.

#include <string>

#include "core/ProgrammingError.h"

using TFigureIndex = int;  // 1..FigureCount, in the order of the selection list

inline constexpr int FigureCount = 11;

// The figure itself; any other number is a programming error.
constexpr TFigureIndex ValidFigure(TFigureIndex figure) {
    if (figure < 1 || figure > FigureCount) {
        ProgrammingError("no figure has the number " + std::to_string(figure));
    }
    return figure;
}

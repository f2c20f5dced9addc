// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fifteen screens in build order, and the object name each screen's window
// carries ("Form1".."Form14", "Form16"; the numbers skip 15), which tests and the
// accessibility tree find it by: the one place the names are written. The figure
// pages follow figure order, so figure N has the page of object name "Form<N+2>".

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/FigureIndex.h"

enum class TScreenId {
    siStart,      // the start screen, the main window
    siSelection,  // the figure selection screen
    siRectangle,  // the figure pages, in figure order
    siCircle,
    siParallelogram,
    siTriangle,
    siParallelepiped,
    siSphere,
    siTetrahedron,
    siPyramid,
    siCone,
    siCylinder,
    siPrism,
    siTestStart,  // the test start screen
    siTest,       // the test screen
};

inline constexpr int ScreenCount = 15;

inline constexpr std::array<std::string_view, ScreenCount> ScreenNames = {
    "Form1", "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7", "Form8",
    "Form9", "Form10", "Form11", "Form12", "Form13", "Form14", "Form16"};
static_assert(static_cast<int>(TScreenId::siTest) + 1 == ScreenCount);

constexpr std::size_t ScreenIndex(TScreenId id) {
    return static_cast<std::size_t>(id);
}

constexpr std::string_view ScreenName(TScreenId id) {
    return ScreenNames.at(ScreenIndex(id));
}

// The screen of that name; the name must be one of ScreenNames.
constexpr TScreenId ScreenIdNamed(std::string_view name) {
    for (std::size_t i = 0; i < ScreenNames.size(); ++i) {
        if (ScreenNames[i] == name) {
            return static_cast<TScreenId>(i);
        }
    }
    ProgrammingError("no screen is named \"" + std::string(name) + "\"");
}

constexpr TScreenId FirstFigurePage = TScreenId::siRectangle;
static_assert(ScreenIndex(TScreenId::siPrism) - ScreenIndex(FirstFigurePage) + 1 == FigureCount);

// The page of a figure 1..FigureCount.
constexpr TScreenId PageOfFigure(TFigureIndex figure) {
    return static_cast<TScreenId>(ScreenIndex(FirstFigurePage) +
                                  static_cast<std::size_t>(ValidFigure(figure) - 1));
}

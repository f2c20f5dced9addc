// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fifteen screens in build order, and their names as the layouts give them
// (there is no Form15): the one place the names are written. Which screen is the
// page of which figure: figure N has the page FormN+2.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/FigureIndex.h"

enum class TScreenId {
    siForm1,   // the start screen, the main window
    siForm2,   // the figure selection screen
    siForm3,   // the figure pages, in figure order
    siForm4,
    siForm5,
    siForm6,
    siForm7,
    siForm8,
    siForm9,
    siForm10,
    siForm11,
    siForm12,
    siForm13,
    siForm14,  // the test start screen
    siForm16,  // the test screen
};

inline constexpr int ScreenCount = 15;

inline constexpr std::array<std::string_view, ScreenCount> ScreenNames = {
    "Form1", "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7", "Form8",
    "Form9", "Form10", "Form11", "Form12", "Form13", "Form14", "Form16"};
static_assert(static_cast<int>(TScreenId::siForm16) + 1 == ScreenCount);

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

constexpr TScreenId FirstFigurePage = TScreenId::siForm3;
static_assert(ScreenIndex(TScreenId::siForm13) - ScreenIndex(FirstFigurePage) + 1 == FigureCount);

// The page of a figure 1..FigureCount.
constexpr TScreenId PageOfFigure(TFigureIndex figure) {
    return static_cast<TScreenId>(ScreenIndex(FirstFigurePage) +
                                  static_cast<std::size_t>(ValidFigure(figure) - 1));
}

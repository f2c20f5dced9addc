// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eleven figures: numbers, names, every text of their pages and their
// pictures. Constant data with a few lookups; knows nothing of windows.

#include <optional>
#include <string_view>
#include <vector>

#include "core/FigureIndex.h"
#include "core/FigurePicture.h"

enum class TFigureKind { fkPlane, fkSolid };

enum class TMarkRole { mkExponent, mkSubscript, mkLetter };

// A mark of a formula stands right after the Occurrence-th letter After of the
// formula; a legend's letter fills the Occurrence-th run of blanks (After ' ').
struct TFigureMark {
    std::string_view Text;
    TMarkRole Role;
    char16_t After = 0;
    int Occurrence = 0;
};

struct TFigureEntry {
    TFigureIndex Index;
    TFigureKind Kind;
    std::string_view ListName;
    std::string_view PageCaption;
    std::string_view Heading;
    std::vector<std::string_view> Definitions;  // 1 to 3, in page order
    std::string_view FormulaIntro;
    std::string_view Formula;
    std::vector<TFigureMark> FormulaMarks;  // left to right
    std::vector<std::string_view> Legends;  // 1 or 2; may be empty texts
    std::vector<TFigureMark> LegendMarks;   // fill the gaps of the first legend
    std::vector<std::string_view> Pictures;  // the first is also the test picture
};

namespace FigureCatalogue {

// Each takes a figure 1..FigureCount (or a picture id of the catalogue); anything
// else is a programming error.
const TFigureEntry& Entry(TFigureIndex index);
const std::vector<std::string_view>& ListNames();
const TFigurePicture& PictureById(std::string_view id);
const TFigurePicture& TestPicture(TFigureIndex index);

// The neighbours in the chain of figure pages, which does not wrap around.
constexpr std::optional<TFigureIndex> Previous(TFigureIndex index) {
    if (ValidFigure(index) == 1) {
        return std::nullopt;  // none for the first figure
    }
    return index - 1;
}

constexpr std::optional<TFigureIndex> Next(TFigureIndex index) {
    if (ValidFigure(index) == FigureCount) {
        return std::nullopt;  // none for the last figure
    }
    return index + 1;
}

}  // namespace FigureCatalogue

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the eleven figures' pages as a person must read it, written out
// here on their own rather than taken from the program's catalogue: the name in
// the selection list, the page's title, heading, definitions, formula and
// legends. The catalogue's test and the screen tests judge the program by these.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FigureCatalogue.h"
#include "core/FigureIndex.h"

enum TTextField { tfListName, tfPageCaption, tfHeading, tfDefinitions, tfFormulaIntro, tfFormula, tfLegends };

struct TExpectedText {
    TFigureIndex Figure;
    TTextField Field;
    std::size_t Item;  // which definition or legend, from 0; 0 for the other fields
    std::string Expected;
};

// Figure by figure, every text of every page, exactly as it stands.
const std::vector<TExpectedText>& ExpectedFigureTexts();

// The one text of a figure's field and item; throws where the table has none.
std::string_view ExpectedText(TFigureIndex figure, TTextField field, std::size_t item = 0);

// The names in the selection list, figures 1..11 in order.
const std::array<std::string_view, 11>& ExpectedListNames();
// The titles of the figure pages, figures 1..11 in order.
const std::array<std::string_view, 11>& ExpectedPageCaptions();

// The small texts set beside a formula (exponents, subscripts) or into the gaps
// of a legend (letters), left to right.
struct TExpectedMarks {
    TFigureIndex Figure;
    std::vector<std::pair<std::string_view, TMarkRole>> FormulaMarks;
    std::vector<std::pair<std::string_view, TMarkRole>> LegendMarks;
};

// Figures 1..11 in order.
const std::vector<TExpectedMarks>& ExpectedMarks();

#pragma once
// Which screen is the page of a figure: figure N has the page FormN+2.

#include <string_view>

#include "core/FigureCatalogue.h"

// The screen name of that figure's page, "Form3" to "Form13".
std::string_view FigurePageName(TFigureIndex index);

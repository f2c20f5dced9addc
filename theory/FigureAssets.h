#pragma once
// The twelve figure pictures as the program holds them, decoded once from the
// bitmaps built into the program. Knows nothing of figures or windows.

#include <string>
#include <vector>

#include "theory/FigurePicture.h"

namespace FigureAssets {

// The twelve pictures in figure order (pyramid before pyramid-areas), decoded on
// the first call and kept until the program ends. Each has the size its
// description gives it.
const std::vector<TFigurePicture>& Pictures();

// What went wrong while decoding, one line per picture that could not be had
// (which then is white at its size); empty for the committed files.
const std::vector<std::string>& Problems();

}  // namespace FigureAssets

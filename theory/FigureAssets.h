#pragma once
// The twelve figure pictures as the program holds them, decoded once from the
// bitmaps built into the program. Knows nothing of figures or windows.

#include <vector>

#include "theory/FigurePicture.h"

namespace FigureAssets {

// The twelve pictures in figure order (pyramid before pyramid-areas), decoded on
// the first call and kept until the program ends.
const std::vector<TFigurePicture>& Pictures();

}  // namespace FigureAssets

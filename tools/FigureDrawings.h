// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve figure pictures drawn from their descriptions (sizes, coordinates,
// line styles, letters), at one or two times the size the description gives.

#include <vector>

#include "tools/Canvas.h"

namespace FigureDrawings {

// The twelve in figure order (pyramid before pyramid-areas); scale 1 or 2.
std::vector<TCanvas> AllPictures(int scale);

}  // namespace FigureDrawings

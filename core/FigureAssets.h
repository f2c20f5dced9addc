// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve figure pictures built into the program. The build reads the
// committed bitmaps (assets/<id>.bmp), checks each against the size its
// description gives it and writes them as constant tables, so a picture that
// cannot be had stops the build rather than the program.

#include <span>

#include "core/FigurePicture.h"

namespace FigureAssets {

// The twelve pictures in figure order (pyramid before pyramid-areas).
std::span<const TFigurePicture> Pictures();

}  // namespace FigureAssets

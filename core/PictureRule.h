// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a picture box shows a picture: unscaled from its top-left corner, cut at the
// box's edges; a transparent box leaves out the picture's transparent colour (the
// colour of its bottom-left pixel). What lies outside the kept part is the window's.

#include "core/FigurePicture.h"


// The colour of its bottom-left pixel; the picture must not be empty.
TRgb TransparentColourOf(const TFigurePicture& picture);

struct TKeptPart {
    int Width = 0;
    int Height = 0;
};

// The part of the picture a box of that size keeps: from the top-left corner, cut
// at the box's edges; a larger box shows the window beyond the picture.
TKeptPart KeptPart(const TFigurePicture& picture, int boxWidth, int boxHeight);

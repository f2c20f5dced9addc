#pragma once
// How a picture box shows a picture: unscaled from its top-left corner, cut at the
// box's edges; a transparent box leaves out the picture's transparent colour (the
// colour of its bottom-left pixel). What lies outside the kept part is the window's.

#include <vector>

#include "core/FigurePicture.h"

struct TBoxView {
    int Width = 0;   // the part of the picture the box keeps: min of the two widths
    int Height = 0;  // likewise for the heights
    std::vector<TRgb> Pixels;  // Width * Height, top row first
    std::vector<bool> Drawn;   // false where the window shows through
};

TRgb TransparentColourOf(const TFigurePicture& picture);

struct TKeptPart {
    int Width = 0;
    int Height = 0;
};

// The part of the picture a box of that size keeps: from the top-left corner, cut
// at the box's edges; a larger box shows the window beyond the picture.
TKeptPart KeptPart(const TFigurePicture& picture, int boxWidth, int boxHeight);

TBoxView ViewInBox(const TFigurePicture& picture, int boxWidth, int boxHeight, bool transparent);

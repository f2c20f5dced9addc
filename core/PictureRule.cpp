// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureRule.h"

#include <algorithm>
#include <string>

#include "core/ProgrammingError.h"

TRgb TransparentColourOf(const TFigurePicture& picture) {
    if (picture.Width <= 0 || picture.Height <= 0) {
        ProgrammingError("the picture \"" + std::string(picture.Id) +
                         "\" is empty and has no transparent colour");
    }
    return picture.At(0, picture.Height - 1);
}

TKeptPart KeptPart(const TFigurePicture& picture, int boxWidth, int boxHeight) {
    return {std::clamp(boxWidth, 0, std::max(picture.Width, 0)), std::clamp(boxHeight, 0, std::max(picture.Height, 0))};
}

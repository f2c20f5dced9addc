#include "core/PictureRule.h"

#include <algorithm>

TRgb TransparentColourOf(const TFigurePicture& picture) {
    if (picture.Width <= 0 || picture.Height <= 0) {
        return TRgb{255, 255, 255};
    }
    return picture.At(0, picture.Height - 1);
}

TKeptPart KeptPart(const TFigurePicture& picture, int boxWidth, int boxHeight) {
    return {std::clamp(boxWidth, 0, std::max(picture.Width, 0)), std::clamp(boxHeight, 0, std::max(picture.Height, 0))};
}

TBoxView ViewInBox(const TFigurePicture& picture, int boxWidth, int boxHeight, bool transparent) {
    TBoxView view;
    const TKeptPart kept = KeptPart(picture, boxWidth, boxHeight);
    view.Width = kept.Width;
    view.Height = kept.Height;
    const TRgb leftOut = TransparentColourOf(picture);
    const auto count = static_cast<std::size_t>(view.Width) * view.Height;
    view.Pixels.reserve(count);
    view.Drawn.reserve(count);
    for (int y = 0; y < view.Height; ++y) {
        for (int x = 0; x < view.Width; ++x) {
            const TRgb& pixel = picture.At(x, y);
            view.Pixels.push_back(pixel);
            view.Drawn.push_back(!(transparent && pixel == leftOut));
        }
    }
    return view;
}

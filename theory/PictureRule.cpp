#include "theory/PictureRule.h"

#include <algorithm>

TRgb TransparentColourOf(const TFigurePicture& picture) {
    if (picture.Width <= 0 || picture.Height <= 0) {
        return TRgb{255, 255, 255};
    }
    return picture.At(0, picture.Height - 1);
}

TBoxView ViewInBox(const TFigurePicture& picture, int boxWidth, int boxHeight, bool transparent) {
    TBoxView view;
    view.Width = std::clamp(std::min(boxWidth, picture.Width), 0, picture.Width);
    view.Height = std::clamp(std::min(boxHeight, picture.Height), 0, picture.Height);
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

#include "theory/FigureAssets.h"

#include <array>
#include <string_view>

namespace {

struct TPictureSize {
    std::string_view Id;
    int Width;
    int Height;
};

constexpr std::array<TPictureSize, 12> Sizes = {{
    {"rectangle", 319, 232},
    {"circle", 228, 228},
    {"parallelogram", 179, 142},
    {"triangle", 236, 213},
    {"parallelepiped", 249, 261},
    {"sphere", 191, 185},
    {"tetrahedron", 191, 185},
    {"pyramid", 191, 185},
    {"pyramid-areas", 193, 185},
    {"cone", 191, 185},
    {"cylinder", 191, 185},
    {"prism", 193, 185},
}};

}  // namespace

namespace FigureAssets {

const std::vector<TFigurePicture>& Pictures() {
    // Placeholders until the drawn pictures are built in: white rasters of the
    // right sizes.
    static const std::vector<TFigurePicture> pictures = [] {
        std::vector<TFigurePicture> result;
        for (const TPictureSize& size : Sizes) {
            TFigurePicture picture;
            picture.Id = size.Id;
            picture.Width = size.Width;
            picture.Height = size.Height;
            picture.Pixels.assign(static_cast<std::size_t>(size.Width) * size.Height, TRgb{255, 255, 255});
            result.push_back(std::move(picture));
        }
        return result;
    }();
    return pictures;
}

}  // namespace FigureAssets

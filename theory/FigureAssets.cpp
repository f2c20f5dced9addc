#include "theory/FigureAssets.h"

#include <array>
#include <string_view>

#include "theory/BmpReader.h"
#include "theory/FigureAssetsData.h"

namespace {

struct TPictureSize {
    std::string_view Id;
    int Width;
    int Height;
};

// The twelve pictures and their sizes, in figure order.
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

struct TDecoded {
    std::vector<TFigurePicture> Pictures;
    std::vector<std::string> Problems;
};

TFigurePicture Decode(const TPictureSize& size, std::vector<std::string>& problems) {
    TFigurePicture picture;
    picture.Id = size.Id;  // points into Sizes, which lives as long as the program
    picture.Width = size.Width;
    picture.Height = size.Height;
    const TAssetFile* file = nullptr;
    for (const TAssetFile& candidate : FigureAssetsData::Files()) {
        if (candidate.Id == size.Id) {
            file = &candidate;
        }
    }
    std::string problem;
    if (file == nullptr) {
        problem = "is not built into the program";
    } else {
        TBmpReadResult read = BmpReader::Read(file->Bytes);
        if (!read.Ok) {
            problem = read.Error;
        } else if (read.Image.Width != size.Width || read.Image.Height != size.Height) {
            problem = "is " + std::to_string(read.Image.Width) + " x " + std::to_string(read.Image.Height) +
                      " pixels, not " + std::to_string(size.Width) + " x " + std::to_string(size.Height);
        } else {
            picture.Pixels = std::move(read.Image.Pixels);
            return picture;
        }
    }
    problems.push_back(std::string(size.Id) + ".bmp " + problem);
    picture.Pixels.assign(static_cast<std::size_t>(size.Width) * size.Height, TRgb{255, 255, 255});
    return picture;
}

// Decoded on first use: the screens are built from main, after every static of
// the program has been initialised, so there is no order-of-initialisation issue.
const TDecoded& Decoded() {
    static const TDecoded decoded = [] {
        TDecoded result;
        for (const TPictureSize& size : Sizes) {
            result.Pictures.push_back(Decode(size, result.Problems));
        }
        return result;
    }();
    return decoded;
}

}  // namespace

namespace FigureAssets {

const std::vector<TFigurePicture>& Pictures() {
    return Decoded().Pictures;
}

const std::vector<std::string>& Problems() {
    return Decoded().Problems;
}

}  // namespace FigureAssets

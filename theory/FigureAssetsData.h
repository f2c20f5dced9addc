#pragma once
// The twelve picture files assets/<id>.bmp as built into the program: byte arrays
// written by the build (cmake/EmbedPictures.cmake) from the committed files.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct TAssetFile {
    std::string_view Id;  // the picture identifier, the file's name without ".bmp"
    std::span<const std::uint8_t> Bytes;
};

namespace FigureAssetsData {

// The files in the order the build was given them (figure order).
std::span<const TAssetFile> Files();

}  // namespace FigureAssetsData

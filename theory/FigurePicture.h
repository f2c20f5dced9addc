#pragma once
// A figure picture as the program holds it: a raster of indices into a few
// colours, top row first. The build turns the picture files into this form, so
// the program neither decodes nor copies a picture at run time.

#include <cstdint>
#include <span>
#include <string_view>

struct TRgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};

struct TFigurePicture {
    std::string_view Id;
    int Width = 0;
    int Height = 0;
    std::span<const TRgb> Palette;          // at most 256 colours
    std::span<const std::uint8_t> Indices;  // Width * Height, row by row from the top

    TRgb At(int x, int y) const { return Palette[Indices[static_cast<std::size_t>(y) * Width + x]]; }
};

#pragma once
// A figure picture as the program holds it: a 24-bit RGB raster, top row first.

#include <cstdint>
#include <string_view>
#include <vector>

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
    std::vector<TRgb> Pixels;  // Width * Height, row by row from the top

    const TRgb& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

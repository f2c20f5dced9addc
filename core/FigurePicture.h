// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A figure picture as the program holds it: a raster of indices into a few
// colours, and the same pixels as 32-bit words, each top row first; and a raster
// of indices of the drawing made at twice the size. The build turns the picture
// files into this form, so the program neither decodes nor copies a picture at run time.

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
    // Width * Height words 0xffRRGGBB, row by row from the top: what a window draws
    // fastest. Empty for a picture made without it.
    std::span<const std::uint32_t> Words;
    // The same drawing made at twice the size, 2 Width x 2 Height in the same
    // palette, for displays with more device pixels to a pixel; empty for a
    // picture made without it. No words: a window with that many pixels spends
    // far more on the rest of its painting than on turning these into colours.
    std::span<const std::uint8_t> DoubleIndices;

    TRgb At(int x, int y) const { return Palette[Indices[static_cast<std::size_t>(y) * Width + x]]; }
};

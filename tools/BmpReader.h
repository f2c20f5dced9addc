// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A strict reader of uncompressed 24-bit BMP files (BITMAPINFOHEADER or its V4/V5
// extensions, bottom-up or top-down rows, rows padded to four bytes). Anything
// else is refused with a message; it never throws and never reads out of bounds.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/FigurePicture.h"

struct TBmpImage {
    int Width = 0;
    int Height = 0;
    std::vector<TRgb> Pixels;  // Width * Height, top row first
};

struct TBmpReadResult {
    bool Ok = false;
    TBmpImage Image;    // meaningful only when Ok
    std::string Error;  // why the data was refused; empty when Ok
};

namespace BmpReader {

// The largest width or height accepted, so that no size can overflow.
constexpr int MaxSide = 16384;

TBmpReadResult Read(std::span<const std::uint8_t> bytes);

}  // namespace BmpReader

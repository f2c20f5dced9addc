// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the one picture format the tree reads: uncompressed 24-bit BMP
// (BITMAPINFOHEADER, bottom-up rows of blue-green-red triples padded to four
// bytes). tools/BmpReader.h reads it back.

#include <cstdint>
#include <span>
#include <vector>

#include "core/FigurePicture.h"

namespace BmpWriter {

// pixels: width * height, top row first; the resolution goes into the header only.
std::vector<std::uint8_t> Encode(int width, int height, std::span<const TRgb> pixels, int dotsPerInch);

}  // namespace BmpWriter

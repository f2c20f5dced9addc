// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/BmpReader.h"

#include <cstddef>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr std::uint32_t V4HeaderSize = 108;   // BITMAPV4HEADER
constexpr std::uint32_t V5HeaderSize = 124;   // BITMAPV5HEADER
constexpr std::uint32_t CompressionRgb = 0;   // BI_RGB: no compression

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

std::int32_t S32(std::span<const std::uint8_t> b, std::size_t at) {
    const std::uint32_t u = U32(b, at);
    return u <= 0x7FFFFFFFu ? static_cast<std::int32_t>(u) : -static_cast<std::int32_t>(~u) - 1;
}

TBmpReadResult Refuse(std::string why) {
    TBmpReadResult result;
    result.Error = "not an uncompressed 24-bit BMP: " + std::move(why);
    return result;
}

}  // namespace

namespace BmpReader {

TBmpReadResult Read(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    if (size < FileHeaderSize + 4) {
        return Refuse("the data (" + std::to_string(size) + " bytes) is too short for the headers");
    }
    if (bytes[0] != 'B' || bytes[1] != 'M') {
        return Refuse("the file does not start with \"BM\"");
    }
    const std::uint32_t fileSize = U32(bytes, 2);
    const std::uint32_t pixelOffset = U32(bytes, 10);
    const std::uint32_t headerSize = U32(bytes, 14);
    if (headerSize != InfoHeaderSize && headerSize != V4HeaderSize && headerSize != V5HeaderSize) {
        return Refuse("the information header has " + std::to_string(headerSize) +
                      " bytes; only 40 (BITMAPINFOHEADER), 108 and 124 are read");
    }
    if (FileHeaderSize + headerSize > size) {
        return Refuse("the data ends inside the information header");
    }
    if (fileSize > size) {
        return Refuse("the header gives a file size of " + std::to_string(fileSize) +
                      " bytes but the data has only " + std::to_string(size) + " (truncated)");
    }
    const std::int32_t width = S32(bytes, 18);
    const std::int32_t height = S32(bytes, 22);
    const std::uint32_t planes = U16(bytes, 26);
    const std::uint32_t bitCount = U16(bytes, 28);
    const std::uint32_t compression = U32(bytes, 30);
    if (planes != 1) {
        return Refuse("the number of planes is " + std::to_string(planes) + ", not 1");
    }
    if (bitCount != 24) {
        return Refuse("the bit depth is " + std::to_string(bitCount) + ", not 24");
    }
    if (compression != CompressionRgb) {
        return Refuse("the compression is " + std::to_string(compression) + ", not 0 (BI_RGB)");
    }
    if (width <= 0 || width > MaxSide) {
        return Refuse("the width " + std::to_string(width) + " is not between 1 and " +
                      std::to_string(MaxSide));
    }
    // A negative height means rows top-down; INT32_MIN has no positive counterpart.
    const bool topDown = height < 0;
    const std::int64_t rows = topDown ? -static_cast<std::int64_t>(height) : height;
    if (rows <= 0 || rows > MaxSide) {
        return Refuse("the height " + std::to_string(height) + " is not between 1 and " +
                      std::to_string(MaxSide) + " rows (negative for top-down rows)");
    }
    if (pixelOffset < FileHeaderSize + headerSize) {
        return Refuse("the pixel data offset " + std::to_string(pixelOffset) + " lies inside the headers");
    }
    if (pixelOffset > size) {
        return Refuse("the pixel data offset " + std::to_string(pixelOffset) +
                      " lies beyond the end of the data (" + std::to_string(size) + " bytes)");
    }
    // Both sides are at most MaxSide, so these products fit easily in 64 bits.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    const std::uint64_t needed = stride * static_cast<std::uint64_t>(rows);
    const std::uint64_t available = size - pixelOffset;
    if (needed > available) {
        return Refuse("the pixel data needs " + std::to_string(needed) + " bytes but only " +
                      std::to_string(available) + " follow the offset (truncated)");
    }

    TBmpReadResult result;
    result.Ok = true;
    result.Image.Width = width;
    result.Image.Height = static_cast<int>(rows);
    // Filled in display order, top row first, without clearing the raster first.
    std::vector<TRgb>& pixels = result.Image.Pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    for (std::int64_t row = 0; row < rows; ++row) {
        const std::int64_t stored = topDown ? row : rows - 1 - row;  // the stored row shown as row `row`
        const std::size_t start =
            pixelOffset + static_cast<std::size_t>(stored) * static_cast<std::size_t>(stride);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(x) * 3;
            pixels.push_back(TRgb{bytes[at + 2], bytes[at + 1], bytes[at]});
        }
    }
    return result;
}

}  // namespace BmpReader

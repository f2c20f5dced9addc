// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the tests of the BMP reader: the committed picture files that the
// build turns into the program's pictures, little-endian field access, and reading from a buffer of exactly
// the data's size (so that a sanitizer sees any read past its end).

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/BmpReader.h"

namespace BmpFiles {

// The twelve pictures' identifiers, in figure order.
inline constexpr std::array<std::string_view, 12> RealIds = {
    "rectangle",   "circle",  "parallelogram", "triangle", "parallelepiped", "sphere",
    "tetrahedron", "pyramid", "pyramid-areas", "cone",     "cylinder",       "prism"};

// assets/<id>.bmp as committed; empty when it cannot be read.
inline std::vector<std::uint8_t> RealFile(std::string_view id) {
    std::ifstream in(std::string(TUTOR_ASSETS_DIR) + "/" + std::string(id) + ".bmp", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

inline void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

inline void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t value) {
    b[at] = static_cast<std::uint8_t>(value);
    b[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline TBmpReadResult ReadExact(const std::vector<std::uint8_t>& bytes) {
    // new[] of exactly the size: no spare capacity for a bad read to land in.
    const std::size_t size = bytes.size();
    std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[size == 0 ? 1 : size]);
    if (size > 0) {
        std::memcpy(exact.get(), bytes.data(), size);
    }
    return BmpReader::Read(std::span<const std::uint8_t>(exact.get(), size));
}

}  // namespace BmpFiles

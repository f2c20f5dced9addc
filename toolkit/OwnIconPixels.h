// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own small icons, built in by tools/embed_icons from
// packaging/io.github.areatutor.AreaTutor-16.png and -24.png, smallest first.

#include <array>
#include <cstdint>

struct TIconPixels {
    int Width;
    int Height;
    const std::uint32_t* Argb;  // 0xAARRGGBB, not premultiplied, rows from the top
};

extern const std::array<TIconPixels, 2> OwnIconPixels;

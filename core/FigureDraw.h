// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random draw of a test figure. Each draw seeds a 32-bit Mersenne Twister
// (std::mt19937, fully defined by the standard) afresh and takes its first
// outputs to an integer 0..10 by rejection: outputs at or above the largest
// multiple of 11 below 2^32 are thrown away, the rest taken modulo 11, so the
// draw is exactly uniform and the same on every platform and library. The
// result plus 1 is the figure. The clock seed and the injectable source live
// here too; what a run does with the figure is left to the run.

#include <cstdint>
#include <functional>

#include "core/FigureCatalogue.h"

using TFigureDraw = std::function<TFigureIndex()>;

// Pure: the figure 1..11 drawn by a generator seeded with seed.
TFigureIndex DrawFromSeed(std::uint32_t seed);

// Seeds from the low 32 bits of std::chrono::steady_clock's tick count (ns on
// Linux) before every draw, then draws as DrawFromSeed.
TFigureIndex DrawRandomFigure();

// The draw the test screen hands to its run. Tests put a scripted one in place
// before the screens are built; an empty function puts the real one
// (DrawRandomFigure) back. FigureDrawSource never returns an empty function.
void SetFigureDrawSource(TFigureDraw draw);
TFigureDraw FigureDrawSource();

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FigureDraw.h"

#include <chrono>
#include <limits>
#include <random>
#include <utility>

namespace {

constexpr std::uint32_t FigureChoices = FigureCount;  // the draw is over 0..10

// Outputs from here up would favour the low remainders; they are drawn again.
constexpr std::uint32_t RejectFrom =
    std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % FigureChoices;

TFigureDraw& CurrentSource() {
    static TFigureDraw source = DrawRandomFigure;
    return source;
}

}  // namespace

TFigureIndex DrawFromSeed(std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::uint32_t value = static_cast<std::uint32_t>(generator());
    while (value >= RejectFrom) {
        value = static_cast<std::uint32_t>(generator());
    }
    return static_cast<TFigureIndex>(value % FigureChoices) + 1;
}

TFigureIndex DrawRandomFigure() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return DrawFromSeed(static_cast<std::uint32_t>(ticks));
}

void SetFigureDrawSource(TFigureDraw draw) {
    CurrentSource() = draw ? std::move(draw) : TFigureDraw(DrawRandomFigure);
}

TFigureDraw FigureDrawSource() {
    return CurrentSource();
}

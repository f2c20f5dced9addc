// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

#include "core/FigureDraw.h"

namespace {

// Counts of each figure over the seeds first, first + stride, ...
std::array<int, 11> CountOverSeeds(std::uint32_t first, std::uint32_t stride, int draws) {
    std::array<int, 11> counts{};
    std::uint32_t seed = first;
    for (int i = 0; i < draws; ++i, seed += stride) {
        const TFigureIndex figure = DrawFromSeed(seed);
        EXPECT_GE(figure, 1);
        EXPECT_LE(figure, 11);
        if (figure >= 1 && figure <= 11) {
            ++counts[figure - 1];
        }
    }
    return counts;
}

TEST(FigureDraw, IsTheFirstMersenneTwisterOutputModuloEleven) {
    // 3499211612 is the first output of std::mt19937 at its default seed 5489.
    EXPECT_EQ(DrawFromSeed(5489), static_cast<TFigureIndex>(3499211612u % 11) + 1);
    EXPECT_EQ(DrawFromSeed(123456789), DrawFromSeed(123456789));
}

TEST(FigureDraw, IsUniformOverScriptedSeeds) {
    // Consecutive seeds, and seeds a clock would give at spaced moments.
    struct TCase {
        std::uint32_t First;
        std::uint32_t Stride;
    } cases[] = {{0, 1}, {4000000000u, 1}, {123456, 1733}, {7, 1000000}};
    constexpr int Draws = 11000;
    constexpr double Expected = Draws / 11.0;
    constexpr double ChiSquareBound = 29.59;  // 0.1 % for 10 degrees of freedom
    for (const TCase& c : cases) {
        SCOPED_TRACE("first " + std::to_string(c.First) + ", stride " + std::to_string(c.Stride));
        const std::array<int, 11> counts = CountOverSeeds(c.First, c.Stride, Draws);
        double chiSquare = 0;
        for (int figure = 1; figure <= 11; ++figure) {
            EXPECT_GT(counts[figure - 1], 0) << "figure " << figure;
            chiSquare += (counts[figure - 1] - Expected) * (counts[figure - 1] - Expected) / Expected;
        }
        EXPECT_LT(chiSquare, ChiSquareBound);
    }
}

TEST(FigureDraw, ImmediateClockDrawsAreNotStuck) {
    std::set<TFigureIndex> seen;
    for (int i = 0; i < 200; ++i) {
        const TFigureIndex figure = DrawRandomFigure();
        ASSERT_GE(figure, 1);
        ASSERT_LE(figure, 11);
        seen.insert(figure);
    }
    EXPECT_GE(seen.size(), 5u);
}

TEST(FigureDraw, SourceIsTheClockUnlessScripted) {
    using TPlainDraw = TFigureIndex (*)();
    auto isReal = [](const TFigureDraw& draw) {
        const TPlainDraw* target = draw.target<TPlainDraw>();
        return target != nullptr && *target == &DrawRandomFigure;
    };
    EXPECT_TRUE(isReal(FigureDrawSource()));

    SetFigureDrawSource([] { return 8; });
    EXPECT_FALSE(isReal(FigureDrawSource()));
    EXPECT_EQ(FigureDrawSource()(), 8);

    SetFigureDrawSource(nullptr);
    ASSERT_TRUE(FigureDrawSource());
    EXPECT_TRUE(isReal(FigureDrawSource()));
}

}  // namespace

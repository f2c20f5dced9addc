// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tests/core/PictureChecks.h"
#include "core/FigureCatalogue.h"
#include "core/PictureRule.h"

// Each of the twelve pictures checked at the points, lines and boxes where its
// drawing, letters and colours must stand, written out in the tables below.

namespace {

using namespace PictureChecks;

const TFigurePicture& Picture(std::string_view id) {
    return FigureCatalogue::PictureById(id);
}

TEST(FigurePictures, AllTwelveAreBuiltInAtTheirSizes) {
    struct TRow {
        std::string_view Id;
        int Width;
        int Height;
    };
    const TRow rows[] = {
        {"rectangle", 319, 232},   {"circle", 228, 228},         {"parallelogram", 179, 142},
        {"triangle", 236, 213},    {"parallelepiped", 249, 261}, {"sphere", 191, 185},
        {"tetrahedron", 191, 185}, {"pyramid", 191, 185},        {"pyramid-areas", 193, 185},
        {"cone", 191, 185},        {"cylinder", 191, 185},       {"prism", 193, 185},
    };
    for (const TRow& row : rows) {
        const TFigurePicture& p = Picture(row.Id);
        EXPECT_EQ(p.Id, row.Id);
        EXPECT_EQ(p.Width, row.Width) << row.Id;
        EXPECT_EQ(p.Height, row.Height) << row.Id;
        EXPECT_EQ(p.Indices.size(), static_cast<std::size_t>(row.Width) * row.Height) << row.Id;
        ASSERT_FALSE(p.Indices.empty()) << row.Id;
        EXPECT_LT(*std::max_element(p.Indices.begin(), p.Indices.end()), p.Palette.size()) << row.Id;
        // The 32-bit words are the same pixels.
        ASSERT_EQ(p.Words.size(), p.Indices.size()) << row.Id;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < p.Words.size(); ++i) {
            const TRgb& c = p.Palette[p.Indices[i]];
            differ += p.Words[i] != (0xff000000u | std::uint32_t{c.R} << 16 | std::uint32_t{c.G} << 8 | c.B);
        }
        EXPECT_EQ(differ, 0u) << row.Id;
    }
}

const std::vector<std::string_view>& AllIds() {
    static const std::vector<std::string_view> ids = {"rectangle",      "circle", "parallelogram", "triangle",
                                                      "parallelepiped", "sphere", "tetrahedron",   "pyramid",
                                                      "pyramid-areas",  "cone",   "cylinder",      "prism"};
    return ids;
}

TEST(FigurePictures, OnlyBlackWhiteAndGreyAndTheBottomLeftIsWhite) {
    for (std::string_view id : AllIds()) {
        const TFigurePicture& p = Picture(id);
        // The tetrahedron is pure black and white; the others may use the grey.
        const bool greyAllowed = id != "tetrahedron";
        int strays = 0;
        for (const TRgb& c : Raster(p)) {
            strays += !(c == White || c == Black || (greyAllowed && c == Grey));
        }
        EXPECT_EQ(strays, 0) << id;
        EXPECT_EQ(p.At(0, p.Height - 1), White) << id;
        EXPECT_EQ(TransparentColourOf(p), White) << id;
    }
}

TEST(FigurePictures, TheDrawingStaysWithinItsBox) {
    // The smallest box around everything that is not white: the drawing and its
    // letters.
    struct TRow {
        std::string_view Id;
        TBox Ink;
    };
    const TRow rows[] = {
        {"rectangle", {10, 301, 10, 169}},      {"circle", {35, 183, 27, 173}},
        {"parallelogram", {6, 162, 8, 128}},    {"triangle", {33, 192, 23, 178}},
        {"parallelepiped", {14, 212, 17, 242}}, {"sphere", {5, 171, 5, 171}},
        {"tetrahedron", {13, 168, 35, 174}},    {"pyramid", {29, 154, 6, 171}},
        {"pyramid-areas", {33, 150, 24, 148}},  {"cone", {26, 146, 10, 180}},
        {"cylinder", {32, 162, 34, 151}},       {"prism", {31, 148, 6, 161}},
    };
    for (const TRow& row : rows) {
        const TFigurePicture& p = Picture(row.Id);
        const TBox found = InkBox(p.Width, p.Height, [&](int x, int y) { return p.At(x, y); });
        EXPECT_EQ(found.X0, row.Ink.X0) << row.Id;
        EXPECT_EQ(found.X1, row.Ink.X1) << row.Id;
        EXPECT_EQ(found.Y0, row.Ink.Y0) << row.Id;
        EXPECT_EQ(found.Y1, row.Ink.Y1) << row.Id;
    }
}

TEST(FigurePictures, NamedPointsHaveTheirColours) {
    struct TRow {
        std::string_view Id;
        int X;
        int Y;
        TRgb Colour;
    };
    const std::vector<TRow> rows = {
        // The rectangle's corners, and just outside them.
        {"rectangle", 10, 22, Black},
        {"rectangle", 286, 22, Black},
        {"rectangle", 10, 169, Black},
        {"rectangle", 286, 169, Black},
        {"rectangle", 9, 22, White},
        {"rectangle", 10, 21, White},
        {"rectangle", 287, 169, White},
        {"rectangle", 286, 170, White},
        {"rectangle", 148, 95, Black},
        // The disc: its extreme pixels and just beyond; the radius stops short of the rim.
        {"circle", 35, 100, Black},
        {"circle", 34, 100, White},
        {"circle", 183, 100, Black},
        {"circle", 184, 100, White},
        {"circle", 109, 27, Black},
        {"circle", 109, 26, White},
        {"circle", 109, 173, Black},
        {"circle", 109, 174, White},
        {"circle", 109, 100, White},
        {"circle", 159, 49, White},
        {"circle", 160, 48, Black},
        {"circle", 100, 120, Black},
        // The parallelogram's corners, its grey height and right-angle square.
        {"parallelogram", 31, 8, Black},
        {"parallelogram", 30, 8, White},
        {"parallelogram", 162, 8, Black},
        {"parallelogram", 163, 8, White},
        {"parallelogram", 6, 114, Black},
        {"parallelogram", 5, 114, White},
        {"parallelogram", 138, 114, Black},
        {"parallelogram", 139, 114, White},
        {"parallelogram", 31, 7, White},
        {"parallelogram", 6, 115, White},
        {"parallelogram", 87, 10, Grey},
        {"parallelogram", 87, 60, Grey},
        {"parallelogram", 87, 112, Grey},
        {"parallelogram", 94, 110, Grey},
        {"parallelogram", 91, 107, Grey},
        {"parallelogram", 91, 110, Black},
        {"parallelogram", 86, 60, Black},
        {"parallelogram", 88, 60, Black},
        // The triangle's corners and its grey square.
        {"triangle", 54, 161, Black},
        {"triangle", 54, 23, Black},
        {"triangle", 192, 161, Black},
        {"triangle", 53, 161, White},
        {"triangle", 54, 22, White},
        {"triangle", 193, 161, White},
        {"triangle", 54, 162, White},
        {"triangle", 120, 100, Black},
        {"triangle", 140, 100, White},
        {"triangle", 64, 156, Grey},
        {"triangle", 59, 151, Grey},
        {"triangle", 59, 156, Black},
        // The parallelepiped's corners.
        {"parallelepiped", 39, 103, Black},
        {"parallelepiped", 180, 223, Black},
        {"parallelepiped", 64, 17, Black},
        {"parallelepiped", 202, 17, Black},
        {"parallelepiped", 202, 137, Black},
        {"parallelepiped", 110, 160, White},
        // The sphere: the circle's extreme points, the equator's lowest point, the dot.
        {"sphere", 5, 88, Black},
        {"sphere", 4, 88, White},
        {"sphere", 171, 88, Black},
        {"sphere", 172, 88, White},
        {"sphere", 88, 5, Black},
        {"sphere", 88, 4, White},
        {"sphere", 88, 171, Black},
        {"sphere", 88, 172, White},
        {"sphere", 88, 125, Black},
        {"sphere", 88, 126, White},
        {"sphere", 88, 88, Black},
        // The tetrahedron's corners and the foot of its vertical line.
        {"tetrahedron", 86, 35, Black},
        {"tetrahedron", 13, 121, Black},
        {"tetrahedron", 168, 121, Black},
        {"tetrahedron", 80, 174, Black},
        {"tetrahedron", 86, 136, Black},
        {"tetrahedron", 86, 137, White},
        // The pyramid: apex, corners, the dot at the base centre.
        {"pyramid", 91, 6, Black},
        {"pyramid", 91, 5, White},
        {"pyramid", 29, 154, Black},
        {"pyramid", 107, 154, Black},
        {"pyramid", 154, 91, Black},
        {"pyramid", 75, 91, Black},
        {"pyramid", 91, 123, Black},
        {"pyramid", 90, 124, Black},
        {"pyramid-areas", 90, 24, Black},
        {"pyramid-areas", 90, 23, White},
        {"pyramid-areas", 33, 115, Black},
        {"pyramid-areas", 65, 148, Black},
        {"pyramid-areas", 115, 148, Black},
        {"pyramid-areas", 146, 115, Black},
        {"pyramid-areas", 90, 120, Black},
        {"pyramid-areas", 89, 121, Black},
        // The cone: apex, the ends and lowest point of the base, the centre dot.
        {"cone", 87, 10, Black},
        {"cone", 87, 9, White},
        {"cone", 26, 153, Black},
        {"cone", 25, 153, White},
        {"cone", 146, 153, Black},
        {"cone", 147, 153, White},
        {"cone", 86, 180, Black},
        {"cone", 86, 181, White},
        {"cone", 87, 153, Black},
        // The cylinder: the top ellipse, the sides, the bottom's lowest point, the dots.
        {"cylinder", 32, 48, Black},
        {"cylinder", 31, 48, White},
        {"cylinder", 149, 48, Black},
        {"cylinder", 150, 48, White},
        {"cylinder", 90, 34, Black},
        {"cylinder", 90, 33, White},
        {"cylinder", 90, 64, Black},
        {"cylinder", 32, 137, Black},
        {"cylinder", 149, 137, Black},
        {"cylinder", 90, 151, Black},
        {"cylinder", 90, 152, White},
        {"cylinder", 90, 48, Black},
        {"cylinder", 90, 135, Black},
        // The prism's corners.
        {"prism", 31, 6, Black},
        {"prism", 148, 6, Black},
        {"prism", 99, 55, Black},
        {"prism", 31, 111, Black},
        {"prism", 148, 111, Black},
        {"prism", 99, 161, Black},
        {"prism", 99, 162, White},
    };
    for (const TRow& row : rows) {
        EXPECT_EQ(Name(Picture(row.Id).At(row.X, row.Y)), Name(row.Colour))
            << row.Id << " at " << At(row.X, row.Y);
    }
}

TEST(FigurePictures, PlaneFiguresAreSolidSilhouettes) {
    // Every pixel of the rectangle from (10,22) to (286,169) is black; every row
    // below 169 is blank.
    const TFigurePicture& rectangle = Picture("rectangle");
    int notBlack = 0;
    for (int y = 22; y <= 169; ++y) {
        for (int x = 10; x <= 286; ++x) {
            notBlack += !(rectangle.At(x, y) == Black);
        }
    }
    EXPECT_EQ(notBlack, 0);
    int ink = 0;
    for (int y = 170; y < rectangle.Height; ++y) {
        for (int x = 0; x < rectangle.Width; ++x) {
            ink += !(rectangle.At(x, y) == White);
        }
    }
    EXPECT_EQ(ink, 0);

    // The disc is black inside except for the white radius and the letter r.
    const TFigurePicture& circle = Picture("circle");
    int whiteInside = 0;
    for (int y = 27; y <= 173; ++y) {
        for (int x = 35; x <= 183; ++x) {
            const double u = (x - 109) / 74.0;
            const double v = (y - 100) / 73.0;
            if (u * u + v * v < 0.95 && circle.At(x, y) == White) {
                ++whiteInside;
                const bool inLetter = TBox{117, 122, 71, 77}.Holds(x, y);
                // Near the line from the centre to (159,49).
                const double distance =
                    std::abs(51.0 * (x - 109) + 50.0 * (y - 100)) / std::hypot(50.0, 51.0);
                EXPECT_TRUE(inLetter || distance < 1.0) << "stray white at " << At(x, y);
            }
        }
    }
    EXPECT_GT(whiteInside, 60);
}

struct TLineRow {
    std::string_view Id;
    TPoint From;
    TPoint To;
    bool Dashed;
    std::vector<TBox> Skip;  // where other lines cross or run alongside
    TRgb Colour = Black;
};

const std::vector<TLineRow>& Lines() {
    static const std::vector<TLineRow> rows = {
        // Circle and parallelogram: the white radius and the grey height.
        {"circle", {109, 100}, {159, 49}, false, {}, White},
        {"parallelogram", {87, 9}, {87, 113}, false, {}, Grey},
        // Parallelepiped.
        {"parallelepiped", {39, 103}, {180, 103}, false, {}},
        {"parallelepiped", {180, 103}, {180, 223}, false, {}},
        {"parallelepiped", {180, 223}, {39, 223}, false, {}},
        {"parallelepiped", {39, 223}, {39, 103}, false, {}},
        {"parallelepiped", {64, 17}, {202, 17}, false, {}},
        {"parallelepiped", {202, 17}, {202, 137}, false, {}},
        {"parallelepiped", {39, 103}, {64, 17}, false, {}},
        {"parallelepiped", {180, 103}, {202, 17}, false, {}},
        {"parallelepiped", {180, 223}, {202, 137}, false, {}},
        {"parallelepiped", {64, 17}, {64, 137}, true, {{60, 68, 99, 107}}},
        {"parallelepiped", {64, 137}, {202, 137}, true, {{176, 184, 133, 141}}},
        {"parallelepiped", {39, 223}, {64, 137}, true, {}},
        // Sphere: the dashed radius (it crosses the back of the equator).
        {"sphere", {88, 88}, {160, 47}, true, {{84, 92, 84, 92}, {134, 146, 52, 64}, {154, 164, 42, 52}}},
        // Tetrahedron.
        {"tetrahedron", {86, 35}, {13, 121}, false, {}},
        {"tetrahedron", {86, 35}, {168, 121}, false, {}},
        {"tetrahedron", {13, 121}, {80, 174}, false, {}},
        {"tetrahedron", {80, 174}, {168, 121}, false, {}},
        {"tetrahedron", {86, 35}, {86, 136}, false, {}},
        {"tetrahedron", {13, 121}, {168, 121}, true, {{78, 90, 117, 125}}},
        {"tetrahedron", {86, 35}, {80, 174}, true, {{82, 90, 30, 50}, {78, 90, 117, 125}}},
        // Pyramid: all solid.
        {"pyramid", {29, 154}, {107, 154}, false, {}},
        {"pyramid", {107, 154}, {154, 91}, false, {}},
        {"pyramid", {154, 91}, {75, 91}, false, {}},
        {"pyramid", {75, 91}, {29, 154}, false, {}},
        {"pyramid", {91, 6}, {29, 154}, false, {}},
        {"pyramid", {91, 6}, {107, 154}, false, {}},
        {"pyramid", {91, 6}, {154, 91}, false, {}},
        {"pyramid", {91, 6}, {75, 91}, false, {}},
        {"pyramid", {91, 6}, {91, 123}, false, {}},
        // Pyramid with its areas: the edge to the right corner passes behind the label.
        {"pyramid-areas", {90, 24}, {33, 115}, false, {}},
        {"pyramid-areas", {90, 24}, {65, 148}, false, {}},
        {"pyramid-areas", {90, 24}, {115, 148}, false, {}},
        {"pyramid-areas", {90, 24}, {146, 115}, false, {{112, 151, 78, 86}}},
        {"pyramid-areas", {33, 115}, {65, 148}, false, {}},
        {"pyramid-areas", {65, 148}, {115, 148}, false, {}},
        {"pyramid-areas", {115, 148}, {146, 115}, false, {}},
        {"pyramid-areas", {90, 24}, {80, 89}, true, {{80, 100, 18, 40}, {76, 84, 85, 93}}},
        {"pyramid-areas", {33, 115}, {80, 89}, true, {{71, 81, 86, 96}, {76, 84, 85, 93}}},
        {"pyramid-areas",
         {80, 89},
         {146, 115},
         true,
         {{76, 84, 85, 93}, {86, 94, 89, 97}, {100, 110, 94, 104}}},
        {"pyramid-areas",
         {90, 24},
         {90, 120},
         true,
         {{80, 100, 18, 40}, {86, 94, 89, 97}, {86, 94, 116, 124}}},
        // Cone.
        {"cone", {87, 10}, {26, 153}, false, {}},
        {"cone", {87, 10}, {146, 153}, false, {}},
        {"cone", {87, 10}, {87, 153}, true, {{80, 94, 5, 20}, {83, 91, 122, 130}, {83, 91, 149, 157}}},
        {"cone", {87, 153}, {40, 170}, true, {{83, 91, 149, 157}, {36, 44, 166, 174}}},
        // Cylinder.
        {"cylinder", {32, 48}, {32, 137}, false, {}},
        {"cylinder", {149, 48}, {149, 137}, false, {}},
        {"cylinder", {90, 48}, {48, 59}, false, {}},
        {"cylinder",
         {90, 48},
         {90, 135},
         true,
         {{86, 94, 44, 52}, {86, 94, 60, 68}, {86, 94, 117, 125}, {86, 94, 131, 139}}},
        // Prism.
        {"prism", {31, 6}, {148, 6}, false, {}},
        {"prism", {148, 6}, {99, 55}, false, {}},
        {"prism", {99, 55}, {31, 6}, false, {}},
        {"prism", {31, 111}, {99, 161}, false, {}},
        {"prism", {99, 161}, {148, 111}, false, {}},
        {"prism", {31, 6}, {31, 111}, false, {}},
        {"prism", {99, 55}, {99, 161}, false, {}},
        {"prism", {148, 6}, {148, 111}, false, {}},
        {"prism", {31, 111}, {148, 111}, true, {{95, 103, 107, 115}}},
    };
    return rows;
}

TEST(FigurePictures, SolidLinesHaveNoGaps) {
    for (const TLineRow& row : Lines()) {
        if (row.Dashed) {
            continue;
        }
        const TFigurePicture& p = Picture(row.Id);
        for (const TLineStep& step : LineSteps(row.From, row.To)) {
            const bool skipped = std::any_of(row.Skip.begin(), row.Skip.end(), [&](const TBox& b) {
                return b.Holds(step.Nearest.X, step.Nearest.Y);
            });
            if (!skipped) {
                EXPECT_TRUE(StepIs(p, step, row.Colour))
                    << row.Id << ": the line " << At(row.From.X, row.From.Y) << "-" << At(row.To.X, row.To.Y)
                    << " is not " << Name(row.Colour) << " at " << At(step.Nearest.X, step.Nearest.Y);
            }
        }
    }
}

TEST(FigurePictures, DashedLinesHaveEvenDashesAndGaps) {
    for (const TLineRow& row : Lines()) {
        if (!row.Dashed) {
            continue;
        }
        const TFigurePicture& p = Picture(row.Id);
        SCOPED_TRACE(std::string(row.Id) + ": the dashed line " + At(row.From.X, row.From.Y) + "-" +
                     At(row.To.X, row.To.Y));
        // Runs of inked and blank steps; a skipped step ends a run and spoils it.
        struct TRun {
            bool Ink;
            int Length;
            bool Whole;
        };
        std::vector<TRun> runs;
        bool spoiled = true;  // the first run starts at the line's end
        int inked = 0;
        int blank = 0;
        for (const TLineStep& step : LineSteps(row.From, row.To)) {
            const bool skipped = std::any_of(row.Skip.begin(), row.Skip.end(), [&](const TBox& b) {
                return b.Holds(step.Nearest.X, step.Nearest.Y);
            });
            if (skipped) {
                if (!runs.empty()) {
                    runs.back().Whole = false;
                }
                spoiled = true;
                continue;
            }
            const bool ink = StepIs(p, step, Black);
            (ink ? inked : blank) += 1;
            if (!spoiled && !runs.empty() && runs.back().Ink == ink) {
                ++runs.back().Length;
            } else {
                runs.push_back({ink, 1, !spoiled});
                spoiled = false;
            }
        }
        if (!runs.empty()) {
            runs.back().Whole = false;  // ends at the line's end
        }
        std::vector<int> dashes;
        std::vector<int> gaps;
        for (const TRun& run : runs) {
            if (run.Whole) {
                (run.Ink ? dashes : gaps).push_back(run.Length);
            }
        }
        ASSERT_GE(gaps.size(), 3u);
        ASSERT_GE(dashes.size(), 2u);
        EXPECT_LE(
            *std::max_element(dashes.begin(), dashes.end()) - *std::min_element(dashes.begin(), dashes.end()),
            1);
        EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end()),
                  1);
        EXPECT_GT(inked, blank) << "dashes are longer than the gaps";
        EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 2);
    }
}

struct TEllipseRow {
    std::string_view Id;
    double CentreX, CentreY, SemiX, SemiY;
    bool BackDashed;
    std::vector<int> SkipColumns;  // where other lines cross the back half
};

TEST(FigurePictures, EllipsesAreSolidInFrontAndDashedBehind) {
    const std::vector<TEllipseRow> rows = {
        {"sphere", 88.0, 88.0, 83.0, 83.0, false, {}},      // the outline circle
        {"sphere", 88.0, 88.0, 83.0, 37.0, true, {140}},    // the equator
        {"cone", 86.0, 153.0, 60.0, 27.0, true, {87}},      // the base
        {"cylinder", 90.5, 49.0, 58.5, 15.0, false, {}},    // the top
        {"cylinder", 90.5, 136.0, 58.5, 15.0, true, {90}},  // the bottom
    };
    for (const TEllipseRow& row : rows) {
        const TFigurePicture& p = Picture(row.Id);
        SCOPED_TRACE(std::string(row.Id) + ": ellipse around " +
                     At(static_cast<int>(row.CentreX), static_cast<int>(row.CentreY)));
        int backColumns = 0;
        int backBlank = 0;
        int longestBlank = 0;
        int blankRun = 0;
        const int from = static_cast<int>(std::ceil(row.CentreX - 0.8 * row.SemiX));
        const int to = static_cast<int>(std::floor(row.CentreX + 0.8 * row.SemiX));
        for (int x = from; x <= to; ++x) {
            const double u = (x - row.CentreX) / row.SemiX;
            const double dy = row.SemiY * std::sqrt(1.0 - u * u);
            auto inkNear = [&](double y) {
                const int yy = static_cast<int>(std::floor(y + 0.5));
                for (int k = yy - 1; k <= yy + 1; ++k) {
                    if (p.At(x, k) == Black) {
                        return true;
                    }
                }
                return false;
            };
            EXPECT_TRUE(inkNear(row.CentreY + dy)) << "front half has a gap at x " << x;
            const bool skipped = std::any_of(row.SkipColumns.begin(), row.SkipColumns.end(),
                                             [&](int c) { return std::abs(c - x) <= 3; });
            if (!row.BackDashed) {
                EXPECT_TRUE(inkNear(row.CentreY - dy)) << "back half has a gap at x " << x;
            } else if (!skipped) {
                ++backColumns;
                const bool blank = !inkNear(row.CentreY - dy);
                backBlank += blank;
                blankRun = blank ? blankRun + 1 : 0;
                longestBlank = std::max(longestBlank, blankRun);
            }
        }
        if (row.BackDashed) {
            EXPECT_GT(backBlank, backColumns / 5) << "the back half has too few gaps to be dashed";
            EXPECT_LT(backBlank, backColumns / 2) << "the back half has more gap than dash";
            EXPECT_LE(longestBlank, 4) << "a gap in the back half is too long";
        }
    }
}

struct TLetterRow {
    std::string_view Id;
    std::string_view Letter;
    TBox Box;
    TRgb Ink = Black;
    TRgb Ground = White;
};

TEST(FigurePictures, EachLetterFillsItsBoxOnClearGround) {
    const std::vector<TLetterRow> rows = {
        {"rectangle", "a", {129, 139, 10, 16}},
        {"rectangle", "b", {291, 301, 101, 109}},
        {"circle", "r", {117, 122, 71, 77}, White, Black},
        {"parallelogram", "h", {92, 99, 57, 65}, White, Black},
        {"parallelogram", "a", {57, 67, 122, 128}},
        {"triangle", "a", {33, 43, 87, 93}},
        {"triangle", "b", {86, 96, 170, 178}},
        {"parallelepiped", "h", {14, 24, 141, 149}},
        {"parallelepiped", "a", {69, 79, 236, 242}},
        {"parallelepiped", "b", {202, 212, 179, 187}},
        {"sphere", "o", {72, 81, 100, 106}},
        {"sphere", "r", {114, 123, 76, 82}},
        {"pyramid", "c", {128, 137, 44, 50}},
        {"pyramid", "a", {139, 149, 128, 134}},
        {"pyramid", "b", {64, 74, 163, 171}},
        {"pyramid", "o", {84, 93, 127, 133}},
        {"pyramid-areas", "S", {105, 111, 72, 80}},
        {"pyramid-areas", "бок.поверх", {113, 150, 79, 85}, Grey},
        {"pyramid-areas", "S", {78, 84, 126, 134}},
        {"pyramid-areas", "осн", {87, 99, 133, 136}, Grey},
        {"cone", "o", {90, 99, 157, 163}},
        {"cone", "r", {63, 72, 167, 173}},
        {"cone", "L", {121, 131, 71, 79}},
        {"cylinder", "r", {50, 59, 47, 53}},
        {"cylinder", "o1", {96, 108, 48, 58}},
        {"cylinder", "o", {96, 105, 136, 142}},
        {"cylinder", "h", {96, 106, 89, 97}},
        {"cylinder", "L", {152, 162, 82, 90}},
        {"prism", "h", {102, 108, 78, 86}},
        {"prism", "c", {60, 65, 97, 103}},
        {"prism", "b", {44, 50, 136, 144}},
        {"prism", "a", {131, 137, 139, 145}},
    };
    for (const TLetterRow& row : rows) {
        const TFigurePicture& p = Picture(row.Id);
        const TBox& b = row.Box;
        SCOPED_TRACE(std::string(row.Id) + ": the letter " + std::string(row.Letter) + " in " +
                     At(b.X0, b.Y0) + "-" + At(b.X1, b.Y1));
        int ink = 0;
        int other = 0;
        TBox found{b.X1 + 1, b.X0 - 1, b.Y1 + 1, b.Y0 - 1};
        for (int y = b.Y0; y <= b.Y1; ++y) {
            for (int x = b.X0; x <= b.X1; ++x) {
                if (p.At(x, y) == row.Ink) {
                    ++ink;
                    found = {std::min(found.X0, x), std::max(found.X1, x), std::min(found.Y0, y),
                             std::max(found.Y1, y)};
                } else if (!(p.At(x, y) == row.Ground)) {
                    ++other;
                }
            }
        }
        EXPECT_GE(ink, 10);
        EXPECT_EQ(other, 0) << "the box holds colours other than the letter's and its ground's";
        // The letter stands the full height of its box and nearly its full width.
        EXPECT_EQ(found.Y0, b.Y0);
        EXPECT_EQ(found.Y1, b.Y1);
        EXPECT_LE(found.X0 - b.X0, 1);
        EXPECT_LE(b.X1 - found.X1, 1);
        // The ground just around the box is clear.
        for (int x = b.X0 - 1; x <= b.X1 + 1; ++x) {
            for (int y = b.Y0 - 1; y <= b.Y1 + 1; ++y) {
                if (!b.Holds(x, y)) {
                    EXPECT_EQ(Name(p.At(x, y)), Name(row.Ground)) << "at " << At(x, y);
                }
            }
        }
    }
}

TEST(FigurePictures, GreyAppearsOnlyWhereItBelongs) {
    // Grey: the parallelogram's height and square, the triangle's square and the
    // two subscripts of pyramid-areas; nowhere else.
    struct TRow {
        std::string_view Id;
        std::vector<TBox> Where;
    };
    const std::vector<TRow> rows = {
        {"parallelogram", {{87, 87, 8, 114}, {87, 94, 107, 114}}},
        {"triangle", {{54, 64, 151, 161}}},
        {"pyramid-areas", {{113, 150, 79, 85}, {87, 99, 133, 136}}},
    };
    for (std::string_view id : AllIds()) {
        const TFigurePicture& p = Picture(id);
        std::vector<TBox> where;
        for (const TRow& row : rows) {
            if (row.Id == id) {
                where = row.Where;
            }
        }
        int grey = 0;
        for (int y = 0; y < p.Height; ++y) {
            for (int x = 0; x < p.Width; ++x) {
                if (p.At(x, y) == Grey) {
                    ++grey;
                    const bool placed =
                        std::any_of(where.begin(), where.end(), [&](const TBox& b) { return b.Holds(x, y); });
                    EXPECT_TRUE(placed) << id << ": grey at " << At(x, y);
                }
            }
        }
        EXPECT_EQ(grey > 0, !where.empty()) << id;
    }
}

}  // namespace

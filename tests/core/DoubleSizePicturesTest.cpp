// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "core/FigureCatalogue.h"
#include "tests/core/PictureChecks.h"

// The drawings made at twice the size against the pictures at their own size: the
// same geometry, a pixel of the picture being a block of 2 x 2; strokes two pixels
// thick; slopes and letters drawn anew, not the picture's pixels doubled.

namespace {

using namespace PictureChecks;

const TFigurePicture& Picture(std::string_view id) {
    return FigureCatalogue::PictureById(id);
}

// Blocks of 2 x 2 of the drawing inside a box of the picture that are not of one colour.
int SplitBlocks(const TFigurePicture& p, TBox box) {
    int split = 0;
    for (int y = box.Y0; y <= box.Y1; ++y) {
        for (int x = box.X0; x <= box.X1; ++x) {
            const TRgb first = DoubleAt(p, 2 * x, 2 * y);
            split += !(DoubleAt(p, 2 * x + 1, 2 * y) == first && DoubleAt(p, 2 * x, 2 * y + 1) == first &&
                       DoubleAt(p, 2 * x + 1, 2 * y + 1) == first);
        }
    }
    return split;
}

TEST(DoubleSizePictures, AllTwelveAreBuiltInAtTwiceTheirSizeInTheirColours) {
    struct TRow {
        std::string_view Id;
        int Width;  // of the drawing at twice the size
        int Height;
    };
    const TRow rows[] = {
        {"rectangle", 638, 464},   {"circle", 456, 456},         {"parallelogram", 358, 284},
        {"triangle", 472, 426},    {"parallelepiped", 498, 522}, {"sphere", 382, 370},
        {"tetrahedron", 382, 370}, {"pyramid", 382, 370},        {"pyramid-areas", 386, 370},
        {"cone", 382, 370},        {"cylinder", 382, 370},       {"prism", 386, 370},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Id);
        const TFigurePicture& p = Picture(row.Id);
        ASSERT_EQ(p.DoubleIndices.size(), static_cast<std::size_t>(row.Width) * row.Height);
        EXPECT_LT(*std::max_element(p.DoubleIndices.begin(), p.DoubleIndices.end()), p.Palette.size());
        int strays = 0;
        for (std::size_t i = 0; i < p.DoubleIndices.size(); ++i) {
            const TRgb& c = p.Palette[p.DoubleIndices[i]];
            // The tetrahedron is pure black and white; the others may use the grey.
            strays += !(c == White || c == Black || (row.Id != "tetrahedron" && c == Grey));
        }
        EXPECT_EQ(strays, 0);
        EXPECT_EQ(DoubleAt(p, 0, row.Height - 1), White);
    }
}

TEST(DoubleSizePictures, TheInkReachesAsFarAsThePicturesDoubled) {
    // The smallest box around everything that is not white, in pixels of the
    // drawing: the picture's own box (its first pixel's block to its last one's).
    struct TRow {
        std::string_view Id;
        TBox Ink;
    };
    const TRow rows[] = {
        {"rectangle", {20, 603, 20, 339}},      {"circle", {70, 367, 54, 347}},
        {"parallelogram", {12, 325, 16, 257}},  {"triangle", {66, 385, 46, 357}},
        {"parallelepiped", {28, 425, 34, 485}}, {"sphere", {10, 343, 10, 343}},
        {"tetrahedron", {26, 337, 70, 349}},    {"pyramid", {58, 309, 12, 343}},
        {"pyramid-areas", {66, 301, 48, 297}},  {"cone", {52, 293, 20, 361}},
        {"cylinder", {64, 325, 68, 303}},       {"prism", {62, 297, 12, 323}},
    };
    for (const TRow& row : rows) {
        const TFigurePicture& p = Picture(row.Id);
        const TBox found = InkBox(2 * p.Width, 2 * p.Height, [&](int x, int y) { return DoubleAt(p, x, y); });
        EXPECT_EQ(found.X0, row.Ink.X0) << row.Id;
        EXPECT_EQ(found.X1, row.Ink.X1) << row.Id;
        EXPECT_EQ(found.Y0, row.Ink.Y0) << row.Id;
        EXPECT_EQ(found.Y1, row.Ink.Y1) << row.Id;
    }
}

TEST(DoubleSizePictures, WhereThePictureIsOfOneColourAroundAPixelItsBlockIsOfThatColour) {
    // Two pixels around, so that a dash that ends a pixel later does not count.
    for (std::string_view id :
         {"rectangle", "circle", "parallelogram", "triangle", "parallelepiped", "sphere", "tetrahedron",
          "pyramid", "pyramid-areas", "cone", "cylinder", "prism"}) {
        const TFigurePicture& p = Picture(id);
        int wrong = 0;
        int checked = 0;
        for (int y = 0; y < p.Height; ++y) {
            for (int x = 0; x < p.Width; ++x) {
                const TRgb colour = p.At(x, y);
                bool alike = true;
                for (int v = std::max(0, y - 2); alike && v <= std::min(p.Height - 1, y + 2); ++v) {
                    for (int u = std::max(0, x - 2); alike && u <= std::min(p.Width - 1, x + 2); ++u) {
                        alike = p.At(u, v) == colour;
                    }
                }
                if (!alike) {
                    continue;
                }
                ++checked;
                for (int k = 0; k < 4; ++k) {
                    wrong += !(DoubleAt(p, 2 * x + k % 2, 2 * y + k / 2) == colour);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << id;
        EXPECT_GT(checked, p.Width * p.Height / 2) << id;
    }
}

TEST(DoubleSizePictures, SlopesAndLettersAreDrawnAnewNotEnlarged) {
    // Pixel-doubled, every block would be of one colour. Inside the whole picture,
    // and inside a letter's box: the rectangle's a, the circle's white r, the
    // prism's regular h, the grey "бок.поверх" and the serif S.
    struct TRow {
        std::string_view Id;
        TBox Box;
        int AtLeast;
    };
    const TRow rows[] = {
        {"rectangle", {0, 318, 0, 231}, 40},       {"circle", {0, 227, 0, 227}, 300},
        {"parallelogram", {0, 178, 0, 141}, 150},  {"triangle", {0, 235, 0, 212}, 150},
        {"parallelepiped", {0, 248, 0, 260}, 400}, {"sphere", {0, 190, 0, 184}, 1000},
        {"tetrahedron", {0, 190, 0, 184}, 600},    {"pyramid", {0, 190, 0, 184}, 800},
        {"pyramid-areas", {0, 192, 0, 184}, 800},  {"cone", {0, 190, 0, 184}, 600},
        {"cylinder", {0, 190, 0, 184}, 500},       {"prism", {0, 192, 0, 184}, 400},
        {"rectangle", {129, 139, 10, 16}, 5},      {"circle", {117, 122, 71, 77}, 3},
        {"prism", {102, 108, 78, 86}, 5},          {"pyramid-areas", {113, 150, 79, 85}, 10},
        {"pyramid-areas", {105, 111, 72, 80}, 3},
    };
    for (const TRow& row : rows) {
        EXPECT_GE(SplitBlocks(Picture(row.Id), row.Box), row.AtLeast)
            << row.Id << " in " << At(row.Box.X0, row.Box.Y0) << "-" << At(row.Box.X1, row.Box.Y1);
    }
}

TEST(DoubleSizePictures, StrokesAreTwoPixelsThick) {
    // Ink met along a column or a row crossing one stroke, which the picture draws
    // one pixel thick: the tetrahedron's vertical line (x 86), the prism's top edge
    // (y 6), the tetrahedron's slanted edge from the apex to the right corner, the
    // circle's white radius and the parallelogram's grey height.
    struct TRow {
        std::string_view Id;
        bool Column;  // along a column at Across, else along a row
        int Across;   // in the picture's pixels
        int From;     // the stretch crossed, in the picture's pixels
        int To;
        TRgb Colour;
    };
    const TRow rows[] = {
        {"tetrahedron", false, 100, 85, 92, Black},  {"prism", true, 90, 2, 10, Black},
        {"tetrahedron", false, 80, 120, 140, Black}, {"circle", false, 75, 125, 145, White},
        {"parallelogram", false, 40, 80, 94, Grey},
    };
    for (const TRow& row : rows) {
        const TFigurePicture& p = Picture(row.Id);
        int single = 0;
        for (int along = row.From; along <= row.To; ++along) {
            single += (row.Column ? p.At(row.Across, along) : p.At(along, row.Across)) == row.Colour;
        }
        for (int half = 0; half < 2; ++half) {
            int twice = 0;
            for (int along = 2 * row.From; along <= 2 * row.To + 1; ++along) {
                const int across = 2 * row.Across + half;
                twice += (row.Column ? DoubleAt(p, across, along) : DoubleAt(p, along, across)) == row.Colour;
            }
            EXPECT_EQ(twice, 2) << row.Id << " across " << row.Across;
        }
        EXPECT_EQ(single, 1) << row.Id << " across " << row.Across;
    }
}

}  // namespace

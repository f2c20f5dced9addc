// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/FigureCatalogue.h"
#include "core/PictureRule.h"
#include "tests/core/PictureChecks.h"

// The picture rule with the real pictures: unscaled from the
// top-left corner, cut at the box's edges, a transparent box leaving out the
// picture's transparent colour; and the boxes of the figure pages and of the test
// screen, which cut only blank margins (and the parallelepiped's letter a).

namespace {

using namespace PictureChecks;

const TFigurePicture& Picture(std::string_view id) {
    return FigureCatalogue::PictureById(id);
}

// The pixels of the picture that the box does not keep and that are not white.
std::vector<TPoint> InkCutOff(const TFigurePicture& p, int boxWidth, int boxHeight) {
    std::vector<TPoint> cut;
    for (int y = 0; y < p.Height; ++y) {
        for (int x = 0; x < p.Width; ++x) {
            if ((x >= boxWidth || y >= boxHeight) && !(p.At(x, y) == White)) {
                cut.push_back({x, y});
            }
        }
    }
    return cut;
}

TEST(PictureRule, AnOpaqueBoxDrawsEveryPixelAsStored) {
    const TFigurePicture& p = Picture("circle");
    const TBoxView view = ViewInBox(p, 300, 300, false);
    ASSERT_EQ(view.Width, p.Width);
    ASSERT_EQ(view.Height, p.Height);
    EXPECT_EQ(view.Pixels, Raster(p));
    EXPECT_EQ(std::count(view.Drawn.begin(), view.Drawn.end(), false), 0);
}

TEST(PictureRule, ATransparentBoxLeavesOutTheWhiteInsideTheSilhouettes) {
    // The test screen's boxes: circle 217 x 193, parallelogram 177 x 137.
    struct TRow {
        std::string_view Id;
        int BoxWidth;
        int BoxHeight;
        TBox Letter;  // the white letter
        std::vector<TPoint> WhiteInside;
    };
    const std::vector<TRow> rows = {
        {"circle", 217, 193, {117, 122, 71, 77}, {{109, 100}, {134, 75}, {159, 49}}},
        {"parallelogram", 177, 137, {92, 99, 57, 65}, {}},
    };
    for (const TRow& row : rows) {
        const TFigurePicture& p = Picture(row.Id);
        const TBoxView view = ViewInBox(p, row.BoxWidth, row.BoxHeight, true);
        ASSERT_EQ(view.Width, row.BoxWidth);
        ASSERT_EQ(view.Height, std::min(row.BoxHeight, p.Height));
        auto drawn = [&](int x, int y) {
            return static_cast<bool>(view.Drawn[static_cast<std::size_t>(y) * view.Width + x]);
        };
        // Exactly the white pixels are left out, everywhere in the box.
        for (int y = 0; y < view.Height; ++y) {
            for (int x = 0; x < view.Width; ++x) {
                ASSERT_EQ(drawn(x, y), !(p.At(x, y) == White)) << row.Id << " at " << At(x, y);
            }
        }
        // The letter's white pixels show the window through; its black ground does not.
        int leftOut = 0;
        for (int y = row.Letter.Y0; y <= row.Letter.Y1; ++y) {
            for (int x = row.Letter.X0; x <= row.Letter.X1; ++x) {
                leftOut += !drawn(x, y);
            }
        }
        EXPECT_GE(leftOut, 10) << row.Id;
        for (const TPoint& point : row.WhiteInside) {
            EXPECT_FALSE(drawn(point.X, point.Y)) << row.Id << " radius at " << At(point.X, point.Y);
        }
    }
    // The parallelogram's grey height is kept.
    const TBoxView view = ViewInBox(Picture("parallelogram"), 177, 137, true);
    EXPECT_TRUE(view.Drawn[static_cast<std::size_t>(60) * view.Width + 87]);
    EXPECT_EQ(view.Pixels[static_cast<std::size_t>(60) * view.Width + 87], Grey);
}

TEST(PictureRule, OnlyTheExactTransparentColourIsLeftOut) {
    // A made-up picture: its bottom-left pixel is blue, so blue is left out and
    // white, near-blue and near-white are drawn.
    const TRgb blue{0, 0, 255};
    const TMadeUpPicture madeUp(3, 2, {White, TRgb{0, 0, 254}, blue, blue, TRgb{254, 255, 255}, Black});
    const TFigurePicture& p = madeUp.Picture;
    EXPECT_EQ(TransparentColourOf(p), blue);
    const TBoxView view = ViewInBox(p, 3, 2, true);
    EXPECT_EQ(view.Drawn, (std::vector<bool>{true, true, false, false, true, true}));
    // A box smaller than the picture keeps its top-left part.
    const TBoxView small = ViewInBox(p, 2, 1, false);
    EXPECT_EQ(small.Width, 2);
    EXPECT_EQ(small.Height, 1);
    EXPECT_EQ(small.Pixels, (std::vector<TRgb>{White, TRgb{0, 0, 254}}));
}

TEST(PictureRule, TheTestScreensBoxesCutOnlyBlankMarginsButTheParallelepipedsA) {
    // The test screen's Image1..Image11, box N showing the test picture of figure N.
    const std::pair<int, int> boxes[] = {{313, 185}, {217, 193}, {177, 137}, {217, 185},
                                         {233, 233}, {185, 185}, {185, 185}, {169, 185},
                                         {169, 185}, {177, 169}, {169, 169}};
    for (int figure = 1; figure <= 11; ++figure) {
        const TFigurePicture& p = FigureCatalogue::TestPicture(figure);
        const auto [w, h] = boxes[figure - 1];
        const TBoxView view = ViewInBox(p, w, h, true);
        EXPECT_EQ(view.Width, std::min(w, p.Width)) << p.Id;
        EXPECT_EQ(view.Height, std::min(h, p.Height)) << p.Id;
        const std::vector<TPoint> cut = InkCutOff(p, w, h);
        if (p.Id == "parallelepiped") {
            // The letter a (rows 236 to 242) is lost, and nothing else.
            EXPECT_GE(cut.size(), 10u);
            for (const TPoint& point : cut) {
                EXPECT_TRUE((TBox{69, 79, 236, 242}.Holds(point.X, point.Y))) << At(point.X, point.Y);
            }
        } else {
            EXPECT_TRUE(cut.empty()) << p.Id << " loses ink at " << At(cut.front().X, cut.front().Y);
        }
    }
}

TEST(PictureRule, TheFigurePagesBoxesCutOnlyBlankMargins) {
    // The picture boxes of Form3..Form13 (the pyramid page has two).
    struct TRow {
        std::string_view Id;
        int Width;
        int Height;
    };
    const TRow rows[] = {
        {"rectangle", 321, 193},   {"circle", 233, 193},         {"parallelogram", 177, 145},
        {"triangle", 217, 209},    {"parallelepiped", 249, 257}, {"sphere", 193, 185},
        {"tetrahedron", 193, 185}, {"pyramid", 193, 185},        {"pyramid-areas", 193, 185},
        {"cone", 193, 185},        {"cylinder", 193, 185},       {"prism", 193, 185},
    };
    for (const TRow& row : rows) {
        const TFigurePicture& p = Picture(row.Id);
        const std::vector<TPoint> cut = InkCutOff(p, row.Width, row.Height);
        EXPECT_TRUE(cut.empty()) << row.Id << " loses ink at " << At(cut.front().X, cut.front().Y);
        const TBoxView view = ViewInBox(p, row.Width, row.Height, false);
        EXPECT_EQ(view.Width, std::min(row.Width, p.Width)) << row.Id;
        EXPECT_EQ(view.Height, std::min(row.Height, p.Height)) << row.Id;
    }
    // On the pyramid page the lower picture covers the upper one's last nine rows
    // (window rows 232 to 240): they are blank.
    EXPECT_TRUE(InkCutOff(Picture("pyramid"), 193, 185 - 9).empty());
}

TEST(PictureRuleDeathTest, AnEmptyPictureHasNoTransparentColour) {
    TFigurePicture blank;
    blank.Id = "blank";
    EXPECT_DEATH(TransparentColourOf(blank),
                 "programming error: the picture \"blank\" is empty and has no transparent colour");
}

}  // namespace

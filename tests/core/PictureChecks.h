// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the tests of the figure pictures: colours, boxes and the pixels that
// an ideal line passes through.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/FigurePicture.h"
#include "core/PictureRule.h"

namespace PictureChecks {

inline const TRgb White{255, 255, 255};
inline const TRgb Black{0, 0, 0};
inline const TRgb Grey{192, 192, 192};

struct TPoint {
    int X;
    int Y;
};

struct TBox {
    int X0, X1, Y0, Y1;  // inclusive
    bool Holds(int x, int y) const { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
};

// The smallest box around every pixel that is not white, of a raster of that
// size whose colours `at(x, y)` gives.
template <class TAt>
TBox InkBox(int width, int height, TAt at) {
    TBox found{width, -1, height, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!(at(x, y) == White)) {
                found = {std::min(found.X0, x), std::max(found.X1, x), std::min(found.Y0, y),
                         std::max(found.Y1, y)};
            }
        }
    }
    return found;
}

// The picture's colours pixel by pixel, top row first.
inline std::vector<TRgb> Raster(const TFigurePicture& picture) {
    std::vector<TRgb> raster;
    raster.reserve(picture.Indices.size());
    for (std::uint8_t index : picture.Indices) {
        raster.push_back(picture.Palette[index]);
    }
    return raster;
}

// The drawing made at twice the size, at (x, y) of its 2 Width x 2 Height.
inline TRgb DoubleAt(const TFigurePicture& picture, int x, int y) {
    return picture.Palette[picture.DoubleIndices[static_cast<std::size_t>(y) * 2 * picture.Width + x]];
}

// A made-up picture that owns its colours: one palette entry a pixel.
struct TMadeUpPicture {
    TMadeUpPicture(int width, int height, std::vector<TRgb> pixels) : Palette(std::move(pixels)) {
        for (std::size_t i = 0; i < Palette.size(); ++i) {
            Indices.push_back(static_cast<std::uint8_t>(i));
        }
        Picture.Id = "made-up";
        Picture.Width = width;
        Picture.Height = height;
        Picture.Palette = Palette;
        Picture.Indices = Indices;
    }
    TMadeUpPicture(const TMadeUpPicture&) = delete;
    TMadeUpPicture& operator=(const TMadeUpPicture&) = delete;

    std::vector<TRgb> Palette;
    std::vector<std::uint8_t> Indices;
    TFigurePicture Picture;
};

// "(1,2,3)". Built by appending: GCC 12 warns of a false overlap (-Wrestrict) in
// "(" + std::string at -O2.
inline std::string Tuple(std::initializer_list<int> values) {
    std::string text = "(";
    for (int value : values) {
        if (text.size() > 1) {
            text += ',';
        }
        text += std::to_string(value);
    }
    text += ')';
    return text;
}

inline std::string Name(const TRgb& c) {
    if (c == White) {
        return "white";
    }
    if (c == Black) {
        return "black";
    }
    if (c == Grey) {
        return "grey";
    }
    return Tuple({c.R, c.G, c.B});
}

inline std::string At(int x, int y) {
    return Tuple({x, y});
}

// One step of an ideal line along its major axis: the pixel nearest to it, and a
// second candidate where the line passes exactly between two pixels.
struct TLineStep {
    TPoint Nearest;
    TPoint Other;
};

inline std::vector<TLineStep> LineSteps(TPoint from, TPoint to) {
    std::vector<TLineStep> steps;
    const int dx = to.X - from.X;
    const int dy = to.Y - from.Y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i <= n; ++i) {
        const double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
        const double x = from.X + dx * t;
        const double y = from.Y + dy * t;
        const TPoint lo{static_cast<int>(std::floor(x + 0.5)), static_cast<int>(std::floor(y + 0.5))};
        const TPoint hi{static_cast<int>(std::ceil(x - 0.5)), static_cast<int>(std::ceil(y - 0.5))};
        steps.push_back({lo, hi});
    }
    return steps;
}

inline bool StepIs(const TFigurePicture& p, const TLineStep& step, const TRgb& colour) {
    return p.At(step.Nearest.X, step.Nearest.Y) == colour || p.At(step.Other.X, step.Other.Y) == colour;
}

// The picture rule applied pixel by pixel, to check the boxes against.
struct TBoxView {
    int Width = 0;   // the part of the picture the box keeps: min of the two widths
    int Height = 0;  // likewise for the heights
    std::vector<TRgb> Pixels;  // Width * Height, top row first
    std::vector<bool> Drawn;   // false where the window shows through
};

inline TBoxView ViewInBox(const TFigurePicture& picture, int boxWidth, int boxHeight, bool transparent) {
    TBoxView view;
    const TKeptPart kept = KeptPart(picture, boxWidth, boxHeight);
    view.Width = kept.Width;
    view.Height = kept.Height;
    const TRgb leftOut = TransparentColourOf(picture);
    const auto count = static_cast<std::size_t>(view.Width) * view.Height;
    view.Pixels.reserve(count);
    view.Drawn.reserve(count);
    for (int y = 0; y < view.Height; ++y) {
        for (int x = 0; x < view.Width; ++x) {
            const TRgb& pixel = picture.At(x, y);
            view.Pixels.push_back(pixel);
            view.Drawn.push_back(!(transparent && pixel == leftOut));
        }
    }
    return view;
}

}  // namespace PictureChecks

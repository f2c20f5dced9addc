// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

// Lengths along a path are measured in fifths of a raster pixel: a straight step
// is 5, a diagonal step 7 (5 * sqrt 2, rounded), so dashes keep their length on any slope.
constexpr int StraightStep = 5;
constexpr int DiagonalStep = 7;

// The pixels of a path in order with their distance from the start. Each stands
// for Thickness pixels, the next ones Across from it.
struct TPath {
    std::vector<TPoint> Points;
    std::vector<int> Along;
    TPoint Across{0, 0};
    int Thickness = 1;
};

// Bresenham's line between two raster pixels.
TPath RasterLine(TPoint from, TPoint to) {
    TPath path;
    int x = from.X;
    int y = from.Y;
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int sx = from.X < to.X ? 1 : -1;
    const int sy = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    int along = 0;
    while (true) {
        path.Points.push_back({x, y});
        path.Along.push_back(along);
        if (x == to.X && y == to.Y) {
            break;
        }
        const int doubled = 2 * error;
        bool movedX = false;
        bool movedY = false;
        if (doubled >= dy) {
            error += dy;
            x += sx;
            movedX = true;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
            movedY = true;
        }
        along += (movedX && movedY) ? DiagonalStep : StraightStep;
    }
    return path;
}

// A line between two pixels of the description. Scaled, it runs along its major
// axis from the near side of the first pixel's block to the far side of the last
// one's, one stroke thick across that axis.
TPath LinePath(int scale, TPoint from, TPoint to) {
    const bool alongX = std::abs(to.X - from.X) >= std::abs(to.Y - from.Y);
    const int major = alongX ? to.X - from.X : to.Y - from.Y;
    const int step = major > 0 ? 1 : -1;
    const int farSide = step < 0 ? scale - 1 : 0;  // where a block is entered, going that way
    const TPoint shift = alongX ? TPoint{farSide, 0} : TPoint{0, farSide};
    TPath path = RasterLine({scale * from.X + shift.X, scale * from.Y + shift.Y},
                            {scale * to.X + shift.X, scale * to.Y + shift.Y});
    for (int k = 1; k < scale; ++k) {
        const TPoint last = path.Points.back();
        path.Points.push_back(alongX ? TPoint{last.X + step, last.Y} : TPoint{last.X, last.Y + step});
        path.Along.push_back(path.Along.back() + StraightStep);
    }
    path.Across = alongX ? TPoint{0, 1} : TPoint{1, 0};
    path.Thickness = scale;
    return path;
}

void SetThick(TCanvas& canvas, const TPath& path, std::size_t i, TInk ink) {
    for (int k = 0; k < path.Thickness; ++k) {
        canvas.Set(path.Points[i].X + k * path.Across.X, path.Points[i].Y + k * path.Across.Y, ink);
    }
}

// Draws a path solid or dashed. A dashed path is stretched a little so that it
// starts and ends with a whole dash and all its dashes and gaps are even.
void DrawPath(TCanvas& canvas, const TPath& path, TInk ink, TDash dash) {
    if (path.Points.empty()) {
        return;
    }
    if (dash.On == 0) {
        for (std::size_t i = 0; i < path.Points.size(); ++i) {
            SetThick(canvas, path, i, ink);
        }
        return;
    }
    const int length = path.Along.back() + StraightStep;
    const int on = dash.On * StraightStep * canvas.Scale;
    const int period = (dash.On + dash.Off) * StraightStep * canvas.Scale;
    // n dashes and n-1 gaps: n*on + (n-1)*off = length.
    const int off = period - on;
    int count = (length + off + period / 2) / period;
    if (count < 1) {
        count = 1;
    }
    // Stretch factor as a ratio: position * count * period / (length + off).
    const long long scaleNum = static_cast<long long>(count) * period;
    const long long scaleDen = length + off;
    for (std::size_t i = 0; i < path.Points.size(); ++i) {
        const long long at =
            (static_cast<long long>(path.Along[i]) * 2 + StraightStep) * scaleNum / (2 * scaleDen);
        if (at % period < on) {
            SetThick(canvas, path, i, ink);
        }
    }
}

// The inside test in raster pixels, exact integer arithmetic in tenths of a
// pixel, so that no rounding of the platform can move a pixel.
struct TRasterEllipse {
    long long CentreX;  // tenths
    long long CentreY;
    long long SemiX;
    long long SemiY;
    double Centre[2];  // the same in raster pixels, for the pseudo-angle
    double Semi[2];

    static long long Tenths(double value) { return std::llround(value * 10.0); }

    // The description's ellipse at the canvas's scale: a block's centre is half a
    // pixel less one raster pixel's half from its top-left raster pixel.
    TRasterEllipse(const TEllipse& e, int scale) {
        const double offset = (scale - 1) / 2.0;
        Centre[0] = e.CentreX * scale + offset;
        Centre[1] = e.CentreY * scale + offset;
        Semi[0] = e.SemiX * scale;
        Semi[1] = e.SemiY * scale;
        CentreX = Tenths(Centre[0]);
        CentreY = Tenths(Centre[1]);
        SemiX = Tenths(Semi[0]);
        SemiY = Tenths(Semi[1]);
    }

    bool Inside(int x, int y) const {
        const long long u = 10LL * x - CentreX;
        const long long v = 10LL * y - CentreY;
        return u * u * SemiY * SemiY + v * v * SemiX * SemiX <= SemiX * SemiX * SemiY * SemiY;
    }
};

// A monotone stand-in for the angle of (dx, dy), counted clockwise on the screen
// from the left end of the horizontal axis: 0 at the left, 1 at the top, 2 at the
// right, 3 at the bottom, back to 4 at the left. No trigonometry, so no libm.
double PseudoAngle(double dx, double dy) {
    const double sum = std::fabs(dx) + std::fabs(dy);
    if (sum == 0.0) {
        return 0.0;
    }
    const double t = std::fabs(dy) / sum;  // 0 on the horizontal axis, 1 on the vertical
    if (dx <= 0 && dy <= 0) {
        return t;  // upper left
    }
    if (dx > 0 && dy <= 0) {
        return 2.0 - t;  // upper right
    }
    if (dx > 0) {
        return 2.0 + t;  // lower right
    }
    return 4.0 - t;  // lower left
}

struct TOutlinePixel {
    double Angle;
    TPoint Point;
    bool Rim;  // a 4-neighbour is outside: the thin curve along which lengths are measured
};

// The inside pixels with a pixel outside at most one stroke (the scale) away
// along a row or a column, in order of their pseudo-angle.
std::vector<TOutlinePixel> EllipseOutline(const TRasterEllipse& e, int stroke) {
    std::vector<TOutlinePixel> outline;
    const int x0 = static_cast<int>(std::floor(e.Centre[0] - e.Semi[0])) - 1;
    const int x1 = static_cast<int>(std::ceil(e.Centre[0] + e.Semi[0])) + 1;
    const int y0 = static_cast<int>(std::floor(e.Centre[1] - e.Semi[1])) - 1;
    const int y1 = static_cast<int>(std::ceil(e.Centre[1] + e.Semi[1])) + 1;
    const auto outsideWithin = [&](int x, int y, int distance) {
        for (int k = 1; k <= distance; ++k) {
            if (!e.Inside(x - k, y) || !e.Inside(x + k, y) || !e.Inside(x, y - k) || !e.Inside(x, y + k)) {
                return true;
            }
        }
        return false;
    };
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!e.Inside(x, y) || !outsideWithin(x, y, stroke)) {
                continue;
            }
            // Scale to a circle so that the pseudo-angle is even around the curve.
            outline.push_back({PseudoAngle((x - e.Centre[0]) / e.Semi[0], (y - e.Centre[1]) / e.Semi[1]),
                               {x, y},
                               outsideWithin(x, y, 1)});
        }
    }
    std::sort(outline.begin(), outline.end(), [](const TOutlinePixel& a, const TOutlinePixel& b) {
        if (a.Angle != b.Angle) {
            return a.Angle < b.Angle;
        }
        return a.Point.Y != b.Point.Y ? a.Point.Y < b.Point.Y : a.Point.X < b.Point.X;
    });
    return outline;
}

// The part of the outline from one pseudo-angle to another, as an ordered path.
// Lengths run along the rim; a pixel inside it takes the length of the rim pixel before it.
TPath OutlineArc(const std::vector<TOutlinePixel>& outline, double from, double to) {
    TPath path;
    const TPoint* lastRim = nullptr;
    int along = 0;
    for (const TOutlinePixel& pixel : outline) {
        if (pixel.Angle < from || pixel.Angle > to) {
            continue;
        }
        if (pixel.Rim) {
            if (lastRim != nullptr) {
                const bool diagonal = lastRim->X != pixel.Point.X && lastRim->Y != pixel.Point.Y;
                along += diagonal ? DiagonalStep : StraightStep;
            }
            lastRim = &pixel.Point;
        }
        path.Points.push_back(pixel.Point);
        path.Along.push_back(along);
    }
    return path;
}

}  // namespace

TCanvas::TCanvas(std::string id, int width, int height, int scale)
    : Id(std::move(id)), Scale(scale), Width(width * scale), Height(height * scale) {
    if (scale != 1 && scale != 2) {
        std::cerr << Id << ": drawn at 1 or 2 times its size only, not " << scale << "\n";
        std::exit(2);
    }
    Ink.assign(static_cast<std::size_t>(Width) * Height, White);
}

void TCanvas::Set(int x, int y, TInk ink) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        std::cerr << Id << ": pixel (" << x << "," << y << ") outside the picture\n";
        std::exit(2);
    }
    Ink[static_cast<std::size_t>(y) * Width + x] = ink;
}

void Line(TCanvas& canvas, TPoint from, TPoint to, TInk ink, TDash dash) {
    DrawPath(canvas, LinePath(canvas.Scale, from, to), ink, dash);
}

void FillEllipse(TCanvas& canvas, const TEllipse& e, TInk ink) {
    const TRasterEllipse raster(e, canvas.Scale);
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            if (raster.Inside(x, y)) {
                canvas.Set(x, y, ink);
            }
        }
    }
}

void EllipseOutlineAll(TCanvas& canvas, const TEllipse& e, TInk ink) {
    DrawPath(canvas, OutlineArc(EllipseOutline(TRasterEllipse(e, canvas.Scale), canvas.Scale), 0.0, 4.0), ink,
             Solid);
}

void EllipseBackDashed(TCanvas& canvas, const TEllipse& e) {
    const auto outline = EllipseOutline(TRasterEllipse(e, canvas.Scale), canvas.Scale);
    // A raster row belongs to the front from the description's centre row on.
    const auto back = [&](const TPoint& point) { return point.Y / canvas.Scale < e.CentreY - 0.5; };
    const TPath over = OutlineArc(outline, 0.0, 2.0);
    TPath backHalf;
    for (std::size_t i = 0; i < over.Points.size(); ++i) {
        if (back(over.Points[i])) {
            backHalf.Points.push_back(over.Points[i]);
            backHalf.Along.push_back(over.Along[i]);
        }
    }
    if (!backHalf.Along.empty()) {
        const int start = backHalf.Along.front();
        for (int& along : backHalf.Along) {
            along -= start;
        }
    }
    DrawPath(canvas, backHalf, Black, Dashed);
    for (const TOutlinePixel& pixel : outline) {
        if (!back(pixel.Point)) {
            canvas.Set(pixel.Point.X, pixel.Point.Y, Black);
        }
    }
}

void FillPolygon(TCanvas& canvas, const std::vector<TPoint>& corners, TInk ink) {
    // In half raster pixels, where pixel centres and the blocks' centres are whole.
    const int s = canvas.Scale;
    std::vector<TPoint> halves;
    for (const TPoint& corner : corners) {
        halves.push_back({2 * s * corner.X + s, 2 * s * corner.Y + s});
    }
    const std::size_t n = halves.size();
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            // Inside a convex polygon: on the same side of every edge.
            int positive = 0;
            int negative = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const TPoint& a = halves[i];
                const TPoint& b = halves[(i + 1) % n];
                const long long cross = static_cast<long long>(b.X - a.X) * (2 * y + 1 - a.Y) -
                                        static_cast<long long>(b.Y - a.Y) * (2 * x + 1 - a.X);
                positive += cross > 0;
                negative += cross < 0;
            }
            if (positive == 0 || negative == 0) {
                canvas.Set(x, y, ink);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        Line(canvas, corners[i], corners[(i + 1) % n], ink);
    }
}

void FillRect(TCanvas& canvas, int x0, int y0, int x1, int y1, TInk ink) {
    const int s = canvas.Scale;
    for (int y = s * y0; y < s * (y1 + 1); ++y) {
        for (int x = s * x0; x < s * (x1 + 1); ++x) {
            canvas.Set(x, y, ink);
        }
    }
}

void Dot(TCanvas& canvas, TPoint centre) {
    FillRect(canvas, centre.X - 1, centre.Y - 1, centre.X + 1, centre.Y + 1, Black);
}

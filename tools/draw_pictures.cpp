// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the twelve figure pictures from their descriptions and
// writes them as uncompressed 24-bit BMP files. Standard library only; no fonts
// and no anti-aliasing: every pixel is black, white or grey (192,192,192), and
// every run gives the same bytes. The letters are small hand-made bitmaps.
//
//   draw_pictures --out DIR      write DIR/<id>.bmp for the twelve pictures
//   draw_pictures --check DIR    compare the drawing with DIR/<id>.bmp byte for byte
//   draw_pictures --sheet DIR    write contact sheets (PNG) of the twelve into DIR
//
// Options may be combined; the exit status is 1 if a check fails or a file
// cannot be written.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Canvas

enum TInk : std::uint8_t { White = 0, Black = 1, Grey = 2 };

struct TCanvas {
    std::string Id;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Ink;  // Width * Height, top row first

    TCanvas(std::string id, int width, int height)
        : Id(std::move(id)),
          Width(width),
          Height(height),
          Ink(static_cast<std::size_t>(width) * height, White) {}

    void Set(int x, int y, TInk ink) {
        if (x < 0 || y < 0 || x >= Width || y >= Height) {
            std::cerr << Id << ": pixel (" << x << "," << y << ") outside the picture\n";
            std::exit(2);
        }
        Ink[static_cast<std::size_t>(y) * Width + x] = ink;
    }
    TInk Get(int x, int y) const { return static_cast<TInk>(Ink[static_cast<std::size_t>(y) * Width + x]); }
};

struct TPoint {
    int X;
    int Y;
};

// A dash pattern in pixels along the line; On == 0 means a solid line.
struct TDash {
    int On = 0;
    int Off = 0;
};

constexpr TDash Solid{};
constexpr TDash Dashed{4, 3};

// Lengths along a path are measured in fifths of a pixel: a straight step is 5,
// a diagonal step 7 (5 * sqrt 2, rounded), so dashes keep their length on any slope.
constexpr int StraightStep = 5;
constexpr int DiagonalStep = 7;

// The pixels of a path in order with their distance from the start.
struct TPath {
    std::vector<TPoint> Points;
    std::vector<int> Along;
};

TPath LinePath(TPoint from, TPoint to) {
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

// Draws a path solid or dashed. A dashed path is stretched a little so that it
// starts and ends with a whole dash and all its dashes and gaps are even.
void DrawPath(TCanvas& canvas, const TPath& path, TInk ink, TDash dash) {
    if (path.Points.empty()) {
        return;
    }
    if (dash.On == 0) {
        for (const TPoint& p : path.Points) {
            canvas.Set(p.X, p.Y, ink);
        }
        return;
    }
    const int length = path.Along.back() + StraightStep;
    const int on = dash.On * StraightStep;
    const int period = (dash.On + dash.Off) * StraightStep;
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
            canvas.Set(path.Points[i].X, path.Points[i].Y, ink);
        }
    }
}

void Line(TCanvas& canvas, TPoint from, TPoint to, TInk ink = Black, TDash dash = Solid) {
    DrawPath(canvas, LinePath(from, to), ink, dash);
}

// ---------------------------------------------------------------------------
// Ellipses: centre and semi-axes may be fractional. A pixel is inside when its
// centre is; the outline is the inside pixels with a 4-neighbour outside, a thin
// 8-connected curve. The inside test is exact integer arithmetic in tenths of a
// pixel, so no rounding of the platform can move a pixel.

struct TEllipse {
    double CentreX;
    double CentreY;
    double SemiX;
    double SemiY;

    static long long Tenths(double value) { return std::llround(value * 10.0); }

    bool Inside(int x, int y) const {
        const long long u = 10LL * x - Tenths(CentreX);
        const long long v = 10LL * y - Tenths(CentreY);
        const long long a = Tenths(SemiX);
        const long long b = Tenths(SemiY);
        return u * u * b * b + v * v * a * a <= a * a * b * b;
    }
};

void FillEllipse(TCanvas& canvas, const TEllipse& e, TInk ink) {
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            if (e.Inside(x, y)) {
                canvas.Set(x, y, ink);
            }
        }
    }
}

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
};

std::vector<TOutlinePixel> EllipseOutline(const TEllipse& e) {
    std::vector<TOutlinePixel> outline;
    const int x0 = static_cast<int>(std::floor(e.CentreX - e.SemiX)) - 1;
    const int x1 = static_cast<int>(std::ceil(e.CentreX + e.SemiX)) + 1;
    const int y0 = static_cast<int>(std::floor(e.CentreY - e.SemiY)) - 1;
    const int y1 = static_cast<int>(std::ceil(e.CentreY + e.SemiY)) + 1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!e.Inside(x, y)) {
                continue;
            }
            if (e.Inside(x - 1, y) && e.Inside(x + 1, y) && e.Inside(x, y - 1) && e.Inside(x, y + 1)) {
                continue;
            }
            // Scale to a circle so that the pseudo-angle is even around the curve.
            outline.push_back({PseudoAngle((x - e.CentreX) / e.SemiX, (y - e.CentreY) / e.SemiY), {x, y}});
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
TPath OutlineArc(const std::vector<TOutlinePixel>& outline, double from, double to) {
    TPath path;
    for (const TOutlinePixel& pixel : outline) {
        if (pixel.Angle < from || pixel.Angle > to) {
            continue;
        }
        int along = 0;
        if (!path.Points.empty()) {
            const TPoint& last = path.Points.back();
            const bool diagonal = last.X != pixel.Point.X && last.Y != pixel.Point.Y;
            along = path.Along.back() + (diagonal ? DiagonalStep : StraightStep);
        }
        path.Points.push_back(pixel.Point);
        path.Along.push_back(along);
    }
    return path;
}

void EllipseOutlineAll(TCanvas& canvas, const TEllipse& e, TInk ink = Black) {
    DrawPath(canvas, OutlineArc(EllipseOutline(e), 0.0, 4.0), ink, Solid);
}

// An ellipse whose upper (back) half is dashed and lower (front) half solid. The
// back half runs from the left end over the top to the right end; the pixels on
// the centre row and below belong to the front.
void EllipseBackDashed(TCanvas& canvas, const TEllipse& e) {
    const auto outline = EllipseOutline(e);
    const TPath over = OutlineArc(outline, 0.0, 2.0);
    TPath back;
    for (std::size_t i = 0; i < over.Points.size(); ++i) {
        if (over.Points[i].Y < e.CentreY - 0.5) {
            back.Points.push_back(over.Points[i]);
            back.Along.push_back(over.Along[i]);
        }
    }
    if (!back.Along.empty()) {
        const int start = back.Along.front();
        for (int& along : back.Along) {
            along -= start;
        }
    }
    DrawPath(canvas, back, Black, Dashed);
    for (const TOutlinePixel& pixel : outline) {
        if (pixel.Point.Y >= e.CentreY - 0.5) {
            canvas.Set(pixel.Point.X, pixel.Point.Y, Black);
        }
    }
}

// ---------------------------------------------------------------------------
// Filled polygons: a pixel is filled when its centre lies inside or on an edge.

void FillPolygon(TCanvas& canvas, const std::vector<TPoint>& corners, TInk ink) {
    const std::size_t n = corners.size();
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            // Inside a convex polygon: on the same side of every edge.
            int positive = 0;
            int negative = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const TPoint& a = corners[i];
                const TPoint& b = corners[(i + 1) % n];
                const long long cross = static_cast<long long>(b.X - a.X) * (y - a.Y) -
                                        static_cast<long long>(b.Y - a.Y) * (x - a.X);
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
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            canvas.Set(x, y, ink);
        }
    }
}

void Dot(TCanvas& canvas, TPoint centre) {
    FillRect(canvas, centre.X - 1, centre.Y - 1, centre.X + 1, centre.Y + 1, Black);
}

// ---------------------------------------------------------------------------
// Letters: bitmaps drawn by hand ('#' for ink), each at the size of the box that
// the description gives it. The Latin letters and the S are drawn as they stand
// (Slant false); the tiny Cyrillic subscripts are drawn upright and slanted here
// by shifting each row right by a quarter pixel per row above the baseline.

struct TGlyph {
    std::vector<std::string_view> Rows;  // top row first
    int Descent = 0;                     // rows below the baseline
    bool Slant = true;                   // shift the rows into italics

    int Shift(int row) const {
        if (!Slant) {
            return 0;
        }
        const int above = Height() - 1 - Descent - row;  // rows above the baseline
        return above <= 0 ? 0 : (above * 2 + 4) / 8;     // floor(above / 4 + 1/2)
    }
    int Width() const {
        int width = 0;
        for (int row = 0; row < Height(); ++row) {
            width =
                std::max(width, static_cast<int>(Rows[static_cast<std::size_t>(row)].size()) + Shift(row));
        }
        return width;
    }
    int Height() const { return static_cast<int>(Rows.size()); }
};

// clang-format off
// Bold italic sans, x-height 7, drawn slanted by hand.
const TGlyph BoldItalicA = {{
    "...######.",
    "........##",
    "...#######",
    ".##....##.",
    "##.....##.",
    "##....###.",
    ".#####.##.",
}, 0, false};
const TGlyph BoldItalicO = {{
    "...#####..",
    "..##....##",
    ".##.....##",
    ".##....##.",
    "##.....##.",
    "##....##..",
    ".#####....",
}, 0, false};
const TGlyph BoldItalicC = {{
    "...#####..",
    "..##....##",
    ".##.......",
    ".##.......",
    "##........",
    "##....##..",
    ".#####....",
}, 0, false};
const TGlyph BoldItalicR = {{
    "..##.#####",
    "..####....",
    ".###......",
    ".##.......",
    ".##.......",
    "##........",
    "##........",
}, 0, false};
// Bold italic sans with an ascender, 9 high.
const TGlyph BoldItalicB = {{
    "..##.......",
    "..##.......",
    "..##.#####.",
    ".####....##",
    ".##......##",
    ".##.....##.",
    ".##.....##.",
    "###....##..",
    "##.#####...",
}, 0, false};
const TGlyph BoldItalicH = {{
    "..##.......",
    "..##.......",
    "..##.#####.",
    ".####....##",
    ".##......##",
    ".##.....##.",
    ".##.....##.",
    "##.....##..",
    "##.....##..",
}, 0, false};
const TGlyph BoldItalicL = {{
    "..##.......",
    "..##.......",
    "..##.......",
    ".##........",
    ".##........",
    ".##........",
    ".##........",
    "###########",
    "##########.",
}, 0, false};
// The narrower white letters inside the black silhouettes.
const TGlyph BoldItalicSmallR = {{
    "..##.#",
    "..####",
    ".##...",
    ".##...",
    ".##...",
    "##....",
    "##....",
}, 0, false};
const TGlyph BoldItalicNarrowH = {{
    "..##....",
    "..##....",
    "..####..",
    ".##..##.",
    ".##..##.",
    ".##.##..",
    ".##.##..",
    "##..##..",
    "##.##...",
}, 0, false};
// The subscript 1 of the cylinder's o.
const TGlyph SubscriptOne = {{
    "..#",
    ".##",
    "..#",
    ".#.",
    "###",
}, 0, false};

// Regular italic sans for the prism: one-pixel strokes.
const TGlyph ItalicH = {{
    "...#...",
    "...#...",
    "..#.##.",
    "..##..#",
    ".#....#",
    ".#...#.",
    ".#...#.",
    "#...#..",
    "#...#..",
}, 0, false};
const TGlyph ItalicC = {{
    "...##.",
    "..#..#",
    ".#....",
    ".#....",
    "#.....",
    "#...#.",
    ".###..",
}, 0, false};
const TGlyph ItalicB = {{
    "...#...",
    "...#...",
    "..#.##.",
    "..##..#",
    ".#....#",
    ".#...#.",
    ".#...#.",
    "#...#..",
    "####...",
}, 0, false};
const TGlyph ItalicA = {{
    "...##.#",
    "..#..##",
    ".#...#.",
    ".#...#.",
    "#...#..",
    "#..##..",
    ".##.#..",
}, 0, false};

// Bold serif S, upright.
const TGlyph BoldSerifS = {{
    ".####.#",
    "##..###",
    "##...##",
    "####...",
    ".#####.",
    "...####",
    "##...##",
    "###..##",
    "#.####.",
}, 0, false};

// Small italic Cyrillic for the grey subscripts, x-height 5: "бок.поверх" (б rises
// one row above the others, р drops one below) and, x-height 4, "осн".
const TGlyph SmallBe = {{"###", "#..", "##.", "#.#", "#.#", ".#."}};
const TGlyph SmallO = {{".#.", "#.#", "#.#", "#.#", ".#."}};
const TGlyph SmallKa = {{"#.#", "#.#", "##.", "#.#", "#.#"}};
const TGlyph SmallDot = {{".", ".", ".", ".", "#"}};
const TGlyph SmallPe = {{"###", "#.#", "#.#", "#.#", "#.#"}};
const TGlyph SmallVe = {{"##.", "#.#", "##.", "#.#", "##."}};
const TGlyph SmallIe = {{".#.", "#.#", "###", "#..", ".##"}};
const TGlyph SmallEr = {{"##.", "#.#", "#.#", "##.", "#..", "#.."}, 1};
const TGlyph SmallHa = {{"#.#", "#.#", ".#.", "#.#", "#.#"}, 0, false};
const TGlyph TinyO = {{"..##", ".#.#", "#.#.", "##.."}, 0, false};
const TGlyph TinyEs = {{".##", "#..", "#..", ".##"}};
const TGlyph TinyEn = {{"#.#", "###", "#.#", "#.#"}};

// clang-format on

struct TBox {
    int X0, X1, Y0, Y1;  // inclusive, as the description gives them
};

void PutGlyph(TCanvas& canvas, const TGlyph& glyph, int x0, int y0, TInk ink) {
    for (int row = 0; row < glyph.Height(); ++row) {
        const std::string_view line = glyph.Rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
            if (line[static_cast<std::size_t>(column)] == '#') {
                canvas.Set(x0 + glyph.Shift(row) + column, y0 + row, ink);
            }
        }
    }
}

void CheckFits(const TCanvas& canvas, TBox box, int x0, int y0, int width, int height) {
    if (x0 < box.X0 || y0 < box.Y0 || x0 + width - 1 > box.X1 || y0 + height - 1 > box.Y1) {
        std::cerr << canvas.Id << ": a letter does not fit its box " << box.X0 << "-" << box.X1 << " x "
                  << box.Y0 << "-" << box.Y1 << "\n";
        std::exit(2);
    }
}

// Puts a glyph in its box: at the box's top, centred across it.
void Letter(TCanvas& canvas, const TGlyph& glyph, TBox box, TInk ink) {
    const int x0 = box.X0 + (box.X1 - box.X0 + 1 - glyph.Width()) / 2;
    CheckFits(canvas, box, x0, box.Y0, glyph.Width(), glyph.Height());
    PutGlyph(canvas, glyph, x0, box.Y0, ink);
}

// Glyphs at given offsets from the box's top-left corner.
struct TPlaced {
    const TGlyph* Glyph;
    int Dx;
    int Dy;
};

void Word(TCanvas& canvas, const std::vector<TPlaced>& glyphs, TBox box, TInk ink) {
    for (const TPlaced& placed : glyphs) {
        const int x0 = box.X0 + placed.Dx;
        const int y0 = box.Y0 + placed.Dy;
        CheckFits(canvas, box, x0, y0, placed.Glyph->Width(), placed.Glyph->Height());
        PutGlyph(canvas, *placed.Glyph, x0, y0, ink);
    }
}

// ---------------------------------------------------------------------------
// The twelve pictures

TCanvas Rectangle() {
    TCanvas c("rectangle", 319, 232);
    FillRect(c, 10, 22, 286, 169, Black);
    Letter(c, BoldItalicA, {129, 139, 10, 16}, Black);
    Letter(c, BoldItalicB, {291, 301, 101, 109}, Black);
    return c;
}

TCanvas Circle() {
    TCanvas c("circle", 228, 228);
    // Drawing 35-183 x 27-173 around the centre (109,100).
    FillEllipse(c, {109.0, 100.0, 74.4, 73.4}, Black);
    Line(c, {109, 100}, {159, 49}, White);
    Letter(c, BoldItalicSmallR, {117, 122, 71, 77}, White);
    return c;
}

TCanvas Parallelogram() {
    TCanvas c("parallelogram", 179, 142);
    FillPolygon(c, {{31, 8}, {162, 8}, {138, 114}, {6, 114}}, Black);
    // The height and the right-angle square, inside the silhouette.
    Line(c, {87, 9}, {87, 113}, Grey);
    Line(c, {88, 107}, {94, 107}, Grey);
    Line(c, {94, 108}, {94, 113}, Grey);
    Letter(c, BoldItalicNarrowH, {92, 99, 57, 65}, White);
    Letter(c, BoldItalicA, {57, 67, 122, 128}, Black);
    return c;
}

TCanvas Triangle() {
    TCanvas c("triangle", 236, 213);
    FillPolygon(c, {{54, 161}, {54, 23}, {192, 161}}, Black);
    Line(c, {55, 151}, {64, 151}, Grey);
    Line(c, {64, 152}, {64, 160}, Grey);
    Letter(c, BoldItalicA, {33, 43, 87, 93}, Black);
    Letter(c, BoldItalicB, {86, 96, 170, 178}, Black);
    return c;
}

TCanvas Parallelepiped() {
    TCanvas c("parallelepiped", 249, 261);
    // Hidden edges first, so that solid lines win where they meet.
    Line(c, {64, 17}, {64, 137}, Black, Dashed);
    Line(c, {64, 137}, {202, 137}, Black, Dashed);
    Line(c, {39, 223}, {64, 137}, Black, Dashed);
    // The front face.
    Line(c, {39, 103}, {180, 103});
    Line(c, {180, 103}, {180, 223});
    Line(c, {180, 223}, {39, 223});
    Line(c, {39, 223}, {39, 103});
    // The back face's top and right sides.
    Line(c, {64, 17}, {202, 17});
    Line(c, {202, 17}, {202, 137});
    // The visible joining edges.
    Line(c, {39, 103}, {64, 17});
    Line(c, {180, 103}, {202, 17});
    Line(c, {180, 223}, {202, 137});
    Letter(c, BoldItalicH, {14, 24, 141, 149}, Black);
    Letter(c, BoldItalicA, {69, 79, 236, 242}, Black);
    Letter(c, BoldItalicB, {202, 212, 179, 187}, Black);
    return c;
}

TCanvas Sphere() {
    TCanvas c("sphere", 191, 185);
    // The equator spans the full width of the circle (x 5 to 171), lowest at y 125.
    EllipseBackDashed(c, {88.0, 88.0, 83.4, 37.4});
    Line(c, {88, 88}, {160, 47}, Black, Dashed);
    EllipseOutlineAll(c, {88.0, 88.0, 83.4, 83.4});
    Dot(c, {88, 88});
    Letter(c, BoldItalicO, {72, 81, 100, 106}, Black);
    Letter(c, BoldItalicR, {114, 123, 76, 82}, Black);
    return c;
}

TCanvas Tetrahedron() {
    TCanvas c("tetrahedron", 191, 185);
    const TPoint apex{86, 35};
    const TPoint left{13, 121};
    const TPoint right{168, 121};
    const TPoint front{80, 174};
    Line(c, left, right, Black, Dashed);
    Line(c, apex, front, Black, Dashed);
    Line(c, apex, left);
    Line(c, apex, right);
    Line(c, left, front);
    Line(c, front, right);
    Line(c, apex, {86, 136});
    return c;
}

TCanvas Pyramid() {
    TCanvas c("pyramid", 191, 185);
    const TPoint apex{91, 6};
    const TPoint frontLeft{29, 154};
    const TPoint frontRight{107, 154};
    const TPoint backRight{154, 91};
    const TPoint backLeft{75, 91};
    Line(c, frontLeft, frontRight);
    Line(c, frontRight, backRight);
    Line(c, backRight, backLeft);
    Line(c, backLeft, frontLeft);
    for (const TPoint& corner : {frontLeft, frontRight, backRight, backLeft}) {
        Line(c, apex, corner);
    }
    Line(c, apex, {91, 123});
    Dot(c, {91, 123});
    Letter(c, BoldItalicC, {128, 137, 44, 50}, Black);
    Letter(c, BoldItalicA, {139, 149, 128, 134}, Black);
    Letter(c, BoldItalicB, {64, 74, 163, 171}, Black);
    Letter(c, BoldItalicO, {84, 93, 127, 133}, Black);
    return c;
}

TCanvas PyramidAreas() {
    TCanvas c("pyramid-areas", 193, 185);
    const TPoint apex{90, 24};
    const TPoint left{33, 115};
    const TPoint frontLeft{65, 148};
    const TPoint frontRight{115, 148};
    const TPoint right{146, 115};
    const TPoint back{80, 89};
    Line(c, apex, back, Black, Dashed);
    Line(c, left, back, Black, Dashed);
    Line(c, back, right, Black, Dashed);
    Line(c, apex, {90, 120}, Black, Dashed);
    for (const TPoint& corner : {left, frontLeft, frontRight, right}) {
        Line(c, apex, corner);
    }
    Line(c, left, frontLeft);
    Line(c, frontLeft, frontRight);
    Line(c, frontRight, right);
    Dot(c, {90, 120});
    // The label stands on its own white ground, as typed text does, where it
    // crosses the edge to the right corner.
    const TBox lateral{113, 150, 79, 85};
    FillRect(c, lateral.X0 - 1, lateral.Y0 - 1, lateral.X1 + 1, lateral.Y1 + 1, White);
    Letter(c, BoldSerifS, {105, 111, 72, 80}, Black);
    Word(c,
         {{&SmallBe, 0, 0},
          {&SmallO, 4, 1},
          {&SmallKa, 8, 1},
          {&SmallDot, 12, 1},
          {&SmallPe, 14, 1},
          {&SmallO, 18, 1},
          {&SmallVe, 22, 1},
          {&SmallIe, 26, 1},
          {&SmallEr, 30, 1},
          {&SmallHa, 35, 1}},
         lateral, Grey);
    Letter(c, BoldSerifS, {78, 84, 126, 134}, Black);
    Word(c, {{&TinyO, 0, 0}, {&TinyEs, 5, 0}, {&TinyEn, 9, 0}}, {87, 99, 133, 136}, Grey);
    return c;
}

TCanvas Cone() {
    TCanvas c("cone", 191, 185);
    const TPoint apex{87, 10};
    // Base from x 26 to x 146, centre row 153, lowest at y 180.
    const TEllipse base{86.0, 153.0, 60.4, 27.4};
    Line(c, apex, {87, 153}, Black, Dashed);
    Line(c, {87, 153}, {40, 170}, Black, Dashed);
    EllipseBackDashed(c, base);
    Line(c, apex, {26, 153});
    Line(c, apex, {146, 153});
    Dot(c, {87, 153});
    Letter(c, BoldItalicO, {90, 99, 157, 163}, Black);
    Letter(c, BoldItalicR, {63, 72, 167, 173}, Black);
    Letter(c, BoldItalicL, {121, 131, 71, 79}, Black);
    return c;
}

TCanvas Cylinder() {
    TCanvas c("cylinder", 191, 185);
    // Top: x 32 to 149, y 34 to 64. Bottom: the same width, lowest at y 151.
    const TEllipse top{90.5, 49.0, 58.9, 15.4};
    const TEllipse bottom{90.5, 136.0, 58.9, 15.4};
    Line(c, {90, 48}, {90, 135}, Black, Dashed);
    EllipseBackDashed(c, bottom);
    EllipseOutlineAll(c, top);
    Line(c, {32, 48}, {32, 137});
    Line(c, {149, 48}, {149, 137});
    // The radius to the front-left of the top rim, under its letter r.
    Line(c, {90, 48}, {48, 59});
    Dot(c, {90, 48});
    Dot(c, {90, 135});
    Letter(c, BoldItalicR, {50, 59, 47, 53}, Black);
    Word(c, {{&BoldItalicO, 0, 0}, {&SubscriptOne, 10, 6}}, {96, 108, 48, 58}, Black);
    Letter(c, BoldItalicO, {96, 105, 136, 142}, Black);
    Letter(c, BoldItalicH, {96, 106, 89, 97}, Black);
    Letter(c, BoldItalicL, {152, 162, 82, 90}, Black);
    return c;
}

TCanvas Prism() {
    TCanvas c("prism", 193, 185);
    Line(c, {31, 111}, {148, 111}, Black, Dashed);
    Line(c, {31, 6}, {148, 6});
    Line(c, {148, 6}, {99, 55});
    Line(c, {99, 55}, {31, 6});
    Line(c, {31, 111}, {99, 161});
    Line(c, {99, 161}, {148, 111});
    Line(c, {31, 6}, {31, 111});
    Line(c, {99, 55}, {99, 161});
    Line(c, {148, 6}, {148, 111});
    Letter(c, ItalicH, {102, 108, 78, 86}, Black);
    Letter(c, ItalicC, {60, 65, 97, 103}, Black);
    Letter(c, ItalicB, {44, 50, 136, 144}, Black);
    Letter(c, ItalicA, {131, 137, 139, 145}, Black);
    return c;
}

std::vector<TCanvas> AllPictures() {
    std::vector<TCanvas> pictures;
    pictures.push_back(Rectangle());
    pictures.push_back(Circle());
    pictures.push_back(Parallelogram());
    pictures.push_back(Triangle());
    pictures.push_back(Parallelepiped());
    pictures.push_back(Sphere());
    pictures.push_back(Tetrahedron());
    pictures.push_back(Pyramid());
    pictures.push_back(PyramidAreas());
    pictures.push_back(Cone());
    pictures.push_back(Cylinder());
    pictures.push_back(Prism());
    return pictures;
}

// ---------------------------------------------------------------------------
// Output

struct TColour {
    std::uint8_t R, G, B;
};

TColour ColourOf(TInk ink) {
    switch (ink) {
        case White:
            return {255, 255, 255};
        case Black:
            return {0, 0, 0};
        case Grey:
            return {192, 192, 192};
    }
    return {255, 255, 255};
}

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Uncompressed 24-bit BMP: BITMAPFILEHEADER, BITMAPINFOHEADER, bottom-up rows of
// blue-green-red triples padded to four bytes.
std::vector<std::uint8_t> EncodeBmp(const TCanvas& canvas) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(canvas.Width) * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(canvas.Height);
    const std::uint32_t offset = 14 + 40;
    std::vector<std::uint8_t> out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    PutLe(out, offset + imageSize, 4);
    PutLe(out, 0, 4);
    PutLe(out, offset, 4);
    PutLe(out, 40, 4);
    PutLe(out, static_cast<std::uint32_t>(canvas.Width), 4);
    PutLe(out, static_cast<std::uint32_t>(canvas.Height), 4);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4);  // BI_RGB
    PutLe(out, imageSize, 4);
    PutLe(out, 3780, 4);  // 96 dots per inch
    PutLe(out, 3780, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    for (int y = canvas.Height - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width; ++x) {
            const TColour colour = ColourOf(canvas.Get(x, y));
            out.push_back(colour.B);
            out.push_back(colour.G);
            out.push_back(colour.R);
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(canvas.Width) * 3; pad < stride; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

// A PNG with stored (uncompressed) deflate blocks: enough for a contact sheet.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

void PutBe(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void PngChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutBe(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBe(out, Crc32(out.data() + start, out.size() - start));
}

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<TColour>& pixels) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const TColour& c = pixels[static_cast<std::size_t>(y) * width + x];
            raw.push_back(c.R);
            raw.push_back(c.G);
            raw.push_back(c.B);
        }
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t block = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + block == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(block));
        z.push_back(static_cast<std::uint8_t>(block >> 8));
        z.push_back(static_cast<std::uint8_t>(~block));
        z.push_back(static_cast<std::uint8_t>(~block >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + block));
        pos += block;
    } while (pos < raw.size());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBe(z, (b << 16) | a);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBe(header, static_cast<std::uint32_t>(width));
    PutBe(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PngChunk(out, "IHDR", header);
    PngChunk(out, "IDAT", z);
    PngChunk(out, "IEND", {});
    return out;
}

// Contact sheet: the pictures side by side on a blue ground (so that their white
// margins show), each enlarged by the given factor.
std::vector<std::uint8_t> ContactSheet(const std::vector<const TCanvas*>& pictures, int columns, int scale) {
    const int gap = 8;
    std::vector<int> columnWidth(static_cast<std::size_t>(columns), 0);
    std::vector<int> rowHeight((pictures.size() + columns - 1) / columns, 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto& w = columnWidth[i % columns];
        auto& h = rowHeight[i / columns];
        w = std::max(w, pictures[i]->Width * scale);
        h = std::max(h, pictures[i]->Height * scale);
    }
    int width = gap;
    for (int w : columnWidth) {
        width += w + gap;
    }
    int height = gap;
    for (int h : rowHeight) {
        height += h + gap;
    }
    std::vector<TColour> sheet(static_cast<std::size_t>(width) * height, TColour{70, 110, 160});
    int top = gap;
    for (std::size_t row = 0; row < rowHeight.size(); ++row) {
        int left = gap;
        for (std::size_t column = 0; column < columnWidth.size(); ++column) {
            const std::size_t i = row * columns + column;
            if (i < pictures.size()) {
                const TCanvas& p = *pictures[i];
                for (int y = 0; y < p.Height * scale; ++y) {
                    for (int x = 0; x < p.Width * scale; ++x) {
                        sheet[static_cast<std::size_t>(top + y) * width + left + x] =
                            ColourOf(p.Get(x / scale, y / scale));
                    }
                }
            }
            left += columnWidth[column] + gap;
        }
        top += rowHeight[row] + gap;
    }
    return EncodePng(width, height, sheet);
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    std::string checkDir;
    std::string sheetDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--out") {
            outDir = argv[i + 1];
        } else if (option == "--check") {
            checkDir = argv[i + 1];
        } else if (option == "--sheet") {
            sheetDir = argv[i + 1];
        } else {
            std::cerr << "unknown option " << option << "\n";
            return 1;
        }
    }
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: draw_pictures [--out DIR] [--check DIR] [--sheet DIR]\n";
        return 1;
    }

    std::error_code error;
    for (const std::string& dir : {outDir, sheetDir}) {
        if (!dir.empty()) {
            std::filesystem::create_directories(dir, error);
        }
    }
    const std::vector<TCanvas> pictures = AllPictures();
    bool ok = true;
    for (const TCanvas& picture : pictures) {
        const std::vector<std::uint8_t> bytes = EncodeBmp(picture);
        if (!outDir.empty()) {
            ok = WriteFile(outDir + "/" + picture.Id + ".bmp", bytes) && ok;
        }
        if (!checkDir.empty()) {
            std::vector<std::uint8_t> committed;
            const std::string path = checkDir + "/" + picture.Id + ".bmp";
            if (!ReadFile(path, committed)) {
                std::cerr << "cannot read " << path << "\n";
                ok = false;
            } else if (committed != bytes) {
                std::size_t at = 0;
                while (at < committed.size() && at < bytes.size() && committed[at] == bytes[at]) {
                    ++at;
                }
                std::cerr << path << " differs from the drawing (" << committed.size() << " bytes committed, "
                          << bytes.size() << " drawn, first difference at byte " << at << ")\n";
                ok = false;
            }
        }
    }
    if (!sheetDir.empty()) {
        std::vector<const TCanvas*> all;
        for (const TCanvas& picture : pictures) {
            all.push_back(&picture);
        }
        ok = WriteFile(sheetDir + "/pictures-1x.png", ContactSheet(all, 4, 1)) && ok;
        for (std::size_t start = 0; start < all.size(); start += 3) {
            const std::vector<const TCanvas*> part(all.begin() + static_cast<std::ptrdiff_t>(start),
                                                   all.begin() + static_cast<std::ptrdiff_t>(start + 3));
            ok = WriteFile(sheetDir + "/pictures-3x-" + std::to_string(start / 3 + 1) + ".png",
                           ContactSheet(part, 3, 3)) &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}

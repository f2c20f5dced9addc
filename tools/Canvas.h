// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture being drawn: three inks on a raster of whole pixels, at one or two
// times the size its description gives. Every operation takes the description's
// coordinates; at twice the size a pixel of the description is a block of 2 x 2,
// strokes are two pixels thick and curves are computed anew at that resolution.
// No anti-aliasing, no fonts: the letters are the business of Letters.h.

#include <cstdint>
#include <string>
#include <vector>

enum TInk : std::uint8_t { White = 0, Black = 1, Grey = 2 };

struct TPoint {
    int X;
    int Y;
};

// A dash pattern in pixels of the description along the line; On == 0 means solid.
struct TDash {
    int On = 0;
    int Off = 0;
};

constexpr TDash Solid{};
constexpr TDash Dashed{4, 3};

struct TCanvas {
    std::string Id;
    int Scale = 1;                  // 1 or 2: raster pixels to a pixel of the description
    int Width = 0;                  // in raster pixels
    int Height = 0;                 // in raster pixels
    std::vector<std::uint8_t> Ink;  // Width * Height, top row first

    // width and height as the description gives them; a scale other than 1 or 2 stops the tool.
    TCanvas(std::string id, int width, int height, int scale);

    // One raster pixel; a pixel outside the picture stops the tool with a message.
    void Set(int x, int y, TInk ink);
    TInk Get(int x, int y) const { return static_cast<TInk>(Ink[static_cast<std::size_t>(y) * Width + x]); }
};

void Line(TCanvas& canvas, TPoint from, TPoint to, TInk ink = Black, TDash dash = Solid);

// Centre and semi-axes may be fractional, in the description's pixels (a pixel's
// own coordinates are its centre). A pixel is inside when its centre is.
struct TEllipse {
    double CentreX;
    double CentreY;
    double SemiX;
    double SemiY;
};

void FillEllipse(TCanvas& canvas, const TEllipse& e, TInk ink);
// The outline: the inside pixels with a pixel outside within one stroke's width.
void EllipseOutlineAll(TCanvas& canvas, const TEllipse& e, TInk ink = Black);
// The upper (back) half dashed from the left end over the top to the right end;
// the centre row and below (the front) solid.
void EllipseBackDashed(TCanvas& canvas, const TEllipse& e);

// A convex polygon: a pixel is filled when its centre lies inside or on an edge.
void FillPolygon(TCanvas& canvas, const std::vector<TPoint>& corners, TInk ink);
// Corners inclusive.
void FillRect(TCanvas& canvas, int x0, int y0, int x1, int y1, TInk ink);
// A black dot of 3 x 3 pixels of the description.
void Dot(TCanvas& canvas, TPoint centre);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letters inside the pictures: small bitmaps drawn by hand ('#' for ink),
// each at the size of the box that the description gives it, put into their
// boxes. At twice the size a letter is the same bitmap doubled with Scale2x,
// which fills the steps of its slanted strokes instead of enlarging them.

#include <string_view>
#include <vector>

#include "tools/Canvas.h"

// The Latin letters and the S are drawn as they stand (Slant false); the tiny
// Cyrillic subscripts are drawn upright and slanted by shifting each row right by
// a quarter pixel per row above the baseline.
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
    int Width() const;
    int Height() const { return static_cast<int>(Rows.size()); }
};

struct TBox {
    int X0, X1, Y0, Y1;  // inclusive, as the description gives them
};

// Puts a glyph in its box: at the box's top, centred across it. A glyph that does
// not fit its box stops the tool.
void Letter(TCanvas& canvas, const TGlyph& glyph, TBox box, TInk ink);

// Glyphs at given offsets from the box's top-left corner.
struct TPlaced {
    const TGlyph* Glyph;
    int Dx;
    int Dy;
};

void Word(TCanvas& canvas, const std::vector<TPlaced>& glyphs, TBox box, TInk ink);

// The hand-made letters (Glyphs.cpp).
namespace Glyphs {
// Bold italic sans, x-height 7, and with an ascender, 9 high.
extern const TGlyph BoldItalicA, BoldItalicO, BoldItalicC, BoldItalicR, BoldItalicB, BoldItalicH, BoldItalicL;
// The narrower white letters inside the black silhouettes; the subscript 1 of the cylinder's o.
extern const TGlyph BoldItalicSmallR, BoldItalicNarrowH, SubscriptOne;
// Regular italic sans for the prism.
extern const TGlyph ItalicH, ItalicC, ItalicB, ItalicA;
// Bold serif S, upright.
extern const TGlyph BoldSerifS;
// Small italic Cyrillic for the grey subscripts "бок.поверх" and "осн".
extern const TGlyph SmallBe, SmallO, SmallKa, SmallDot, SmallPe, SmallVe, SmallIe, SmallEr, SmallHa;
extern const TGlyph TinyO, TinyEs, TinyEn;
}  // namespace Glyphs

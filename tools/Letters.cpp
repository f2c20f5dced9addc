// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Letters.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

// A glyph's ink, slanted as it is drawn: Width x Height, top row first.
struct TMask {
    int Width = 0;
    int Height = 0;
    std::vector<bool> Ink;
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height && Ink[static_cast<std::size_t>(y) * Width + x];
    }
};

TMask MaskOf(const TGlyph& glyph) {
    TMask mask{glyph.Width(), glyph.Height(), {}};
    mask.Ink.assign(static_cast<std::size_t>(mask.Width) * mask.Height, false);
    for (int row = 0; row < glyph.Height(); ++row) {
        const std::string_view line = glyph.Rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
            if (line[static_cast<std::size_t>(column)] == '#') {
                mask.Ink[static_cast<std::size_t>(row) * mask.Width + glyph.Shift(row) + column] = true;
            }
        }
    }
    return mask;
}

// Scale2x (EPX): each pixel becomes four; a quarter takes its two outer
// neighbours' ink where they agree with each other and not with the other two, so
// a diagonal step becomes a slope and straight edges stay as they are.
TMask Scale2x(const TMask& in) {
    TMask out{in.Width * 2, in.Height * 2, {}};
    out.Ink.assign(static_cast<std::size_t>(out.Width) * out.Height, false);
    for (int y = 0; y < in.Height; ++y) {
        for (int x = 0; x < in.Width; ++x) {
            const bool e = in.At(x, y);
            const bool b = in.At(x, y - 1);
            const bool d = in.At(x - 1, y);
            const bool f = in.At(x + 1, y);
            const bool h = in.At(x, y + 1);
            const bool quarters[4] = {
                d == b && b != f && d != h ? d : e,  // top left
                b == f && b != d && f != h ? f : e,  // top right
                d == h && d != b && h != f ? d : e,  // bottom left
                h == f && d != h && b != f ? f : e,  // bottom right
            };
            for (int q = 0; q < 4; ++q) {
                out.Ink[static_cast<std::size_t>(2 * y + q / 2) * out.Width + 2 * x + q % 2] = quarters[q];
            }
        }
    }
    return out;
}

void PutGlyph(TCanvas& canvas, const TGlyph& glyph, int x0, int y0, TInk ink) {
    const TMask drawn = canvas.Scale == 2 ? Scale2x(MaskOf(glyph)) : MaskOf(glyph);
    for (int y = 0; y < drawn.Height; ++y) {
        for (int x = 0; x < drawn.Width; ++x) {
            if (drawn.At(x, y)) {
                canvas.Set(canvas.Scale * x0 + x, canvas.Scale * y0 + y, ink);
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

}  // namespace

int TGlyph::Width() const {
    int width = 0;
    for (int row = 0; row < Height(); ++row) {
        width = std::max(width, static_cast<int>(Rows[static_cast<std::size_t>(row)].size()) + Shift(row));
    }
    return width;
}

void Letter(TCanvas& canvas, const TGlyph& glyph, TBox box, TInk ink) {
    const int x0 = box.X0 + (box.X1 - box.X0 + 1 - glyph.Width()) / 2;
    CheckFits(canvas, box, x0, box.Y0, glyph.Width(), glyph.Height());
    PutGlyph(canvas, glyph, x0, box.Y0, ink);
}

void Word(TCanvas& canvas, const std::vector<TPlaced>& glyphs, TBox box, TInk ink) {
    for (const TPlaced& placed : glyphs) {
        const int x0 = box.X0 + placed.Dx;
        const int y0 = box.Y0 + placed.Dy;
        CheckFits(canvas, box, x0, y0, placed.Glyph->Width(), placed.Glyph->Height());
        PutGlyph(canvas, *placed.Glyph, x0, y0, ink);
    }
}

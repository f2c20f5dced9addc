// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-made letters of the pictures, at the size of the description.
#include "tools/Letters.h"

namespace Glyphs {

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

}  // namespace Glyphs

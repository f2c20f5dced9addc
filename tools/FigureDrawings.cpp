// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/FigureDrawings.h"

#include "tools/Letters.h"

namespace {

using namespace Glyphs;

TCanvas Rectangle(int scale) {
    TCanvas c("rectangle", 319, 232, scale);
    FillRect(c, 10, 22, 286, 169, Black);
    Letter(c, BoldItalicA, {129, 139, 10, 16}, Black);
    Letter(c, BoldItalicB, {291, 301, 101, 109}, Black);
    return c;
}

TCanvas Circle(int scale) {
    TCanvas c("circle", 228, 228, scale);
    // Drawing 35-183 x 27-173 around the centre (109,100).
    FillEllipse(c, {109.0, 100.0, 74.4, 73.4}, Black);
    Line(c, {109, 100}, {159, 49}, White);
    Letter(c, BoldItalicSmallR, {117, 122, 71, 77}, White);
    return c;
}

TCanvas Parallelogram(int scale) {
    TCanvas c("parallelogram", 179, 142, scale);
    FillPolygon(c, {{31, 8}, {162, 8}, {138, 114}, {6, 114}}, Black);
    // The height and the right-angle square, inside the silhouette.
    Line(c, {87, 9}, {87, 113}, Grey);
    Line(c, {88, 107}, {94, 107}, Grey);
    Line(c, {94, 108}, {94, 113}, Grey);
    Letter(c, BoldItalicNarrowH, {92, 99, 57, 65}, White);
    Letter(c, BoldItalicA, {57, 67, 122, 128}, Black);
    return c;
}

TCanvas Triangle(int scale) {
    TCanvas c("triangle", 236, 213, scale);
    FillPolygon(c, {{54, 161}, {54, 23}, {192, 161}}, Black);
    Line(c, {55, 151}, {64, 151}, Grey);
    Line(c, {64, 152}, {64, 160}, Grey);
    Letter(c, BoldItalicA, {33, 43, 87, 93}, Black);
    Letter(c, BoldItalicB, {86, 96, 170, 178}, Black);
    return c;
}

TCanvas Parallelepiped(int scale) {
    TCanvas c("parallelepiped", 249, 261, scale);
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

TCanvas Sphere(int scale) {
    TCanvas c("sphere", 191, 185, scale);
    // The equator spans the full width of the circle (x 5 to 171), lowest at y 125.
    EllipseBackDashed(c, {88.0, 88.0, 83.4, 37.4});
    Line(c, {88, 88}, {160, 47}, Black, Dashed);
    EllipseOutlineAll(c, {88.0, 88.0, 83.4, 83.4});
    Dot(c, {88, 88});
    Letter(c, BoldItalicO, {72, 81, 100, 106}, Black);
    Letter(c, BoldItalicR, {114, 123, 76, 82}, Black);
    return c;
}

TCanvas Tetrahedron(int scale) {
    TCanvas c("tetrahedron", 191, 185, scale);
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

TCanvas Pyramid(int scale) {
    TCanvas c("pyramid", 191, 185, scale);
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

TCanvas PyramidAreas(int scale) {
    TCanvas c("pyramid-areas", 193, 185, scale);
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

TCanvas Cone(int scale) {
    TCanvas c("cone", 191, 185, scale);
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

TCanvas Cylinder(int scale) {
    TCanvas c("cylinder", 191, 185, scale);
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

TCanvas Prism(int scale) {
    TCanvas c("prism", 193, 185, scale);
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

}  // namespace

std::vector<TCanvas> FigureDrawings::AllPictures(int scale) {
    std::vector<TCanvas> pictures;
    pictures.push_back(Rectangle(scale));
    pictures.push_back(Circle(scale));
    pictures.push_back(Parallelogram(scale));
    pictures.push_back(Triangle(scale));
    pictures.push_back(Parallelepiped(scale));
    pictures.push_back(Sphere(scale));
    pictures.push_back(Tetrahedron(scale));
    pictures.push_back(Pyramid(scale));
    pictures.push_back(PyramidAreas(scale));
    pictures.push_back(Cone(scale));
    pictures.push_back(Cylinder(scale));
    pictures.push_back(Prism(scale));
    return pictures;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TrianglePage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {24, 48, 217, 209}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label2", ckOpaque, {32, 8, 188, 37}, shHeading, Title, szFitted, NoHint},
    {"Label3", ckWrapped, {248, 48, 251, 26}, shDefinition1, Body, szFitted, NoHint},
    {"Label5", ckTransparent, {248, 176, 271, 90}, shFormula, ArialBlack64, szFitted, FormulaHint},
    {"Label6", ckTransparent, {248, 256, 86, 13}, shLegend1, Body, szFitted, NoHint},
    {"Label1", ckWrapped, {248, 80, 205, 26}, shDefinition2, Window, szFitted, NoHint},
    {"Label7", ckWrapped, {248, 160, 252, 26}, shIntro, Window, szFitted, NoHint},
    {"Label4", ckWrapped, {248, 112, 220, 52}, shDefinition3, Window, szFitted, NoHint},
    {"Button1", ckButton, {16, 288, 241, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {264, 288, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button4", ckButton, {16, 312, 241, 17}, shPrevious, Window, szFixed, NoHint},
    {"Button3", ckButton, {264, 312, 249, 17}, shNext, Window, szFixed, NoHint},
};

}  // namespace

// Passes the base the figure index, the window's place and size, and this page's own table. The
// widest row is the formula, ending at 248 + 271 = 519 of 528; the lowest buttons end at 312 + 17
// = 329 of 390. The formula's box runs down to 176 + 90 = 266, past the legend's top at 256, and
// both are transparent, so check the neighbours before moving either.
TTrianglePage::TTrianglePage(ScreenSet& screens)
    : TFigurePage(screens, {Figure, {195, 122, 528, 390}, Controls}) {}

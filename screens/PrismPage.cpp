// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/PrismPage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {24, 56, 193, 185}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label2", ckOpaque, {56, 8, 118, 37}, shHeading, Title, szFitted, NoHint},
    {"Label3", ckWrapped, {224, 48, 330, 52}, shDefinition1, Body, szFitted, NoHint},
    {"Label5", ckTransparent, {224, 136, 308, 90}, shFormula, ArialBlack64, szFitted, FormulaHint},
    {"Label6", ckWrapped, {240, 232, 295, 39}, shLegend1, Body, szFitted, NoHint},
    {"Label7", ckWrapped, {224, 112, 233, 33}, shIntro, Window, szFitted, NoHint},
    {"Label1", ckOpaque, {536, 192, 34, 16}, shFormulaMark1, SansSerif13BoldItalicInk, szFitted, EmptyHint},
    {"Button1", ckButton, {16, 288, 241, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {262, 288, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button4", ckButton, {16, 310, 241, 17}, shPrevious, Window, szFixed, NoHint},
};

}  // namespace

// Hands the figure number, window rectangle and table to the base. The table has no shNext row,
// and that absence is what leaves the command's button off the page. The mark Label1 reaches
// furthest right: it starts 4 pixels after the formula's end at 224 + 308 = 532 and ends at 570,
// within the window's 594.
TPrismPage::TPrismPage(ScreenSet& screens) : TFigurePage(screens, {Figure, {240, 193, 594, 381}, Controls}) {}

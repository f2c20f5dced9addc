// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/RectanglePage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {8, 48, 321, 193}, shPicture1, NoFont, szFixed, RectanglePictureHint},
    {"Label1", ckOpaque, {32, 8, 230, 37}, shHeading, Title, szFitted, NoHint},
    {"Label2", ckWrapped, {336, 48, 224, 52}, shDefinition1, Body, szFitted, NoHint},
    {"Label3", ckTransparent, {336, 112, 266, 13}, shIntro, Body, szFitted, NoHint},
    {"Label4",
     ckTransparent,
     {336, 136, 233, 90},
     shFormula,
     ArialBlack64BoldItalic,
     szFixed,
     RectangleFormulaHint},
    {"Label5", ckTransparent, {336, 232, 158, 13}, shLegend1, Body, szFitted, NoHint},
    {"Button1", ckButton, {16, 256, 281, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {320, 256, 281, 17}, shStart, Window, szFixed, StartHint},
    {"Button3", ckButton, {320, 280, 281, 17}, shNext, Window, szFixed, NoHint},
};

}  // namespace

// Gives the base the figure number, window rectangle and table. The table has no shPrevious row,
// so there is no such button to lay out, and the two columns can be 281 wide: 16 to 297 and 320 to
// 601 of the window's 612. Picture and formula use hints of their own instead of the shared ones.
TRectanglePage::TRectanglePage(ScreenSet& screens)
    : TFigurePage(screens, {Figure, {234, 167, 612, 354}, Controls}) {}

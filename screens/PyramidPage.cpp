// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/PyramidPage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {24, 56, 193, 185}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label2", ckOpaque, {32, 8, 156, 37}, shHeading, Title, szFitted, NoHint},
    {"Label3", ckWrapped, {232, 56, 265, 39}, shDefinition1, Body, szFitted, NoHint},
    {"Label5", ckTransparent, {232, 112, 243, 90}, shFormula, ArialBlack64, szFitted, FormulaHint},
    {"Label6", ckWrapped, {232, 200, 297, 26}, shLegend1, Body, szFitted, NoHint},
    {"Label7", ckWrapped, {232, 104, 249, 25}, shIntro, Window, szFitted, NoHint},
    {"Label1", ckOpaque, {368, 176, 18, 13}, shFormulaMark1, Window, szFitted, NoHint},
    {"Label4", ckOpaque, {472, 176, 56, 13}, shFormulaMark2, Window, szFitted, NoHint},
    // Drawn after the upper picture, it covers that picture's last, blank rows.
    {"Image2", ckPicture, {24, 232, 193, 185}, shPicture2, NoFont, szFixed, PictureHint},
    {"Label8", ckWrapped, {232, 232, 297, 33}, shLegend2, Window, szFitted, NoHint},
    {"Button1", ckButton, {264, 322, 249, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {264, 342, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button4", ckButton, {264, 362, 249, 17}, shPrevious, Window, szFixed, NoHint},
    {"Button3", ckButton, {264, 382, 249, 17}, shNext, Window, szFixed, NoHint},
};

}  // namespace

// Passes the figure number, the window rectangle and the table to the base. The order of the two
// picture rows must stay: the upper picture ends at 56 + 185 = 241 and the lower starts at 232, so
// 9 rows are shared and the later one shows there. The buttons step down by 20 from y 322, and the
// last ends at 382 + 17 = 399, above the lower picture's end at 417.
TPyramidPage::TPyramidPage(ScreenSet& screens)
    : TFigurePage(screens, {Figure, {237, 120, 545, 474}, Controls}) {}

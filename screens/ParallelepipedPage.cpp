// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ParallelepipedPage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {24, 56, 249, 257}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label2", ckOpaque, {32, 8, 252, 37}, shHeading, Title, szFitted, NoHint},
    {"Label3", ckWrapped, {296, 48, 249, 39}, shDefinition1, Body, szFitted, NoHint},
    {"Label4", ckWrapped, {296, 96, 249, 26}, shIntro, Body, szFitted, NoHint},
    {"Label5", ckTransparent, {288, 128, 392, 38}, shFormula, ArialBlack27, szFitted, FormulaHint},
    {"Label6", ckTransparent, {288, 168, 324, 13}, shLegend1, Body, szFitted, NoHint},
    {"Button1", ckButton, {24, 320, 241, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {272, 320, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button4", ckButton, {24, 344, 241, 17}, shPrevious, Window, szFixed, NoHint},
    {"Button3", ckButton, {272, 344, 249, 17}, shNext, Window, szFixed, NoHint},
};

}  // namespace

// The page has no code beyond this call: the base receives the figure number, the window's place
// and size, and the control table. A change of layout is therefore a change of a row in Controls.
// The formula row is the widest, ending at 288 + 392 = 680 of the window's 690, so it limits how
// narrow the window can be made.
TParallelepipedPage::TParallelepipedPage(ScreenSet& screens)
    : TFigurePage(screens, {Figure, {208, 142, 690, 421}, Controls}) {}

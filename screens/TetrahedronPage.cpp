// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TetrahedronPage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {24, 56, 193, 185}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label2", ckOpaque, {32, 8, 147, 37}, shHeading, Title, szFitted, NoHint},
    {"Label3", ckWrapped, {248, 48, 220, 26}, shDefinition1, Body, szFitted, NoHint},
    {"Label5", ckTransparent, {240, 120, 201, 68}, shFormula, ArialBlack48Bold, szFitted, FormulaHint},
    // The legend is the empty text: nothing to size to, so it keeps its box.
    {"Label6", ckTransparent, {248, 232, 3, 13}, shLegend1, Body, szFixed, EmptyHint},
    {"Label7", ckWrapped, {248, 96, 233, 33}, shIntro, Window, szFitted, NoHint},
    {"Label1", ckTransparent, {336, 160, 39, 20}, shFormulaMark1, SansSerif16BoldItalicInk, szFitted, NoHint},
    {"Label4",
     ckTransparent,
     {440, 160, 107, 20},
     shFormulaMark2,
     SansSerif16BoldItalicInk,
     szFitted,
     NoHint},
    {"Button1", ckButton, {8, 264, 241, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {254, 264, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button4", ckButton, {8, 286, 241, 17}, shPrevious, Window, szFixed, NoHint},
    {"Button3", ckButton, {254, 286, 249, 17}, shNext, Window, szFixed, NoHint},
};

}  // namespace

TTetrahedronPage::TTetrahedronPage(ScreenSet& screens)
    : TFigurePage(screens, {Figure, {256, 186, 557, 363}, Controls}) {}

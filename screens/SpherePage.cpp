// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/SpherePage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {24, 56, 193, 185}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label2", ckOpaque, {32, 8, 103, 37}, shHeading, Title, szFitted, NoHint},
    {"Label3", ckWrapped, {248, 48, 247, 39}, shDefinition1, Body, szFitted, NoHint},
    {"Label5", ckTransparent, {248, 136, 212, 90}, shFormula, ArialBlack64, szFitted, FormulaHint},
    {"Label6", ckWrapped, {248, 232, 236, 26}, shLegend1, Body, szFitted, NoHint},
    {"Label7", ckOpaque, {248, 112, 219, 13}, shIntro, Window, szFitted, NoHint},
    {"Label1", ckOpaque, {464, 152, 11, 20}, shFormulaMark1, SansSerif16BoldInk, szFitted, EmptyHint},
    {"Button1", ckButton, {8, 264, 241, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {254, 264, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button3", ckButton, {254, 286, 249, 17}, shNext, Window, szFixed, NoHint},
    {"Button4", ckButton, {8, 286, 241, 17}, shPrevious, Window, szFixed, NoHint},
};

}  // namespace

// Figure is a static constant of the class, so it can be passed to the base before this object
// exists; the header derives Id from the same constant, which keeps page and figure in step. The
// braces also carry the window's place and size, and the table above. Its controls reach 254 + 249
// = 503 across and 286 + 17 = 303 down, within 514 by 362.
TSpherePage::TSpherePage(ScreenSet& screens)
    : TFigurePage(screens, {Figure, {284, 165, 514, 362}, Controls}) {}

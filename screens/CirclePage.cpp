// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/CirclePage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {8, 48, 233, 193}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label1", ckOpaque, {32, 8, 69, 37}, shHeading, Title, szFitted, NoHint},
    {"Label2", ckWrapped, {248, 48, 181, 26}, shDefinition1, Body, szFitted, NoHint},
    {"Label3", ckTransparent, {248, 112, 213, 13}, shIntro, Body, szFitted, NoHint},
    {"Label4", ckTransparent, {256, 136, 188, 90}, shFormula, TimesNewRoman80Bold, szFitted, FormulaHint},
    {"Label5", ckTransparent, {248, 232, 153, 13}, shLegend1, Body, szFitted, NoHint},
    {"Label6", ckOpaque, {448, 160, 7, 16}, shFormulaMark1, SansSerif13, szFitted, EmptyHint},
    {"Button1", ckButton, {8, 256, 241, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {256, 256, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button3", ckButton, {256, 280, 249, 17}, shNext, Window, szFixed, NoHint},
    {"Button4", ckButton, {8, 280, 241, 17}, shPrevious, Window, szFixed, NoHint},
};

}  // namespace

TCirclePage::TCirclePage(ScreenSet& screens)
    : TFigurePage(screens, {Figure, {293, 169, 517, 375}, Controls}) {}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ConePage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {24, 56, 193, 185}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label2", ckOpaque, {56, 8, 91, 37}, shHeading, Title, szFitted, NoHint},
    {"Label3", ckWrapped, {232, 48, 250, 26}, shDefinition1, Body, szFitted, NoHint},
    {"Label5", ckTransparent, {224, 104, 332, 90}, shFormula, ArialBlack64, szFitted, FormulaHint},
    {"Label6", ckWrapped, {232, 200, 213, 26}, shLegend1, Body, szFitted, NoHint},
    {"Label7", ckWrapped, {232, 88, 249, 33}, shIntro, Window, szFitted, NoHint},
    {"Button1", ckButton, {16, 264, 241, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {262, 264, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button3", ckButton, {262, 286, 249, 17}, shNext, Window, szFixed, NoHint},
    {"Button4", ckButton, {16, 286, 241, 17}, shPrevious, Window, szFixed, NoHint},
};

}  // namespace

TConePage::TConePage(ScreenSet& screens) : TFigurePage(screens, {Figure, {250, 189, 565, 359}, Controls}) {}

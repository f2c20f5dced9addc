// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ParallelogramPage.h"

using namespace FigurePage;

namespace {

// control, kind, place and size, what it shows, font, sizing, hint
const TPageControl Controls[] = {
    {"Image1", ckPicture, {40, 80, 177, 145}, shPicture1, NoFont, szFixed, PictureHint},
    {"Label2", ckOpaque, {32, 8, 241, 37}, shHeading, Title, szFitted, NoHint},
    {"Label3", ckWrapped, {248, 48, 281, 52}, shDefinition1, Body, szFitted, NoHint},
    {"Label4", ckTransparent, {248, 112, 278, 13}, shIntro, Body, szFitted, NoHint},
    {"Label5", ckTransparent, {256, 136, 210, 90}, shFormula, ArialBlack64, szFitted, FormulaHint},
    {"Label6", ckTransparent, {248, 232, 193, 13}, shLegend1, Body, szFitted, NoHint},
    {"Label1", ckOpaque, {270, 230, 9, 16}, shLegendMark1, SansSerif13BoldInk, szFitted, NoHint},
    {"Label7", ckOpaque, {350, 230, 10, 16}, shLegendMark2, SansSerif13BoldInk, szFitted, NoHint},
    {"Button1", ckButton, {8, 256, 241, 17}, shBack, Window, szFixed, BackHint},
    {"Button2", ckButton, {256, 256, 249, 17}, shStart, Window, szFixed, StartHint},
    {"Button4", ckButton, {8, 280, 241, 17}, shPrevious, Window, szFixed, NoHint},
    {"Button3", ckButton, {256, 280, 249, 17}, shNext, Window, szFixed, NoHint},
};

}  // namespace

// The base gets everything that sets this page apart: figure number, window rectangle and control
// table. Row order matters in the table. The opaque letters Label1 and Label7 share the area of
// the legend Label6, x 248 to 441, and come after it; listed earlier, they would be drawn first
// and the legend would run over them. Label1, for one, covers x 270 to 279.
TParallelogramPage::TParallelogramPage(ScreenSet& screens)
    : TFigurePage(screens, {Figure, {283, 170, 545, 352}, Controls}) {}

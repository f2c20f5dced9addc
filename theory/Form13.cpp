#include "theory/Form13.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Призма",
    .Left = 240,
    .Top = 193,
    .Width = 594,
    .Height = 381,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm13::TForm13(ScreenSet& screens) : TForm(screens, WindowLayout) {}

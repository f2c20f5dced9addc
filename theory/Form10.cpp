#include "theory/Form10.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Пирамида",
    .Left = 237,
    .Top = 120,
    .Width = 545,
    .Height = 474,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm10::TForm10(ScreenSet& screens) : TForm(screens, WindowLayout) {}

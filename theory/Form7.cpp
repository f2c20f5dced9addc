#include "theory/Form7.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Параллелипипед",
    .Left = 208,
    .Top = 142,
    .Width = 690,
    .Height = 421,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm7::TForm7(ScreenSet& screens) : TForm(screens, WindowLayout) {}

#include "theory/Form11.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Конус",
    .Left = 250,
    .Top = 189,
    .Width = 565,
    .Height = 359,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm11::TForm11(ScreenSet& screens) : TForm(screens, WindowLayout) {}

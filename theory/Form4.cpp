#include "theory/Form4.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Круг",
    .Left = 293,
    .Top = 169,
    .Width = 517,
    .Height = 375,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm4::TForm4(ScreenSet& screens) : TForm(screens, WindowLayout) {}

#include "theory/Form5.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Параллелограм",
    .Left = 283,
    .Top = 170,
    .Width = 545,
    .Height = 352,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm5::TForm5(ScreenSet& screens) : TForm(screens, WindowLayout) {}

#include "theory/Form12.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Цилиндр",
    .Left = 226,
    .Top = 192,
    .Width = 618,
    .Height = 358,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm12::TForm12(ScreenSet& screens) : TForm(screens, WindowLayout) {}

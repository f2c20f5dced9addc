#include "theory/Form9.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Тетраэдр",
    .Left = 256,
    .Top = 186,
    .Width = 557,
    .Height = 363,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm9::TForm9(ScreenSet& screens) : TForm(screens, WindowLayout) {}

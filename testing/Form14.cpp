#include "testing/Form14.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Начало теста",
    .Left = 285,
    .Top = 142,
    .Width = 472,
    .Height = 359,
    .Colour = clSkyBlue,
    .HasMenu = true,
};

}  // namespace

TForm14::TForm14(ScreenSet& screens) : TForm(screens, WindowLayout) {}

#include "theory/Form2.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Выбор фигуры",
    .Left = 205,
    .Top = 243,
    .Width = 696,
    .Height = 322,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm2::TForm2(ScreenSet& screens) : TForm(screens, WindowLayout) {}

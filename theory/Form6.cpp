#include "theory/Form6.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "треугольник",
    .Left = 195,
    .Top = 122,
    .Width = 528,
    .Height = 390,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm6::TForm6(ScreenSet& screens) : TForm(screens, WindowLayout) {}

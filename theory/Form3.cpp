#include "theory/Form3.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Прямоугольник",
    .Left = 234,
    .Top = 167,
    .Width = 612,
    .Height = 354,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm3::TForm3(ScreenSet& screens) : TForm(screens, WindowLayout) {}

#include "app/Form1.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Площадь геометрических фигур",
    .Left = 203,
    .Top = 180,
    .Width = 698,
    .Height = 327,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm1::TForm1(ScreenSet& screens) : TForm(screens, WindowLayout) {}

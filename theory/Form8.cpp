#include "theory/Form8.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Сфера",
    .Left = 284,
    .Top = 165,
    .Width = 514,
    .Height = 362,
    .Colour = clSilver,
    .HasMenu = true,
};

}  // namespace

TForm8::TForm8(ScreenSet& screens) : TForm(screens, WindowLayout) {}

#include "testing/Form16.h"

#include "toolkit/Colours.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "ТЕСТ",
    .Left = 199,
    .Top = 169,
    .Width = 790,
    .Height = 504,
    .Colour = clSkyBlue,
    .HasMenu = false,
};

}  // namespace

TForm16::TForm16(ScreenSet& screens) : TForm(screens, WindowLayout) {
    FormCreate();
}

void TForm16::FormCreate() {}

#include "screens/Form7.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"

using namespace FigurePage;

TForm7::TForm7(ScreenSet& screens) : TForm(screens, Window(Figure, 208, 142, 690, 421)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {24, 56, 249, 257}, figure, 1);
    Label2 = AddLabel(client, "Label2", {32, 8, 252, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {296, 48, 249, 39}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label4 = AddLabel(client, "Label4", {296, 96, 249, 26}, CoreText(figure.FormulaIntro), BodyFont(), Wrapped());
    Label5 = AddFormula(client, "Label5", {288, 128, 392, 38}, figure, MakeFont(ArialBlack, 27));
    Label6 =
        AddLabel(client, "Label6", {288, 168, 324, 13}, CoreText(figure.Legends[0]), BodyFont(), Transparent());
    AddCommands(*this, {.Button1 = {24, 320, 241, 17},
                        .Button2 = {272, 320, 249, 17},
                        .Button3 = QRect{272, 344, 249, 17},
                        .Button4 = QRect{24, 344, 241, 17}});
}

void TForm7::Button1Click() {
    BackToSelection(*this);
}
void TForm7::Button2Click() {
    ToStart(*this);
}
void TForm7::Button3Click() {
    ToNext(*this, Figure);
}
void TForm7::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm7::N2Click() {
    BackToSelection(*this);
}
void TForm7::N3Click() {
    ToStart(*this);
}
void TForm7::N4Click() {
    Help();
}

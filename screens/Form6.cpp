#include "screens/Form6.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"

using namespace FigurePage;

TForm6::TForm6(ScreenSet& screens) : TForm(screens, Window(Figure, 195, 122, 528, 390)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {24, 48, 217, 209}, figure, 1);
    Label2 = AddLabel(client, "Label2", {32, 8, 188, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {248, 48, 251, 26}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label5 = AddFormula(client, "Label5", {248, 176, 271, 90}, figure, MakeFont(ArialBlack, 64));
    Label6 =
        AddLabel(client, "Label6", {248, 256, 86, 13}, CoreText(figure.Legends[0]), BodyFont(), Transparent());
    Label1 = AddLabel(client, "Label1", {248, 80, 205, 26}, CoreText(figure.Definitions[1]), WindowFont(),
                      InWindowText(Wrapped()));
    Label7 = AddLabel(client, "Label7", {248, 160, 252, 26}, CoreText(figure.FormulaIntro), WindowFont(),
                      InWindowText(Wrapped()));
    Label4 = AddLabel(client, "Label4", {248, 112, 220, 52}, CoreText(figure.Definitions[2]), WindowFont(),
                      InWindowText(Wrapped()));
    AddCommands(*this, {.Button1 = {16, 288, 241, 17},
                        .Button2 = {264, 288, 249, 17},
                        .Button3 = QRect{264, 312, 249, 17},
                        .Button4 = QRect{16, 312, 241, 17}});
}

void TForm6::Button1Click() {
    BackToSelection(*this);
}
void TForm6::Button2Click() {
    ToStart(*this);
}
void TForm6::Button3Click() {
    ToNext(*this, Figure);
}
void TForm6::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm6::N2Click() {
    BackToSelection(*this);
}
void TForm6::N3Click() {
    ToStart(*this);
}
void TForm6::N4Click() {
    Help();
}

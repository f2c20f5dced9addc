#include "screens/Form12.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"

using namespace FigurePage;

TForm12::TForm12(ScreenSet& screens) : TForm(screens, Window(Figure, 226, 192, 618, 358)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {24, 56, 193, 185}, figure, 1);
    Label2 = AddLabel(client, "Label2", {56, 8, 128, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {232, 56, 274, 26}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label5 = AddFormula(client, "Label5", {224, 104, 375, 90}, figure, MakeFont(ArialBlack, 64));
    Label6 = AddLabel(client, "Label6", {232, 200, 208, 13}, CoreText(figure.Legends[0]), BodyFont(), Wrapped());
    Label7 = AddLabel(client, "Label7", {232, 96, 281, 33}, CoreText(figure.FormulaIntro), WindowFont(),
                      InWindowText(Wrapped()));
    AddCommands(*this, {.Button1 = {16, 264, 241, 17},
                        .Button2 = {262, 264, 249, 17},
                        .Button3 = QRect{262, 286, 249, 17},
                        .Button4 = QRect{16, 286, 241, 17}});
}

void TForm12::Button1Click() {
    BackToSelection(*this);
}
void TForm12::Button2Click() {
    ToStart(*this);
}
void TForm12::Button3Click() {
    ToNext(*this, Figure);
}
void TForm12::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm12::N2Click() {
    BackToSelection(*this);
}
void TForm12::N3Click() {
    ToStart(*this);
}
void TForm12::N4Click() {
    Help();
}

#include "screens/Form11.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"

using namespace FigurePage;

TForm11::TForm11(ScreenSet& screens) : TForm(screens, Window(Figure, 250, 189, 565, 359)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {24, 56, 193, 185}, figure, 1);
    Label2 = AddLabel(client, "Label2", {56, 8, 91, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {232, 48, 250, 26}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label5 = AddFormula(client, "Label5", {224, 104, 332, 90}, figure, MakeFont(ArialBlack, 64));
    Label6 = AddLabel(client, "Label6", {232, 200, 213, 26}, CoreText(figure.Legends[0]), BodyFont(), Wrapped());
    Label7 = AddLabel(client, "Label7", {232, 88, 249, 33}, CoreText(figure.FormulaIntro), WindowFont(),
                      InWindowText(Wrapped()));
    AddCommands(*this, {.Button1 = {16, 264, 241, 17},
                        .Button2 = {262, 264, 249, 17},
                        .Button3 = QRect{262, 286, 249, 17},
                        .Button4 = QRect{16, 286, 241, 17},
                        .Order = TButtonOrder::boNextFirst});
}

void TForm11::Button1Click() {
    BackToSelection(*this);
}
void TForm11::Button2Click() {
    ToStart(*this);
}
void TForm11::Button3Click() {
    ToNext(*this, Figure);
}
void TForm11::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm11::N2Click() {
    BackToSelection(*this);
}
void TForm11::N3Click() {
    ToStart(*this);
}
void TForm11::N4Click() {
    Help();
}

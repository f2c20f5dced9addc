#include "screens/Form10.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaMarks.h"

using namespace FigurePage;

TForm10::TForm10(ScreenSet& screens) : TForm(screens, Window(Figure, 237, 120, 545, 474)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {24, 56, 193, 185}, figure, 1);
    Label2 = AddLabel(client, "Label2", {32, 8, 156, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {232, 56, 265, 39}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label5 = AddFormula(client, "Label5", {232, 112, 243, 90}, figure, MakeFont(ArialBlack, 64));
    Label6 = AddLabel(client, "Label6", {232, 200, 297, 26}, CoreText(figure.Legends[0]), BodyFont(), Wrapped());
    Label7 = AddLabel(client, "Label7", {232, 104, 249, 25}, CoreText(figure.FormulaIntro), WindowFont(),
                      InWindowText(Wrapped()));
    Label1 = AddLabel(client, "Label1", {368, 176, 18, 13}, CoreText(figure.FormulaMarks[0].Text), WindowFont(),
                      InWindowText(Opaque()));
    Label4 = AddLabel(client, "Label4", {472, 176, 56, 13}, CoreText(figure.FormulaMarks[1].Text), WindowFont(),
                      InWindowText(Opaque()));
    PlaceFormulaMark(Label1, Label5, u'S', 2, figure.FormulaMarks[0].Role);
    PlaceFormulaMark(Label4, Label5, u'S', 3, figure.FormulaMarks[1].Role);
    // Drawn after the upper picture, it covers that picture's last, blank rows.
    Image2 = AddPicture(client, "Image2", {24, 232, 193, 185}, figure, 2);
    Label8 = AddLabel(client, "Label8", {232, 232, 297, 33}, CoreText(figure.Legends[1]), WindowFont(),
                      InWindowText(Wrapped()));
    AddCommands(*this, {.Button1 = {264, 322, 249, 17},
                        .Button2 = {264, 342, 249, 17},
                        .Button3 = QRect{264, 382, 249, 17},
                        .Button4 = QRect{264, 362, 249, 17}});
}

void TForm10::Button1Click() {
    BackToSelection(*this);
}
void TForm10::Button2Click() {
    ToStart(*this);
}
void TForm10::Button3Click() {
    ToNext(*this, Figure);
}
void TForm10::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm10::N2Click() {
    BackToSelection(*this);
}
void TForm10::N3Click() {
    ToStart(*this);
}
void TForm10::N4Click() {
    Help();
}

#include "screens/Form13.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaMarks.h"

using namespace FigurePage;

TForm13::TForm13(ScreenSet& screens) : TForm(screens, Window(Figure, 240, 193, 594, 381)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {24, 56, 193, 185}, figure, 1);
    Label2 = AddLabel(client, "Label2", {56, 8, 118, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {224, 48, 330, 52}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label5 = AddFormula(client, "Label5", {224, 136, 308, 90}, figure, MakeFont(ArialBlack, 64));
    Label6 = AddLabel(client, "Label6", {240, 232, 295, 39}, CoreText(figure.Legends[0]), BodyFont(), Wrapped());
    Label7 = AddLabel(client, "Label7", {224, 112, 233, 33}, CoreText(figure.FormulaIntro), WindowFont(),
                      InWindowText(Wrapped()));
    Label1 = WithEmptyHint(AddLabel(client, "Label1", {536, 192, 34, 16}, CoreText(figure.FormulaMarks[0].Text),
                                    MakeFont(MsSansSerif, 13, true, true), InWindowText(Opaque())));
    PlaceFormulaMark(Label1, Label5, u'S', 2, figure.FormulaMarks[0].Role);
    AddCommands(
        *this,
        {.Button1 = {16, 288, 241, 17}, .Button2 = {262, 288, 249, 17}, .Button4 = QRect{16, 310, 241, 17}});
}

void TForm13::Button1Click() {
    BackToSelection(*this);
}
void TForm13::Button2Click() {
    ToStart(*this);
}
void TForm13::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm13::N2Click() {
    BackToSelection(*this);
}
void TForm13::N3Click() {
    ToStart(*this);
}
void TForm13::N4Click() {
    Help();
}

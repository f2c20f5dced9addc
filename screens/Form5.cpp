#include "screens/Form5.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaMarks.h"

using namespace FigurePage;

TForm5::TForm5(ScreenSet& screens) : TForm(screens, Window(Figure, 283, 170, 545, 352)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {40, 80, 177, 145}, figure, 1);
    Label2 = AddLabel(client, "Label2", {32, 8, 241, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {248, 48, 281, 52}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label4 =
        AddLabel(client, "Label4", {248, 112, 278, 13}, CoreText(figure.FormulaIntro), BodyFont(), Transparent());
    Label5 = AddFormula(client, "Label5", {256, 136, 210, 90}, figure, MakeFont(ArialBlack, 64));
    Label6 =
        AddLabel(client, "Label6", {248, 232, 193, 13}, CoreText(figure.Legends[0]), BodyFont(), Transparent());
    const QFont letterFont = MakeFont(MsSansSerif, 13, true);
    Label1 = AddLabel(client, "Label1", {270, 230, 9, 16}, CoreText(figure.LegendMarks[0].Text), letterFont,
                      InWindowText(Opaque()));
    Label7 = AddLabel(client, "Label7", {350, 230, 10, 16}, CoreText(figure.LegendMarks[1].Text), letterFont,
                      InWindowText(Opaque()));
    PlaceGapLetter(Label1, Label6, 1);
    PlaceGapLetter(Label7, Label6, 2);
    AddCommands(*this, {.Button1 = {8, 256, 241, 17},
                        .Button2 = {256, 256, 249, 17},
                        .Button3 = QRect{256, 280, 249, 17},
                        .Button4 = QRect{8, 280, 241, 17}});
}

void TForm5::Button1Click() {
    BackToSelection(*this);
}
void TForm5::Button2Click() {
    ToStart(*this);
}
void TForm5::Button3Click() {
    ToNext(*this, Figure);
}
void TForm5::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm5::N2Click() {
    BackToSelection(*this);
}
void TForm5::N3Click() {
    ToStart(*this);
}
void TForm5::N4Click() {
    Help();
}

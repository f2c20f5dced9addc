#include "screens/Form4.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaMarks.h"

using namespace FigurePage;

TForm4::TForm4(ScreenSet& screens) : TForm(screens, Window(Figure, 293, 169, 517, 375)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {8, 48, 233, 193}, figure, 1);
    Label1 = AddLabel(client, "Label1", {32, 8, 69, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label2 =
        AddLabel(client, "Label2", {248, 48, 181, 26}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label3 =
        AddLabel(client, "Label3", {248, 112, 213, 13}, CoreText(figure.FormulaIntro), BodyFont(), Transparent());
    Label4 = AddFormula(client, "Label4", {256, 136, 188, 90}, figure, MakeFont(TimesNewRoman, 80, true));
    Label5 =
        AddLabel(client, "Label5", {248, 232, 153, 13}, CoreText(figure.Legends[0]), BodyFont(), Transparent());
    Label6 = WithEmptyHint(AddLabel(client, "Label6", {448, 160, 7, 16}, CoreText(figure.FormulaMarks[0].Text),
                                    MakeFont(MsSansSerif, 13), Opaque()));
    PlaceFormulaMark(Label6, Label4, u'r', 1, figure.FormulaMarks[0].Role);
    AddCommands(*this, {.Button1 = {8, 256, 241, 17},
                        .Button2 = {256, 256, 249, 17},
                        .Button3 = QRect{256, 280, 249, 17},
                        .Button4 = QRect{8, 280, 241, 17},
                        .Order = TButtonOrder::boNextFirst});
}

void TForm4::Button1Click() {
    BackToSelection(*this);
}
void TForm4::Button2Click() {
    ToStart(*this);
}
void TForm4::Button3Click() {
    ToNext(*this, Figure);
}
void TForm4::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm4::N2Click() {
    BackToSelection(*this);
}
void TForm4::N3Click() {
    ToStart(*this);
}
void TForm4::N4Click() {
    Help();
}

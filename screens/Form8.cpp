#include "screens/Form8.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaMarks.h"

using namespace FigurePage;

TForm8::TForm8(ScreenSet& screens) : TForm(screens, Window(Figure, 284, 165, 514, 362)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {24, 56, 193, 185}, figure, 1);
    Label2 = AddLabel(client, "Label2", {32, 8, 103, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {248, 48, 247, 39}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label5 = AddFormula(client, "Label5", {248, 136, 212, 90}, figure, MakeFont(ArialBlack, 64));
    Label6 = AddLabel(client, "Label6", {248, 232, 236, 26}, CoreText(figure.Legends[0]), BodyFont(), Wrapped());
    Label7 = AddLabel(client, "Label7", {248, 112, 219, 13}, CoreText(figure.FormulaIntro), WindowFont(),
                      InWindowText(Opaque()));
    Label1 = WithEmptyHint(AddLabel(client, "Label1", {464, 152, 11, 20}, CoreText(figure.FormulaMarks[0].Text),
                                    MakeFont(MsSansSerif, 16, true), InWindowText(Opaque())));
    PlaceFormulaMark(Label1, Label5, u'r', 1, figure.FormulaMarks[0].Role);
    AddCommands(*this, {.Button1 = {8, 264, 241, 17},
                        .Button2 = {254, 264, 249, 17},
                        .Button3 = QRect{254, 286, 249, 17},
                        .Button4 = QRect{8, 286, 241, 17},
                        .Order = TButtonOrder::boNextFirst});
}

void TForm8::Button1Click() {
    BackToSelection(*this);
}
void TForm8::Button2Click() {
    ToStart(*this);
}
void TForm8::Button3Click() {
    ToNext(*this, Figure);
}
void TForm8::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm8::N2Click() {
    BackToSelection(*this);
}
void TForm8::N3Click() {
    ToStart(*this);
}
void TForm8::N4Click() {
    Help();
}

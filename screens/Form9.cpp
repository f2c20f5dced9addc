/*
 * Builds a figure page whose formula carries two marks set against the same letter. The
 * constructor creates the formula first, then the marks, and then places each against it. All
 * content comes from one catalogue entry, while positions and fonts are fixed here. The handlers
 * just pass the page, and Figure where a neighbour is wanted, to the FigurePage helpers.
 */
#include "screens/Form9.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaMarks.h"

using namespace FigurePage;

TForm9::TForm9(ScreenSet& screens) : TForm(screens, Window(Figure, 256, 186, 557, 363)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {24, 56, 193, 185}, figure, 1);
    Label2 = AddLabel(client, "Label2", {32, 8, 147, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label3 =
        AddLabel(client, "Label3", {248, 48, 220, 26}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label5 = AddFormula(client, "Label5", {240, 120, 201, 68}, figure, MakeFont(ArialBlack, 48, true));
    // The legend is the empty text: nothing to size to, so it keeps its box.
    Label6 = WithEmptyHint(AddLabel(client, "Label6", {248, 232, 3, 13}, CoreText(figure.Legends[0]), BodyFont(),
                                    FixedSize(Transparent())));
    Label7 = AddLabel(client, "Label7", {248, 96, 233, 33}, CoreText(figure.FormulaIntro), WindowFont(),
                      InWindowText(Wrapped()));
    const QFont markFont = MakeFont(MsSansSerif, 16, true, true);
    // Its box, x 336 to 375 and y 160 to 180, lies wholly inside the formula's, x 240 to 441 and y
    // 120 to 188. The style is transparent because an opaque background would blot out part of the
    // formula.
    Label1 = AddLabel(client, "Label1", {336, 160, 39, 20}, CoreText(figure.FormulaMarks[0].Text), markFont,
                      InWindowText(Transparent()));
    Label4 = AddLabel(client, "Label4", {440, 160, 107, 20}, CoreText(figure.FormulaMarks[1].Text), markFont,
                      InWindowText(Transparent()));
    // Both calls name the letter S and differ in the number, 2 and 3, so each mark must keep its
    // own number along with its own FormulaMarks index.
    PlaceFormulaMark(Label1, Label5, u'S', 2, figure.FormulaMarks[0].Role);
    PlaceFormulaMark(Label4, Label5, u'S', 3, figure.FormulaMarks[1].Role);
    AddCommands(*this, {.Button1 = {8, 264, 241, 17},
                        .Button2 = {254, 264, 249, 17},
                        .Button3 = QRect{254, 286, 249, 17},
                        .Button4 = QRect{8, 286, 241, 17}});
}

void TForm9::Button1Click() {
    BackToSelection(*this);
}
void TForm9::Button2Click() {
    ToStart(*this);
}
void TForm9::Button3Click() {
    ToNext(*this, Figure);
}
void TForm9::Button4Click() {
    ToPrevious(*this, Figure);
}
void TForm9::N2Click() {
    BackToSelection(*this);
}
void TForm9::N3Click() {
    ToStart(*this);
}
void TForm9::N4Click() {
    Help();
}

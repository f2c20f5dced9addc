#include "screens/Form3.h"

#include <QLabel>

#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"

using namespace FigurePage;

TForm3::TForm3(ScreenSet& screens) : TForm(screens, Window(Figure, 234, 167, 612, 354)) {
    const TFigureEntry& figure = FigureCatalogue::Entry(Figure);
    QWidget* client = Client();
    Image1 = AddPicture(client, "Image1", {8, 48, 321, 193}, figure, 1, "Изображение прямоугольника");
    Label1 = AddLabel(client, "Label1", {32, 8, 230, 37}, CoreText(figure.Heading), TitleFont(), Opaque());
    Label2 =
        AddLabel(client, "Label2", {336, 48, 224, 52}, CoreText(figure.Definitions[0]), BodyFont(), Wrapped());
    Label3 =
        AddLabel(client, "Label3", {336, 112, 266, 13}, CoreText(figure.FormulaIntro), BodyFont(), Transparent());
    Label4 = AddFormula(client, "Label4", {336, 136, 233, 90}, figure, MakeFont(ArialBlack, 64, true, true),
                        "Формула вычисления площади прямоугольника", FixedSize(Transparent()));
    Label5 =
        AddLabel(client, "Label5", {336, 232, 158, 13}, CoreText(figure.Legends[0]), BodyFont(), Transparent());
    AddCommands(*this, {.Button1 = {16, 256, 281, 17},
                        .Button2 = {320, 256, 281, 17},
                        .Button3 = QRect{320, 280, 281, 17},
                        .NextCaption = "следующая фигура"});
}

void TForm3::Button1Click() {
    BackToSelection(*this);
}
void TForm3::Button2Click() {
    ToStart(*this);
}
void TForm3::Button3Click() {
    ToNext(*this, Figure);
}
void TForm3::N2Click() {
    BackToSelection(*this);
}
void TForm3::N3Click() {
    ToStart(*this);
}
void TForm3::N4Click() {
    Help();
}

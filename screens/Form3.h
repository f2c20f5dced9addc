#pragma once
// The figure page of the rectangle, the first page: it has no previous-figure
// command, its buttons are wider and its formula label keeps a fixed size.

#include "screens/FigurePage.h"

class QLabel;
class TPictureBox;

class TForm3 : public TForm, public FigurePage::TPageCommands {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 1;

    explicit TForm3(ScreenSet& screens);

    TPictureBox* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void N2Click();
    void N3Click();
    void N4Click();
};

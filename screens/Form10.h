#pragma once
// The figure page of the pyramid: two pictures one above the other, the buttons in one column.

#include "screens/FigurePage.h"

class QLabel;
class TPictureBox;

class TForm10 : public TForm, public FigurePage::TPageCommands {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 8;

    explicit TForm10(ScreenSet& screens);

    TPictureBox* Image1;
    TPictureBox* Image2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void N2Click();
    void N3Click();
    void N4Click();
};

#pragma once
// The figure page of the parallelepiped, with its long formula on one line.

#include "screens/FigurePage.h"

class QLabel;
class TPictureBox;

class TForm7 : public TForm, public FigurePage::TPageCommands {
    Q_OBJECT
public:
    static constexpr TFigureIndex Figure = 5;

    explicit TForm7(ScreenSet& screens);

    TPictureBox* Image1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void N2Click();
    void N3Click();
    void N4Click();
};

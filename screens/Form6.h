/*
 * Declares a page whose control pointers are set in the constructor and whose handlers serve its
 * commands.
 */
#pragma once
// The figure page of the triangle, with its three definitions.

#include "screens/FigurePage.h"

class QLabel;
class TPictureBox;

class TForm6 : public TForm, public FigurePage::TPageCommands {
    Q_OBJECT
public:
    // Selects the catalogue entry and is the point from which the previous and next commands step.
    static constexpr TFigureIndex Figure = 4;

    explicit TForm6(ScreenSet& screens);

    TPictureBox* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void N2Click();
    void N3Click();
    void N4Click();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start screen, the program's main window: theory on the left, testing on
// the right, an exit button across the seam and a menu that repeats them and
// offers help. It keeps no data; switching and closing are the window layer's.

#include "core/ScreenId.h"
#include "toolkit/Form.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

class TForm1 : public TForm {
    Q_OBJECT
public:
    static constexpr TScreenId Id = TScreenId::siForm1;

    explicit TForm1(ScreenSet& screens);

    QFrame* Panel1;
    QLabel* Label1;
    QPushButton* Button1;
    QFrame* Panel2;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button2;
    QPushButton* Button3;

    QMenu* N1;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* N5;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test start screen: tells the user how to begin the test and leads on to
// the test screen, back to the start screen or over to the theory. Navigation
// only; the test screen keeps the test as it was left.

#include "core/ScreenId.h"
#include "toolkit/Form.h"

class QAction;
class QLabel;
class QPushButton;

class TForm14 : public TForm {
    Q_OBJECT
public:
    static constexpr TScreenId Id = TScreenId::siForm14;

    explicit TForm14(ScreenSet& screens);

    void Button1Click();  // back to the start screen
    void Button2Click();  // start the test
    void Button3Click();  // to the theory
    void N2Click();       // start the test
    void N3Click();       // back to the start screen
    void N4Click();       // to the theory
    void N5Click();       // help

    // In creation order.
    QLabel* Label1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
};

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

class TTestStartScreen : public TForm {
    Q_OBJECT
public:
    static constexpr TScreenId Id = TScreenId::siTestStart;

    explicit TTestStartScreen(ScreenSet& screens);

    void Back();        // back to the start screen
    void StartTest();   // start the test
    void ShowTheory();  // to the theory
    void ShowHelp();    // help

    // In creation order.
    QLabel* InstructionLabel = nullptr;   // Label1
    QPushButton* StartButton = nullptr;   // Button2
    QPushButton* BackButton = nullptr;    // Button1
    QPushButton* TheoryButton = nullptr;  // Button3
    QAction* StartItem = nullptr;         // N2
    QAction* BackItem = nullptr;          // N3
    QAction* TheoryItem = nullptr;        // N4
    QAction* HelpItem = nullptr;          // N5
};

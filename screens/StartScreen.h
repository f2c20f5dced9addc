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

class TStartScreen : public TForm {
    Q_OBJECT
public:
    static constexpr TScreenId Id = TScreenId::siStart;

    explicit TStartScreen(ScreenSet& screens);

    QFrame* TheoryPanel;         // Panel1
    QLabel* TheoryExplanation;   // Label1
    QPushButton* TheoryButton;   // Button1
    QFrame* TestingPanel;        // Panel2
    QLabel* TestingExplanation;  // Label2
    QLabel* CreditLine;          // Label3
    QPushButton* TestingButton;  // Button2
    QPushButton* ExitButton;     // Button3

    QMenu* StartMenu;      // N1
    QAction* TheoryItem;   // N2
    QAction* TestingItem;  // N3
    QAction* ExitItem;     // N4
    QAction* HelpItem;     // N5

    void ShowTheory();
    void ShowTesting();
    void Exit();
    void ShowHelp();
};

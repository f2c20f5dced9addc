// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure selection screen: the user names a figure in the drop-down list,
// by picking or typing, and a choose command opens its page. Matching, the
// messages and completion are the core's (FigureNames.h); this is the window.

#include "core/FigureNames.h"
#include "core/ScreenId.h"
#include "toolkit/Form.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

class TSelectionScreen : public TForm {
    Q_OBJECT
public:
    static constexpr TScreenId Id = TScreenId::siSelection;

    explicit TSelectionScreen(ScreenSet& screens);

    void ChooseByButton();
    void ChooseByMenu();
    void Back();
    void ShowHelp();

    QLabel* InstructionLabel;   // Label2
    QComboBox* FigureList;      // ComboBox1
    QPushButton* BackButton;    // Button1
    QPushButton* ChooseButton;  // BitBtn1
    QMenuBar* MenuBar;          // MainMenu1
    QMenu* GoMenu;              // N1
    QAction* ChooseItem;        // N2
    QAction* BackItem;          // N3
    QAction* HelpItem;          // N4

private:
    void Choose(TChooseForm form);
    void ShowMessage(std::string_view text);
};

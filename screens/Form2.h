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

class TForm2 : public TForm {
    Q_OBJECT
public:
    static constexpr TScreenId Id = TScreenId::siForm2;

    explicit TForm2(ScreenSet& screens);

    void BitBtn1Click();
    void N2Click();
    void Button1Click();
    void N3Click();
    void N4Click();

    QLabel* Label2;
    QComboBox* ComboBox1;
    QPushButton* Button1;
    QPushButton* BitBtn1;
    QMenuBar* MainMenu1;
    QMenu* N1;
    QAction* N2;
    QAction* N3;
    QAction* N4;

private:
    void Choose(TChooseForm form);
    void ShowMessage(std::string_view text);
};

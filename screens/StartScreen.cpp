// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/StartScreen.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/HelpRequest.h"
#include "core/SwitchingTable.h"
#include "toolkit/CaptionFit.h"
#include "toolkit/Colours.h"
#include "toolkit/Controls.h"
#include "toolkit/DialogsAndShell.h"
#include "toolkit/Fonts.h"

namespace {

// The size has to hold both panels, which reach 344 + 345 = 689 across and 273 down, so change
// them together. HasMenu goes with the constructor's use of MainMenu().
const TFormLayout WindowLayout{
    .Caption = "Площадь геометрических фигур",
    .Left = 203,
    .Top = 180,
    .Width = 698,
    .Height = 327,
    .Colour = clSilver,
    .HasMenu = true,
};

// Transparent, because the same style serves a label on the silver panel and one on the sky blue
// panel.
const TLabelStyle Explanation{.Transparent = true, .WordWrap = true, .AutoSize = true, .Centred = true};
// The credit line is opaque, on the panel's own sky blue.
const TLabelStyle Credit{.Transparent = false, .WordWrap = false, .AutoSize = true, .Centred = false};

QFont BigButtonFont() {
    return MakeFont(MsSansSerif, 32, true);
}

}  // namespace

// The widget pointers have no initialisers in the class, so each must be assigned here before a
// later line uses it: controls first, then tab order and focus, then the menu, and the connections
// last.
TStartScreen::TStartScreen(ScreenSet& screens) : TForm(screens, WindowLayout) {
    QWidget* client = Client();

    TheoryPanel = AddPanel(client, "Panel1", QRect(0, 0, 345, 273), clSilver);
    TheoryExplanation =
        AddLabel(TheoryPanel, "Label1", QRect(16, 48, 262, 26),
                 QStringLiteral("Для изучения теоретического материала нажмите кнопку \"ТЕОРИЯ\""),
                 WindowFont(), Explanation);
    TheoryButton =
        AddButton(TheoryPanel, "Button1", QRect(40, 112, 217, 73), QStringLiteral("Теория"), BigButtonFont(),
                  QStringLiteral("По нажатию вы перейдете в меню просмотра теории"));

    // Starts at 344 while the first panel ends at 0 + 345, so the two share one column of pixels
    // and no gap shows between them.
    TestingPanel = AddPanel(client, "Panel2", QRect(344, 0, 345, 273), clSkyBlue);
    TestingExplanation =
        AddLabel(TestingPanel, "Label2", QRect(32, 48, 252, 39),
                 QStringLiteral("Для проверки своих знаний формул нахождения площадей геометрических фигур "
                                "нажмите кнопку \"ТЕСТИРОВАНИЕ\""),
                 WindowFont(), Explanation);
    // Places are relative to the panel: the box ends at 96 + 249 = 345, exactly the panel's right
    // edge, and at 256 + 12 = 268 of its 273 rows.
    CreditLine = AddLabel(TestingPanel, "Label3", QRect(96, 256, 249, 12),
                          QStringLiteral("Программный продукт Тарвенского студента 333гр"),
                          MakeFont(TimesNewRoman, 9), Credit);
    TestingButton = AddButton(
        TestingPanel, "Button2", QRect(56, 112, 217, 73), QStringLiteral("Тестирование"), BigButtonFont(),
        QStringLiteral("По нажатию вы перейдете в режим тестирования для проверки своих знаний "
                       "формул по нахождению площади геометрических фигур"));

    // The stand-in face runs wider than MS Sans Serif; keep the big captions whole.
    FitCaption(TheoryButton);
    FitCaption(TestingButton);

    // Made last, so it lies over the seam of both panels.
    ExitButton = AddButton(client, "Button3", QRect(304, 232, 75, 25), QStringLiteral("Выход"), WindowFont(),
                           QStringLiteral("Нажмите для выхода из программы"));

    // Each call links one pair, so the second must begin with the button that ended the first.
    QWidget::setTabOrder(TheoryButton, TestingButton);
    QWidget::setTabOrder(TestingButton, ExitButton);
    TheoryButton->setFocus();

    QMenuBar* bar = MainMenu();
    StartMenu = AddSubmenu(bar, "N1", QStringLiteral("Начать"));
    TheoryItem = AddMenuItem(StartMenu, "N2", QStringLiteral("Теория"));
    TestingItem = AddMenuItem(StartMenu, "N3", QStringLiteral("Тестирование"));
    ExitItem = AddMenuItem(StartMenu, "N4", QStringLiteral("Выход"));
    // Goes on the bar itself, beside StartMenu and not inside it.
    HelpItem = AddHelpItem(bar, "N5");

    // Each button shares its handler with the menu item of the same name, so both ways behave
    // alike, the question before exit included.
    connect(TheoryButton, &QPushButton::clicked, this, &TStartScreen::ShowTheory);
    connect(TestingButton, &QPushButton::clicked, this, &TStartScreen::ShowTesting);
    connect(ExitButton, &QPushButton::clicked, this, &TStartScreen::Exit);
    connect(TheoryItem, &QAction::triggered, this, &TStartScreen::ShowTheory);
    connect(TestingItem, &QAction::triggered, this, &TStartScreen::ShowTesting);
    connect(ExitItem, &QAction::triggered, this, &TStartScreen::Exit);
    connect(HelpItem, &QAction::triggered, this, &TStartScreen::ShowHelp);
}

// Names no target screen: Id and the command together select the move, so the same command can
// also be given from another screen, as the test start screen does with cmTheory.
void TStartScreen::ShowTheory() {
    SwitchScreen(Screens(), Id, TCommand::cmTheory);
}

void TStartScreen::ShowTesting() {
    SwitchScreen(Screens(), Id, TCommand::cmTesting);
}

// A refusal leaves the screen as it was, since nothing is done before the answer.
void TStartScreen::Exit() {
    if (Dialogs().Confirm(QStringLiteral("Вы действительно хотите выйти?"))) {
        close();  // the main window: closing it ends the program
    }
}

void TStartScreen::ShowHelp() {
    OpenHelp(Shell());
}

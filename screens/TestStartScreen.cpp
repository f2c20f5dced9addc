// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/TestStartScreen.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/HelpRequest.h"
#include "core/SwitchingTable.h"
#include "toolkit/Accessibility.h"
#include "toolkit/CaptionFit.h"
#include "toolkit/Colours.h"
#include "toolkit/Controls.h"
#include "toolkit/DialogsAndShell.h"
#include "toolkit/Fonts.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Начало теста",
    .Left = 285,
    .Top = 142,
    .Width = 472,
    .Height = 359,
    .Colour = clSkyBlue,
    .HasMenu = true,
};

// One line: the runs of blanks make the word wrap break it into three.
const QString Instruction =
    QStringLiteral("Для того чтобы начать тест       нажмите кнопку      \"НАЧАТЬ ТЕСТ\"");
const QString LongestLine = QStringLiteral("Для того чтобы начать тест");
constexpr int InstructionWidth = 425;

}  // namespace

TTestStartScreen::TTestStartScreen(ScreenSet& screens) : TForm(screens, WindowLayout) {
    QWidget* client = Client();
    const QFont large = MakeFont(MsSansSerif, 32, true);
    const QFont windowFont = WindowFont();

    // MS Sans Serif puts the longest of the three lines into the label's
    // width; a stand-in face that is a little wider is narrowed just enough that
    // the text breaks where it was meant to break.
    InstructionLabel =
        AddLabel(client, "Label1", QRect(16, 32, InstructionWidth, 111), Instruction,
                 NarrowedToWidth(large, LongestLine, InstructionWidth), {.WordWrap = true, .Centred = true});
    StartButton = AddButton(client, "Button2", QRect(64, 160, 337, 105), QStringLiteral("НАЧАТЬ ТЕСТ"), large,
                            QStringLiteral("Нажмите чтобы начать ТЕСТ"));
    BackButton =
        AddButton(client, "Button1", QRect(8, 280, 217, 17), QStringLiteral("Назад в начальное меню"),
                  windowFont, QStringLiteral("Нажмите для возврата в начальное меню"));
    TheoryButton =
        AddButton(client, "Button3", QRect(240, 280, 217, 17), QStringLiteral("Перейти к теории"), windowFont,
                  QStringLiteral("Нажмите для перехода в меню выбора фигур и изучения теоритической части"));
    SetArrivalText(client, Instruction);  // the label of the same text is then not read twice
    // BackButton first: it has the focus when the screen first becomes active.
    setTabOrder(BackButton, StartButton);
    setTabOrder(StartButton, TheoryButton);

    QMenu* n1 = AddSubmenu(MainMenu(), "N1", QStringLiteral("Переход"));
    StartItem = AddMenuItem(n1, "N2", QStringLiteral("Начать тест"));
    BackItem = AddMenuItem(n1, "N3", QStringLiteral("В начальное меню"));
    TheoryItem = AddMenuItem(n1, "N4", QStringLiteral("Перейти к ТЕОРИИ"));
    HelpItem = AddHelpItem(MainMenu(), "N5");

    connect(BackButton, &QPushButton::clicked, this, &TTestStartScreen::Back);
    connect(StartButton, &QPushButton::clicked, this, &TTestStartScreen::StartTest);
    connect(TheoryButton, &QPushButton::clicked, this, &TTestStartScreen::ShowTheory);
    connect(StartItem, &QAction::triggered, this, &TTestStartScreen::StartTest);
    connect(BackItem, &QAction::triggered, this, &TTestStartScreen::Back);
    connect(TheoryItem, &QAction::triggered, this, &TTestStartScreen::ShowTheory);
    connect(HelpItem, &QAction::triggered, this, &TTestStartScreen::ShowHelp);
}

void TTestStartScreen::Back() {
    SwitchScreen(Screens(), Id, TCommand::cmBack);
}

void TTestStartScreen::StartTest() {
    SwitchScreen(Screens(), Id, TCommand::cmStartTest);
}

void TTestStartScreen::ShowTheory() {
    SwitchScreen(Screens(), Id, TCommand::cmTheory);
}

void TTestStartScreen::ShowHelp() {
    OpenHelp(Shell());
}

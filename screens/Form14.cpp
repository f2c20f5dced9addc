// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Form14.h"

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
#include "toolkit/Fonts.h"
#include "toolkit/Platform.h"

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

TForm14::TForm14(ScreenSet& screens) : TForm(screens, WindowLayout) {
    QWidget* client = Client();
    const QFont large = MakeFont(MsSansSerif, 32, true);
    const QFont windowFont = WindowFont();

    // The reference face puts the longest of the three lines into the label's
    // width; a stand-in face that is a little wider is narrowed just enough that
    // the text breaks where it was meant to break.
    Label1 =
        AddLabel(client, "Label1", QRect(16, 32, InstructionWidth, 111), Instruction,
                 NarrowedToWidth(large, LongestLine, InstructionWidth), {.WordWrap = true, .Centred = true});
    Button2 = AddButton(client, "Button2", QRect(64, 160, 337, 105), QStringLiteral("НАЧАТЬ ТЕСТ"), large,
                        QStringLiteral("Нажмите чтобы начать ТЕСТ"));
    Button1 = AddButton(client, "Button1", QRect(8, 280, 217, 17), QStringLiteral("Назад в начальное меню"),
                        windowFont, QStringLiteral("Нажмите для возврата в начальное меню"));
    Button3 =
        AddButton(client, "Button3", QRect(240, 280, 217, 17), QStringLiteral("Перейти к теории"), windowFont,
                  QStringLiteral("Нажмите для перехода в меню выбора фигур и изучения теоритической части"));
    SetArrivalText(client, Instruction);  // the label of the same text is then not read twice
    // Button1 first: it has the focus when the screen first becomes active.
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);

    QMenu* n1 = AddSubmenu(MainMenu(), "N1", QStringLiteral("Переход"));
    N2 = AddMenuItem(n1, "N2", QStringLiteral("Начать тест"));
    N3 = AddMenuItem(n1, "N3", QStringLiteral("В начальное меню"));
    N4 = AddMenuItem(n1, "N4", QStringLiteral("Перейти к ТЕОРИИ"));
    N5 = AddHelpItem(MainMenu(), "N5");

    connect(Button1, &QPushButton::clicked, this, &TForm14::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm14::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm14::Button3Click);
    connect(N2, &QAction::triggered, this, &TForm14::N2Click);
    connect(N3, &QAction::triggered, this, &TForm14::N3Click);
    connect(N4, &QAction::triggered, this, &TForm14::N4Click);
    connect(N5, &QAction::triggered, this, &TForm14::N5Click);
}

void TForm14::Button1Click() {
    SwitchScreen(Screens(), Id, TCommand::cmBack);
}

void TForm14::Button2Click() {
    SwitchScreen(Screens(), Id, TCommand::cmStartTest);
}

void TForm14::Button3Click() {
    SwitchScreen(Screens(), Id, TCommand::cmTheory);
}

// Each menu item gives the same command as the button of the same meaning.
void TForm14::N2Click() {
    Button2Click();
}

void TForm14::N3Click() {
    Button1Click();
}

void TForm14::N4Click() {
    Button3Click();
}

void TForm14::N5Click() {
    OpenHelp(Shell());
}

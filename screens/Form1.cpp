// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Form1.h"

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
#include "toolkit/Fonts.h"
#include "toolkit/Platform.h"

namespace {

const TFormLayout WindowLayout{
    .Caption = "Площадь геометрических фигур",
    .Left = 203,
    .Top = 180,
    .Width = 698,
    .Height = 327,
    .Colour = clSilver,
    .HasMenu = true,
};

const TLabelStyle Explanation{.Transparent = true, .WordWrap = true, .AutoSize = true, .Centred = true};
// The credit line stands on the panel's sky blue (the classic look).
const TLabelStyle Credit{.Transparent = false, .WordWrap = false, .AutoSize = true, .Centred = false};

QFont BigButtonFont() { return MakeFont(MsSansSerif, 32, true); }

}  // namespace

TForm1::TForm1(ScreenSet& screens) : TForm(screens, WindowLayout) {
    QWidget* client = Client();

    Panel1 = AddPanel(client, "Panel1", QRect(0, 0, 345, 273), clSilver);
    Label1 = AddLabel(Panel1, "Label1", QRect(16, 48, 262, 26),
                      QStringLiteral("Для изучения теоретического материала нажмите кнопку \"ТЕОРИЯ\""), WindowFont(),
                      Explanation);
    Button1 = AddButton(Panel1, "Button1", QRect(40, 112, 217, 73), QStringLiteral("Теория"), BigButtonFont(),
                        QStringLiteral("По нажатию вы перейдете в меню просмотра теории"));

    Panel2 = AddPanel(client, "Panel2", QRect(344, 0, 345, 273), clSkyBlue);
    Label2 = AddLabel(Panel2, "Label2", QRect(32, 48, 252, 39),
                      QStringLiteral("Для проверки своих знаний формул нахождения площадей геометрических фигур "
                                     "нажмите кнопку \"ТЕСТИРОВАНИЕ\""),
                      WindowFont(), Explanation);
    Label3 = AddLabel(Panel2, "Label3", QRect(96, 256, 249, 12),
                      QStringLiteral("Программный продукт Тарвенского студента 333гр"), MakeFont(TimesNewRoman, 9),
                      Credit);
    Button2 = AddButton(Panel2, "Button2", QRect(56, 112, 217, 73), QStringLiteral("Тестирование"), BigButtonFont(),
                        QStringLiteral("По нажатию вы перейдете в режим тестирования для проверки своих знаний "
                                       "формул по нахождению площади геометрических фигур"));

    // The stand-in face is wider than the layout's; keep the big captions whole.
    FitCaption(Button1);
    FitCaption(Button2);

    // Made last, so it lies over the seam of both panels.
    Button3 = AddButton(client, "Button3", QRect(304, 232, 75, 25), QStringLiteral("Выход"), WindowFont(),
                        QStringLiteral("Нажмите для выхода из программы"));

    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Button3);
    Button1->setFocus();

    QMenuBar* bar = MainMenu();
    N1 = AddSubmenu(bar, "N1", QStringLiteral("Начать"));
    N2 = AddMenuItem(N1, "N2", QStringLiteral("Теория"));
    N3 = AddMenuItem(N1, "N3", QStringLiteral("Тестирование"));
    // A radio item that is never marked looks and acts like a plain one.
    N4 = AddMenuItem(N1, "N4", QStringLiteral("Выход"));
    N5 = AddHelpItem(bar, "N5");

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
}

void TForm1::Button1Click() { SwitchScreen(Screens(), Id, TCommand::cmTheory); }

void TForm1::Button2Click() { SwitchScreen(Screens(), Id, TCommand::cmTesting); }

void TForm1::Button3Click() {
    if (Dialogs().Confirm(QStringLiteral("Вы действительно хотите выйти?"))) {
        close();  // the main window: closing it ends the program
    }
}

// The menu gives the buttons' commands: theory, testing (as the button of the
// same caption) and exit.
void TForm1::N2Click() { Button1Click(); }
void TForm1::N3Click() { Button2Click(); }
void TForm1::N4Click() { Button3Click(); }

void TForm1::N5Click() { OpenHelp(Shell()); }

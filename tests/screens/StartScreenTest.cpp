// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen as the program builds it: its layout, its commands, the exit
// question answered every way the box allows, and help.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "core/SwitchScreen.h"
#include "screens/StartScreen.h"
#include "support/ScreenTesting.h"
#include "toolkit/DesktopShell.h"
#include "toolkit/Fonts.h"

namespace {

const QString ExitQuestion = QStringLiteral("Вы действительно хотите выйти?");

TStartScreen& ShowStartScreen(TScreenFixture& fixture) {
    auto& form = fixture.Form<TStartScreen>("Form1");
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    return form;
}

// What a user can see of the screen's controls, to tell that nothing changed.
QStringList Snapshot(TStartScreen& form) {
    QStringList lines;
    for (QWidget* control : form.Client()->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            text = button->text();
        }
        const QRect box = control->geometry();
        lines << QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8")
                     .arg(control->objectName())
                     .arg(box.x())
                     .arg(box.y())
                     .arg(box.width())
                     .arg(box.height())
                     .arg(text)
                     .arg(control->isVisible())
                     .arg(control->isEnabled());
    }
    lines << form.windowTitle();
    return lines;
}

// Tooltips fade out with a delay; these hide them at once so each probe starts clean.
QList<QWidget*> TipsOnShow() {
    QList<QWidget*> tips;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1StringView("qtooltip_label") && window->isVisible()) {
            tips << window;
        }
    }
    return tips;
}

// The hint shown when the pointer rests at that point of the client area, as the
// application delivers it: to the control under the pointer. Empty for none.
QString HintShownAt(QWidget* client, QPoint at) {
    for (QWidget* tip : TipsOnShow()) {
        tip->hide();
    }
    QWidget* under = client->childAt(at);
    QWidget* target = under != nullptr ? under : client;
    const QPoint local = target->mapFrom(client, at);
    QHelpEvent rest(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &rest);
    const QList<QWidget*> tips = TipsOnShow();
    return tips.isEmpty() ? QString() : qobject_cast<QLabel*>(tips.front())->text();
}

TEST(StartScreen, IsLaidOutAsItsTable) {
    TScreenFixture fixture;
    TStartScreen& form = ShowStartScreen(fixture);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Площадь геометрических фигур"));

    struct TRow {
        const char* Name;
        const char* Kind;
        const char* Parent;
        QRect Box;  // for self-sizing labels only the place and, with word wrap, the width count
        const char* Text;
        const char* Face;
        int Pixels;
        bool Bold;
        const char* Hint;
    };
    const TRow rows[] = {
        {"Panel1", "QFrame", "ClientArea", {0, 0, 345, 273}, nullptr, nullptr, 0, false, ""},
        {"Label1",
         "QLabel",
         "Panel1",
         {16, 48, 262, 26},
         "Для изучения теоретического материала нажмите кнопку \"ТЕОРИЯ\"",
         "MS Sans Serif",
         11,
         false,
         ""},
        {"Button1",
         "QPushButton",
         "Panel1",
         {40, 112, 217, 73},
         "Теория",
         "MS Sans Serif",
         32,
         true,
         "По нажатию вы перейдете в меню просмотра теории"},
        {"Panel2", "QFrame", "ClientArea", {344, 0, 345, 273}, nullptr, nullptr, 0, false, ""},
        {"Label2",
         "QLabel",
         "Panel2",
         {32, 48, 252, 39},
         "Для проверки своих знаний формул нахождения площадей геометрических фигур нажмите кнопку "
         "\"ТЕСТИРОВАНИЕ\"",
         "MS Sans Serif",
         11,
         false,
         ""},
        {"Label3",
         "QLabel",
         "Panel2",
         {96, 256, 249, 12},
         "Программный продукт Тарвенского студента 333гр",
         "Times New Roman",
         9,
         false,
         ""},
        {"Button2",
         "QPushButton",
         "Panel2",
         {56, 112, 217, 73},
         "Тестирование",
         "MS Sans Serif",
         32,
         true,
         "По нажатию вы перейдете в режим тестирования для проверки своих знаний формул по нахождению "
         "площади "
         "геометрических фигур"},
        {"Button3",
         "QPushButton",
         "ClientArea",
         {304, 232, 75, 25},
         "Выход",
         "MS Sans Serif",
         11,
         false,
         "Нажмите для выхода из программы"},
    };

    // Creation order is drawing order; the client area holds nothing else.
    QStringList built;
    for (QWidget* control : form.Client()->findChildren<QWidget*>()) {
        built << control->objectName();
    }
    EXPECT_EQ(built, (QStringList{"Panel1", "Label1", "Button1", "Panel2", "Label2", "Label3", "Button2",
                                  "Button3"}));

    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* control = Child<QWidget>(&form, row.Name);
        EXPECT_STREQ(control->metaObject()->className(), row.Kind);
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(row.Parent));
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(control->isEnabled());
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(row.Hint));
        // Rest the pointer just inside the control's top-left corner.
        const QPoint corner = control->mapTo(form.Client(), QPoint(3, 3));
        EXPECT_EQ(form.Client()->childAt(corner), control);
        EXPECT_EQ(HintShownAt(form.Client(), corner), QString::fromUtf8(row.Hint));
        if (row.Face != nullptr) {
            EXPECT_EQ(LayoutFace(control->font()), QString::fromLatin1(row.Face));
            EXPECT_EQ(control->font().pixelSize(), row.Pixels);
            EXPECT_EQ(control->font().bold(), row.Bold);
        }
        const QString text = row.Text != nullptr ? QString::fromUtf8(row.Text) : QString();
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), text);
            EXPECT_EQ(button->geometry(), row.Box);
            // Not a default button: only the focused button answers Enter.
            EXPECT_EQ(button->isDefault(), button->hasFocus());
            EXPECT_TRUE(button->menu() == nullptr);
            // The caption is whole inside the button's frame.
            QStyleOptionButton option;
            option.initFrom(button);
            const int room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            EXPECT_LE(button->fontMetrics().horizontalAdvance(text), room);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->pos(), row.Box.topLeft());
            const QFontMetrics metrics(label->font());
            if (label->wordWrap()) {
                // Keeps its width, is centred and grows until the whole text shows, above the button.
                EXPECT_EQ(label->width(), row.Box.width());
                EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
                const QRect wrapped = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                           Qt::TextWordWrap | Qt::AlignHCenter, text);
                EXPECT_GE(label->height(), wrapped.height());
                EXPECT_LT(label->geometry().bottom(), 112);
                EXPECT_FALSE(label->autoFillBackground());  // transparent
            } else {
                // One line, left-aligned, sized to its text and inside its panel.
                EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
                EXPECT_GE(label->width(), metrics.horizontalAdvance(text));
                EXPECT_GE(label->height(), metrics.height());
                EXPECT_LT(label->height(), 2 * metrics.lineSpacing());
                EXPECT_LE(label->geometry().right(), 344);
                EXPECT_LE(label->geometry().bottom(), 272);
            }
        } else {
            auto* panel = qobject_cast<QFrame*>(control);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->geometry(), row.Box);
            EXPECT_EQ(panel->frameShape(), QFrame::Panel);
            EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
            EXPECT_EQ(panel->lineWidth(), 1);
            EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus);
        }
    }
    // The window itself shows no hint either, nor does the menu bar.
    EXPECT_EQ(HintShownAt(form.Client(), QPoint(689, 272)), QString());
    EXPECT_EQ(HintShownAt(form.MainMenu(), form.MainMenu()->actionGeometry(form.HelpItem).center()),
              QString());
}

TEST(StartScreen, ShowsSilverOnTheLeftAndSkyBlueOnTheRightWithTheCreditLineOnIt) {
    TScreenFixture fixture;
    TStartScreen& form = ShowStartScreen(fixture);
    const QImage shot = form.Client()->grab().toImage();
    struct TSpot {
        const char* Where;
        QPoint At;
        QColor Colour;
    } spots[] = {
        {"left panel", {170, 20}, QColor(192, 192, 192)},
        {"left panel under its button", {170, 215}, QColor(192, 192, 192)},
        {"right panel", {520, 20}, QColor(166, 202, 240)},
        {"right panel beside the credit line", {370, 262}, QColor(166, 202, 240)},
    };
    for (const TSpot& spot : spots) {
        EXPECT_EQ(shot.pixelColor(spot.At), spot.Colour) << spot.Where;
    }
    // The credit line is opaque, filled with the right panel's sky blue.
    auto* credit = Child<QLabel>(&form, "Label3");
    EXPECT_TRUE(credit->autoFillBackground());
    const QImage line = credit->grab().toImage();
    int skyBlue = 0;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            skyBlue += line.pixelColor(x, y) == QColor(166, 202, 240) ? 1 : 0;
        }
    }
    EXPECT_GT(skyBlue, line.width() * line.height() / 2);
    // The exit button lies above both panels, either side of the seam.
    for (const QPoint seamSide : {QPoint(310, 245), QPoint(370, 245)}) {
        EXPECT_EQ(form.Client()->childAt(seamSide), form.ExitButton) << seamSide.x();
    }
}

TEST(StartScreen, FocusStartsOnTheoryAndTabWalksTheThreeButtons) {
    TScreenFixture fixture;
    TStartScreen& form = ShowStartScreen(fixture);
    EXPECT_EQ(QApplication::focusWidget(), form.TheoryButton);
    for (QPushButton* next : {form.TestingButton, form.ExitButton, form.TheoryButton}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // No button is a cancel button: Escape does nothing.
    QTest::keyClick(form.TheoryButton, Qt::Key_Escape);
    EXPECT_EQ(fixture.VisibleScreens(), QStringList{"Form1"});
    EXPECT_TRUE(fixture.Boxes.Questions.isEmpty());
}

TEST(StartScreen, MenuHasItsFiveItemsWithoutAccessKeysShortcutsOrMarks) {
    TScreenFixture fixture;
    TStartScreen& form = ShowStartScreen(fixture);
    QMenuBar* bar = form.MainMenu();
    EXPECT_EQ(bar->objectName(), QStringLiteral("MainMenu1"));
    const QList<QAction*> onBar = bar->actions();
    ASSERT_EQ(onBar.size(), 2);
    EXPECT_EQ(onBar[0], MenuItem(&form, "N1"));
    EXPECT_EQ(onBar[0]->text(), QStringLiteral("Начать"));
    EXPECT_EQ(onBar[0]->menu(), form.StartMenu);
    EXPECT_EQ(onBar[1], MenuItem(&form, "N5"));
    EXPECT_EQ(onBar[1]->text(), QStringLiteral("Справка"));
    EXPECT_EQ(onBar[1]->menu(), nullptr);  // a command on the bar itself

    const QList<QAction*> inStart = form.StartMenu->actions();
    ASSERT_EQ(inStart.size(), 3);
    const char* names[] = {"N2", "N3", "N4"};
    const char* captions[] = {"Теория", "Тестирование", "Выход"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(inStart[i], MenuItem(&form, names[i]));
        EXPECT_EQ(inStart[i]->text(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(inStart[i]->menu(), nullptr);
    }
    for (QAction* item : {onBar[0], onBar[1], inStart[0], inStart[1], inStart[2]}) {
        SCOPED_TRACE(item->objectName().toStdString());
        EXPECT_FALSE(item->text().contains(u'&'));
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_FALSE(item->isChecked());
        EXPECT_TRUE(item->isEnabled());
        EXPECT_TRUE(item->isVisible());
    }
    // The exit item looks like a plain one, and the menu shows no hints.
    EXPECT_FALSE(form.ExitItem->isCheckable());
    EXPECT_FALSE(form.StartMenu->toolTipsVisible());
}

TEST(StartScreen, TheoryAndTestingHideItAndShowTheirScreenAndItComesBackUnchanged) {
    struct TCase {
        const char* Way;
        std::function<void(TStartScreen&)> Give;
        const char* Target;
    } cases[] = {
        {"click on Button1", [](TStartScreen& f) { QTest::mouseClick(f.TheoryButton, Qt::LeftButton); },
         "Form2"},
        {"Enter on the focused Button1",
         [](TStartScreen& f) { QTest::keyClick(f.TheoryButton, Qt::Key_Return); }, "Form2"},
        {"menu item N2", [](TStartScreen& f) { f.TheoryItem->trigger(); }, "Form2"},
        {"click on Button2", [](TStartScreen& f) { QTest::mouseClick(f.TestingButton, Qt::LeftButton); },
         "Form14"},
        {"Space on the focused Button2",
         [](TStartScreen& f) {
             f.TestingButton->setFocus(Qt::TabFocusReason);
             QTest::keyClick(f.TestingButton, Qt::Key_Space);
         },
         "Form14"},
        {"menu item N3", [](TStartScreen& f) { f.TestingItem->trigger(); }, "Form14"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Way);
        TScreenFixture fixture;
        TStartScreen& form = ShowStartScreen(fixture);
        const QStringList before = Snapshot(form);
        c.Give(form);
        EXPECT_EQ(fixture.VisibleScreens(), QStringList{c.Target});
        EXPECT_TRUE(fixture.Boxes.Questions.isEmpty());
        EXPECT_TRUE(fixture.Desktop.Requests.empty());

        SwitchScreen(fixture.Screens().Screen(c.Target), form, TSwitchOrder::soHideFirst);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(Snapshot(form), before);
    }
}

// Runs the event loop with the start screen on show, gives the exit command, answers
// the real confirmation box and gives the loop's status: 0 when the program ended
// (the main window closed), 7 when it runs on, 99 when it hung.
int ExitAnswered(TScreenFixture& fixture, const std::function<void(TStartScreen&)>& ask,
                 const std::function<void(QMessageBox&)>& answer, QStringList& questions) {
    auto& form = fixture.Form<TStartScreen>("Form1");
    SetDialogs(nullptr);  // the real boxes

    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        answerer.stop();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        questions << box->text();
        answer(*box);
    });
    answerer.start(5);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);

    QTimer::singleShot(0, &form, [&] {
        ask(form);
        // Runs only if the command left the loop going.
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    const int status = QApplication::exec();
    SetDialogs(&fixture.Boxes);
    return status;
}

TEST(StartScreen, ExitAsksOnceAndOnlyYesEndsTheProgram) {
    struct TAsk {
        const char* Way;
        std::function<void(TStartScreen&)> Give;
    } asks[] = {
        {"Button3", [](TStartScreen& f) { QTest::mouseClick(f.ExitButton, Qt::LeftButton); }},
        {"menu item N4", [](TStartScreen& f) { f.ExitItem->trigger(); }},
    };
    struct TAnswer {
        const char* Way;
        std::function<void(QMessageBox&)> Give;
        bool Yes;
    } answers[] = {
        {"Enter on the default Yes", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, true},
        {"Alt+Y", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Y, Qt::AltModifier); }, true},
        {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, false},
        {"Alt+N", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_N, Qt::AltModifier); }, false},
        {"the box's close box", [](QMessageBox& b) { b.close(); }, false},
    };
    for (const TAsk& ask : asks) {
        for (const TAnswer& answer : answers) {
            SCOPED_TRACE(std::string(ask.Way) + ", " + answer.Way);
            TScreenFixture fixture;
            QStringList questions;
            TStartScreen& form = ShowStartScreen(fixture);
            const QStringList before = Snapshot(form);
            const int status = ExitAnswered(fixture, ask.Give, answer.Give, questions);
            EXPECT_EQ(questions, QStringList{ExitQuestion});
            if (answer.Yes) {
                EXPECT_EQ(status, 0);
                EXPECT_FALSE(form.isVisible());
                EXPECT_TRUE(fixture.VisibleScreens().isEmpty());
            } else {
                EXPECT_EQ(status, 7);
                EXPECT_EQ(fixture.VisibleScreens(), QStringList{"Form1"});
                form.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
                EXPECT_EQ(Snapshot(form), before);
            }
        }
    }
}

TEST(StartScreen, ItsCloseBoxEndsTheProgramWithoutAQuestion) {
    TScreenFixture fixture;
    TStartScreen& form = ShowStartScreen(fixture);
    QTimer::singleShot(0, &form, [&] {
        form.close();
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(fixture.Boxes.Questions.isEmpty());
    EXPECT_TRUE(fixture.VisibleScreens().isEmpty());
}

TEST(StartScreen, HelpOnTheMenuBarMakesTheFixedRequestEachTimeAndTheScreenStays) {
    TScreenFixture fixture;
    TStartScreen& form = ShowStartScreen(fixture);
    const QStringList before = Snapshot(form);
    QMenuBar* bar = form.MainMenu();
    for (int choice = 1; choice <= 2; ++choice) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form.HelpItem).center());
        ASSERT_EQ(fixture.Desktop.Requests.size(), std::size_t(choice));
    }
    for (const THelpRequest& request : fixture.Desktop.Requests) {
        EXPECT_EQ(request.Document, "СПРАВКА.HLP");
    }
    EXPECT_EQ(fixture.VisibleScreens(), QStringList{"Form1"});
    EXPECT_TRUE(fixture.Boxes.Questions.isEmpty());
    EXPECT_TRUE(fixture.Boxes.Messages.isEmpty());
    EXPECT_EQ(Snapshot(form), before);
    EXPECT_EQ(QApplication::focusWidget(), form.TheoryButton);
}

TEST(StartScreen, AFailedHelpRequestShowsNothingAndChangesNothing) {
    TScreenFixture fixture;
    TStartScreen& form = ShowStartScreen(fixture);
    const QStringList before = Snapshot(form);
    // The real shell, from an empty folder and with no opener on PATH: the
    // request finds no document, or no opener to hand it to.
    const QTemporaryDir empty;
    const QString folder = QDir::currentPath();
    const QByteArray path = qgetenv("PATH");
    QDir::setCurrent(empty.path());
    qputenv("PATH", empty.path().toLocal8Bit());
    SetShell(nullptr);
    ASSERT_NE(dynamic_cast<TDesktopShell*>(&Shell()), nullptr);
    form.HelpItem->trigger();
    form.HelpItem->trigger();
    QApplication::processEvents();
    SetShell(&fixture.Desktop);
    qputenv("PATH", path);
    QDir::setCurrent(folder);

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            shown << window->objectName() + QLatin1Char(':') + window->windowTitle();
        }
    }
    EXPECT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
    EXPECT_EQ(fixture.VisibleScreens(), QStringList{"Form1"});
    EXPECT_TRUE(form.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), form.TheoryButton);
    EXPECT_EQ(Snapshot(form), before);
    EXPECT_TRUE(fixture.Boxes.Messages.isEmpty());
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's rules, on plain forms: main window, close boxes, outer size,
// coming back as left, and the event loop's start and end.

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/ScreenSet.h"
#include "core/SwitchScreen.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"

namespace {

const TFormLayout WithMenu{"С меню", 100, 120, 400, 300, QColor(192, 192, 192), true};
const TFormLayout WithoutMenu{"Без меню", 150, 90, 500, 250, QColor(166, 202, 240), false};

// Fifteen plain forms, those with an odd number with a menu, each with two buttons.
class TPlainForms {
public:
    TPlainForms()
        : screens_([](TScreenId id, ScreenSet& set) -> std::unique_ptr<TScreen> {
              const bool odd = (ScreenName(id).back() - '0') % 2 == 1;
              auto form = std::make_unique<TForm>(set, odd ? WithMenu : WithoutMenu);
              if (form->Layout().HasMenu) {
                  AddMenuItem(form->MainMenu(), "N1", QStringLiteral("Пункт"));
              }
              AddButton(form->Client(), "Button1", QRect(8, 8, 100, 25), QStringLiteral("Первая"), WindowFont());
              AddButton(form->Client(), "Button2", QRect(8, 40, 100, 25), QStringLiteral("Вторая"), WindowFont());
              return form;
          }) {}

    TForm& Form(std::string_view name) { return dynamic_cast<TForm&>(screens_.Screen(name)); }
    int VisibleCount() {
        int visible = 0;
        for (std::string_view name : ScreenSet::Names) {
            visible += screens_.Screen(name).Visible() ? 1 : 0;
        }
        return visible;
    }

private:
    ScreenSet screens_;
};

TEST(Form, FirstFormBuiltIsTheMainWindowAndAllStartHidden) {
    TPlainForms forms;
    EXPECT_EQ(TForm::MainForm(), &forms.Form("Form1"));
    EXPECT_EQ(forms.VisibleCount(), 0);
}

TEST(Form, MainFormIsGoneWithItsSet) {
    { TPlainForms forms; }
    EXPECT_EQ(TForm::MainForm(), nullptr);
}

// The outer sizes count a 4 px frame each side, a 26 px title bar and, with a
// menu, a 20 px menu bar.
TEST(Form, ClientAreaIsTheOuterSizeLessFrameTitleBarAndMenuBar) {
    TPlainForms forms;
    struct TCase {
        const char* Name;
        int ClientWidth;
        int ClientHeight;
    } cases[] = {{"Form1", 392, 246}, {"Form2", 492, 216}};
    for (const TCase& c : cases) {
        TForm& form = forms.Form(c.Name);
        form.Show();
        EXPECT_EQ(form.Client()->size(), QSize(c.ClientWidth, c.ClientHeight)) << c.Name;
        const int menu = form.Layout().HasMenu ? form.menuBar()->height() : 0;
        EXPECT_EQ(form.size(), QSize(c.ClientWidth, c.ClientHeight + menu)) << c.Name;
        EXPECT_EQ(form.pos(), QPoint(form.Layout().Left, form.Layout().Top)) << c.Name;
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(form.Layout().Caption));
        EXPECT_EQ(form.Client()->palette().color(QPalette::Window), form.Layout().Colour);
        form.Hide();
    }
}

TEST(PlaceInside, KeepsAWindowThatFitsAndMovesOneThatReachesPastTheArea) {
    const QRect small(0, 0, 640, 480);
    const QRect panelled(0, 30, 1024, 570);  // a panel along the top
    struct TCase {
        const char* What;
        QRect Window;  // the frame's rectangle where the form's Left and Top put it
        QRect Area;
        QPoint Expected;
    } cases[] = {
        {"fits", QRect(199, 169, 798, 534), QRect(0, 0, 1280, 1024), QPoint(199, 169)},
        {"fits to the last pixel", QRect(100, 100, 540, 380), small, QPoint(100, 100)},
        {"past the bottom", QRect(199, 169, 798, 534), QRect(0, 0, 1024, 600), QPoint(199, 66)},
        {"past the right", QRect(500, 100, 300, 200), small, QPoint(340, 100)},
        {"wider and taller than the area", QRect(199, 169, 798, 534), small, QPoint(0, 0)},
        {"wider only", QRect(203, 180, 706, 357), small, QPoint(0, 123)},
        {"above a panel", QRect(203, 10, 300, 200), panelled, QPoint(203, 30)},
        {"taller than a panelled area", QRect(199, 169, 798, 600), panelled, QPoint(199, 30)},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PlaceInside(c.Window, c.Area), c.Expected) << c.What;
    }
}

TEST(Form, ComesBackWhereAndAsLargeAsItWasLeftWithItsFocus) {
    TPlainForms forms;
    TForm& form = forms.Form("Form3");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* second = form.findChild<QPushButton*>(QStringLiteral("Button2"));
    second->setFocus();
    form.setGeometry(QRect(QPoint(321, 234), form.size() + QSize(40, 30)));
    const QRect left = form.geometry();
    SwitchScreen(form, forms.Form("Form4"), TSwitchOrder::soHideFirst);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forms.Form("Form4")));
    SwitchScreen(forms.Form("Form4"), form, TSwitchOrder::soHideFirst);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.geometry(), left);
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(forms.VisibleCount(), 1);
}

// Runs the loop, closes the form once it runs and gives the loop's status: 0 when
// the close ended the run, 7 when the run went on.
int LoopStatusAfterClosing(TForm& form) {
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    QTimer::singleShot(0, &form, [&] {
        form.close();
        fallback.start(50);
    });
    return QApplication::exec();
}

TEST(Form, ClosingTheLastScreenOnShowEndsTheRunAndAnyOtherCloseOnlyHides) {
    struct TCase {
        const char* What;
        const char* Closed;
        const char* AlsoShown;  // or null
        int Status;
    } cases[] = {
        {"a screen alone on show", "Form5", nullptr, 0},
        {"a screen without a menu alone on show", "Form6", nullptr, 0},
        {"a screen beside another", "Form5", "Form6", 7},
        {"the main window beside another", "Form1", "Form6", 0},
        {"a hidden screen beside one on show", "Form4", "Form6", 7},
    };
    for (const TCase& c : cases) {
        TPlainForms forms;
        if (c.AlsoShown != nullptr) {
            forms.Form(c.AlsoShown).Show();
        }
        if (std::string_view(c.Closed) != "Form4") {
            forms.Form(c.Closed).Show();
        }
        EXPECT_EQ(LoopStatusAfterClosing(forms.Form(c.Closed)), c.Status) << c.What;
        EXPECT_FALSE(forms.Form(c.Closed).Visible()) << c.What;
        EXPECT_EQ(forms.VisibleCount(), c.AlsoShown != nullptr ? 1 : 0) << c.What;
    }
}

TEST(Form, HidingTheMainWindowEndsNothing) {
    TPlainForms forms;
    QTimer::singleShot(0, &forms.Form("Form1"), [&] {
        forms.Form("Form1").Show();
        forms.Form("Form1").Hide();
        QTimer::singleShot(50, &forms.Form("Form1"), [] { QCoreApplication::exit(7); });
    });
    EXPECT_EQ(QApplication::exec(), 7);
}

TEST(Form, ACloseWhileAModalBoxIsOpenIsIgnored) {
    TPlainForms forms;
    TForm& page = forms.Form("Form5");
    page.Show();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("box"), QStringLiteral("text"), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    bool closed = true;
    QTimer::singleShot(0, &box, [&] {
        closed = page.close();
        QTimer::singleShot(50, &box, [&] { box.accept(); });
    });
    box.exec();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(page.Visible());
    EXPECT_EQ(LoopStatusAfterClosing(page), 0);
}

TEST(EventLoop, ShowsTheMainFormFirstAndEndsWithZeroWhenItIsClosed) {
    TPlainForms forms;
    int visibleAtStart = -1;
    bool mainVisibleAtStart = false;
    QTimer::singleShot(50, [&] {
        visibleAtStart = forms.VisibleCount();
        mainVisibleAtStart = forms.Form("Form1").Visible();
        // Another screen closed beside the main window keeps the loop going.
        forms.Form("Form2").Show();
        forms.Form("Form2").close();
        QTimer::singleShot(20, [&] { forms.Form("Form1").close(); });
    });
    EXPECT_EQ(RunEventLoop(), 0);
    EXPECT_EQ(visibleAtStart, 1);
    EXPECT_TRUE(mainVisibleAtStart);
}

TEST(EventLoop, MainFormClosedWhileHiddenStillEndsTheLoop) {
    TPlainForms forms;
    QTimer::singleShot(30, [&] {
        SwitchScreen(forms.Form("Form1"), forms.Form("Form7"), TSwitchOrder::soHideFirst);
        forms.Form("Form1").close();
    });
    EXPECT_EQ(RunEventLoop(), 0);
}

}  // namespace

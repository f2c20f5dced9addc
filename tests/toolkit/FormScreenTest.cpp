// The window layer's rules, on plain forms: main window, close boxes, outer size,
// coming back as left, and the event loop's start and end.

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/ScreenSet.h"
#include "core/SwitchScreen.h"
#include "toolkit/Application.h"
#include "toolkit/Colours.h"
#include "toolkit/Controls.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"

namespace {

const TFormLayout WithMenu{"С меню", 100, 120, 400, 300, clSilver, true};
const TFormLayout WithoutMenu{"Без меню", 150, 90, 500, 250, clSkyBlue, false};

// Fifteen plain forms, those with an odd number with a menu, each with two buttons.
class TPlainForms {
public:
    TPlainForms()
        : screens_([](std::string_view name, ScreenSet& set) -> std::unique_ptr<TScreen> {
              const bool odd = (name.back() - '0') % 2 == 1;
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

TEST(Form, ClientAreaIsTheOuterSizeLessTheReferenceFrameTitleAndMenu) {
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

TEST(Form, ClosingAnotherFormOnlyHidesItAndTheProgramRunsOn) {
    TPlainForms forms;
    TForm& page = forms.Form("Form5");
    page.Show();
    bool loopEnded = false;
    QObject guard;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &guard, [&] { loopEnded = true; });
    EXPECT_TRUE(page.close());
    QApplication::processEvents();
    EXPECT_FALSE(page.Visible());
    EXPECT_EQ(forms.VisibleCount(), 0);
    EXPECT_FALSE(loopEnded);
    // Hiding the main window ends nothing either.
    forms.Form("Form1").Show();
    forms.Form("Form1").Hide();
    QApplication::processEvents();
    EXPECT_FALSE(loopEnded);
}

TEST(EventLoop, ShowsTheMainFormFirstAndEndsWithZeroWhenItIsClosed) {
    TPlainForms forms;
    int visibleAtStart = -1;
    bool mainVisibleAtStart = false;
    QTimer::singleShot(50, [&] {
        visibleAtStart = forms.VisibleCount();
        mainVisibleAtStart = forms.Form("Form1").Visible();
        // Another screen closed first keeps the loop going.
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

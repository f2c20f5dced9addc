// SPDX-License-Identifier: GPL-3.0-or-later
// Input that reaches a screen after it was hidden, as the window system delivers
// what was already on its way (the second click of a fast double click, the
// repeats of a held key): it runs no command. Found by the random walk: a held
// Enter on "Выход из теста", answered Yes, asked the question again from the
// hidden test screen.

#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "screens/Form1.h"
#include "support/ScreenTesting.h"
#include "screens/Form14.h"
#include "screens/Form16.h"

namespace {

int timestamp = 100000;

// A press and a release at the middle of the control, through its window, with
// nothing handled in between.
void ClickThroughWindow(QWidget* control) {
    QWidget* window = control->window();
    const QPointF at = control->mapTo(window, control->rect().center());
    QWindow* handle = window->windowHandle();
    timestamp += 1000;
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    qt_handleMouseEvent(handle, at, handle->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp + 1);
}

void ReturnThroughWindow(QWidget* window, bool repeat) {
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                      QStringLiteral("\r"), repeat);
    qt_handleKeyEvent(window->windowHandle(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                      QStringLiteral("\r"), repeat);
}

class HiddenFormInput : public ::testing::Test {
protected:
    void SetUp() override {
        auto& start = Program.Form<TForm1>("Form1");
        start.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
        start.Button2Click();
        Program.Form<TForm14>("Form14").Button2Click();
        ASSERT_EQ(Program.VisibleScreens(), QStringList{QStringLiteral("Form16")});
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Test));
    }

    TScreenFixture Program;
    TForm16& Test = Program.Form<TForm16>("Form16");
};

TEST_F(HiddenFormInput, AHeldEnterOnTheLeaveCommandAsksOnceAndLeaves) {
    Test.Button1->setFocus();
    Program.Boxes.AnswerNext(true);
    Program.Boxes.AnswerNext(true);
    // The first Enter asks and leaves; its repeats were already on their way to the test screen.
    ReturnThroughWindow(&Test, false);
    ReturnThroughWindow(&Test, true);
    ReturnThroughWindow(&Test, true);
    QApplication::processEvents();
    EXPECT_EQ(Program.Boxes.Questions.size(), 1);
    EXPECT_EQ(Program.VisibleScreens(), QStringList{QStringLiteral("Form1")});
}

TEST_F(HiddenFormInput, AClickThatReachesAHiddenScreenGivesNoCommand) {
    Program.Boxes.AnswerNext(true);
    ClickThroughWindow(Test.Button1);  // asks, and leaves for the start screen
    ASSERT_EQ(Program.VisibleScreens(), QStringList{QStringLiteral("Form1")});
    // The test screen's buttons, pressed while it is hidden, do nothing.
    Program.Boxes.AnswerNext(true);
    const TTestPhase phase = Test.Run().Phase();
    for (QPushButton* button : {Test.Button1, Test.Button2, Test.Button3}) {
        ClickThroughWindow(button);
    }
    QApplication::processEvents();
    EXPECT_EQ(Program.Boxes.Questions.size(), 1);
    EXPECT_EQ(Test.Run().Phase(), phase);
    EXPECT_EQ(Program.VisibleScreens(), QStringList{QStringLiteral("Form1")});
}

TEST_F(HiddenFormInput, TheScreenOnShowStillTakesItsInput) {
    ClickThroughWindow(Test.Button2);  // "Принять ответ"
    EXPECT_EQ(Test.Run().Phase(), TTestPhase::tpAnswered);
    Test.Button3->setFocus();
    ReturnThroughWindow(&Test, false);  // "Следующий вопрос"
    EXPECT_EQ(Test.Run().Phase(), TTestPhase::tpQuestion);
    EXPECT_EQ(Test.Run().QuestionNumber(), 2);
}

}  // namespace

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

#include "screens/StartScreen.h"
#include "screens/TestScreen.h"
#include "screens/TestStartScreen.h"
#include "support/ScreenTesting.h"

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
        auto& start = Program.Form<TStartScreen>("Form1");
        start.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
        start.ShowTesting();
        Program.Form<TTestStartScreen>("Form14").StartTest();
        ASSERT_EQ(Program.VisibleScreens(), QStringList{QStringLiteral("Form16")});
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Test));
    }

    TScreenFixture Program;
    TTestScreen& Test = Program.Form<TTestScreen>("Form16");
};

TEST_F(HiddenFormInput, AHeldEnterOnTheLeaveCommandAsksOnceAndLeaves) {
    Test.LeaveButton->setFocus();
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
    ClickThroughWindow(Test.LeaveButton);  // asks, and leaves for the start screen
    ASSERT_EQ(Program.VisibleScreens(), QStringList{QStringLiteral("Form1")});
    // The test screen's buttons, pressed while it is hidden, do nothing.
    Program.Boxes.AnswerNext(true);
    const TTestPhase phase = Test.TestRun().Phase();
    for (QPushButton* button : {Test.LeaveButton, Test.AcceptButton, Test.NextButton}) {
        ClickThroughWindow(button);
    }
    QApplication::processEvents();
    EXPECT_EQ(Program.Boxes.Questions.size(), 1);
    EXPECT_EQ(Test.TestRun().Phase(), phase);
    EXPECT_EQ(Program.VisibleScreens(), QStringList{QStringLiteral("Form1")});
}

TEST_F(HiddenFormInput, TheScreenOnShowStillTakesItsInput) {
    ClickThroughWindow(Test.AcceptButton);  // "Принять ответ"
    EXPECT_EQ(Test.TestRun().Phase(), TTestPhase::tpAnswered);
    Test.NextButton->setFocus();
    ReturnThroughWindow(&Test, false);  // "Следующий вопрос"
    EXPECT_EQ(Test.TestRun().Phase(), TTestPhase::tpQuestion);
    EXPECT_EQ(Test.TestRun().QuestionNumber(), 2);
}

}  // namespace

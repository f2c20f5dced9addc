// SPDX-License-Identifier: GPL-3.0-or-later
// The test start screen: its layout, the instruction's three lines, help (its
// switches are the switch-order test's) and where the keyboard focus stands when
// it shows.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include "core/SwitchScreen.h"
#include "screens/TestStartScreen.h"
#include "support/ScreenTesting.h"

namespace {

// Checks one form built by the fixture, in two ways. The tests of layout, instruction and menu
// read properties straight from the form without showing it. The tests of help and focus first
// call ShowFromStartScreen, because keyboard focus exists only in an active window, and then press
// keys or trigger actions and ask the fixture which screens are visible. Expected values are
// written out as literals, so a change to the form's texts or geometry has to be repeated here.
const QString Instruction =
    QStringLiteral("Для того чтобы начать тест       нажмите кнопку      \"НАЧАТЬ ТЕСТ\"");

// The lines a word-wrapping label breaks its text into, without their trailing blanks.
QStringList WrappedLines(const QLabel& label) {
    // Repeats the label's line breaking outside the widget, from the same text, font, alignment
    // and width, since QLabel has no call that reports its lines.
    QTextLayout layout(label.text(), label.font());
    QTextOption option(label.alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine returns an invalid line once the text is used up, which ends the loop. The width
    // has to be set before textLength is read, because setting it is what decides where the line
    // breaks.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.width());
        lines.push_back(label.text().mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    for (QString& line : lines) {
        // The blanks at a break stay with the line before it, so the first line arrives as "Для
        // того чтобы начать тест" plus a run of blanks. Only the end is cut; blanks inside a line
        // would still show up in a comparison.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
    }
    return lines;
}

class TestStartScreen : public ::testing::Test {
protected:
    // Must stay declared before Form: members are initialised in declaration order, and Form is
    // obtained from Screens.
    TScreenFixture Screens;
    TTestStartScreen& Form = Screens.Form<TTestStartScreen>("Form14");

    // As the start screen's testing command does; each window is let become
    // active before the next command, as it is between two commands of a user.
    void ShowFromStartScreen() {
        // Returns void because the ASSERT macros need it. Form1 has to be shown first, as it is
        // the screen being left. The second wait matters to callers: QApplication::focusWidget()
        // is null while no window of the application is active.
        TForm& form1 = Screens.Form<TForm>("Form1");
        form1.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
        SwitchScreen(form1, Form, TSwitchOrder::soHideFirst);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    }
};

TEST_F(TestStartScreen, WindowAndControlsAsLaidOut) {
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Начало теста"));
    EXPECT_EQ(Form.Client()->size(), QSize(464, 305));
    EXPECT_EQ(Form.Client()->palette().color(QPalette::Window), QColor(166, 202, 240));

    struct TCase {
        const char* Name;
        QRect Box;
        QString Text;
        int FontHeight;
        bool Bold;
        QString Hint;
    };
    // Boxes are x, y, width, height inside the client area. Button2 ends at 160 + 105 = 265, above
    // the lower pair at 280; those end at 297 of 305. Button1 ends at 8 + 217 = 225, left of
    // Button3 at 240.
    const TCase cases[] = {
        {"Button2",
         {64, 160, 337, 105},
         QStringLiteral("НАЧАТЬ ТЕСТ"),
         32,
         true,
         QStringLiteral("Нажмите чтобы начать ТЕСТ")},
        {"Button1",
         {8, 280, 217, 17},
         QStringLiteral("Назад в начальное меню"),
         11,
         false,
         QStringLiteral("Нажмите для возврата в начальное меню")},
        {"Button3",
         {240, 280, 217, 17},
         QStringLiteral("Перейти к теории"),
         11,
         false,
         QStringLiteral("Нажмите для перехода в меню выбора фигур и изучения теоритической части")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* button = Child<QPushButton>(Form.Client(), c.Name);
        EXPECT_EQ(button->geometry(), c.Box);
        EXPECT_EQ(button->text(), c.Text);
        EXPECT_EQ(button->font().pixelSize(), c.FontHeight);
        EXPECT_EQ(button->font().bold(), c.Bold);
        EXPECT_EQ(button->toolTip(), c.Hint);
        EXPECT_EQ(button->accessibleDescription(), c.Hint);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), c.Text);
        EXPECT_TRUE(button->isEnabled());
        // isHidden, not isVisible: the form is not shown in this test, and a child of an unshown
        // window is never visible even when nothing has hidden it.
        EXPECT_FALSE(button->isHidden());
    }

    // Creation order, which is drawing order.
    QStringList order;
    for (QObject* child : Form.Client()->children()) {
        // Children without an object name are skipped, so only named controls count towards the
        // order.
        if (!child->objectName().isEmpty()) {
            order.push_back(child->objectName());
        }
    }
    EXPECT_EQ(order, (QStringList{"Label1", "Button2", "Button1", "Button3"}));

    // Tab order: Button1, Button2, Button3, and round again.
    EXPECT_EQ(Form.BackButton->nextInFocusChain(), Form.StartButton);
    EXPECT_EQ(Form.StartButton->nextInFocusChain(), Form.TheoryButton);
}

TEST_F(TestStartScreen, InstructionWrapsIntoThreeCentredLinesKeepingItsBlanks) {
    QLabel* label = Form.InstructionLabel;
    EXPECT_EQ(label->text(), Instruction);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);  // rich text would fold the runs of blanks
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_EQ(label->font().pixelSize(), 32);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->pos(), QPoint(16, 32));
    // The wrapping below depends on this width together with the 32 pixel bold font; changing
    // either can move the breaks.
    EXPECT_EQ(label->width(), 425);

    EXPECT_EQ(WrappedLines(*label),
              (QStringList{QStringLiteral("Для того чтобы начать тест"), QStringLiteral("нажмите кнопку"),
                           QStringLiteral("\"НАЧАТЬ ТЕСТ\"")}));
    const int lineSpacing = QFontMetrics(label->font()).lineSpacing();
    EXPECT_GE(label->height(), 3 * lineSpacing - 1);
    // Three lines in 111 pixels allow 37 each. From the top at 32 the label then reaches 142 at
    // most, above the start button at 160.
    EXPECT_LE(label->height(), 111);
    // The next control starts below the three lines.
    EXPECT_LE(label->geometry().bottom(), Form.StartButton->y());
}

TEST_F(TestStartScreen, MenuOffersTheThreeWaysAndHelp) {
    QMenuBar* bar = Form.MainMenu();
    const QList<QAction*> top = bar->actions();
    // Fatal, because top[0] and top[1] are read next; the null check on the menu likewise guards
    // the loop over its actions.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->objectName(), QStringLiteral("N1"));
    EXPECT_EQ(top[0]->text(), QStringLiteral("Переход"));
    ASSERT_NE(top[0]->menu(), nullptr);
    EXPECT_EQ(top[1], Form.HelpItem);
    EXPECT_EQ(Form.HelpItem->text(), QStringLiteral("Справка"));
    // Having no submenu, the item acts directly when triggered, which the help test relies on.
    EXPECT_EQ(Form.HelpItem->menu(), nullptr);

    QStringList items;
    for (QAction* item : top[0]->menu()->actions()) {
        items.push_back(item->objectName() + QLatin1Char(' ') + item->text());
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("N2 Начать тест"), QStringLiteral("N3 В начальное меню"),
                                  QStringLiteral("N4 Перейти к ТЕОРИИ")}));
}

TEST_F(TestStartScreen, HelpOpensTheHelpDocumentAndStaysHere) {
    ShowFromStartScreen();
    Form.HelpItem->trigger();
    // The fixture's Desktop records the request, so the test reads the document name from there;
    // the size is asserted before the first entry is read.
    ASSERT_EQ(Screens.Desktop.Requests.size(), 1u);
    EXPECT_EQ(Screens.Desktop.Requests[0].Document, "СПРАВКА.HLP");
    EXPECT_EQ(Screens.VisibleScreens(), QStringList{"Form14"});
}

TEST_F(TestStartScreen, FirstShownFocusIsOnBackAndEnterGoesBack) {
    ShowFromStartScreen();
    EXPECT_EQ(QApplication::focusWidget(), Form.BackButton);
    TypeKey(Form.BackButton, Qt::Key_Return);
    EXPECT_EQ(Screens.VisibleScreens(), QStringList{"Form1"});
}

TEST_F(TestStartScreen, ShownAgainFocusReturnsToTheControlThatHadIt) {
    ShowFromStartScreen();
    Form.TheoryButton->setFocus(Qt::TabFocusReason);
    TypeKey(Form.TheoryButton, Qt::Key_Space);  // to the theory
    ASSERT_EQ(Screens.VisibleScreens(), QStringList{"Form2"});
    // ShowFromStartScreen handles only Form1 and Form14, so the theory screen is put away by hand.
    Screens.Form<TForm>("Form2").Hide();
    ShowFromStartScreen();
    EXPECT_EQ(QApplication::focusWidget(), Form.TheoryButton);

    // Tab from the last button wraps round to Back. Focus is moved before the click because
    // click() does not move it itself. This second round shows that the focus follows the latest
    // control, where the first showed that it is not reset to Back.
    TypeKey(Form.TheoryButton, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form.BackButton);
    Form.BackButton->click();
    ShowFromStartScreen();
    EXPECT_EQ(QApplication::focusWidget(), Form.BackButton);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The test screen, driven as a user drives it: figures come from a script put in
// place before the screens are built, and the screen is reached the way a user
// reaches it, from the start screen through the test start screen.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/FigureCatalogue.h"
#include "core/FigureDraw.h"
#include "core/QuestionBank.h"
#include "screens/StartScreen.h"
#include "screens/TestScreen.h"
#include "screens/TestStartScreen.h"
#include "support/PictureShown.h"
#include "support/ScreenTesting.h"
#include "toolkit/Fonts.h"
#include "toolkit/PictureBox.h"

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// GoogleTest finds these printers by argument-dependent lookup, so they stand in the global
// namespace beside the Qt types. Each text goes on its own line, quoted by the overload above,
// which makes two long lists easy to compare; an empty list prints as "{ }".
void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << "{";
    for (const QString& text : texts) {
        *out << "\n  ";
        PrintTo(text, out);
    }
    *out << " }";
}

namespace {

// A string_view need not end in a zero byte, so the length is passed along instead of letting Qt
// look for the end. The bytes are read as UTF-8.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Compared character for character with what the scripted box recorded, so a change of wording on
// the screen has to be made here too.
const QString LeaveQuestion = QStringLiteral("вы хотите закончить тест?");

// Hands out the figures of a script in turn, over and over; the real draw comes
// back when it goes.
class TScriptedDraw {
public:
    // The list must not be empty: the index is taken modulo its size. With {5, 8} the draws are 5,
    // 8, 5, 8 and so on. The lambda keeps the address of this object, so the object has to stay
    // where it is for as long as the source is installed.
    explicit TScriptedDraw(std::vector<TFigureIndex> figures) : figures_(std::move(figures)) {
        SetFigureDrawSource([this] { return figures_[drawn_++ % figures_.size()]; });
    }
    // An empty function takes the lambda out while the members it reads still exist, since a
    // destructor's body runs before the members are destroyed.
    ~TScriptedDraw() { SetFigureDrawSource({}); }
    // A copy would not be the object the installed lambda points at, yet its destructor would
    // remove the source all the same.
    TScriptedDraw(const TScriptedDraw&) = delete;
    TScriptedDraw& operator=(const TScriptedDraw&) = delete;

private:
    std::vector<TFigureIndex> figures_;
    // Counts draws over the whole life of the object, not per run: a test that is restarted goes
    // on in the script where the run before it stopped.
    std::size_t drawn_ = 0;
};

// The fifteen screens built with a scripted draw, and what a user does on the test screen.
class TOpenTestScreen {
    // Members are destroyed in reverse order, so the screens are also gone before the scripted
    // draw is taken out.
    TScriptedDraw draw_;  // first: in place before the screens are built

public:
    explicit TOpenTestScreen(std::vector<TFigureIndex> figures) : draw_(std::move(figures)) {}

    // Has to stay between draw_ and Form: building the screens already draws a figure, and Form is
    // a reference taken from this fixture.
    TScreenFixture Screens{};
    TTestScreen& Form = Screens.Form<TTestScreen>("Form16");

    // Index 0 to 3 stands for option 1 to 4, so callers that count from one subtract one.
    std::array<QRadioButton*, 4> Options() const {
        return {Form.Option1, Form.Option2, Form.Option3, Form.Option4};
    }

    // Start screen, "Тестирование", "НАЧАТЬ ТЕСТ", each window let become active in turn.
    void Enter() {
        // Works for the first visit and for a return. The ASSERT lines end only this function when
        // they fail; the calling test runs on.
        auto& startScreen = Screens.Form<TStartScreen>("Form1");
        auto& testStartScreen = Screens.Form<TTestStartScreen>("Form14");
        // After the test has been left the start screen is already up, and then it is used as it
        // stands.
        if (!startScreen.Visible()) {
            startScreen.Show();
        }
        // Qt gives the keyboard focus to a widget of the active window, so the focus checks made
        // after Enter depend on these waits.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&startScreen));
        startScreen.TestingButton->click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&testStartScreen));
        testStartScreen.StartButton->click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        ASSERT_EQ(Screens.VisibleScreens(), QStringList{"Form16"});
    }

    // Selects option 1..4 (0: none) and accepts it.
    void Answer(int option) {
        if (option > 0) {
            // The option is selected by a click, as a user does it, so the radio buttons' own
            // exclusion is at work too.
            Options()[option - 1]->click();
        }
        // click() does nothing on a disabled button, so answering a question that has already been
        // accepted leaves the run as it is.
        Form.AcceptButton->click();
    }
    void Next() { Form.NextButton->click(); }

    // Answers the current question right or wrong, then asks for the next one.
    void AnswerAndGoOn(bool right) {
        // The right option is read from the run itself, because it belongs to the question now on
        // the screen; it must be read before Next replaces that question.
        const int correct = Form.TestRun().CurrentQuestion().CorrectOption;
        // The wrong choice is the option after the right one, going round: 1 gives 2, 3 gives 4,
        // and 4 gives 4 % 4 + 1 = 1. It stays within 1 to 4 and never equals the right one.
        Answer(right ? correct : correct % 4 + 1);
        Next();
    }

    // The names of the controls not hidden, in creation order.
    QStringList ShownControls() const {
        QStringList shown;
        // isHidden() tells whether the control itself was hidden, whereas isVisible() would be
        // false for all of them while the screen is not shown. That lets the controls be checked
        // before the screen first appears.
        for (QWidget* control : Controls()) {
            if (!control->isHidden()) {
                shown.push_back(control->objectName());
            }
        }
        return shown;
    }

    // The filter matches part of a name; among the controls of this screen just the picture boxes,
    // Image1 to Image11, contain "Image".
    QStringList ShownPictureBoxes() const { return ShownControls().filter(QStringLiteral("Image")); }

    QStringList OptionTexts() const {
        QStringList texts;
        for (QRadioButton* radio : Options()) {
            texts.push_back(radio->text());
        }
        return texts;
    }

    // Everything a user can see of every control: shown, enabled, selected, text.
    QStringList State() const {
        // One line per control, such as "Button3 shown disabled [text]", with "checked" before the
        // bracket for a selected option. Two equal lists therefore mean the same controls in the
        // same order and condition, and a failure shows which line differs.
        QStringList state;
        for (QWidget* control : Controls()) {
            QString line = control->objectName() + (control->isHidden() ? " hidden" : " shown") +
                           (control->isEnabled() ? " enabled" : " disabled");
            if (auto* label = qobject_cast<QLabel*>(control)) {
                line += " [" + label->text() + "]";
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                line += (button->isChecked() ? " checked [" : " [") + button->text() + "]";
            }
            state.push_back(line);
        }
        return state;
    }

private:
    // Looks at the direct children of the client area, which Qt keeps in creation order. Children
    // without a name, or that are no widgets, are left out, so they cannot disturb the comparisons
    // with lists of names.
    std::vector<QWidget*> Controls() const {
        std::vector<QWidget*> controls;
        for (QObject* child : Form.Client()->children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->objectName().isEmpty()) {
                controls.push_back(widget);
            }
        }
        return controls;
    }
};

// The expected texts come straight from the question bank. The load point is part of the question
// asked for, so a test must name the one by which its question came up: creation, next or restart.
QStringList OptionsOf(TFigureIndex figure, TLoadPoint point) {
    QStringList texts;
    for (std::string_view option : QuestionBank::GetQuestion(figure, point).Options) {
        texts.push_back(Text(option));
    }
    return texts;
}

// Reads the prompt at the creation load point, yet the tests also compare it with questions loaded
// as next or after a restart. This holds as long as a figure has the same prompt at each of them.
QString PromptOf(TFigureIndex figure) {
    return Text(QuestionBank::PromptText(QuestionBank::GetQuestion(figure, TLoadPoint::lpCreate).Prompt));
}

// In creation order, as ShownControls() gives them; that is why the leave button, Button1, stands
// before the restart button, Button4.
const QStringList ResultsControls = {"Label4", "Button1", "Button4"};

// Also in creation order. Of the eleven picture boxes just the one of the figure is expected,
// Image6 for figure 6, and the result line and the restart button are absent.
QStringList QuestionControls(TFigureIndex figure) {
    return {"Label1",       "Label2",       "Label3",       QStringLiteral("Image%1").arg(figure),
            "Button2",      "RadioButton1", "RadioButton2", "RadioButton3",
            "RadioButton4", "Button1",      "Button3"};
}

// With a script of one figure every draw gives 6, so the layout is looked at with a known question
// loaded.
TEST(TestScreen, ControlsAsLaidOutInCreationAndTabOrder) {
    TOpenTestScreen test({6});
    TTestScreen& form = test.Form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ТЕСТ"));
    EXPECT_EQ(form.Client()->size(), QSize(782, 470));
    EXPECT_EQ(form.Client()->palette().color(QPalette::Window), QColor(166, 202, 240));

    const QString pictureHint = QStringLiteral("Изображение фигуры для которой вам нужно выбрать формулу");
    struct TCase {
        const char* Name;
        QRect Box;  // for a label that sizes itself, only its place counts
        int FontHeight;
        QString Hint;
    };
    // The rows stand in creation order, because their order is compared with the children of the
    // client area below. A new control needs its row at the right place. A font height of 0 means
    // that the height is not checked.
    const TCase cases[] = {
        {"Label1", {16, 16, 146, 37}, 32, {}},
        {"Label2", {168, 16, 16, 37}, 32, {}},
        {"Label3", {376, 0, 343, 96}, 19, {}},
        {"Image1", {16, 72, 313, 185}, 0, pictureHint},
        {"Image2", {48, 64, 217, 193}, 0, pictureHint},
        {"Image3", {64, 80, 177, 137}, 0, pictureHint},
        {"Image4", {48, 72, 217, 185}, 0, pictureHint},
        {"Image5", {48, 56, 233, 233}, 0, pictureHint},
        {"Image6", {64, 72, 185, 185}, 0, pictureHint},
        {"Image7", {64, 72, 185, 185}, 0, pictureHint},
        {"Image8", {64, 64, 169, 185}, 0, pictureHint},
        {"Image9", {64, 72, 169, 185}, 0, pictureHint},
        {"Image10", {64, 80, 177, 169}, 0, pictureHint},
        {"Image11", {72, 88, 169, 169}, 0, pictureHint},
        {"Label4", {40, 128, 16, 68}, 48, QStringLiteral("Ваш результат тестирования")},
        {"Button2", {416, 352, 169, 25}, 11, QStringLiteral("Нажмите для принятия ответа")},
        {"RadioButton1", {392, 120, 337, 41}, 19, QStringLiteral("Вариант ответа №1")},
        {"RadioButton2", {392, 176, 337, 41}, 19, QStringLiteral("Вариант ответа №2")},
        {"RadioButton3", {392, 232, 337, 41}, 19, QStringLiteral("Вариант ответа №3")},
        {"RadioButton4", {392, 288, 337, 41}, 19, QStringLiteral("Вариант ответа №4")},
        {"Button1",
         {632, 432, 91, 25},
         11,
         QStringLiteral("Нажмите для выхода из теста и перехода в начальное меню")},
        {"Button3", {416, 392, 169, 25}, 11, QStringLiteral("Нажмите для перехода к следующему вопросу")},
        {"Button4", {528, 432, 91, 25}, 11, QStringLiteral("Нажмите для того чтобы начать тест заново")},
    };
    QStringList tableOrder;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        tableOrder.push_back(c.Name);
        auto* control = Child<QWidget>(form.Client(), c.Name);
        // The size of a label follows its text and font, so it may differ where the place is
        // right.
        if (qobject_cast<QLabel*>(control) != nullptr) {
            EXPECT_EQ(control->pos(), c.Box.topLeft());
        } else {
            EXPECT_EQ(control->geometry(), c.Box);
        }
        if (c.FontHeight > 0) {
            EXPECT_EQ(control->font().pixelSize(), c.FontHeight);
        }
        // Label1 to Label3 have an empty hint in the table, so for them this checks that there is
        // no tool tip at all.
        EXPECT_EQ(control->toolTip(), c.Hint);
        // A screen reader hears the hint after what the question or the result says.
        EXPECT_TRUE(control->accessibleDescription().endsWith(c.Hint))
            << control->accessibleDescription().toStdString();
    }
    // Gathers every named child, known to the table or not, so a control missing from the table
    // fails the comparison as surely as one in the wrong place.
    QStringList creationOrder;
    for (QObject* child : form.Client()->children()) {
        if (!child->objectName().isEmpty()) {
            creationOrder.push_back(child->objectName());
        }
    }
    EXPECT_EQ(creationOrder, tableOrder);

    const QWidget* tabOrder[] = {form.AcceptButton, form.Option1,     form.Option2,    form.Option3,
                                 form.Option4,      form.LeaveButton, form.NextButton, form.RestartButton};
    // Eight controls make seven neighbouring pairs. Each must be followed directly by the next, so
    // nothing else, not even a widget that takes no focus, may stand between them in the chain.
    // The index in the message names the second of the pair.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        EXPECT_EQ(tabOrder[i - 1]->nextInFocusChain(), tabOrder[i]) << i;
    }

    // Fonts and looks beyond the heights.
    EXPECT_EQ(LayoutFace(form.ResultLabel->font()), QStringLiteral("Arial Black"));
    EXPECT_TRUE(form.ResultLabel->font().bold());
    EXPECT_TRUE(form.ResultLabel->font().italic());
    // The label paints no background of its own, so the window's colour stays visible behind the
    // prompt.
    EXPECT_FALSE(form.PromptLabel->autoFillBackground());
    EXPECT_TRUE(form.PromptLabel->wordWrap());
    EXPECT_EQ(form.PromptLabel->width(), 343);
    // Plain text keeps Qt from taking characters of the prompt for markup.
    EXPECT_EQ(form.PromptLabel->textFormat(), Qt::PlainText);
    // The array counts from 0 and the figures from 1, so these are the boxes of figures 1, 5 and
    // 11.
    for (TPictureBox* box : {form.Pictures[0], form.Pictures[4], form.Pictures[10]}) {
        EXPECT_TRUE(box->Transparent()) << box->objectName().toStdString();
    }
    for (QRadioButton* radio : test.Options()) {
        // Auto-exclusive buttons with the same parent release one another; the tests of the
        // selection rest on this.
        EXPECT_TRUE(radio->autoExclusive());
    }
}

TEST(TestScreen, CreationPutsTheFirstDrawnQuestionOnTheHiddenScreen) {
    TOpenTestScreen test({6});
    TTestScreen& form = test.Form;
    // Enter() is not called here: whatever is found on the screen was put there while it was
    // built.
    EXPECT_TRUE(test.Screens.VisibleScreens().isEmpty());
    EXPECT_EQ(test.ShownControls(), QuestionControls(6));
    EXPECT_EQ(form.NumberLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(form.PromptLabel->text(), PromptOf(6));
    EXPECT_EQ(form.PromptLabel->accessibleName(), PromptOf(6));
    EXPECT_EQ(test.OptionTexts(), OptionsOf(6, TLoadPoint::lpCreate));
    for (QRadioButton* radio : test.Options()) {
        EXPECT_TRUE(radio->isEnabled());
        EXPECT_FALSE(radio->isChecked());
    }
    // Accepting is allowed with nothing selected, while going on has to wait until an answer was
    // accepted.
    EXPECT_TRUE(form.AcceptButton->isEnabled());
    EXPECT_FALSE(form.NextButton->isEnabled());

    // The prompt wraps at the label's width and ends above the first option.
    EXPECT_EQ(form.PromptLabel->height(), form.PromptLabel->heightForWidth(343));
    // Higher than one line, so the prompt of figure 6 really does wrap; without this the height
    // check above could pass for a single line.
    EXPECT_GT(form.PromptLabel->height(), QFontMetrics(form.PromptLabel->font()).lineSpacing());
    // bottom() is the last row inside the label, y + height - 1. With the label at 0 and the first
    // option at 120 the prompt may be up to 120 pixels high.
    EXPECT_LT(form.PromptLabel->geometry().bottom(), form.Option1->y());
}

TEST(TestScreen, ScreenReaderNamesTheFigureButtonsAndOptions) {
    TOpenTestScreen test({2});
    TTestScreen& form = test.Form;
    // The names are asked of all eleven boxes, though just Image2 is shown for this question: a
    // hidden box must be named as well.
    const std::array<TPictureBox*, 11> boxes = form.Pictures;
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(boxes[figure - 1]);
        // A fatal check, because the pointer is used in the next lines.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(QAccessible::Name), Text(FigureCatalogue::Entry(figure).ListName)) << figure;
        EXPECT_EQ(box->role(), QAccessible::Graphic) << figure;
    }
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{form.LeaveButton, form.AcceptButton, form.NextButton,
                                                 form.RestartButton, form.Option1, form.Option4}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), button->text());
    }
    // The loop compares a button with its own text and would follow any change of it. This line
    // fixes the formula that is read out for the second option of figure 2.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Option2)->text(QAccessible::Name),
              QStringLiteral("S=П(r*r)"));
}

// A question and the result are heard with the button that takes the focus as
// they come up; the focus itself goes where it always went.
TEST(TestScreen, QuestionsAndTheResultAreHeardWithTheFocusedButton) {
    TOpenTestScreen test({4, 2, 6, 1, 9});
    test.Enter();
    TTestScreen& form = test.Form;
    const QString hint = QStringLiteral("Нажмите для принятия ответа");
    // Builds the expected description: number, prompt, figure name, hint. The prompt is read from
    // the label at the time of the call, so heard() must be called while that question is up. The
    // number is filled in before the prompt is joined on, so a percent sign in the prompt would
    // not be taken for a place marker.
    const auto heard = [&](int number, TFigureIndex figure) {
        return QStringLiteral("Вопрос № %1. ").arg(number) + form.PromptLabel->text() + u' ' +
               Text(FigureCatalogue::Entry(figure).ListName) + QStringLiteral(". ") + hint;
    };
    EXPECT_EQ(QApplication::focusWidget(), form.AcceptButton);
    EXPECT_EQ(form.AcceptButton->accessibleDescription(), heard(1, 4));
    EXPECT_EQ(form.AcceptButton->toolTip(), hint);  // the hint on screen stays
    // A click made in code does not move the focus to the button clicked, so the move checked next
    // results from the answer being accepted.
    test.Answer(1);
    EXPECT_EQ(QApplication::focusWidget(), form.NextButton);
    test.Next();
    EXPECT_EQ(QApplication::focusWidget(), form.AcceptButton);
    EXPECT_EQ(form.AcceptButton->accessibleDescription(), heard(2, 2));
    // Question 1 is already answered, so four rounds remain; the last Next leads to the results
    // and not to a sixth question.
    for (int question = 2; question <= 5; ++question) {
        test.Answer(1);
        test.Next();
    }
    EXPECT_EQ(QApplication::focusWidget(), form.RestartButton);
    EXPECT_EQ(form.RestartButton->accessibleDescription(),
              form.ResultLabel->text() + QStringLiteral(" Нажмите для того чтобы начать тест заново"));
    EXPECT_TRUE(form.ResultLabel->text().startsWith(QStringLiteral("Результат ")));
}

// Six whole runs, with 0 to 5 right answers given first and wrong ones after them. For three right
// answers the score after each question is 1, 2, 3, 3, 3, which is min(number, right).
TEST(TestScreen, WholeRunScoresOnePointForEachRightAnswer) {
    const std::vector<TFigureIndex> figures = {2, 1, 4, 9, 11};
    for (int right = 0; right <= 5; ++right) {
        SCOPED_TRACE(right);
        // Built anew for each run, so the script starts again at its first figure and the first
        // question is again one loaded at creation.
        TOpenTestScreen test(figures);
        test.Enter();
        for (int number = 1; number <= 5; ++number) {
            SCOPED_TRACE(number);
            // One draw per question, so question n shows the nth figure of the script.
            const TFigureIndex figure = figures[number - 1];
            ASSERT_EQ(test.Form.NumberLabel->text(), QString::number(number));
            EXPECT_EQ(test.ShownPictureBoxes(), QStringList{QStringLiteral("Image%1").arg(figure)});
            EXPECT_EQ(test.Form.PromptLabel->text(), PromptOf(figure));
            // The first question was loaded when the screen was built, the other four by the next
            // button, and the options are expected accordingly.
            EXPECT_EQ(test.OptionTexts(),
                      OptionsOf(figure, number == 1 ? TLoadPoint::lpCreate : TLoadPoint::lpNext));
            test.AnswerAndGoOn(number <= right);
            EXPECT_EQ(test.Form.TestRun().Score(), std::min(number, right));
        }
        // There is no space between the number and the word; the text is compared exactly as the
        // screen writes it.
        EXPECT_EQ(test.Form.ResultLabel->text(), QStringLiteral("Результат %1баллов").arg(right));
    }
}

// Eight figures serve ten questions. The first run shows 3, 3, 7, 7, 7 and the second 7, 11, 11,
// 3, 3, so a figure also repeats across the restart and the script wraps round within the second
// run.
TEST(TestScreen, ExactlyOnePictureBoxPerQuestionAlsoForTheSameFigureTwice) {
    const std::vector<TFigureIndex> figures = {3, 3, 7, 7, 7, 7, 11, 11};
    TOpenTestScreen test(figures);
    test.Enter();
    std::size_t drawn = 0;
    for (int run = 1; run <= 2; ++run) {
        for (int number = 1; number <= 5; ++number) {
            // Keeps step with the counter inside the scripted draw. This works because each
            // question, the one after a restart included, takes exactly one figure.
            const TFigureIndex figure = figures[drawn++ % figures.size()];
            EXPECT_EQ(test.ShownPictureBoxes(), QStringList{QStringLiteral("Image%1").arg(figure)})
                << "run " << run << ", question " << number;
            test.Answer(1);
            // Accepting the answer must leave the picture where it is; it goes when the next
            // question or the results come.
            EXPECT_EQ(test.ShownPictureBoxes(), QStringList{QStringLiteral("Image%1").arg(figure)});
            test.Next();
        }
        EXPECT_TRUE(test.ShownPictureBoxes().isEmpty());
        test.Form.RestartButton->click();
    }
}

TEST(TestScreen, AcceptedAnswerLocksTheOptionsAndKeepsTheSelection) {
    TOpenTestScreen test({5, 8});
    test.Enter();
    test.Answer(1);  // the parallelepiped's right answer
    // A fatal check, since the lock tested below is meaningful only after an answer that was
    // accepted and scored.
    ASSERT_EQ(test.Form.TestRun().Score(), 1);
    for (QRadioButton* radio : test.Options()) {
        EXPECT_FALSE(radio->isEnabled());
        // Just the option that was taken stays checked, though all four are disabled, so the user
        // still sees the choice made.
        EXPECT_EQ(radio->isChecked(), radio == test.Form.Option1);
    }
    EXPECT_FALSE(test.Form.AcceptButton->isEnabled());
    EXPECT_TRUE(test.Form.NextButton->isEnabled());

    // No other option can be taken and the answer cannot be given twice.
    QTest::mouseClick(test.Form.Option3, Qt::LeftButton);
    // Both ways are tried: a mouse event sent to the widget and a click made in code. A disabled
    // button ignores either.
    test.Form.Option3->click();
    test.Form.AcceptButton->click();
    EXPECT_TRUE(test.Form.Option1->isChecked());
    EXPECT_FALSE(test.Form.Option3->isChecked());
    // A second accepted answer would bring the score to 2.
    EXPECT_EQ(test.Form.TestRun().Score(), 1);
    EXPECT_EQ(test.Form.TestRun().Phase(), TTestPhase::tpAnswered);

    // The next question comes with every option free and none selected.
    test.Next();
    for (QRadioButton* radio : test.Options()) {
        EXPECT_TRUE(radio->isEnabled());
        EXPECT_FALSE(radio->isChecked());
    }
    EXPECT_TRUE(test.Form.AcceptButton->isEnabled());
    EXPECT_FALSE(test.Form.NextButton->isEnabled());
    // Selecting one option clears the other.
    test.Form.Option2->click();
    // Two clicks on different options, with no accept between them: a selection can be changed
    // freely while the question is open.
    test.Form.Option4->click();
    EXPECT_FALSE(test.Form.Option2->isChecked());
}

TEST(TestScreen, AcceptingWithNothingSelectedScoresNothingAndStillMovesOn) {
    TOpenTestScreen test({5, 8});
    test.Enter();
    // With 0 no option is clicked, only the accept button.
    test.Answer(0);
    EXPECT_EQ(test.Form.TestRun().Score(), 0);
    EXPECT_EQ(test.Form.TestRun().Phase(), TTestPhase::tpAnswered);
    for (QRadioButton* radio : test.Options()) {
        // The options are locked even though none was chosen, so the missing answer cannot be made
        // up for.
        EXPECT_FALSE(radio->isEnabled());
        EXPECT_FALSE(radio->isChecked());
    }
    EXPECT_TRUE(test.Form.NextButton->isEnabled());
    test.Next();
    EXPECT_EQ(test.Form.NumberLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(test.ShownPictureBoxes(), QStringList{"Image8"});
}

TEST(TestScreen, ResultsShowOnlyTheResultLineRestartAndLeave) {
    TOpenTestScreen test({4, 10, 6, 1, 9});
    test.Enter();
    // Four right answers and a wrong one in the middle, so the count has to go on after a miss: 1,
    // 2, 2, 3, 4.
    for (bool right : {true, true, false, true, true}) {
        test.AnswerAndGoOn(right);
    }
    EXPECT_EQ(test.Form.TestRun().Phase(), TTestPhase::tpResults);
    // Compares the whole list, so a picture, option or prompt left over from the last question
    // would fail it.
    EXPECT_EQ(test.ShownControls(), ResultsControls);
    QLabel* line = test.Form.ResultLabel;
    EXPECT_EQ(line->text(), QStringLiteral("Результат 4баллов"));
    EXPECT_EQ(line->accessibleName(), line->text());
    EXPECT_TRUE(test.Form.RestartButton->isEnabled());
    EXPECT_TRUE(test.Form.LeaveButton->isEnabled());

    // One line, wide enough for all of it, inside the window.
    const QFontMetrics metrics(line->font());
    // Together with the two heights below this shows that the text is neither cut off nor wrapped:
    // at least as wide as the text, at least one line high and less than two.
    EXPECT_GE(line->width(), metrics.horizontalAdvance(line->text()));
    EXPECT_GE(line->height(), metrics.height());
    EXPECT_LT(line->height(), 2 * metrics.lineSpacing());
    EXPECT_EQ(line->pos(), QPoint(40, 128));
    EXPECT_LE(line->geometry().right(), test.Form.Client()->width());
}

// The first run uses up 5, 6, 7, 8, 9; the restart then draws 4 and the question after it 1. The
// remaining questions wrap round to the start of the script.
TEST(TestScreen, RestartBeginsANewRunAtQuestionOneWithTheRestartTexts) {
    TOpenTestScreen test({5, 6, 7, 8, 9, 4, 1});
    test.Enter();
    for (int number = 1; number <= 5; ++number) {
        test.AnswerAndGoOn(true);
    }
    ASSERT_EQ(test.Form.ResultLabel->text(), QStringLiteral("Результат 5баллов"));

    test.Form.RestartButton->click();
    EXPECT_EQ(test.ShownControls(), QuestionControls(4));
    EXPECT_EQ(test.Form.NumberLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(test.Form.PromptLabel->text(), PromptOf(4));
    // The first question of a restarted run has its own load point, unlike the first question
    // after creation.
    EXPECT_EQ(test.OptionTexts(), OptionsOf(4, TLoadPoint::lpRestart));
    // Spelled out, so the restart text is fixed here and not merely compared with the bank it
    // comes from.
    EXPECT_EQ(test.Form.Option1->text(), QStringLiteral("S=Sосн*Sбок.поверх"));
    for (QRadioButton* radio : test.Options()) {
        EXPECT_TRUE(radio->isEnabled());
        EXPECT_FALSE(radio->isChecked());
    }
    EXPECT_TRUE(test.Form.AcceptButton->isEnabled());
    EXPECT_FALSE(test.Form.NextButton->isEnabled());
    EXPECT_EQ(test.Form.TestRun().Score(), 0);

    // The following questions are loaded as any next question; the score counts from 0.
    test.AnswerAndGoOn(false);
    EXPECT_EQ(test.Form.NumberLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(test.OptionTexts(), OptionsOf(1, TLoadPoint::lpNext));
    // Question 1 was answered wrong and just question 3 is answered right, so the result must be
    // 1. A score carried over from the first run would make it 6.
    for (int number = 2; number <= 5; ++number) {
        test.AnswerAndGoOn(number == 3);
    }
    EXPECT_EQ(test.Form.ResultLabel->text(), QStringLiteral("Результат 1баллов"));
}

TEST(TestScreen, LeavingAndComingBackFindsTheTestAsItWasLeftInEachPhase) {
    struct TCase {
        const char* Phase;
        // Brings an entered test screen into the phase; it is called after Enter() and works on
        // that same screen.
        std::function<void(TOpenTestScreen&)> Reach;
    };
    const TCase cases[] = {{"question, an option selected, question 2",
                            [](TOpenTestScreen& t) {
                                t.AnswerAndGoOn(true);
                                t.Form.Option3->click();
                            }},
                           {"answered, question 3",
                            [](TOpenTestScreen& t) {
                                t.AnswerAndGoOn(true);
                                t.AnswerAndGoOn(false);
                                t.Answer(2);
                            }},
                           {"results", [](TOpenTestScreen& t) {
                                for (bool right : {true, false, true, false, true}) {
                                    t.AnswerAndGoOn(right);
                                }
                            }}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Phase);
        TOpenTestScreen test({1, 8, 3, 10, 5});
        test.Enter();
        c.Reach(test);
        // Taken before the leave button is clicked, so the state to come back to is the one the
        // user last saw.
        const QStringList before = test.State();
        const TTestPhase phase = test.Form.TestRun().Phase();
        const int number = test.Form.TestRun().QuestionNumber();
        const int score = test.Form.TestRun().Score();

        // The answer has to be laid ready first, because the question is put while the click is
        // being handled.
        test.Screens.Boxes.AnswerNext(true);
        test.Form.LeaveButton->click();
        EXPECT_EQ(test.Screens.Boxes.Questions, QStringList{LeaveQuestion});
        EXPECT_EQ(test.Screens.VisibleScreens(), QStringList{"Form1"});

        // Goes through the test start screen again. Its start button must bring back the run as it
        // was, not begin another or draw a new question.
        test.Enter();
        EXPECT_EQ(test.State(), before);
        EXPECT_EQ(test.Form.TestRun().Phase(), phase);
        EXPECT_EQ(test.Form.TestRun().QuestionNumber(), number);
        EXPECT_EQ(test.Form.TestRun().Score(), score);
    }
}

TEST(TestScreen, AnsweringNoToTheLeaveQuestionChangesNothing) {
    TOpenTestScreen test({7, 2});
    test.Enter();
    // Option 4 is the right one for figure 7 here, so there is a point that could be lost; the
    // score of 1 at the end relies on it.
    test.Answer(4);
    const QStringList before = test.State();
    test.Form.LeaveButton->click();  // the scripted box answers No
    EXPECT_EQ(test.Screens.Boxes.Questions, QStringList{LeaveQuestion});
    EXPECT_EQ(test.Screens.VisibleScreens(), QStringList{"Form16"});
    EXPECT_EQ(test.State(), before);
    EXPECT_EQ(test.Form.TestRun().Phase(), TTestPhase::tpAnswered);
    EXPECT_EQ(test.Form.TestRun().Score(), 1);
}

TEST(TestScreen, PictureBoxShowsTheWindowWhereItsPictureHasItsTransparentColour) {
    TOpenTestScreen test({1});
    test.Enter();
    TTestScreen& form = test.Form;
    const std::array<TPictureBox*, 11> boxes = form.Pictures;
    const QColor skyBlue(166, 202, 240);
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        SCOPED_TRACE(figure);
        // The boxes are shown and hidden directly, without going through questions. They overlap
        // on the form, so just one may be visible or another picture would get into the grab.
        for (TPictureBox* box : boxes) {
            box->setVisible(box == boxes[figure - 1]);
        }
        TPictureBox* box = boxes[figure - 1];
        // At the window's device pixel ratio, as the run was started.
        const QImage shown = form.Client()->grab(box->geometry()).toImage();
        // The grab is of the client area, cut to the box, so it holds the window's colour behind
        // the picture as well. The comparison returns how many pixels it checked and how many were
        // wrong; the count matters because zero wrong pixels out of none would prove nothing.
        const TShownPicture compared =
            CompareShown(shown, box->size(), FigureCatalogue::TestPicture(figure), true, skyBlue);
        // Every box is smaller than its picture: all its whole device pixels are compared.
        EXPECT_GE(compared.Checked, (shown.width() - 1) * (shown.height() - 1));
        EXPECT_EQ(compared.Wrong, 0) << compared.FirstWrong.toStdString();
        // The window shows through, in whole device pixels.
        int windowShows = 0;
        // Where the window has twice the pixels, blocks of 2 x 2 that are not of one
        // colour: the finer drawing, not the picture with its pixels doubled.
        int splitBlocks = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                windowShows += shown.pixelColor(x, y) == skyBlue ? 1 : 0;
                // Blocks start at even coordinates and must lie wholly inside the image. At a
                // width of 5 they start at x = 0 and 2; the last column is left out, so no pixel
                // beyond the edge is read.
                if (x % 2 == 0 && y % 2 == 0 && x + 1 < shown.width() && y + 1 < shown.height()) {
                    const QRgb first = shown.pixel(x, y);
                    splitBlocks += shown.pixel(x + 1, y) != first || shown.pixel(x, y + 1) != first ||
                                           shown.pixel(x + 1, y + 1) != first
                                       ? 1
                                       : 0;
                }
            }
        }
        EXPECT_GT(windowShows, 0);
        // Judged just at a ratio of exactly 2, where a picture with doubled pixels would consist
        // of blocks of one colour. At other ratios the count says nothing.
        if (shown.devicePixelRatio() == 2) {
            EXPECT_GT(splitBlocks, 0);
        }
    }
}

}  // namespace

namespace {

// Enter pressed again and again on the test screen goes through the test: the
// focus passes from the command just given to the one that comes next, never to
// "Выход из теста".
TEST(TestScreen, EnterAloneTakesTheWholeTestAndStartsItAgain) {
    TOpenTestScreen test({3, 3, 7, 11, 2, 5});
    test.Enter();
    // Stops the test if the focus starts elsewhere, as the first key would then go to the wrong
    // control.
    ASSERT_TRUE(test.Form.AcceptButton->hasFocus());
    // The focused widget is looked up at each press, so the keys follow the focus wherever the
    // screen puts it.
    const auto press = [&] { TypeKey(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r")); };
    // Two presses per question, so ten lead to the results and the eleventh starts the test again.
    for (int question = 1; question <= 5; ++question) {
        EXPECT_EQ(test.Form.TestRun().QuestionNumber(), question);
        press();  // accepts, with nothing chosen
        EXPECT_EQ(test.Form.TestRun().Phase(), TTestPhase::tpAnswered);
        EXPECT_TRUE(test.Form.NextButton->hasFocus());
        press();  // the next question, or the results after the fifth
    }
    EXPECT_EQ(test.Form.TestRun().Phase(), TTestPhase::tpResults);
    EXPECT_TRUE(test.Form.RestartButton->hasFocus());
    press();  // "Заново"
    EXPECT_EQ(test.Form.TestRun().Phase(), TTestPhase::tpQuestion);
    EXPECT_EQ(test.Form.TestRun().QuestionNumber(), 1);
    EXPECT_TRUE(test.Form.AcceptButton->hasFocus());
    // Had the focus ever reached the leave button, Enter would have brought up its question.
    EXPECT_TRUE(test.Screens.Boxes.Questions.isEmpty());
}

// The focus is handed on only when the command takes it away; elsewhere it stays.
TEST(TestScreen, FocusLeftElsewhereStaysWhereItIs) {
    TOpenTestScreen test({1, 2});
    test.Enter();
    // The accept button is disabled by the answer, but it does not hold the focus, so nothing has
    // to be handed on.
    test.Form.LeaveButton->setFocus();
    test.Answer(1);
    EXPECT_TRUE(test.Form.LeaveButton->hasFocus());
    test.Next();
    EXPECT_TRUE(test.Form.LeaveButton->hasFocus());
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "core/SwitchScreen.h"
#include "screens/SelectionScreen.h"
#include "support/ScreenTesting.h"
#include "toolkit/Fonts.h"
#include "toolkit/ModalBoxes.h"
#include "toolkit/OkButton.h"

namespace {

const QString Prompt = QStringLiteral("Выберите фигуру из списка");
const QString NoSuchFigure = QStringLiteral("Такой фигуры нет!!!");
const QString EmptyText = QStringLiteral("Выберите фигуру из списка!");
const QString MenuMessage = QStringLiteral("Выберите фигуру из списка");

struct TFigurePage {
    QString Name;
    QString Page;
};

const TFigurePage FigurePages[] = {
    {"Прямоугольник", "Form3"},  {"Круг", "Form4"},     {"Параллелограм", "Form5"}, {"Треугольник", "Form6"},
    {"Параллелепипед", "Form7"}, {"Сфера", "Form8"},    {"Тетраэдр", "Form9"},      {"Пирамида", "Form10"},
    {"Конус", "Form11"},         {"Цилиндр", "Form12"}, {"Призма", "Form13"},
};

// Where the keyboard goes: the open list when there is one, else the focused control.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    }
    return QApplication::focusWidget();
}

void Press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr);
    TypeKey(target, key, text, modifiers);
}

// The window system reports the window active before the application has made
// it its active window and given it the focus.
void WaitActive(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
}

class Form2Screen : public ::testing::Test {
protected:
    void SetUp() override {
        Form2.Show();
        WaitActive(&Form2);
    }

    // Empties the list's text as the user would: select all, then Backspace.
    void ClearText() {
        Combo->setFocus();
        TypeKey(Combo, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        TypeKey(Combo, Qt::Key_Backspace, QStringLiteral("\b"));
        ASSERT_EQ(Combo->currentText(), QString());
    }

    void Type(const QString& text) { TypeText(Combo, text); }

    // Comes back to the selection screen from wherever the test went.
    void ComeBack() {
        for (std::string_view name : ScreenSet::Names) {
            if (name != "Form2" && Set.Screens().Screen(name).Visible()) {
                SwitchScreen(Set.Screens().Screen(name), Form2, TSwitchOrder::soHideFirst);
            }
        }
        WaitActive(&Form2);
    }

    QWidget* Control(const char* name) { return Child<QWidget>(&Form2, name); }

    TScreenFixture Set;
    TSelectionScreen& Form2 = Set.Form<TSelectionScreen>("Form2");
    QComboBox* Combo = Child<QComboBox>(&Form2, "ComboBox1");
    QPushButton* Button1 = Child<QPushButton>(&Form2, "Button1");
    QPushButton* BitBtn1 = Child<QPushButton>(&Form2, "BitBtn1");
};

TEST_F(Form2Screen, ControlsStandAsTheLayoutGivesThem) {
    EXPECT_EQ(Form2.windowTitle(), QStringLiteral("Выбор фигуры"));
    EXPECT_EQ(Form2.Client()->palette().color(QPalette::Window), QColor(192, 192, 192));

    struct TRow {
        const char* Name;
        QRect Box;
        QString Hint;
    } rows[] = {
        {"ComboBox1", {200, 96, 329, 21}, "Выбирите из списка нужную фигуру"},
        {"Button1", {192, 128, 153, 49}, "Нажмите для возврата в начальное меню"},
        {"BitBtn1", {376, 128, 153, 49}, "Нажмите для просмотра теоритического материала выбранной фигуры"},
    };
    for (const TRow& row : rows) {
        QWidget* control = Control(row.Name);
        EXPECT_EQ(control->geometry(), row.Box) << row.Name;
        EXPECT_EQ(control->toolTip(), row.Hint) << row.Name;
        EXPECT_EQ(control->toolTipDuration(), 2500) << row.Name;
        EXPECT_EQ(control->font().pixelSize(), 11) << row.Name;
        EXPECT_FALSE(control->font().bold()) << row.Name;
        EXPECT_TRUE(control->isVisible() && control->isEnabled()) << row.Name;
    }
    EXPECT_EQ(Button1->text(), QStringLiteral("В начальное меню"));
    EXPECT_EQ(BitBtn1->text(), QStringLiteral("Выбрать фигуру"));
    EXPECT_TRUE(BitBtn1->isDefault());
    EXPECT_FALSE(Button1->isDefault());

    auto* label = Child<QLabel>(&Form2, "Label2");
    EXPECT_EQ(label->text(),
              QStringLiteral("Выберите геометрическую фигуру для изучения формулы нахождения её площади."));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(LayoutFace(label->font()), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(label->font().pixelSize(), 19);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_FALSE(label->autoFillBackground());  // transparent
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->pos(), QPoint(192, 16));
    EXPECT_EQ(label->width(), 308);
    EXPECT_EQ(label->height(), 3 * label->fontMetrics().lineSpacing());  // three lines

    EXPECT_TRUE(Combo->isEditable());
    EXPECT_EQ(Combo->completer(), nullptr);
    EXPECT_EQ(Combo->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(Combo->maxVisibleItems(), 8);
    EXPECT_EQ(Combo->currentText(), Prompt);
    EXPECT_EQ(Combo->currentIndex(), -1);
    EXPECT_FALSE(Combo->accessibleName().isEmpty());
    ASSERT_EQ(Combo->count(), 11);
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(Combo->itemText(row), FigurePages[row].Name);
        EXPECT_EQ(Combo->view()->sizeHintForRow(row), 13) << row;
    }
}

TEST_F(Form2Screen, MenuHasTheJumpSubmenuAndHelpLastOnTheBar) {
    QMenuBar* bar = Form2.menuBar();
    const QList<QAction*> onBar = bar->actions();
    ASSERT_EQ(onBar.size(), 2);
    EXPECT_EQ(onBar[0]->text(), QStringLiteral("Переход"));
    EXPECT_EQ(onBar[0], MenuItem(&Form2, "N1"));
    ASSERT_NE(onBar[0]->menu(), nullptr);
    const QList<QAction*> jump = onBar[0]->menu()->actions();
    ASSERT_EQ(jump.size(), 2);
    EXPECT_EQ(jump[0], MenuItem(&Form2, "N2"));
    EXPECT_EQ(jump[0]->text(), QStringLiteral("Выбор фигуры"));
    EXPECT_EQ(jump[1], MenuItem(&Form2, "N3"));
    EXPECT_EQ(jump[1]->text(), QStringLiteral("Назад в начальное меню"));
    EXPECT_EQ(onBar[1], MenuItem(&Form2, "N4"));
    EXPECT_EQ(onBar[1]->text(), QStringLiteral("Справка"));
    EXPECT_EQ(onBar[1]->menu(), nullptr);
    for (QAction* item : {onBar[0], jump[0], jump[1], onBar[1]}) {
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << item->objectName().toStdString();
    }
}

TEST_F(Form2Screen, FocusStartsOnTheListAndTabGoesOnToTheButtons) {
    EXPECT_EQ(QApplication::focusWidget(), Combo);
    for (QWidget* next :
         {static_cast<QWidget*>(Button1), static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(Combo)}) {
        Press(Qt::Key_Tab, QStringLiteral("\t"));
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(Form2Screen, EachNameOpensItsPageFromTheButtonAndFromTheMenu) {
    for (const TFigurePage& figure : FigurePages) {
        // Button form, the name picked from the list.
        Combo->setCurrentIndex(Combo->findText(figure.Name));
        BitBtn1->click();
        EXPECT_EQ(Set.VisibleScreens(), QStringList{figure.Page}) << figure.Name.toStdString();
        ComeBack();
        EXPECT_EQ(Combo->currentText(), figure.Name);

        // Menu form, the name typed.
        ClearText();
        Type(figure.Name);
        EXPECT_EQ(Combo->currentText(), figure.Name);
        MenuItem(&Form2, "N2")->trigger();
        EXPECT_EQ(Set.VisibleScreens(), QStringList{figure.Page}) << figure.Name.toStdString();
        ComeBack();
        EXPECT_EQ(Combo->currentText(), figure.Name);  // choosing again opens the same page
    }
    EXPECT_TRUE(Set.Boxes.Messages.isEmpty());
}

TEST_F(Form2Screen, TextThatNamesNoFigureGetsTheFormsMessageAndStays) {
    struct TCase {
        QString Text;
        QString ButtonMessage;
    } cases[] = {
        {Prompt, NoSuchFigure}, {"", EmptyText},         {"   ", NoSuchFigure},
        {"круг", NoSuchFigure}, {" Круг", NoSuchFigure}, {"Круг ", NoSuchFigure},
    };
    for (const TCase& c : cases) {
        Combo->setEditText(c.Text);
        Set.Boxes.Messages.clear();
        BitBtn1->click();
        MenuItem(&Form2, "N2")->trigger();
        EXPECT_EQ(Set.Boxes.Messages, (QStringList{c.ButtonMessage, MenuMessage})) << c.Text.toStdString();
        EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form2"});
        EXPECT_EQ(Combo->currentText(), c.Text);
    }
}

TEST_F(Form2Screen, TypingCompletesByTheFirstItemAndSelectsTheAddedRest) {
    struct TCase {
        QString Typed;
        QString Text;
        QString Selected;
        int Item;
    } cases[] = {
        {"К", "Круг", "руг", 1},
        {"к", "круг", "руг", 1},
        {"П", "Прямоугольник", "рямоугольник", 0},
        {"Па", "Параллелограм", "раллелограм", 2},
        {"Параллеле", "Параллелепипед", "пипед", 4},
        {"Паралле"
         "п",
         "Параллеп", "", -1},  // "Параллеп" begins no name: п is typed over the selection
        {"Кругх", "Кругх", "", -1},
        {"Т", "Треугольник", "реугольник", 3},
        {"Те", "Тетраэдр", "траэдр", 6},
        {" К", " К", "", -1},
    };
    for (const TCase& c : cases) {
        ClearText();
        Type(c.Typed);
        EXPECT_EQ(Combo->currentText(), c.Text) << c.Typed.toStdString();
        EXPECT_EQ(Combo->lineEdit()->selectedText(), c.Selected) << c.Typed.toStdString();
        EXPECT_EQ(Combo->currentIndex(), c.Item) << c.Typed.toStdString();
    }
    EXPECT_EQ(Combo->count(), 11);  // typed text never becomes an item
}

TEST_F(Form2Screen, ThePromptCompletesOnlyWhenWhollySelected) {
    // On arrival the prompt is wholly selected, so typing replaces it.
    EXPECT_EQ(Combo->lineEdit()->selectedText(), Prompt);
    Type("К");
    EXPECT_EQ(Combo->currentText(), QStringLiteral("Круг"));
    EXPECT_EQ(Combo->lineEdit()->selectedText(), QStringLiteral("руг"));
    Combo->setEditText(Prompt);
    Combo->lineEdit()->setCursorPosition(static_cast<int>(Prompt.size()));
    Type("К");
    EXPECT_EQ(Combo->currentText(),
              Prompt + "К");  // nothing selected: the whole text is the candidate's head
}

// The text is selected whenever the list gets the focus by the screen's show or
// by the keyboard; a click into it places the caret; the instruction names it.
TEST_F(Form2Screen, TheListsTextIsSelectedOnArrivalAndByTabNotByAClick) {
    const QString typed = QStringLiteral("Кру");
    const auto caretInside = [&] {
        Combo->setEditText(typed);
        Combo->lineEdit()->setCursorPosition(1);
    };
    // Tab from the last button, Shift+Tab from the first, come round to the list.
    for (const auto& [from, key, modifiers] :
         {std::tuple{static_cast<QWidget*>(BitBtn1), Qt::Key_Tab, Qt::NoModifier},
          std::tuple{static_cast<QWidget*>(Button1), Qt::Key_Backtab, Qt::ShiftModifier}}) {
        caretInside();
        from->setFocus();
        Press(key, QStringLiteral("\t"), modifiers);
        ASSERT_EQ(QApplication::focusWidget(), Combo) << key;
        EXPECT_EQ(Combo->lineEdit()->selectedText(), typed) << key;
    }
    caretInside();
    Button1->setFocus();
    QTest::mouseClick(Combo->lineEdit(), Qt::LeftButton, {}, QPoint(4, Combo->lineEdit()->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), Combo);
    EXPECT_FALSE(Combo->lineEdit()->hasSelectedText());

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Combo);
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), Child<QLabel>(&Form2, "Label2")->text());
    EXPECT_EQ(list->text(QAccessible::Value), typed);
}

// Each later show gives the list the focus again with its whole text selected.
TEST_F(Form2Screen, TheListsTextIsSelectedAgainWhenTheScreenReturns) {
    Type("К");
    Press(Qt::Key_Return, "\r");
    ASSERT_EQ(Set.VisibleScreens(), QStringList{"Form4"});
    for (int visit = 1; visit <= 2; ++visit) {
        ComeBack();
        ASSERT_EQ(QApplication::focusWidget(), Combo) << visit;
        EXPECT_EQ(Combo->lineEdit()->selectedText(), QStringLiteral("Круг")) << visit;
        Combo->lineEdit()->setCursorPosition(2);
        SwitchScreen(Form2, Set.Screens().Screen("Form1"), TSwitchOrder::soHideFirst);
        WaitActive(&Set.Form<TForm>("Form1"));
    }
}

// A show that gave the focus to a button is no arrival of the list: when the
// window is activated again later (after a box, from another program) with the
// focus in the list, the caret a click placed stays.
TEST_F(Form2Screen, ALaterActivationThatIsNoShowKeepsTheCaret) {
    Button1->setFocus();
    SwitchScreen(Form2, Set.Screens().Screen("Form1"), TSwitchOrder::soHideFirst);
    WaitActive(&Set.Form<TForm>("Form1"));
    ComeBack();
    ASSERT_EQ(QApplication::focusWidget(), Button1);
    QTest::mouseClick(Combo->lineEdit(), Qt::LeftButton, {}, QPoint(4, Combo->lineEdit()->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), Combo);
    ASSERT_FALSE(Combo->lineEdit()->hasSelectedText());

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    WaitActive(&elsewhere);
    Form2.activateWindow();
    WaitActive(&Form2);
    ASSERT_EQ(QApplication::focusWidget(), Combo);
    EXPECT_FALSE(Combo->lineEdit()->hasSelectedText()) << Combo->lineEdit()->selectedText().toStdString();
}

TEST_F(Form2Screen, EnterAfterACompletionChoosesWhatTheTextSays) {
    ClearText();
    Type("к");
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(Set.Boxes.Messages, QStringList{NoSuchFigure});
    EXPECT_EQ(Combo->currentText(), QStringLiteral("круг"));

    ClearText();
    Type("К");
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form4"});
}

TEST_F(Form2Screen, BackspaceCompletesNothingAndLeavesNoItemSelected) {
    ClearText();
    Type("К");
    ASSERT_EQ(Combo->currentIndex(), 1);
    TypeKey(Combo, Qt::Key_Backspace, "\b");
    EXPECT_EQ(Combo->currentText(), QStringLiteral("К"));
    EXPECT_FALSE(Combo->lineEdit()->hasSelectedText());
    EXPECT_EQ(Combo->currentIndex(), -1);
    Type("р");
    EXPECT_EQ(Combo->currentText(), QStringLiteral("Круг"));
    EXPECT_EQ(Combo->currentIndex(), 1);

    // An item picked from the list, then a letter taken off its end.
    Combo->setCurrentIndex(5);
    Combo->lineEdit()->end(false);
    TypeKey(Combo, Qt::Key_Backspace, "\b");
    EXPECT_EQ(Combo->currentText(), QStringLiteral("Сфер"));
    EXPECT_EQ(Combo->lineEdit()->cursorPosition(), 4);
    EXPECT_EQ(Combo->currentIndex(), -1);
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(Set.Boxes.Messages, QStringList{NoSuchFigure});
}

TEST_F(Form2Screen, EnterPressesTheDefaultButtonWhereverTheFocusIsButOnAPushButton) {
    // On the list, Return and the keypad's Enter alike.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        Combo->setEditText("Конус");
        Combo->setFocus();
        TypeKey(Combo, key, "\r", key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form11"});
        ComeBack();
    }

    // On the choose button itself: pressed once, not twice.
    Combo->setEditText(Prompt);
    BitBtn1->setFocus();
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(Set.Boxes.Messages, QStringList{NoSuchFigure});

    // On the back button: back, not choose.
    Combo->setEditText("Конус");
    Button1->setFocus();
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form1"});
    EXPECT_EQ(Set.Boxes.Messages.size(), 1);
}

TEST_F(Form2Screen, EnterInTheOpenListOnlyClosesItKeepingTheHighlightedItem) {
    Combo->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    const QString highlighted = Combo->view()->currentIndex().data().toString();
    ASSERT_FALSE(highlighted.isEmpty());
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Combo->currentText(), highlighted);
    EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form2"});
    EXPECT_TRUE(Set.Boxes.Messages.isEmpty());

    // Closed again, the next Enter chooses.
    Press(Qt::Key_Return, "\r");
    EXPECT_EQ(Set.VisibleScreens(), QStringList{FigurePages[Combo->findText(highlighted)].Page});
}

// With the list open, a typed key completes the text by the same rule as with
// the list closed, not by the list's own search among its items.
TEST_F(Form2Screen, TypingWithTheListOpenCompletesAsWithItClosed) {
    struct TCase {
        QString Before;  // the text, wholly selected, before the list opens
        QString Typed;
        QString Text;
        QString Selected;
        int Item;
    } cases[] = {
        {"", "к", "круг", "руг", 1},    {"", "К", "Круг", "руг", 1}, {"", "Пи", "Пирамида", "рамида", 7},
        {"", "Кругх", "Кругх", "", -1}, {"", "ж", "ж", "", -1},      {Prompt, "Ц", "Цилиндр", "илиндр", 9},
    };
    for (const TCase& c : cases) {
        ClearText();
        Combo->setEditText(c.Before);
        Combo->lineEdit()->selectAll();
        TypeKey(Combo, Qt::Key_Down, {}, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << c.Typed.toStdString();
        for (const QChar letter : c.Typed) {
            Press(Qt::Key_unknown, QString(letter));
        }
        EXPECT_EQ(Combo->currentText(), c.Text) << c.Typed.toStdString();
        EXPECT_EQ(Combo->lineEdit()->selectedText(), c.Selected) << c.Typed.toStdString();
        EXPECT_EQ(Combo->currentIndex(), c.Item) << c.Typed.toStdString();
        Press(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.Typed.toStdString();
        EXPECT_EQ(Combo->currentText(), c.Text) << c.Typed.toStdString();
    }
    EXPECT_EQ(Combo->count(), 11);
}

TEST_F(Form2Screen, EnterOnTheMenuBarOpensTheMenuInstead) {
    Press(Qt::Key_Alt);
    ASSERT_TRUE(Form2.menuBar()->hasFocus()) << "Alt does not reach the menu bar";
    Press(Qt::Key_Return, "\r");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), MenuItem(&Form2, "N1")->menu());
    EXPECT_TRUE(Set.Boxes.Messages.isEmpty());
    Press(Qt::Key_Escape, "\x1b");
}

TEST_F(Form2Screen, NoButtonAnswersEscape) {
    for (QWidget* control :
         {static_cast<QWidget*>(Combo), static_cast<QWidget*>(Button1), static_cast<QWidget*>(BitBtn1)}) {
        control->setFocus();
        Press(Qt::Key_Escape, "\x1b");
        EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form2"}) << control->objectName().toStdString();
    }
    EXPECT_TRUE(Set.Boxes.Messages.isEmpty());
    EXPECT_EQ(Combo->currentText(), Prompt);
}

// The real message box, closed by its OK button as soon as it is up; notes where
// the focus was meanwhile.
class TRealMessageBox : public TDialogs {
public:
    TRealMessageBox() { SetDialogs(this); }
    ~TRealMessageBox() override { SetDialogs(nullptr); }
    bool Confirm(const QString&) override { return false; }
    void Message(const QString& text) override {
        Shown.push_back(text);
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            FocusInBox = box->isAncestorOf(QApplication::focusWidget());
            box->button(QMessageBox::Ok)->click();
        });
        TModalBoxes().Message(text);
    }
    QStringList Shown;
    bool FocusInBox = false;
};

TEST_F(Form2Screen, FocusGoesBackWhereItWasAfterAMessage) {
    struct TCase {
        const char* Focus;
        std::function<void()> Command;
    } cases[] = {
        {"ComboBox1", [] { Press(Qt::Key_Return, "\r"); }},
        {"BitBtn1", [] { Press(Qt::Key_Space, " "); }},
        {"Button1", [this] { MenuItem(&Form2, "N2")->trigger(); }},
        {"ComboBox1", [this] { MenuItem(&Form2, "N2")->trigger(); }},
    };
    TRealMessageBox boxes;
    Combo->setEditText("Круг ");
    for (const TCase& c : cases) {
        Control(c.Focus)->setFocus();
        boxes.FocusInBox = false;
        c.Command();
        EXPECT_TRUE(boxes.FocusInBox) << c.Focus;
        WaitActive(&Form2);
        EXPECT_EQ(QApplication::focusWidget(), Control(c.Focus)) << c.Focus;
        EXPECT_EQ(Combo->currentText(), QStringLiteral("Круг "));
    }
    EXPECT_EQ(boxes.Shown, (QStringList{NoSuchFigure, NoSuchFigure, MenuMessage, MenuMessage}));
    SetDialogs(&Set.Boxes);
}

TEST_F(Form2Screen, TextSurvivesLeavingAndComingBack) {
    ClearText();
    Type("Пира");
    for (const char* back : {"Button1", "N3"}) {
        if (std::string_view(back) == "Button1") {
            Button1->click();
        } else {
            MenuItem(&Form2, "N3")->trigger();
        }
        ASSERT_EQ(Set.VisibleScreens(), QStringList{"Form1"});
        SwitchScreen(Set.Screens().Screen("Form1"), Form2, TSwitchOrder::soHideFirst);
        EXPECT_EQ(Combo->currentText(), QStringLiteral("Пирамида")) << back;
    }
}

TEST_F(Form2Screen, BackShowsTheStartScreenBeforeHidingThisOne) {
    // Notes whether the selection screen was still up when the start screen came.
    class TShowWatch : public QObject {
    public:
        explicit TShowWatch(QWidget* selection) : selection_(selection) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                SelectionVisibleAtShow.push_back(selection_->isVisible());
            }
            return false;
        }
        std::vector<bool> SelectionVisibleAtShow;

    private:
        QWidget* selection_;
    } watch(&Form2);
    auto& form1 = Set.Form<TForm>("Form1");
    form1.installEventFilter(&watch);

    Button1->click();
    EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form1"});
    SwitchScreen(form1, Form2, TSwitchOrder::soHideFirst);
    MenuItem(&Form2, "N3")->trigger();
    EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form1"});
    EXPECT_EQ(watch.SelectionVisibleAtShow, (std::vector<bool>{true, true}));
    form1.removeEventFilter(&watch);
}

TEST_F(Form2Screen, HelpAsksTheShellEveryTimeAndStaysHere) {
    Combo->setEditText("Ци");
    MenuItem(&Form2, "N4")->trigger();
    MenuItem(&Form2, "N4")->trigger();
    ASSERT_EQ(Set.Desktop.Requests.size(), 2u);
    EXPECT_EQ(Set.Desktop.Requests[0].Document, "СПРАВКА.HLP");
    EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form2"});
    EXPECT_EQ(Combo->currentText(), QStringLiteral("Ци"));
    EXPECT_TRUE(Set.Boxes.Messages.isEmpty());
}

TEST_F(Form2Screen, HostileTextPastedIntoTheListMatchesNothing) {
    const QString hostile[] = {
        QString(100000, QChar(u'ж')),           QString(100000, QChar(u' ')),
        QStringLiteral("\x01\x02\x1f\x7f"),     QStringLiteral("Круг\t"),
        QString::fromUtf16(u"Круг\0", 5),       QStringLiteral("\U0001F600"),
        QStringLiteral("Круг\U0001F600"),       QString(QChar(0xD800)),
        QStringLiteral("Круг") + QChar(0xDC00), QChar(0xD83D) + QStringLiteral("Круг"),
        QStringLiteral("\u200FКруг"),           QStringLiteral("Круг\u202E"),
        QStringLiteral("\uFEFFПризма"),         QStringLiteral("     "),
    };
    for (const QString& text : hostile) {
        ClearText();
        QApplication::clipboard()->setText(text);
        TypeKey(Combo, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        const QString pasted = Combo->currentText();
        EXPECT_TRUE(text.startsWith(pasted.left(8)) || pasted.isEmpty()) << pasted.left(8).toStdString();
        EXPECT_EQ(Combo->currentIndex(), -1);

        Set.Boxes.Messages.clear();
        BitBtn1->click();
        MenuItem(&Form2, "N2")->trigger();
        EXPECT_EQ(Set.Boxes.Messages, (QStringList{pasted.isEmpty() ? EmptyText : NoSuchFigure, MenuMessage}))
            << text.left(8).toStdString();
        EXPECT_EQ(Set.VisibleScreens(), QStringList{"Form2"});
        EXPECT_EQ(Combo->currentText(), pasted);

        // Typing on after it completes nothing and breaks nothing.
        Type("К");
        TypeKey(Combo, Qt::Key_Backspace, "\b");
        EXPECT_EQ(Combo->currentIndex(), -1);
    }
}

TEST_F(Form2Screen, HostileKeysCompleteNothing) {
    struct TCase {
        QString KeyText;
        QString Text;  // what the field then holds
    } cases[] = {
        {QStringLiteral("\x01"), ""},
        {QStringLiteral("\x7f"), ""},
        {QString(QChar(0xD800)), ""},
        {QString(QChar(0xDC00)), ""},
        {QStringLiteral("\u200F"), QStringLiteral("\u200F")},
        {QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600")},
        {QStringLiteral("Кр"), QStringLiteral("Кр")},  // two characters in one key press
        {QStringLiteral(" "), " "},
    };
    for (const TCase& c : cases) {
        ClearText();
        TypeKey(Combo, Qt::Key_unknown, c.KeyText);
        EXPECT_EQ(Combo->currentText(), c.Text) << c.KeyText.toStdString();
        EXPECT_EQ(Combo->currentIndex(), -1) << c.KeyText.toStdString();
    }
    // With Ctrl or Alt a letter is no typing.
    ClearText();
    TypeKey(Combo, Qt::Key_unknown, QStringLiteral("К"), Qt::AltModifier);
    TypeKey(Combo, Qt::Key_unknown, QStringLiteral("К"), Qt::ControlModifier);
    EXPECT_EQ(Combo->currentIndex(), -1);
    EXPECT_NE(Combo->currentText(), QStringLiteral("Круг"));
}

TEST_F(Form2Screen, TheCheckMarkStandsFourPixelsLeftOfTheCaptionBothCentred) {
    const QImage button = BitBtn1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage glyph = CheckMarkGlyph().toImage();
    ASSERT_EQ(glyph.size(), QSize(18, 18));

    // The mark's first inked column inside its own 18 x 18 picture.
    int glyphInk = -1;
    for (int x = 0; x < glyph.width() && glyphInk < 0; ++x) {
        for (int y = 0; y < glyph.height(); ++y) {
            if (qAlpha(glyph.pixel(x, y)) == 255) {
                glyphInk = x;
                break;
            }
        }
    }
    const QRgb markColour = glyph.pixel(glyphInk, [&] {
        for (int y = 0;; ++y) {
            if (qAlpha(glyph.pixel(glyphInk, y)) == 255) {
                return y;
            }
        }
    }());

    // On the button: where the mark and the caption's dark letters stand.
    int markLeft = button.width();
    int markTop = button.height();
    int markBottom = -1;
    int textLeft = button.width();
    int textRight = -1;
    for (int y = 4; y < button.height() - 4; ++y) {
        for (int x = 4; x < button.width() - 4; ++x) {
            const QRgb pixel = button.pixel(x, y);
            if ((pixel & 0xFFFFFF) == (markColour & 0xFFFFFF)) {
                markLeft = std::min(markLeft, x);
                markTop = std::min(markTop, y);
                markBottom = std::max(markBottom, y);
            } else if (qGray(pixel) < 100) {
                textLeft = std::min(textLeft, x);
                textRight = std::max(textRight, x);
            }
        }
    }
    ASSERT_GE(markBottom, 0) << "no check mark drawn";
    ASSERT_GE(textRight, 0) << "no caption drawn";
    const int glyphLeft = markLeft - glyphInk;
    const int gap = textLeft - (glyphLeft + glyph.width());
    EXPECT_GE(gap, 4);
    EXPECT_LE(gap, 6);  // 4 and the first letter's own left bearing
    const int rightMargin = button.width() - 1 - textRight;
    EXPECT_LE(std::abs(glyphLeft - rightMargin), 3) << glyphLeft << " against " << rightMargin;
    EXPECT_LE(std::abs((markTop + markBottom) - button.height()), 4);  // centred top to bottom too
}

}  // namespace

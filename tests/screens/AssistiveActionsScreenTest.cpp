// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's actions reach only what a click or a key could: every action
// and every text change on every control of a screen that is not on show, and on
// every window behind an open modal box, does nothing; a press acts at once (no
// animation in which a second press could slip through), and of two presses sent
// together only the first acts, as the second finds its screen gone.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/ScreenSet.h"
#include "support/ScreenTesting.h"
#include "toolkit/Form.h"

namespace {

QString Name(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Every interface under a window, its menus' items and their submenus included.
void Collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& all, int depth = 0) {
    if (node == nullptr || depth > 20) {
        return;
    }
    all << node;
    for (int i = 0; i < node->childCount(); ++i) {
        Collect(node->child(i), all, depth + 1);
    }
}

QList<QAccessibleInterface*> Controls(QWidget* window) {
    QList<QAccessibleInterface*> all;
    Collect(QAccessible::queryAccessibleInterface(window), all);
    return all;
}

// Everything a client can do to a control: each of its actions, and every way
// of changing its text, caret and selection.
int DoEverything(QAccessibleInterface* control) {
    int done = 0;
    if (QAccessibleActionInterface* actions = control->actionInterface()) {
        for (const QString& action : actions->actionNames()) {
            actions->doAction(action);
            ++done;
        }
    }
    if (QAccessibleEditableTextInterface* editable = control->editableTextInterface()) {
        editable->insertText(0, QStringLiteral("Круг"));
        editable->deleteText(0, 1);
        editable->replaceText(0, 2, QStringLiteral("Ко"));
        control->setText(QAccessible::Value, QStringLiteral("Конус"));
        done += 4;
    }
    if (QAccessibleTextInterface* text = control->textInterface()) {
        text->setCursorPosition(1);
        text->setSelection(0, 0, 2);
        text->addSelection(1, 2);
        text->removeSelection(0);
        text->scrollToSubstring(0, 1);
        done += 5;
    }
    return done;
}

std::string Lines(const QStringList& lines) {
    return lines.join(u'\n').toStdString();
}

// What a window shows and holds: each control's visibility, state and text, and
// where its focus is.
QStringList Fingerprint(QWidget* window) {
    QStringList print{
        QStringLiteral("shown %1 focus %2")
            .arg(window->isVisible())
            .arg(window->focusWidget() != nullptr ? window->focusWidget()->objectName() : QString())};
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString line =
            QStringLiteral("%1 %2 visible %3 enabled %4")
                .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName())
                .arg(control->isVisibleTo(window))
                .arg(control->isEnabled());
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            line += QStringLiteral(" %1 checked %2 down %3")
                        .arg(button->text())
                        .arg(button->isChecked())
                        .arg(button->isDown());
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            line += u' ' + label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            line += QStringLiteral(" %1 caret %2 selected %3 %4")
                        .arg(edit->text())
                        .arg(edit->cursorPosition())
                        .arg(edit->selectionStart())
                        .arg(edit->selectedText());
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            line += QStringLiteral(" item %1").arg(list->currentIndex());
        }
        print << line;
    }
    return print;
}

class AssistiveActions : public ::testing::Test {
protected:
    TForm& Form(std::string_view name) { return Program.Form<TForm>(name); }

    void Show(std::string_view name) {
        TForm& form = Form(name);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Does everything to every control of the window and checks that nothing
    // changed anywhere: no screen, box, popup or help request, no control.
    void NothingActs(std::string_view target, const QStringList& onShow) {
        SCOPED_TRACE("acting on " + std::string(target));
        std::vector<std::string> before;
        for (std::string_view name : ScreenSet::Names) {
            before.push_back(Lines(Fingerprint(&Form(name))));
        }
        int done = 0;
        for (QAccessibleInterface* control : Controls(&Form(target))) {
            done += DoEverything(control);
        }
        EXPECT_GT(done, 0);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(Lines(Program.VisibleScreens()), Lines(onShow));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(Program.Boxes.Questions.isEmpty()) << Program.Boxes.Questions.join(u'|').toStdString();
        EXPECT_TRUE(Program.Boxes.Messages.isEmpty()) << Program.Boxes.Messages.join(u'|').toStdString();
        EXPECT_TRUE(Program.Desktop.Requests.empty());
        for (size_t i = 0; i < ScreenSet::Names.size(); ++i) {
            EXPECT_EQ(Lines(Fingerprint(&Form(ScreenSet::Names[i]))), before[i]) << ScreenSet::Names[i];
        }
    }

    TScreenFixture Program;
};

TEST_F(AssistiveActions, NoControlOfAScreenNotOnShowActs) {
    for (std::string_view shown : ScreenSet::Names) {
        SCOPED_TRACE("on show: " + std::string(shown));
        Show(shown);
        for (std::string_view hidden : ScreenSet::Names) {
            if (hidden != shown) {
                NothingActs(hidden, {Name(shown)});
            }
        }
        Form(shown).Hide();
    }
}

TEST_F(AssistiveActions, NoControlOfAnyWindowBehindAModalBoxActs) {
    for (std::string_view shown : ScreenSet::Names) {
        SCOPED_TRACE("on show: " + std::string(shown));
        Show(shown);
        QDialog box(&Form(shown));
        box.setModal(true);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        for (std::string_view target : ScreenSet::Names) {
            NothingActs(target, {Name(shown)});
        }
        EXPECT_TRUE(box.isVisible());
        box.hide();
        Form(shown).Hide();
    }
}

QAccessibleActionInterface* Actions(QObject* control) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    return node != nullptr ? node->actionInterface() : nullptr;
}

// The first action, as a screen reader's "activate" sends it.
void Activate(QObject* control) {
    QAccessibleActionInterface* actions = Actions(control);
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    actions->doAction(actions->actionNames().front());
}

TEST_F(AssistiveActions, OfTwoPressesSentTogetherTheFirstActsAtOnceAndTheSecondNot) {
    struct TCase {
        const char* Screen;
        const char* First;
        const char* Second;
        const char* Leads;
    };
    const TCase cases[] = {
        {"Form1", "Button1", "Button2", "Form2"},   // "Теория", then "Тестирование"
        {"Form1", "Button2", "Button1", "Form14"},  // and the other way round
        {"Form1", "N2", "Button2", "Form2"},  // the menu's "Теория", then "Тестирование"
        {"Form2", "Button1", "N2", "Form1"},  // "В начальное меню", then the menu's "Выбор фигуры"
        {"Form14", "Button1", "Button2", "Form1"},  // "Назад в начальное меню", then "НАЧАТЬ ТЕСТ"
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Screen) + " " + c.First + " " + c.Second);
        Show(c.Screen);
        QObject* first = Form(c.Screen).findChild<QObject*>(QString::fromLatin1(c.First));
        QObject* second = Form(c.Screen).findChild<QObject*>(QString::fromLatin1(c.Second));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        Activate(first);
        Activate(second);
        QApplication::processEvents();
        EXPECT_EQ(Lines(Program.VisibleScreens()), c.Leads);
        // No press still under way: nothing more comes.
        for (QObject* pressed : {first, second}) {
            if (auto* button = qobject_cast<QAbstractButton*>(pressed)) {
                EXPECT_FALSE(button->isDown()) << c.First;
            }
        }
        QTest::qWait(200);
        EXPECT_EQ(Lines(Program.VisibleScreens()), c.Leads);
        EXPECT_TRUE(Program.Boxes.Questions.isEmpty());
        Form(c.Leads).Hide();
    }
}

}  // namespace

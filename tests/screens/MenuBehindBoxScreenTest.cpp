// SPDX-License-Identifier: GPL-3.0-or-later
// While a modal box covers a screen, a screen reader's action on any item of its
// menu does nothing, as a click there does: no command, no submenu opening over
// the box. Once the box is gone the same actions act again.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "core/ScreenSet.h"
#include "support/ScreenTesting.h"
#include "toolkit/Form.h"

namespace {

// Every item of a menu bar, its own and those of its submenus, as a screen
// reader meets it: a child of its menu's accessible interface.
QList<QAccessibleInterface*> Items(QWidget* menu) {
    QList<QAccessibleInterface*> all;
    QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < owner->childCount(); ++i) {
        QAccessibleInterface* item = owner->child(i);
        all << item;
        if (QMenu* submenu = qobject_cast<QAction*>(item->object())->menu()) {
            all += Items(submenu);
        }
    }
    return all;
}

// What a screen reader's "activate" does: the item's first action.
void Activate(QAccessibleInterface* item) {
    ASSERT_EQ(item->role(), QAccessible::MenuItem);
    QAccessibleActionInterface* actions = item->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty());
    actions->doAction(actions->actionNames().front());
    QCoreApplication::processEvents();
}

TEST(MenuBehindABox, NoItemOfAnyScreenActsWhileAModalBoxIsOpen) {
    TScreenFixture fixture;
    for (std::string_view name : ScreenSet::Names) {
        if (name == "Form16") {
            continue;  // no menu
        }
        SCOPED_TRACE(std::string(name));
        const QStringList alone{QString::fromLatin1(name.data(), name.size())};
        auto& form = fixture.Form<TForm>(name);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const QList<QAccessibleInterface*> items = Items(form.MainMenu());
        ASSERT_GE(items.size(), 4);

        auto box = std::make_unique<QDialog>(&form);
        box->setModal(true);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
        for (QAccessibleInterface* item : items) {
            Activate(item);
            EXPECT_EQ(fixture.VisibleScreens(), alone) << item->text(QAccessible::Name).toStdString();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr)
                << item->text(QAccessible::Name).toStdString();
        }
        EXPECT_TRUE(fixture.Desktop.Requests.empty());
        EXPECT_TRUE(fixture.Boxes.Questions.isEmpty()) << fixture.Boxes.Questions.join(u'|').toStdString();
        EXPECT_TRUE(fixture.Boxes.Messages.isEmpty()) << fixture.Boxes.Messages.join(u'|').toStdString();

        // The box gone: help asks again, and the submenu opens.
        box.reset();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        Activate(items.last());  // help, last on the bar
        EXPECT_EQ(fixture.Desktop.Requests.size(), 1u);
        fixture.Desktop.Requests.clear();
        QAction* submenu = form.MainMenu()->actions().front();
        ASSERT_NE(submenu->menu(), nullptr);
        Activate(items.front());
        EXPECT_TRUE(QTest::qWaitFor([&] { return submenu->menu()->isVisible(); }));
        submenu->menu()->hide();
        form.Hide();
    }
}

}  // namespace

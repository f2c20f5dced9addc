// SPDX-License-Identifier: GPL-3.0-or-later
// While a modal box covers a screen, its menu commands do nothing, whoever chooses
// them (a screen reader's action reaches an item a click cannot); once the box is
// gone they act again.

#include <gtest/gtest.h>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "core/ScreenSet.h"
#include "support/ScreenTesting.h"
#include "toolkit/Form.h"

namespace {

// The commands of a menu bar: its own items and those of its submenus.
QList<QAction*> Commands(const QList<QAction*>& items) {
    QList<QAction*> commands;
    for (QAction* item : items) {
        if (item->menu() != nullptr) {
            commands += Commands(item->menu()->actions());
        } else if (!item->isSeparator()) {
            commands << item;
        }
    }
    return commands;
}

TEST(MenuBehindABox, NoCommandOfAnyScreenActsWhileAModalBoxIsOpen) {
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
        const QList<QAction*> commands = Commands(form.MainMenu()->actions());
        ASSERT_GE(commands.size(), 3);

        auto box = std::make_unique<QDialog>(&form);
        box->setModal(true);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
        for (QAction* command : commands) {
            command->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(fixture.VisibleScreens(), alone) << command->text().toStdString();
        }
        EXPECT_TRUE(fixture.Desktop.Requests.empty());
        EXPECT_TRUE(fixture.Boxes.Questions.isEmpty()) << fixture.Boxes.Questions.join(u'|').toStdString();
        EXPECT_TRUE(fixture.Boxes.Messages.isEmpty()) << fixture.Boxes.Messages.join(u'|').toStdString();

        box.reset();
        commands.last()->trigger();  // help
        EXPECT_EQ(fixture.Desktop.Requests.size(), 1u);
        fixture.Desktop.Requests.clear();
        form.Hide();
    }
}

}  // namespace

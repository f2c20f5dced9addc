// SPDX-License-Identifier: GPL-3.0-or-later
// F1 on every screen with a help item makes the request that item makes, and
// changes no screen; on the test screen, which has no help item, it does nothing.

#include <gtest/gtest.h>
#include <QAction>
#include <QMenuBar>
#include <QTest>

#include "core/ScreenSet.h"
#include "support/ScreenTesting.h"
#include "toolkit/Form.h"

namespace {

void PressF1(TForm& form) {
    QWidget* target = form.focusWidget() != nullptr ? form.focusWidget() : &form;
    QTest::keyClick(target, Qt::Key_F1);
}

TEST(HelpKey, OnEveryScreenWithAHelpItemMakesThatItemsRequest) {
    TScreenFixture fixture;
    for (std::string_view name : ScreenSet::Names) {
        if (name == "Form16") {
            continue;
        }
        SCOPED_TRACE(std::string(name));
        auto& form = fixture.Form<TForm>(name);
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QAction* help = form.MainMenu()->actions().last();
        ASSERT_EQ(help->text(), QStringLiteral("Справка"));
        EXPECT_TRUE(help->shortcut().isEmpty());  // the item itself shows no key

        fixture.Desktop.Requests.clear();
        help->trigger();
        ASSERT_EQ(fixture.Desktop.Requests.size(), 1u);
        const THelpRequest fromItem = fixture.Desktop.Requests.front();

        PressF1(form);
        PressF1(form);
        ASSERT_EQ(fixture.Desktop.Requests.size(), 3u);
        EXPECT_EQ(fixture.Desktop.Requests[1], fromItem);
        EXPECT_EQ(fixture.Desktop.Requests[2], fromItem);
        EXPECT_EQ(fixture.VisibleScreens(), QStringList{QString::fromLatin1(name.data(), name.size())});
        form.Hide();
    }
}

TEST(HelpKey, DoesNothingOnTheTestScreen) {
    TScreenFixture fixture;
    auto& form = fixture.Form<TForm>("Form16");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    PressF1(form);
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_TRUE(fixture.Desktop.Requests.empty());
    EXPECT_EQ(fixture.VisibleScreens(), QStringList{QStringLiteral("Form16")});
    EXPECT_TRUE(fixture.Boxes.Questions.isEmpty());
}

}  // namespace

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

QWidget* KeyTarget(TForm& form) {
    return form.focusWidget() != nullptr ? form.focusWidget() : &form;
}

void PressF1(TForm& form) {
    QTest::keyClick(KeyTarget(form), Qt::Key_F1);
}

// F1 held down: the press, then the keyboard's repeats, then the release.
void HoldF1(TForm& form, int repeats) {
    QWidget* target = KeyTarget(form);
    QTest::simulateEvent(target, true, Qt::Key_F1, Qt::NoModifier, QString(), false);
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(target, true, Qt::Key_F1, Qt::NoModifier, QString(), true);
    }
    QTest::simulateEvent(target, false, Qt::Key_F1, Qt::NoModifier, QString(), false);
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

        // Held for two seconds at 25 repeats a second: one request, and one more
        // for the next press.
        HoldF1(form, 50);
        EXPECT_EQ(fixture.Desktop.Requests.size(), 4u);
        HoldF1(form, 3);
        EXPECT_EQ(fixture.Desktop.Requests.size(), 5u);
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

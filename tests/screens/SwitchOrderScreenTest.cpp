// SPDX-License-Identifier: GPL-3.0-or-later
// Every switch of the program, given by its real control on its real screen, in
// one table: the target ends up the only visible screen, nothing else happens,
// and the screen being left is hidden before the target is shown (hide first) or
// only after (show first).

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

#include "core/FigureCatalogue.h"
#include "support/ExpectedFigures.h"
#include "support/ScreenTesting.h"
#include "support/SwitchingRules.h"
#include "toolkit/Form.h"

namespace {

struct TSwitchCase {
    std::string From;
    std::string Control;  // a push button of the client area or a menu item
    std::string To;
    TSwitchOrder Order;
    TFigureIndex Chosen;  // the figure named in the selection list, for the choose commands
};

// Every control of every rule, one case each.
std::vector<TSwitchCase> Switches() {
    std::vector<TSwitchCase> cases;
    for (const TSwitchRule& rule : SwitchingRules()) {
        for (std::string_view control : rule.Controls) {
            cases.push_back({std::string(ScreenName(rule.From)), std::string(control),
                             std::string(ScreenName(rule.To)), rule.Order, rule.Chosen});
        }
    }
    return cases;
}

TEST(SwitchOrder, EverySwitchHidesOrShowsFirstAsTheRulesSay) {
    TScreenFixture fixture;
    const std::vector<TSwitchCase> cases = Switches();
    ASSERT_EQ(cases.size(), 13u + 11u * 6u + 20u);
    for (const TSwitchCase& c : cases) {
        SCOPED_TRACE(c.From + " " + c.Control + " -> " + c.To);
        for (std::string_view name : ScreenSet::Names) {
            fixture.Screens().Screen(name).Hide();
        }
        auto& from = fixture.Form<TForm>(c.From);
        auto& to = fixture.Form<TForm>(c.To);
        from.Show();
        if (c.Chosen != 0) {
            const std::string_view name = ExpectedListNames()[static_cast<std::size_t>(c.Chosen - 1)];
            Child<QComboBox>(&from, "ComboBox1")
                ->setEditText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
        if (c.From == "Form16") {
            fixture.Boxes.AnswerNext(true);
        }

        TShowWatcher watcher(&to, &from);
        if (auto* button = from.Client()->findChild<QPushButton*>(QString::fromStdString(c.Control))) {
            ASSERT_TRUE(button->isVisible() && button->isEnabled());
            button->click();
        } else {
            MenuItem(&from, c.Control.c_str())->trigger();
        }

        EXPECT_EQ(fixture.VisibleScreens(), QStringList{QString::fromStdString(c.To)});
        // A switch asks nothing but the leave question, shows no message and asks for no help.
        EXPECT_EQ(fixture.Boxes.Questions.size(), c.From == "Form16" ? 1 : 0);
        EXPECT_TRUE(fixture.Boxes.Messages.isEmpty());
        EXPECT_TRUE(fixture.Desktop.Requests.empty());
        fixture.Boxes.Questions.clear();
        ASSERT_TRUE(watcher.LeavingVisibleAtShow.has_value()) << "the target was shown";
        const bool showFirst = c.Order == TSwitchOrder::soShowFirst;
        EXPECT_EQ(*watcher.LeavingVisibleAtShow, showFirst)
            << (showFirst ? "the target is shown before the screen is hidden"
                          : "the screen is hidden before the target is shown");
    }
}

}  // namespace

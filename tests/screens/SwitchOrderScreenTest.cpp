// SPDX-License-Identifier: GPL-3.0-or-later
// Every switch of the program, given by its real control on its real screen, in
// one table: the target ends up the only visible screen, and the screen being left
// is hidden before the target is shown (hide first) or only after (show first).

#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

#include "core/FigureCatalogue.h"
#include "support/ScreenTesting.h"
#include "toolkit/Form.h"

namespace {

enum class TOrder { HideFirst, ShowFirst };

struct TSwitchCase {
    std::string From;
    std::string Control;  // a push button of the client area or a menu item
    std::string To;
    TOrder Order;
    TFigureIndex Chosen = 0;  // the figure named in the selection list, for the choose commands
};

std::string Page(TFigureIndex figure) {
    return "Form" + std::to_string(figure + 2);
}

// Written from the switching rules, not from the program's own table.
std::vector<TSwitchCase> Switches() {
    using enum TOrder;
    std::vector<TSwitchCase> cases = {
        {"Form1", "Button1", "Form2", HideFirst},   {"Form1", "N2", "Form2", HideFirst},
        {"Form1", "Button2", "Form14", HideFirst},  {"Form1", "N3", "Form14", HideFirst},
        {"Form2", "Button1", "Form1", ShowFirst},   {"Form2", "N3", "Form1", ShowFirst},
        {"Form14", "Button1", "Form1", HideFirst},  {"Form14", "N3", "Form1", HideFirst},
        {"Form14", "Button3", "Form2", HideFirst},  {"Form14", "N4", "Form2", HideFirst},
        {"Form14", "Button2", "Form16", HideFirst}, {"Form14", "N2", "Form16", HideFirst},
        {"Form16", "Button1", "Form1", HideFirst},  // once the user has confirmed
    };
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        const std::string page = Page(figure);
        cases.push_back({"Form2", "BitBtn1", page, HideFirst, figure});
        cases.push_back({"Form2", "N2", page, HideFirst, figure});
        cases.push_back({page, "Button1", "Form2", HideFirst});
        cases.push_back({page, "N2", "Form2", HideFirst});
        cases.push_back({page, "Button2", "Form1", HideFirst});
        cases.push_back({page, "N3", "Form1", HideFirst});
        if (figure < 11) {
            cases.push_back({page, "Button3", Page(figure + 1), HideFirst});
        }
        if (figure > 1) {
            cases.push_back({page, "Button4", Page(figure - 1), HideFirst});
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
            const std::string_view name = FigureCatalogue::Entry(c.Chosen).ListName;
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
        ASSERT_TRUE(watcher.LeavingVisibleAtShow.has_value()) << "the target was shown";
        EXPECT_EQ(*watcher.LeavingVisibleAtShow, c.Order == TOrder::ShowFirst)
            << (c.Order == TOrder::ShowFirst ? "the target is shown before the screen is hidden"
                                             : "the screen is hidden before the target is shown");
    }
}

}  // namespace

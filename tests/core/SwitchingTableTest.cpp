// SPDX-License-Identifier: GPL-3.0-or-later
// The switching table against the switching rules of tests/support: every
// screen's commands with their targets and orders, nothing more.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "core/SwitchingTable.h"
#include "support/SwitchingRules.h"

namespace {

using enum TScreenId;
using enum TCommand;
using enum TSwitchOrder;

std::string Describe(TScreenId from, TCommand command, TFigureIndex chosen) {
    return std::string(ScreenName(from)) + " command " + std::to_string(static_cast<int>(command)) +
           " figure " + std::to_string(chosen);
}

TEST(SwitchingTable, HoldsEveryRuleAndNothingElse) {
    const std::vector<TSwitchRule>& rules = SwitchingRules();
    for (const TSwitchRule& rule : rules) {
        SCOPED_TRACE(Describe(rule.From, rule.Command, rule.Chosen));
        const TSwitch& row = SwitchFor(rule.From, rule.Command, rule.Chosen);
        EXPECT_EQ(row.To, rule.To) << ScreenName(row.To);
        EXPECT_EQ(row.Order, rule.Order);
    }
    EXPECT_EQ(SwitchingTable().size(), rules.size());
    // No two rows for one screen and command.
    for (const TSwitch& row : SwitchingTable()) {
        const auto same = [&](const TSwitch& other) {
            return std::tie(other.From, other.Command, other.Chosen) ==
                   std::tie(row.From, row.Command, row.Chosen);
        };
        EXPECT_EQ(std::count_if(SwitchingTable().begin(), SwitchingTable().end(), same), 1)
            << Describe(row.From, row.Command, row.Chosen);
    }
}

TEST(SwitchingTable, CommandsAScreenLacksAreProgrammingErrors) {
    const struct {
        TScreenId From;
        TCommand Command;
        TFigureIndex Chosen;
    } missing[] = {
        {siRectangle, cmPrevious, 0},  // the chain has no wrap-around
        {siPrism, cmNext, 0},         {siSelection, cmChoose, 0}, {siSelection, cmChoose, 12},
        {siTest, cmBack, 0},          {siStart, cmLeave, 0},      {siTestStart, cmToStart, 0},
    };
    for (const auto& m : missing) {
        EXPECT_DEATH(SwitchFor(m.From, m.Command, m.Chosen),
                     "programming error: " + std::string(ScreenName(m.From)) + " has no command " +
                         std::to_string(static_cast<int>(m.Command)))
            << Describe(m.From, m.Command, m.Chosen);
    }
}

TEST(ScreenId, NamesAndFigurePages) {
    EXPECT_EQ(ScreenName(siTest), "Form16");
    EXPECT_EQ(ScreenIdNamed("Form14"), siTestStart);
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        EXPECT_EQ(ScreenName(PageOfFigure(figure)), "Form" + std::to_string(figure + 2));
    }
}

TEST(ScreenIdDeathTest, NoScreenOfThatNameOrFigure) {
    EXPECT_DEATH(ScreenIdNamed("Form15"), "programming error: no screen is named \"Form15\"");
    EXPECT_DEATH(PageOfFigure(0), "programming error: no figure has the number 0");
    EXPECT_DEATH(PageOfFigure(12), "programming error: no figure has the number 12");
}

}  // namespace

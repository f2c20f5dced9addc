// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The switching rules, which command of which screen leads where, written out here
// on their own rather than taken from the program's table: each switch with the
// controls that give it. The table's test, the switch-order screen test and the
// random walk all judge the program by these rows.

#include <optional>
#include <string_view>
#include <vector>

#include "core/SwitchingTable.h"

struct TSwitchRule {
    TScreenId From;
    TCommand Command;
    TFigureIndex Chosen;  // the figure chosen for cmChoose, else 0
    TScreenId To;
    TSwitchOrder Order;
    std::vector<std::string_view> Controls;  // the buttons and menu items that give the command
};

const std::vector<TSwitchRule>& SwitchingRules();

// The switching command that a control of the screen gives, if any.
std::optional<TCommand> SwitchCommandOf(TScreenId screen, std::string_view control);

// The rule of that screen and command (and figure, for cmChoose); none where the screen lacks it.
const TSwitchRule* FindSwitchRule(TScreenId from, TCommand command, TFigureIndex chosen = 0);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's whole switching rule: for each screen and command that leads
// elsewhere, the target screen and the order of the two visibility changes.
// Handlers name their command; the table names the target. The choose command of
// the selection screen has one row per figure.

#include <span>

#include "core/ScreenId.h"
#include "core/ScreenSet.h"
#include "core/SwitchScreen.h"

// The commands that switch, named as the screens' Parts name them.
enum class TCommand {
    cmTheory,     // start screen, test start screen: to the figure selection screen
    cmTesting,    // start screen: to the test start screen
    cmBack,       // one step back: to the start screen, or from a page to the selection screen
    cmToStart,    // a figure page: to the start screen
    cmChoose,     // selection screen: to the chosen figure's page
    cmNext,       // a figure page: the next figure's page
    cmPrevious,   // a figure page: the previous figure's page
    cmStartTest,  // test start screen: to the test screen
    cmLeave,      // test screen, once the user has confirmed: to the start screen
};

struct TSwitch {
    TScreenId From = TScreenId::siStart;
    TCommand Command = TCommand::cmTheory;
    TFigureIndex Chosen = 0;  // the chosen figure for cmChoose, else 0
    TScreenId To = TScreenId::siStart;
    TSwitchOrder Order = TSwitchOrder::soHideFirst;
};

std::span<const TSwitch> SwitchingTable();

// The row of that screen and command; a screen without that command is a
// programming error.
const TSwitch& SwitchFor(TScreenId from, TCommand command, TFigureIndex chosen = 0);

// Gives the command on the screen `from`: SwitchScreen to the target of its row, in its order.
void SwitchScreen(const ScreenSet& screens, TScreenId from, TCommand command, TFigureIndex chosen = 0);

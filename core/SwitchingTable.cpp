// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SwitchingTable.h"

#include <array>
#include <string>

#include "core/FigureCatalogue.h"

namespace {

using enum TScreenId;
using enum TCommand;
using enum TSwitchOrder;

// Start screen 2, selection screen 1 + one per figure, the pages 2 each and
// next/previous along the chain, test start screen 3, test screen 1.
constexpr std::size_t SwitchCount = 2 + (1 + FigureCount) + (2 * FigureCount + 2 * (FigureCount - 1)) + 3 + 1;

constexpr std::array<TSwitch, SwitchCount> Table = [] {
    std::array<TSwitch, SwitchCount> rows{};
    std::size_t at = 0;
    const auto add = [&](TSwitch row) { rows.at(at++) = row; };

    add({siStart, cmTheory, 0, siSelection, soHideFirst});
    add({siStart, cmTesting, 0, siTestStart, soHideFirst});

    // Back to the start screen, it alone showing the target first.
    add({siSelection, cmBack, 0, siStart, soShowFirst});
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        add({siSelection, cmChoose, figure, PageOfFigure(figure), soHideFirst});
    }

    // The pages form a chain in figure order, without wrap-around.
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        const TScreenId page = PageOfFigure(figure);
        add({page, cmBack, 0, siSelection, soHideFirst});
        add({page, cmToStart, 0, siStart, soHideFirst});
        if (const auto next = FigureCatalogue::Next(figure)) {
            add({page, cmNext, 0, PageOfFigure(*next), soHideFirst});
        }
        if (const auto previous = FigureCatalogue::Previous(figure)) {
            add({page, cmPrevious, 0, PageOfFigure(*previous), soHideFirst});
        }
    }

    add({siTestStart, cmBack, 0, siStart, soHideFirst});
    add({siTestStart, cmTheory, 0, siSelection, soHideFirst});
    add({siTestStart, cmStartTest, 0, siTest, soHideFirst});

    add({siTest, cmLeave, 0, siStart, soHideFirst});

    if (at != rows.size()) {
        ProgrammingError("SwitchCount does not match the rows");
    }
    return rows;
}();

}  // namespace

std::span<const TSwitch> SwitchingTable() {
    return Table;
}

const TSwitch& SwitchFor(TScreenId from, TCommand command, TFigureIndex chosen) {
    for (const TSwitch& row : Table) {
        if (row.From == from && row.Command == command && row.Chosen == chosen) {
            return row;
        }
    }
    ProgrammingError(std::string(ScreenName(from)) + " has no command " +
                     std::to_string(static_cast<int>(command)) +
                     (chosen != 0 ? " for figure " + std::to_string(chosen) : std::string()));
}

void SwitchScreen(const ScreenSet& screens, TScreenId from, TCommand command, TFigureIndex chosen) {
    const TSwitch& row = SwitchFor(from, command, chosen);
    SwitchScreen(screens.Screen(from), screens.Screen(row.To), row.Order);
}

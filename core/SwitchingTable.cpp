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

    add({siForm1, cmTheory, 0, siForm2, soHideFirst});
    add({siForm1, cmTesting, 0, siForm14, soHideFirst});

    // Back to the start screen, it alone showing the target first.
    add({siForm2, cmBack, 0, siForm1, soShowFirst});
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        add({siForm2, cmChoose, figure, PageOfFigure(figure), soHideFirst});
    }

    // The pages form a chain in figure order, without wrap-around.
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        const TScreenId page = PageOfFigure(figure);
        add({page, cmBack, 0, siForm2, soHideFirst});
        add({page, cmToStart, 0, siForm1, soHideFirst});
        if (const auto next = FigureCatalogue::Next(figure)) {
            add({page, cmNext, 0, PageOfFigure(*next), soHideFirst});
        }
        if (const auto previous = FigureCatalogue::Previous(figure)) {
            add({page, cmPrevious, 0, PageOfFigure(*previous), soHideFirst});
        }
    }

    add({siForm14, cmBack, 0, siForm1, soHideFirst});
    add({siForm14, cmTheory, 0, siForm2, soHideFirst});
    add({siForm14, cmStartTest, 0, siForm16, soHideFirst});

    add({siForm16, cmLeave, 0, siForm1, soHideFirst});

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SwitchingRules.h"

#include <algorithm>

namespace {

using enum TScreenId;
using enum TCommand;
using enum TSwitchOrder;

std::vector<TSwitchRule> WriteRules() {
    std::vector<TSwitchRule> rules = {
        {siStart, cmTheory, 0, siSelection, soHideFirst, {"Button1", "N2"}},
        // The menu's "Тестирование" does what the button of that caption does.
        {siStart, cmTesting, 0, siTestStart, soHideFirst, {"Button2", "N3"}},
        // The one switch that shows its target first.
        {siSelection, cmBack, 0, siStart, soShowFirst, {"Button1", "N3"}},
        {siTestStart, cmBack, 0, siStart, soHideFirst, {"Button1", "N3"}},
        {siTestStart, cmTheory, 0, siSelection, soHideFirst, {"Button3", "N4"}},
        {siTestStart, cmStartTest, 0, siTest, soHideFirst, {"Button2", "N2"}},
        // Only once the user has confirmed.
        {siTest, cmLeave, 0, siStart, soHideFirst, {"Button1"}},
    };
    // The pages of the rectangle .. the prism, a chain without wrap-around.
    const TScreenId pages[] = {siRectangle,      siCircle,   siParallelogram, siTriangle,
                               siParallelepiped, siSphere,   siTetrahedron,   siPyramid,
                               siCone,           siCylinder, siPrism};
    const int last = static_cast<int>(std::size(pages)) - 1;
    for (int i = 0; i <= last; ++i) {
        rules.push_back({siSelection, cmChoose, i + 1, pages[i], soHideFirst, {"BitBtn1", "N2"}});
        rules.push_back({pages[i], cmBack, 0, siSelection, soHideFirst, {"Button1", "N2"}});
        rules.push_back({pages[i], cmToStart, 0, siStart, soHideFirst, {"Button2", "N3"}});
        if (i < last) {
            rules.push_back({pages[i], cmNext, 0, pages[i + 1], soHideFirst, {"Button3"}});
        }
        if (i > 0) {
            rules.push_back({pages[i], cmPrevious, 0, pages[i - 1], soHideFirst, {"Button4"}});
        }
    }
    return rules;
}

}  // namespace

const std::vector<TSwitchRule>& SwitchingRules() {
    static const std::vector<TSwitchRule> rules = WriteRules();
    return rules;
}

std::optional<TCommand> SwitchCommandOf(TScreenId screen, std::string_view control) {
    for (const TSwitchRule& rule : SwitchingRules()) {
        if (rule.From == screen && std::ranges::find(rule.Controls, control) != rule.Controls.end()) {
            return rule.Command;
        }
    }
    return std::nullopt;
}

const TSwitchRule* FindSwitchRule(TScreenId from, TCommand command, TFigureIndex chosen) {
    for (const TSwitchRule& rule : SwitchingRules()) {
        if (rule.From == from && rule.Command == command && rule.Chosen == chosen) {
            return &rule;
        }
    }
    return nullptr;
}

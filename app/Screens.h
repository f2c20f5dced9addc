// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the program's screens, for the ScreenSet, from the one list of screen
// classes, and hands a built screen out as its own class.

#include <memory>
#include <string_view>

#include "core/ScreenSet.h"

std::unique_ptr<TScreen> BuildScreen(TScreenId id, ScreenSet& screens);

template <class TFormClass>
TFormClass& ScreenAs(const ScreenSet& screens, std::string_view name) {
    return dynamic_cast<TFormClass&>(screens.Screen(name));
}

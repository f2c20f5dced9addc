#pragma once
// Builds the program's screens by name, for the ScreenSet, and hands a built
// screen out as its own class.

#include <memory>
#include <string_view>

#include "core/ScreenSet.h"

std::unique_ptr<TScreen> BuildScreen(std::string_view name, ScreenSet& screens);

template <class TFormClass>
TFormClass& ScreenAs(const ScreenSet& screens, std::string_view name) {
    return dynamic_cast<TFormClass&>(screens.Screen(name));
}

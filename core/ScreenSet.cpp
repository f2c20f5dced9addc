// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScreenSet.h"

#include <string>

#include "core/ProgrammingError.h"

ScreenSet::ScreenSet(const TBuilder& build) {
    screens_.reserve(Names.size());
    for (std::size_t i = 0; i < Names.size(); ++i) {
        screens_.push_back(build(static_cast<TScreenId>(i), *this));
    }
}

ScreenSet::~ScreenSet() {
    while (!screens_.empty()) {
        screens_.pop_back();
    }
}

TScreen& ScreenSet::Screen(TScreenId id) const {
    const std::size_t at = ScreenIndex(id);
    if (at >= screens_.size() || !screens_[at]) {
        ProgrammingError("screen " + std::string(ScreenName(id)) + " is not built yet");
    }
    return *screens_[at];
}

TScreen& ScreenSet::Screen(std::string_view name) const {
    return Screen(ScreenIdNamed(name));
}

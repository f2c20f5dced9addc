// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScreenSet.h"

#include <string>

#include "core/ProgrammingError.h"

ScreenSet::ScreenSet(const TBuilder& build) : build_(build) {
    BuildUpTo(Names.size());
}

ScreenSet::ScreenSet(TBuilder build, TFirstOnly) : build_(std::move(build)) {
    BuildUpTo(1);
}

ScreenSet::~ScreenSet() {
    while (!screens_.empty()) {
        screens_.pop_back();
    }
}

void ScreenSet::BuildRest() {
    BuildUpTo(Names.size());
}

void ScreenSet::BuildUpTo(std::size_t count) {
    if (building_) {
        ProgrammingError("the screens are built again while a screen is being built");
    }
    building_ = true;
    screens_.reserve(Names.size());
    while (screens_.size() < count) {
        const auto id = static_cast<TScreenId>(screens_.size());
        // Kept apart until whole: a screen being built cannot reach itself.
        std::unique_ptr<TScreen> screen = build_(id, *this);
        screens_.push_back(std::move(screen));
    }
    building_ = false;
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

#include "core/ScreenSet.h"

#include <stdexcept>
#include <string>

namespace {

std::size_t Position(std::string_view name) {
    for (std::size_t i = 0; i < ScreenSet::Names.size(); ++i) {
        if (ScreenSet::Names[i] == name) {
            return i;
        }
    }
    throw std::out_of_range("no screen named " + std::string(name));
}

}  // namespace

ScreenSet::ScreenSet(const TBuilder& build) {
    screens_.reserve(Names.size());
    for (std::string_view name : Names) {
        screens_.push_back(build(name, *this));
    }
}

ScreenSet::~ScreenSet() {
    while (!screens_.empty()) {
        screens_.pop_back();
    }
}

TScreen& ScreenSet::Screen(std::string_view name) const {
    const std::size_t at = Position(name);
    if (at >= screens_.size() || !screens_[at]) {
        throw std::logic_error("screen " + std::string(name) + " is not built yet");
    }
    return *screens_[at];
}

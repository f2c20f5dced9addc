// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ApplicationTitle.h"

#include <algorithm>

namespace {

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::string ApplicationTitle(std::string_view programPath, TLowerCase lowerCase) {
    std::string_view name = programPath;
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    if (const auto dot = name.find('.'); dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    if (name.empty()) {
        return {};
    }
    // The first letter is a whole character, however many bytes it takes.
    const std::size_t first = std::min(name.size(), SequenceLength(static_cast<unsigned char>(name.front())));
    return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}

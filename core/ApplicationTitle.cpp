// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ApplicationTitle.h"

#include "core/Utf8.h"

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
    const std::size_t first = ReadUtf8(name, 0).Length;
    return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}

#include "core/ApplicationTitle.h"

#include <cctype>

std::string ApplicationTitle(std::string_view programPath) {
    std::string_view name = programPath;
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    if (const auto dot = name.find('.'); dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    std::string title(name);
    // Only ASCII letters are folded; other bytes (UTF-8 included) pass unchanged.
    for (std::size_t i = 1; i < title.size(); ++i) {
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    }
    return title;
}

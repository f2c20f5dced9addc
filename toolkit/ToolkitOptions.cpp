// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ToolkitOptions.h"

#include <array>

namespace {

constexpr std::string_view X11 = "xcb";

// A value as the next argument, or also after '=' where Qt reads that form;
// flags never take one. The window icon is a theme's icon name, or a file when
// its path is absolute.
constexpr TPassedOption Flag(std::string_view name, std::string_view only = {}) {
    return {name, false, false, TNamesFile::No, only};
}

constexpr TPassedOption Valued(std::string_view name, bool joined = false, TNamesFile file = TNamesFile::No,
                               std::string_view only = {}) {
    return {name, true, joined, file, only};
}

constexpr std::array<TPassedOption, 22> Options = {
    Valued("platform"),
    Valued("platformpluginpath"),
    Valued("platformtheme"),
    Valued("plugin"),
    Valued("qwindowgeometry"),
    Valued("qwindowicon", false, TNamesFile::WhenAbsolute),
    Valued("qwindowtitle"),
    Valued("session"),
    Valued("style", true),
    Valued("stylesheet", true, TNamesFile::Yes),
    Valued("qmljsdebugger", true),
    Flag("reverse"),
    Flag("widgetcount"),
    Flag("testability"),
    Valued("display", false, TNamesFile::No, X11),
    Valued("geometry", false, TNamesFile::No, X11),
    Valued("name", false, TNamesFile::No, X11),
    Valued("title", false, TNamesFile::No, X11),
    Valued("icon", false, TNamesFile::WhenAbsolute, X11),
    Valued("visual", false, TNamesFile::No, X11),
    Flag("nograb", X11),
    Flag("dograb", X11),
};

}  // namespace

const TPassedOptions& ToolkitOptions() {
    static const TPassedOptions options{"Qt", Options};
    return options;
}

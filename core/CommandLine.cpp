// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string>

namespace {

constexpr std::string_view Program = "area-tutor";

constexpr std::string_view Usage =
    "Использование: area-tutor [--help | --version]\n"
    "Площадь геометрических фигур: теория по одиннадцати фигурам и тест из пяти вопросов.\n"
    "Программа не принимает своих параметров; стандартные параметры Qt (-platform, -display,\n"
    "-style и другие) действуют как обычно.\n"
    "  --help     показать эту справку и выйти\n"
    "  --version  показать версию и выйти\n"
    "\n"
    "Usage: area-tutor [--help | --version]\n"
    "Area of geometric figures: the theory of eleven figures and a five-question test (in Russian).\n"
    "The program takes no options of its own; Qt's standard options (-platform, -display,\n"
    "-style and others) work as usual.\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// The toolkit's standard options (Qt's own, and those of its X11 platform) that
// take a value as the next argument or after '='.
constexpr std::array<std::string_view, 12> ToolkitOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session",       "display",        "geometry", "style",           "stylesheet"};
// Those that take none, or only after '='.
constexpr std::array<std::string_view, 7> ToolkitFlags = {"reverse", "widgetcount", "nograb",  "dograb",
                                                          "qmljsdebugger", "dialogs", "fontengine"};

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<int> ReadCommandLine(const std::vector<std::string_view>& arguments, std::ostream& out,
                                   std::ostream& err) {
    const auto fail = [&err](const std::string& message) {
        err << Program << ": " << message << "\n"
            << "Справка / help: " << Program << " --help\n";
        return 2;
    };
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "--version" || argument == "-v") {
            out << Program << " " << TUTOR_VERSION << "\n";
            return 0;
        }
        if (argument == "--help" || argument == "-h") {
            out << Usage;
            return 0;
        }
        // The toolkit reads its options with one dash or two.
        std::string_view name = argument;
        if (name.size() > 1 && name[0] == '-') {
            name.remove_prefix(name.size() > 2 && name[1] == '-' ? 2 : 1);
        } else {
            return fail("лишний аргумент «" + std::string(argument) + "» / unexpected argument '" +
                        std::string(argument) + "'");
        }
        const std::size_t equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        if (Among(ToolkitOptionsWithValue, bare)) {
            if (equals == std::string_view::npos) {
                if (at + 1 == arguments.size()) {
                    return fail("параметру «" + std::string(argument) + "» нужно значение / option '" +
                                std::string(argument) + "' needs a value");
                }
                ++at;
            }
            continue;
        }
        if (Among(ToolkitFlags, bare)) {
            continue;
        }
        return fail("неизвестный параметр «" + std::string(argument) + "» / unknown option '" +
                    std::string(argument) + "'");
    }
    return std::nullopt;
}

std::optional<int> ReadCommandLine(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return ReadCommandLine(arguments, std::cout, std::cerr);
}

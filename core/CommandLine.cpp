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

// The options Qt 6 takes on this desktop, as its QGuiApplication, QApplication
// and X11 platform read them: with one dash or two; a value as the next
// argument, or also after '=' where Qt reads that form; flags never take one.
constexpr std::array<std::string_view, 14> ToolkitOptionsWithValueApart = {"platform",
                                                                           "platformpluginpath",
                                                                           "platformtheme",
                                                                           "plugin",
                                                                           "qwindowgeometry",
                                                                           "qwindowicon",
                                                                           "qwindowtitle",
                                                                           "session",
                                                                           "display",
                                                                           "geometry",
                                                                           "name",
                                                                           "visual",
                                                                           "title",
                                                                           "icon"};
constexpr std::array<std::string_view, 3> ToolkitOptionsWithValue = {"style", "stylesheet", "qmljsdebugger"};
constexpr std::array<std::string_view, 5> ToolkitFlags = {"reverse", "widgetcount", "testability", "nograb",
                                                          "dograb"};

template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One line on what was wrong and where to read more; status 2. A control
// character of an argument quoted in it (a line break, say) is written as \xHH.
int Refuse(const std::string& message, std::ostream& err) {
    std::string line;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr std::string_view Digits = "0123456789ABCDEF";
            line += {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
        } else {
            line += c;
        }
    }
    err << Program << ": " << line << "; " << Program << " --help\n";
    return 2;
}

}  // namespace

std::optional<int> ReadCommandLine(const std::vector<std::string_view>& arguments, std::ostream& out,
                                   std::ostream& err) {
    const auto fail = [&err](const std::string& message) { return Refuse(message, err); };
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
        const bool joined = equals != std::string_view::npos;
        if (Among(ToolkitOptionsWithValue, bare) || (!joined && Among(ToolkitOptionsWithValueApart, bare))) {
            if (!joined) {
                if (at + 1 == arguments.size()) {
                    return fail("параметру «" + std::string(argument) + "» нужно значение / option '" +
                                std::string(argument) + "' needs a value");
                }
                ++at;
            }
            continue;
        }
        if (!joined && Among(ToolkitFlags, bare)) {
            continue;
        }
        return fail("неизвестный параметр «" + std::string(argument) + "» / unknown option '" +
                    std::string(argument) + "'");
    }
    return std::nullopt;
}

std::optional<int> ReadCommandLine(const std::vector<std::string>& arguments) {
    return ReadCommandLine(std::vector<std::string_view>(arguments.begin(), arguments.end()), std::cout,
                           std::cerr);
}

std::optional<int> ReadArgumentsLeft(const std::vector<std::string_view>& left, std::ostream& err) {
    if (left.empty()) {
        return std::nullopt;
    }
    const std::string argument(left.front());
    return Refuse(
        "параметр «" + argument + "» здесь не действует / option '" + argument + "' has no effect here", err);
}

std::optional<int> ReadArgumentsLeft(int argc, char** argv) {
    std::vector<std::string_view> left;
    for (int i = 1; i < argc; ++i) {
        left.emplace_back(argv[i]);
    }
    return ReadArgumentsLeft(left, std::cerr);
}

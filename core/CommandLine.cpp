// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "core/Utf8.h"

namespace {

constexpr std::string_view Program = "area-tutor";

constexpr std::string_view OwnUsage =
    "Использование: area-tutor [-h | --help | -v | --version] [параметры {owner}]\n"
    "Площадь геометрических фигур: теория по одиннадцати фигурам и тест из пяти вопросов.\n"
    "  -h, --help     показать эту справку и выйти\n"
    "  -v, --version  показать версию и выйти\n"
    "\n"
    "Usage: area-tutor [-h | --help | -v | --version] [{owner} options]\n"
    "Area of geometric figures: the theory of eleven figures and a five-question test (in Russian).\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Параметры {owner}, с одним дефисом или двумя / {owner} options, with one dash or two:\n";

std::string Replaced(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(what, at);
        result += text.substr(at, found - at);
        if (found == std::string_view::npos) {
            return result;
        }
        result += with;
        at = found + what.size();
    }
}

// The usage with every option the program takes, the passed ones one a line.
std::string Usage(const TPassedOptions& passed) {
    std::string usage = Replaced(OwnUsage, "{owner}", passed.Owner);
    for (const TPassedOption& option : passed.Options) {
        std::string name = "-";
        name += option.Name;
        std::string line = "  ";
        line += name;
        if (option.ValueApart) {
            line += " …";
        }
        if (option.ValueJoined) {
            line += ", " + name + "=…";
        }
        if (option.NamesFile == TNamesFile::Yes) {
            line += "  (файл до 1 МБ / a file of at most 1 MB)";
        } else if (option.NamesFile == TNamesFile::WhenAbsolute) {
            line += "  (имя значка или путь к файлу до 1 МБ / an icon's name or the path of a file of at most 1 MB)";
        }
        if (!option.Only.empty()) {
            line += "  (";
            line += option.Only;
            line += ")";
        }
        usage += line + "\n";
    }
    return usage;
}

// One line on what was wrong and where to read more; status 2.
int Refuse(const std::string& message, std::ostream& err) {
    err << Program << ": " << message << "; " << Program << " --help\n";
    return 2;
}

// «text» in the Russian half, 'text' in the English one: printable either way.
// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) of "..." + std::string.
std::string Enclosed(std::string_view open, std::string_view text, std::string_view close) {
    std::string enclosed(open);
    enclosed += Printable(text);
    enclosed += close;
    return enclosed;
}
std::string Quoted(std::string_view text) { return Enclosed("«", text, "»"); }
std::string Apos(std::string_view text) { return Enclosed("'", text, "'"); }

// The option's name without its one or two dashes, and what follows '=' if anything.
struct TSplit {
    std::string_view Bare;
    std::optional<std::string_view> Joined;
};

std::optional<TSplit> Split(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') {
        return std::nullopt;
    }
    std::string_view name = argument.substr(argument.size() > 2 && argument[1] == '-' ? 2 : 1);
    const std::size_t equals = name.find('=');
    if (equals == std::string_view::npos) {
        return TSplit{name, std::nullopt};
    }
    return TSplit{name.substr(0, equals), name.substr(equals + 1)};
}

const TPassedOption* Find(const TPassedOptions& passed, std::string_view bare) {
    const auto found = std::find_if(passed.Options.begin(), passed.Options.end(),
                                    [bare](const TPassedOption& option) { return option.Name == bare; });
    return found == passed.Options.end() ? nullptr : &*found;
}

// The path an argument names. Arguments are UTF-8 (on Windows converted from the
// wide command line, toolkit/ProgramArgumentsWindows.cpp): read as such, which on
// POSIX keeps the bytes as they are.
std::filesystem::path PathOf(std::string_view value) { return std::u8string(value.begin(), value.end()); }

// A file an option names: a regular file of at most MaxOptionFileBytes that can be read.
std::optional<std::string> FileFault(std::string_view option, std::string_view value) {
    const std::filesystem::path path = PathOf(value);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    const std::string about = " / ";
    if (value.empty() || !std::filesystem::exists(status)) {
        return "нет файла " + Quoted(value) + " для " + Quoted(option) + about + "no file " + Apos(value) +
               " for " + Apos(option);
    }
    if (!std::filesystem::is_regular_file(status)) {
        return Quoted(value) + " для " + Quoted(option) + " — не обычный файл" + about + Apos(value) + " for " +
               Apos(option) + " is not a regular file";
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxOptionFileBytes) {
        return "файл " + Quoted(value) + " для " + Quoted(option) + " больше 1 МБ" + about + "file " +
               Apos(value) + " for " + Apos(option) + " is larger than 1 MB";
    }
    if (!std::ifstream(path, std::ios::binary)) {
        return "файл " + Quoted(value) + " для " + Quoted(option) + " не читается" + about + "cannot read " +
               Apos(value) + " for " + Apos(option);
    }
    return std::nullopt;
}

// One argument read: a passed option (with its value, if it takes one) or the end of the run.
struct TRead {
    const TPassedOption* Option = nullptr;
    std::optional<std::string_view> Value;
    std::optional<int> Status;  // the run ends
};

TRead Ending(int status) {
    TRead read;
    read.Status = status;
    return read;
}

// Reads the argument at `at`, and its value after it if it takes one (moving `at` on).
TRead ReadOne(const std::vector<std::string_view>& arguments, std::size_t& at, const TPassedOptions& passed,
              std::ostream& out, std::ostream& err) {
    const std::string_view argument = arguments[at];
    if (argument == "--version" || argument == "-v") {
        out << Program << " " << TUTOR_VERSION << "\n";
        return Ending(0);
    }
    if (argument == "--help" || argument == "-h") {
        out << Usage(passed);
        return Ending(0);
    }
    const std::optional<TSplit> split = Split(argument);
    if (!split) {
        return Ending(Refuse("лишний аргумент " + Quoted(argument) + " / unexpected argument " + Apos(argument),
                                 err));
    }
    const TPassedOption* option = Find(passed, split->Bare);
    // A form the toolkit does not read would be left unused: the window would
    // open on another platform than the one asked for, say.
    if (option == nullptr || (split->Joined && !option->ValueJoined)) {
        return Ending(Refuse("неизвестный параметр " + Quoted(argument) + " / unknown option " + Apos(argument),
                                 err));
    }
    TRead read;
    read.Option = option;
    read.Value = split->Joined;
    if (option->ValueApart && !split->Joined) {
        if (at + 1 == arguments.size()) {
            return Ending(Refuse("параметру " + Quoted(argument) + " нужно значение / option " + Apos(argument) +
                                         " needs a value",
                                     err));
        }
        read.Value = arguments[++at];
    }
    return read;
}

std::vector<std::string_view> Arguments(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return arguments;
}

}  // namespace

std::optional<int> ReadCommandLine(const std::vector<std::string_view>& arguments, const TPassedOptions& passed,
                                   std::ostream& out, std::ostream& err) {
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        const TRead read = ReadOne(arguments, at, passed, out, err);
        if (read.Status) {
            return read.Status;
        }
        const TNamesFile file = read.Option->NamesFile;
        if (read.Value && (file == TNamesFile::Yes || (file == TNamesFile::WhenAbsolute && PathOf(*read.Value).has_root_directory()))) {
            if (const std::optional<std::string> fault = FileFault(argument.substr(0, argument.find('=')), *read.Value)) {
                return Refuse(*fault, err);
            }
        }
    }
    return std::nullopt;
}

std::optional<int> ReadCommandLine(const std::vector<std::string>& arguments, const TPassedOptions& passed) {
    return ReadCommandLine(std::vector<std::string_view>(arguments.begin(), arguments.end()), passed, std::cout,
                           std::cerr);
}

std::optional<std::string_view> ValueGiven(const std::vector<std::string_view>& arguments,
                                           const TPassedOptions& passed, std::string_view name) {
    std::ostringstream ignored;
    std::optional<std::string_view> given;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const TRead read = ReadOne(arguments, at, passed, ignored, ignored);
        if (read.Status) {
            break;
        }
        if (read.Option->Name == name && read.Value) {
            given = read.Value;
        }
    }
    return given;
}

void WarnOfArgumentsLeft(const std::vector<std::string_view>& left, const TPassedOptions& passed,
                         std::ostream& err) {
    std::vector<std::string_view> unused;
    for (std::size_t at = 0; at < left.size(); ++at) {
        unused.push_back(left[at]);
        const std::optional<TSplit> split = Split(left[at]);
        const TPassedOption* option = split ? Find(passed, split->Bare) : nullptr;
        if (option != nullptr && option->ValueApart && !split->Joined) {
            ++at;  // its value
        }
    }
    if (unused.empty()) {
        return;
    }
    std::string russian;
    std::string english;
    for (const std::string_view argument : unused) {
        russian += (russian.empty() ? "" : ", ") + Quoted(argument);
        english += (english.empty() ? "" : ", ") + Apos(argument);
    }
    err << Program << ": "
        << (unused.size() == 1 ? "параметр " + russian + " здесь не действует / option " + english + " has"
                               : "параметры " + russian + " здесь не действуют / options " + english + " have")
        << " no effect here\n";
}

void WarnOfArgumentsLeft(int argc, char** argv, const TPassedOptions& passed) {
    WarnOfArgumentsLeft(Arguments(argc, argv), passed, std::cerr);
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (std::size_t at = 0; at < text.size();) {
        const TUtf8Character character = ReadUtf8(text, at);
        const std::string_view bytes = text.substr(at, character.Length);
        const char32_t code = character.Code;
        const bool wellFormed = code != U'\uFFFD' || bytes == "\xEF\xBF\xBD";
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        const bool noCharacter = (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF;
        if (code == U'\\') {
            printable += "\\\\";
        } else if (!wellFormed || control || noCharacter) {
            for (const char byte : bytes) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(byte));
                printable += escaped;
            }
        } else {
            printable += bytes;
        }
        at += character.Length;
    }
    return printable;
}

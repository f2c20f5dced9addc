// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/CommandLine.h"

namespace {

// The layer below's options, as a small table of every kind.
const std::array<TPassedOption, 7> FixtureOptions = {{
    {"platform", true, false, TNamesFile::No, {}},
    {"session", true, false, TNamesFile::No, {}},
    {"style", true, true, TNamesFile::No, {}},
    {"stylesheet", true, true, TNamesFile::Yes, {}},
    {"icon", true, false, TNamesFile::WhenAbsolute, "xcb"},
    {"reverse", false, false, TNamesFile::No, {}},
    {"name", true, false, TNamesFile::No, "xcb"},
}};
const TPassedOptions Fixture{"Qt", FixtureOptions};

struct TRun {
    std::optional<int> Status;
    std::string Out;
    std::string Err;
};

TRun Read(const std::vector<std::string_view>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = ReadCommandLine(arguments, Fixture, out, err);
    return {status, out.str(), err.str()};
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

struct TCase {
    std::vector<std::string_view> Arguments;
    std::optional<int> Status;  // nothing: the program starts
    std::string Out;            // the start of what goes to stdout
    std::string Err;            // a part of what goes to stderr
};

const std::string Version = std::string("area-tutor ") + TUTOR_VERSION + "\n";

const TCase Cases[] = {
    {{}, std::nullopt, "", ""},
    {{"--version"}, 0, Version, ""},
    {{"-v"}, 0, Version, ""},
    {{"--help"}, 0, "Использование: area-tutor", ""},
    {{"-h"}, 0, "Использование: area-tutor", ""},
    // Options read from left to right: the first that ends the run wins.
    {{"-platform", "xcb", "--version"}, 0, Version, ""},
    {{"--bogus", "--version"}, 2, "", "unknown option '--bogus'"},
    // Anything else is an error, status 2.
    {{"file.txt"}, 2, "", "unexpected argument 'file.txt'"},
    {{"-"}, 2, "", "unexpected argument '-'"},
    {{"--versions"}, 2, "", "unknown option '--versions'"},
    {{"-platform"}, 2, "", "option '-platform' needs a value"},
    {{"-style"}, 2, "", "option '-style' needs a value"},
    // The value of an option is not read as an option.
    {{"-session", "--version"}, std::nullopt, "", ""},
    {{"-name", "-reverse", "extra"}, 2, "", "unexpected argument 'extra'"},
    // Forms the layer below does not read, which it would leave unused.
    {{"-platform=offscreen"}, 2, "", "unknown option '-platform=offscreen'"},
    {{"-reverse=yes"}, 2, "", "unknown option '-reverse=yes'"},
    {{"--style=Windows"}, std::nullopt, "", ""},
    // Every argument echoed is one printable line: control bytes, escapes and
    // bytes that are no UTF-8 are written out.
    {{"two\nlines"}, 2, "", "unexpected argument 'two\\x0alines'"},
    {{"--\x1b[2J"}, 2, "", "unknown option '--\\x1b[2J'"},
    {{"-platform=\xff\xfe"}, 2, "", "unknown option '-platform=\\xff\\xfe'"},
    {{"фигура\r"}, 2, "", "unexpected argument 'фигура\\x0d'"},
    // A file given as a value must be a regular file of at most 1 MB, checked before it is read.
    {{"-stylesheet", "/no/such/file.qss"}, 2, "", "no file '/no/such/file.qss' for '-stylesheet'"},
    {{"--stylesheet=/"}, 2, "", "'/' for '--stylesheet' is not a regular file"},
    {{"-stylesheet="}, 2, "", "no file '' for '-stylesheet'"},
    {{"-stylesheet", "/no/file\n"}, 2, "", "no file '/no/file\\x0a' for '-stylesheet'"},
    // The icon is a name from the icon theme unless its path is absolute.
    {{"-icon", "dialog-question"}, std::nullopt, "", ""},
    {{"-icon", "/no/such/icon.png"}, 2, "", "no file '/no/such/icon.png' for '-icon'"},
};

TEST(CommandLine, EveryCaseEndsOrStartsAsItShould) {
    for (const TCase& c : Cases) {
        std::string line;
        for (std::string_view argument : c.Arguments) {
            line += std::string(argument) + " ";
        }
        SCOPED_TRACE(line);
        const TRun run = Read(c.Arguments);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Out.substr(0, c.Out.size()), c.Out);
        if (c.Out.empty()) {
            EXPECT_EQ(run.Out, "");
        }
        if (c.Err.empty()) {
            EXPECT_EQ(run.Err, "");
        } else {
            EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
            EXPECT_EQ(run.Err.rfind("area-tutor: ", 0), 0U) << run.Err;
            EXPECT_NE(run.Err.find("; area-tutor --help\n"), std::string::npos) << run.Err;
            EXPECT_EQ(Lines(run.Err), 1) << run.Err;
        }
    }
}

// Files of each kind and size, made for the test.
class CommandLineFiles : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("area-tutor-command-line-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A file's path as a message quotes it: a backslash (Windows' separator) doubled.
    static std::string Quoted(const std::string& path) {
        std::string quoted;
        for (const char c : path) {
            quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
        }
        return quoted;
    }

    std::string File(const std::string& name, std::size_t bytes) {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << std::string(bytes, '*');
        return path.string();
    }

    std::filesystem::path folder_;
};

TEST_F(CommandLineFiles, AFileNamedIsARegularFileOfAtMostOneMegabyte) {
    const std::string small = File("small.qss", 20);
    const std::string whole = File("whole.qss", 1024 * 1024);
    const std::string over = File("over.qss", 1024 * 1024 + 1);
    const std::string empty = File("empty.qss", 0);
    const struct {
        std::vector<std::string> Arguments;
        std::optional<int> Status;
        std::string Err;
    } cases[] = {
        {{"-stylesheet", small}, std::nullopt, ""},
        {{"--stylesheet=" + small}, std::nullopt, ""},
        {{"-stylesheet", whole}, std::nullopt, ""},
        {{"-stylesheet", empty}, std::nullopt, ""},
        {{"-icon", small}, std::nullopt, ""},
        {{"-stylesheet", over}, 2, "file '" + Quoted(over) + "' for '-stylesheet' is larger than 1 MB"},
        {{"-stylesheet=" + over}, 2, "file '" + Quoted(over) + "' for '-stylesheet' is larger than 1 MB"},
        {{"-icon", over}, 2, "is larger than 1 MB"},
        {{"-stylesheet", folder_.string()}, 2, "is not a regular file"},
        // The value of another option is no file.
        {{"-session", over}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.front());
        const TRun run = Read({c.Arguments.begin(), c.Arguments.end()});
        EXPECT_EQ(run.Status, c.Status);
        if (c.Err.empty()) {
            EXPECT_EQ(run.Err, "");
        } else {
            EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
            EXPECT_EQ(Lines(run.Err), 1) << run.Err;
        }
    }
}

TEST(CommandLine, ADeviceIsNoFileToRead) {
    for (const std::string_view device : {"/dev/zero", "/dev/null"}) {
        if (!std::filesystem::exists(device)) {
            GTEST_SKIP() << "no " << device;
        }
        const TRun run = Read({"-stylesheet", device});
        EXPECT_EQ(run.Status, 2) << device;
        EXPECT_NE(run.Err.find("is not a regular file"), std::string::npos) << run.Err;
    }
}

TEST(CommandLine, PrintableEscapesWhatATerminalWouldActOn) {
    const struct {
        std::string_view Text;
        std::string_view Printable;
    } cases[] = {
        {"plain -x=1", "plain -x=1"},
        {"Круг, ёж", "Круг, ёж"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},  // U+FFFD itself is a character
        {"a\nb\tc", "a\\x0ab\\x09c"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"\x7f", "\\x7f"},
        {"\xC2\x9B" "31m", "\\xc2\\x9b31m"},  // the C1 control sequence introducer
        {"\xFF", "\\xff"},
        {"\xD0", "\\xd0"},                    // cut short
        {"\xC0\x80", "\\xc0\\x80"},           // overlong
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},  // a surrogate
        {"back\\slash", "back\\\\slash"},
        {std::string_view("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Printable(c.Text), c.Printable) << c.Text;
    }
}

TEST(CommandLine, ValueGivenIsReadAsTheOptionsAreRead) {
    const struct {
        std::vector<std::string_view> Arguments;
        std::optional<std::string_view> Style;
    } cases[] = {
        {{}, std::nullopt},
        {{"-style", "Windows"}, "Windows"},
        {{"--style=Windows"}, "Windows"},
        {{"-style", "Windows", "-style=Fusion"}, "Fusion"},
        {{"-session", "-style"}, std::nullopt},  // the session's name
        {{"-style"}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValueGiven(c.Arguments, Fixture, "style"), c.Style) << c.Arguments.size();
    }
}

TEST(CommandLine, OptionsLeftUnusedGiveOneWarningLine) {
    const struct {
        std::vector<std::string_view> Left;
        std::string Said;
    } cases[] = {
        {{}, ""},
        {{"-name", "tutor"},
         "area-tutor: параметр «-name» здесь не действует / option '-name' has no effect here\n"},
        {{"--name", "-reverse", "-icon", "x\n"},
         "area-tutor: параметры «--name», «-icon» здесь не действуют / options '--name', '-icon' have no effect "
         "here\n"},
        {{"-reverse", "-na\x1bme"},
         "area-tutor: параметры «-reverse», «-na\\x1bme» здесь не действуют / options '-reverse', '-na\\x1bme' have "
         "no effect here\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        WarnOfArgumentsLeft(c.Left, Fixture, err);
        EXPECT_EQ(err.str(), c.Said);
    }
}

TEST(CommandLine, HelpListsEveryOptionInRussianAndEnglish) {
    const TRun run = Read({"--help"});
    EXPECT_EQ(run.Status, 0);
    for (const std::string_view line :
         {"Использование: area-tutor [-h | --help | -v | --version] [параметры Qt]\n",
          "Usage: area-tutor [-h | --help | -v | --version] [Qt options]\n", "  -h, --help     ",
          "  -v, --version  ", "\n  -platform …\n", "\n  -style …, -style=…\n",
          "\n  -stylesheet …, -stylesheet=…  (файл до 1 МБ / a file of at most 1 MB)\n", "\n  -reverse\n",
          "\n  -name …  (xcb)\n"}) {
        EXPECT_NE(run.Out.find(line), std::string::npos) << line << "\n" << run.Out;
    }
    for (const TPassedOption& option : FixtureOptions) {
        const std::string line = "\n  -" + std::string(option.Name);
        EXPECT_TRUE(run.Out.find(line + " ") != std::string::npos || run.Out.find(line + "\n") != std::string::npos)
            << option.Name;
    }
}

}  // namespace

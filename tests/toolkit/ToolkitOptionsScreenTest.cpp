// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <algorithm>
#include <sstream>
#include <string>

#include "toolkit/ToolkitOptions.h"

namespace {

// Every option that Qt 6's QGuiApplication, QApplication and X11 platform read.
struct TToolkitOption {
    // Spelled without dashes; the tests put them in front.
    const char* Name;
    bool ValueApart;   // -name value
    // Both may be true, as for "style"; with both false the option is a flag.
    bool ValueJoined;  // -name=value
};

// The number of rows is compared with the program's own list, so an option added on one side has
// to be added on the other.
const TToolkitOption QtOptions[] = {
    {"platform", true, false},      {"platformpluginpath", true, false},
    {"platformtheme", true, false}, {"plugin", true, false},
    {"qmljsdebugger", true, true},  {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},   {"qwindowtitle", true, false},
    {"reverse", false, false},      {"session", true, false},
    {"style", true, true},          {"stylesheet", true, true},
    {"widgetcount", false, false},  {"testability", false, false},
    {"display", true, false},       {"geometry", true, false},
    {"name", true, false},          {"title", true, false},
    {"icon", true, false},          {"visual", true, false},
    {"nograb", false, false},       {"dograb", false, false},
};

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// In every form Qt reads it, with one dash and with two: the program starts;
// in a form Qt does not read, it ends in one line with status 2.
TEST(ToolkitOptions, EveryOptionOfQtPassesInTheFormsQtReads) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("QWidget {}\n");
    // Without the flush the text could still sit in the buffer, and a reader opening the file by
    // name would find it empty.
    file.flush();
    const std::string value = file.fileName().toStdString();  // a file, for the options that read one
    for (const TToolkitOption& option : QtOptions) {
        for (const std::string dashes : {"-", "--"}) {
            const std::string name = dashes + option.Name;
            const std::string joined = name + "=" + value;
            SCOPED_TRACE(name);
            std::ostringstream out;
            std::ostringstream err;
            // Both streams are captured by reference, so the messages of the three calls below add
            // up in err.
            const auto read = [&](std::vector<std::string_view> arguments) {
                return ReadCommandLine(arguments, ToolkitOptions(), out, err);
            };
            if (option.ValueApart) {
                EXPECT_EQ(read({name, value}), std::nullopt);
                EXPECT_EQ(read({name}), 2);  // without its value
            } else {
                EXPECT_EQ(read({name}), std::nullopt);
                EXPECT_EQ(read({name, value}), 2);  // a flag takes no value
            }
            EXPECT_EQ(read({joined}), option.ValueJoined ? std::nullopt : std::optional(2));
            EXPECT_EQ(out.str(), "");
            // One of the first two calls is refused in either branch, which gives one line; the
            // joined form adds another unless Qt reads it. So "style" ends with 1, "platform" and
            // "reverse" with 2.
            EXPECT_EQ(Lines(err.str()), option.ValueJoined ? 1 : 2) << err.str();
        }
    }
    // The loop can't notice an option that the program accepts but the table lacks; the sizes show
    // it.
    EXPECT_EQ(ToolkitOptions().Options.size(), std::size(QtOptions));
}

// Options of other platforms, or of no documented meaning.
TEST(ToolkitOptions, OptionsQtDoesNotTakeHereAreRefused) {
    for (const std::string_view argument : {"-dialogs=none", "-fontengine=freetype", "-qdebug", "-sync"}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ReadCommandLine({argument}, ToolkitOptions(), out, err), 2) << argument;
        EXPECT_NE(err.str().find("unknown option '" + std::string(argument) + "'"), std::string::npos) << err.str();
    }
}

TEST(ToolkitOptions, HelpListsEveryOptionOfQtAndThePlatformOfThoseOfOne) {
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(ReadCommandLine({"--help"}, ToolkitOptions(), out, err), 0);
    for (const TToolkitOption& option : QtOptions) {
        const std::string line = "\n  -" + std::string(option.Name);
        // The space or line end after the name keeps "platform" from being found in
        // "platformtheme", and "style" in "stylesheet".
        EXPECT_TRUE(out.str().find(line + " ") != std::string::npos || out.str().find(line + "\n") != std::string::npos)
            << option.Name << "\n" << out.str();
    }
    for (const std::string_view x11 : {"display", "geometry", "name", "title", "visual", "nograb", "dograb"}) {
        // A match on the beginning is enough here: no other name in the table starts with one of
        // these seven.
        const std::size_t at = out.str().find("\n  -" + std::string(x11));
        ASSERT_NE(at, std::string::npos) << x11;
        // The match starts at the line break before the entry, hence at + 1. With breaks at 10 and
        // 40 this takes 29 characters, 11 to 39.
        const std::string line = out.str().substr(at + 1, out.str().find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find("(xcb)"), std::string::npos) << line;
    }
}

}  // namespace

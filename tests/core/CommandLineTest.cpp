// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "core/CommandLine.h"

namespace {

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
    // The value of a toolkit option is not read as an option.
    {{"-session", "--version"}, std::nullopt, "", ""},
    {{"-name", "-reverse", "extra"}, 2, "", "unexpected argument 'extra'"},
    // Forms Qt does not read, which it would leave unused: the window would open
    // on another platform than the one asked for.
    {{"-platform=offscreen"}, 2, "", "unknown option '-platform=offscreen'"},
    {{"--display=:1"}, 2, "", "unknown option '--display=:1'"},
    {{"-reverse=yes"}, 2, "", "unknown option '-reverse=yes'"},
    // Options of other platforms, or of no documented meaning.
    {{"-dialogs=none"}, 2, "", "unknown option '-dialogs=none'"},
    {{"-fontengine=freetype"}, 2, "", "unknown option '-fontengine=freetype'"},
    {{"-qdebug"}, 2, "", "unknown option '-qdebug'"},
    {{"-sync"}, 2, "", "unknown option '-sync'"},
    // Still one line when an argument holds control characters.
    {{"--a\nb"}, 2, "", "unknown option '--a\\x0Ab'"},
    {{"x\ty\x7F"}, 2, "", "unexpected argument 'x\\x09y\\x7F'"},
};

// Every option that Qt 6's QGuiApplication, QApplication and X11 platform read,
// in every form Qt reads it, with one dash and with two: the program starts.
struct TToolkitOption {
    const char* Name;
    bool ValueApart;   // -name value
    bool ValueJoined;  // -name=value
};

const TToolkitOption ToolkitOptions[] = {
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

TEST(CommandLine, EveryCaseEndsOrStartsAsItShould) {
    for (const TCase& c : Cases) {
        std::ostringstream out;
        std::ostringstream err;
        std::string line;
        for (std::string_view argument : c.Arguments) {
            line += std::string(argument) + " ";
        }
        SCOPED_TRACE(line);
        EXPECT_EQ(ReadCommandLine(c.Arguments, out, err), c.Status);
        EXPECT_EQ(out.str().substr(0, c.Out.size()), c.Out);
        if (c.Out.empty()) {
            EXPECT_EQ(out.str(), "");
        }
        if (c.Err.empty()) {
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_NE(err.str().find(c.Err), std::string::npos) << err.str();
            EXPECT_NE(err.str().find("area-tutor --help"), std::string::npos) << err.str();
            const std::string said = err.str();
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
}

TEST(CommandLine, EveryOptionOfTheToolkitStartsTheProgramInTheFormsTheToolkitReads) {
    for (const TToolkitOption& option : ToolkitOptions) {
        for (const std::string dashes : {"-", "--"}) {
            const std::string name = dashes + option.Name;
            const std::string joined = name + "=value";
            SCOPED_TRACE(name);
            std::ostringstream out;
            std::ostringstream err;
            if (option.ValueApart) {
                EXPECT_EQ(ReadCommandLine({name, "value"}, out, err), std::nullopt);
                // Without its value it is an error, in one line.
                EXPECT_EQ(ReadCommandLine({name}, out, err), 2);
            } else {
                EXPECT_EQ(ReadCommandLine({name}, out, err), std::nullopt);
                EXPECT_EQ(ReadCommandLine({name, "value"}, out, err), 2);  // a flag takes no value
            }
            EXPECT_EQ(ReadCommandLine({joined}, out, err),
                      option.ValueJoined ? std::nullopt : std::optional(2));
            EXPECT_EQ(out.str(), "");
            const std::string said = err.str();
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), option.ValueJoined ? 1 : 2) << said;
        }
    }
}

TEST(CommandLine, AnArgumentTheToolkitLeftUnusedEndsTheRunInOneLine) {
    std::ostringstream err;
    EXPECT_EQ(ReadArgumentsLeft({}, err), std::nullopt);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(ReadArgumentsLeft({"-display", ":1"}, err), 2);
    EXPECT_EQ(err.str(),
              "area-tutor: параметр «-display» здесь не действует / option '-display' has no effect "
              "here; area-tutor --help\n");
}

TEST(CommandLine, HelpIsInRussianAndEnglish) {
    std::ostringstream out;
    std::ostringstream err;
    ReadCommandLine({"--help"}, out, err);
    EXPECT_NE(out.str().find("Использование: area-tutor [--help | --version]"), std::string::npos);
    EXPECT_NE(out.str().find("Usage: area-tutor [--help | --version]"), std::string::npos);
}

}  // namespace

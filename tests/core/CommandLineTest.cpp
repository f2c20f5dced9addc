// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/CommandLine.h"

namespace {

struct TCase {
    std::vector<std::string_view> Arguments;
    std::optional<int> Status;     // nothing: the program starts
    std::string Out;               // the start of what goes to stdout
    std::string Err;               // a part of what goes to stderr
};

const std::string Version = std::string("area-tutor ") + TUTOR_VERSION + "\n";

const TCase Cases[] = {
    {{}, std::nullopt, "", ""},
    {{"--version"}, 0, Version, ""},
    {{"-v"}, 0, Version, ""},
    {{"--help"}, 0, "Использование: area-tutor", ""},
    {{"-h"}, 0, "Использование: area-tutor", ""},
    // The toolkit's own options pass through, with one dash or two, the value
    // apart or after '='.
    {{"-platform", "offscreen"}, std::nullopt, "", ""},
    {{"--platform", "xcb", "-display", ":1"}, std::nullopt, "", ""},
    {{"-style=Fusion", "-reverse", "-qwindowgeometry", "100x100+0+0"}, std::nullopt, "", ""},
    {{"-qmljsdebugger=port:1234"}, std::nullopt, "", ""},
    // Options read from left to right: the first that ends the run wins.
    {{"-platform", "xcb", "--version"}, 0, Version, ""},
    {{"--bogus", "--version"}, 2, "", "unknown option '--bogus'"},
    // Anything else is an error, status 2.
    {{"file.txt"}, 2, "", "unexpected argument 'file.txt'"},
    {{"-"}, 2, "", "unexpected argument '-'"},
    {{"--versions"}, 2, "", "unknown option '--versions'"},
    {{"-platform"}, 2, "", "option '-platform' needs a value"},
    // The value of a toolkit option is not read as an option.
    {{"-session", "--version"}, std::nullopt, "", ""},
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
        }
    }
}

TEST(CommandLine, HelpIsInRussianAndEnglish) {
    std::ostringstream out;
    std::ostringstream err;
    ReadCommandLine({"--help"}, out, err);
    EXPECT_NE(out.str().find("Использование: area-tutor [--help | --version]"), std::string::npos);
    EXPECT_NE(out.str().find("Usage: area-tutor [--help | --version]"), std::string::npos);
}

}  // namespace

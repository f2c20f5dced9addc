// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before the toolkit starts, so that --version
// and --help need no display. The program's own options are -h, --help, -v and
// --version; the options of the layer below (the toolkit's) are given as a table
// and pass through to it. Whatever is wrong ends the run with one line on
// standard error and status 2; every argument echoed is made printable first.

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether an option's value names a file that is read.
enum class TNamesFile { No, Yes, WhenAbsolute };

// An option that passes through, read with one dash or two.
struct TPassedOption {
    std::string_view Name;                 // without its dashes
    bool ValueApart = false;               // "-name value"
    bool ValueJoined = false;              // "-name=value" as well
    TNamesFile NamesFile = TNamesFile::No;  // WhenAbsolute: else it names something else
    std::string_view Only = {};            // the platform it has an effect on, if only one
};

struct TPassedOptions {
    std::string_view Owner;  // who takes them, for the help: "Qt"
    std::span<const TPassedOption> Options;
};

// The largest file an option may name; a file that is read must be a regular
// file no larger than this, so that neither a FIFO nor a device can hold the start.
inline constexpr std::uintmax_t MaxOptionFileBytes = 1024 * 1024;

// The status to end the run with at once (after printing to out or err), or
// nothing when the program is to start.
std::optional<int> ReadCommandLine(const std::vector<std::string_view>& arguments, const TPassedOptions& passed,
                                   std::ostream& out, std::ostream& err);

// The same for the program's arguments in UTF-8 (toolkit/ProgramArguments.h),
// printing to stdout and stderr.
std::optional<int> ReadCommandLine(const std::vector<std::string>& arguments, const TPassedOptions& passed);

// The value given to a passed option (the last one given), read as
// ReadCommandLine reads them; nothing when it is not given.
std::optional<std::string_view> ValueGiven(const std::vector<std::string_view>& arguments,
                                           const TPassedOptions& passed, std::string_view name);

// Once the layer below has taken what it uses: the options it left in place have
// no effect on this platform. One warning line names them; the run goes on.
void WarnOfArgumentsLeft(const std::vector<std::string_view>& left, const TPassedOptions& passed,
                         std::ostream& err);

// The same for main's arguments once the toolkit has taken its own, printing to stderr.
void WarnOfArgumentsLeft(int argc, char** argv, const TPassedOptions& passed);

// The text as one printable line: a backslash doubled; control characters, and
// bytes that are no well-formed UTF-8, each byte as \xNN.
std::string Printable(std::string_view text);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before the toolkit starts, so that --version
// and --help need no display. The program takes no arguments of its own; the
// toolkit's standard options (-platform, -display, -style ...) pass through to it.
// Whatever is wrong ends the run with one line on standard error and status 2.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The status to end the run with at once (after printing to out or err), or
// nothing when the program is to start.
std::optional<int> ReadCommandLine(const std::vector<std::string_view>& arguments, std::ostream& out,
                                   std::ostream& err);

// The same for the program's arguments in UTF-8 (toolkit/ProgramArguments.h),
// printing to stdout and stderr.
std::optional<int> ReadCommandLine(const std::vector<std::string>& arguments);

// Once the toolkit has started: the arguments it left in place are options it
// would ignore on this platform (-display with another than X11's, say): the
// status to end the run with, or nothing when none is left.
std::optional<int> ReadArgumentsLeft(const std::vector<std::string_view>& left, std::ostream& err);

// The same for main's arguments once the toolkit has taken its own, printing to stderr.
std::optional<int> ReadArgumentsLeft(int argc, char** argv);

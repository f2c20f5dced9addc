// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's arguments, its own name left out, in UTF-8 as the core reads
// every text. On Windows main's argv is in the ANSI code page, which has no room
// for most characters (Cyrillic ones outside a Russian system become '?'): there
// they come from the wide command line (ProgramArgumentsWindows.cpp). Elsewhere
// they are main's as the system gives them, UTF-8 on the desktops the program
// runs on (ProgramArgumentsPosix.cpp).

#include <string>
#include <vector>

std::vector<std::string> ProgramArguments(int argc, char** argv);

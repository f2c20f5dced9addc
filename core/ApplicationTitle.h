// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's title, which the program never sets: the program file's name
// without its folder and without everything from the first dot on, every letter
// after the first in lower case. The message box and the task bar carry it.
// Which part is lowered is decided here; the case tables, all of Unicode's, are
// the window layer's, which passes them in.

#include <string>
#include <string_view>

// Gives a UTF-8 text with every letter in lower case.
using TLowerCase = std::string (*)(std::string_view utf8);

std::string ApplicationTitle(std::string_view programPath, TLowerCase lowerCase);

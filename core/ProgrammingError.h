// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A programming error (a figure, picture, screen or command that does not exist)
// ends the program at once: the message naming what was wrong goes to the error
// stream, then the program aborts. Nothing is thrown, so no error unwinds through
// the window layer's handlers, and nothing stands in a default for what is wrong.
// A constant expression that reaches it does not compile.

#include <string_view>

[[noreturn]] void ProgrammingError(std::string_view what);

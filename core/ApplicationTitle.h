#pragma once
// The application's title, which the program never sets: the program file's name
// without its folder and without everything from the first dot on, every letter
// after the first in lower case. The message box and the task bar carry it.

#include <string>
#include <string_view>

std::string ApplicationTitle(std::string_view programPath);

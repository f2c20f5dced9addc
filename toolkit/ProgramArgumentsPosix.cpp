// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ProgramArguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return arguments;
}

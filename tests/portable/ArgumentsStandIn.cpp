// SPDX-License-Identifier: GPL-3.0-or-later
// The program's first step alone, as app/main.cpp takes it before the toolkit
// starts: its arguments from the system, in UTF-8, judged by the core. Prints
// "starts" where the program would go on to open its windows.

#include <iostream>

#include "core/CommandLine.h"
#include "toolkit/ProgramArguments.h"
#include "toolkit/ToolkitOptions.h"

int main(int argc, char** argv) {
    if (const auto status = ReadCommandLine(ProgramArguments(argc, argv), ToolkitOptions())) {
        return *status;
    }
    std::cout << "starts\n";
    return 0;
}

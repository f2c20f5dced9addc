// SPDX-License-Identifier: GPL-3.0-or-later
// The program: sets up the toolkit, builds the fifteen screens hidden, shows the
// start screen and runs until it is closed; exits with 0. Takes no arguments of
// its own besides --help and --version.

#include "app/Screens.h"
#include "core/CommandLine.h"
#include "core/ScreenSet.h"
#include "toolkit/Application.h"
#include "toolkit/ProgramArguments.h"

int main(int argc, char** argv) {
    if (const auto status = ReadCommandLine(ProgramArguments(argc, argv))) {
        return *status;
    }
    TApplication application(argc, argv);
    if (const auto status = ReadArgumentsLeft(argc, argv)) {
        return *status;  // an option the toolkit does not take here
    }
    const ScreenSet screens(BuildScreen);
    return application.Run();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The program: sets up the toolkit, builds the fifteen screens hidden, shows the
// start screen and runs until it is closed; exits with 0. Its own options are
// --help and --version (-h, -v); the toolkit's pass through to it.

#include "app/Screens.h"
#include "core/CommandLine.h"
#include "core/ScreenSet.h"
#include "toolkit/Application.h"
#include "toolkit/ToolkitOptions.h"

int main(int argc, char** argv) {
    if (const auto status = ReadCommandLine(argc, argv, ToolkitOptions())) {
        return *status;
    }
    TApplication application(argc, argv);
    WarnOfArgumentsLeft(argc, argv, ToolkitOptions());  // options the platform in use does not take
    const ScreenSet screens(BuildScreen);
    return application.Run();
}

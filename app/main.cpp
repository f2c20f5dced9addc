// SPDX-License-Identifier: GPL-3.0-or-later
// The program: sets up the toolkit, builds the start screen and shows it; builds
// the fourteen other screens, hidden, right after its first paint and before any
// input; runs until it is closed; exits with 0. Its own options are --help and
// --version (-h, -v); the toolkit's pass through to it.

#include "app/Screens.h"
#include "core/CommandLine.h"
#include "core/ScreenSet.h"
#include "toolkit/Application.h"
#include "toolkit/ProgramArguments.h"
#include "toolkit/ToolkitOptions.h"

int main(int argc, char** argv) {
    if (const auto status = ReadCommandLine(ProgramArguments(argc, argv), ToolkitOptions())) {
        return *status;
    }
    TApplication application(argc, argv);
    WarnOfArgumentsLeft(argc, argv, ToolkitOptions());  // options the platform in use does not take
    ScreenSet screens(BuildScreen, ScreenSet::FirstOnly);
    return application.Run([&screens] { screens.BuildRest(); });
}

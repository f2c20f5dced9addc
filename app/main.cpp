// SPDX-License-Identifier: GPL-3.0-or-later
// The program: sets up the toolkit, builds the start screen and shows it; builds
// the fourteen other screens, hidden, right after its first paint and before any
// input; runs until it is closed; exits with 0. Takes no arguments of its own
// besides --help and --version.

#include "app/Screens.h"
#include "core/CommandLine.h"
#include "core/ScreenSet.h"
#include "toolkit/Application.h"

int main(int argc, char** argv) {
    if (const auto status = ReadCommandLine(argc, argv)) {
        return *status;
    }
    TApplication application(argc, argv);
    if (const auto status = ReadArgumentsLeft(argc, argv)) {
        return *status;  // an option the toolkit does not take here
    }
    ScreenSet screens(BuildScreen, ScreenSet::FirstOnly);
    return application.Run([&screens] { screens.BuildRest(); });
}

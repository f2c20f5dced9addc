// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: sets the toolkit up the way the screens expect it
// (hints on, the program's style (Style.h), the stand-in fonts, no quit on the last window
// closed, the ending signals caught from the first moment), then runs the event
// loop, whose first act is to show the main window.

#include <QApplication>
#include <functional>
#include <memory>

#include "toolkit/StartUp.h"

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Shows the main form and dispatches events until it is closed; returns 0.
    // rest, if given, is the start-up's last step: run once the main form's
    // first paint is on the display, before any input is handled.
    int Run(std::function<void()> rest = {});

    static constexpr int HintDelayMs = 500;

private:
    TStartUp startUp_;  // before the toolkit starts
    QApplication app_;
};

// Sets up an already made QApplication the same way; for test programs.
void SetUpToolkit(QApplication& app);

// The event loop: its first act shows the main form; it runs until the main form
// is closed (or a signal ends it) and gives the program's exit status, always 0.
// rest as for TApplication::Run.
int RunEventLoop(std::function<void()> rest = {});

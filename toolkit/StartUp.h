// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program does before and while the toolkit starts: the ending signals
// are caught from the first moment, the window platform is picked for the desktop
// session, and a toolkit that cannot reach a display
// ends the run with one clear line on standard error and status 1, where Qt
// would print its own lines and abort.

#include <QString>

class QObject;

class TStartUp {
public:
    // Before the application object is made.
    TStartUp(int argc, char** argv);
    TStartUp(const TStartUp&) = delete;
    TStartUp& operator=(const TStartUp&) = delete;

    // The application object is made: the toolkit's messages go out as usual
    // again, those it gave while starting first, and the signals reach the loop.
    void Started(QObject* application);
};

// The style the command line asked for (-style), if any, with the name as given.
QString StyleAskedFor();

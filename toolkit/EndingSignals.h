// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that end a run from outside: SIGTERM, SIGINT and SIGHUP end it
// with status 0, and SIGPIPE is ignored, so that a closed standard error cannot
// kill the program. Until the event loop runs, and whenever it cannot be told,
// a signal ends the process at once; once the loop runs, the first ends the loop
// as the main window's close does, and a second while the first still waits (the
// loop stuck inside the toolkit) ends the process at once. The POSIX way is in
// EndingSignalsPosix.cpp; a build for another platform gives these its own.

class QObject;

// The first thing at start-up, before the toolkit.
void CatchEndingSignals();

// Once the application object is made: the loop is to be told of a signal.
void EndLoopOnSignals(QObject* owner);

// The event loop's first act: from now on a signal goes to the loop.
void EndingSignalsReachTheLoop();

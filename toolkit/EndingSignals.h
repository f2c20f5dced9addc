// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that end a run from outside: SIGTERM, SIGINT and SIGHUP end it as
// the main window's close does, with status 0, and SIGPIPE is ignored, so that
// a closed standard error cannot kill the program. The POSIX way is in
// EndingSignalsPosix.cpp; a build for another platform gives these its own.

class QObject;

// The first thing at start-up, before the toolkit: a signal that comes from
// then on is kept until the event loop can act on it.
void CatchEndingSignals();

// Once the application object is made: a kept or later signal ends the event loop.
void EndLoopOnSignals(QObject* owner);

// Whether an ending signal has come; the event loop is not entered after one.
bool EndingSignalCame();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last step of start-up, put off until the main form is on the display. It
// runs once, on the event loop's thread: right after the main form's first paint
// has been flushed, or, where something else comes first, before that is
// handled: input of any kind (keys, the pointer, a close, a drop, an input
// method's text), an assistive tool's action, a timer of the program's own.
// Nothing the user or a tool does meets the program before the step is done.

#include <functional>

// Before the event loop starts, with the main form built; step runs once.
void AfterFirstPaint(std::function<void()> step);

// Runs the step now if it is still waiting. The accessible actions and the
// program's own timers call it before they act.
void FinishStartUp();

// True while a step waits.
bool StartUpWaiting();

// The loop has ended: a step still waiting is dropped, never run.
void DropStartUpStep();

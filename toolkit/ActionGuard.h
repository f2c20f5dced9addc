// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether input could reach a control, and the one way an assistive action acts:
// only on a control a click could reach (its screen on show, no modal box over
// it), and never on a screen that an earlier action in the same turn has left.

#include <functional>

class QObject;
class QWidget;

// The control is on show in a screen on show, enabled, and no modal box covers
// its window. A menu's items belong to the window of the bar the menu opens from.
bool InputReaches(const QWidget* control);

// The action runs in the next turn of the event loop, once the assistive call has
// had its answer (a command that opens a box would otherwise hold the answer until
// the box closes), and only if it is still allowed then: of two presses sent
// together, the second finds the first's box open or its screen gone. Nothing
// runs once the context is gone.
void ActWhenAllowed(QObject* context, std::function<bool()> allowed, std::function<void()> act);
// The same for a control that input must reach.
void ActWhenReachable(QWidget* control, std::function<void()> act);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader gets from a push or radio button: its name without the
// mnemonic, its checked, pressed and default state, a test option inside its
// question's group, a radio button's place where a click takes it, and actions
// refused where a click could not reach the button (a modal box over its window,
// a screen not on show).

class QAbstractButton;
class QAccessibleInterface;

// The interface of a push or radio button, for the accessibility factory
// (InstallAccessibility).
QAccessibleInterface* MakeAccessibleButton(QAbstractButton* button);

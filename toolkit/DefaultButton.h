// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's default button, as a dialog has one: Enter pressed anywhere in the
// window presses it. A push button with the focus presses itself instead, and the
// menu bar and an open popup (a drop-down list, a menu) keep their Enter. Escape is
// left alone.

class QPushButton;

void MakeDefaultButton(QPushButton* button);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader gets from a text field (the list's field): its text by
// character, word, sentence and line, answered at once for every offset, and
// changes to its text, caret and selection only where typing could reach it (its
// screen on show, no modal box over it).

// Once, with the rest of the accessibility set-up (InstallAccessibility).
void InstallFieldAccessibility();

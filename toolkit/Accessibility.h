// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader gets from the toolkit beyond Qt's own: a control shown or
// hidden after the screen reader first met it is given to it afresh, so that one
// already listening sees it as it now is; a modal box keeps assistive actions
// from the windows behind it, and a screen not on show takes none (buttons, menu
// items, the list and its field), as neither takes clicks; panels are groups
// inside their window; headings, and marks read within another label, have roles
// of their own.

class QLabel;
class QString;
class QWidget;

// Once, after the application object is made and before any screen.
void InstallAccessibility();

// The marks below set a widget's kind, whose interface toolkit/PageReadings.cpp makes.

// A panel: a group inside its window, not a window of its own.
void MarkAsGroup(QWidget* panel);

// A page's heading.
void MarkAsHeading(QLabel* label);

// A label whose text another label's reading already holds (a formula's mark, a
// legend's letter): drawn as ever, not read as a line of its own.
void MarkAsReadWithin(QLabel* label);

// The area's name, which a screen reader says as the focus comes into the area on
// the screen's arrival, followed by the texts of the labels inside it.
void SetArrivalText(QWidget* area, const QString& text);

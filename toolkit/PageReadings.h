// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a page's parts are read: a panel or an area marked as a group, a label
// marked as a heading, a label marked as read within another's reading. The marks
// are set through toolkit/Accessibility.h (MarkAsGroup, MarkAsHeading,
// MarkAsReadWithin, SetArrivalText); this header gives the factory their
// interfaces.

class QAccessibleInterface;
class QWidget;

// The interface of a widget marked with a kind, or nullptr for one not marked.
QAccessibleInterface* MakeAccessibleOfKind(QWidget* widget);

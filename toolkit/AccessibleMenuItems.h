// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader gets from a menu item (an action in a menu or the menu
// bar): its name without the mnemonic, its shortcut, state and place, its submenu
// as its child, and actions refused where a click could not reach the item, so
// that neither its command nor its submenu opens over a modal box.

class QAccessibleInterface;
class QAction;

// The interface of a menu item, for the accessibility factory, which Qt asks for
// an action's interface before it makes its own (InstallAccessibility).
QAccessibleInterface* MakeAccessibleMenuItem(QAction* item);

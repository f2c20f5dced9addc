// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ActionGuard.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace {

// The window a control belongs to: its own, or for a menu, the window of the bar
// it opens from.
const QWidget* ScreenWindowOf(const QWidget* control) {
    const QWidget* holder = control;
    while (qobject_cast<const QMenu*>(holder) != nullptr && holder->parentWidget() != nullptr) {
        holder = holder->parentWidget();
    }
    return holder->window();
}

// A modal box other than the control's own window is open over it.
bool BlockedByModalBox(const QWidget* control) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != control->window() && !modal->isAncestorOf(control);
}

}  // namespace

bool InputReaches(const QWidget* control) {
    if (control == nullptr || !control->isEnabled() || BlockedByModalBox(control)) {
        return false;
    }
    const QWidget* screen = ScreenWindowOf(control);
    if (!screen->isVisible() || screen->isMinimized()) {
        return false;
    }
    // A menu is on show only while it is open; its items are reached through the bar.
    return qobject_cast<const QMenu*>(control) != nullptr || control->isVisible();
}

void ActWhenAllowed(QObject* context, std::function<bool()> allowed, std::function<void()> act) {
    QTimer::singleShot(0, context, [allowed = std::move(allowed), act = std::move(act)] {
        if (allowed()) {
            act();
        }
    });
}

void ActWhenReachable(QWidget* control, std::function<void()> act) {
    ActWhenAllowed(
        control, [control] { return InputReaches(control); }, std::move(act));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The renewal of a control shown or hidden: an application-wide event filter
// that takes the control's interface out of the accessibility tree and puts a new
// one back, as the bus never says that a control became visible.
#include "toolkit/ShowHideRenewal.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// The accessibility bus says "showing" of a control shown or hidden, never
// "visible", and a screen reader keeps what it read of the control before. A
// control shown or hidden by itself is therefore taken out of the tree and put
// back as a new object, which a screen reader reads afresh.
class TShowHideRenewal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ShowToParent || type == QEvent::HideToParent) && QAccessible::isActive() &&
            watched->isWidgetType() && !static_cast<QWidget*>(watched)->isWindow()) {
            Renew(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    static void Renew(QWidget* control) {
        QAccessibleInterface* old = QAccessible::queryAccessibleInterface(control);
        if (old == nullptr || old->parent() == nullptr) {
            return;
        }
        QAccessibleEvent gone(old, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        QAccessibleEvent made(control, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
};

}  // namespace

void InstallShowHideRenewal() {
    qApp->installEventFilter(new TShowHideRenewal(qApp));
}

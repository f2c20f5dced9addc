// SPDX-License-Identifier: GPL-3.0-or-later
// The accessibility set-up and the factory that gives each object the interface
// of its concern: the test's option groups and their parent
// (toolkit/OptionsGroup.cpp), menu items (toolkit/AccessibleMenuItems.cpp),
// widgets marked as a group, heading or read within another label
// (toolkit/PageReadings.cpp), push and radio buttons
// (toolkit/AccessibleButtons.cpp); every other object keeps Qt's own. The list's
// field (toolkit/FieldAccessibility.cpp) and the renewal of controls shown or
// hidden (toolkit/ShowHideRenewal.cpp) are installed with it.
#include "toolkit/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "toolkit/AccessibleButtons.h"
#include "toolkit/AccessibleMenuItems.h"
#include "toolkit/FieldAccessibility.h"
#include "toolkit/OptionsGroup.h"
#include "toolkit/PageReadings.h"
#include "toolkit/ShowHideRenewal.h"

namespace {

// The test's option groups and their parent come first; a widget's kind comes
// before its class: a marked label or panel is read by its kind.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (QAccessibleInterface* grouped = MakeAccessibleOfOptionsGroups(object)) {
        return grouped;
    }
    if (auto* item = qobject_cast<QAction*>(object)) {
        return MakeAccessibleMenuItem(item);
    }
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (QAccessibleInterface* marked = MakeAccessibleOfKind(widget)) {
        return marked;
    }
    if (qobject_cast<QPushButton*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
        return MakeAccessibleButton(static_cast<QAbstractButton*>(widget));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    QAccessible::installFactory(Factory);
    InstallFieldAccessibility();
    InstallShowHideRenewal();
}

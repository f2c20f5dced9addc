// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds a page's parts are read as: a group or a heading named by its
// accessible name alone, and a label read within another label, which is left
// out of what is on show. A widget's kind is a property of its own, so a mark set
// before or after its interface is made holds.
#include "toolkit/PageReadings.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

#include "toolkit/Accessibility.h"

namespace {

constexpr const char* KindProperty = "tutorAccessibleKind";

enum class TAccessibleKind { akGroup = 1, akHeading, akReadWithin };

TAccessibleKind KindOf(const QWidget* widget) {
    return static_cast<TAccessibleKind>(widget->property(KindProperty).toInt());
}

// A label read within another's reading: left out of what is on show.
class TAccessibleReadWithin : public QAccessibleWidget {
public:
    explicit TAccessibleReadWithin(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A group or a heading: named by its accessible name alone.
class TAccessibleNamed : public QAccessibleWidget {
public:
    TAccessibleNamed(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return widget()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

// An interface made before the kind was known (setting a name makes one) gives
// way to one of the kind.
void SetKind(QWidget* widget, TAccessibleKind kind) {
    widget->setProperty(KindProperty, static_cast<int>(kind));
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

QAccessibleInterface* MakeAccessibleOfKind(QWidget* widget) {
    switch (KindOf(widget)) {
        case TAccessibleKind::akGroup:
            return new TAccessibleNamed(widget, QAccessible::Grouping);
        case TAccessibleKind::akHeading:
            return new TAccessibleNamed(widget, QAccessible::Heading);
        case TAccessibleKind::akReadWithin:
            return new TAccessibleReadWithin(widget);
    }
    return nullptr;
}

void MarkAsGroup(QWidget* panel) {
    SetKind(panel, TAccessibleKind::akGroup);
}

void MarkAsHeading(QLabel* label) {
    SetKind(label, TAccessibleKind::akHeading);
}

void MarkAsReadWithin(QLabel* label) {
    SetKind(label, TAccessibleKind::akReadWithin);
}

void SetArrivalText(QWidget* area, const QString& text) {
    MarkAsGroup(area);
    area->setAccessibleName(text);
}

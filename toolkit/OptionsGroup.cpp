// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OptionsGroup.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>

namespace {

// Shows a screen reader the radio buttons of one question as a named group, while the widgets stay
// where they are. A group marks its options with a property that leads back to it, and marks their
// parent as holding groups. The factory function reads these marks to choose an interface: the
// parent's puts the group in place of its options, and the group's lists the options as its
// children. Both ask the group afresh at each call and keep no copy of its options.
constexpr const char* GroupProperty = "tutorOptionsGroup";
constexpr const char* HoldsGroupsProperty = "tutorHoldsOptionsGroups";

// The group as a screen reader sees it: a panel named by the question, holding the options.
class TAccessibleOptionsGroup : public QAccessibleObject {
public:
    explicit TAccessibleOptionsGroup(TOptionsGroup* group) : QAccessibleObject(group) {}

    // The base check comes first because Group() is null once the object is gone. A group without
    // options has no parent and so is not valid either.
    bool isValid() const override { return QAccessibleObject::isValid() && Group()->Parent() != nullptr; }

    QWindow* window() const override {
        QWidget* parent = Group()->Parent();
        return parent != nullptr ? parent->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        // The parent is the widget that holds the options, not the group's QObject owner, so that
        // going up from the group and down from that widget agree.
        return QAccessible::queryAccessibleInterface(Group()->Parent());
    }
    int childCount() const override { return static_cast<int>(Group()->Options().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& options = Group()->Options();
        return index >= 0 && index < childCount()
                   ? QAccessible::queryAccessibleInterface(options[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const auto& options = Group()->Options();
        // Options are matched by the object behind the interface; a null or foreign child gives
        // -1.
        const auto found = std::find(options.begin(), options.end(), child->object());
        return found == options.end() ? -1 : static_cast<int>(found - options.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* option = child(i);
            // Hidden options are passed over, so one that shares its place with a visible option
            // can't be hit.
            if (option != nullptr && !option->state().invisible && option->rect().contains(x, y)) {
                return option;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        for (QRadioButton* option : Group()->Options()) {
            if (option->hasFocus()) {
                return QAccessible::queryAccessibleInterface(option);
            }
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Group()->Name() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }

    QAccessible::State state() const override {
        QAccessible::State state;
        const auto& options = Group()->Options();
        // An empty group counts as invisible too, since none_of holds for an empty list.
        if (std::none_of(options.begin(), options.end(), [](QRadioButton* o) { return o->isVisible(); })) {
            state.invisible = true;
        }
        return state;
    }

    // The group has no area of its own, so it takes the smallest box around its visible options,
    // in screen coordinates. Options of 100 by 20 at (10, 10) and 80 by 20 at (10, 40) give 100 by
    // 50 at (10, 10). With none visible the box is null.
    QRect rect() const override {
        QRect box;
        for (QRadioButton* option : Group()->Options()) {
            if (option->isVisible()) {
                box |= QRect(option->mapToGlobal(QPoint(0, 0)), option->size());
            }
        }
        return box;
    }

private:
    // The cast holds because the factory makes this interface only for an object it has found to
    // be a TOptionsGroup.
    TOptionsGroup* Group() const { return static_cast<TOptionsGroup*>(object()); }
};

// The options' parent, whose controls a screen reader sees with each group in the
// place of its first option and its other options left out.
class TAccessibleGroupsParent : public QAccessibleWidget {
public:
    explicit TAccessibleGroupsParent(QWidget* parent) : QAccessibleWidget(parent) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    // value() gives null for an index out of range.
    QAccessibleInterface* child(int index) const override { return Children().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The cast only satisfies the list's element type; the interface is not changed.
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* hit = QAccessibleWidget::childAt(x, y);
        if (hit != nullptr && hit->object()->isWidgetType()) {
            // An option under the point is answered with its group, since the option is no longer
            // a direct child here. The group's own childAt then finds the option.
            if (TOptionsGroup* group = OptionsGroupOf(static_cast<QWidget*>(hit->object()))) {
                return QAccessible::queryAccessibleInterface(group);
            }
        }
        return hit;
    }

private:
    // Built anew at each call, so counts and indexes follow the widgets as they come and go. A
    // label, two options of one group and an edit field give three children: label, group, edit
    // field.
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* each = QAccessibleWidget::child(i);
            if (each == nullptr) {
                continue;
            }
            TOptionsGroup* group = each->object()->isWidgetType()
                                       ? OptionsGroupOf(static_cast<QWidget*>(each->object()))
                                       : nullptr;
            if (group == nullptr) {
                // The first option met puts the group in the list; the later ones find it there
                // and add nothing.
                children << each;
            } else if (QAccessibleInterface* stand = QAccessible::queryAccessibleInterface(group);
                       !children.contains(stand)) {
                children << stand;
            }
        }
        return children;
    }
};

// An interface made before the grouping gives way to one that knows of it.
void Forget(QObject* object) {
    // Qt keeps an interface once made and would go on handing out the old one. After the deletion
    // the next query asks the factory again.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

TOptionsGroup::TOptionsGroup(QObject* owner, std::vector<QRadioButton*> options)
    : QObject(owner), options_(std::move(options)) {
    for (QRadioButton* option : options_) {
        // Stored as a plain QObject pointer, the type that OptionsGroupOf asks the property for.
        option->setProperty(GroupProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    }
    if (QWidget* parent = Parent()) {
        // The mark must be set before the old interface is dropped, or a new one could be made
        // without knowing of the groups.
        parent->setProperty(HoldsGroupsProperty, true);
        Forget(parent);
    }
}

QWidget* TOptionsGroup::Parent() const {
    // The first option speaks for all of them, as they share one parent.
    return options_.empty() ? nullptr : options_.front()->parentWidget();
}

void TOptionsGroup::SetName(const QString& name) {
    if (name == name_) {
        return;
    }
    name_ = name;
    // The name is kept either way; the event is sent only while accessibility is in use, and an
    // unchanged name sends none.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QAccessibleInterface* MakeAccessibleOfOptionsGroups(QObject* object) {
    if (auto* group = qobject_cast<TOptionsGroup*>(object)) {
        return new TAccessibleOptionsGroup(group);
    }
    // The tests run from left to right, so a null object is never asked for its property.
    if (object != nullptr && object->isWidgetType() && object->property(HoldsGroupsProperty).toBool()) {
        return new TAccessibleGroupsParent(static_cast<QWidget*>(object));
    }
    return nullptr;
}

TOptionsGroup* OptionsGroupOf(const QWidget* option) {
    // A button in no group lacks the property; the empty value gives a null pointer, which the
    // cast passes on. The option itself must not be null.
    return qobject_cast<TOptionsGroup*>(option->property(GroupProperty).value<QObject*>());
}

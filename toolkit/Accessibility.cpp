// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include "toolkit/ActionGuard.h"
#include "toolkit/AfterFirstPaint.h"
#include "toolkit/FieldAccessibility.h"

namespace {

constexpr const char* KindProperty = "tutorAccessibleKind";

enum class TAccessibleKind { akGroup = 1, akHeading, akReadWithin };

TAccessibleKind KindOf(const QWidget* widget) {
    return static_cast<TAccessibleKind>(widget->property(KindProperty).toInt());
}

QString WithoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                plain += u'&';
                ++i;
            }
            continue;
        }
        plain += text[i];
    }
    return plain;
}

// A push or radio button as Qt presents it, whose actions a modal box over its
// window refuses.
class TAccessibleButton : public QAccessibleWidget {
public:
    explicit TAccessibleButton(QAbstractButton* button)
        : QAccessibleWidget(button, qobject_cast<QRadioButton*>(button) != nullptr
                                        ? QAccessible::RadioButton
                                        : QAccessible::PushButton) {}

    // A radio button is where a click takes it: its circle and its text.
    QRect rect() const override {
        auto* radio = qobject_cast<QRadioButton*>(widget());
        if (radio == nullptr) {
            return QAccessibleWidget::rect();
        }
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        option.icon = radio->icon();
        option.iconSize = radio->iconSize();
        const QRect click = radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, radio);
        return click.translated(radio->mapToGlobal(QPoint(0, 0)));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? WithoutMnemonic(Button()->text()) : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QAbstractButton* button = Button();
        if (button->isCheckable()) {
            state.checkable = true;
            state.checked = button->isChecked();
        }
        state.pressed = button->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(button)) {
            state.defaultButton = push->isDefault();
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << (role() == QAccessible::RadioButton ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    // Refused at once where a click could not reach the button; else the click
    // follows the answer, with no animation between in which a second press could
    // pass too.
    void doAction(const QString& action) override {
        FinishStartUp();
        if (!InputReaches(widget())) {
            return;
        }
        if (action == pressAction() || action == toggleAction()) {
            QAbstractButton* button = Button();
            ActWhenReachable(button, [button] { button->click(); });
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A menu item as Qt presents it (Qt asks the factories for an action's interface
// before it makes its own), whose actions a modal box over its window refuses:
// neither its command nor its submenu, which would open over the box and take
// the keyboard from it.
class TAccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TAccessibleMenuItem(QAction* item) : item_(item) {}

    bool isValid() const override { return !item_.isNull() && Owner() != nullptr; }
    QObject* object() const override { return item_; }
    QWindow* window() const override {
        QWidget* owner = Owner();
        return owner != nullptr ? owner->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner()); }
    int childCount() const override { return Submenu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Submenu() != nullptr ? QAccessible::queryAccessibleInterface(Submenu())
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && Submenu() != nullptr && child->object() == Submenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu != nullptr && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return WithoutMnemonic(item_->text());
        }
        if (t == QAccessible::Accelerator) {
            return item_->shortcut().toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override {
        return item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        QWidget* owner = Owner();
        if (owner == nullptr || !owner->isVisible() || !item_->isVisible()) {
            state.invisible = true;
        }
        if (const auto* menu = qobject_cast<const QMenu*>(owner)) {
            state.focused = menu->activeAction() == item_;
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(owner)) {
            state.focused = bar->activeAction() == item_;
        }
        if (owner != nullptr && owner->style()->styleHint(QStyle::SH_Menu_MouseTracking)) {
            state.hotTracked = true;
        }
        state.disabled = item_->isSeparator() || !item_->isEnabled();
        state.checkable = item_->isCheckable();
        state.checked = item_->isChecked();
        return state;
    }

    QRect rect() const override {
        QWidget* owner = Owner();
        if (owner == nullptr) {
            return {};
        }
        QRect place;
        if (const auto* menu = qobject_cast<const QMenu*>(owner)) {
            place = menu->actionGeometry(item_);
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(owner)) {
            place = bar->actionGeometry(item_);
        }
        return place.translated(owner->mapToGlobal(QPoint(0, 0)));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (item_->isSeparator()) {
            return {};
        }
        return {Submenu() != nullptr ? showMenuAction() : pressAction()};
    }

    // Refused at once where a click could not reach the item; a command follows
    // the answer, as a button's click does.
    void doAction(const QString& action) override {
        FinishStartUp();
        if (!Reachable(item_)) {
            return;
        }
        QWidget* owner = Owner();
        if (action == pressAction()) {
            QAction* item = item_;
            ActWhenAllowed(
                item, [item] { return Reachable(item); }, [item] { item->trigger(); });
        } else if (action == showMenuAction()) {
            if (Submenu() != nullptr && Submenu()->isVisible()) {
                Submenu()->hide();
            } else if (auto* menu = qobject_cast<QMenu*>(owner)) {
                menu->setActiveAction(item_);
            } else if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
                bar->setActiveAction(item_);
            }
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && !item_->shortcut().isEmpty()) {
            return {item_->shortcut().toString(QKeySequence::NativeText)};
        }
        return {};
    }

private:
    // The menu or menu bar an item stands in.
    static QWidget* OwnerOf(const QAction* item) {
        if (item == nullptr) {
            return nullptr;
        }
        for (QObject* holder : item->associatedObjects()) {
            if (qobject_cast<QMenu*>(holder) != nullptr || qobject_cast<QMenuBar*>(holder) != nullptr) {
                return static_cast<QWidget*>(holder);
            }
        }
        return nullptr;
    }
    QWidget* Owner() const { return OwnerOf(item_); }

    // An item a click could reach: enabled, in a menu of a screen on show that no box covers.
    static bool Reachable(const QAction* item) {
        QWidget* owner = OwnerOf(item);
        return owner != nullptr && item->isEnabled() && item->isVisible() && InputReaches(owner);
    }

    QMenu* Submenu() const { return item_.isNull() ? nullptr : item_->menu(); }

    QPointer<QAction> item_;
};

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

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* item = qobject_cast<QAction*>(object)) {
        return new TAccessibleMenuItem(item);
    }
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    switch (KindOf(widget)) {
        case TAccessibleKind::akGroup:
            return new TAccessibleNamed(widget, QAccessible::Grouping);
        case TAccessibleKind::akHeading:
            return new TAccessibleNamed(widget, QAccessible::Heading);
        case TAccessibleKind::akReadWithin:
            return new TAccessibleReadWithin(widget);
    }
    if (qobject_cast<QPushButton*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
        return new TAccessibleButton(static_cast<QAbstractButton*>(widget));
    }
    return nullptr;
}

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

void InstallAccessibility() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    QAccessible::installFactory(Factory);
    InstallFieldAccessibility();
    qApp->installEventFilter(new TShowHideRenewal(qApp));
}

namespace {

// An interface made before the kind was known (setting a name makes one) gives
// way to one of the kind.
void SetKind(QWidget* widget, TAccessibleKind kind) {
    widget->setProperty(KindProperty, static_cast<int>(kind));
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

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

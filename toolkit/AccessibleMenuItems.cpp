// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items for a screen reader, as Qt presents them, whose command and submenu
// reach the item only as a click could: a modal box over its window refuses both,
// as a submenu would open over the box and take the keyboard from it.
#include "toolkit/AccessibleMenuItems.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

#include "toolkit/AccessibleNames.h"
#include "toolkit/ActionGuard.h"
#include "toolkit/AfterFirstPaint.h"

namespace {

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

}  // namespace

QAccessibleInterface* MakeAccessibleMenuItem(QAction* item) {
    return new TAccessibleMenuItem(item);
}

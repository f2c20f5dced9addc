// SPDX-License-Identifier: GPL-3.0-or-later
// Push and radio buttons for a screen reader: Qt's own presentation, with a test
// option standing in its question's group, a radio button placed where a click
// takes it, and actions that reach the button only as a click could.
#include "toolkit/AccessibleButtons.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "toolkit/AccessibleNames.h"
#include "toolkit/ActionGuard.h"
#include "toolkit/AfterFirstPaint.h"
#include "toolkit/OptionsGroup.h"

namespace {

// A push or radio button as Qt presents it, whose actions a modal box over its
// window refuses.
class TAccessibleButton : public QAccessibleWidget {
public:
    explicit TAccessibleButton(QAbstractButton* button)
        : QAccessibleWidget(button, qobject_cast<QRadioButton*>(button) != nullptr
                                        ? QAccessible::RadioButton
                                        : QAccessible::PushButton) {}

    // An option of a question stands in the question's group.
    QAccessibleInterface* parent() const override {
        if (TOptionsGroup* group = OptionsGroupOf(widget())) {
            return QAccessible::queryAccessibleInterface(group);
        }
        return QAccessibleWidget::parent();
    }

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

}  // namespace

QAccessibleInterface* MakeAccessibleButton(QAbstractButton* button) {
    return new TAccessibleButton(button);
}

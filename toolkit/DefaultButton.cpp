// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DefaultButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Watches the application's key presses, since Enter goes to whichever control
// has the focus; it acts only on those meant for the button's own window.
class TDefaultButtonFilter : public QObject {
public:
    explicit TDefaultButtonFilter(QPushButton* button) : QObject(button), button_(button) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        // A push button presses itself; the menu bar, reached by Alt, opens its menu.
        auto* target = qobject_cast<QWidget*>(watched);
        if (target == nullptr || target->window() != button_->window() ||
            qobject_cast<QPushButton*>(target) || qobject_cast<QMenuBar*>(target) != nullptr ||
            QApplication::activePopupWidget() != nullptr) {
            return false;
        }
        if (!button_->isEnabled() || !button_->isVisibleTo(button_->window())) {
            return false;
        }
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

}  // namespace

void MakeDefaultButton(QPushButton* button) {
    button->setDefault(true);
    new TDefaultButtonFilter(button);
}

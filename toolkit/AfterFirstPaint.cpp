// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include "toolkit/Form.h"

namespace {

std::function<void()> waiting;

const QEvent::Type Painted = static_cast<QEvent::Type>(QEvent::registerEventType());

// Everything that comes from the user or from outside the program as an event.
bool FromOutside(const QEvent* event) {
    if (event->isInputEvent()) {  // keys, the pointer, wheel, touch, tablet, context menu
        return true;
    }
    switch (event->type()) {
        case QEvent::Close:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::Shortcut:
        case QEvent::FileOpen:
            return true;
        default:
            return false;
    }
}

// Watches every event while the step waits: the main form's first expose, which
// paints and flushes it, and anything from outside.
class TStartUpGate : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (FromOutside(event)) {
            FinishStartUp();
        } else if (event->type() == QEvent::Expose && !paintSeen_ && IsMainWindow(watched) &&
                   static_cast<QWindow*>(watched)->isExposed()) {
            paintSeen_ = true;
            // Handled after the expose, and after what else is posted by then: the
            // paint is on its way to the display first.
            QCoreApplication::postEvent(this, new QEvent(Painted), Qt::LowEventPriority);
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() == Painted) {
            FinishStartUp();
            return true;
        }
        return QObject::event(event);
    }

private:
    static bool IsMainWindow(const QObject* watched) {
        const TForm* main = TForm::MainForm();
        return main != nullptr && watched->isWindowType() && watched == main->windowHandle();
    }

    bool paintSeen_ = false;
};

QPointer<TStartUpGate> gate;

void CloseGate() {
    if (gate != nullptr) {
        QCoreApplication::instance()->removeEventFilter(gate);
        gate->deleteLater();
        gate = nullptr;
    }
}

}  // namespace

void AfterFirstPaint(std::function<void()> step) {
    CloseGate();
    waiting = std::move(step);
    if (!waiting) {
        return;
    }
    gate = new TStartUpGate(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gate);
}

void FinishStartUp() {
    if (!waiting) {
        return;
    }
    const std::function<void()> step = std::move(waiting);
    waiting = nullptr;
    CloseGate();
    step();
}

bool StartUpWaiting() { return static_cast<bool>(waiting); }

void DropStartUpStep() {
    waiting = nullptr;
    CloseGate();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Form.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include "core/ScreenSet.h"
#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"

namespace {
TForm* mainForm = nullptr;

// The frame a form's window gets on this desktop: that of a form already on
// show once the window manager has framed it, else the one TFormLayout's sizes assume.
QMargins KnownFrameMargins() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<const TForm*>(window) != nullptr && window->isVisible() && window->windowHandle() != nullptr) {
            const QMargins margins = window->windowHandle()->frameMargins();
            if (!margins.isNull()) {
                return margins;
            }
        }
    }
    return {TForm::FrameWidth, TForm::FrameWidth + TForm::TitleBarHeight, TForm::FrameWidth, TForm::FrameWidth};
}

bool AnyOtherFormVisible(const TForm* closing) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [closing](const QWidget* window) {
        return window != closing && window->isVisible() && qobject_cast<const TForm*>(window) != nullptr;
    });
}
}  // namespace

// Input that was still on its way to a form when the form was hidden (the second
// click of a fast double click, the repeats of a held key) is dropped: commands
// come only from the screen on show, and one click never runs a command twice.
class TFormInputGuard : public QObject {
public:
    explicit TFormInputGuard(TForm* form) : QObject(form), form_(form) {}

    // Watches the form's native window, made at its first show.
    void Watch() {
        QWindow* window = form_->windowHandle();
        if (window == watched_ || window == nullptr) {
            return;
        }
        if (watched_ != nullptr) {
            watched_->removeEventFilter(this);
        }
        watched_ = window;
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Wheel:
                return !form_->isVisible();
            default:
                return false;
        }
    }

private:
    TForm* form_;
    QPointer<QWindow> watched_;
};

QPoint PlaceInside(const QRect& window, const QRect& area) {
    const auto fit = [](int place, int size, int start, int length) {
        return size >= length ? start : std::clamp(place, start, start + length - size);
    };
    return {fit(window.left(), window.width(), area.left(), area.width()),
            fit(window.top(), window.height(), area.top(), area.height())};
}

TForm::TForm(ScreenSet& screens, const TFormLayout& layout)
    : screens_(screens), layout_(layout), client_(new QWidget(this)), inputGuard_(new TFormInputGuard(this)) {
    if (mainForm == nullptr) {
        mainForm = this;
    }
    setWindowTitle(CoreText(layout.Caption));
    setFont(WindowFont());

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, layout.Colour);
    setPalette(palette);
    setAutoFillBackground(true);

    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setAutoFillBackground(true);
    client_->setFixedSize(ClientWidth(), ClientHeight());
    setCentralWidget(client_);
    if (layout.HasMenu) {
        menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    }
    // Laid out for a fixed client area; resizing the window moves nothing in it.
    setMinimumSize(0, 0);
}

TForm::~TForm() {
    if (mainForm == this) {
        mainForm = nullptr;
    }
}

int TForm::ClientWidth() const { return layout_.Width - 2 * FrameWidth; }

int TForm::ClientHeight() const {
    return layout_.Height - 2 * FrameWidth - TitleBarHeight - (layout_.HasMenu ? MenuBarHeight : 0);
}

QMenuBar* TForm::MainMenu() { return menuBar(); }


TForm* TForm::MainForm() { return mainForm; }

void TForm::PlaceForFirstShow() {
    if (placed_) {
        return;
    }
    placed_ = true;
    const int menuHeight = layout_.HasMenu ? menuBar()->sizeHint().height() : 0;
    resize(ClientWidth(), ClientHeight() + menuHeight);
    const QPoint place(layout_.Left, layout_.Top);
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        move(place);
        return;
    }
    const QMargins frame = KnownFrameMargins();
    const QSize outer = size().grownBy(frame);
    move(PlaceInside(QRect(place, outer), screen->availableGeometry()));
}

void TForm::Show() {
    PlaceForFirstShow();
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
    inputGuard_->Watch();
}

void TForm::Hide() { hide(); }

bool TForm::Visible() const { return isVisible(); }

// A close from outside (close box, Alt+F4, the task bar) while a box is open is
// ignored: the box asks its question first. Otherwise the form is hidden, and
// when that leaves no screen on show the run ends, as the main window's close
// does: a process with no window could never be reached again.
void TForm::closeEvent(QCloseEvent* event) {
    if (QApplication::activeModalWidget() != nullptr) {
        event->ignore();
        return;
    }
    event->accept();
    if (this == mainForm || !AnyOtherFormVisible(this)) {
        // exit(), not quit(): quit() would first send a close to every window.
        QCoreApplication::exit(0);
    }
}

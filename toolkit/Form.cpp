#include "toolkit/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include "core/ScreenSet.h"
#include "toolkit/Fonts.h"

namespace {
TForm* mainForm = nullptr;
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

TForm::TForm(ScreenSet& screens, const TFormLayout& layout)
    : screens_(screens), layout_(layout), client_(new QWidget(this)), inputGuard_(new TFormInputGuard(this)) {
    if (mainForm == nullptr) {
        mainForm = this;
    }
    setWindowTitle(QString::fromUtf8(layout.Caption));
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

TScreen& TForm::ScreenNamed(const char* name) const { return screens_.Screen(name); }

TForm* TForm::MainForm() { return mainForm; }

void TForm::PlaceForFirstShow() {
    if (placed_) {
        return;
    }
    placed_ = true;
    const int menuHeight = layout_.HasMenu ? menuBar()->sizeHint().height() : 0;
    resize(ClientWidth(), ClientHeight() + menuHeight);
    move(layout_.Left, layout_.Top);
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

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    if (this == mainForm) {
        // exit(), not quit(): quit() would first send a close to every window.
        QCoreApplication::exit(0);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ModalBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "core/ApplicationTitle.h"

namespace {

const char* const YesName = "YesButton";

std::string LowerCase(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toLower().toStdString();
}

QString Title() { return BoxTitle(QCoreApplication::applicationFilePath()); }

// A box that stands, frame and all, in the middle of the screen of the window
// that asked for it: the active one when the box is made.
class TCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    TCentredBox(const TCentredBox&) = delete;
    TCentredBox& operator=(const TCentredBox&) = delete;
    // The style keeps what it draws in the toolkit's pixmap cache under keys of
    // each widget's palette, which every new box has afresh: nothing else ever
    // finds the pixmaps of a box that is gone, some 20 kB a box, yet they would
    // stay until the cache's 10 MB are full (button panels are the exception:
    // toolkit/Style.cpp draws them under kept palettes). They go with the box;
    // the screens' own are drawn again at their next paint.
    ~TCentredBox() override { QPixmapCache::clear(); }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // gives the box its final size
        Centre();
    }

    // Until the window manager has framed the box its frame is unknown, and the
    // asking window's frame stands in for it. Once the box is active it is
    // framed and its frame is read from the window manager; where it differs,
    // the box is placed again, once. (Read earlier, while the box is being
    // framed, the frame may come out as that of a window of another size.)
    bool event(QEvent* event) override {
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::WindowActivate && !placedByOwnFrame_ && isVisible()) {
            const QMargins own = OwnFrame();
            if (!own.isNull()) {
                placedByOwnFrame_ = true;
                if (own != placedWith_) {
                    Centre();
                }
            }
        }
        return result;
    }

private:
    QMargins OwnFrame() const {
        return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    }

    void Centre() {
        const QWidget* asking = asking_.data();
        const QScreen* screen = asking != nullptr ? asking->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        QMargins frame = OwnFrame();
        if (frame.isNull() && asking != nullptr && asking->windowHandle() != nullptr) {
            frame = asking->windowHandle()->frameMargins();
        }
        placedWith_ = frame;
        QRect outer = QRect(QPoint(), size()).marginsAdded(frame);
        outer.moveCenter(screen->availableGeometry().center());
        setGeometry(outer.marginsRemoved(frame));  // the box's own area inside the frame
    }

    QPointer<QWidget> asking_ = QApplication::activeWindow();
    QMargins placedWith_;
    bool placedByOwnFrame_ = false;
};

// The box sizes itself to its layout; a strut in it keeps the box wide enough for
// the title bar to show the whole title beside the desktop's buttons.
void KeepTitleWhole(QMessageBox& box) {
    constexpr int TitleBarButtonsWidth = 160;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + TitleBarButtonsWidth;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

QString BoxTitle(const QString& programPath) {
    return QString::fromStdString(ApplicationTitle(programPath.toStdString(), LowerCase));
}

std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& question) {
    auto box = std::make_unique<TCentredBox>(QMessageBox::Question, QStringLiteral("Confirm"), question);
    box->setTextFormat(Qt::PlainText);
    QPushButton* yes = box->addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    yes->setObjectName(QString::fromLatin1(YesName));
    QPushButton* no = box->addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    no->setObjectName(QStringLiteral("NoButton"));
    box->setDefaultButton(yes);
    box->setEscapeButton(no);
    box->setWindowModality(Qt::ApplicationModal);
    KeepTitleWhole(*box);
    return box;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text) {
    auto box = std::make_unique<TCentredBox>(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    // The platform theme names the standard button ("&OK" under GTK); the caption is fixed.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->setEscapeButton(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->setWindowModality(Qt::ApplicationModal);
    KeepTitleWhole(*box);
    return box;
}

bool IsYes(const QMessageBox& box) {
    const QAbstractButton* clicked = box.clickedButton();
    return clicked != nullptr && clicked->objectName() == QLatin1StringView(YesName);
}

bool TModalBoxes::Confirm(const QString& question) {
    const auto box = MakeConfirmBox(question);
    box->exec();
    return IsYes(*box);
}

void TModalBoxes::Message(const QString& text) {
    MakeMessageBox(text)->exec();
}

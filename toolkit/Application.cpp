#include "toolkit/Application.h"

#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "toolkit/DesktopSession.h"
#include "toolkit/DisabledText.h"
#include "toolkit/ExtensionIcon.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/TextLayouts.h"

namespace {

// What a button face is drawn from: its state, size and direction, whether it is
// the default button, and the colours of its palette's group in use.
QString ButtonFaceKey(const QStyleOption& option) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool isDefault = button != nullptr && (button->features & QStyleOptionButton::DefaultButton);
    const bool isFlat = button != nullptr && (button->features & QStyleOptionButton::Flat);
    size_t colours = qHash(static_cast<int>(option.palette.currentColorGroup()));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        colours = qHashMulti(colours, option.palette.color(static_cast<QPalette::ColorRole>(role)).rgba());
    }
    return QStringLiteral("tutor-button-%1-%2-%3%4-%5x%6-%7")
        .arg(static_cast<uint>(option.state))
        .arg(static_cast<int>(option.direction))
        .arg(isDefault ? 1 : 0)
        .arg(isFlat ? 1 : 0)
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(static_cast<qulonglong>(colours), 0, 16);
}

class THintStyle : public QProxyStyle {
public:
    THintStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return TApplication::HintDelayMs;
        }
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;  // the boxes' buttons carry their captions only
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Drawn in code: the stock ones are image files, and reading one loads plugins.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            return ExtensionIcon(Qt::Horizontal);
        }
        if (icon == SP_ToolBarVerticalExtensionButton) {
            return ExtensionIcon(Qt::Vertical);
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // Fusion keeps each button face it draws, but under the palette's identity, and
    // every window's palette is its own: the same face was drawn again for every
    // window. Kept here under what the face is drawn from, it is drawn once.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const int transform = painter->deviceTransform().type() | painter->worldTransform().type();
        if (element != PE_PanelButtonCommand || option->rect.isEmpty() || transform > QTransform::TxTranslate) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QString key = ButtonFaceKey(*option);
        QPixmap face;
        if (!QPixmapCache::find(key, &face)) {
            QImage image(option->rect.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter onImage(&image);
            onImage.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &onImage, widget);
            onImage.end();
            face = QPixmap::fromImage(std::move(image));
            QPixmapCache::insert(key, face);
        }
        painter->drawPixmap(option->rect.topLeft(), face);
    }

    // Fusion's own, but with the text laid out once and kept: labels, buttons and
    // menus are drawn again at every show.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        if (text.isEmpty()) {
            return;
        }
        if (!enabled && textRole != QPalette::NoRole) {
            DrawDisabledText(painter, rect, flags, text);
            return;
        }
        const QPen saved = painter->pen();
        if (textRole != QPalette::NoRole) {
            painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
        }
        TextLayouts::Draw(painter, rect, flags, text);
        painter->setPen(saved);
    }
};

// SIGTERM and SIGINT end the run cleanly; with no window visible they are the only way.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

void EndOnSignals(QApplication& app) {
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        return;
    }
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace

void SetUpToolkit(QApplication& app) {
    InstallFontSubstitutes();
    QApplication::setStyle(new THintStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(WindowFont());
    app.setQuitOnLastWindowClosed(false);
    SetUpDesktopSession(app);
}

TApplication::TApplication(int& argc, char** argv) : app_((PrepareDesktopSession(argc, argv), argc), argv) {
    SetUpToolkit(app_);
    EndOnSignals(app_);
}

TApplication::~TApplication() = default;

int TApplication::Run() { return RunEventLoop(); }

int RunEventLoop() {
    QTimer::singleShot(0, [] {
        if (TForm* main = TForm::MainForm()) {
            main->Show();
        }
    });
    QApplication::exec();
    return 0;
}

#include "toolkit/Application.h"

#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleFactory>
#include <QTimer>

#include "toolkit/DesktopSession.h"
#include "toolkit/DisabledText.h"
#include "toolkit/EndingSignals.h"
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

}  // namespace

void SetUpToolkit(QApplication& app) {
    InstallFontSubstitutes();
    QApplication::setStyle(new THintStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(WindowFont());
    app.setQuitOnLastWindowClosed(false);
    SetUpDesktopSession(app);
}

// The platform is picked before the toolkit starts on one.
TApplication::TApplication(int& argc, char** argv)
    : startUp_(argc > 0 ? argv[0] : nullptr), app_((PrepareDesktopSession(argc, argv), argc), argv) {
    startUp_.Started(&app_);
    SetUpToolkit(app_);
}

TApplication::~TApplication() = default;

int TApplication::Run() { return RunEventLoop(); }

int RunEventLoop() {
    if (EndingSignalCame()) {
        return 0;  // it came while starting, and its exit() was before the loop
    }
    QTimer::singleShot(0, [] {
        if (TForm* main = TForm::MainForm()) {
            main->Show();
        }
    });
    QApplication::exec();
    return 0;
}

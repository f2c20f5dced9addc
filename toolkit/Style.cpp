// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include "toolkit/Application.h"
#include "toolkit/DisabledText.h"
#include "toolkit/ExtensionIcon.h"
#include "toolkit/TextLayouts.h"

namespace {

QStyle* BaseStyle(const QString& name) {
    QStyle* named = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    return named != nullptr ? named : QStyleFactory::create(QStringLiteral("Fusion"));
}

}  // namespace

TStyle::TStyle(const QString& base) : QProxyStyle(BaseStyle(base)) {}

int TStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return TApplication::HintDelayMs;
    }
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
        return 0;  // the boxes' buttons carry their captions only
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// Drawn in code: the stock ones are image files, and reading one loads plugins.
QIcon TStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        return ExtensionIcon(Qt::Horizontal);
    }
    if (icon == SP_ToolBarVerticalExtensionButton) {
        return ExtensionIcon(Qt::Vertical);
    }
    // Kept: the base style keys a box's icon in the pixmap cache by the icon's own
    // pixmap, and a fresh icon for every box would leave a key behind each time.
    if (icon >= SP_MessageBoxInformation && icon <= SP_MessageBoxQuestion) {
        QIcon& kept = boxIcons_.at(static_cast<std::size_t>(icon - SP_MessageBoxInformation));
        if (kept.isNull()) {
            kept = QProxyStyle::standardIcon(icon, option, widget);
        }
        return kept;
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

// The base style keys a button's drawn panel in the pixmap cache by its palette's
// identity, and each widget of a new box has a palette of its own: every box left
// keys behind that nothing finds again, and emptying the cache does not drop them.
// Drawn with the kept palette of the same colours, the panels of every box have the
// keys of the box before.
void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    const auto* button =
        element == PE_PanelButtonCommand ? qstyleoption_cast<const QStyleOptionButton*>(option) : nullptr;
    if (button == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QPalette kept = KeptPalette(button->palette);
    if (kept.cacheKey() == button->palette.cacheKey()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    kept.setCurrentColorGroup(button->palette.currentColorGroup());
    QStyleOptionButton same(*button);
    same.palette = kept;
    QProxyStyle::drawPrimitive(element, &same, painter, widget);
}

// The first palette seen of these colours in every colour group.
QPalette TStyle::KeptPalette(const QPalette& palette) const {
    for (const QPalette& kept : palettes_) {
        if (kept.cacheKey() == palette.cacheKey() || kept == palette) {
            return kept;
        }
    }
    palettes_.push_back(palette);
    return palette;
}

// Fusion's own, but with the text laid out once and kept: labels, buttons and
// menus are drawn again at every show.
void TStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                          const QString& text, QPalette::ColorRole textRole) const {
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Style.h"

#include <QPainter>
#include <QStyleFactory>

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
    return QProxyStyle::standardIcon(icon, option, widget);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DisabledText.h"

#include <QPainter>

#include "toolkit/TextLayouts.h"

void DrawDisabledText(QPainter* painter, const QRect& rect, int flags, const QString& text) {
    const QPen saved = painter->pen();
    painter->setPen(QPen(DisabledReliefColour, saved.widthF()));
    TextLayouts::Draw(painter, rect.translated(1, 1), flags, text);
    painter->setPen(QPen(DisabledTextColour, saved.widthF()));
    TextLayouts::Draw(painter, rect, flags, text);
    painter->setPen(saved);
}

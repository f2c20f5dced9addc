// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buys: later shows some 5 % and first shows some 10 % faster than with QPainter::drawText (bench/run).
// Checked against Qt: TextLayoutsScreenTest draws and measures beside QPainter and QFontMetrics.
//
// Plain text laid out once and kept: the labels, buttons and menus draw the same
// texts at every show, and laying a text out (shaping it, breaking its lines) is
// most of what drawing it costs. A kept layout is the one QPainter::drawText and
// QFontMetrics::boundingRect would make, placed and cut the same way, so what is
// drawn is exactly what they draw. Texts and flags these functions do not lay out
// themselves (mnemonics, tabs, line breaks, right-aligned or justified text, text
// laid out right to left, decorated or point-sized fonts) go to the toolkit's own
// functions.

#include <QRect>

class QFont;
class QPainter;
class QString;

namespace TextLayouts {

// Draws text as painter->drawText(rect, flags, text) does, with the painter's font and pen.
void Draw(QPainter* painter, const QRect& rect, int flags, const QString& text);

// What QFontMetrics(font).boundingRect(rect, flags, text) gives.
QRect BoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text);

}  // namespace TextLayouts

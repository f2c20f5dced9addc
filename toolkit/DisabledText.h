// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a disabled control drawn engraved: grey (128, 128, 128) with a white
// relief one pixel down and to the right, legible on silver and on sky blue alike.
// Only the letters; the control's face is the style's.

#include <QColor>

class QPainter;
class QRect;
class QString;

inline const QColor DisabledTextColour{128, 128, 128};
inline const QColor DisabledReliefColour{255, 255, 255};

void DrawDisabledText(QPainter* painter, const QRect& rect, int flags, const QString& text);

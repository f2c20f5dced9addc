// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a push button's caption whole where the stand-in face runs a little
// wider than the face the screen asks for (Fonts.h): the font is condensed, a few per cent at
// most, until the caption fits inside the button's frame. A caption that already
// fits keeps its font untouched; the height of the letters never changes.

#include <QFont>
#include <QString>

class QPushButton;

void FitCaption(QPushButton* button);

// The font condensed as little as will make text at most width pixels wide (as
// far as the narrowest stretch that still reads well); the font itself if it fits.
QFont NarrowedToWidth(QFont font, const QString& text, int width);

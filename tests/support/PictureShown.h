// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a picture box shows on screen, against the picture drawn for its window's
// device pixel ratio: the picture itself at one, the drawing made at twice the
// size at two, and in between that drawing scaled down, where a device pixel over
// one colour of it has that colour and one over an edge lies between the colours
// there. A transparent box shows the window's colour for the left-out colour.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

struct TFigurePicture;

struct TShownPicture {
    int Checked = 0;     // device pixels compared: those wholly inside the kept part
    int Wrong = 0;       // of them, not what the ratio gives
    int Between = 0;     // of a colour between the drawing's: a smoothed edge
    QString FirstWrong;  // where the first wrong one is, and what it is
};

// shown: the box grabbed at its window's device pixel ratio; box: its size.
TShownPicture CompareShown(const QImage& shown, QSize box, const TFigurePicture& picture, bool transparent,
                           const QColor& window);

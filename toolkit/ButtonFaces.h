// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Button faces drawn once and copied after. A face is kept under everything it is
// drawn from (state, size, direction, default and flat, the palette's colours in
// the group in use), so any two buttons that look the same share one drawing and
// any difference draws anew. What a face looks like is the style's.

#include <QString>
#include <functional>

class QPainter;
class QStyleOption;

// The key a face is kept under.
QString ButtonFaceKey(const QStyleOption& option);

// Puts the face for the option onto the painter: from the cache, or drawn by
// `draw` (onto an image of the face's size, translated to the option's rectangle)
// and kept. A painter that scales or rotates gets `draw` straight, uncached.
void DrawButtonFace(const QStyleOption& option, QPainter* painter, const std::function<void(QPainter*)>& draw);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The icon of the button that a menu bar (or tool bar) shows when its items no
// longer fit, drawn in code. The style's stock icon is read from an image file, and
// the first image file a program reads loads the image-format plugins: a few
// milliseconds of every start-up, for a button only a narrowed window shows.

#include <QIcon>

QIcon ExtensionIcon(Qt::Orientation orientation);

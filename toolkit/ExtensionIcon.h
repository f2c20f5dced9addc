// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buys: start-up some 3 % (1-2 ms) faster than Fusion's stock icon, whose file loads the image plugins.
// Checked against Qt: ExtensionIconScreenTest, Qt's narrowed menu bar shows it on its extension button.
//
// The icon of the button that a menu bar (or tool bar) shows when its items no
// longer fit, drawn in code. The style's stock icon is read from an image file, and
// the first image file a program reads loads the image-format plugins: a few
// milliseconds of every start-up, for a button only a narrowed window shows.

#include <QIcon>

QIcon ExtensionIcon(Qt::Orientation orientation);

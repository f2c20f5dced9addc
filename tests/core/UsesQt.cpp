// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with the core's include paths only: it must not find Qt.
#include <QString>

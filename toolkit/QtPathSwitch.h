// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For measuring only: TUTOR_QT_PATH (a comma list, or "all") names the program's own
// drawing and sizing shortcuts to skip, so the benchmark can time Qt's own path.

#include <QByteArray>
#include <QList>
#include <cstdlib>

inline bool TakeQtPath(const char* shortcut) {
    static const QList<QByteArray> skipped = QByteArray(std::getenv("TUTOR_QT_PATH")).split(',');
    return skipped.contains("all") || skipped.contains(shortcut);
}

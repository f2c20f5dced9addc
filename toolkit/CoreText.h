// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core keeps its texts as UTF-8, and takes them so; the window layer shows them
// as QString.

#include <QByteArray>
#include <QString>
#include <string_view>

inline QString CoreText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A view of the UTF-8 form of a window text (QString::toUtf8), as the core takes it.
inline std::string_view CoreView(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

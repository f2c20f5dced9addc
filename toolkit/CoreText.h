// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core keeps its texts as UTF-8; the window layer shows them as QString.

#include <QString>
#include <string_view>

inline QString CoreText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the screens are painted in, by the names their files use.

#include <QColor>

inline constexpr QColor clSilver{192, 192, 192};
inline constexpr QColor clSkyBlue{166, 202, 240};
inline constexpr QColor clBlack{0, 0, 0};

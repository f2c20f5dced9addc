// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named colours of the layouts.

#include <QColor>

inline constexpr QColor clSilver{192, 192, 192};
inline constexpr QColor clSkyBlue{166, 202, 240};
inline constexpr QColor clBlack{0, 0, 0};

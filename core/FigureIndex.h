// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number of a figure and how many there are. Every table with one entry per
// figure is sized by FigureCount and says so with a static_assert.

using TFigureIndex = int;  // 1..FigureCount, in the order of the selection list

inline constexpr int FigureCount = 11;

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one navigation primitive: hide the screen being left and show the target,
// in the order given. Exactly two visibility changes, nothing else.

#include "core/Screen.h"

enum class TSwitchOrder { soHideFirst, soShowFirst };

void SwitchScreen(TScreen& from, TScreen& to, TSwitchOrder order);

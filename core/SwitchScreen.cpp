// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SwitchScreen.h"

void SwitchScreen(TScreen& from, TScreen& to, TSwitchOrder order) {
    switch (order) {
        case TSwitchOrder::soHideFirst:
            from.Hide();
            to.Show();
            return;
        case TSwitchOrder::soShowFirst:
            to.Show();
            from.Hide();
            return;
    }
}

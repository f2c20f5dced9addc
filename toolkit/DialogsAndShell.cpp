// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DialogsAndShell.h"

#include "toolkit/DesktopShell.h"
#include "toolkit/ModalBoxes.h"

namespace {
TDialogs* dialogsInForce = nullptr;
TShell* shellInForce = nullptr;
}  // namespace

TDialogs& Dialogs() {
    static TModalBoxes real;
    return dialogsInForce != nullptr ? *dialogsInForce : real;
}

TShell& Shell() {
    static TDesktopShell real;
    return shellInForce != nullptr ? *shellInForce : real;
}

void SetDialogs(TDialogs* dialogs) {
    dialogsInForce = dialogs;
}
void SetShell(TShell* shell) {
    shellInForce = shell;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HelpRequest.h"

const THelpRequest& HelpRequest() {
    static constexpr THelpRequest request{.Document = "СПРАВКА.HLP"};
    return request;
}

void OpenHelp(TShell& shell) {
    shell.Execute(HelpRequest());
}

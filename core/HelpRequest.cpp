// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HelpRequest.h"

const THelpRequest& HelpRequest() {
    static constexpr THelpRequest request{
        .Owner = nullptr,
        .Verb = "open",
        .Document = "СПРАВКА.HLP",
        .Parameters = ",",
        .Directory = ",",
        .ShowCommand = SW_SHOW,
    };
    return request;
}

void OpenHelp(TShell& shell) { shell.Execute(HelpRequest()); }

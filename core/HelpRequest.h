// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help command: one request to the desktop shell to open the help document.
// The record is fixed and holds what an opener acts on, the document; the shell
// that carries it out is the window layer's.

#include <string_view>

struct THelpRequest {
    std::string_view Document;  // a bare name: beside the program, then in the current folder

    friend bool operator==(const THelpRequest&, const THelpRequest&) = default;
};

// Opens documents for the program; its failures are its own to report.
class TShell {
public:
    virtual ~TShell() = default;
    virtual void Execute(const THelpRequest& request) = 0;
};

const THelpRequest& HelpRequest();

// Makes the one request and looks at no result.
void OpenHelp(TShell& shell);

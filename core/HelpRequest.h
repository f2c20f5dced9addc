// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help command: one request to the desktop shell to open the help document.
// The record is fixed; the shell that carries it out is the window layer's.

#include <string_view>

constexpr int SW_SHOW = 5;  // activate and show in the current size and position

struct THelpRequest {
    const void* Owner;  // no window of the program
    std::string_view Verb;
    std::string_view Document;  // relative to the program's folder, then the current one
    std::string_view Parameters;
    std::string_view Directory;
    int ShowCommand;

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

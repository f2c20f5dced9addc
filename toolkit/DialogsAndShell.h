// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two modal boxes and the desktop shell, behind small interfaces so that
// screen tests can answer the boxes and record help requests without a display.
// The real ones are in force unless a test puts its own in their place.

#include <QString>

#include "core/HelpRequest.h"

class TDialogs {
public:
    virtual ~TDialogs() = default;
    // The confirmation box: true only for Yes; No, Escape and the close box give false.
    virtual bool Confirm(const QString& question) = 0;
    // The message box with its one "OK" button.
    virtual void Message(const QString& text) = 0;
};

TDialogs& Dialogs();
TShell& Shell();

// Null puts the real one back.
void SetDialogs(TDialogs* dialogs);
void SetShell(TShell* shell);

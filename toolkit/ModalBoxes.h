// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real confirmation box and message box: application-modal, centred on the
// screen, with English titles and captions as the platform gave them.

#include <QString>
#include <memory>

#include "toolkit/DialogsAndShell.h"

class QMessageBox;

class TModalBoxes : public TDialogs {
public:
    bool Confirm(const QString& question) override;
    void Message(const QString& text) override;
};

// The boxes as they are built, before they are run; tests look at them.
std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& question);
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text);
// The message box's title for a program file: its name up to the first dot, every
// letter after the first in lower case by Unicode's tables.
QString BoxTitle(const QString& programPath);
// Which button of a confirmation box means Yes.
bool IsYes(const QMessageBox& box);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options Qt 6 takes from the command line on this desktop, as its
// QGuiApplication, QApplication and X11 platform read them, for the program's
// command line (core/CommandLine.h) to let through.

#include "core/CommandLine.h"

const TPassedOptions& ToolkitOptions();

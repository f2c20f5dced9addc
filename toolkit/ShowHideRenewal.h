// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control shown or hidden after a screen reader first met it is given to the
// reader afresh, so that one already listening sees it as it now is.

// Once, with the rest of the accessibility set-up (InstallAccessibility), after
// the application object is made.
void InstallShowHideRenewal();

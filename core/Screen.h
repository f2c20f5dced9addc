// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen as the core sees it: something that can be shown, hidden and asked
// whether it is visible. The window layer's TForm is the real one; tests use fakes.

class TScreen {
public:
    virtual ~TScreen() = default;
    // Shows the screen, brings it to the front and makes it the active window.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
};

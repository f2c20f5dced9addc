// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-level window every screen derives from. It gives the screens the rules
// they rely on: the first form built is the main window, closing it ends the
// program with status 0, closing any other form hides it and ends the program
// too when no screen is left on show, a form first opens at the place its TFormLayout gives
// (moved inside the screen where it would reach past it), and a form shown again
// is exactly as it was left. Controls go onto Client(), in client pixels.

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string_view>

#include "core/Screen.h"

class QMenuBar;
class ScreenSet;
class TFormInputGuard;

struct TFormLayout {
    std::string_view Caption;  // UTF-8
    int Left;
    int Top;
    int Width;   // outer size with a 4 px frame each side, a 26 px title bar and,
    int Height;  // with a main menu, a 20 px menu bar; the client area is what is left
    QColor Colour;
    bool HasMenu;
};

// Where a window (its frame's rectangle) opens within the screen's available
// area: at its own place where it fits; else moved in, as far as needed, and to
// the area's left or top edge along a side that is longer than the area's.
QPoint PlaceInside(const QRect& window, const QRect& area);

class TForm : public QMainWindow, public TScreen {
    Q_OBJECT
public:
    static constexpr int FrameWidth = 4;
    static constexpr int TitleBarHeight = 26;
    static constexpr int MenuBarHeight = 20;

    TForm(ScreenSet& screens, const TFormLayout& layout);
    ~TForm() override;

    void Show() override;
    void Hide() override;
    bool Visible() const override;

    // The area below the menu bar that the screens place their controls in.
    QWidget* Client() const { return client_; }
    // The main menu; only for forms whose TFormLayout has one.
    QMenuBar* MainMenu();
    ScreenSet& Screens() const { return screens_; }

    const TFormLayout& Layout() const { return layout_; }
    int ClientWidth() const;
    int ClientHeight() const;

    // The first form built; null before it and after it is gone.
    static TForm* MainForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceForFirstShow();

    ScreenSet& screens_;
    TFormLayout layout_;
    QWidget* client_;
    TFormInputGuard* inputGuard_;  // drops input that reaches the form once it is hidden
    bool placed_ = false;
};

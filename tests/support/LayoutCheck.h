// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row per control of a screen, as its layout stands in the screen's source
// (screens/*.cpp): where it stands, its size, text, font, hint; and one check of
// a screen's controls against such rows, shared by the tests of all fifteen
// screens. What is particular to a screen stays in its own test.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QWidget;
class TForm;

// How a control's size comes about.
enum class TSizing {
    szFixed,    // the row's size
    szFitted,   // fitted to its text: its size hint
    szWrapped,  // the row's width, grown in height to hold its text (word wrap)
    szPlace,    // a label that sizes itself: only its place counts here
};

struct TFontSpec {
    const char* Family = nullptr;  // null: the font is not checked
    int Pixels = 0;                // character height; 0: not checked
    bool Bold = false;             // bold and italic count where the family is given
    bool Italic = false;
};

struct TLayoutRow {
    const char* Name;               // the object name
    QRect Box;                      // place in the parent's client area; the size counts as Sizing says
    std::optional<QString> Text{};  // the label's or button's text; none: not checked
    TFontSpec Font{};
    const char* Hint = "";  // the tooltip; "" for none
    TSizing Sizing = TSizing::szFixed;
    std::optional<bool> Opaque{};  // a label that fills its box; none: not checked
    const char* Parent = nullptr;  // the panel it stands on; null: the client area
    const char* Kind = nullptr;    // its class name; null: not checked
    bool FollowsLetter = false;    // a mark placed after its letter, not at the row's place
};

// The window around the controls; an unset field is not checked.
struct TLayoutWindow {
    QString Title;
    std::optional<QPoint> Place{};  // the frame's top-left corner
    std::optional<QSize> Client{};  // the client area below the menu bar
    std::optional<QColor> Colour{};
};

// Checks the window and each row's control; the named controls of the client
// area (and of the panels among the rows) must be exactly the rows, made in
// their order, which is the order they are drawn in.
void ExpectLaidOut(TForm& form, const TLayoutWindow& window, const std::vector<TLayoutRow>& rows);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makers for the controls the screens use, each placed in its parent's client
// pixels and given its object name (Button2, Label3), which tests and the
// accessibility tree find it by.
// Labels show plain text only; hints become tooltips and accessible descriptions.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QWidget;

struct TLabelStyle {
    bool Transparent = true;  // paints only its letters; else fills its box with the window colour
    bool WordWrap = false;    // keeps its width and grows in height
    bool AutoSize = true;     // sizes itself to its text; false keeps the box it is given
    bool Centred = false;
    QColor TextColour = Qt::black;
};

// Shows a tooltip after 500 ms of rest, for 2500 ms; the text is also the accessible description.
void SetHint(QWidget* control, const QString& hint);

QLabel* AddLabel(QWidget* parent, const char* name, const QRect& box, const QString& text, const QFont& font,
                 const TLabelStyle& style = {});

// Enter and Space press a focused push button.
QPushButton* AddButton(QWidget* parent, const char* name, const QRect& box, const QString& caption,
                       const QFont& font, const QString& hint = {});

QRadioButton* AddRadioButton(QWidget* parent, const char* name, const QRect& box, const QString& text,
                             const QFont& font, const QString& hint = {});

// A panel of its own colour with a raised bevel 1 px wide.
QFrame* AddPanel(QWidget* parent, const char* name, const QRect& box, const QColor& colour);

// A submenu on the menu bar.
QMenu* AddSubmenu(QMenuBar* bar, const char* name, const QString& caption);

// A command item in a submenu, or on the menu bar itself.
QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption);
QAction* AddMenuItem(QMenuBar* bar, const char* name, const QString& caption);

// The "Справка" item at the end of the menu bar; the screen ties it to its help command.
// F1 anywhere in its window chooses it.
QAction* AddHelpItem(QMenuBar* bar, const char* name);

// Radio buttons of one group can only be cleared with their exclusivity off for a moment.
void ClearRadioButtons(std::initializer_list<QRadioButton*> group);

// Sets a control's text colour.
void SetTextColour(QWidget* control, const QColor& colour);

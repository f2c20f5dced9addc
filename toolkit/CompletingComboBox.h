// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editable drop-down list. Typed text is completed by a rule the screen
// gives, not by Qt's own completer, and is never added to the items. An edit that
// is not a completion (Backspace, ordinary typing, paste) leaves no item selected.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QWidget;

struct TComboCompletion {
    QString Text;
    int SelectionStart;
    int SelectionLength;
    int Item;  // row of the completed item
};

// The text, its selected part (start, length; length 0 when nothing is selected)
// and the character typed; none lets the character be typed as usual.
using TComboCompletionRule = std::function<std::optional<TComboCompletion>(
    const QString& text, int selectionStart, int selectionLength, char32_t typed)>;

struct TComboStyle {
    QString Text;  // the initial text; no item is selected
    int RowHeight = 13;
    int VisibleRows = 8;
    QString AccessibleName;
    QString Hint;
};

QComboBox* AddCompletingComboBox(QWidget* parent, const char* name, const QRect& box,
                                 const QStringList& items, const QFont& font, const TComboStyle& style,
                                 TComboCompletionRule rule);

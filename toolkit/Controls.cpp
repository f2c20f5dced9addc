// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Controls.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <optional>

#include "toolkit/Accessibility.h"
#include "toolkit/FormulaReading.h"
#include "toolkit/TextLayouts.h"

namespace {

constexpr int HintDurationMs = 2500;

// Buys: a screen's first show some 10 % faster, its labels' texts being laid out while they are sized.
// Checked against Qt: TextLayoutsScreenTest sizes each label beside a plain QLabel of the same text.
// A label whose plain text is sized with the kept layouts, so that sizing it and
// drawing it lay its text out once; its sizes are the ones QLabel gives.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent) : QLabel(parent) {}

    QSize sizeHint() const override {
        ensurePolished();
        if (const std::optional<QSize> size = TextSize(-1)) {
            return *size;
        }
        return QLabel::sizeHint();
    }

    int heightForWidth(int width) const override {
        if (const std::optional<QSize> size = TextSize(width)) {
            return size->height();
        }
        return QLabel::heightForWidth(width);
    }

private:
    // QLabel's size of a plain text laid out in width (none: on its own lines),
    // where it needs no search for a width, indent, frame or shortcut.
    std::optional<QSize> TextSize(int width) const {
        constexpr auto selectable =
            Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
        if (textFormat() != Qt::PlainText || !pixmap().isNull() || (width < 0 && wordWrap()) ||
            minimumWidth() > 0 || frameWidth() > 0 || indent() > 0 || buddy() != nullptr ||
            (textInteractionFlags() & selectable)) {
            return std::nullopt;
        }
        // An empty label is no text label to QLabel until it has had a text.
        const QString shown = text();
        if (shown.isEmpty() || shown.isRightToLeft()) {
            return std::nullopt;
        }
        const int extra = 2 * margin();
        const QMargins margins = contentsMargins();
        const QSize marginsSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        const int room = (width < 0 ? 2000 : width) - extra - marginsSize.width();
        int flags = static_cast<int>(QStyle::visualAlignment(
            Qt::LeftToRight, QFlag(alignment() | (wordWrap() ? Qt::TextWordWrap : 0))));
        flags &= ~(Qt::AlignVCenter | Qt::AlignHCenter);
        const QRect box = TextLayouts::BoundingRect(font(), QRect(0, 0, room, 2000), flags, shown);
        return (QSize(box.width() + extra, box.height() + extra) + marginsSize).expandedTo(minimumSize());
    }
};

void Place(QWidget* control, const char* name, const QRect& box, const QFont& font) {
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(font);
    control->setGeometry(box);
}

}  // namespace

void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setToolTipDuration(HintDurationMs);
    control->setAccessibleDescription(TextReading(hint));
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QRect& box, const QString& text, const QFont& font,
                 const TLabelStyle& style) {
    auto* label = new TLabel(parent);
    Place(label, name, box, font);
    label->setTextFormat(Qt::PlainText);  // rich text would fold runs of blanks
    label->setText(text);
    label->setAccessibleName(TextReading(text));
    label->setWordWrap(style.WordWrap);
    label->setAlignment((style.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setAutoFillBackground(!style.Transparent);
    label->setAttribute(Qt::WA_TranslucentBackground, false);
    SetTextColour(label, style.TextColour);
    if (style.AutoSize) {
        if (style.WordWrap) {
            // An empty label has no height for its width; it keeps its box.
            const int height = label->heightForWidth(box.width());
            label->setFixedSize(box.width(), height >= 0 ? height : box.height());
        } else {
            label->adjustSize();
            label->move(box.topLeft());
        }
    }
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QRect& box, const QString& caption,
                       const QFont& font, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    Place(button, name, box, font);
    button->setAutoDefault(true);
    if (!hint.isEmpty()) {
        SetHint(button, hint);
    }
    return button;
}

QRadioButton* AddRadioButton(QWidget* parent, const char* name, const QRect& box, const QString& text,
                             const QFont& font, const QString& hint) {
    auto* radio = new QRadioButton(text, parent);
    Place(radio, name, box, font);
    if (!hint.isEmpty()) {
        SetHint(radio, hint);
    }
    return radio;
}

QFrame* AddPanel(QWidget* parent, const char* name, const QRect& box, const QColor& colour) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(box);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    MarkAsGroup(panel);
    return panel;
}

QMenu* AddSubmenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddMenuItem(QMenuBar* bar, const char* name, const QString& caption) {
    QAction* item = bar->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddHelpItem(QMenuBar* bar, const char* name) {
    QAction* item = AddMenuItem(bar, name, QStringLiteral("Справка"));
    // F1 is help on every desktop: it chooses the item, which keeps no shortcut of its own.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), bar->window());
    key->setObjectName(QString::fromLatin1(name) + QStringLiteral("Key"));
    key->setAutoRepeat(false);  // a held key is one request, not one for every repeat
    QObject::connect(key, &QShortcut::activated, item, &QAction::trigger);
    return item;
}

void ClearRadioButtons(std::initializer_list<QRadioButton*> group) {
    for (QRadioButton* radio : group) {
        radio->setAutoExclusive(false);
    }
    for (QRadioButton* radio : group) {
        radio->setChecked(false);
    }
    for (QRadioButton* radio : group) {
        radio->setAutoExclusive(true);
    }
}

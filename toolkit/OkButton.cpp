// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OkButton.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/Controls.h"
#include "toolkit/DefaultButton.h"

QPixmap CheckMarkGlyph() {
    QPixmap glyph(CheckMarkSize, CheckMarkSize);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    // Pixel-exact, without smoothing, so that the mark stays one pure green.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    painter.drawPolygon(QPolygon({{2, 9}, {5, 6}, {7, 8}, {13, 2}, {16, 5}, {7, 14}}));
    return glyph;
}

TOkButton::TOkButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), glyph_(CheckMarkGlyph()) {}

QRect TOkButton::GlyphRect() const {
    const int labelWidth = CheckMarkSize + CheckMarkSpacing + fontMetrics().horizontalAdvance(text());
    return {(width() - labelWidth) / 2, (height() - CheckMarkSize) / 2, CheckMarkSize, CheckMarkSize};
}

QRect TOkButton::CaptionRect() const {
    const QRect glyph = GlyphRect();
    const int left = glyph.right() + 1 + CheckMarkSpacing;
    return {left, 0, fontMetrics().horizontalAdvance(text()), height()};
}

void TOkButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the face, the frame and the focus mark; the label is ours.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawPixmap(GlyphRect().topLeft(), glyph_);
    painter.drawItemText(CaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
}

TOkButton* AddOkButton(QWidget* parent, const char* name, const QRect& box, const QString& caption,
                       const QFont& font, const QString& hint) {
    auto* button = new TOkButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    button->setGeometry(box);
    button->setAutoDefault(true);
    if (!hint.isEmpty()) {
        SetHint(button, hint);
    }
    MakeDefaultButton(button);
    return button;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bitmap button of the OK kind: a push button showing a green check mark
// 4 px left of its caption, the mark and the caption centred together. It is its
// window's default button (see DefaultButton.h).

#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>

inline constexpr int CheckMarkSize = 18;
inline constexpr int CheckMarkSpacing = 4;  // between the mark and the caption

// The check mark, CheckMarkSize square, on a transparent ground.
QPixmap CheckMarkGlyph();

class TOkButton : public QPushButton {
    Q_OBJECT
public:
    explicit TOkButton(const QString& caption, QWidget* parent);

    // Where the mark and the caption go, in the button's own pixels.
    QRect GlyphRect() const;
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyph_;
};

TOkButton* AddOkButton(QWidget* parent, const char* name, const QRect& box, const QString& caption,
                       const QFont& font, const QString& hint = {});

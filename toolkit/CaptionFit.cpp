// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/CaptionFit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

constexpr int NarrowestStretch = 85;  // beyond this the letters look squeezed
constexpr int Breathing = 2;          // blank kept on each side of the caption

int CaptionWidth(const QFont& font, const QString& caption) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, caption).width();
}

}  // namespace

QFont NarrowedToWidth(QFont font, const QString& text, int width) {
    const int full = CaptionWidth(font, text);
    if (full <= width) {
        return font;
    }
    // The widest stretch that fits, as a search down from 99 finds it; every stretch
    // tried loads a font of its own, so start from the one the widths point at.
    const auto fits = [&](int stretch) {
        font.setStretch(stretch);
        return CaptionWidth(font, text) <= width;
    };
    int stretch = std::clamp(100 * width / full, NarrowestStretch, 99);
    if (fits(stretch)) {
        while (stretch < 99 && fits(stretch + 1)) {
            ++stretch;
        }
    } else {
        while (stretch > NarrowestStretch && !fits(--stretch)) {
        }
    }
    font.setStretch(stretch);
    return font;
}

void FitCaption(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), button->size());
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() - 2 * Breathing;
    if (CaptionWidth(button->font(), button->text()) > room) {
        button->setFont(NarrowedToWidth(button->font(), button->text(), room));
    }
}

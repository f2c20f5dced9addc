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

void FitCaption(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), button->size());
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width() - 2 * Breathing;
    QFont font = button->font();
    const int width = CaptionWidth(font, button->text());
    if (width <= room) {
        return;
    }
    // The widest stretch that fits, as a search down from 99 finds it; every stretch
    // tried loads a font of its own, so start from the one the widths point at.
    const auto fits = [&](int stretch) {
        font.setStretch(stretch);
        return CaptionWidth(font, button->text()) <= room;
    };
    int stretch = std::clamp(100 * room / width, NarrowestStretch, 99);
    if (fits(stretch)) {
        while (stretch < 99 && fits(stretch + 1)) {
            ++stretch;
        }
    } else {
        while (stretch > NarrowestStretch && !fits(--stretch)) {
        }
    }
    font.setStretch(stretch);
    button->setFont(font);
}

#include "toolkit/CaptionFit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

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
    if (CaptionWidth(font, button->text()) <= room) {
        return;
    }
    for (int stretch = 99; stretch >= NarrowestStretch; --stretch) {
        font.setStretch(stretch);
        if (CaptionWidth(font, button->text()) <= room) {
            break;
        }
    }
    button->setFont(font);
}

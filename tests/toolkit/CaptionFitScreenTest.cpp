// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a caption into its button: the widest stretch from 99 down to 85 that
// fits, found without trying every one of them.

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "toolkit/CaptionFit.h"
#include "toolkit/Fonts.h"

namespace {

int Room(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(0, 0), button.size());
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() - 4;
}

bool Fits(QFont font, int stretch, const QPushButton& button) {
    font.setStretch(stretch);
    return QFontMetrics(font).size(Qt::TextShowMnemonic, button.text()).width() <= Room(button);
}

// What the search from 99 down gives: the first stretch that fits, else the narrowest.
int SearchedStretch(const QFont& font, const QPushButton& button) {
    for (int stretch = 99; stretch > 85; --stretch) {
        if (Fits(font, stretch, button)) {
            return stretch;
        }
    }
    return 85;
}

TEST(CaptionFit, GivesTheWidestStretchThatFitsOrTheNarrowest) {
    const QFont font = MakeFont(MsSansSerif, 32, true);
    const QString caption = QStringLiteral("Тестирование");
    const int natural = QFontMetrics(font).size(Qt::TextShowMnemonic, caption).width();
    // From roomy to far too narrow: untouched, a little condensed, much, the most.
    for (const int spare : {40, 12, 0, -4, -12, -20, -30, -45, -200}) {
        QPushButton button(caption);
        button.setFont(font);
        button.resize(natural + 20 + spare, 73);
        const bool fitted = Fits(font, 100, button);
        const int expected = SearchedStretch(font, button);
        FitCaption(&button);
        SCOPED_TRACE(spare);
        if (fitted) {
            EXPECT_EQ(button.font(), font);  // a caption that fits keeps its font
        } else {
            EXPECT_EQ(button.font().stretch(), expected);
            EXPECT_EQ(button.font().pixelSize(), 32);
        }
    }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The kept button faces against the style drawing them directly: after the resting
// face has been kept, a pressed, hovered, focused, disabled or default button, or
// one of other colours or size, must still get its own face.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <functional>

#include "toolkit/ButtonFaces.h"
#include "toolkit/Style.h"

namespace {

QStyleOptionButton Resting() {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 75, 25);
    option.palette = QApplication::palette();
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Active;
    option.direction = Qt::LeftToRight;
    return option;
}

// What the painter `paint` leaves on a window-coloured image, at an offset so that
// a face kept for one place must serve another.
QImage Painted(const QStyleOptionButton& option, const std::function<void(QPainter*, const QStyleOption&)>& paint) {
    QImage image(option.rect.size() + QSize(20, 12), QImage::Format_ARGB32_Premultiplied);
    image.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&image);
    QStyleOptionButton at = option;
    at.rect.translate(7, 5);
    paint(&painter, at);
    painter.end();
    return image;
}

TEST(ButtonFaces, EachStateGetsTheFaceTheStyleDrawsForIt) {
    TStyle style;
    QStyle* fusion = style.baseStyle();
    const auto direct = [&](QPainter* painter, const QStyleOption& option) {
        fusion->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, painter, nullptr);
    };
    const auto kept = [&](QPainter* painter, const QStyleOption& option) {
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, painter, nullptr);
    };

    struct TCase {
        const char* What;
        std::function<void(QStyleOptionButton&)> Change;
    } const cases[] = {
        {"pressed", [](QStyleOptionButton& o) { o.state = (o.state & ~QStyle::State_Raised) | QStyle::State_Sunken; }},
        {"hovered", [](QStyleOptionButton& o) { o.state |= QStyle::State_MouseOver; }},
        {"focused", [](QStyleOptionButton& o) { o.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange; }},
        {"disabled",
         [](QStyleOptionButton& o) {
             o.state &= ~QStyle::State_Enabled;
             o.palette.setCurrentColorGroup(QPalette::Disabled);
         }},
        {"default", [](QStyleOptionButton& o) { o.features |= QStyleOptionButton::DefaultButton; }},
        {"other colours", [](QStyleOptionButton& o) { o.palette.setColor(QPalette::Button, QColor(166, 202, 240)); }},
        {"other size", [](QStyleOptionButton& o) { o.rect.setWidth(91); }},
    };

    QPixmapCache::clear();
    const QStyleOptionButton resting = Resting();
    const QImage restingFace = Painted(resting, direct);
    ASSERT_EQ(Painted(resting, kept), restingFace);
    ASSERT_EQ(Painted(resting, kept), restingFace) << "kept and copied";

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QStyleOptionButton option = resting;
        c.Change(option);
        EXPECT_NE(ButtonFaceKey(option), ButtonFaceKey(resting));
        const QImage face = Painted(option, direct);
        ASSERT_NE(face, restingFace) << "the style draws this state differently";
        EXPECT_EQ(Painted(option, kept), face) << "drawn once";
        EXPECT_EQ(Painted(option, kept), face) << "copied";
    }
    // And the resting face is still its own.
    EXPECT_EQ(Painted(resting, kept), restingFace);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The extension icons drawn in code: Qt's menu bar, too narrow for its items,
// shows them on its extension button; their chevrons are drawn in the text colour.

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "toolkit/Controls.h"
#include "toolkit/ExtensionIcon.h"

namespace {

// The box of the pixels an icon covers.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST(ExtensionIcon, ANarrowedMenuBarShowsIt) {
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    AddSubmenu(bar, "N1", QStringLiteral("Начать"));
    AddSubmenu(bar, "N2", QStringLiteral("Переход"));
    AddHelpItem(bar, "N3");
    window.resize(70, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(extension->isVisible());
    const QImage shown = extension->icon().pixmap(extension->iconSize()).toImage();
    EXPECT_EQ(shown, ExtensionIcon(Qt::Horizontal).pixmap(extension->iconSize()).toImage());
}

// Centred in the icon's box, in the text colour (the disabled one when disabled),
// at the sizes a menu bar asks for.
TEST(ExtensionIcon, ChevronsCentredInTheTextColour) {
    const QPalette palette = QApplication::palette();
    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const auto mode : {QIcon::Normal, QIcon::Disabled}) {
            const QColor text =
                palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
            for (const int side : {16, 24}) {
                SCOPED_TRACE(std::to_string(icon) + " mode " + std::to_string(mode) + " at " + std::to_string(side));
                const QImage drawn = QApplication::style()->standardIcon(icon).pixmap(side, side, mode).toImage();
                const QRect ink = Ink(drawn);
                ASSERT_FALSE(ink.isEmpty());
                EXPECT_LE((ink.center() - drawn.rect().center()).manhattanLength(), 2)
                    << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
                EXPECT_GE(ink.width(), side / 3);
                EXPECT_GE(ink.height(), side / 3);
                int inText = 0;
                for (int y = ink.top(); y <= ink.bottom(); ++y) {
                    for (int x = ink.left(); x <= ink.right(); ++x) {
                        inText += drawn.pixelColor(x, y) == text ? 1 : 0;
                    }
                }
                EXPECT_GT(inText, side / 2) << "its lines are drawn in the text colour";
            }
        }
    }
}

}  // namespace

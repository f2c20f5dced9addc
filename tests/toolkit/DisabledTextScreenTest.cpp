// SPDX-License-Identifier: GPL-3.0-or-later
// Disabled texts are drawn as the classic look draws them, grey over a white relief,
// and read at least 2 : 1 against the window's colour, measured from what is shown:
// the test screen's locked answers on sky blue and a disabled label on silver.
// Enabled texts keep their own colour.

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "screens/TestScreen.h"
#include "support/ScreenTesting.h"
#include "toolkit/Controls.h"
#include "toolkit/Fonts.h"

namespace {

// The colours as the layouts and the classic look give them, written out here.
const QColor SkyBlue(166, 202, 240);
const QColor Silver(192, 192, 192);
const QRgb DisabledGrey = qRgb(128, 128, 128);
const QRgb ReliefWhite = qRgb(255, 255, 255);

double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TInk {
    QRgb Darkest = qRgb(255, 255, 255);
    QRgb Brightest = qRgb(0, 0, 0);
    int White = 0;  // pixels of the relief: nearer white than the window's colour
};

// The ink of a control's text as the window shows it: a screenshot of the window, cut to the control.
TInk InkOf(QWidget* window, QWidget* control, int skipLeft = 0) {
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double background = Luminance(window->palette().color(QPalette::Window).rgb());
    const QRect box = QRect(control->mapTo(window, QPoint(skipLeft, 0)),
                            QSize(control->width() - skipLeft, control->height()));
    TInk ink;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y) | 0xff000000u;
            if (Luminance(pixel) < Luminance(ink.Darkest)) {
                ink.Darkest = pixel;
            }
            if (Luminance(pixel) > Luminance(ink.Brightest)) {
                ink.Brightest = pixel;
            }
            ink.White += Luminance(pixel) > background + 0.5 * (1.0 - background) ? 1 : 0;
        }
    }
    return ink;
}

// Where the radio button's text stands, right of its indicator.
constexpr int IndicatorRoom = 20;

TEST(DisabledText, LockedAnswersReadOnSkyBlueAndEnabledOnesKeepTheirInk) {
    TScreenFixture fixture;
    auto& form = fixture.Form<TTestScreen>("Form16");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QRadioButton* options[] = {form.Option1, form.Option2, form.Option3, form.Option4};
    for (const QRadioButton* option : options) {
        SCOPED_TRACE(option->objectName().toStdString());
        const TInk ink = InkOf(&form, const_cast<QRadioButton*>(option), IndicatorRoom);
        EXPECT_EQ(ink.Darkest, qRgb(0, 0, 0));
        EXPECT_EQ(ink.White, 0);
    }
    form.Option1->click();
    form.AcceptButton->click();  // "Принять ответ" locks the options
    for (const QRadioButton* option : options) {
        SCOPED_TRACE(option->objectName().toStdString());
        ASSERT_FALSE(option->isEnabled());
        const TInk ink = InkOf(&form, const_cast<QRadioButton*>(option), IndicatorRoom);
        EXPECT_EQ(ink.Darkest, DisabledGrey);
        EXPECT_GE(Contrast(ink.Darkest, SkyBlue.rgb()), 2.0);
        EXPECT_GT(ink.White, 10);  // the relief
        EXPECT_EQ(ink.Brightest, ReliefWhite);
    }
    // The locked accept button: grey over white too.
    ASSERT_FALSE(form.AcceptButton->isEnabled());
    const TInk button = InkOf(&form, form.AcceptButton);
    EXPECT_EQ(button.Darkest, DisabledGrey);
    EXPECT_GT(button.White, 10);
}

TEST(DisabledText, ADisabledLabelReadsOnSilver) {
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Silver);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(300, 60);
    QLabel* label = AddLabel(&window, "Label1", {8, 8, 280, 30}, QStringLiteral("Следующий вопрос"),
                             MakeFont(MsSansSerif, 19));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const TInk enabled = InkOf(&window, label);
    EXPECT_EQ(enabled.Darkest, qRgb(0, 0, 0));
    EXPECT_EQ(enabled.White, 0);
    label->setEnabled(false);
    const TInk disabled = InkOf(&window, label);
    EXPECT_EQ(disabled.Darkest, DisabledGrey);
    EXPECT_GE(Contrast(disabled.Darkest, Silver.rgb()), 2.0);
    EXPECT_GT(disabled.White, 10);
    EXPECT_EQ(disabled.Brightest, ReliefWhite);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Kept text layouts: what they measure and draw is exactly what the toolkit's own
// text functions measure and draw; and the screens, drawn with them, look exactly
// as they do in the plain Fusion style.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/ScreenSet.h"
#include "support/ScreenTesting.h"
#include "toolkit/Controls.h"
#include "toolkit/DisabledText.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/TextLayouts.h"

namespace {

std::vector<QFont> Fonts() {
    return {MakeFont(MsSansSerif, 11),  MakeFont(MsSansSerif, 13, true, true),
            MakeFont(MsSansSerif, 19),  MakeFont(MsSansSerif, 32, true),
            MakeFont(ArialBlack, 27),   MakeFont(ArialBlack, 48, true, true),
            MakeFont(TimesNewRoman, 9), MakeFont(TimesNewRoman, 80, true)};
}

// Texts as the screens have them: long Cyrillic sentences, runs of blanks,
// blanks at the ends, a single letter, formulas, and none at all.
std::vector<QString> Texts() {
    return {
        QStringLiteral("Для изучения теоретического материала нажмите кнопку \"ТЕОРИЯ\""),
        QStringLiteral("Для того чтобы начать тест       нажмите кнопку      \"НАЧАТЬ ТЕСТ\""),
        QStringLiteral("  S = a * b  "),
        QStringLiteral("S = 4 * П * R   , где R - радиус сферы"),
        QStringLiteral("h"),
        QStringLiteral("Тестирование"),
        QStringLiteral("Площадьбоковойповерхностипризмыбезпробелов и дальше"),
        QString(),
    };
}

std::vector<int> Alignments() {
    return {Qt::AlignLeft | Qt::AlignTop,
            Qt::AlignHCenter | Qt::AlignTop,
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextForceLeftToRight,
            Qt::AlignCenter | Qt::TextShowMnemonic,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextHideMnemonic,
            Qt::AlignBottom | Qt::TextWordWrap,
            Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine};
}

std::vector<QRect> Rects() {
    return {QRect(0, 0, 2000, 2000), QRect(3, 5, 262, 120), QRect(0, 0, 90, 30), QRect(10, 2, 40, 9),
            QRect(0, 0, 0, 0)};
}

QImage Drawn(const QFont& font, const QRect& rect, int flags, const QString& text, bool kept) {
    QImage image(300, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::darkBlue);
    if (kept) {
        TextLayouts::Draw(&painter, rect, flags, text);
    } else {
        painter.drawText(rect, flags, text);
    }
    return image;
}

// A text too long ever to be kept (a large paste) is measured and drawn as the
// toolkit does it, and no layout of it is used once it is gone.
TEST(TextLayouts, ATextLargerThanAllThatIsKeptIsMeasuredAndDrawnAsTheToolkitDoes) {
    const QFont font = MakeFont(MsSansSerif, 11);
    QString text;
    while (text.size() < 300000) {
        text += QStringLiteral("Прямоугольник ");
    }
    for (const int flags : {int(Qt::AlignLeft | Qt::AlignTop), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap)}) {
        const QRect rect(0, 0, 280, 150);
        EXPECT_EQ(TextLayouts::BoundingRect(font, rect, flags, text), QFontMetrics(font).boundingRect(rect, flags, text));
        EXPECT_EQ(Drawn(font, rect, flags, text, true), Drawn(font, rect, flags, text, false));
    }
}

TEST(TextLayouts, MeasureAsTheToolkitMeasures) {
    for (const QFont& font : Fonts()) {
        for (const QString& text : Texts()) {
            for (const int flags : Alignments()) {
                for (const QRect& rect : Rects()) {
                    SCOPED_TRACE(font.key().toStdString() + " | " + text.toStdString() + " | " +
                                 std::to_string(flags) + " | " + std::to_string(rect.width()));
                    const QRect expected = QFontMetrics(font).boundingRect(rect, flags, text);
                    EXPECT_EQ(TextLayouts::BoundingRect(font, rect, flags, text), expected);
                    // Kept, it measures the same again.
                    EXPECT_EQ(TextLayouts::BoundingRect(font, rect, flags, text), expected);
                }
            }
        }
    }
}

TEST(TextLayouts, DrawAsTheToolkitDraws) {
    // Rects that hold the text, that cut its lines, and that are narrower than a word.
    const std::vector<QRect> rects = {QRect(4, 4, 292, 150), QRect(3, 5, 180, 40), QRect(20, 10, 60, 20),
                                      QRect(0, 0, 300, 16)};
    for (const QFont& font : Fonts()) {
        for (const QString& text : Texts()) {
            for (const int flags : Alignments()) {
                for (const QRect& rect : rects) {
                    SCOPED_TRACE(font.key().toStdString() + " | " + text.toStdString() + " | " +
                                 std::to_string(flags) + " | " + std::to_string(rect.width()));
                    const QImage expected = Drawn(font, rect, flags, text, false);
                    EXPECT_EQ(Drawn(font, rect, flags, text, true), expected);
                    EXPECT_EQ(Drawn(font, rect, flags, text, true), expected);
                }
            }
        }
    }
}

TEST(TextLayouts, LeaveWhatTheyDoNotLayOutToTheToolkit) {
    const QFont font = MakeFont(MsSansSerif, 13);
    QFont underlined = font;
    underlined.setUnderline(true);
    struct TCase {
        QFont Font;
        int Flags;
        QString Text;
    } const cases[] = {
        {font, Qt::AlignLeft | Qt::TextShowMnemonic, QStringLiteral("&Да и &&нет")},
        {font, Qt::AlignRight | Qt::TextWordWrap, QStringLiteral("справа налево и по ширине")},
        {font, Qt::AlignJustify | Qt::TextWordWrap, QStringLiteral("по ширине строки текста")},
        {font, Qt::AlignLeft | Qt::TextExpandTabs, QStringLiteral("столбец\tстолбец")},
        {font, Qt::AlignLeft, QStringLiteral("строка\nи ещё строка\r")},
        {font, Qt::AlignLeft | Qt::TextSingleLine, QStringLiteral("строка\nв одну")},
        {font, Qt::AlignLeft | Qt::TextForceRightToLeft, QStringLiteral("слева")},
        {font, Qt::AlignLeft, QStringLiteral("שלום עולם")},
        {underlined, Qt::AlignLeft, QStringLiteral("подчёркнуто")},
    };
    const QRect rect(2, 2, 120, 60);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(TextLayouts::BoundingRect(c.Font, rect, c.Flags, c.Text),
                  QFontMetrics(c.Font).boundingRect(rect, c.Flags, c.Text));
        EXPECT_EQ(Drawn(c.Font, rect, c.Flags, c.Text, true), Drawn(c.Font, rect, c.Flags, c.Text, false));
    }
}

// Labels made by the window layer take the sizes a plain QLabel takes.
TEST(TextLayouts, LabelsSizeThemselvesAsQLabelDoes) {
    QWidget parent;
    for (const QFont& font : Fonts()) {
        for (const QString& text : Texts()) {
            for (const bool wraps : {false, true}) {
                for (const bool centred : {false, true}) {
                    SCOPED_TRACE(font.key().toStdString() + " | " + text.toStdString());
                    const QRect box(8, 16, 262, 26);
                    QLabel* label = AddLabel(&parent, "Label1", box, text, font,
                                             {.WordWrap = wraps, .AutoSize = true, .Centred = centred});
                    QLabel plain(&parent);
                    plain.setFont(font);
                    plain.setTextFormat(Qt::PlainText);
                    plain.setText(text);
                    plain.setWordWrap(wraps);
                    plain.setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
                    if (wraps) {
                        const int height = plain.heightForWidth(box.width());
                        EXPECT_EQ(label->size(), QSize(box.width(), height >= 0 ? height : box.height()));
                        // Free to take any width again, it wraps as QLabel wraps.
                        label->setMinimumSize(0, 0);
                        label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                    } else {
                        plain.adjustSize();
                        EXPECT_EQ(label->size(), plain.size());
                        EXPECT_EQ(label->sizeHint(), plain.sizeHint());
                        // With a margin above, as a formula that keeps its baseline has.
                        label->setContentsMargins(0, 3, 0, 0);
                        plain.setContentsMargins(0, 3, 0, 0);
                        label->adjustSize();
                        plain.adjustSize();
                        EXPECT_EQ(label->size(), plain.size());
                    }
                    for (const int width : {40, 150, 400}) {
                        EXPECT_EQ(label->heightForWidth(width), plain.heightForWidth(width)) << width;
                    }
                    delete label;
                }
            }
        }
    }
}

void SetStyleOfAll(QWidget* window, QStyle* style) {
    window->setStyle(style);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        child->setStyle(style);
    }
}

// Plain Fusion, but with disabled texts drawn by the toolkit's own text function:
// grey over a white relief.
class TFusionWithClassicDisabledText : public QProxyStyle {
public:
    TFusionWithClassicDisabledText() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        if (enabled || textRole == QPalette::NoRole) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        const QPen saved = painter->pen();
        painter->setPen(DisabledReliefColour);
        QProxyStyle::drawItemText(painter, rect.translated(1, 1), flags, palette, true, text, QPalette::NoRole);
        painter->setPen(DisabledTextColour);
        QProxyStyle::drawItemText(painter, rect, flags, palette, true, text, QPalette::NoRole);
        painter->setPen(saved);
    }
};

// Every screen, drawn with the kept layouts and then in the plain Fusion style
// (the toolkit's own text drawing), gives the same pixels.
TEST(TextLayouts, ScreensLookTheSameAsInThePlainFusionStyle) {
    TScreenFixture fixture;
    const auto fusion = std::make_unique<TFusionWithClassicDisabledText>();
    for (std::string_view name : ScreenSet::Names) {
        SCOPED_TRACE(std::string(name));
        auto& form = fixture.Form<TForm>(name);
        form.Show();
        const QImage kept = form.grab().toImage();
        // Drawn a second time, from the kept layouts only.
        EXPECT_EQ(form.grab().toImage(), kept);
        SetStyleOfAll(&form, fusion.get());
        const QImage own = form.grab().toImage();
        SetStyleOfAll(&form, nullptr);
        EXPECT_EQ(own.size(), kept.size());
        EXPECT_TRUE(own == kept) << "the screen's pixels differ";
        form.Hide();
    }
}

}  // namespace

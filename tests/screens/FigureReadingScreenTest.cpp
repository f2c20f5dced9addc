// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads on every figure page: the formula whole, with its
// marks in their places, in one manner on all pages; the marks under their own
// texts; the parallelogram's legend with its letters in their gaps; the pictures
// as images named by their figure.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QLabel>

#include "core/FigureCatalogue.h"
#include "core/ScreenId.h"
#include "support/ScreenTesting.h"
#include "toolkit/CoreText.h"
#include "toolkit/Form.h"
#include "toolkit/FormulaReading.h"
#include "toolkit/PictureBox.h"

namespace {

QString NameOf(QObject* object) {
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(object);
    return readable != nullptr ? readable->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Kept out of what a screen reader reads as lines: neither showing nor visible to it.
bool IsReadWithin(QObject* object) {
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(object);
    return readable != nullptr && readable->state().invisible;
}

QLabel* LabelWithText(TForm& page, const QString& text) {
    for (QLabel* label : page.Client()->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

TEST(FigureReading, EveryPageReadsItsFormulaWholeWithTheMarksInTheirPlaces) {
    const char* readings[] = {
        "S равно a умножить на b",
        "S равно пи r в квадрате",
        "S равно a умножить на h",
        "S равно a умножить на b разделить на 2",
        "S равно 2 умножить на (a умножить на b) плюс 2 умножить на (a умножить на h) плюс 2 умножить на "
        "(b умножить на h)",
        "S равно 4 пи r в квадрате",
        "S равно S осн плюс S бок.поверх.",
        "S равно S осн плюс S бок.поверх",
        "S равно пи r (L плюс r)",
        "S равно 2 пи r (r плюс h)",
        "S равно P h плюс 2 S осн",
    };
    TScreenFixture fixture;
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        const TFigureEntry& entry = FigureCatalogue::Entry(figure);
        auto& page = fixture.Form<TForm>(ScreenName(PageOfFigure(figure)));
        SCOPED_TRACE(page.objectName().toStdString());
        page.Show();
        QLabel* formula = LabelWithText(page, CoreText(entry.Formula));
        ASSERT_NE(formula, nullptr);
        EXPECT_EQ(NameOf(formula), QString::fromUtf8(readings[figure - 1]));
        EXPECT_EQ(formula->text(), CoreText(entry.Formula));  // what is shown stays as it is
        for (const TFigureMark& mark : entry.FormulaMarks) {
            QLabel* label = LabelWithText(page, CoreText(mark.Text));
            ASSERT_NE(label, nullptr) << mark.Text;
            EXPECT_EQ(NameOf(label), CoreText(mark.Text));
            EXPECT_TRUE(IsReadWithin(label)) << mark.Text;  // the formula's reading holds it
            EXPECT_TRUE(label->isVisible()) << mark.Text;
        }
        const QList<TPictureBox*> pictures = page.Client()->findChildren<TPictureBox*>();
        EXPECT_EQ(pictures.size(), static_cast<qsizetype>(entry.Pictures.size()));
        for (TPictureBox* picture : pictures) {
            QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(picture);
            ASSERT_NE(readable, nullptr);
            EXPECT_EQ(readable->role(), QAccessible::Graphic);
            EXPECT_EQ(readable->text(QAccessible::Name), CoreText(entry.ListName));
        }
        page.Hide();
    }
}

TEST(FigureReading, TheParallelogramsLegendReadsWithItsLettersInTheirGaps) {
    TScreenFixture fixture;
    const TFigureEntry& entry = FigureCatalogue::Entry(3);
    auto& page = fixture.Form<TForm>(ScreenName(PageOfFigure(3)));
    QLabel* legend = LabelWithText(page, CoreText(entry.Legends[0]));
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(NameOf(legend), QStringLiteral("где h - это высота, \u0430 - это основание"));
    for (const TFigureMark& letter : entry.LegendMarks) {
        QLabel* label = LabelWithText(page, CoreText(letter.Text));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(NameOf(label), CoreText(letter.Text));
        EXPECT_TRUE(IsReadWithin(label));
    }
    // A legend without letters reads as it stands, runs of blanks and all.
    const TFigureEntry& sphere = FigureCatalogue::Entry(6);
    QLabel* sphereLegend =
        LabelWithText(fixture.Form<TForm>(ScreenName(PageOfFigure(6))), CoreText(sphere.Legends[0]));
    ASSERT_NE(sphereLegend, nullptr);
    EXPECT_EQ(NameOf(sphereLegend), CoreText(sphere.Legends[0]));
}

TEST(FigureReading, MarksGoWhereTheyStandWhateverTheOrderTheyCameIn) {
    const QString pyramid = QStringLiteral("S=S +S");
    const std::vector<TReadMark> marks = {{6, QStringLiteral("бок.поверх"), TMarkRole::mkSubscript},
                                          {3, QStringLiteral("осн"), TMarkRole::mkSubscript}};
    EXPECT_EQ(FormulaReading(pyramid, marks), QStringLiteral("S равно S осн плюс S бок.поверх"));
    EXPECT_EQ(FormulaReading(QStringLiteral("V=a-b"), {{3, QStringLiteral("3"), TMarkRole::mkExponent}}),
              QStringLiteral("V равно a в кубе минус b"));
    EXPECT_EQ(FormulaReading(QStringLiteral("  "), {}), QString());
    EXPECT_EQ(
        LegendReading(QStringLiteral("a  b   c"), {{6, 1, QStringLiteral("y")}, {1, 2, QStringLiteral("x")}}),
        QStringLiteral("a x b   y c"));
}

}  // namespace

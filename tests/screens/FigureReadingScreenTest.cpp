// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads on every figure page: the formula whole, with its
// marks in their places, in one manner on all pages; the marks under their own
// texts; the parallelogram's legend with its letters in their gaps; the pictures
// as images named by their figure.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QLabel>
#include <string>

#include "core/FigureCatalogue.h"
#include "core/ScreenId.h"
#include "support/ScreenTesting.h"
#include "toolkit/CoreText.h"
#include "toolkit/Form.h"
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
        "эс равно а умножить на бэ",
        "эс равно пи эр в квадрате",
        "эс равно а умножить на аш",
        "эс равно а умножить на бэ разделить на 2",
        "эс равно 2 умножить на (а умножить на бэ) плюс 2 умножить на (а умножить на аш) плюс 2 умножить на "
        "(бэ умножить на аш)",
        "эс равно 4 пи эр в квадрате",
        "эс равно эс основания плюс эс боковой поверхности",
        "эс равно эс основания плюс эс боковой поверхности",
        "эс равно пи эр (эль плюс эр)",
        "эс равно 2 пи эр (эр плюс аш)",
        "эс равно пэ аш плюс 2 эс основания",
    };
    TScreenFixture fixture;
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        const TFigureEntry& entry = FigureCatalogue::Entry(figure);
        auto& page = fixture.Form<TForm>(ScreenName(PageOfFigure(figure)));
        SCOPED_TRACE(page.objectName().toStdString());
        page.Show();
        QLabel* formula = LabelWithText(page, CoreText(entry.Formula));
        ASSERT_NE(formula, nullptr);
        EXPECT_EQ(NameOf(formula).toStdString(), readings[figure - 1]);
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
    EXPECT_EQ(NameOf(legend).toStdString(), "где аш - это высота, \u0430 - это основание");
    for (const TFigureMark& letter : entry.LegendMarks) {
        QLabel* label = LabelWithText(page, CoreText(letter.Text));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(NameOf(label), CoreText(letter.Text));
        EXPECT_TRUE(IsReadWithin(label));
    }
    // A legend without gaps reads its letters and signs aloud too, its runs of blanks kept.
    const TFigureEntry& sphere = FigureCatalogue::Entry(6);
    QLabel* sphereLegend =
        LabelWithText(fixture.Form<TForm>(ScreenName(PageOfFigure(6))), CoreText(sphere.Legends[0]));
    ASSERT_NE(sphereLegend, nullptr);
    EXPECT_EQ(NameOf(sphereLegend).toStdString(), "где пи равно 3,14 ," + std::string(55, ' ') +
                                                      "эр - расстояние от центра сферы до поверхности");
    // The pyramid's second legend, a label of its own, as well.
    const TFigureEntry& pyramid = FigureCatalogue::Entry(8);
    QLabel* second =
        LabelWithText(fixture.Form<TForm>(ScreenName(PageOfFigure(8))), CoreText(pyramid.Legends[1]));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(NameOf(second).startsWith(QStringLiteral("эс боковой поверхности равняется")))
        << NameOf(second).toStdString();
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FormulaMarks.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <cmath>

#include "toolkit/Accessibility.h"
#include "toolkit/CoreText.h"
#include "toolkit/Fonts.h"
#include "toolkit/FormulaReading.h"

namespace {

// Room between the ink of a letter and the ink of its mark: close enough to read as one,
// and tight enough that the long subscripts stay inside their windows.
constexpr int MarkGap = 2;

// The index just past that occurrence of the letter; the whole text if it has fewer.
qsizetype EndOfLetter(const QString& text, QChar letter, int occurrence) {
    qsizetype at = -1;
    for (int found = 0; found < occurrence; ++found) {
        at = text.indexOf(letter, at + 1);
        if (at < 0) {
            return text.size();
        }
    }
    return at + 1;
}

struct TGap {
    qsizetype Start = 0;
    qsizetype Length = 0;
};

// The n-th run of two or more blanks; a single blank between words is no gap.
TGap GapOf(const QString& text, int gap) {
    int found = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] != u' ') {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && text[end] == u' ') {
            ++end;
        }
        if (end - at >= 2 && ++found == gap) {
            return {at, end - at};
        }
        at = end;
    }
    return {text.size(), 0};
}

// The ascent per em of the named formula faces, from their own metrics (units of 2048).
double NamedAscent(const QString& family) {
    if (family.compare(QLatin1StringView(ArialBlack), Qt::CaseInsensitive) == 0) {
        return 2254.0 / 2048.0;
    }
    if (family.compare(QLatin1StringView(TimesNewRoman), Qt::CaseInsensitive) == 0) {
        return 1825.0 / 2048.0;
    }
    return 0.0;
}

// Where the text of a label begins and stands, in its parent's pixels.
int TextLeftOf(const QLabel* label) {
    return label->x() + label->contentsRect().left();
}

int BaselineOf(const QLabel* label) {
    return label->y() + label->contentsRect().top() + label->fontMetrics().ascent();
}

bool KeepsLayoutPlace(const QLabel* mark, const QLabel* text) {
    return HasNamedFace(mark) && HasNamedFace(text);
}

}  // namespace

bool HasNamedFace(const QLabel* label) {
    return QFontInfo(label->font()).family().compare(LayoutFace(label->font()), Qt::CaseInsensitive) == 0;
}

void KeepNamedBaseline(QLabel* formula) {
    if (HasNamedFace(formula)) {
        return;
    }
    const QFont font = formula->font();
    const int named = static_cast<int>(std::lround(NamedAscent(LayoutFace(font)) * font.pixelSize()));
    const int drop = named - formula->fontMetrics().ascent();
    if (drop > 0) {
        formula->setContentsMargins(0, drop, 0, 0);
    }
}

TReadMark PlaceFormulaMark(QLabel* mark, QLabel* formula, QChar letter, int occurrence, TMarkRole role) {
    MarkAsReadWithin(mark);  // the formula's reading holds it
    const QString text = formula->text();
    const qsizetype end = EndOfLetter(text, letter, occurrence);
    const TReadMark read{end, mark->text(), role};
    if (KeepsLayoutPlace(mark, formula)) {
        return read;
    }
    const QFontMetrics formulaMetrics = formula->fontMetrics();
    const QFontMetrics markMetrics = mark->fontMetrics();
    // From the end of the letter's ink, not of its advance, which may hold a blank margin.
    const int letterRight = TextLeftOf(formula) + formulaMetrics.horizontalAdvance(text.left(end)) -
                            (end > 0 ? formulaMetrics.rightBearing(text[end - 1]) : 0);
    const QString markText = mark->text();
    const int x = letterRight + MarkGap - (markText.isEmpty() ? 0 : markMetrics.leftBearing(markText[0]));
    const int baseline = BaselineOf(formula);
    // A subscript stands a little below the formula's baseline.
    int y = baseline + markMetrics.descent() / 2 - markMetrics.ascent();
    if (role == TMarkRole::mkExponent) {
        // The mark's figures reach as high as the formula's capitals.
        y = baseline - formulaMetrics.capHeight() - (markMetrics.ascent() - markMetrics.capHeight());
    }
    mark->move(x, y);
    return read;
}

std::vector<TReadMark> FormulaReadMarks(const QString& formula, const std::vector<TFigureMark>& marks) {
    std::vector<TReadMark> read;
    for (const TFigureMark& mark : marks) {
        read.push_back({EndOfLetter(formula, QChar(mark.After), mark.Occurrence),
                        CoreText(mark.Text), mark.Role});
    }
    return read;
}

TGapLetter PlaceGapLetter(QLabel* mark, QLabel* legend, int gap) {
    MarkAsReadWithin(mark);  // the legend's reading holds it
    const QString text = legend->text();
    const TGap blanks = GapOf(text, gap);
    const TGapLetter read{blanks.Start, blanks.Length, mark->text()};
    if (KeepsLayoutPlace(mark, legend)) {
        return read;
    }
    const QFontMetrics legendMetrics = legend->fontMetrics();
    const int gapLeft = TextLeftOf(legend) + legendMetrics.horizontalAdvance(text.left(blanks.Start));
    const int gapWidth = legendMetrics.horizontalAdvance(text.mid(blanks.Start, blanks.Length));
    const int baseline = BaselineOf(legend);
    mark->move(gapLeft + (gapWidth - mark->width()) / 2, baseline - mark->fontMetrics().ascent());
    return read;
}

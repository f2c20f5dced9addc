// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads for a formula and its marks, which stand in labels of
// their own: the whole formula in reading order, its signs and quantities apart, a
// subscript after its letter, an exponent of 2 as "в квадрате"; and a legend with
// the letters that fill its gaps. The page names its formula and legend labels by
// these readings; every label keeps its text.

#include <QString>
#include <vector>

#include "core/FigureCatalogue.h"

struct TReadMark {
    qsizetype After;  // the index in the formula just past the letter it belongs to
    QString Text;
    TMarkRole Role;
};

// The formula read aloud, its signs as words and "П" as "пи": "S=S +S" with "осн"
// and "бок.поверх" after its second and third S reads "S равно S осн плюс S бок.поверх".
QString FormulaReading(const QString& formula, std::vector<TReadMark> marks);

struct TGapLetter {
    qsizetype Start;  // the gap of blanks the letter fills
    qsizetype Length;
    QString Letter;
};

// The legend with each gap given its letter: "где     - это высота" with h reads
// "где h - это высота".
QString LegendReading(const QString& legend, std::vector<TGapLetter> letters);

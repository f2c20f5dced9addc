// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads for a formula and its marks, which stand in labels of
// their own: the whole formula in reading order, its signs and quantities apart, a
// subscript after its letter, an exponent of 2 as "в квадрате"; and a legend with
// the letters that fill its gaps. The labels keep their texts; only the formula's
// and the legend's accessible names change.

#include <QString>
#include <vector>

#include "core/FigureCatalogue.h"

class QLabel;

struct TReadMark {
    qsizetype After;  // the index in the formula just past the letter it belongs to
    QString Text;
    TMarkRole Role;
};

// The formula read aloud: "S=S +S" with "осн" and "бок.поверх" after its second and
// third S reads "S = S осн + S бок.поверх".
QString FormulaReading(const QString& formula, std::vector<TReadMark> marks);

struct TGapLetter {
    qsizetype Start;  // the gap of blanks the letter fills
    qsizetype Length;
    QString Letter;
};

// The legend with each gap given its letter: "где     - это высота" with h reads
// "где h - это высота".
QString LegendReading(const QString& legend, std::vector<TGapLetter> letters);

// Names the formula label by its reading, with the marks added so far.
void ReadFormula(QLabel* formula);
void ReadMarkInFormula(QLabel* formula, const TReadMark& mark);
// Names the legend label by its reading, with the letters added so far.
void ReadLetterInGap(QLabel* legend, const TGapLetter& letter);

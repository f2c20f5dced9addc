// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads for a formula, wherever the program shows one (a
// page's formula label with its marks, which stand in labels of their own; an
// answer option), for a legend with the letters that fill its gaps, and for a
// plain text: read aloud as a mathematics teacher reads in Russian. Signs are
// words, "П" is "пи", Latin letters go by their Russian names, an index is read
// in full ("S основания"), an exponent of 2 as "в квадрате". Every control keeps
// its text on screen; the reading is what it is named by.

#include <QString>
#include <vector>

#include "core/FigureCatalogue.h"

struct TReadMark {
    qsizetype After;  // the index in the formula just past the letter it belongs to
    QString Text;
    TMarkRole Role;
};

// The formula read aloud: "S=S +S" with "осн" and "бок.поверх" after its second and
// third S reads "эс равно эс основания плюс эс боковой поверхности"; "S=P*r(l+r)"
// reads "эс равно пэ умножить на эр (эль плюс эр)".
QString FormulaReading(const QString& formula, std::vector<TReadMark> marks);

struct TGapLetter {
    qsizetype Start;  // the gap of blanks the letter fills
    qsizetype Length;
    QString Letter;
};

// The legend with each gap given its letter, its letters and "П" by their names:
// "где     - это высота" with h reads "где аш - это высота", "где П=3,14" reads
// "где пи равно 3,14".
QString LegendReading(const QString& legend, std::vector<TGapLetter> letters);

// A text as a screen reader is to say it: "№" as "номер".
QString TextReading(const QString& text);

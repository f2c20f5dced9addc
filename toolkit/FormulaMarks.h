// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places the small marks that stand beside a formula (an exponent, a subscript)
// or fill a gap of blanks in a legend (a bold letter), measured with the fonts the
// labels really have. A mark made at the place its row gives stays there when both
// labels have the faces they ask for; with stand-in faces it follows its letter.

#include <QChar>
#include <vector>

#include "core/FigureCatalogue.h"
#include "toolkit/FormulaReading.h"

class QLabel;

// Moves `mark` right after the `occurrence`-th `letter` (counting from 1) of the
// formula's text: an exponent raised to the top of the capitals, a subscript
// lowered to the foot of the letters. Both labels are children of one parent.
// Gives the mark as the formula's reading takes it.
TReadMark PlaceFormulaMark(QLabel* mark, QLabel* formula, QChar letter, int occurrence, TMarkRole role);

// The catalogue's marks of a formula as its reading takes them, each after the
// letter it belongs to; what PlaceFormulaMark gives for the same marks.
std::vector<TReadMark> FormulaReadMarks(const QString& formula, const std::vector<TFigureMark>& marks);

// Moves `mark` into the middle of the `gap`-th run of blanks (counting from 1) of
// the legend's text, standing on the legend's baseline.
// Gives the letter as the legend's reading takes it.
TGapLetter PlaceGapLetter(QLabel* mark, QLabel* legend, int gap);

// With a stand-in face, moves the formula's text down (by a top margin inside the
// label, which keeps its place) onto the baseline the named face would give it, so
// that a face with a shorter ascent does not climb into the line above.
void KeepNamedBaseline(QLabel* formula);

// Whether the label's font is drawn in the face it names, not a stand-in.
bool HasNamedFace(const QLabel* label);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ExpectedFigures.h"

#include <stdexcept>

// Holds the texts and formula marks that tests expect for figures 1 to 11. One table of rows,
// keyed by figure, field and item, is the source of every text: ExpectedText searches it, and
// FieldOfEach calls that once per figure to build the arrays of list names and page captions. The
// marks stand in a separate table of their own. Each table or array is a function-local static,
// built on the first call and then shared by reference, so callers must not expect a fresh copy.
const std::vector<TExpectedText>& ExpectedFigureTexts() {
    // Texts are compared as they stand, so spelling, capitals and blanks are part of the data.
    // Fields of one figure may differ: figure 4 has "Треугольник" as list name but "треугольник"
    // as page caption, so neither can be derived from the other. Trailing blanks count too, as at
    // the end of figure 2's definition. Item numbers the texts of one field from 0: figure 4 has
    // definitions 0, 1 and 2, figure 8 has legends 0 and 1.
    static const std::vector<TExpectedText> rows = {
        {1, tfListName, 0, "Прямоугольник"},
        {1, tfPageCaption, 0, "Прямоугольник"},
        {1, tfHeading, 0, "Прямоугольник"},
        {1, tfFormulaIntro, 0, "Площадь прямоугольника вычисляется по формуле"},
        {1, tfFormula, 0, "S=a*b"},
        {1, tfDefinitions, 0,
         "Прямоугольник-плоская геометрическая фигура, имеющая четыре прямых угла. Противоположные стороны "
         "параллельны и равны"},
        {1, tfLegends, 0, "где a-это длинна, b-это ширина"},
        {2, tfListName, 0, "Круг"},
        {2, tfPageCaption, 0, "Круг"},
        {2, tfHeading, 0, "Круг"},
        {2, tfFormulaIntro, 0, "Площадь круга вычисляется по формуле:"},
        {2, tfFormula, 0, "S=Пr"},
        {2, tfDefinitions, 0, "Круг - это плоскость ограниченная окружностью. "},
        {2, tfLegends, 0, "где П-это 3,14, r- радиус круга"},
        {3, tfListName, 0, "Параллелограм"},
        {3, tfPageCaption, 0, "Параллелограм"},
        {3, tfHeading, 0, "Параллелограм"},
        {3, tfFormulaIntro, 0, "Площадь параллелограмма вычисляется по формуле:"},
        {3, tfFormula, 0, "S=a*h"},
        {3, tfDefinitions, 0,
         "Параллелограмм - это геометрическая фигура, у которой противоположные стороны равны и параллельны, "
         "а противолежащие углы равны "},
        {3, tfLegends, 0, "где     - это высота,     - это основание"},
        {4, tfListName, 0, "Треугольник"},
        {4, tfPageCaption, 0, "треугольник"},
        {4, tfHeading, 0, "Треугольник"},
        {4, tfFormulaIntro, 0, "Площадь прямого треугольника вычисляется по формуле:"},
        {4, tfFormula, 0, "S=a*b/2"},
        {4, tfDefinitions, 0, "Треугольник-это плоскость, ограниченная тремя отрезками и имеющая три угла "},
        {4, tfDefinitions, 1, "Треугольники бывают: прямоугольные, равнобедренные, равносторонние."},
        {4, tfDefinitions, 2,
         "Прямоугольным называется треугольник, имеющий угол в 90 градусов. Стороны, образующие прямой угол "
         "называются катетами"},
        {4, tfLegends, 0, "где a и b катеты."},
        {5, tfListName, 0, "Параллелепипед"},
        {5, tfPageCaption, 0, "Параллелипипед"},
        {5, tfHeading, 0, "Параллелипипед"},
        {5, tfFormulaIntro, 0, "Площадь полной поверхности параллелограмма вычисляется по формуле:"},
        {5, tfFormula, 0, "S=2*(a*b)+2*(a*h)+2*(b*h)"},
        {5, tfDefinitions, 0,
         "Параллелипипед-это объемная геометрическая фигура, имеющая шесть граней. Грани противоположно "
         "равны и параллельны."},
        {5, tfLegends, 0, "где h-это высота, a-это длинна основания, b-ширина основания"},
        {6, tfListName, 0, "Сфера"},
        {6, tfPageCaption, 0, "Сфера"},
        {6, tfHeading, 0, "Сфера"},
        {6, tfFormulaIntro, 0, "Площадь сферы вычисляется по формуле:"},
        {6, tfFormula, 0, "S=4Пr"},
        {6, tfDefinitions, 0,
         "Сферой называется поверхность, состоящая из всех точек пространства, расположенных на равном "
         "растоянии от данной точки "},
        {6, tfLegends, 0,
         "где П=3,14 ," + std::string(55, ' ') + "r-расстояние от центра сферы до поверхности"},
        {7, tfListName, 0, "Тетраэдр"},
        {7, tfPageCaption, 0, "Тетраэдр"},
        {7, tfHeading, 0, "Тетраэдр"},
        {7, tfFormulaIntro, 0, "Площадь полной поверхности тетраэдра вычисляется по формуле:"},
        {7, tfFormula, 0, "S=S  +S"},
        {7, tfDefinitions, 0, "Поверхность, составленая из четырех треугольников, называется ТЕТРАЭДРОМ"},
        {7, tfLegends, 0, ""},
        {8, tfListName, 0, "Пирамида"},
        {8, tfPageCaption, 0, "Пирамида"},
        {8, tfHeading, 0, "Пирамида"},
        {8, tfFormulaIntro, 0, "Площадь полной поверхности пирамиды вычисляется по формуле:"},
        {8, tfFormula, 0, "S=S +S"},
        {8, tfDefinitions, 0,
         "Могогранник, составленный из n-угольника в основании и n-треугольников, являющихся боковыми "
         "гранями, называется пирамидой"},
        {8, tfLegends, 0, "где S основания равняется площади фигуры, лежащей в основании, "},
        {8, tfLegends, 1,
         "S боковой поверхности равняется сумме площадей всех треугольников, являющихся гранями этой "
         "пирамиды"},
        {9, tfListName, 0, "Конус"},
        {9, tfPageCaption, 0, "Конус"},
        {9, tfHeading, 0, "Конус"},
        {9, tfFormulaIntro, 0, "Площадь полной поверхности конуса вычисляется по формуле:"},
        {9, tfFormula, 0, "S=Пr(L+r)"},
        {9, tfDefinitions, 0,
         "Тело, ограниченное конической поверхностью и кругом в основании , называется конусом"},
        {9, tfLegends, 0, "где П=3,14, r-радиус основания, L-длинна образующей"},
        {10, tfListName, 0, "Цилиндр"},
        {10, tfPageCaption, 0, "Цилиндр"},
        {10, tfHeading, 0, "Цилиндр"},
        {10, tfFormulaIntro, 0, "Площадь полной поверхности цилиндра вычисляется по формуле:"},
        {10, tfFormula, 0, "S=2Пr(r+h)"},
        {10, tfDefinitions, 0,
         "Тело, ограниченное цилиндрической поверхностью и двумя кругами в основаниях, называют цилиндром"},
        {10, tfLegends, 0, "где П=3,14, r-радиуc, h-высота цилиндра."},
        {11, tfListName, 0, "Призма"},
        {11, tfPageCaption, 0, "Призма"},
        {11, tfHeading, 0, "Призма"},
        {11, tfFormulaIntro, 0, "Площадь полной поверхности призмы вычисляется по формуле:"},
        {11, tfFormula, 0, "S=Ph+2S"},
        {11, tfDefinitions, 0,
         "Многогранник, составленный из двух равных многоугольников, расположенных в параллельных "
         "плоскостях, и являющихся основаниями, и n параллелограммов, являющихся гранями, называется "
         "призмой"},
        {11, tfLegends, 0,
         "где P-это периметр основания, h-это высота призмы, Sосн-площадь основания вычисляется в "
         "зависимости от вида фигуры, лежащей в основании призмы"},
    };
    return rows;
}

// Scans the rows from the top and returns the first whose three keys all match; a second row with
// the same keys would never be reached. For figure 4, tfDefinitions, item 1 it passes over item 0
// and returns "Треугольники бывают: прямоугольные, равнобедренные, равносторонние.". The result is
// a view into the static table, not a copy, and stays usable because the rows are const and
// outlive the call.
std::string_view ExpectedText(TFigureIndex figure, TTextField field, std::size_t item) {
    for (const TExpectedText& row : ExpectedFigureTexts()) {
        if (row.Figure == figure && row.Field == field && row.Item == item) {
            return row.Expected;
        }
    }
    // A missing row is an error in the request or the table, so it throws instead of returning an
    // empty text that could pass for a real one. Item 3 of figure 4's definitions ends here. The
    // message names the figure only, not the field or item.
    throw std::out_of_range("no expected text for figure " + std::to_string(figure));
}

namespace {

// Collects one field for all figures, leaving the item to ExpectedText's default argument. Every
// figure needs a matching row: a single gap makes ExpectedText throw and no array is returned.
std::array<std::string_view, 11> FieldOfEach(TTextField field) {
    std::array<std::string_view, 11> texts;
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        // Figures count from 1 and array slots from 0, so figure 1 goes to slot 0 and figure 11 to
        // slot 10.
        texts[static_cast<std::size_t>(figure - 1)] = ExpectedText(figure, field);
    }
    return texts;
}

}  // namespace

const std::array<std::string_view, 11>& ExpectedListNames() {
    // The eleven lookups run once, on the first call. Should one throw, the static stays
    // uninitialised and the next call tries again. The array holds views only; the characters
    // remain in the rows.
    static const std::array<std::string_view, 11> names = FieldOfEach(tfListName);
    return names;
}

const std::array<std::string_view, 11>& ExpectedPageCaptions() {
    // Kept apart from the list names because the two differ for some figures, such as figure 5
    // with "Параллелепипед" in the list and "Параллелипипед" as caption.
    static const std::array<std::string_view, 11> captions = FieldOfEach(tfPageCaption);
    return captions;
}

// Lists the small pieces of text that are not part of the plain strings above, each with its role.
// Figure 2's formula row reads "S=Пr", and its exponent "2" is found only here; figure 3's legend
// row has blank gaps, and the letters h and а are given here.
const std::vector<TExpectedMarks>& ExpectedMarks() {
    using enum TMarkRole;
    // Each figure has an entry, in figure order, even when both lists are empty, so figure n is at
    // index n - 1. The marks are literal as well: figure 7 has "бок.поверх." with a closing point,
    // figure 8 "бок.поверх" without. The Cyrillic а is given as its two UTF-8 bytes; a Latin a
    // looks the same but would not compare equal.
    static const std::vector<TExpectedMarks> marks = {
        {1, {}, {}},
        {2, {{"2", mkExponent}}, {}},
        {3, {}, {{"h", mkLetter}, {"\xD0\xB0", mkLetter}}},  // the Cyrillic а
        {4, {}, {}},
        {5, {}, {}},
        {6, {{"2", mkExponent}}, {}},
        {7, {{"осн", mkSubscript}, {"бок.поверх.", mkSubscript}}, {}},
        {8, {{"осн", mkSubscript}, {"бок.поверх", mkSubscript}}, {}},
        {9, {}, {}},
        {10, {}, {}},
        {11, {{"осн", mkSubscript}}, {}},
    };
    return marks;
}

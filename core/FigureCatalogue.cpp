// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FigureCatalogue.h"

#include <array>
#include <stdexcept>
#include <type_traits>

#include "core/FigureAssets.h"

namespace {

using enum TFigureKind;
using enum TMarkRole;

// The texts are exact: trailing blanks, runs of blanks, the Latin quantity
// letters (a, b, h, r, L, P, S, n), the Cyrillic П, the Cyrillic letter mark "а"
// of the parallelogram and the Latin c that ends "радиуc" in the cylinder's legend.
const std::array<TFigureEntry, FigureCount>& Entries() {
    static const auto entries = std::to_array<TFigureEntry>({
        {1,
         fkPlane,
         "Прямоугольник",
         "Прямоугольник",
         "Прямоугольник",
         {"Прямоугольник-плоская геометрическая фигура, имеющая четыре прямых угла. "
          "Противоположные стороны параллельны и равны"},
         "Площадь прямоугольника вычисляется по формуле",
         "S=a*b",
         {},
         {"где a-это длинна, b-это ширина"},
         {},
         {"rectangle"}},
        {2,
         fkPlane,
         "Круг",
         "Круг",
         "Круг",
         {"Круг - это плоскость ограниченная окружностью. "},
         "Площадь круга вычисляется по формуле:",
         "S=Пr",
         {{"2", mkExponent, u'r', 1}},
         {"где П-это 3,14, r- радиус круга"},
         {},
         {"circle"}},
        {3,
         fkPlane,
         "Параллелограм",
         "Параллелограм",
         "Параллелограм",
         {"Параллелограмм - это геометрическая фигура, у которой противоположные стороны "
          "равны и параллельны, а противолежащие углы равны "},
         "Площадь параллелограмма вычисляется по формуле:",
         "S=a*h",
         {},
         {"где     - это высота,     - это основание"},
         {{"h", mkLetter, u' ', 1}, {"\u0430", mkLetter, u' ', 2}},
         {"parallelogram"}},
        {4,
         fkPlane,
         "Треугольник",
         "треугольник",
         "Треугольник",
         {"Треугольник-это плоскость, ограниченная тремя отрезками и имеющая три угла ",
          "Треугольники бывают: прямоугольные, равнобедренные, равносторонние.",
          "Прямоугольным называется треугольник, имеющий угол в 90 градусов. Стороны, "
          "образующие прямой угол называются катетами"},
         "Площадь прямого треугольника вычисляется по формуле:",
         "S=a*b/2",
         {},
         {"где a и b катеты."},
         {},
         {"triangle"}},
        {5,
         fkSolid,
         "Параллелепипед",
         "Параллелипипед",
         "Параллелипипед",
         {"Параллелипипед-это объемная геометрическая фигура, имеющая шесть граней. Грани "
          "противоположно равны и параллельны."},
         "Площадь полной поверхности параллелограмма вычисляется по формуле:",
         "S=2*(a*b)+2*(a*h)+2*(b*h)",
         {},
         {"где h-это высота, a-это длинна основания, b-ширина основания"},
         {},
         {"parallelepiped"}},
        {6,
         fkSolid,
         "Сфера",
         "Сфера",
         "Сфера",
         {"Сферой называется поверхность, состоящая из всех точек пространства, "
          "расположенных на равном растоянии от данной точки "},
         "Площадь сферы вычисляется по формуле:",
         "S=4Пr",
         {{"2", mkExponent, u'r', 1}},
         {"где П=3,14 ,"
          "                                                       "  // 55 blanks
          "r-расстояние от центра сферы до поверхности"},
         {},
         {"sphere"}},
        {7,
         fkSolid,
         "Тетраэдр",
         "Тетраэдр",
         "Тетраэдр",
         {"Поверхность, составленая из четырех треугольников, называется ТЕТРАЭДРОМ"},
         "Площадь полной поверхности тетраэдра вычисляется по формуле:",
         "S=S  +S",
         {{"осн", mkSubscript, u'S', 2}, {"бок.поверх.", mkSubscript, u'S', 3}},
         {""},
         {},
         {"tetrahedron"}},
        {8,
         fkSolid,
         "Пирамида",
         "Пирамида",
         "Пирамида",
         {"Могогранник, составленный из n-угольника в основании и n-треугольников, "
          "являющихся боковыми гранями, называется пирамидой"},
         "Площадь полной поверхности пирамиды вычисляется по формуле:",
         "S=S +S",
         {{"осн", mkSubscript, u'S', 2}, {"бок.поверх", mkSubscript, u'S', 3}},
         {"где S основания равняется площади фигуры, лежащей в основании, ",
          "S боковой поверхности равняется сумме площадей всех треугольников, являющихся "
          "гранями этой пирамиды"},
         {},
         {"pyramid", "pyramid-areas"}},
        {9,
         fkSolid,
         "Конус",
         "Конус",
         "Конус",
         {"Тело, ограниченное конической поверхностью и кругом в основании , называется "
          "конусом"},
         "Площадь полной поверхности конуса вычисляется по формуле:",
         "S=Пr(L+r)",
         {},
         {"где П=3,14, r-радиус основания, L-длинна образующей"},
         {},
         {"cone"}},
        {10,
         fkSolid,
         "Цилиндр",
         "Цилиндр",
         "Цилиндр",
         {"Тело, ограниченное цилиндрической поверхностью и двумя кругами в основаниях, "
          "называют цилиндром"},
         "Площадь полной поверхности цилиндра вычисляется по формуле:",
         "S=2Пr(r+h)",
         {},
         {"где П=3,14, r-радиу"
          "c"
          ", h-высота цилиндра."},  // Latin c
         {},
         {"cylinder"}},
        {11,
         fkSolid,
         "Призма",
         "Призма",
         "Призма",
         {"Многогранник, составленный из двух равных многоугольников, расположенных в "
          "параллельных плоскостях, и являющихся основаниями, и n параллелограммов, "
          "являющихся гранями, называется призмой"},
         "Площадь полной поверхности призмы вычисляется по формуле:",
         "S=Ph+2S",
         {{"осн", mkSubscript, u'S', 2}},
         {"где P-это периметр основания, h-это высота призмы, Sосн-площадь основания "
          "вычисляется в зависимости от вида фигуры, лежащей в основании призмы"},
         {},
         {"prism"}},
    });
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(entries)>> == FigureCount);
    return entries;
}

void CheckFigure(TFigureIndex index) {
    if (index < 1 || index > FigureCount) {
        throw std::out_of_range("no figure has that number");
    }
}

}  // namespace

namespace FigureCatalogue {

const TFigureEntry& Entry(TFigureIndex index) {
    CheckFigure(index);
    return Entries()[static_cast<std::size_t>(index - 1)];
}

const std::vector<std::string_view>& ListNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> result;
        for (const TFigureEntry& entry : Entries()) {
            result.push_back(entry.ListName);
        }
        return result;
    }();
    return names;
}

std::optional<TFigureIndex> Previous(TFigureIndex index) {
    CheckFigure(index);
    if (index == 1) {
        return std::nullopt;
    }
    return index - 1;
}

std::optional<TFigureIndex> Next(TFigureIndex index) {
    CheckFigure(index);
    if (index == FigureCount) {
        return std::nullopt;
    }
    return index + 1;
}

const TFigurePicture& PictureById(std::string_view id) {
    for (const TFigurePicture& picture : FigureAssets::Pictures()) {
        if (picture.Id == id) {
            return picture;
        }
    }
    throw std::out_of_range("no picture has that id");
}

const TFigurePicture& TestPicture(TFigureIndex index) {
    return PictureById(Entry(index).Pictures.front());
}

}  // namespace FigureCatalogue

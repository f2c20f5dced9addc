// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ExpectedQuestions.h"

#include <stdexcept>
#include <string>

namespace {

using enum TLoadPoint;
using enum TPromptKind;

const TExpectedQuestion& Question(TFigureIndex figure) {
    if (figure < 1 || figure > 11) {
        throw std::out_of_range("no question for figure " + std::to_string(figure));
    }
    return ExpectedQuestions()[static_cast<std::size_t>(figure - 1)];
}

}  // namespace

const std::array<TExpectedQuestion, 11>& ExpectedQuestions() {
    // "П" is the Cyrillic capital Pe, the "P" of "S=P*l(r+l)", "S=P*r(l+r)" and
    // "S=Ph+2Sосн" the Latin one; "осн" and "бок.поверх" are Cyrillic.
    static const std::array<TExpectedQuestion, 11> questions{{
        {1, pkArea, {"S=a*b", "S=a*b*h", "S=Sосн+Sбок.поверх.", "S=a*h"}, 1},
        {2, pkArea, {"S=a*b", "S=П(r*r)", "S=Sосн+Sбок.поверх", "S=P*l(r+l)"}, 2},
        {3, pkArea, {"S=a*b", "S=П(r*r)", "S=a*h", "S=P*l(r+l)"}, 3},
        {4, pkArea, {"S=Sосн+Sбок.поверх", "S=P*l(r+l)", "S=П(r*r)", "S=a*b/2"}, 4},
        {5, pkTotalSurface, {"S=2*(a*b)+2*(a*h)+2*(b*h)", "S=P*l(r+l)", "S=П(r*r)", "S=a*b/2"}, 1},
        {6, pkTotalSurface, {"S=2*(a*b)+2*(a*h)+2*(b*h)", "S=P*l(r+l)", "S=4П(r*r)", "S=a*b/2"}, 3},
        {7,
         pkTotalSurface,
         {"S=2*(a*b)+2*(a*h)+2*(b*h)", "S=P*l(r+l)", "S=4П(r*r)", "S=Sосн+Sбок.поверх."},
         4},
        {8, pkTotalSurface, {"S=a*b*h", "S=Sосн+Sбок.поверх.", "S=a*b", "S=P*r(l+r)"}, 2},
        {9, pkTotalSurface, {"S=П*r(L+r)", "S=П*(r*r)", "S=a*b", "S=P*r(l+r)"}, 1},
        {10, pkTotalSurface, {"S=2П*r(L+r)", "S=П*(r*r)", "S=2Пr(r+h)", "S=P*r(l+r)"}, 3},
        {11, pkTotalSurface, {"S=П*r(L+r)", "S=П*(r*r)", "S=Ph+2Sосн", "S=P*r(l+r)"}, 3},
    }};
    return questions;
}

const std::array<TExpectedDifference, 2>& ExpectedDifferences() {
    static const std::array<TExpectedDifference, 2> differences{{
        {lpNext, 1, 3, "S=Sосн*Sбок.поверх."},
        {lpRestart, 4, 1, "S=Sосн*Sбок.поверх"},
    }};
    return differences;
}

std::array<std::string_view, 4> ExpectedOptions(TFigureIndex figure, TLoadPoint point) {
    std::array<std::string_view, 4> options = Question(figure).Options;
    for (const TExpectedDifference& cell : ExpectedDifferences()) {
        if (cell.Point == point && cell.Figure == figure) {
            options[static_cast<std::size_t>(cell.Option - 1)] = cell.Text;
        }
    }
    return options;
}

int ExpectedAnswer(TFigureIndex figure) {
    return Question(figure).CorrectOption;
}

std::string_view ExpectedPrompt(TFigureIndex figure) {
    return ExpectedPromptText(Question(figure).Prompt);
}

std::string_view ExpectedPromptText(TPromptKind kind) {
    return kind == pkArea
               ? "Выберите формулу, соответствующую нахождению площади изображенной на картинке фигуры"
               : "Выберите формулу, соответствующую нахождению площади полной поверхности "
                 "изображенной на картинке фигуры";
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QuestionBank.h"

#include <algorithm>

namespace QuestionBank {

namespace {

using enum TPromptKind;
using enum TLoadPoint;

// The questions as loaded at start-up. The near-identical formulas are distinct
// texts and stay so: "П" is the Cyrillic letter, the "P" of "S=P*..." and
// "S=Ph+2Sосн" the Latin one; the base-plus-lateral formula has a form with and
// a form without the final full stop.
constexpr auto CreateQuestions = std::to_array<TQuestion>({
    {1, pkArea, {"S=a*b", "S=a*b*h", "S=Sосн+Sбок.поверх.", "S=a*h"}, 1},
    {2, pkArea, {"S=a*b", "S=П(r*r)", "S=Sосн+Sбок.поверх", "S=P*l(r+l)"}, 2},
    {3, pkArea, {"S=a*b", "S=П(r*r)", "S=a*h", "S=P*l(r+l)"}, 3},
    {4, pkArea, {"S=Sосн+Sбок.поверх", "S=P*l(r+l)", "S=П(r*r)", "S=a*b/2"}, 4},
    {5, pkTotalSurface, {"S=2*(a*b)+2*(a*h)+2*(b*h)", "S=P*l(r+l)", "S=П(r*r)", "S=a*b/2"}, 1},
    {6, pkTotalSurface, {"S=2*(a*b)+2*(a*h)+2*(b*h)", "S=P*l(r+l)", "S=4П(r*r)", "S=a*b/2"}, 3},
    {7, pkTotalSurface, {"S=2*(a*b)+2*(a*h)+2*(b*h)", "S=P*l(r+l)", "S=4П(r*r)", "S=Sосн+Sбок.поверх."}, 4},
    {8, pkTotalSurface, {"S=a*b*h", "S=Sосн+Sбок.поверх.", "S=a*b", "S=P*r(l+r)"}, 2},
    {9, pkTotalSurface, {"S=П*r(L+r)", "S=П*(r*r)", "S=a*b", "S=P*r(l+r)"}, 1},
    {10, pkTotalSurface, {"S=2П*r(L+r)", "S=П*(r*r)", "S=2Пr(r+h)", "S=P*r(l+r)"}, 3},
    {11, pkTotalSurface, {"S=П*r(L+r)", "S=П*(r*r)", "S=Ph+2Sосн", "S=P*r(l+r)"}, 3},
});
static_assert(CreateQuestions.size() == QuestionCount);

// The cells in which a later load point differs from start-up. Both are wrong
// options, so the answer key never depends on the load point.
struct TDifference {
    TLoadPoint Point;
    TFigureIndex Figure;
    int Option;  // 1..4
    std::string_view Text;
};

constexpr std::array<TDifference, 2> Differences{{
    {lpNext, 1, 3, "S=Sосн*Sбок.поверх."},
    {lpRestart, 4, 1, "S=Sосн*Sбок.поверх"},
}};

}  // namespace

TQuestion GetQuestion(TFigureIndex figure, TLoadPoint point) {
    const TFigureIndex index = ValidFigure(figure);
    TQuestion question = CreateQuestions[index - 1];
    for (const TDifference& difference : Differences) {
        if (difference.Point == point && difference.Figure == index) {
            question.Options[difference.Option - 1] = difference.Text;
        }
    }
    return question;
}

std::string_view PromptText(TPromptKind kind) {
    switch (kind) {
        case pkArea:
            return "Выберите формулу, соответствующую нахождению площади изображенной на картинке фигуры";
        case pkTotalSurface:
            return "Выберите формулу, соответствующую нахождению площади полной поверхности изображенной на "
                   "картинке фигуры";
    }
    return {};
}

bool Scores(const TQuestion& question, int chosenOption) {
    return chosenOption >= 1 && chosenOption <= 4 && chosenOption == question.CorrectOption;
}

}  // namespace QuestionBank

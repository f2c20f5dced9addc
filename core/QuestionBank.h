// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eleven test questions, one per figure: prompt, four candidate formulas and
// the answer key, at each of the three moments a question is loaded. Constant
// data; the test run picks the question, the test screen shows it.

#include <array>
#include <string_view>

#include "core/FigureCatalogue.h"

enum class TPromptKind { pkArea, pkTotalSurface };

// When a question is loaded: the first question after start-up, a question
// brought by "Следующий вопрос", the first question after "Заново".
enum class TLoadPoint { lpCreate, lpNext, lpRestart };

struct TQuestion {
    TFigureIndex Figure;
    TPromptKind Prompt;
    std::array<std::string_view, 4> Options;  // options 1..4 at [0]..[3]
    int CorrectOption;                        // 1..4
};

namespace QuestionBank {

inline constexpr int QuestionCount = FigureCount;  // one question for each figure

// The question of a figure 1..FigureCount at a load point; any other number is a
// programming error.
TQuestion GetQuestion(TFigureIndex figure, TLoadPoint point);

std::string_view PromptText(TPromptKind kind);

// Whether an option number scores: only the answer key does; 0 (none chosen)
// and any number outside 1..4 never score.
bool Scores(const TQuestion& question, int chosenOption);

}  // namespace QuestionBank

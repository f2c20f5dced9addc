// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test's eleven questions as a person must meet them, written out here on
// their own rather than taken from the program's question bank: the prompt, the
// four options at each load point and the answer key. The bank's test, the test
// run's test, the test screen's tests and the random walk judge the program by
// these.

#include <array>
#include <string_view>

#include "core/QuestionBank.h"

struct TExpectedQuestion {
    TFigureIndex Figure;
    TPromptKind Prompt;
    std::array<std::string_view, 4> Options;  // options 1..4 as loaded at start-up
    int CorrectOption;                        // the answer key, 1..4
};

// A cell in which a later load point shows another text than start-up.
struct TExpectedDifference {
    TLoadPoint Point;
    TFigureIndex Figure;
    int Option;  // 1..4
    std::string_view Text;
};

inline constexpr std::array<TLoadPoint, 3> LoadPoints{TLoadPoint::lpCreate, TLoadPoint::lpNext,
                                                      TLoadPoint::lpRestart};

// Figures 1..11 in order, as loaded at start-up.
const std::array<TExpectedQuestion, 11>& ExpectedQuestions();
// The only cells in which a later load point differs from start-up.
const std::array<TExpectedDifference, 2>& ExpectedDifferences();

// The options of a figure's question at a load point.
std::array<std::string_view, 4> ExpectedOptions(TFigureIndex figure, TLoadPoint point);
// The option 1..4 that scores for the figure's question, at any load point.
int ExpectedAnswer(TFigureIndex figure);
// The prompt's text above the figure's options.
std::string_view ExpectedPrompt(TFigureIndex figure);
// The text of each kind of prompt.
std::string_view ExpectedPromptText(TPromptKind kind);

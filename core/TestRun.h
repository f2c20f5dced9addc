// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state and logic of the five-question test: current question and figure,
// score and phase. Knows nothing of windows; the test screen calls its
// operations from its handlers and reads its fields. Figures come from an
// injected draw, the question texts from the question bank.
//
// Every operation works only in the phase in which it is offered and is
// otherwise ignored, the run left as it was. Before Start the run shows
// question 1 of figure 1 at lpCreate, score 0, phase tpQuestion, and ignores
// everything but Start; Start works once. A draw that gives no figure
// 1..FigureCount is a programming error, which ends the program.

#include <string>

#include "core/FigureDraw.h"
#include "core/QuestionBank.h"

enum class TTestPhase { tpQuestion, tpAnswered, tpResults };

class TTestRun {
public:
    static constexpr int QuestionsPerRun = 5;

    // An empty draw means the real one, DrawRandomFigure.
    explicit TTestRun(TFigureDraw draw);

    void Start();
    void AcceptAnswer(int chosenOption);  // 0 for none, else 1..4
    void NextQuestion();
    void Restart();

    // "Результат " + score + "баллов"; shown in tpResults, but harmless at any time.
    std::string ResultText() const;

    int QuestionNumber() const { return questionNumber_; }
    TFigureIndex CurrentFigure() const { return currentFigure_; }
    const TQuestion& CurrentQuestion() const { return currentQuestion_; }
    int Score() const { return score_; }
    TTestPhase Phase() const { return phase_; }

private:
    void DrawFigure();
    void LoadQuestion(int number, TLoadPoint point);

    TFigureDraw draw_;
    bool started_ = false;
    int questionNumber_ = 1;
    TFigureIndex currentFigure_ = 1;
    TQuestion currentQuestion_;
    int score_ = 0;
    TTestPhase phase_ = TTestPhase::tpQuestion;
};

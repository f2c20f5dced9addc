// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TestRun.h"

#include <string>
#include <utility>

TTestRun::TTestRun(TFigureDraw draw)
    : draw_(draw ? std::move(draw) : TFigureDraw(DrawRandomFigure)),
      currentQuestion_(QuestionBank::GetQuestion(1, TLoadPoint::lpCreate)) {}

void TTestRun::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    LoadQuestion(1, TLoadPoint::lpCreate);
}

void TTestRun::AcceptAnswer(int chosenOption) {
    if (!started_ || phase_ != TTestPhase::tpQuestion) {
        return;
    }
    if (QuestionBank::Scores(currentQuestion_, chosenOption)) {
        ++score_;
    }
    phase_ = TTestPhase::tpAnswered;
}

void TTestRun::NextQuestion() {
    if (!started_ || phase_ != TTestPhase::tpAnswered) {
        return;
    }
    if (questionNumber_ >= QuestionsPerRun) {
        phase_ = TTestPhase::tpResults;
        return;
    }
    LoadQuestion(questionNumber_ + 1, TLoadPoint::lpNext);
}

void TTestRun::Restart() {
    if (!started_ || phase_ != TTestPhase::tpResults) {
        return;
    }
    score_ = 0;
    LoadQuestion(1, TLoadPoint::lpRestart);
}

std::string TTestRun::ResultText() const {
    return "Результат " + std::to_string(score_) + "баллов";
}

void TTestRun::DrawFigure() {
    const TFigureIndex figure = draw_();
    if (figure < 1 || figure > FigureCount) {
        ProgrammingError("the draw gave " + std::to_string(figure) + ", which is no figure");
    }
    currentFigure_ = figure;
}

void TTestRun::LoadQuestion(int number, TLoadPoint point) {
    questionNumber_ = number;
    DrawFigure();
    currentQuestion_ = QuestionBank::GetQuestion(currentFigure_, point);
    phase_ = TTestPhase::tpQuestion;
}

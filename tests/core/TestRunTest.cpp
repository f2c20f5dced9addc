// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/QuestionBank.h"
#include "core/TestRun.h"
#include "support/ExpectedQuestions.h"

namespace {

using enum TLoadPoint;
using enum TTestPhase;

// Hands out the figures given, in order, and counts the draws.
struct TScriptedDraw {
    std::vector<TFigureIndex> Figures;
    std::size_t Draws = 0;

    TFigureDraw Draw() {
        return [this] {
            if (Draws >= Figures.size()) {
                ADD_FAILURE() << "more draws than scripted";
                return 1;
            }
            return Figures[Draws++];
        };
    }
};

// Everything a run shows, and how many figures it has drawn.
struct TSnapshot {
    int QuestionNumber;
    TFigureIndex Figure;
    TFigureIndex QuestionFigure;
    std::array<std::string_view, 4> Options;
    int CorrectOption;
    int Score;
    TTestPhase Phase;
    std::size_t Draws;
    bool operator==(const TSnapshot&) const = default;
};

TSnapshot Take(const TTestRun& run, const TScriptedDraw& script) {
    return {run.QuestionNumber(),
            run.CurrentFigure(),
            run.CurrentQuestion().Figure,
            run.CurrentQuestion().Options,
            run.CurrentQuestion().CorrectOption,
            run.Score(),
            run.Phase(),
            script.Draws};
}

void ExpectQuestion(const TTestRun& run, int number, TFigureIndex figure, TLoadPoint point) {
    SCOPED_TRACE("question " + std::to_string(number));
    EXPECT_EQ(run.Phase(), tpQuestion);
    EXPECT_EQ(run.QuestionNumber(), number);
    EXPECT_EQ(run.CurrentFigure(), figure);
    EXPECT_EQ(run.CurrentQuestion().Figure, figure);
    EXPECT_EQ(QuestionBank::PromptText(run.CurrentQuestion().Prompt), ExpectedPrompt(figure));
    EXPECT_EQ(run.CurrentQuestion().Options, ExpectedOptions(figure, point));
    EXPECT_EQ(run.CurrentQuestion().CorrectOption, ExpectedAnswer(figure));
}

// The right answer to the question on show, by the tests' own key.
int Key(const TTestRun& run) {
    return ExpectedAnswer(run.CurrentFigure());
}

TEST(TestRun, BeforeStartShowsTheFirstQuestionOfTheRectangleAndIgnoresEverythingElse) {
    TScriptedDraw script{{7}};
    TTestRun run(script.Draw());
    ExpectQuestion(run, 1, 1, lpCreate);
    EXPECT_EQ(run.Score(), 0);

    const TSnapshot before = Take(run, script);
    run.AcceptAnswer(1);
    run.NextQuestion();
    run.Restart();
    EXPECT_EQ(Take(run, script), before);

    run.Start();
    ExpectQuestion(run, 1, 7, lpCreate);
    EXPECT_EQ(script.Draws, 1u);
}

TEST(TestRun, LoadPointsOverTwoRuns) {
    // The rectangle and the triangle carry the texts that differ between load points.
    TScriptedDraw script{{1, 1, 4, 4, 1, 4, 1, 1, 2, 3, 4}};
    TTestRun run(script.Draw());
    run.Start();

    const TLoadPoint firstRun[] = {lpCreate, lpNext, lpNext, lpNext, lpNext};
    const TLoadPoint secondRun[] = {lpRestart, lpNext, lpNext, lpNext, lpNext};
    std::size_t drawn = 0;
    for (const auto& points : {firstRun, secondRun}) {
        for (int number = 1; number <= 5; ++number) {
            ExpectQuestion(run, number, script.Figures[drawn], points[number - 1]);
            ++drawn;
            EXPECT_EQ(script.Draws, drawn);
            run.AcceptAnswer(0);
            EXPECT_EQ(run.Phase(), tpAnswered);
            run.NextQuestion();
        }
        EXPECT_EQ(run.Phase(), tpResults);
        run.Restart();
    }
    ExpectQuestion(run, 1, 4, lpRestart);
    EXPECT_EQ(script.Draws, 11u);

    // The texts themselves, spelled out for the cells that differ.
    TScriptedDraw texts{{1, 1, 4, 4, 4, 4, 1}};
    TTestRun second(texts.Draw());
    second.Start();
    EXPECT_EQ(second.CurrentQuestion().Options[2], "S=Sосн+Sбок.поверх.");
    second.AcceptAnswer(1);
    second.NextQuestion();
    EXPECT_EQ(second.CurrentQuestion().Options[2], "S=Sосн*Sбок.поверх.");
    for (int i = 0; i < 4; ++i) {
        second.AcceptAnswer(0);
        second.NextQuestion();
    }
    second.Restart();
    EXPECT_EQ(second.CurrentQuestion().Options[0], "S=Sосн*Sбок.поверх");
    second.AcceptAnswer(0);
    second.NextQuestion();
    EXPECT_EQ(second.CurrentQuestion().Options[2], "S=Sосн*Sбок.поверх.");
}

TEST(TestRun, AnswersScoreOnlyOnTheKey) {
    struct TCase {
        const char* Name;
        std::function<int(const TTestRun&)> Answer;
        int Score;
    } cases[] = {
        {"all right", Key, 5},
        {"none chosen", [](const TTestRun&) { return 0; }, 0},
        {"all wrong", [](const TTestRun& run) { return Key(run) % 4 + 1; }, 0},
        {"out of range", [](const TTestRun&) { return 9; }, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TScriptedDraw script{{5, 6, 7, 8, 9}};
        TTestRun run(script.Draw());
        run.Start();
        int accepted = 0;
        while (run.Phase() != tpResults) {
            run.AcceptAnswer(c.Answer(run));
            ++accepted;
            EXPECT_EQ(run.Phase(), tpAnswered);
            EXPECT_LE(run.Score(), accepted);
            run.NextQuestion();
        }
        EXPECT_EQ(accepted, 5);
        EXPECT_EQ(run.Score(), c.Score);
    }
}

TEST(TestRun, FifthNextQuestionDrawsNothingAndKeepsTheFifthQuestion) {
    TScriptedDraw script{{2, 3, 4, 5, 10}};
    TTestRun run(script.Draw());
    run.Start();
    for (int i = 0; i < 4; ++i) {
        run.AcceptAnswer(0);
        run.NextQuestion();
    }
    run.AcceptAnswer(Key(run));
    TSnapshot expected = Take(run, script);
    run.NextQuestion();
    expected.Phase = tpResults;
    EXPECT_EQ(Take(run, script), expected);
    EXPECT_EQ(run.QuestionNumber(), 5);
    EXPECT_EQ(run.CurrentFigure(), 10);
    EXPECT_EQ(run.ResultText(), "Результат 1баллов");
}

TEST(TestRun, AFigureDrawnTwiceInARowCountsTwice) {
    TScriptedDraw script{{9, 9, 9, 3, 3}};
    TTestRun run(script.Draw());
    run.Start();
    std::vector<TFigureIndex> asked;
    while (run.Phase() != tpResults) {
        asked.push_back(run.CurrentFigure());
        run.AcceptAnswer(Key(run));
        run.NextQuestion();
    }
    EXPECT_EQ(asked, script.Figures);
    EXPECT_EQ(run.Score(), 5);
}

TEST(TestRun, RestartAfterFiveOfFiveStartsFromNothing) {
    TScriptedDraw script{{1, 2, 3, 4, 5, 11}};
    TTestRun run(script.Draw());
    run.Start();
    while (run.Phase() != tpResults) {
        run.AcceptAnswer(Key(run));
        run.NextQuestion();
    }
    EXPECT_EQ(run.ResultText(), "Результат 5баллов");
    run.Restart();
    ExpectQuestion(run, 1, 11, lpRestart);
    EXPECT_EQ(run.Score(), 0);
    EXPECT_EQ(run.ResultText(), "Результат 0баллов");
}

TEST(TestRun, ResultTextForEveryScore) {
    const char* const lines[] = {"Результат 0баллов", "Результат 1баллов", "Результат 2баллов",
                                 "Результат 3баллов", "Результат 4баллов", "Результат 5баллов"};
    for (int score = 0; score <= 5; ++score) {
        TScriptedDraw script{{1, 2, 3, 4, 5}};
        TTestRun run(script.Draw());
        run.Start();
        for (int number = 1; number <= 5; ++number) {
            run.AcceptAnswer(number <= score ? Key(run) : 0);
            run.NextQuestion();
        }
        ASSERT_EQ(run.Phase(), tpResults);
        EXPECT_EQ(run.ResultText(), lines[score]);
    }
}

TEST(TestRun, CallsOutsideTheirPhaseChangeNothing) {
    // Brings a fresh run to a phase: question 3 waiting, question 3 answered, results.
    const std::function<void(TTestRun&)> reach[] = {
        [](TTestRun& run) {
            for (int i = 0; i < 2; ++i) {
                run.AcceptAnswer(Key(run));
                run.NextQuestion();
            }
        },
        [](TTestRun& run) {
            for (int i = 0; i < 2; ++i) {
                run.AcceptAnswer(Key(run));
                run.NextQuestion();
            }
            run.AcceptAnswer(Key(run));
        },
        [](TTestRun& run) {
            while (run.Phase() != tpResults) {
                run.AcceptAnswer(Key(run));
                run.NextQuestion();
            }
        },
    };
    const TTestPhase phases[] = {tpQuestion, tpAnswered, tpResults};
    struct TCall {
        const char* Name;
        std::function<void(TTestRun&)> Call;
        TTestPhase OfferedIn;
    } calls[] = {
        {"Start", [](TTestRun& run) { run.Start(); }, tpQuestion},  // never again after the first
        {"AcceptAnswer", [](TTestRun& run) { run.AcceptAnswer(Key(run)); }, tpQuestion},
        {"NextQuestion", [](TTestRun& run) { run.NextQuestion(); }, tpAnswered},
        {"Restart", [](TTestRun& run) { run.Restart(); }, tpResults},
    };
    for (int p = 0; p < 3; ++p) {
        for (const TCall& call : calls) {
            if (call.OfferedIn == phases[p] && std::string(call.Name) != "Start") {
                continue;
            }
            SCOPED_TRACE(std::string(call.Name) + " in phase " + std::to_string(p));
            TScriptedDraw script{{6, 7, 8, 9, 10, 11}};
            TTestRun run(script.Draw());
            run.Start();
            reach[p](run);
            ASSERT_EQ(run.Phase(), phases[p]);
            const TSnapshot before = Take(run, script);
            call.Call(run);
            call.Call(run);
            EXPECT_EQ(Take(run, script), before);
        }
    }
}

TEST(TestRunDeathTest, ADrawThatGivesNoFigureEndsTheProgram) {
    for (const TFigureIndex broken : {0, -40, 12, 1000}) {
        const std::string message =
            "programming error: the draw gave " + std::to_string(broken) + ", which is no figure";
        TScriptedDraw start{{broken}};
        TTestRun atStart(start.Draw());
        EXPECT_DEATH(atStart.Start(), message) << broken;

        TScriptedDraw next{{6, broken}};
        TTestRun later(next.Draw());
        later.Start();
        later.AcceptAnswer(Key(later));
        EXPECT_DEATH(later.NextQuestion(), message) << broken;
    }
}

TEST(TestRun, AnEmptyDrawMeansTheRealOne) {
    TTestRun run{TFigureDraw()};
    run.Start();
    EXPECT_GE(run.CurrentFigure(), 1);
    EXPECT_LE(run.CurrentFigure(), 11);
    EXPECT_EQ(run.CurrentQuestion().Figure, run.CurrentFigure());
}

}  // namespace

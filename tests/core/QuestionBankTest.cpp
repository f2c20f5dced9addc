// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/FigureCatalogue.h"
#include "core/QuestionBank.h"
#include "support/ExpectedQuestions.h"

namespace {

using enum TLoadPoint;
using enum TPromptKind;

// Code points of a UTF-8 text; the texts here use at most two bytes a letter.
std::u32string CodePoints(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            result.push_back(byte);
        } else if ((byte & 0xE0) == 0xC0 && i + 1 < text.size()) {
            result.push_back(((byte & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
            ++i;
        } else {
            result.push_back(U'\uFFFD');
        }
    }
    return result;
}

std::vector<std::string_view> AllOptionTexts() {
    std::vector<std::string_view> texts;
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        for (TLoadPoint point : LoadPoints) {
            for (std::string_view text : QuestionBank::GetQuestion(figure, point).Options) {
                texts.push_back(text);
            }
        }
    }
    return texts;
}

TEST(QuestionBank, AllThirtyThreeQuestionsMatchTheTables) {
    for (const TExpectedQuestion& row : ExpectedQuestions()) {
        for (TLoadPoint point : LoadPoints) {
            SCOPED_TRACE("figure " + std::to_string(row.Figure) + ", load point " +
                         std::to_string(static_cast<int>(point)));
            const TQuestion question = QuestionBank::GetQuestion(row.Figure, point);
            EXPECT_EQ(question.Figure, row.Figure);
            EXPECT_EQ(question.Prompt, row.Prompt);
            EXPECT_EQ(question.CorrectOption, row.CorrectOption);
            EXPECT_EQ(question.CorrectOption, ExpectedAnswer(row.Figure));
            for (int option = 1; option <= 4; ++option) {
                EXPECT_EQ(question.Options[option - 1], ExpectedOptions(row.Figure, point)[option - 1])
                    << "option " << option;
            }
        }
    }
    // The differences are options that never score.
    for (const TExpectedDifference& cell : ExpectedDifferences()) {
        EXPECT_NE(cell.Option, ExpectedAnswer(cell.Figure)) << "figure " << cell.Figure;
    }
}

TEST(QuestionBank, DifferenceCellsOfTheRectangleAndTheTriangle) {
    EXPECT_EQ(QuestionBank::GetQuestion(1, lpCreate).Options[2], "S=Sосн+Sбок.поверх.");
    EXPECT_EQ(QuestionBank::GetQuestion(1, lpRestart).Options[2], "S=Sосн+Sбок.поверх.");
    EXPECT_EQ(QuestionBank::GetQuestion(1, lpNext).Options[2], "S=Sосн*Sбок.поверх.");

    EXPECT_EQ(QuestionBank::GetQuestion(4, lpCreate).Options[0], "S=Sосн+Sбок.поверх");
    EXPECT_EQ(QuestionBank::GetQuestion(4, lpNext).Options[0], "S=Sосн+Sбок.поверх");
    EXPECT_EQ(QuestionBank::GetQuestion(4, lpRestart).Options[0], "S=Sосн*Sбок.поверх");

    // The rectangle's option 3 ends in a full stop, the circle's does not.
    EXPECT_TRUE(QuestionBank::GetQuestion(1, lpCreate).Options[2].ends_with('.'));
    EXPECT_FALSE(QuestionBank::GetQuestion(2, lpCreate).Options[2].ends_with('.'));
}

TEST(QuestionBank, KeyPromptAndCorrectTextDoNotDependOnTheLoadPoint) {
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        SCOPED_TRACE("figure " + std::to_string(figure));
        const TQuestion create = QuestionBank::GetQuestion(figure, lpCreate);
        for (TLoadPoint point : {lpNext, lpRestart}) {
            const TQuestion other = QuestionBank::GetQuestion(figure, point);
            EXPECT_EQ(other.CorrectOption, create.CorrectOption);
            EXPECT_EQ(other.Prompt, create.Prompt);
            EXPECT_EQ(other.Options[other.CorrectOption - 1], create.Options[create.CorrectOption - 1]);
        }
    }
}

TEST(QuestionBank, PromptFollowsTheKindOfTheFigure) {
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        const bool plane = FigureCatalogue::Entry(figure).Kind == TFigureKind::fkPlane;
        EXPECT_EQ(QuestionBank::GetQuestion(figure, lpCreate).Prompt, plane ? pkArea : pkTotalSurface)
            << "figure " << figure;
    }
    EXPECT_EQ(QuestionBank::GetQuestion(4, lpCreate).Prompt, pkArea);
    EXPECT_EQ(QuestionBank::GetQuestion(5, lpCreate).Prompt, pkTotalSurface);

    for (TPromptKind kind : {pkArea, pkTotalSurface}) {
        EXPECT_EQ(QuestionBank::PromptText(kind), ExpectedPromptText(kind));
    }
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        EXPECT_EQ(QuestionBank::PromptText(QuestionBank::GetQuestion(figure, lpCreate).Prompt),
                  ExpectedPrompt(figure))
            << "figure " << figure;
    }
}

TEST(QuestionBank, LettersOfTheFormulas) {
    // Written with escapes so that a look-alike letter in either file shows up.
    const std::u32string plusWithStop =
        U"S=S\u043E\u0441\u043D+S\u0431\u043E\u043A.\u043F\u043E\u0432\u0435\u0440\u0445.";
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(7, lpCreate).Options[3]), plusWithStop);
    EXPECT_EQ(plusWithStop.size(), 19u);
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(2, lpCreate).Options[2]), plusWithStop.substr(0, 18));
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(1, lpNext).Options[2]),
              U"S=S\u043E\u0441\u043D*S\u0431\u043E\u043A.\u043F\u043E\u0432\u0435\u0440\u0445.");
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(4, lpRestart).Options[0]),
              U"S=S\u043E\u0441\u043D*S\u0431\u043E\u043A.\u043F\u043E\u0432\u0435\u0440\u0445");

    // Pe for pi is Cyrillic; the P of the perimeter is Latin.
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(2, lpCreate).Options[1]), U"S=\u041F(r*r)");
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(9, lpCreate).Options[1]), U"S=\u041F*(r*r)");
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(6, lpCreate).Options[2]), U"S=4\u041F(r*r)");
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(10, lpCreate).Options[0]), U"S=2\u041F*r(L+r)");
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(10, lpCreate).Options[2]), U"S=2\u041Fr(r+h)");
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(2, lpCreate).Options[3]), U"S=\u0050*l(r+l)");
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(8, lpCreate).Options[3]), U"S=\u0050*r(l+r)");
    EXPECT_EQ(CodePoints(QuestionBank::GetQuestion(11, lpCreate).Options[2]),
              U"S=\u0050h+2S\u043E\u0441\u043D");

    // Every other character is one of the ASCII letters and signs; no blanks.
    const std::u32string allowed =
        U"SabhrlLP0123456789=*+/()."
        U"\u041F\u043E\u0441\u043D\u0431\u043A\u043F\u0432\u0435\u0440\u0445";
    for (std::string_view text : AllOptionTexts()) {
        for (char32_t letter : CodePoints(text)) {
            EXPECT_NE(allowed.find(letter), std::u32string::npos)
                << "U+" << std::hex << static_cast<unsigned>(letter) << " in " << text;
        }
    }
}

TEST(QuestionBank, OnlyTheKeyScores) {
    for (TFigureIndex figure = 1; figure <= 11; ++figure) {
        for (TLoadPoint point : LoadPoints) {
            const TQuestion question = QuestionBank::GetQuestion(figure, point);
            for (int option : {-1, 0, 1, 2, 3, 4, 5}) {
                EXPECT_EQ(QuestionBank::Scores(question, option), option == ExpectedAnswer(figure))
                    << "figure " << figure << ", option " << option;
            }
        }
    }
}

TEST(QuestionBankDeathTest, AFigureOutsideTheRangeEndsTheProgram) {
    EXPECT_DEATH(QuestionBank::GetQuestion(0, lpCreate), "programming error: no figure has the number 0");
    EXPECT_DEATH(QuestionBank::GetQuestion(-7, lpNext), "programming error: no figure has the number -7");
    EXPECT_DEATH(QuestionBank::GetQuestion(12, lpRestart), "programming error: no figure has the number 12");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/FigureNames.h"
#include "support/ExpectedFigures.h"

namespace {

TEST(MatchFigureName, EachNameGivesItsFigure) {
    for (int i = 0; i < 11; ++i) {
        const std::string_view name = ExpectedListNames()[static_cast<std::size_t>(i)];
        EXPECT_EQ(MatchFigureName(name), i + 1) << name;
    }
}

TEST(MatchFigureName, OnlyTheExactTextMatches) {
    using namespace std::string_literals;
    const std::string texts[] = {
        "",
        " ",
        "Выберите фигуру из списка",
        "круг",
        "КРУГ",
        " Круг",
        "Круг ",
        "Круг\t",
        "Кру",
        "Кругг",
        "Круг\0"s,
        "Параллелограмм",  // the list spells it with one м
        "П"
        "a"
        "раллелограм",                // a Latin a in place of the Cyrillic one
        "Прямоугольник\xE2\x80\x8F",  // a right-to-left mark after it
        "\xEF\xBB\xBFПризма",         // a byte-order mark before it
        "Круг\xEF\xBF\xBD",           // a replacement character after it
        "\xF0\x9F\x98\x80",           // an emoji
        "\xD0",                       // half a Cyrillic letter
        std::string(100000, 'x'),
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(MatchFigureName(text).has_value()) << text.substr(0, 40);
    }
}

TEST(ChooseFigure, MatchOpensThePageElseTheFormsMessage) {
    struct TCase {
        std::string Text;
        TChooseForm Form;
        std::optional<TFigureIndex> Figure;
        std::string_view Message;
    } cases[] = {
        {"Конус", TChooseForm::cfButton, 9, ""},
        {"Конус", TChooseForm::cfMenu, 9, ""},
        {"Выберите фигуру из списка", TChooseForm::cfButton, std::nullopt, "Такой фигуры нет!!!"},
        {"Выберите фигуру из списка", TChooseForm::cfMenu, std::nullopt, "Выберите фигуру из списка"},
        {"", TChooseForm::cfButton, std::nullopt, "Выберите фигуру из списка!"},
        {"", TChooseForm::cfMenu, std::nullopt, "Выберите фигуру из списка"},
        {"   ", TChooseForm::cfButton, std::nullopt, "Такой фигуры нет!!!"},
        {"   ", TChooseForm::cfMenu, std::nullopt, "Выберите фигуру из списка"},
        {"круг", TChooseForm::cfButton, std::nullopt, "Такой фигуры нет!!!"},
        {"Круг ", TChooseForm::cfButton, std::nullopt, "Такой фигуры нет!!!"},
    };
    for (const TCase& c : cases) {
        const TFigureChoice choice = ChooseFigure(c.Text, c.Form);
        EXPECT_EQ(choice.Figure, c.Figure) << c.Text;
        EXPECT_EQ(choice.Message, c.Message) << c.Text;
    }
}

// Positions count the bytes of the UTF-8 texts: two for each Cyrillic letter.
struct TCompletionCase {
    std::string Text;
    std::size_t SelectionStart;
    std::size_t SelectionLength;
    char32_t Typed;
    std::string Result;
    std::size_t ResultStart;
    std::size_t ResultLength;
    TFigureIndex Figure;
};

TEST(CompleteFigureName, CompletesByTheFirstItemThatBeginsWithTheCandidateIgnoringCase) {
    const TCompletionCase cases[] = {
        {"", 0, 0, U'К', "Круг", 2, 6, 2},
        {"", 0, 0, U'к', "круг", 2, 6, 2},  // the candidate as typed, then the item's rest
        {"Выберите фигуру из списка", 0, 47, U'К', "Круг", 2, 6, 2},  // the text wholly selected
        {"", 0, 0, U'П', "Прямоугольник", 2, 24, 1},
        {"Прямоугольник", 2, 24, U'а', "Параллелограм", 4, 22, 3},  // typed over the selected rest
        {"Параллел", 0, 0, U'е', "Параллелепипед", 18, 10, 5},
        {"Параллелограм", 16, 10, U'е', "Параллелепипед", 18, 10, 5},
        {"ПАРАЛЛЕЛ", 0, 0, U'Е', "ПАРАЛЛЕЛЕпипед", 18, 10, 5},
        {"Пир", 0, 0, U'А', "ПирАмида", 8, 8, 8},
        {"", 0, 0, U'т', "треугольник", 2, 20, 4},  // Треугольник comes before Тетраэдр
        {"Те", 0, 0, U'т', "Тетраэдр", 6, 10, 7},
        {"", 0, 0, U'ц', "цилиндр", 2, 12, 10},
        {"Приз", 0, 0, U'М', "ПризМа", 10, 2, 11},
        {"Круг", 6, 2, U'г', "Круг", 8, 0, 2},  // the whole name typed: nothing is left to add
        {"Круг", 2, 2, U'р', "Круг", 4, 4, 2},  // what follows the selection is dropped
        {"Кр", 0, 0, U'у', "Круг", 6, 2, 2},
        {"Кру", 20, 1, U'г', "Круг", 8, 0, 2},  // a selection past the end starts at the end
        {std::string(100000, 'x'), 0, 100000, U'С', "Сфера", 2, 8, 6},
    };
    for (const TCompletionCase& c : cases) {
        const std::optional<TNameCompletion> completion =
            CompleteFigureName(c.Text, c.SelectionStart, c.SelectionLength, c.Typed);
        ASSERT_TRUE(completion.has_value()) << c.Text.substr(0, 40) << " + " << c.Result;
        EXPECT_EQ(completion->Text, c.Result);
        EXPECT_EQ(completion->SelectionStart, c.ResultStart) << c.Result;
        EXPECT_EQ(completion->SelectionLength, c.ResultLength) << c.Result;
        EXPECT_EQ(completion->Figure, c.Figure) << c.Result;
    }
}

TEST(CompleteFigureName, NoItemBeginsWithTheCandidate) {
    struct TCase {
        std::string Text;
        std::size_t SelectionStart;
        std::size_t SelectionLength;
        char32_t Typed;
    } cases[] = {
        {"Паралле", 0, 0, U'п'},  // "Параллеп" begins no name: the п is typed as usual
        {"Круг", 0, 0, U'г'},
        {"Круг", 0, 0, U' '},
        {"", 0, 0, U' '},
        {" ", 0, 0, U'К'},
        {"Выберите фигуру из списка", 0, 0, U'К'},  // nothing selected: the whole text counts
        {"Кру", 0, 0, U'Г' + 1},
        {"Пр", 0, 0, U'ё'},
        {"", 0, 0, U'Ё'},
        {"", 0, 0, U'K'},  // a Latin K
        {"", 0, 0, U'\U0001F600'},
        {"", 0, 0, U'\u200F'},
        {"", 0, 0, 0xD800},  // a lone surrogate
        {"", 0, 0, 0x110000},
        {"\xD0", 0, 0, U'К'},  // half a Cyrillic letter
        {"Круг", 1, 7, U'р'},  // the selection starts inside the К
        {std::string(100000, 'x'), 0, 0, U'К'},
    };
    for (const TCase& c : cases) {
        EXPECT_FALSE(CompleteFigureName(c.Text, c.SelectionStart, c.SelectionLength, c.Typed).has_value())
            << c.Text.substr(0, 40) << " + U+" << std::hex << static_cast<unsigned>(c.Typed);
    }
}

TEST(FoldCase, FoldsLatinAndCyrillicCapitalsOnly) {
    const std::pair<char32_t, char32_t> cases[] = {
        {U'А', U'а'}, {U'Я', U'я'},         {U'П', U'п'},         {U'Ё', U'ё'},
        {U'Ѐ', U'ѐ'}, {U'Џ', U'џ'},         {U'A', U'a'},         {U'Z', U'z'},
        {U'а', U'а'}, {U'ё', U'ё'},         {U'е', U'е'},         {U'@', U'@'},
        {U'[', U'['}, {U'Ѐ' - 1, U'Ѐ' - 1}, {U'я' + 1, U'я' + 1}, {0xD800, 0xD800},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(FoldCase(from), to) << std::hex << static_cast<unsigned>(from);
    }
    EXPECT_NE(FoldCase(U'Ё'), FoldCase(U'Е'));  // Ё and Е stay different letters
}

}  // namespace

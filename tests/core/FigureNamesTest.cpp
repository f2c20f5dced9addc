// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/FigureNames.h"

namespace {

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

TEST(MatchFigureName, EachNameGivesItsFigure) {
    const char* names[] = {"Прямоугольник",  "Круг",    "Параллелограм", "Треугольник",
                           "Параллелепипед", "Сфера",   "Тетраэдр",      "Пирамида",
                           "Конус",          "Цилиндр", "Призма"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(MatchFigureName(names[i]), i + 1) << names[i];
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

struct TCompletionCase {
    std::u16string Text;
    std::size_t SelectionStart;
    std::size_t SelectionLength;
    char32_t Typed;
    std::u16string Result;
    std::size_t ResultStart;
    std::size_t ResultLength;
    TFigureIndex Figure;
};

TEST(CompleteFigureName, CompletesByTheFirstItemThatBeginsWithTheCandidateIgnoringCase) {
    const TCompletionCase cases[] = {
        {u"", 0, 0, U'К', u"Круг", 1, 3, 2},
        {u"", 0, 0, U'к', u"круг", 1, 3, 2},  // the candidate as typed, then the item's rest
        {u"Выберите фигуру из списка", 0, 25, U'К', u"Круг", 1, 3, 2},  // the text wholly selected
        {u"", 0, 0, U'П', u"Прямоугольник", 1, 12, 1},
        {u"Прямоугольник", 1, 12, U'а', u"Параллелограм", 2, 11, 3},  // typed over the selected rest
        {u"Параллел", 0, 0, U'е', u"Параллелепипед", 9, 5, 5},
        {u"Параллелограм", 8, 5, U'е', u"Параллелепипед", 9, 5, 5},
        {u"ПАРАЛЛЕЛ", 0, 0, U'Е', u"ПАРАЛЛЕЛЕпипед", 9, 5, 5},
        {u"Пир", 0, 0, U'А', u"ПирАмида", 4, 4, 8},
        {u"", 0, 0, U'т', u"треугольник", 1, 10, 4},  // Треугольник comes before Тетраэдр
        {u"Те", 0, 0, U'т', u"Тетраэдр", 3, 5, 7},
        {u"", 0, 0, U'ц', u"цилиндр", 1, 6, 10},
        {u"Приз", 0, 0, U'М', u"ПризМа", 5, 1, 11},
        {u"Круг", 3, 1, U'г', u"Круг", 4, 0, 2},  // the whole name typed: nothing is left to add
        {u"Круг", 1, 1, U'р', u"Круг", 2, 2, 2},  // what follows the selection is dropped
        {u"Кр", 0, 0, U'у', u"Круг", 3, 1, 2},
        {u"Кру", 10, 1, U'г', u"Круг", 4, 0, 2},  // a selection past the end starts at the end
        {std::u16string(100000, u'x'), 0, 100000, U'С', u"Сфера", 1, 4, 6},
    };
    for (const TCompletionCase& c : cases) {
        const std::optional<TNameCompletion> completion =
            CompleteFigureName(c.Text, c.SelectionStart, c.SelectionLength, c.Typed);
        ASSERT_TRUE(completion.has_value()) << ToUtf8(c.Text.substr(0, 40)) << " + " << ToUtf8(c.Result);
        EXPECT_EQ(ToUtf8(completion->Text), ToUtf8(c.Result));
        EXPECT_EQ(completion->SelectionStart, c.ResultStart) << ToUtf8(c.Result);
        EXPECT_EQ(completion->SelectionLength, c.ResultLength) << ToUtf8(c.Result);
        EXPECT_EQ(completion->Figure, c.Figure) << ToUtf8(c.Result);
    }
}

TEST(CompleteFigureName, NoItemBeginsWithTheCandidate) {
    struct TCase {
        std::u16string Text;
        std::size_t SelectionStart;
        std::size_t SelectionLength;
        char32_t Typed;
    } cases[] = {
        {u"Паралле", 0, 0, U'п'},  // "Параллеп" begins no name: the п is typed as usual
        {u"Круг", 0, 0, U'г'},
        {u"Круг", 0, 0, U' '},
        {u"", 0, 0, U' '},
        {u" ", 0, 0, U'К'},
        {u"Выберите фигуру из списка", 0, 0, U'К'},  // nothing selected: the whole text counts
        {u"Кру", 0, 0, U'Г' + 1},
        {u"Пр", 0, 0, U'ё'},
        {u"", 0, 0, U'Ё'},
        {u"", 0, 0, U'K'},  // a Latin K
        {u"", 0, 0, U'\U0001F600'},
        {u"", 0, 0, U'\u200F'},
        {u"", 0, 0, 0xD800},  // a lone surrogate
        {u"", 0, 0, 0x110000},
        {u"\xD800", 0, 0, U'К'},
        {std::u16string(100000, u'x'), 0, 0, U'К'},
    };
    for (const TCase& c : cases) {
        EXPECT_FALSE(CompleteFigureName(c.Text, c.SelectionStart, c.SelectionLength, c.Typed).has_value())
            << ToUtf8(c.Text.substr(0, 40)) << " + U+" << std::hex << static_cast<unsigned>(c.Typed);
    }
}

TEST(FoldCase, FoldsLatinAndCyrillicCapitalsOnly) {
    const std::pair<char16_t, char16_t> cases[] = {
        {u'А', u'а'}, {u'Я', u'я'},         {u'П', u'п'},         {u'Ё', u'ё'},
        {u'Ѐ', u'ѐ'}, {u'Џ', u'џ'},         {u'A', u'a'},         {u'Z', u'z'},
        {u'а', u'а'}, {u'ё', u'ё'},         {u'е', u'е'},         {u'@', u'@'},
        {u'[', u'['}, {u'Ѐ' - 1, u'Ѐ' - 1}, {u'я' + 1, u'я' + 1}, {0xD800, 0xD800},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(FoldCase(from), to) << std::hex << static_cast<unsigned>(from);
    }
    EXPECT_NE(FoldCase(u'Ё'), FoldCase(u'Е'));  // Ё and Е stay different letters
}

}  // namespace

namespace {

TEST(Utf8ToUtf16, DecodesAndReplacesWhatIsNotUtf8) {
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"Круг", u"Круг"},
        {"", u""},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xD0", u"\uFFFD"},
        {"a\x80"
         "b",
         u"a\uFFFDb"},
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(Utf8ToUtf16(from) == to) << from;
    }
}

}  // namespace

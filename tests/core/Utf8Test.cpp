// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Utf8.h"

namespace {

TEST(ReadUtf8, ReadsEachLengthAndOneReplacementForEachByteThatIsNotUtf8) {
    struct TCase {
        std::string_view Text;
        std::size_t At;
        char32_t Code;
        std::size_t Length;
    } cases[] = {
        {"a", 0, U'a', 1},
        {"Круг", 0, U'К', 2},
        {"Круг", 2, U'р', 2},
        {"\u20AC", 0, U'\u20AC', 3},
        {"\U0001F600", 0, U'\U0001F600', 4},
        {"Круг", 8, 0, 0},          // at the end
        {"Круг", 100, 0, 0},        // past it
        {"Круг", 1, U'\uFFFD', 1},  // inside a letter: a stray continuation byte
        // A sequence cut short is one replacement for all its bytes.
        {"\xD0", 0, U'\uFFFD', 1},  // by the end
        {"\xE2\x82", 0, U'\uFFFD', 2},
        {"\xD0"
         "a",
         0, U'\uFFFD', 1},  // cut short by a byte that continues nothing
        {"\xF0\x9F\x98"
         "a",
         0, U'\uFFFD', 3},
        {"\xF8\x80\x80\x80\x80", 0, U'\uFFFD', 1},  // no lead byte of UTF-8
        {"\xFF", 0, U'\uFFFD', 1},
    };
    for (const TCase& c : cases) {
        const TUtf8Character read = ReadUtf8(c.Text, c.At);
        EXPECT_EQ(read.Code, c.Code) << c.Text << " at " << c.At;
        EXPECT_EQ(read.Length, c.Length) << c.Text << " at " << c.At;
    }
}

// Every character of the text, each replacement one U+FFFD.
std::u32string ReadAll(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const TUtf8Character read = ReadUtf8(text, at);
        codes.push_back(read.Code);
        at += read.Length;
    }
    return codes;
}

TEST(ReadUtf8, GivesOneReplacementForEachMaximalSubpartOfWhatIsNotUtf8) {
    struct TCase {
        std::string_view Text;
        std::u32string_view Codes;
    } cases[] = {
        // The first and last code point of each length, and around the surrogates.
        {"\xC2\x80", U"\u0080"},
        {"\xDF\xBF", U"\u07FF"},
        {"\xE0\xA0\x80", U"\u0800"},
        {"\xED\x9F\xBF", U"\uD7FF"},
        {"\xEE\x80\x80", U"\uE000"},
        {"\xEF\xBF\xBF", U"\uFFFF"},
        {"\xF0\x90\x80\x80", U"\U00010000"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        // Overlong forms: C0 and C1 start nothing, E0 and F0 go on above the overlong range.
        {"\xC0\x80", U"\uFFFD\uFFFD"},
        {"\xC1\xBF", U"\uFFFD\uFFFD"},
        {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        // Surrogates, paired or not.
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\xBD\xED\xB8\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        // Above U+10FFFF.
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF7\xBF\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        // Cut short: one replacement for the start, then the next character.
        {"\xE2\x82"
         "a",
         U"\uFFFDa"},
        {"\xF0\x9F\x98\xD0\x9A", U"\uFFFDК"},
        {"\xF4\x8F\xBF", U"\uFFFD"},
        {"\xE0\xA0", U"\uFFFD"},
        // A continuation byte alone, or one too many.
        {"\x80", U"\uFFFD"},
        {"\xBF\xBF", U"\uFFFD\uFFFD"},
        {"\xD0\x9A\x80", U"К\uFFFD"},
        // The example of the Unicode standard's chapter 3 (U+FFFD Substitution of
        // Maximal Subparts).
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ReadAll(c.Text), c.Codes) << ::testing::PrintToString(std::string(c.Text));
    }
}

TEST(Utf8FromUtf16, ConvertsEachCharacterAndReplacesEachSurrogateWithoutItsPair) {
    struct TCase {
        std::u16string_view Text;
        std::string_view Utf8;
    } cases[] = {
        {u"", ""},
        {u"--size", "--size"},
        {u"--размер", "--размер"},
        {u"\u0080\u07FF\u0800\uFFFF", "\u0080\u07FF\u0800\uFFFF"},
        {u"\U00010000\U0001F600\U0010FFFF", "\U00010000\U0001F600\U0010FFFF"},
        {u"a\xD83D", "a\uFFFD"},     // a high surrogate at the end
        {u"\xD83D\x61", "\uFFFDa"},  // followed by no low one (0x61: a)
        {u"\xDE00\x61", "\uFFFDa"},  // a low surrogate first
        {u"\xD83D\xD83D\xDE00", "\uFFFD\U0001F600"},
        {u"\xDE00\xD83D", "\uFFFD\uFFFD"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Utf8FromUtf16(c.Text), c.Utf8) << ::testing::PrintToString(std::string(c.Utf8));
    }
}

TEST(AppendUtf8, WritesWhatReadUtf8ReadsBack) {
    for (const char32_t code : {U'a', U'\x7F', U'\x80', U'К', U'\u07FF', U'\u0800', U'\u20AC', U'\uFFFF',
                                U'\U00010000', U'\U0001F600', U'\U0010FFFF'}) {
        std::string text = "x";
        AppendUtf8(text, code);
        const TUtf8Character read = ReadUtf8(text, 1);
        EXPECT_EQ(read.Code, code) << std::hex << static_cast<unsigned>(code);
        EXPECT_EQ(read.Length, text.size() - 1) << std::hex << static_cast<unsigned>(code);
    }
    std::string text;
    AppendUtf8(text, U'К');
    EXPECT_EQ(text, "\xD0\x9A");
}

}  // namespace

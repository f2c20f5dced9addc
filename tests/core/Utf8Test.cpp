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
        {"\xD0", 0, U'\uFFFD', 1},  // cut short by the end
        {"\xE2\x82", 0, U'\uFFFD', 1},
        {"\xD0"
         "a",
         0, U'\uFFFD', 1},  // cut short by a byte that continues nothing
        {"\xF0\x9F\x98"
         "a",
         0, U'\uFFFD', 1},
        {"\xF8\x80\x80\x80\x80", 0, U'\uFFFD', 1},  // no lead byte of UTF-8
        {"\xFF", 0, U'\uFFFD', 1},
    };
    for (const TCase& c : cases) {
        const TUtf8Character read = ReadUtf8(c.Text, c.At);
        EXPECT_EQ(read.Code, c.Code) << c.Text << " at " << c.At;
        EXPECT_EQ(read.Length, c.Length) << c.Text << " at " << c.At;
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's one reader of UTF-8, the form of every text that crosses its
// boundary: the character that starts at a place of a text. A byte that starts no
// well-formed sequence reads as one replacement character, so a reader always
// moves on. And the writer of one character, for texts the core puts together.

#include <cstddef>
#include <string>
#include <string_view>

struct TUtf8Character {
    char32_t Code;       // U+FFFD for a byte that starts no well-formed sequence
    std::size_t Length;  // the bytes it takes, at least 1 (0 only at the end of the text)
};

// The character at the byte `at` of the text; at or past the end, {0, 0}.
TUtf8Character ReadUtf8(std::string_view text, std::size_t at);

// Appends the character, a code point up to U+10FFFF.
void AppendUtf8(std::string& text, char32_t code);

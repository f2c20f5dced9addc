// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's one reader of UTF-8, the form of every text that crosses its
// boundary: the character that starts at a place of a text. Bytes that are not
// well-formed UTF-8 (a stray or cut-short sequence, an overlong form, a surrogate,
// a code point above U+10FFFF) read as one replacement character for each maximal
// subpart: the longest start of a well-formed sequence there, or else one byte,
// so a reader always moves on. The writer of one character, for texts the core
// puts together, and the conversion from UTF-16, the form of Windows' own texts.

#include <cstddef>
#include <string>
#include <string_view>

struct TUtf8Character {
    char32_t Code;       // U+FFFD for bytes that are not well-formed UTF-8
    std::size_t Length;  // the bytes it takes, at least 1 (0 only at the end of the text)
};

// The character at the byte `at` of the text; at or past the end, {0, 0}.
TUtf8Character ReadUtf8(std::string_view text, std::size_t at);

// Appends the character, a code point up to U+10FFFF.
void AppendUtf8(std::string& text, char32_t code);

// The UTF-16 text in UTF-8; a surrogate without its pair gives U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// SPDX-License-Identifier: GPL-3.0-or-later
// core/Utf8 on any bytes: ReadUtf8 gives each well-formed character, never a
// surrogate nor a value above U+10FFFF, and one U+FFFD for each maximal subpart
// of what is not well-formed, by a reference built from the bit patterns and the
// ranges of the code points; Utf8FromUtf16 on the same bytes taken as UTF-16
// gives well-formed UTF-8 of the same characters.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Utf8.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The length the bit pattern of the lead byte announces; 0 for a byte that
// announces none (a continuation byte, or 11111xxx).
std::size_t AnnouncedLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// The bits of a sequence of `length` bytes that begins with `start` and goes on
// with continuation bytes of the given filling bits (0x00 or 0x3F).
char32_t Bits(std::string_view start, std::size_t length, char32_t filling) {
    const auto lead = static_cast<unsigned char>(start[0]);
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        code = (code << 6) | (k < start.size() ? static_cast<unsigned char>(start[k]) & 0x3F : filling);
    }
    return code;
}

// Whether a well-formed sequence of `length` bytes begins with `start`: its
// continuation bytes are 10xxxxxx, and some code point of that length's range,
// not a surrogate, lies among the values its completions can take.
bool StartsWellFormed(std::string_view start, std::size_t length) {
    for (std::size_t k = 1; k < start.size(); ++k) {
        if ((static_cast<unsigned char>(start[k]) & 0xC0) != 0x80) {
            return false;
        }
    }
    constexpr char32_t First[] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t Last[] = {0, 0x7F, 0x7FF, 0xFFFF, 0x10FFFF};
    const char32_t low = std::max(Bits(start, length, 0x00), First[length]);
    const char32_t high = std::min(Bits(start, length, 0x3F), Last[length]);
    if (low > high) {
        return false;
    }
    return low < 0xD800 || high > 0xDFFF;  // not all surrogates
}

TUtf8Character Expected(std::string_view text, std::size_t at) {
    const std::size_t length = AnnouncedLength(static_cast<unsigned char>(text[at]));
    if (length == 0) {
        return {U'\uFFFD', 1};
    }
    std::size_t longest = 0;
    for (std::size_t k = 1; k <= length && at + k <= text.size(); ++k) {
        if (!StartsWellFormed(text.substr(at, k), length)) {
            break;
        }
        longest = k;
    }
    if (longest == length) {
        return {Bits(text.substr(at, length), length, 0), length};
    }
    return {U'\uFFFD', std::max<std::size_t>(longest, 1)};
}

void ReadsAsTheReference(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const TUtf8Character read = ReadUtf8(text, at);
        FUZZ_CHECK(read.Length >= 1 && read.Length <= 4 && read.Length <= text.size() - at);
        FUZZ_CHECK(read.Code <= 0x10FFFF);
        FUZZ_CHECK(read.Code < 0xD800 || read.Code > 0xDFFF);
        const TUtf8Character expected = Expected(text, at);
        FUZZ_CHECK(read.Code == expected.Code);
        FUZZ_CHECK(read.Length == expected.Length);
        // A character read is its one shortest form.
        if (read.Code != U'\uFFFD' || text.substr(at, read.Length) == "\uFFFD") {
            std::string again;
            AppendUtf8(again, read.Code);
            FUZZ_CHECK(again == text.substr(at, read.Length));
        }
        at += read.Length;
    }
    FUZZ_CHECK(ReadUtf8(text, text.size()).Length == 0);
}

void ConvertsUtf16(std::string_view bytes) {
    std::u16string units;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                              static_cast<unsigned char>(bytes[at + 1]) << 8));
    }
    // The characters the units stand for, an unpaired surrogate as U+FFFD.
    std::u32string codes;
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char32_t unit = units[at];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        if (high && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] < 0xE000) {
            codes.push_back(((unit & 0x3FF) << 10 | (units[at + 1] & 0x3FF)) + 0x10000);
            ++at;
        } else {
            codes.push_back(unit >= 0xD800 && unit < 0xE000 ? U'\uFFFD' : unit);
        }
    }
    const std::string utf8 = Utf8FromUtf16(units);
    std::u32string read;
    for (std::size_t at = 0; at < utf8.size();) {
        const TUtf8Character character = ReadUtf8(utf8, at);
        std::string again;
        AppendUtf8(again, character.Code);
        FUZZ_CHECK(again == std::string_view(utf8).substr(at, character.Length));  // well-formed
        read.push_back(character.Code);
        at += character.Length;
    }
    FUZZ_CHECK(read == codes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    ReadsAsTheReference(text);
    ConvertsUtf16(text);
    return 0;
}

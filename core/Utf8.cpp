// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Utf8.h"

TUtf8Character ReadUtf8(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return {0, 0};
    }
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    // The well-formed sequences: a lead byte, then continuation bytes 80..BF,
    // except the second after E0 (A0..BF: no overlong form), ED (80..9F: no
    // surrogate), F0 (90..BF: no overlong form) and F4 (80..8F: up to U+10FFFF).
    // C0, C1 and F5..FF start none.
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {U'\uFFFD', 1};
    }
    const std::size_t available = text.size() - at;
    for (std::size_t k = 1; k < length; ++k) {
        // The bytes read so far are the maximal subpart: one replacement for them.
        if (k == available) {
            return {U'\uFFFD', k};
        }
        const unsigned char next = byteAt(k);
        if (next < low || next > high) {
            return {U'\uFFFD', k};
        }
        code = (code << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {code, length};
}

void AppendUtf8(std::string& text, char32_t code) {
    const auto byte = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

std::string Utf8FromUtf16(std::u16string_view text) {
    const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    std::string utf8;
    utf8.reserve(text.size() * 3);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        if (isHigh(unit) && at + 1 < text.size() && isLow(text[at + 1])) {
            AppendUtf8(utf8,
                       0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[at + 1] - 0xDC00));
            ++at;
        } else if (isHigh(unit) || isLow(unit)) {
            AppendUtf8(utf8, U'\uFFFD');
        } else {
            AppendUtf8(utf8, unit);
        }
    }
    return utf8;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FigureNames.h"

#include <algorithm>
#include <vector>

namespace {

// The list's items once in UTF-16, in list order.
const std::vector<std::u16string>& Items() {
    static const std::vector<std::u16string> items = [] {
        std::vector<std::u16string> result;
        for (std::string_view name : FigureCatalogue::ListNames()) {
            result.push_back(Utf8ToUtf16(name));
        }
        return result;
    }();
    return items;
}

void AppendCodePoint(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));  // a lone surrogate stays one unit
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

bool BeginsIgnoringCase(std::u16string_view item, std::u16string_view head, std::u16string_view tail) {
    if (head.size() + tail.size() > item.size()) {
        return false;
    }
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (FoldCase(item[i]) != FoldCase(head[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (FoldCase(item[head.size() + i]) != FoldCase(tail[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<TFigureIndex> MatchFigureName(std::string_view text) {
    const std::vector<std::string_view>& names = FigureCatalogue::ListNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            return static_cast<TFigureIndex>(i + 1);
        }
    }
    return std::nullopt;
}

TFigureChoice ChooseFigure(std::string_view text, TChooseForm form) {
    if (const std::optional<TFigureIndex> figure = MatchFigureName(text)) {
        return {figure, {}};
    }
    if (form == TChooseForm::cfMenu) {
        return {std::nullopt, MenuChoiceMessage};
    }
    return {std::nullopt, text.empty() ? EmptyChoiceMessage : NoSuchFigureMessage};
}

std::optional<TNameCompletion> CompleteFigureName(std::u16string_view text, std::size_t selectionStart,
                                                  std::size_t selectionLength, char32_t typed) {
    if (typed > 0x10FFFF) {
        return std::nullopt;
    }
    // Nothing selected: the whole text comes before the character.
    const std::size_t headLength = selectionLength == 0 ? text.size() : std::min(selectionStart, text.size());
    const std::u16string_view head = text.substr(0, headLength);
    std::u16string character;
    AppendCodePoint(character, typed);

    const std::vector<std::u16string>& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!BeginsIgnoringCase(items[i], head, character)) {
            continue;
        }
        TNameCompletion completion;
        completion.Text.reserve(items[i].size());
        completion.Text.append(head);
        completion.Text.append(character);
        completion.SelectionStart = completion.Text.size();
        completion.Text.append(std::u16string_view(items[i]).substr(completion.SelectionStart));
        completion.SelectionLength = completion.Text.size() - completion.SelectionStart;
        completion.Figure = static_cast<TFigureIndex>(i + 1);
        return completion;
    }
    return std::nullopt;
}

char16_t FoldCase(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') {
        return static_cast<char16_t>(unit + (u'a' - u'A'));
    }
    if (unit >= u'А' && unit <= u'Я') {  // U+0410..U+042F
        return static_cast<char16_t>(unit + (u'а' - u'А'));
    }
    if (unit >= u'Ѐ' && unit <= u'Џ') {  // U+0400..U+040F, Ё among them
        return static_cast<char16_t>(unit + (u'ѐ' - u'Ѐ'));
    }
    return unit;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        bool wellFormed = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; wellFormed && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            wellFormed = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!wellFormed) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        AppendCodePoint(out, c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FigureNames.h"

#include <algorithm>
#include <vector>

#include "core/Utf8.h"

namespace {

// Where the item's rest begins when it starts with the head and then the
// character, compared without regard to letter case; none when it does not.
std::optional<std::size_t> RestAfter(std::string_view item, std::string_view head, char32_t typed) {
    std::size_t inItem = 0;
    const auto nextMatches = [&](char32_t code) {
        const TUtf8Character letter = ReadUtf8(item, inItem);
        if (letter.Length == 0 || FoldCase(letter.Code) != FoldCase(code)) {
            return false;
        }
        inItem += letter.Length;
        return true;
    };
    for (std::size_t inHead = 0; inHead < head.size();) {
        const TUtf8Character letter = ReadUtf8(head, inHead);
        if (!nextMatches(letter.Code)) {
            return std::nullopt;
        }
        inHead += letter.Length;
    }
    if (!nextMatches(typed)) {
        return std::nullopt;
    }
    return inItem;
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

std::optional<TNameCompletion> CompleteFigureName(std::string_view text, std::size_t selectionStart,
                                                  std::size_t selectionLength, char32_t typed) {
    // Nothing selected: the whole text comes before the character.
    const std::size_t headLength = selectionLength == 0 ? text.size() : std::min(selectionStart, text.size());
    const std::string_view head = text.substr(0, headLength);

    const std::vector<std::string_view>& items = FigureCatalogue::ListNames();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<std::size_t> rest = RestAfter(items[i], head, typed);
        if (!rest) {
            continue;
        }
        TNameCompletion completion;
        completion.Text.reserve(head.size() + items[i].size());
        completion.Text.append(head);
        AppendUtf8(completion.Text, typed);
        completion.SelectionStart = completion.Text.size();
        completion.Text.append(items[i].substr(*rest));
        completion.SelectionLength = completion.Text.size() - completion.SelectionStart;
        completion.Figure = static_cast<TFigureIndex>(i + 1);
        return completion;
    }
    return std::nullopt;
}

char32_t FoldCase(char32_t code) {
    if (code >= U'A' && code <= U'Z') {
        return static_cast<char32_t>(code + (U'a' - U'A'));
    }
    if (code >= U'А' && code <= U'Я') {  // U+0410..U+042F
        return static_cast<char32_t>(code + (U'а' - U'А'));
    }
    if (code >= U'Ѐ' && code <= U'Џ') {  // U+0400..U+040F, Ё among them
        return static_cast<char32_t>(code + (U'ѐ' - U'Ѐ'));
    }
    return code;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The completion of typed text (core/FigureNames) on any text, selection and
// typed character: it completes by the first item that the candidate (the text
// before the selection, then the character) begins, letter case aside, and then
// gives the candidate as typed followed by the rest of that item, the rest
// selected; when no item begins so, it gives nothing.
// Input: 3 bytes of the character, 1 of the selection's start, 1 of its length, the text.

#include <cstdint>
#include <optional>

#include "core/FigureNames.h"
#include "core/Utf8.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The characters of the text, letter case folded.
std::u32string Folded(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const TUtf8Character read = ReadUtf8(text, at);
        codes.push_back(FoldCase(read.Code));
        at += read.Length;
    }
    return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    // A character: a code point up to U+10FFFF that is not a surrogate.
    char32_t typed = (data[0] | data[1] << 8 | data[2] << 16) % 0x110000;
    if (typed >= 0xD800 && typed <= 0xDFFF) {
        typed -= 0xD800;
    }
    const std::string_view text = FuzzText(data + 5, size - 5);
    const std::size_t selectionStart = data[3] % (text.size() + 2);
    const std::size_t selectionLength = data[4] % (text.size() + 2);

    const std::string head(selectionLength == 0 ? text
                                                : text.substr(0, std::min(selectionStart, text.size())));
    std::string candidate = head;
    AppendUtf8(candidate, typed);
    const std::u32string wanted = Folded(candidate);
    const std::vector<std::string_view>& names = FigureCatalogue::ListNames();
    std::optional<TFigureIndex> first;
    for (std::size_t i = 0; i < names.size() && !first; ++i) {
        if (Folded(names[i]).starts_with(wanted)) {
            first = static_cast<TFigureIndex>(i + 1);
        }
    }

    const std::optional<TNameCompletion> completion =
        CompleteFigureName(text, selectionStart, selectionLength, typed);
    FUZZ_CHECK(completion.has_value() == first.has_value());
    if (!completion) {
        return 0;
    }
    FUZZ_CHECK(completion->Figure == *first);
    const std::string_view item = names[*first - 1];
    const std::string_view completed = completion->Text;
    FUZZ_CHECK(completion->SelectionStart == candidate.size());
    FUZZ_CHECK(completed.substr(0, candidate.size()) == candidate);
    FUZZ_CHECK(completion->SelectionStart + completion->SelectionLength == completed.size());
    FUZZ_CHECK(item.ends_with(completed.substr(completion->SelectionStart)));
    FUZZ_CHECK(Folded(completed) == Folded(item));
    return 0;
}

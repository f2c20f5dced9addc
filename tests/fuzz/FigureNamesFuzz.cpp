// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup of a typed name (core/FigureNames) on any text: it finds the first
// item of the list equal to the text byte for byte, and nothing when none is;
// both choose commands open that figure, or give their message.

#include <cstdint>
#include <optional>

#include "core/FigureNames.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

void FindsExactlyTheEqualItem(std::string_view text) {
    const std::vector<std::string_view>& names = FigureCatalogue::ListNames();
    std::optional<TFigureIndex> equal;
    for (std::size_t i = 0; i < names.size() && !equal; ++i) {
        if (names[i].size() == text.size() && std::equal(names[i].begin(), names[i].end(), text.begin())) {
            equal = static_cast<TFigureIndex>(i + 1);
        }
    }
    FUZZ_CHECK(MatchFigureName(text) == equal);
    const TFigureChoice button = ChooseFigure(text, TChooseForm::cfButton);
    const TFigureChoice menu = ChooseFigure(text, TChooseForm::cfMenu);
    FUZZ_CHECK(button.Figure == equal && menu.Figure == equal);
    if (equal) {
        FUZZ_CHECK(button.Message.empty() && menu.Message.empty());
    } else {
        FUZZ_CHECK(button.Message == (text.empty() ? "Выберите фигуру из списка!" : "Такой фигуры нет!!!"));
        FUZZ_CHECK(menu.Message == "Выберите фигуру из списка");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    FindsExactlyTheEqualItem(text);
    // The same text after each name, so that near misses of every item come up.
    for (const std::string_view name : FigureCatalogue::ListNames()) {
        FindsExactlyTheEqualItem(std::string(name) + std::string(text));
    }
    return 0;
}

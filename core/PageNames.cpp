#include "core/PageNames.h"

#include <array>
#include <stdexcept>

std::string_view FigurePageName(TFigureIndex index) {
    static constexpr std::array<std::string_view, 11> Pages = {
        "Form3", "Form4", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10", "Form11", "Form12", "Form13"};
    if (index < 1 || index > static_cast<TFigureIndex>(Pages.size())) {
        throw std::out_of_range("no figure page for that index");
    }
    return Pages[static_cast<std::size_t>(index - 1)];
}

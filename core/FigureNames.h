// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure names of the selection list as the selection screen uses them: the
// exact lookup of a typed name, the answer of the two choose commands, and the
// completion of typed text. UTF-8 text in, UTF-8 results out; no window here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/FigureCatalogue.h"

// The first figure, in list order, whose name equals the UTF-8 text exactly:
// same length, same characters, letter case and blanks included.
std::optional<TFigureIndex> MatchFigureName(std::string_view text);

// The two forms of the choose command differ only in their message.
enum class TChooseForm { cfButton, cfMenu };

struct TFigureChoice {
    std::optional<TFigureIndex> Figure;  // the page to open, when the text names a figure
    std::string_view Message;            // else the message to show (UTF-8)
};

TFigureChoice ChooseFigure(std::string_view text, TChooseForm form);

// The messages of the choose commands.
inline constexpr std::string_view EmptyChoiceMessage = "Выберите фигуру из списка!";
inline constexpr std::string_view NoSuchFigureMessage = "Такой фигуры нет!!!";
inline constexpr std::string_view MenuChoiceMessage = "Выберите фигуру из списка";

// What typing one character into the list's text gives when it completes a name.
// Texts are UTF-8, as every text across the core's boundary; positions count bytes.
struct TNameCompletion {
    std::string Text;  // the candidate as typed, then the rest of the item
    std::size_t SelectionStart;
    std::size_t SelectionLength;  // the added rest, selected
    TFigureIndex Figure;          // the item completed
};

// Typing `typed` into `text` whose selected part is [selectionStart,
// selectionStart + selectionLength): the candidate is the text before the
// selection followed by the character (the whole text followed by it when
// nothing is selected). Gives the completion by the first item, in list order,
// that begins with the candidate regardless of letter case; none when no item
// does, and the character is then typed as usual.
std::optional<TNameCompletion> CompleteFigureName(std::string_view text, std::size_t selectionStart,
                                                  std::size_t selectionLength, char32_t typed);

// Letter case folding for the comparison: Latin and Cyrillic capitals (Ё and the
// other capitals of U+0400..U+040F included) to their small letters; every other
// character stays as it is.
char32_t FoldCase(char32_t code);

#pragma once
// The fifteen screens of the program, built once in a fixed order and owned
// until the program ends. Hands out a screen by its name; nothing else.

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Screen.h"

class ScreenSet {
public:
    static constexpr int ScreenCount = 15;
    // Build order; there is no Form15.
    static constexpr std::array<std::string_view, ScreenCount> Names = {
        "Form1", "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7", "Form8",
        "Form9", "Form10", "Form11", "Form12", "Form13", "Form14", "Form16"};

    // Builds one screen; called once per name, in build order. A screen being
    // built can reach those built before it, never the later ones.
    using TBuilder = std::function<std::unique_ptr<TScreen>(std::string_view name, ScreenSet& screens)>;

    explicit ScreenSet(const TBuilder& build);
    ~ScreenSet();  // destroys the screens in reverse build order

    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    // The screen of that name; the name must be one of Names.
    TScreen& Screen(std::string_view name) const;

private:
    std::vector<std::unique_ptr<TScreen>> screens_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fifteen screens of the program, built once in build order and owned
// until the program ends. Hands out a screen by its id or its name. The set may
// be built in two steps: the main screen first, the others later, in one go.

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Screen.h"
#include "core/ScreenId.h"

class ScreenSet {
public:
    static constexpr int ScreenCount = ::ScreenCount;
    // Build order.
    static constexpr const std::array<std::string_view, ScreenCount>& Names = ScreenNames;

    // Builds one screen; called once per screen, in build order. A screen being
    // built can reach those built before it, never the later ones.
    using TBuilder = std::function<std::unique_ptr<TScreen>(TScreenId id, ScreenSet& screens)>;

    // Builds every screen now.
    explicit ScreenSet(const TBuilder& build);
    // Builds only the first screen now; BuildRest builds the others.
    struct TFirstOnly {};
    static constexpr TFirstOnly FirstOnly{};
    ScreenSet(TBuilder build, TFirstOnly);
    ~ScreenSet();  // destroys the screens in reverse build order

    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    // Builds the screens not built yet, in build order; does nothing once all
    // are. Not to be called while a screen is being built.
    void BuildRest();
    bool Complete() const { return screens_.size() == Names.size(); }

    // The screen must be built already.
    TScreen& Screen(TScreenId id) const;
    // The screen of that name; the name must be one of Names.
    TScreen& Screen(std::string_view name) const;

private:
    void BuildUpTo(std::size_t count);

    TBuilder build_;
    bool building_ = false;
    std::vector<std::unique_ptr<TScreen>> screens_;
};

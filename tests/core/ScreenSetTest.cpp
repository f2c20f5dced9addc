// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ScreenSet.h"
#include "core/SwitchScreen.h"
#include "core/SwitchingTable.h"

namespace {

// A screen that writes every visibility change into a shared log.
class TFakeScreen : public TScreen {
public:
    TFakeScreen(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~TFakeScreen() override { log_.push_back("destroy " + name_); }
    void Show() override {
        visible_ = true;
        log_.push_back("show " + name_);
    }
    void Hide() override {
        visible_ = false;
        log_.push_back("hide " + name_);
    }
    bool Visible() const override { return visible_; }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool visible_ = false;
};

TEST(SwitchScreen, MakesExactlyTwoChangesInTheOrderGiven) {
    struct TCase {
        TSwitchOrder Order;
        std::vector<std::string> Log;
    } cases[] = {
        {TSwitchOrder::soHideFirst, {"hide from", "show to"}},
        {TSwitchOrder::soShowFirst, {"show to", "hide from"}},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> log;
        TFakeScreen from("from", log);
        TFakeScreen to("to", log);
        from.Show();
        log.clear();
        SwitchScreen(from, to, c.Order);
        EXPECT_EQ(log, c.Log);
        EXPECT_FALSE(from.Visible());
        EXPECT_TRUE(to.Visible());
    }
}

TEST(SwitchScreen, ACommandSwitchesFromItsScreenToTheTargetInItsRowsOrder) {
    std::vector<std::string> log;
    const ScreenSet screens([&](TScreenId id, ScreenSet&) {
        return std::make_unique<TFakeScreen>(std::string(ScreenName(id)), log);
    });
    SwitchScreen(screens, TScreenId::siSelection, TCommand::cmBack);
    SwitchScreen(screens, TScreenId::siSelection, TCommand::cmChoose, 9);
    SwitchScreen(screens, TScreenId::siCone, TCommand::cmPrevious);
    EXPECT_EQ(log, (std::vector<std::string>{"show Form1", "hide Form2", "hide Form2", "show Form11",
                                             "hide Form11", "show Form10"}));
}

TEST(ScreenSet, BuildsFifteenScreensInOrderAndDestroysThemAtTheEnd) {
    std::vector<std::string> log;
    std::vector<std::string> reachableDuringBuild;
    {
        const ScreenSet screens([&](TScreenId id, ScreenSet& set) {
            const std::string_view name = ScreenName(id);
            log.push_back("build " + std::string(name));
            if (name == "Form16") {
                // A screen being built reaches every screen built before it.
                for (std::string_view earlier : ScreenSet::Names) {
                    if (earlier != "Form16") {
                        set.Screen(earlier);
                        reachableDuringBuild.emplace_back(earlier);
                    }
                }
            }
            return std::make_unique<TFakeScreen>(std::string(name), log);
        });
        EXPECT_EQ(reachableDuringBuild.size(), 14u);
        for (std::string_view name : ScreenSet::Names) {
            EXPECT_FALSE(screens.Screen(name).Visible()) << name;
        }
        EXPECT_DEATH(screens.Screen("Form15"), "programming error: no screen is named \"Form15\"");
    }
    const std::vector<std::string> order = {"Form1",  "Form2",  "Form3",  "Form4",  "Form5",
                                            "Form6",  "Form7",  "Form8",  "Form9",  "Form10",
                                            "Form11", "Form12", "Form13", "Form14", "Form16"};
    ASSERT_EQ(log.size(), 30u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(log[i], "build " + order[i]);
        EXPECT_EQ(log[15 + i], "destroy " + order[order.size() - 1 - i]);
    }
}

TEST(ScreenSet, InTwoStepsBuildsTheFirstThenTheRestInOrderEachOnce) {
    std::vector<std::string> log;
    {
        ScreenSet screens(
            [&](TScreenId id, ScreenSet&) {
                log.push_back("build " + std::string(ScreenName(id)));
                return std::make_unique<TFakeScreen>(std::string(ScreenName(id)), log);
            },
            ScreenSet::FirstOnly);
        EXPECT_EQ(log, std::vector<std::string>{"build Form1"});
        EXPECT_FALSE(screens.Complete());
        screens.Screen("Form1").Show();
        // Until the rest is built, nothing reaches it: not a switch, not a name.
        EXPECT_DEATH(SwitchScreen(screens, TScreenId::siStart, TCommand::cmTheory),
                     "programming error: screen Form2 is not built yet");
        EXPECT_DEATH(screens.Screen("Form16"), "programming error: screen Form16 is not built yet");

        screens.BuildRest();
        screens.BuildRest();
        EXPECT_TRUE(screens.Complete());
        SwitchScreen(screens, TScreenId::siStart, TCommand::cmTheory);
        EXPECT_TRUE(screens.Screen("Form2").Visible());
    }
    const std::vector<std::string> order = {"Form1",  "Form2",  "Form3",  "Form4",  "Form5",
                                            "Form6",  "Form7",  "Form8",  "Form9",  "Form10",
                                            "Form11", "Form12", "Form13", "Form14", "Form16"};
    std::vector<std::string> builds, destroys;
    for (const std::string& entry : log) {
        if (entry.starts_with("build ")) {
            builds.push_back(entry.substr(6));
        } else if (entry.starts_with("destroy ")) {
            destroys.push_back(entry.substr(8));
        }
    }
    EXPECT_EQ(builds, order);
    EXPECT_EQ(destroys, std::vector<std::string>(order.rbegin(), order.rend()));
}

TEST(ScreenSetDeathTest, TheRestCannotBeBuiltFromWithinABuild) {
    std::vector<std::string> log;
    ScreenSet screens(
        [&](TScreenId id, ScreenSet& set) {
            if (id == TScreenId::siParallelogram) {
                set.BuildRest();
            }
            return std::make_unique<TFakeScreen>(std::string(ScreenName(id)), log);
        },
        ScreenSet::FirstOnly);
    EXPECT_DEATH(screens.BuildRest(), "programming error: the screens are built again while a screen is being built");
}

TEST(ScreenSetDeathTest, AScreenBeingBuiltCannotReachALaterOne) {
    std::vector<std::string> log;
    EXPECT_DEATH(ScreenSet([&](TScreenId id, ScreenSet& set) {
                     if (id == TScreenId::siSelection) {
                         set.Screen(TScreenId::siTest);
                     }
                     return std::make_unique<TFakeScreen>(std::string(ScreenName(id)), log);
                 }),
                 "programming error: screen Form16 is not built yet");
}

TEST(ScreenSet, EveryNameReachesItsOwnScreen) {
    std::vector<std::string> log;
    const ScreenSet screens([&](TScreenId id, ScreenSet&) {
        return std::make_unique<TFakeScreen>(std::string(ScreenName(id)), log);
    });
    for (std::size_t i = 0; i < ScreenSet::Names.size(); ++i) {
        const std::string_view name = ScreenSet::Names[i];
        EXPECT_EQ(&screens.Screen(name), &screens.Screen(static_cast<TScreenId>(i))) << name;
        log.clear();
        screens.Screen(name).Show();
        EXPECT_EQ(log, std::vector<std::string>{"show " + std::string(name)});
    }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A long random walk over the real screens, as a restless user would make it:
// clicks on the buttons, radio buttons and menu items of the screen on show,
// keys (with repeats), typed and pasted text in the selection list, the boxes
// answered at random, close boxes followed by a fresh program. After every
// single input event it checks what must always hold: one screen on show, a
// test run within its rules and shown as its phase says, a command's effect
// and nothing more, constant texts and data untouched.
//
// The walk is fixed by its seed: WALK_SEED=<n> WALK_STEPS=<n> replays a walk
// exactly (the test's figures come from the same seed). Without WALK_SEED a
// fresh seed is drawn. Every walk prints its seed before it starts and records
// it in the test's XML report, passing or failing. WALK_STEPS=100000 is the
// long walk, which also reports its speed; WALK_TRACE=1 prints every step and
// event.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "app/RandomWalkDriver.h"

namespace {

std::optional<std::uint64_t> EnvNumber(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::stoull(value);
}

void RunWalk(std::uint64_t seed, std::uint64_t steps) {
    std::cout << "random walk: seed " << seed << ", " << steps << " steps" << std::endl;
    const TWalkReport report = WalkAtRandom(seed, steps, std::getenv("WALK_TRACE") != nullptr);
    std::cout << "random walk: " << report.Summary << "\nrandom walk: " << report.Coverage << std::endl;
    ASSERT_FALSE(report.Failed) << report.Failure;
}

TEST(RandomWalk, FromTheSeedGivenOrAFreshOne) {
    const std::uint64_t seed =
        EnvNumber("WALK_SEED")
            .value_or(static_cast<std::uint64_t>(std::random_device()()) << 32 | std::random_device()());
    RecordProperty("walk_seed", std::to_string(seed));
    RunWalk(seed, EnvNumber("WALK_STEPS").value_or(3000));
}

TEST(RandomWalk, FixedSeeds) {
    if (EnvNumber("WALK_SEED")) {
        GTEST_SKIP() << "a given seed is walked by the other test";
    }
    struct TFixedWalk {
        std::uint64_t Seed;
        std::uint64_t Steps;
    };
    // The last two walks once found Enter in an open menu, and Enter on a menu bar
    // that kept the keyboard after Escape closed its menu, taken for keys that do nothing.
    for (const TFixedWalk walk :
         {TFixedWalk{1, 1000}, TFixedWalk{20240601, 1000}, TFixedWalk{987654321, 1000},
          TFixedWalk{15411984265136879284ULL, 2754}, TFixedWalk{16283402046423045289ULL, 2021}}) {
        RunWalk(walk.Seed, walk.Steps);
    }
}

}  // namespace

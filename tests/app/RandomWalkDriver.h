// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the random walk: a fresh program, random input events delivered as the
// window system delivers them (clicks, menus, keys with repeats, typed and pasted
// text, close boxes), the boxes answered at random, and after every event the
// model's judgement of what it did and the invariants. The seed fixes the walk
// and the test's figures, so that a walk replays exactly.

#include <cstdint>
#include <string>

struct TWalkReport {
    bool Failed = false;
    std::string Failure;   // what was wrong, where, how to replay it and the last steps
    std::string Summary;   // events, launches and speed
    std::string Coverage;  // how many of each kind of command, how many screens shown
};

// Walks `steps` steps from `seed`; `trace` prints every step and event as it goes.
TWalkReport WalkAtRandom(std::uint64_t seed, std::uint64_t steps, bool trace);

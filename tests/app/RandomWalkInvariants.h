// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold after every input event of the random walk, whatever the event
// was: one screen on show, the test screen showing its run as the phase says,
// and the texts and data that no command changes as they were.

#include <string>

#include "app/RandomWalkModel.h"

class TTestScreen;
class TScreenFixture;

// Everything that no command may change: the labels of the start screen, the
// selection screen, the test start screen and the pages (text, place and size),
// every button's caption, every window's caption.
std::string ConstantTexts(TScreenFixture& program);

// The catalogue and the question bank as one text, pictures included.
std::string ConstantData();

// What the test run allows so far in the walk: the answers accepted since the
// run began and the option of the last one.
struct TRunHistory {
    int AcceptedInRun = 0;
    int AcceptedChoice = 0;
};

// Empty when the test screen shows the run as its phase says; else what is wrong.
std::string TestScreenMismatch(TTestScreen& test, const TSnapshot& now, const TRunHistory& history);

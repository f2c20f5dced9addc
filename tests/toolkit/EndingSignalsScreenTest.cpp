// SPDX-License-Identifier: GPL-3.0-or-later
// The ending signals, each case in a process of its own (the signals' handlers
// are the process's): before the loop runs a signal ends the process at once;
// in the loop the first ends the loop, a second while the first waits ends the
// process; without the signal pair every signal ends it; SIGPIPE ends nothing.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdlib>

#include "toolkit/Application.h"
#include "toolkit/EndingSignals.h"

namespace {

class EndingSignals : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

constexpr int NothingEnded = 7;
constexpr int LoopEnded = 3;

// Runs the program's event loop with the step scheduled in it; the process ends
// with LoopEnded when the loop ended with 0, NothingEnded when nothing ended it
// within a second.
template <class TStep>
[[noreturn]] void RunLoopWith(TStep step) {
    QTimer fallback;
    QObject::connect(&fallback, &QTimer::timeout, [] { std::_Exit(NothingEnded); });
    fallback.start(1000);
    QTimer::singleShot(20, step);
    std::exit(RunEventLoop() == 0 ? LoopEnded : 4);
}

const int Ending[] = {SIGTERM, SIGINT, SIGHUP};

TEST_F(EndingSignals, BeforeTheLoopRunsEachEndsTheProcessAtOnceWithZero) {
    for (const int signal : Ending) {
        EXPECT_EXIT(
            {
                CatchEndingSignals();
                EndLoopOnSignals(qApp);
                std::raise(signal);  // start-up blocked from here on
                std::_Exit(NothingEnded);
            },
            ::testing::ExitedWithCode(0), "")
            << signal;
    }
}

TEST_F(EndingSignals, InTheLoopTheFirstEndsTheLoop) {
    for (const int signal : Ending) {
        EXPECT_EXIT(
            {
                CatchEndingSignals();
                EndLoopOnSignals(qApp);
                RunLoopWith([signal] { std::raise(signal); });
            },
            ::testing::ExitedWithCode(LoopEnded), "")
            << signal;
    }
}

TEST_F(EndingSignals, ASecondWhileTheLoopIsStuckEndsTheProcessAtOnceWithZero) {
    EXPECT_EXIT(
        {
            CatchEndingSignals();
            EndLoopOnSignals(qApp);
            RunLoopWith([] {
                std::raise(SIGTERM);  // waits for the loop, which is stuck in this step
                std::raise(SIGINT);
                std::_Exit(NothingEnded);
            });
        },
        ::testing::ExitedWithCode(0), "");
}

// No descriptors to be had when the handlers are set up: the pair cannot be made.
void CatchWithoutDescriptors() {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit none{0, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    CatchEndingSignals();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
}

TEST_F(EndingSignals, WithoutTheSignalPairASignalInTheLoopStillEndsTheRunWithZero) {
    EXPECT_EXIT(
        {
            CatchWithoutDescriptors();
            EndLoopOnSignals(qApp);
            RunLoopWith([] { std::raise(SIGTERM); });
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EndingSignals, ABrokenPipeEndsNothing) {
    EXPECT_EXIT(
        {
            CatchEndingSignals();
            EndLoopOnSignals(qApp);
            std::raise(SIGPIPE);
            RunLoopWith([] { std::raise(SIGPIPE); });
        },
        ::testing::ExitedWithCode(NothingEnded), "");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The ending signals, each case in a process of its own (the signals' handlers
// are the process's): SIGTERM, SIGINT and SIGHUP are kept until the loop acts on
// them, SIGPIPE ends nothing, and the handler leaves errno as it was.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "toolkit/Application.h"
#include "toolkit/EndingSignals.h"

namespace {

class EndingSignals : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The program's event loop's status once it has ended; the process ends with 7
// when nothing ended the loop within a second.
int LoopStatus() {
    QTimer fallback;
    QObject::connect(&fallback, &QTimer::timeout, [] { std::_Exit(7); });
    fallback.start(1000);
    return RunEventLoop();
}

TEST_F(EndingSignals, EachEndsTheLoopWithZeroThoughItCameBeforeTheLoop) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                CatchEndingSignals();
                std::raise(signal);
                EndLoopOnSignals(qApp);
                std::exit(LoopStatus());
            },
            ::testing::ExitedWithCode(0), "")
            << signal;
    }
}

TEST_F(EndingSignals, OneSeenWhileStartingIsNotLostWhenTheLoopBegins) {
    EXPECT_EXIT(
        {
            CatchEndingSignals();
            EndLoopOnSignals(qApp);
            std::raise(SIGTERM);
            QApplication::processEvents();  // the loop's exit() comes before the loop
            std::exit(LoopStatus());
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EndingSignals, ABrokenPipeEndsNothing) {
    EXPECT_EXIT(
        {
            CatchEndingSignals();
            EndLoopOnSignals(qApp);
            std::raise(SIGPIPE);
            std::exit(EndingSignalCame() ? 1 : LoopStatus());
        },
        ::testing::ExitedWithCode(7), "");
}

// Raised again and again, until the handler's pair is full and its write fails:
// errno stays what it was before each signal.
TEST_F(EndingSignals, TheHandlerKeepsErrno) {
    EXPECT_EXIT(
        {
            CatchEndingSignals();
            for (int i = 0; i < 5000; ++i) {
                errno = EDOM;
                std::raise(i % 2 == 0 ? SIGTERM : SIGHUP);
                if (errno != EDOM) {
                    std::exit(3);
                }
            }
            std::exit(EndingSignalCame() ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

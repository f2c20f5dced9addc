// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/EndingSignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

// The handler writes one byte into the pair; the event loop reads it. Both ends
// are close-on-exec: the help opener and what it starts must not hold them.
int signalPair[2] = {-1, -1};
bool loopToldBySocket = false;
volatile std::sig_atomic_t loopTakesSignals = 0;
volatile std::sig_atomic_t signalWaiting = 0;

extern "C" void OnEndingSignal(int) {
    // Nothing to save and no loop to wait for, or a loop that has not come to the
    // first signal: without the handler the default action would have ended it.
    if (loopTakesSignals == 0 || signalWaiting != 0) {
        ::_exit(0);
    }
    signalWaiting = 1;
    const int saved = errno;  // the handler may have interrupted code that reads errno next
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPair[1], &byte, 1);
    errno = saved;
}

// A handler that does nothing rather than SIG_IGN: an ignored signal stays
// ignored in the programs the help opener starts, a handler does not.
extern "C" void OnBrokenPipe(int) {}

void Catch(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // One ending signal at a time: a second one comes after the first has been noted.
    for (const int ending : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&action.sa_mask, ending);
    }
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchEndingSignals() {
    if (signalPair[0] >= 0) {
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPair) != 0) {
        signalPair[0] = signalPair[1] = -1;  // the loop is never told: every signal ends the process
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Catch(signal, OnEndingSignal);
    }
    Catch(SIGPIPE, OnBrokenPipe);
}

void EndLoopOnSignals(QObject* owner) {
    if (signalPair[0] < 0 || loopToldBySocket) {
        return;
    }
    loopToldBySocket = true;
    auto* notifier = new QSocketNotifier(signalPair[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[64];
        while (::read(signalPair[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::exit(0);
    });
}

void EndingSignalsReachTheLoop() {
    if (loopToldBySocket) {
        loopTakesSignals = 1;
    }
}

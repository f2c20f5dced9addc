// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells when a top-level window has been painted on the display: the moment after
// the toolkit has handled the window's expose, which paints what needs painting
// and flushes it. Works the same for a first show (everything is painted) and a
// later one (the kept backing store is only flushed).

#include <QObject>
#include <chrono>
#include <functional>
#include <string>

class QWidget;

using TClock = std::chrono::steady_clock;

class TPaintWatch : public QObject {
public:
    // Calls done once, with the time, after the next expose of window that shows it.
    TPaintWatch(QWidget* window, std::function<void(TClock::time_point)> done);
    ~TPaintWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(TClock::time_point)> done_;
    bool fired_ = false;
};

// Runs show (which shows window, directly or through a switch) and the event loop
// until window has been painted; the time from just before show to the paint, in
// milliseconds, or a negative number when it was not painted within timeoutMs.
double TimeShow(QWidget* window, const std::function<void()>& show, int timeoutMs = 5000);

// Peak resident memory of this process so far, in kilobytes.
long PeakResidentKb();

// The resident memory of this process now, as "<anonymous> <file> <shared>" in
// kilobytes: heap and stacks, mapped files (code, fonts), shared memory (the
// windows' backing stores).
std::string ResidentParts();

// Processor time this process has used so far, user and system, in milliseconds.
double ProcessorMs();

double Milliseconds(TClock::duration duration);

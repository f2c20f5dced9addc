// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PaintWatch.h"

#include <sys/resource.h>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <fstream>

TPaintWatch::TPaintWatch(QWidget* window, std::function<void(TClock::time_point)> done)
    : window_(window), done_(std::move(done)) {
    // The native window may not exist yet (a first show makes it): watch every
    // object and pick out the window's own expose.
    QCoreApplication::instance()->installEventFilter(this);
}

TPaintWatch::~TPaintWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!fired_ && event->type() == QEvent::Expose && watched == window_->windowHandle() &&
        window_->windowHandle()->isExposed()) {
        fired_ = true;
        // Queued: runs once the expose has been handled, that is painted and flushed.
        QMetaObject::invokeMethod(
            this, [this] { done_(TClock::now()); }, Qt::QueuedConnection);
    }
    return false;
}

double TimeShow(QWidget* window, const std::function<void()>& show, int timeoutMs) {
    QEventLoop loop;
    TClock::time_point paintedAt{};
    bool painted = false;
    TPaintWatch watch(window, [&](TClock::time_point at) {
        paintedAt = at;
        painted = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    const TClock::time_point start = TClock::now();
    show();
    if (!painted) {
        loop.exec();
    }
    return painted ? Milliseconds(paintedAt - start) : -1.0;
}

long PeakResidentKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string ResidentParts() {
    std::ifstream status("/proc/self/status");
    std::string anon = "0", file = "0", shmem = "0";
    for (std::string key, value, unit; status >> key;) {
        if (key == "RssAnon:" || key == "RssFile:" || key == "RssShmem:") {
            status >> value >> unit;
            (key == "RssAnon:" ? anon : key == "RssFile:" ? file : shmem) = value;
        }
        status.ignore(1 << 20, '\n');
    }
    return anon + " " + file + " " + shmem;
}

double ProcessorMs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Milliseconds(TClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// SPDX-FileCopyrightText: 2026 The Wyndlet developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Milliseconds since the start that bench_launch recorded.
inline double millisecondsSinceStart()
{
    const char *start = std::getenv("WYNDLET_BENCH_START_NS");
    if (!start) {
        std::fprintf(stderr, "start with bench_launch, which sets WYNDLET_BENCH_START_NS\n");
        std::exit(2);
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec * 1'000'000'000LL + now.tv_nsec - std::atoll(start)) / 1e6;
}

// Watches a window for its first paint and then reports the time since the
// start, the peak resident memory and the processor time so far and the
// moments the program noted on the way, and ends the program.
class FirstFrameReport : public QObject
{
public:
    // The moments main() was entered, QApplication was constructed and the
    // window was built.
    FirstFrameReport(QWidget *window, double mainMs, double applicationMs, double windowMs)
        : QObject(window), m_window(window), m_mainMs(mainMs), m_applicationMs(applicationMs), m_windowMs(windowMs)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The paint pass this event belongs to paints the children as well
            // and is flushed before the event loop runs the queued report.
            QMetaObject::invokeMethod(this, &FirstFrameReport::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const double shownMs = millisecondsSinceStart();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Processor time moves less than the wall clock when other builds
        // share the machine.
        const double cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                             + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        std::printf("shown_ms=%.2f maxrss_kb=%ld main_ms=%.2f application_ms=%.2f window_ms=%.2f cpu_ms=%.2f\n",
                    shownMs, usage.ru_maxrss, m_mainMs, m_applicationMs, m_windowMs, cpuMs);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget *m_window;
    double m_mainMs;
    double m_applicationMs;
    double m_windowMs;
    bool m_seen = false;
};

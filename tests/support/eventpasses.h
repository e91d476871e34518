#pragma once

// Runs the event loop one pass at a time until a condition holds, for a test
// that must look between two passes (a request taken but not yet answered,
// say): a wait with its own sleeps could step past that moment. Each pass
// waits for an event rather than spinning, and the deadline counts time, not
// passes, so a busy machine that delivers the awaited data late is waited for.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace lumera::test {

inline bool passEventsUntil(const std::function<bool()> &condition, int ms = 30000)
{
    QDeadlineTimer deadline(ms);
    // Wakes a pass that waits for events when nothing else comes.
    QTimer wake;
    wake.start(20);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace lumera::test

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace lumera::test {

// A ping of the window's thread: a timer that goes off every few
// milliseconds on it and keeps the longest time between two of its turns,
// so that a test can tell the window answered the user throughout what it
// did (a thread that holds the window shows as a long gap). Each turn may
// also look at what the window shows (cl_vEachTurn).
class WindowPing : public QObject
{
public:
    explicit WindowPing(int everyMs = 20)
    {
        cl_vTimer.setInterval(everyMs);
        QObject::connect(&cl_vTimer, &QTimer::timeout, this, [this] { cl_fTurn(); });
        cl_fRestart();
    }

    // Starts afresh: the longest gap from now on.
    void cl_fRestart()
    {
        cl_vLongest = 0;
        cl_vClock.start();
        cl_vTimer.start();
    }

    // The longest time the window's thread took to come round, so far, in
    // milliseconds (the gap still open counted too).
    qint64 cl_fLongestMs() const { return std::max(cl_vLongest, cl_vClock.elapsed()); }

    // Called at each turn.
    std::function<void()> cl_vEachTurn;

private:
    void cl_fTurn()
    {
        cl_vLongest = std::max(cl_vLongest, cl_vClock.restart());
        if (cl_vEachTurn)
            cl_vEachTurn();
    }

    QTimer cl_vTimer;
    QElapsedTimer cl_vClock;
    qint64 cl_vLongest = 0;
};

} // namespace lumera::test

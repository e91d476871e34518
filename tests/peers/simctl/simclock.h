#pragma once

#include <QDateTime>
#include <QElapsedTimer>

namespace lumera::sim {

// The controller's time: its hardware tick (milliseconds counted from the
// start) and its calendar. It runs with the wall clock, the tick on a
// monotonic count that a change of the system's date does not move; or, for
// a test, it stands still until the control script steps it, the calendar
// moving on with the tick from the date and time it started at.
class SimClock
{
public:
    explicit SimClock(bool stepped);

    bool cl_fStepped() const { return cl_vStepped; }
    qint64 cl_fMs() const;
    QDateTime cl_fNow() const;
    // A stepped clock moves on by `ms` (more than 0); false for a clock that
    // runs with the wall's.
    bool cl_fStep(qint64 ms);

private:
    bool cl_vStepped;
    QElapsedTimer cl_vElapsed;
    QDateTime cl_vStart;
    qint64 cl_vSteppedMs = 0;
};

} // namespace lumera::sim

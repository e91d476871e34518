/*
 * Answers tick and date in the mode fixed at construction; when stepped, both derive from
 * cl_vSteppedMs, so they stay in agreement and move only through cl_fStep.
 */
#include "tests/peers/simctl/simclock.h"

namespace lumera::sim {

SimClock::SimClock(bool stepped) : cl_vStepped(stepped), cl_vStart(QDateTime::currentDateTime())
{
    cl_vElapsed.start();
}

qint64 SimClock::cl_fMs() const
{
    return cl_vStepped ? cl_vSteppedMs : cl_vElapsed.elapsed();
}

QDateTime SimClock::cl_fNow() const
{
    return cl_vStepped ? cl_vStart.addMSecs(cl_vSteppedMs) : QDateTime::currentDateTime();
}

bool SimClock::cl_fStep(qint64 ms)
{
    if (!cl_vStepped || ms <= 0)
        return false;
    cl_vSteppedMs += ms;
    return true;
}

} // namespace lumera::sim

#pragma once

#include <QDateTime>

#include <functional>

class QObject;

namespace lumera {

// What the editor reads the time from and times its waits with: the real
// clock and timers in the program, a hand-driven clock in tests.
class _cl_editorClock
{
public:
    virtual ~_cl_editorClock() = default;
    virtual QDateTime cl_fNow() const;
    // Calls `done` once, `ms` milliseconds from now, from the event loop;
    // never when `context` is gone by then.
    virtual void cl_fAfter(int ms, QObject *context, std::function<void()> done);
};

} // namespace lumera

#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <sys/syscall.h>
#include <unistd.h>

namespace lumera::test {

// A ping of the window's thread: a timer that goes off every few
// milliseconds on it and keeps the longest time between two of its turns,
// so that a test can tell the window answered the user throughout what it
// did (a thread that holds the window shows as a long gap). Each turn may
// also look at what the window shows (cl_vEachTurn).
// A gap leaves out the time the thread stood ready while the system ran
// other work (the run queue's wait the kernel keeps for the thread): on a
// machine busy with other programs that wait is theirs, not the window's,
// whereas a thread that works or waits for something itself is counted
// whole. Where the kernel keeps no such figure the gap is the clock's.
class WindowPing : public QObject
{
public:
    explicit WindowPing(int everyMs = 20)
        : cl_vSchedStat(QStringLiteral("/proc/self/task/%1/schedstat").arg(::syscall(SYS_gettid)))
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
        cl_vReadyAtTurn = cl_fReadyNs();
        cl_vTimer.start();
    }

    // The longest time the window's thread took to come round, so far, in
    // milliseconds (the gap still open counted too).
    qint64 cl_fLongestMs() const { return std::max(cl_vLongest, cl_fOpenGapMs()); }

    // Called at each turn.
    std::function<void()> cl_vEachTurn;

private:
    // How long the thread has stood ready to run and not run, in all, in
    // nanoseconds; 0 where the kernel does not say.
    qint64 cl_fReadyNs() const
    {
        QFile stat(cl_vSchedStat);
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
        return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
    }

    // The gap since the last turn, less the time the thread stood ready.
    qint64 cl_fOpenGapMs() const
    {
        const qint64 ready = std::max<qint64>(0, cl_fReadyNs() - cl_vReadyAtTurn) / 1000000;
        return std::max<qint64>(0, cl_vClock.elapsed() - ready);
    }

    void cl_fTurn()
    {
        cl_vLongest = std::max(cl_vLongest, cl_fOpenGapMs());
        cl_vClock.restart();
        cl_vReadyAtTurn = cl_fReadyNs();
        if (cl_vEachTurn)
            cl_vEachTurn();
    }

    QString cl_vSchedStat;
    QTimer cl_vTimer;
    QElapsedTimer cl_vClock;
    qint64 cl_vReadyAtTurn = 0;
    qint64 cl_vLongest = 0;
};

} // namespace lumera::test

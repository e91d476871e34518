#pragma once

#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>

namespace lumera::test {

// Runs a writer child until it says (its first line) that its writes have
// begun, then kills it after a random pause of up to 20 ms, as a crash or a
// power cut ends a program in the middle of a write. False when the child
// did not start, did not say so, or did not die of the kill.
inline bool killWhileItWrites(const QString &program, const QStringList &arguments, QRandomGenerator &random)
{
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForStarted() || !child.waitForReadyRead(30000))
        return false;
    QThread::usleep(random.bounded(20000));
    child.kill();
    return child.waitForFinished(30000) && child.exitStatus() == QProcess::CrashExit;
}

} // namespace lumera::test

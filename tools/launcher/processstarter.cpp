#include "tools/launcher/processstarter.h"

#include <QProcess>

namespace lumera::launcher {

ProcessStarter::Run ProcessStarter::run(const QString &program, const QStringList &arguments,
                                        int startTimeoutMs)
{
    Run result;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(startTimeoutMs))
        return result;
    result.started = true;
    // No overall limit: the update program bounds its own network waits.
    QByteArray errors;
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(5000);
        errors += process.readAllStandardError();
    }
    errors += process.readAllStandardError();
    result.errorOutput = QString::fromUtf8(errors);
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

bool ProcessStarter::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace lumera::launcher

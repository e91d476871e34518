#include "tools/launcher/processstarter.h"

#include <QProcess>

namespace lumera::launcher {

ProcessStarter::Run ProcessStarter::run(const QString &program, const QStringList &arguments,
                                        int startTimeoutMs)
{
    Run result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(startTimeoutMs))
        return result;
    result.started = true;
    // No overall limit: the update program bounds its own network waits.
    // It says a line or two; more is not read into memory.
    constexpr int kKept = 64 * 1024;
    QByteArray output;
    QByteArray errors;
    const auto take = [&] {
        output += process.readAllStandardOutput();
        errors += process.readAllStandardError();
        output = output.right(kKept);
        errors = errors.right(kKept);
    };
    while (process.state() != QProcess::NotRunning) {
        process.waitForFinished(5000);
        take();
    }
    take();
    result.output = QString::fromUtf8(output);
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

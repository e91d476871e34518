#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

namespace lumera::test {

// The desktop's session manager (tests/peers/sessionmanager): the programs
// started with its address take part in its session.
class SessionManager
{
public:
    ~SessionManager()
    {
        if (cl_oProcess.state() == QProcess::Running) {
            cl_oProcess.closeWriteChannel();
            if (!cl_oProcess.waitForFinished(30000))
                cl_oProcess.kill();
        }
    }

    // Its address, once it listens; empty when it does not come up.
    QString start()
    {
        cl_oProcess.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sessionmanager"),
                          QStringList());
        if (!cl_oProcess.waitForStarted(30000))
            return QString();
        const QString line = nextLine(QStringLiteral("SESSION_MANAGER="));
        return line.mid(16);
    }

    // The next line it prints that starts with `prefix`; empty when it
    // ends first.
    QString nextLine(const QString &prefix)
    {
        for (;;) {
            while (cl_oProcess.canReadLine()) {
                const QString line = QString::fromUtf8(cl_oProcess.readLine()).trimmed();
                if (line.startsWith(prefix))
                    return line;
            }
            if (cl_oProcess.state() != QProcess::Running || !cl_oProcess.waitForReadyRead(120000))
                return QString();
        }
    }

    void tell(const QByteArray &command)
    {
        cl_oProcess.write(command + '\n');
        cl_oProcess.waitForBytesWritten(30000);
    }

    // What it says of a client's save: "saved <id>" or "not saved <id>".
    QString nextSave()
    {
        for (;;) {
            while (cl_oProcess.canReadLine()) {
                const QString line = QString::fromUtf8(cl_oProcess.readLine()).trimmed();
                if (line.startsWith(QLatin1String("saved ")) || line.startsWith(QLatin1String("not saved ")))
                    return line;
            }
            if (cl_oProcess.state() != QProcess::Running || !cl_oProcess.waitForReadyRead(120000))
                return QString();
        }
    }

private:
    QProcess cl_oProcess;
};

} // namespace lumera::test

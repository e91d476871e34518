#pragma once

#include "core/globalenv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

namespace lumera::test {

// A window of a second program of the user's, over the data folder of the
// test's own windows, in the desktop session of a session manager
// (tests/app/sessionwindow.cpp): the test asks it for a step at a time, and
// it does each through its widgets as a user does.
class SessionWindow
{
public:
    ~SessionWindow()
    {
        if (cl_oProcess.state() == QProcess::Running) {
            cl_oProcess.kill();
            cl_oProcess.waitForFinished(30000);
        }
    }

    // On the X screen given, in the session at `address`; false when it did
    // not come up.
    bool start(const QString &display, const QString &address)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("SESSION_MANAGER"), address);
        // Its shared memory apart from the test's own windows'.
        environment.insert(QStringLiteral("LUMERA_SHM_SUFFIX"),
                           qEnvironmentVariable("LUMERA_SHM_SUFFIX") + QStringLiteral("w"));
        cl_oProcess.setProcessEnvironment(environment);
        cl_oProcess.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sessionwindow"),
                          {cl_oGlobalEnv->cl_vAppDataPath});
        return cl_oProcess.waitForStarted(30000) && nextLine() == QStringLiteral("ready");
    }

    // What the user met in a step: the question asked (empty: none) and the
    // banner's text afterwards; `done` false when the step did not end.
    struct Met
    {
        bool done = false;
        QString question;
        QString banner;
        QStringList more; // what a step tells beyond those
    };
    Met step(const QString &line)
    {
        Met met;
        cl_oProcess.write(line.toUtf8() + '\n');
        const QString told = nextLine();
        const QStringList fields = told.split(QLatin1Char('\t'));
        if (fields.size() < 3 || fields.first() != QStringLiteral("done"))
            return met;
        met.done = true;
        met.question = fields.at(1) == QStringLiteral("-") ? QString() : fields.at(1);
        met.banner = fields.at(2);
        met.more = fields.mid(3);
        return met;
    }

    // What it wrote on its error output so far (its warnings), and how it
    // ended if it did: told when a step did not end.
    QString said()
    {
        cl_vSaid += QString::fromUtf8(cl_oProcess.readAllStandardError());
        if (cl_oProcess.state() != QProcess::Running)
            cl_vSaid += QStringLiteral("\n[ended: status %1, code %2]")
                            .arg(int(cl_oProcess.exitStatus()))
                            .arg(cl_oProcess.exitCode());
        return cl_vSaid;
    }

    // Ends it as a logout's signal ends the program; its exit code, or -1
    // when it did not end by itself.
    int endBySignal()
    {
        ::kill(pid_t(cl_oProcess.processId()), SIGTERM);
        if (!cl_oProcess.waitForFinished(120000) || cl_oProcess.exitStatus() != QProcess::NormalExit)
            return -1;
        return cl_oProcess.exitCode();
    }

private:
    // Its next line of its own (the lines its steps tell); empty when it
    // ends or falls silent for two minutes.
    QString nextLine()
    {
        for (;;) {
            while (cl_oProcess.canReadLine()) {
                // Only the line's end goes: a step that leaves no banner ends
                // its line with the tab before the empty banner.
                QString line = QString::fromUtf8(cl_oProcess.readLine());
                if (line.endsWith(QLatin1Char('\n')))
                    line.chop(1);
                if (line == QStringLiteral("ready") || line.startsWith(QStringLiteral("done\t")))
                    return line;
            }
            if (cl_oProcess.state() != QProcess::Running || !cl_oProcess.waitForReadyRead(120000))
                return QString();
        }
    }

    QProcess cl_oProcess;
    QString cl_vSaid;
};

} // namespace lumera::test

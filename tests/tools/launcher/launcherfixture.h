#pragma once

// A launcher window in a temporary program folder with fake programs, a
// starter that records what was started, and a recorded end.
#include "tools/launcher/launchersettings.h"
#include "tools/launcher/mainwindow.h"
#include "tools/launcher/processstarter.h"

#include <QListWidget>
#include <QProgressBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace lumera::test {

// Writes an executable shell script.
inline bool writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n" + body + '\n');
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// The fake main program notes its arguments, one a line, in <itself>.args.
inline bool writeFakeMainProgram(const QString &folder)
{
    return writeScript(folder + QStringLiteral("/LumeraDesk"),
                       "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                       "mv \"$0.args.tmp\" \"$0.args\"");
}

// The fake update program ends its check with `code`, or crashes when code
// is "crash", naming the version `offered` on its output as the real one
// does for a newer one. Asked to install (-skipinfo) it ends with
// `installCode`, writing `reason` to its error channel as the real one does.
inline bool writeFakeUpdater(const QString &folder, const QByteArray &code,
                             const QByteArray &installCode = "0", const QByteArray &reason = QByteArray(),
                             const QByteArray &offered = QByteArray())
{
    const QByteArray named = offered.isEmpty() ? QByteArray() : "printf '%s\\n' '" + offered + "'; ";
    const QByteArray end = code == "crash" ? QByteArray("kill -SEGV $$") : named + "exit " + code;
    const QByteArray complaint =
        reason.isEmpty() ? QByteArray() : "printf 'lumera-update: %s\\n' '" + reason + "' >&2; ";
    return writeScript(folder + QStringLiteral("/lumera-update"), "printf '%s\\n' \"$*\" >> \"$0.calls\"\n"
                                                                  "case \"$*\" in *-skipinfo*) " +
                                                                      complaint + "exit " + installCode +
                                                                      ";; esac\n" + end);
}

// A loopback address whose port answers (listening) or refuses.
class ProbeTarget
{
public:
    explicit ProbeTarget(bool answers)
    {
        cl_oServer.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        cl_vPort = cl_oServer.serverPort();
        if (!answers)
            cl_oServer.close();
        launcher::LauncherSettings::cl_fSetProbeAddress(QStringLiteral("127.0.0.1:%1").arg(cl_vPort));
    }

private:
    QTcpServer cl_oServer;
    quint16 cl_vPort = 0;
};

class RecordingStarter : public launcher::ProcessStarter
{
public:
    struct Start
    {
        QString kind; // "run" or "detached"
        QString program;
        QStringList arguments;
        int progress;
        bool started;
    };

    Run run(const QString &program, const QStringList &arguments, int startTimeoutMs) override
    {
        const Run result = ProcessStarter::run(program, arguments, startTimeoutMs);
        cl_vStarts.append({QStringLiteral("run"), program, arguments, progress(), result.started});
        return result;
    }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        const bool started = ProcessStarter::startDetached(program, arguments);
        cl_vStarts.append({QStringLiteral("detached"), program, arguments, progress(), started});
        return started;
    }
    int progress() const { return cl_pBar ? cl_pBar->value() : -1; }

    QList<Start> cl_vStarts;
    QProgressBar *cl_pBar = nullptr;
};

class LauncherFixture
{
public:
    LauncherFixture() { QVERIFY(cl_vFolder.isValid()); }

    QString folder() const { return cl_vFolder.path(); }
    QString program(const QString &name) const { return cl_vFolder.filePath(name); }

    launcher::MainWindow *make(const QString &argument, int firstTickMs = 0, int tickMs = 0)
    {
        launcher::LauncherSetup setup;
        setup.cl_vArguman = argument;
        setup.cl_vProgramFolder = cl_vFolder.path();
        setup.cl_oStarter = &cl_oStarter;
        setup.cl_fEnd = [this]() {
            ++cl_vEnds;
            cl_vEndedAt = cl_oStarter.progress();
        };
        if (!cl_vRealWarnings)
            setup.cl_fWarn = [this](const QString &message) { cl_vWarnings << message; };
        setup.cl_vFirstTickMs = firstTickMs;
        setup.cl_vTickMs = tickMs;
        cl_oWindow = std::make_unique<launcher::MainWindow>(setup);
        cl_oStarter.cl_pBar = cl_oWindow->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        return cl_oWindow.get();
    }

    QFrame *question() const { return cl_oWindow->findChild<QFrame *>(QStringLiteral("uyarframe")); }
    bool settled() const { return cl_vEnds > 0 || !question()->isHidden(); }
    int progress() const { return cl_oStarter.progress(); }

    QStringList log() const
    {
        QStringList lines;
        const auto *list = cl_oWindow->findChild<QListWidget *>(QStringLiteral("listWidget"));
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    // The detached starts of one program (by file name).
    QList<RecordingStarter::Start> starts(const QString &name) const
    {
        QList<RecordingStarter::Start> found;
        for (const RecordingStarter::Start &start : cl_oStarter.cl_vStarts) {
            if (QFileInfo(start.program).fileName() == name)
                found << start;
        }
        return found;
    }

    QTemporaryDir cl_vFolder;
    RecordingStarter cl_oStarter;
    std::unique_ptr<launcher::MainWindow> cl_oWindow;
    int cl_vEnds = 0;
    int cl_vEndedAt = -1;
    QStringList cl_vWarnings;
    // The messages the user has to see come in the launcher's own message
    // box, as in the program, instead of into cl_vWarnings.
    bool cl_vRealWarnings = false;
};

} // namespace lumera::test

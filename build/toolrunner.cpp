#include "build/toolrunner.h"

#include "core/logcategories.h"

#include <QDebug>
#include <QProcess>
#include <QProcessEnvironment>

namespace lumera {

_cl_toolRunner::_cl_toolRunner(QObject *parent) : QObject(parent) {}

void _cl_toolRunner::cl_fPrepareEnvironment(QProcess *process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.remove(QStringLiteral("LANGUAGE"));
    process->setProcessEnvironment(environment);
}

bool _cl_toolRunner::cl_fRunTool(const QString &program, const QStringList &arguments, const QString &folder)
{
    auto *process = new QProcess(this);
    cl_oCurrentProcess = process;
    connect(process, &QProcess::readyReadStandardOutput, this, &_cl_toolRunner::derlemeoku);
    connect(process, &QProcess::readyReadStandardError, this, &_cl_toolRunner::derlemeoku);
    cl_fPrepareEnvironment(process);
    process->setWorkingDirectory(folder);
    process->start(program, arguments, QIODevice::ReadWrite);
    cl_vStartFailure.clear();

    bool ok = false;
    if (process->waitForStarted(cl_cStartWait)) {
        // The tool may take as long as it needs; the output it writes in the
        // meantime is read inside the wait.
        while (process->state() != QProcess::NotRunning)
            process->waitForFinished(cl_cEndWait);
        // Output still unread (the announcements normally took it all).
        bool pending = false;
        for (QProcess::ProcessChannel channel : {QProcess::StandardError, QProcess::StandardOutput}) {
            process->setReadChannel(channel);
            pending = pending || process->bytesAvailable() > 0;
        }
        if (pending)
            cl_fReadOutput(process);
        ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    } else {
        qCDebug(cl_vBuildLog).noquote() << QStringLiteral("tool not started:") << program << process->errorString();
        cl_vStartFailure = tr("%1 çalıştırılamadı (%2)").arg(program, process->errorString());
    }
    process->close();
    disconnect(process, nullptr, this, nullptr);
    delete process;
    cl_oCurrentProcess = nullptr;
    return ok;
}

void _cl_toolRunner::derlemeoku()
{
    if (auto *process = qobject_cast<QProcess *>(sender()))
        cl_fReadOutput(process);
}

void _cl_toolRunner::cl_fReadOutput(QProcess *process)
{
    const QString errors = QString::fromUtf8(process->readAllStandardError());
    if (!errors.isEmpty()) {
        qCDebug(cl_vBuildLog).noquote() << QStringLiteral("Derleme2 Hatası:") << errors;
        cl_fParseCompilerOutput(errors);
    }
    cl_vLastOutput = errors;
    const QString output = QString::fromUtf8(process->readAllStandardOutput());
    if (!output.isEmpty())
        cl_fParseCompilerOutput(output);
    cl_vLastOutput = output;
}

void _cl_toolRunner::cl_fParseCompilerOutput(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("error")) && cl_vErrorLine)
            cl_vErrorLine(line);
        if (line.contains(QLatin1String("ladder.elf"))) {
            // text, data, bss, dec, hex and the file name, tab-separated.
            const QStringList fields = line.split(QLatin1Char('\t'));
            cl_vProgramSize = fields.first().trimmed().toInt();
            if (fields.size() > 2)
                cl_vDataSize = fields.at(2).trimmed().toInt();
        }
    }
}

} // namespace lumera

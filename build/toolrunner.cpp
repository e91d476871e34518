#include "build/toolrunner.h"

#include "core/logcategories.h"
#include "platform/systemreason.h"

#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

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
    cl_vRunLines.clear();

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
        cl_vStartFailure =
            tr("%1 çalıştırılamadı (%2)").arg(program, SystemReason::cl_fOf(process->errorString()));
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
        if (!line.trimmed().isEmpty())
            cl_vRunLines << line.trimmed();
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

bool _cl_toolRunner::cl_fWriteFailure(const QString &folder, const QStringList &outputs, QString *file,
                                      int *error) const
{
    // "ladder.c:2:1: fatal error: closing dependency file ladder.d: No space
    // left on device", "ld: final link failed: No space left on device",
    // "Fatal error: can't write 36 bytes to section .text of ladder.o: 'No
    // space left on device'": the reason last, the file before it when the
    // tool names one.
    static const QRegularExpression named(QStringLiteral("(\\S+):\\s*$"));
    for (const QString &line : cl_vRunLines) {
        const QString plain = QString(line).remove(QLatin1Char('\''));
        const int number = SystemReason::cl_fNumberOf(plain);
        if (number == 0 || !SystemReason::cl_fIsWriteFailure(number))
            continue;
        const int colon = plain.lastIndexOf(QStringLiteral(": "));
        const QString before = named.match(plain.left(colon + 1)).captured(1);
        if (outputs.contains(before))
            *file = folder + before;
        else if (QFileInfo(before).isAbsolute())
            *file = before;
        else
            *file = folder + outputs.value(0);
        *error = number;
        return true;
    }
    return false;
}

} // namespace lumera

#pragma once

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace lumera {

// Runs the outside programs of a build (cross-compiler, linker, object
// copier, size tool, the PC compiler) one at a time and reads what they
// write. A tool is started as a program with an argument list, never through
// a shell, in a working folder; the caller waits, without running the event
// loop, until it ends, and the tool's output is read while it waits. Every
// output line that names an "error" goes to the error-line sink (the find
// list), and the size tool's line about ladder.elf gives the program sizes.
class _cl_toolRunner : public QObject
{
    Q_OBJECT

public:
    // How long a tool may take to start, and the period of the waits for its
    // end (which repeat for as long as it runs).
    static constexpr int cl_cStartWait = 29000;
    static constexpr int cl_cEndWait = 29000;

    explicit _cl_toolRunner(QObject *parent = nullptr);

    // True when the tool started, ended normally (not by a crash or a signal)
    // and returned exit code 0. The runner keeps no process afterwards.
    bool cl_fRunTool(const QString &program, const QStringList &arguments, const QString &folder);

    // A file a tool could not write, from the lines of its run: the first line
    // that ends in a reason of a failed write (no room, a read-only disk ...)
    // names the file before that reason when it is one of `outputs` (names in
    // `folder`) or a full path, else the file is the first of `outputs`. The
    // file's full path and the error number; false when no line says so.
    bool cl_fWriteFailure(const QString &folder, const QStringList &outputs, QString *file, int *error) const;

    // Splits the text into lines: a line that contains "error" (in lower case)
    // goes whole to the error-line sink; a line that names ladder.elf gives the
    // program size (first tab-separated column) and the zero-initialised data
    // size (third column, when there are more than two).
    void cl_fParseCompilerOutput(const QString &text);

    // Reads the pending error output and then the pending standard output of
    // a process through the parser; the last tool output is then the
    // standard-output text.
    void cl_fReadOutput(QProcess *process);

    // The environment a tool runs in: the program's own, with the messages
    // of the tools in plain English, so that their error lines are found.
    static void cl_fPrepareEnvironment(QProcess *process);

    QProcess *cl_fCurrentProcess() const { return cl_oCurrentProcess; }
    // Why the last tool could not be started (the program and the system's
    // reason); empty when it started.
    QString cl_fStartFailure() const { return cl_vStartFailure; }

    QString cl_vLastOutput;
    // Every line the tool under way or the last one wrote, on either channel.
    QStringList cl_vRunLines;
    qint32 cl_vProgramSize = 0;
    qint32 cl_vDataSize = 0;
    // Receives each line that names an error; nothing when unset.
    std::function<void(const QString &line)> cl_vErrorLine;

public slots:
    // Reads the output of the process that announced it.
    void derlemeoku();

private:
    QPointer<QProcess> cl_oCurrentProcess;
    QString cl_vStartFailure;
};

} // namespace lumera

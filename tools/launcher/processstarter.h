#pragma once

#include <QString>
#include <QStringList>

namespace lumera::launcher {

// How the launcher runs the programs beside it: the update program, waited
// for, and the main program or an installing update program, left running
// after the launcher ends. The program is always given as an absolute path,
// so no program search of the current folder or PATH takes place. Tests
// derive from it to see what was started.
class ProcessStarter
{
public:
    struct Run
    {
        bool started = false; // it started within the time given
        bool crashed = false; // it ended by a signal
        int exitCode = -1;    // its exit code when it ended normally
        QString output;       // what it wrote to its output (UTF-8)
        QString errorOutput;  // what it wrote to its error channel (UTF-8)
    };

    virtual ~ProcessStarter() = default;

    // Starts the program, waits up to startTimeoutMs for the start and then
    // for its end, however long that takes. Its output and its error channel
    // are kept for the launcher to read and tell.
    virtual Run run(const QString &program, const QStringList &arguments, int startTimeoutMs);
    // Starts the program detached from the launcher: it keeps running after
    // the launcher ends. True when it started.
    virtual bool startDetached(const QString &program, const QStringList &arguments);
};

} // namespace lumera::launcher

#pragma once

#include <QString>

class QDateTime;

namespace lumera {

// What is left behind when the program dies of a fatal signal (a bad memory
// access, a bus error, an arithmetic or illegal-instruction fault, an abort):
// a dump file "crashdump_YYYYMMDD_hhmmss.dmp" (local time of the crash; "-2",
// "-3"... after the time where another program's dump of that second has the
// name, which is never written over) in the dump folder, naming the signal
// and holding the stack of the thread that faulted, and then, as a best
// effort, whatever the program's recovery hook saves (the main window writes
// recovery copies of modified projects).
//
// The dump is written with async-signal-safe calls only: the path is prepared
// when the handler is installed and only its time digits are filled in at the
// crash (from clock_gettime and the UTC offset taken at installation), the
// file is made with open(2) and written with write(2), the stack with
// backtrace_symbols_fd (its library is loaded at installation, so the crash
// loads nothing). The folder is not created at the crash: without it no dump
// is written, and the recovery hook still runs.
//
// The recovery hook is NOT async-signal-safe: it runs ordinary program code
// (file writing, Qt containers) inside the signal handler, on a separate
// signal stack, while the process may be in any state. It can fail or hang on
// a lock the faulting code held; a second fatal signal during it ends the
// process at once. The dump is complete before the hook starts, and the dump
// file records whether the hook returned.
//
// After the hook the signal is raised again with its default action, so the
// process ends as it would have without the handler (exit status, core).
class CrashHandler
{
public:
    using Recovery = void (*)(void *context);

    // Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT
    // with the dump folder (a trailing separator is added when missing).
    // Calling it again replaces the folder. False when the path is too long
    // for the prepared buffer: the handler is then installed without dumps.
    static bool cl_fInstall(const QString &dumpFolder);
    // The hook run after the dump (null for none). The context is passed back.
    static void cl_fSetRecovery(Recovery recovery, void *context);
    // Puts the default actions back.
    static void cl_fUninstall();

    // The dump file name of a moment: "crashdump_20250314_081502.dmp".
    static QString cl_fDumpName(const QDateTime &localTime);
    // The time part of a dump name, computed the way the handler does at a
    // crash: seconds since the epoch, shifted to local time, to "YYYYMMDD_hhmmss".
    static QString cl_fStampOf(qint64 localSeconds);
    // The full path prepared for the dumps (with "YYYYMMDD_hhmmss" where the
    // time goes); empty before installation or when the folder did not fit.
    static QString cl_fPreparedPath();
};

} // namespace lumera

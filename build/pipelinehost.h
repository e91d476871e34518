#pragma once

#include <QString>
#include <QtGlobal>

namespace lumera {

// What the build driver needs of the editor it builds for, beyond what code
// generation reads (_cl_buildHost): the busy flag and the build state shown,
// the wait that keeps the window painting, the PLC tool buttons, the status
// panel, the simulation mode, the project's header and the questions the
// package and USB-stick commands ask. The editor implements it; tests use a
// small stand-in.
class _cl_pipelineHost
{
public:
    virtual ~_cl_pipelineHost() = default;

    // True while a build or a download runs.
    virtual bool cl_fBusy() const = 0;
    virtual void cl_fSetBusy(bool busy) = 0;
    // The build state the editor shows ("Program derleniyor.." or empty).
    virtual void cl_fSetBuildStatus(const QString &text) = 0;
    // Waits, processing events, so that what was just set is painted.
    virtual void cl_fWaitMs(int ms) = 0;
    // True once the user has called off the download this build serves
    // (during a wait of the build): the build ends there, and the download
    // tells the user's stop.
    virtual bool cl_fBuildCalledOff() const { return false; }
    virtual void cl_fEnablePLCButtons() = 0;
    // How many entries the find list holds.
    virtual int cl_fFindEntryCount() const = 0;

    // The status panel: the memory sizes of a CPU type, then what the built
    // program uses of them: the length of its variable block and the size of
    // its program.
    virtual void cl_fStatusCPUType(int cpuType) = 0;
    virtual void cl_fStatusMemoryUsage(int blockBytes, int programBytes) = 0;

    // 0 editing, 1 offline simulation, 2 online link.
    virtual int cl_fLinkMode() const = 0;
    // The simulator runs: simulation mode on, values live, the C program
    // editor read-only, the simulation tick started.
    virtual void cl_fSimulationStarted() = 0;
    // The simulator ended while simulation mode was on: leave the mode and
    // give the keyboard back to the editor.
    virtual void cl_fSimulationEnded() = 0;
    // Ends a running simulation without a report (before another simulator
    // build replaces the program).
    virtual void cl_fStopSimulation() = 0;

    // The project: its number, its file and its restore password (true when
    // the restore option is on).
    virtual qint32 cl_fProjectNumber() const = 0;
    virtual QString cl_fProjectFile() const = 0;
    virtual bool cl_fRestorePassword(QString *password) const = 0;

    // The project's file made to hold the project as it is, for a copy of
    // it to go with its program: saved when the project holds more than
    // its file (asking as the save command asks). Ready when the file holds
    // the project, Declined when the user said no to the save (no copy may
    // go), Failed with the save's reason in `reason`. A save made now
    // fills `saved` with what it tells (the file it went into, where a save
    // it replaced was kept) and the banner level of that.
    enum class CopySave { Ready, Declined, Failed };
    struct SaveTold
    {
        QString cl_vText;
        int cl_vLevel = 0;
    };
    virtual CopySave cl_fSaveForCopy(QString *reason, SaveTold *saved)
    {
        Q_UNUSED(reason)
        Q_UNUSED(saved)
        return CopySave::Ready;
    }

    // The package file to write, asked in that folder; empty when cancelled.
    virtual QString cl_fAskPackageFile(const QString &folder) = 0;
    // The place of the USB disk chosen in the PLC frame's list (-1 when
    // none), with the text the list shows for it.
    virtual int cl_fChosenUSBDisk(QString *shownText) const = 0;
    // Closes the toolbar window the USB-stick command was started from.
    virtual void cl_fCloseToolWindow() = 0;
};

} // namespace lumera

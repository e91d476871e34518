#pragma once

#include "build/buildpipeline.h"
#include "build/pipelinehost.h"
#include "platform/removabledrives.h"
#include "tests/build/programfixture.h"

#include <QList>
#include <QString>

#include <functional>

namespace lumera::test {

// A build project with the build driver: it answers the driver as the
// editor does and records what the driver did (the busy flag and the build
// state, the waits, the PLC buttons, the status panel, the simulation mode,
// the tool window) and asked (the package file, the chosen USB disk).
class PipelineProject : public BuildProject, public _cl_pipelineHost
{
public:
    // Over the build fixture's command library, or the library file given.
    explicit PipelineProject(const QString &library = QString());
    ~PipelineProject() override;

    bool cl_fBusy() const override { return cl_vBusy; }
    void cl_fSetBusy(bool busy) override { cl_vBusy = busy; }
    void cl_fSetBuildStatus(const QString &text) override { cl_vStatus = text; }
    void cl_fWaitMs(int ms) override;
    void cl_fEnablePLCButtons() override { ++cl_vButtonsEnabled; }
    int cl_fFindEntryCount() const override { return cl_vFindings.size(); }
    void cl_fStatusCPUType(int cpuType) override { cl_vStatusCpu = cpuType; }
    void cl_fStatusMemoryUsage(int blockBytes, int programBytes) override;
    int cl_fLinkMode() const override { return cl_vMode; }
    void cl_fSimulationStarted() override;
    void cl_fSimulationEnded() override;
    void cl_fStopSimulation() override;
    qint32 cl_fProjectNumber() const override { return cl_vProjectNumber; }
    QString cl_fProjectFile() const override { return cl_vProjectFile; }
    bool cl_fRestorePassword(QString *password) const override;
    QString cl_fAskPackageFile(const QString &folder) override;
    int cl_fChosenUSBDisk(QString *shownText) const override;
    void cl_fCloseToolWindow() override { ++cl_vWindowsClosed; }

    // The CPU of the project records the marker a real CPU class records.
    void markCpu();
    // A small program for a CPU type: a contact and a coil on the main page,
    // the oscillator bit the templates read, the CPU marked.
    void smallProgram(int cpuType);

    // Whether a message with that text (and level) was given.
    bool warned(const QString &text, int level = -1) const;
    QStringList warningTexts() const;

    bool cl_vBusy = false;
    QString cl_vStatus;
    QList<int> cl_vWaits;
    // Runs at each wait the driver asks for: what happens meanwhile.
    std::function<void()> cl_vOnWait;
    int cl_vButtonsEnabled = 0;
    int cl_vStatusCpu = -2;
    int cl_vStatusData = -1;
    int cl_vStatusProgram = -1;
    int cl_vMode = 0;
    int cl_vSimulationsStarted = 0;
    int cl_vSimulationsEnded = 0;
    qint32 cl_vProjectNumber = 4711;
    bool cl_vRestoreActive = false;
    QString cl_vRestorePassword;
    QString cl_vPackageAnswer; // the file the package question answers
    QString cl_vAskedFolder;
    // The list of USB disks as the PLC frame shows it, and the place chosen.
    QStringList cl_vDiskList;
    int cl_vChosenDisk = -1;
    int cl_vWindowsClosed = 0;
    _cl_buildPipeline cl_vPipeline{&cl_vGen, this, this};
};

// The compiler folder below the data folder, with a trailing '/'.
QString compilerFolder();
// Removes what a build left in the data folder's compiler folder.
void clearCompilerFolder();
// A small shell script as a tool; true when written and executable.
bool writeScript(const QString &path, const QString &body);

// A machine whose only volumes are the ones given, for the USB-stick output.
class FakeDrives : public RemovableDrives
{
public:
    FakeDrives() { RemovableDrives::cl_fSetInstance(this); }
    ~FakeDrives() override { RemovableDrives::cl_fSetInstance(nullptr); }
    QList<RemovableDrive> cl_fVolumes() const override { return cl_vVolumes; }

    // A removable USB volume mounted at root whose device holds the sector.
    RemovableDrive &add(const QString &root, const QString &kernelType, const QByteArray &bootSector);

    QList<RemovableDrive> cl_vVolumes;
};

// Boot sectors of a FAT32 and a FAT16 volume.
QByteArray fat32BootSector();
QByteArray fat16BootSector();

} // namespace lumera::test

/*
 * Stands in for the editor around a build pipeline, and supplies the programs, tools and drives
 * its tests need. The pipeline calls back into the project, which stores what it is told in plain
 * fields and answers questions from fields the test set beforehand. The simulation mode is shared
 * state: the started, ended and stop callbacks write it and cl_fLinkMode reports it. Scripts
 * replace external tools, and fake drives pair a mount folder with a device file holding a
 * hand-made boot sector.
 */
#include "tests/build/pipelinefixture.h"

#include "core/globalenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace lumera::test {

PipelineProject::PipelineProject(const QString &library) : BuildProject(library) {}

PipelineProject::~PipelineProject()
{
    // The simulator is closed while this host is still whole, because the pipeline holds a pointer
    // to it.
    cl_vPipeline.cl_fCloseSimulatorQuietly();
}

void PipelineProject::cl_fWaitMs(int ms)
{
    // No time passes here: the wait is noted, the test's hook runs, and pending events are then
    // delivered once.
    cl_vWaits.append(ms);
    if (cl_vOnWait)
        cl_vOnWait();
    QCoreApplication::processEvents();
}

void PipelineProject::cl_fStatusMemoryUsage(int blockBytes, int programBytes)
{
    cl_vStatusData = blockBytes;
    cl_vStatusProgram = programBytes;
}

void PipelineProject::cl_fSimulationStarted()
{
    cl_vMode = 1;
    ++cl_vSimulationsStarted;
}

void PipelineProject::cl_fSimulationEnded()
{
    cl_vMode = 0;
    ++cl_vSimulationsEnded;
}

void PipelineProject::cl_fStopSimulation()
{
    // The mode is cleared before close() kills the process, so code reacting to its end finds the
    // simulation already off. The ended counter is left alone.
    cl_vMode = 0;
    QProcess *simulator = cl_vPipeline.cl_fSimulatorProcess();
    if (simulator && simulator->state() != QProcess::NotRunning)
        simulator->close();
}

bool PipelineProject::cl_fRestorePassword(QString *password) const
{
    // On false the caller's password is left as it was.
    if (!cl_vRestoreActive)
        return false;
    *password = cl_vRestorePassword;
    return true;
}

QString PipelineProject::cl_fAskPackageFile(const QString &folder)
{
    cl_vAskedFolder = folder;
    return cl_vPackageAnswer;
}

void PipelineProject::markCpu()
{
    // Slot 0 must already hold the fixture's RecordingModule, so cpu() comes first, as in
    // smallProgram.
    auto *cpu = static_cast<RecordingModule *>(cl_vKonfig->cl_oSlotlar.value(0).cl_oModul);
    cpu->cl_vMarkers = QStringList{QStringLiteral("CPUModulvar")};
}

void PipelineProject::smallProgram(int cpuType)
{
    cpu(cpuType);
    markCpu();
    operand(QStringLiteral("CPU_Osc_1ms"), QStringLiteral("Bit"));
    _cl_layer *main = page();
    rung(main, {place(main, 0, 0, 1, {"Basla"}), place(main, 1, 1, 1, {"Calis"})});
}

// With the default choice of -1 the shown text is empty, since value() gives an empty string
// outside the list.
int PipelineProject::cl_fChosenUSBDisk(QString *shownText) const
{
    *shownText = cl_vDiskList.value(cl_vChosenDisk);
    return cl_vChosenDisk;
}

bool PipelineProject::warned(const QString &text, int level) const
{
    // A negative level matches a message of any level.
    for (const Message &message : cl_vWarnings) {
        if (message.text == text && (level < 0 || message.level == level))
            return true;
    }
    return false;
}

QStringList PipelineProject::warningTexts() const
{
    QStringList texts;
    for (const Message &message : cl_vWarnings)
        texts << QStringLiteral("%1 (%2)").arg(message.text).arg(message.level);
    return texts;
}

QString compilerFolder()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/");
}

void clearCompilerFolder()
{
    // Templates put there by installCompilerFolder go too, so it has to run again before a build
    // that needs them.
    QDir(compilerFolder()).removeRecursively();
}

bool writeScript(const QString &path, const QString &body)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QByteArrayLiteral("#!/bin/sh\n") + body.toUtf8() + '\n');
    // Closing flushes the script to disk before it is made executable.
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// For root /tmp/usb the name and label are "usb" and the sector goes to /tmp/usb.device, beside
// the mount folder. Use the returned reference before the next add, which may move the list's
// elements.
RemovableDrive &FakeDrives::add(const QString &root, const QString &kernelType, const QByteArray &bootSector)
{
    RemovableDrive drive;
    drive.cl_vRootPath = root;
    drive.cl_vDisplayName = QFileInfo(root).fileName();
    drive.cl_vLabel = drive.cl_vDisplayName;
    drive.cl_vFileSystemType = kernelType;
    drive.cl_vDevice = root + QStringLiteral(".device");
    drive.cl_vRemovable = true;
    drive.cl_vUsb = true;
    QDir().mkpath(root);
    QFile device(drive.cl_vDevice);
    if (device.open(QIODevice::WriteOnly))
        device.write(bootSector);
    cl_vVolumes.append(drive);
    return cl_vVolumes.last();
}

namespace {

QByteArray bootSector(quint16 reserved, quint16 rootEntries, quint32 total, quint32 fatSize,
                      quint8 perCluster, bool fat32)
{
    QByteArray sector(512, '\0');
    const auto put16 = [&sector](int at, quint32 value) {
        sector[at] = char(value & 0xff);
        sector[at + 1] = char((value >> 8) & 0xff);
    };
    // Low half first, so the fields are little-endian: 15000000 (0xE4E1C0) is stored as C0 E1 E4
    // 00.
    const auto put32 = [&put16](int at, quint32 value) {
        put16(at, value & 0xffff);
        put16(at + 2, value >> 16);
    };
    put16(11, 512);
    sector[13] = char(perCluster);
    put16(14, reserved);
    sector[16] = 2;
    put16(17, rootEntries);
    put32(32, total);
    // FAT32 keeps its FAT size in the 32-bit field at 36 and leaves the 16-bit one at 22 zero;
    // FAT16 uses the field at 22.
    if (fat32) {
        put32(36, fatSize);
        sector.replace(82, 8, "FAT32   ");
    } else {
        put16(22, fatSize);
        sector.replace(54, 8, "FAT16   ");
    }
    sector[510] = char(0x55);
    sector[511] = char(0xAA);
    return sector;
}

} // namespace

QByteArray fat32BootSector()
{
    // The sizes agree with the type: (15000000 - 32 - 2 * 14648) / 8 gives 1871334 clusters, above
    // the FAT16 limit of 65524.
    return bootSector(32, 0, 15000000, 14648, 8, true);
}

QByteArray fat16BootSector()
{
    // 512 root entries of 32 bytes fill 32 sectors, so (200000 - 4 - 32 - 2 * 196) / 4 gives 49893
    // clusters, within the FAT16 range of 4085 to 65524.
    return bootSector(4, 512, 200000, 196, 4, false);
}

} // namespace lumera::test

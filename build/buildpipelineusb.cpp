// The USB-stick update folder of _cl_buildPipeline: the project built, its
// image sealed by the cipher tool, and the sealed program, the firmware and
// bootloader images of the CPU type and the panel bitmaps copied into the
// "update" folder of a FAT32 stick, where a controller takes them without a
// connection. Paths on the stick are absolute: the program's current folder
// is never moved there.
#include "build/buildhost.h"
#include "build/buildpipeline.h"
#include "build/codegenerator.h"
#include "build/cpuversions.h"
#include "build/pipelinehost.h"
#include "build/toolrunner.h"
#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/panelimage.h"
#include "core/wholecharacters.h"
#include "platform/folderswap.h"
#include "platform/removabledrives.h"
#include "platform/safesavefile.h"
#include "platform/systemreason.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace lumera {

namespace {

// The firmware and bootloader images of CPU types 1 to 6 below the data
// folder: stem, version and extension make the file name.
const char *const kFirmwareStems[6] = {
    "plcfirmware/RLQ_X/RLQ_164core_V",   "plcfirmware/RLQ2_X/RLQ_2118core_V",
    "plcfirmware/RLQ3_X/RLQ_2108core_V", "plcfirmware/RLQ286UA/RLQ_286core_V",
    "plcfirmware/RLQ244L/RLQ_244core_V", "plcfirmware/RLQ276TC/RLQ_276core_V"};
const char *const kBootloaderStems[6] = {
    "plcfirmware/RLQ_X/PLCboot_164_V",   "plcfirmware/RLQ2_X/PLCboot_2118_V",
    "plcfirmware/RLQ3_X/PLCboot_2108_V", "plcfirmware/RLQ286UA/PLCboot_286_V",
    "plcfirmware/RLQ244L/PLCboot_244_V", "plcfirmware/RLQ276TC/PLCboot_276_V"};

QString sealedProgram()
{
    return _cl_buildPipeline::cl_fCompilerFolder() + QStringLiteral("app_V0100.usr");
}

} // namespace

QString _cl_buildPipeline::cl_fUSBDiskText(const RemovableDrive &drive)
{
    QString root = drive.cl_vRootPath;
    if (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return drive.cl_vDisplayName + QStringLiteral(" (") + root + QLatin1Char(')');
}

QString _cl_buildPipeline::cl_fNoUSBDiskText()
{
    return tr("Takılı bir USB disk bulunamadı. Bir USB disk takıp \"USB Download\" düğmesine yeniden "
              "basınız; disk listede görününce seçip \"USB Drive hazırla\" ile devam ediniz.");
}

QString _cl_buildPipeline::cl_fFirmwareFile(int cpuType)
{
    if (cpuType < 1 || cpuType > 6)
        return QString();
    return cl_oGlobalEnv->cl_vAppDataPath + QLatin1String(kFirmwareStems[cpuType - 1]) +
           QString::number(cl_fFirmwareVersion(cpuType)) + QStringLiteral(".bin");
}

QString _cl_buildPipeline::cl_fBootloaderFile(int cpuType)
{
    if (cpuType < 1 || cpuType > 6)
        return QString();
    return cl_oGlobalEnv->cl_vAppDataPath + QLatin1String(kBootloaderStems[cpuType - 1]) +
           QString::number(cpuversions::bootloader(cpuType)) + QStringLiteral(".bot");
}

QString _cl_buildPipeline::cl_fUSBFailure(const QString &reason)
{
    QString text = tr("USB Disk üzerinde işlem yapılamıyor!");
    if (!reason.isEmpty())
        text += QStringLiteral(" (") + reason + QLatin1Char(')');
    // The new folder is made beside the stick's update folder and takes its
    // place only whole: a failure leaves the stick as it was.
    return text + QLatin1Char('\n') +
           (cl_vUSBHadUpdate ? tr("Diskteki önceki güncelleme klasörü olduğu gibi duruyor.")
                             : tr("Diske güncelleme klasörü yazılmadı."));
}

bool _cl_buildPipeline::cl_fUSBFileCopy(const QString &source, const QString &destination)
{
    // Written whole, with every byte known to be on the stick, or not at all.
    // Only a regular file within a program image's bound. The failure names
    // the file it is about: the one not read, or the one not written.
    QByteArray bytes;
    QString reason;
    QString file = source;
    if (BoundedFile::cl_fRead(source, BoundedFile::Kind::ProgramImage, &bytes, &reason)) {
        file = destination;
        SafeSaveFile::cl_fWriteWhole(destination, bytes, &reason);
    }
    if (!reason.isEmpty()) {
        cl_fUSBStops(cl_fUSBFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), reason)));
        return false;
    }
    return true;
}

void _cl_buildPipeline::cl_fUSBStops(const QString &message)
{
    // The banner goes after a while; the find list keeps what went wrong.
    cl_vBuild->cl_fAddFindEntry(-1, 0, QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')), -1);
    cl_vBuild->cl_fShowFindList();
    cl_fMessage(message, 1);
}

bool _cl_buildPipeline::cl_fResimleriKopyala(const QString &folder)
{
    const auto destination = [&folder](const _cl_panelImageEntry &entry) {
        return folder + QLatin1Char('/') + _cl_wholeCharacters::cl_fLeft(QFileInfo(entry.cl_vFilePath).baseName(), 40) +
               QStringLiteral(".bmp");
    };
    const _cl_panelResources &panel = cl_vGen->cl_vPanelResources;
    for (const _cl_panelImageEntry &entry : panel.cl_vImages) {
        if (!cl_fUSBFileCopy(entry.cl_vFilePath, destination(entry)))
            return false;
    }
    // Text tables name a bitmap once per use: each name is copied once, and
    // only the entries of number 0 are files.
    QSet<QString> copied;
    const _cl_panelImageMap &tables = panel.cl_vImageMap;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        for (const _cl_panelImageEntry &entry : it.value()) {
            if (entry.cl_vFlag != 0 || copied.contains(entry.cl_vFileName))
                continue;
            copied.insert(entry.cl_vFileName);
            if (!cl_fUSBFileCopy(entry.cl_vFilePath, destination(entry)))
                return false;
        }
    }
    return true;
}

bool _cl_buildPipeline::cl_fRunCipherTool(QString *failure)
{
    QFile::remove(sealedProgram());
    QProcess tool;
    _cl_toolRunner::cl_fPrepareEnvironment(&tool);
    tool.setWorkingDirectory(cl_fCompilerFolder());
    tool.start(cl_fCompilerFolder() + QStringLiteral("blobseal"),
               {QStringLiteral("-i"), QStringLiteral("ladder.bin"), QStringLiteral("-o"),
                QStringLiteral("app"), QStringLiteral("-t"), QStringLiteral("0000"), QStringLiteral("-v"),
                QStringLiteral("0100")},
               QIODevice::ReadWrite);
    if (!tool.waitForFinished(cl_vCipherWait) && tool.state() != QProcess::NotRunning) {
        // Overran its time: stopped, and the stick is not touched.
        tool.kill();
        tool.waitForFinished();
        qCDebug(cl_vBuildLog).noquote() << QStringLiteral("the cipher tool did not end in time");
        QFile::remove(sealedProgram());
        *failure = tr("%1 saniye içinde bitmedi").arg(cl_vCipherWait / 1000);
        return false;
    }
    const QString report = QString::fromLocal8Bit(tool.readAll());
    qCDebug(cl_vBuildLog).noquote() << report;
    if (tool.error() != QProcess::FailedToStart && tool.exitStatus() == QProcess::NormalExit &&
        tool.exitCode() == 0 && QFileInfo::exists(sealedProgram()))
        return true;
    // The tool leaves what it wrote of a file it could not finish; a sealed
    // program of this run is whole or not there. Its own words say why.
    QFile::remove(sealedProgram());
    if (tool.error() == QProcess::FailedToStart) {
        *failure = tr("%1 çalıştırılamadı (%2)")
                       .arg(QDir::toNativeSeparators(cl_fCompilerFolder() + QStringLiteral("blobseal")),
                            SystemReason::cl_fOf(tool.errorString()));
        return false;
    }
    QString error;
    for (const QString &line : report.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QLatin1String("ERROR:")))
            error = line.trimmed().mid(6).trimmed();
    *failure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sealedProgram()),
                                            error.isEmpty() ? tr("kriptolu program yazılmadı") : error);
    return false;
}

void _cl_buildPipeline::cl_fUSBDriveYap()
{
    if (cl_fRefuseWhileRunning())
        return;
    RunningEntry running(*this);
    const auto stop = [this](const QString &message) {
        if (!message.isEmpty())
            cl_fMessage(message, 1);
        cl_vHost->cl_fCloseToolWindow();
    };

    // The stick chosen in the list: the disk at its place, as long as it is
    // still the one the list showed there (a stick pulled since could put
    // another disk at that place).
    QString shown;
    const int index = cl_vHost->cl_fChosenUSBDisk(&shown);
    RemovableDrives *drives = RemovableDrives::cl_fInstance();
    const QList<RemovableDrive> disks = drives->cl_fListUSBDisks();
    // The refusal says why and what the user can do about it: "cannot be
    // used" alone sends the user looking for a fault in a disk that is not
    // there.
    if (disks.isEmpty() || index < 0)
        return stop(tr("Disk kullanılamıyor!") + QLatin1Char('\n') + cl_fNoUSBDiskText());
    if (index >= disks.size() || cl_fUSBDiskText(disks.at(index)) != shown)
        return stop(tr("Disk kullanılamıyor!") + QLatin1Char('\n') +
                    tr("Listede seçili USB disk artık takılı değil. \"USB Download\" düğmesine yeniden "
                       "basıp listeyi yenileyiniz, sonra diski listeden seçiniz."));
    const auto disk = disks.cbegin() + index;
    const QString fileSystem = drives->cl_fFileSystemName(*disk);
    qCDebug(cl_vBuildLog).noquote() << QStringLiteral("USB disk file system:") << fileSystem;
    if (fileSystem != QLatin1String("FAT32"))
        return stop(tr("Seçili disk FAT32'ye göre formatlanmış olmalıdır!. Şu anki biçim : ") + fileSystem);

    // Everything the folder is made of must be there before anything is
    // built or the stick is touched.
    const int cpu = cl_vGen->cl_fCPUTipKodu();
    if (!cl_fCheckCPU(cpu))
        return stop(QString());
    if (cpu == 0)
        return stop(tr("Bu CPU için USB güncelleme klasörü hazırlanamaz!"));
    QString installProblem;
    if (!cl_fInstallCompilerFolder(&installProblem)) {
        cl_vBuild->cl_fAddFindEntry(-1, 0, installProblem, -1);
        cl_vBuild->cl_fShowFindList();
        return stop(QString());
    }
    // The firmware and bootloader images are the maker's files and come
    // with no installation: the refusal names the image and the folder it
    // is looked for in, each on a line of its own so neither is cut.
    const QString images[] = {cl_fFirmwareFile(cpu), cl_fBootloaderFile(cpu)};
    const QString kinds[] = {tr("Firmware dosyası bulunamadı: %1"), tr("Bootloader dosyası bulunamadı: %1")};
    for (int i = 0; i < 2; ++i) {
        const QFileInfo image(images[i]);
        if (!image.isFile())
            return stop(kinds[i].arg(image.fileName()) + QLatin1Char('\n') +
                        tr("Üreticinin dosyasını şu klasöre koyunuz:") + QLatin1Char('\n') +
                        QDir::toNativeSeparators(image.absolutePath()));
    }
    const QString cipher = cl_fCompilerFolder() + QStringLiteral("blobseal");
    if (!QFileInfo(cipher).isFile())
        return stop(tr("Dosya bulunamadı: %1").arg(QDir::toNativeSeparators(cipher)));

    if (!cl_fBuildImage())
        return; // the pipeline has reported; the window stays open
    QString cipherFailure;
    if (!cl_fRunCipherTool(&cipherFailure)) {
        cl_fUSBStops(tr("Kripto hatası!") + QLatin1Char('\n') + cipherFailure);
        return stop(QString());
    }

    // The new update folder is filled beside the stick's one and takes its
    // place in one step once it is whole: a full stick, or one pulled out
    // on the way, keeps its earlier update rather than half of a new one.
    const QString folder = QDir(disk->cl_vRootPath).filePath(QStringLiteral("update"));
    const QFileInfo earlier(folder);
    cl_vUSBHadUpdate = earlier.isDir();
    // Something else under the folder's name is the user's, not an update.
    if (earlier.exists() && !earlier.isDir())
        return stop(cl_fUSBFailure(tr("\"update\" bir klasör değil")));
    QString reason;
    const QString staging = FolderSwap::cl_fPrepare(folder, &reason);
    if (staging.isEmpty()) {
        cl_fUSBStops(cl_fUSBFailure(QStringLiteral("%1: %2").arg(
            QDir::toNativeSeparators(FolderSwap::cl_fStagingOf(folder)), reason)));
        return stop(QString());
    }
    cl_vHost->cl_fWaitMs(500);
    if (!cl_fUSBFileCopy(sealedProgram(), staging + QStringLiteral("/app.usr")) ||
        !cl_fUSBFileCopy(cl_fFirmwareFile(cpu), staging + QStringLiteral("/firmware.bin")) ||
        !cl_fUSBFileCopy(cl_fBootloaderFile(cpu), staging + QStringLiteral("/boot.bot")) ||
        !cl_fResimleriKopyala(staging)) {
        FolderSwap::cl_fDiscard(folder);
        return stop(QString());
    }
    if (!FolderSwap::cl_fReplace(folder, &reason)) {
        FolderSwap::cl_fDiscard(folder);
        cl_fUSBStops(cl_fUSBFailure(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), reason)));
        return stop(QString());
    }
    // Where the update went: the banner goes after a while, the find list
    // keeps the place (the stick may be one of several, or a folder).
    const QString done = tr("Dosyalar başarıyla kopyalandı: %1").arg(QDir::toNativeSeparators(folder));
    cl_vBuild->cl_fAddFindEntry(-1, 0, done, -1);
    cl_fMessage(done, 0);
    cl_vHost->cl_fCloseToolWindow();
}

} // namespace lumera

// The compiled-file package download of _cl_DeviceObject: the package is read
// field by field, checked against the connected controller's CPU type and
// firmware, its panel image files unpacked below "compiler/temp/", and its
// program and project copy downloaded.

#include "core/boundedfile.h"
#include "core/globalenv.h"
#include "core/packagemarker.h"
#include "link/consoletext.h"
#include "link/deviceobject.h"
#include "link/linklog.h"
#include "platform/safesavefile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumera {

namespace {
// More entries than any panel has: a count beyond it means a damaged package.
constexpr qint32 largestCount = 100000;

QString programFolder()
{
    return _cl_DeviceObject::cl_vProgramFolder.isEmpty()
               ? cl_oGlobalEnv->cl_vAppDataPath
               : _cl_DeviceObject::cl_vProgramFolder;
}

// The package names the file the controller keeps; only its last path element
// is used, and only when it can go into a console line.
QString fileNameOf(const QString &stored)
{
    const int cut = qMax(stored.lastIndexOf(QLatin1Char('/')), stored.lastIndexOf(QLatin1Char('\\')));
    const QString name = stored.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        !ConsoleText::cl_fIsSafe(name) || name.contains(QLatin1Char(' ')))
        return QString();
    return name;
}

// One image entry as stored: file name, second text, flag, first text, then
// its data (always in the static list, in a group only when the first text is
// set). False when the stream ran out; an entry whose name is refused comes
// back nameless. `withData` tells whether the entry carries a file.
bool readEntry(QDataStream &stream, bool alwaysData, _cl_panelImageEntry *entry, QByteArray *data,
               bool *withData)
{
    QString name;
    qint32 flag = 0;
    stream >> name >> entry->cl_vSecondText >> flag >> entry->cl_vFirstText;
    *withData = alwaysData || !entry->cl_vFirstText.isEmpty();
    if (*withData)
        stream >> *data;
    if (stream.status() != QDataStream::Ok)
        return false;
    entry->cl_vFlag = flag;
    entry->cl_vFileName = fileNameOf(name);
    if (entry->cl_vFileName.isEmpty())
        qCDebug(cl_vLinkLog) << "package image name refused:" << name;
    return true;
}

// Writes one unpacked image and checks that the file holds as many bytes as
// the package gave; empty when it does, else the file name and the reason
// (the system's own words for a full disk).
QString unpack(const QString &path, const QString &name, const QByteArray &data)
{
    QString error;
    if (!SafeSaveFile::cl_fWriteWhole(path, data, &error))
        return name + QStringLiteral(": ") + error;
    const qint64 size = QFileInfo(path).size();
    if (size != data.size())
        return name + QStringLiteral(": ") +
               _cl_DeviceObject::tr("%1 / %2 bayt yazılabildi").arg(size).arg(data.size());
    return QString();
}

int countOf(QDataStream &stream)
{
    qint32 count = 0;
    stream >> count;
    return stream.status() == QDataStream::Ok && count >= 0 && count <= largestCount ? count : -1;
}

QString firmwareFileStart(int cpuType)
{
    switch (cpuType) {
    case 0:
        return QStringLiteral("plcfirmware/Archive/RZV_X96/PLCcore_V");
    case 1:
        return QStringLiteral("plcfirmware/Archive/RLQ_X/RLQ_164core_V");
    case 2:
        return QStringLiteral("plcfirmware/Archive/RLQ2_X/RLQ_2118core_V");
    case 3:
        return QStringLiteral("plcfirmware/Archive/RLQ3_X/RLQ_2108core_V");
    case 6:
        return QStringLiteral("plcfirmware/Archive/RLQ276TC/RLQ_276core_V");
    default:
        return QString();
    }
}
} // namespace

void _cl_DeviceObject::cl_fDownloadPackage(const QString &path)
{
    cl_vFailureReason.clear();
    // A package holds an image and a project copy: only a regular file
    // within a project's bound.
    BoundedFile file;
    if (!file.cl_fOpen(path, BoundedFile::Kind::Project)) {
        cl_vFailureReason = QFileInfo(path).fileName() + QStringLiteral(": ") + file.cl_fReason();
        cl_fEmit(cl_ePackageFileMissing);
        return;
    }
    // The model table's firmware family is the CPU type code of the model.
    const int controllerCpu = cl_oGlobalEnv->cl_fPlcModel(cl_vPlcModel).cl_vFirmwareFamily;
    const int controllerFirmware = cl_fFirmwareNumber();

    QDataStream stream(file.cl_fDevice());
    stream.setVersion(QDataStream::Qt_5_15);
    qint32 stamp = 0;
    QByteArray project;
    QString identity;
    qint32 cpuType = 0;
    stream >> stamp >> project >> identity >> cpuType;

    bool readable = stream.status() == QDataStream::Ok;
    const bool withPanel = cpuType >= 1 && cpuType <= 6;
    _cl_panelImageList statics;
    _cl_panelImageMap dynamics;
    const QString temp = programFolder() + QStringLiteral("compiler/temp/");
    // Every image is unpacked and checked before anything is sent: after the
    // first one that does not reach the disk whole, no more are written and
    // the download stops with the reason.
    QString unpackFailure;
    const auto take = [&](_cl_panelImageEntry &entry, const QByteArray &data, bool withData) {
        if (!withData || entry.cl_vFileName.isEmpty())
            return;
        entry.cl_vFilePath = temp + entry.cl_vFileName;
        if (unpackFailure.isEmpty())
            unpackFailure = unpack(entry.cl_vFilePath, entry.cl_vFileName, data);
    };
    if (readable && withPanel) {
        QDir().mkpath(temp);
        _cl_globalEnv::cl_fDeleteMatchingFiles(temp);
        const int count = countOf(stream);
        readable = count >= 0;
        for (int i = 0; readable && i < count; ++i) {
            _cl_panelImageEntry entry;
            QByteArray data;
            bool withData = false;
            readable = readEntry(stream, true, &entry, &data, &withData);
            take(entry, data, readable && withData);
            if (readable && !entry.cl_vFileName.isEmpty())
                statics.append(entry);
        }
        const int groups = readable ? countOf(stream) : -1;
        readable = readable && groups >= 0;
        for (int g = 0; readable && g < groups; ++g) {
            QString key;
            stream >> key;
            const int entries = countOf(stream);
            readable = entries >= 0;
            _cl_panelImageList list;
            for (int i = 0; readable && i < entries; ++i) {
                _cl_panelImageEntry entry;
                QByteArray data;
                bool withData = false;
                readable = readEntry(stream, false, &entry, &data, &withData);
                take(entry, data, readable && withData);
                if (readable && !entry.cl_vFileName.isEmpty())
                    list.append(entry);
            }
            if (readable)
                dynamics.insert(key, list);
        }
    }
    qint32 requiredFirmware = 0;
    QByteArray image;
    if (readable)
        stream >> requiredFirmware >> image;
    // A short or damaged package is refused before anything is downloaded.
    if (!readable || stream.status() != QDataStream::Ok || image.isEmpty()) {
        qCDebug(cl_vLinkLog) << "package damaged or truncated:" << path;
        cl_vFailureReason =
            QFileInfo(path).fileName() + QStringLiteral(": ") + tr("paket dosyası bozuk ya da eksik.");
        cl_fEmit(cl_ePackageFileMissing);
        return;
    }
    if (!unpackFailure.isEmpty()) {
        // Nothing was sent; what was unpacked goes, so the disk keeps its room.
        qCDebug(cl_vLinkLog) << "package images not unpacked:" << unpackFailure;
        _cl_globalEnv::cl_fDeleteMatchingFiles(temp);
        cl_vFailureReason = unpackFailure;
        cl_fEmit(cl_eProgramNotLoaded);
        return;
    }
    cl_vPackageFirmware = requiredFirmware;
    // The panel files of the package serve its own download, and no other.
    cl_vPackagePanel.cl_vImages = statics;
    cl_vPackagePanel.cl_vImageMap = dynamics;

    if (cpuType != controllerCpu) {
        cl_fEmit(cl_ePackageForOtherModel);
        return;
    }
    if (controllerFirmware != cl_vPackageFirmware && controllerFirmware < 600) {
        const QString start = firmwareFileStart(cpuType);
        // No archive is known for this CPU type: offer no file rather than
        // the one a previous package named.
        cl_vFirmwareFile = start.isEmpty() ? QString()
                                           : programFolder() + start + QString::number(cl_vPackageFirmware) +
                                                 QStringLiteral(".bin");
        cl_fEmit(cl_eFirmwareUpdateNeeded);
        return;
    }

    cl_vTransferKind = 1;
    bool loaded = false;
    if (!cl_vConnected || !cl_oTCPTelnet) {
        // The card waits for an outcome: a controller that is not there is one.
        cl_vFailureReason = cl_fNoConsoleText();
        cl_fEmit(cl_eProgramNotLoaded);
    } else if (cl_fProgramRun(image, quint16(stamp & 0xffff), withPanel ? &cl_vPackagePanel : nullptr,
                              project.size())) {
        cl_fEmit(cl_eLogicLoaded);
        cl_fEmit(cl_eDownloadFinished);
        loaded = true;
    } else {
        cl_fEmit(cl_eProgramNotLoaded);
    }
    // The project copy follows only a program that was taken.
    if (loaded) {
        if (identity != QLatin1String(cl_cPackageMarker))
            cl_fDownloadProjectFile(project, identity);
        else
            cl_fEmit(cl_eProgramLoaded);
    }
    _cl_globalEnv::cl_fDeleteMatchingFiles(temp);
}

} // namespace lumera

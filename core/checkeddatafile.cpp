#include "core/checkeddatafile.h"

#include "core/logcategories.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace lumera {

namespace {

constexpr qint64 kChunk = 1 << 20;

// MD5 of the first `length` bytes of an open file, read in chunks so that
// projects of any size are hashed whole.
bool hashPrefix(QFile &file, qint64 length, QByteArray &digest)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.seek(0))
        return false;
    QByteArray chunk;
    while (length > 0) {
        chunk = file.read(qMin(length, kChunk));
        if (chunk.isEmpty())
            return false;
        hash.addData(chunk);
        length -= chunk.size();
    }
    digest = hash.result();
    return true;
}

// Pushes the file's data to the disk before it is renamed into place, so that
// a power loss cannot leave an empty file under the project's name.
bool syncFile(QFile &file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void debugLine(const char *text)
{
    qCDebug(cl_vCoreLog).noquote() << QString::fromUtf8(text);
}

} // namespace

QString _cl_checkedDataFile::cl_fTemporaryName(const QString &projectFile)
{
    return QFileInfo(projectFile).absolutePath() + QStringLiteral("/.lumera-save-XXXXXX.tmp");
}

void _cl_checkedDataFile::cl_fDropTemporary()
{
    cl_vStream.setDevice(nullptr);
    cl_vFile.close();
    if (!cl_vTemporaryName.isEmpty())
        QFile::remove(cl_vTemporaryName);
    cl_vTemporaryName.clear();
}

QString _cl_checkedDataFile::cl_fBackupName(const QString &projectFile)
{
    const QFileInfo info(projectFile);
    return info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral("_bck.zvb");
}

bool _cl_checkedDataFile::cl_fOpen(const QString &projectFile)
{
    cl_fDropTemporary();
    // The file is made under a name no file of the folder has (it is created
    // exclusively), so no file of the user's is ever replaced or removed.
    // This object removes it itself: on a failed save, and never after the
    // rename has given it the project's name.
    cl_vFile.setAutoRemove(false);
    cl_vFile.setFileTemplate(cl_fTemporaryName(projectFile));
    if (!cl_fStepAllowed(Step::Create) || !cl_vFile.open()) {
        cl_vFile.close();
        debugLine("Dosya oluşturulamadı!");
        return false;
    }
    cl_vTemporaryName = cl_vFile.fileName();
    cl_vStream.setDevice(&cl_vFile);
    cl_vStream.resetStatus();
    return true;
}

bool _cl_checkedDataFile::cl_fWriteTrailer()
{
    if (!cl_vFile.isOpen() || cl_vStream.status() != QDataStream::Ok || !cl_vFile.flush())
        return false;
    QByteArray digest;
    if (!hashPrefix(cl_vFile, cl_vFile.size(), digest) || !cl_fStepAllowed(Step::WriteTrailer))
        return false;
    cl_vStream << digest;
    const bool written = cl_vStream.status() == QDataStream::Ok && syncFile(cl_vFile);
    return written;
}

bool _cl_checkedDataFile::cl_fVerify(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < cl_cTrailerSize)
        return false;
    const qint64 dataSize = file.size() - cl_cTrailerSize;
    QByteArray digest;
    if (!hashPrefix(file, dataSize, digest) || !file.seek(dataSize))
        return false;
    QDataStream stream(&file);
    QByteArray stored;
    stream >> stored;
    return stream.status() == QDataStream::Ok && stored == digest;
}

bool _cl_checkedDataFile::cl_fKeepBackup(const QString &projectFile)
{
    const QFileInfo project(projectFile);
    if (!project.exists() || !project.isFile())
        return true; // the first save of a new project has nothing to keep
    // The new backup is made whole under a name of its own and then renamed
    // onto the backup's name in one step, so that a save that dies on the
    // way leaves the old backup, never none and never half of one.
    const QString backup = cl_fBackupName(projectFile);
    const QString fresh = backup + QStringLiteral(".new");
    if ((QFileInfo::exists(fresh) || QFileInfo(fresh).isSymLink()) &&
        (!cl_fStepAllowed(Step::RemoveOldBackup) || !QFile::remove(fresh)))
        return false;
    if (!cl_fStepAllowed(Step::MakeBackup))
        return false;
    // A second name for the project's data where the file system allows it,
    // else a copy, pushed to the disk before it takes the backup's name.
    const QByteArray from = QFile::encodeName(project.absoluteFilePath());
    const QByteArray to = QFile::encodeName(fresh);
    if (::link(from.constData(), to.constData()) != 0) {
        if (!QFile::copy(project.absoluteFilePath(), fresh))
            return false;
        QFile copy(fresh);
        if (!copy.open(QIODevice::ReadWrite) || !syncFile(copy)) {
            QFile::remove(fresh);
            return false;
        }
    }
    if (std::rename(to.constData(), QFile::encodeName(backup).constData()) != 0) {
        QFile::remove(fresh);
        return false;
    }
    // Renaming a name onto another name of the same file leaves both.
    if (QFileInfo::exists(fresh))
        QFile::remove(fresh);
    return true;
}

bool _cl_checkedDataFile::cl_fCommit(const QString &projectFile)
{
    const bool written = cl_fWriteTrailer();
    cl_vStream.setDevice(nullptr);
    cl_vFile.close();
    if (!written || !cl_fStepAllowed(Step::Verify) || !cl_fVerify(cl_vTemporaryName)) {
        debugLine("chksum yanlış!!");
        cl_fDropTemporary();
        return false;
    }
    debugLine("chksum ok");
    if (!cl_fKeepBackup(projectFile)) {
        debugLine("Yedek dosyası oluşturulamadı!");
        cl_fDropTemporary();
        return false;
    }
    // rename() replaces an existing project atomically: there is no moment
    // without a whole file under the project's name.
    const QString target = QFileInfo(projectFile).absoluteFilePath();
    if (!cl_fStepAllowed(Step::Replace) || std::rename(QFile::encodeName(cl_vTemporaryName).constData(),
                                                       QFile::encodeName(target).constData()) != 0) {
        debugLine("Proje dosyası yerine konulamadı!");
        cl_fDropTemporary();
        return false;
    }
    cl_vTemporaryName.clear();
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

} // namespace lumera

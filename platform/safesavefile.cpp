#include "platform/safesavefile.h"

#include "platform/filemode.h"
#include "platform/filenamelength.h"
#include "platform/landingplace.h"
#include "platform/regularfile.h"
#include "platform/systemreason.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace lumera {

namespace {

// Whether an fsync() failure means that the data may not be on the disk;
// file systems that cannot sync at all say so with these.
bool syncFailureCounts(int error)
{
    return error != EINVAL && error != EROFS && error != ENOTSUP;
}

// Qt's own text when an error has none ("Unknown error").
QString textlessError()
{
    return QFile().errorString();
}

} // namespace

QString SafeSaveFile::cl_fReasonOf(QFileDevice &file)
{
    // A flush that the disk took only in part leaves Qt's error without a
    // text of its own; the rest, pushed once more, fails with the system's
    // reason ("No space left on device").
    if (file.isOpen() && file.error() != QFileDevice::NoError)
        file.flush();
    const QString reason = file.errorString();
    return reason == textlessError() ? tr("dosyanın her baytı yazılamadı") : SystemReason::cl_fOf(reason);
}

bool SafeSaveFile::cl_fFinish(QFileDevice &file, QString *error)
{
    // The buffered tail reaches the file here, where a failure is seen.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        if (error)
            *error = cl_fReasonOf(file);
        return false;
    }
    // Some file systems report a full disk only when the data is synced.
    const int handle = file.handle();
    if (handle >= 0 && ::fsync(handle) != 0) {
        const int reason = errno;
        if (syncFailureCounts(reason)) {
            if (error)
                *error = SystemReason::cl_fText(reason);
            return false;
        }
    }
    return true;
}

SafeSaveFile::SafeSaveFile(const QString &path, Placing placing) : cl_vPath(path), cl_vPlacing(placing) {}

QString SafeSaveFile::cl_fFinalName(const QString &path, Placing placing, QString *error)
{
    // QSaveFile's rules: a folder or a file that may not be written is
    // refused (with the system's reason), and a link is followed to the
    // file it leads to (even one that does not exist yet), so the link
    // itself stays: the rule of every writer (LandingPlace).
    QFileInfo existing(path);
    // A file of its own is never written through a link, nor over anything
    // but the writer's own earlier file (which the rename checks).
    if (placing == Placing::OverOwn)
        return existing.absoluteFilePath();
    if (placing == Placing::OnlyWhereFree) {
        if (existing.exists() || existing.isSymLink()) {
            *error = qt_error_string(EEXIST);
            return QString();
        }
        return existing.absoluteFilePath();
    }
    if (existing.exists() && existing.isDir()) {
        *error = SystemReason::cl_fText(EISDIR);
        return QString();
    }
    if (existing.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0) {
        *error = SystemReason::cl_fText(errno);
        return QString();
    }
    return LandingPlace::cl_fOf(path);
}

int SafeSaveFile::cl_fLongestName(const QString &folder)
{
    const QString sample = folder + QStringLiteral("/x");
    const int added = FileNameLength::cl_fBytes(QFileInfo(HeldTemporary::cl_fNameBeside(sample)).fileName()) -
                      FileNameLength::cl_fBytes(QStringLiteral("x"));
    return FileNameLength::cl_fLongest(folder) - added;
}

QString SafeSaveFile::cl_fNameRefusal(const QString &path)
{
    const QFileInfo file(path);
    const int longest = cl_fLongestName(file.absolutePath());
    const int own = FileNameLength::cl_fBytes(file.fileName());
    if (own <= longest)
        return QString();
    return tr("ad bu klasör için çok uzun: dosya yanında adından uzun geçici bir adla yazılır; dosyanın adı "
              "burada en çok %1 bayt olabilir, bu ad %2 bayt (Türkçe harfler ikişer bayt sayılır)")
        .arg(longest)
        .arg(own);
}

bool SafeSaveFile::cl_fBegin(QIODevice::OpenMode mode, mode_t creationMode)
{
    cl_vError.clear();
    cl_vShortWrite = false;
    cl_vNameTaken = false;
    cl_vChecked.close();
    cl_vFile.close();
    cl_vHeld.cl_fRemove();
    cl_vFinal = cl_fFinalName(cl_vPath, cl_vPlacing, &cl_vError);
    if (cl_vFinal.isEmpty()) {
        cl_vNameTaken = cl_vPlacing == Placing::OnlyWhereFree;
        return false;
    }
    // A replaced file takes its place from a temporary of a longer name:
    // one the folder cannot name is refused with the longest it can.
    if (cl_vPlacing == Placing::Replace) {
        cl_vError = cl_fNameRefusal(cl_vFinal);
        if (!cl_vError.isEmpty())
            return false;
    }
    if (!cl_vHeld.cl_fCreateBeside(cl_vFinal, creationMode, &cl_vError, HeldTemporary::Naming::UnnamedWherePossible))
        return false;
    if (!cl_vFile.open(cl_vHeld.cl_fHandle(), mode | QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        cl_fFail(SystemReason::cl_fOf(cl_vFile.errorString()));
        return false;
    }
    cl_vChecked.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

bool SafeSaveFile::cl_fOpen(QIODevice::OpenMode mode, QFileDevice::Permissions permissions)
{
    // Given permissions hold from the first byte on; else the file keeps the
    // mode of the one it replaces, and a new one follows the umask.
    const FileMode::Kind kind = permissions ? FileMode::Kind::Secret : FileMode::Kind::Ordinary;
    if (!cl_fBegin(mode, FileMode::cl_fCreationMode(QFileInfo(cl_vPath).absoluteFilePath(), kind)))
        return false;
    QString modeError;
    if (permissions ? !cl_vFile.setPermissions(permissions)
                    : !FileMode::cl_fApply(cl_vHeld.cl_fHandle(), cl_vFinal, kind, &modeError)) {
        cl_fFail(permissions ? SystemReason::cl_fOf(cl_vFile.errorString()) : modeError);
        return false;
    }
    return true;
}

qint64 SafeSaveFile::WriteCheck::writeData(const char *data, qint64 length)
{
    if (cl_oOwner->cl_vShortWrite || !cl_oOwner->cl_vFile.isOpen())
        return -1;
    qint64 written = cl_oOwner->cl_vFile.write(data, length);
    // A write taken in part is tried once more for the rest: on a full disk
    // that attempt fails with the reason.
    if (written >= 0 && written < length) {
        const qint64 rest = cl_oOwner->cl_vFile.write(data + written, length - written);
        if (rest > 0)
            written += rest;
    }
    if (written == length)
        return written;
    cl_oOwner->cl_vShortWrite = true;
    if (cl_oOwner->cl_vError.isEmpty() && cl_oOwner->cl_vFile.error() != QFileDevice::NoError)
        cl_oOwner->cl_vError = cl_fReasonOf(cl_oOwner->cl_vFile);
    return -1;
}

void SafeSaveFile::cl_fFail(const QString &reason)
{
    if (cl_vError.isEmpty())
        cl_vError = reason.isEmpty() ? cl_fReasonOf(cl_vFile) : reason;
    cl_vChecked.close();
    cl_vFile.close();
    cl_vHeld.cl_fRemove();
}

void SafeSaveFile::cl_fCancel(const QString &reason)
{
    if (!reason.isEmpty())
        cl_fFail(reason);
    else if (cl_vFile.error() != QFileDevice::NoError)
        cl_fFail(cl_fReasonOf(cl_vFile));
    else if (cl_vShortWrite)
        cl_fFail(tr("dosyanın her baytı yazılamadı"));
    else
        cl_fFail(tr("dosya yazılmadı"));
}

bool SafeSaveFile::cl_fCommit()
{
    if (!cl_vFile.isOpen()) {
        if (cl_vError.isEmpty())
            cl_vError = tr("dosya yazmak için açılamadı");
        return false;
    }
    // A write that was taken only in part: the disk is full (the next write
    // would say so; the file's error string may not).
    if (cl_vShortWrite) {
        cl_fFail(cl_vFile.error() != QFileDevice::NoError ? cl_fReasonOf(cl_vFile)
                                                          : tr("dosyanın her baytı yazılamadı"));
        return false;
    }
    QString reason;
    if (!cl_fFinish(cl_vFile, &reason)) {
        cl_fFail(reason);
        return false;
    }
    cl_vChecked.close();
    cl_vFile.close();
    if (!cl_vHeld.cl_fPutInPlace(cl_vFinal, &reason, cl_vPlacing, &cl_vNameTaken, cl_vOwn)) {
        cl_fFail(reason);
        return false;
    }
    return true;
}

bool SafeSaveFile::cl_fCopy(const QString &source, const QString &target, QString *error, Placing placing,
                            bool *taken, const HeldTemporary::Own &own)
{
    QFile from(source);
    SafeSaveFile file(target, placing);
    file.cl_fSetOwn(own);
    // Only a regular file is copied: a device would give bytes without end,
    // a pipe would hold the copy for ever.
    const RegularFile::Opened opened = RegularFile::cl_fOpen(source);
    bool copied = opened.cl_vFound == RegularFile::Found::Regular &&
                  from.open(opened.cl_vHandle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (!copied) {
        RegularFile::cl_fClose(opened.cl_vHandle);
        file.cl_vError = opened.cl_vFound == RegularFile::Found::Regular
                             ? SystemReason::cl_fOf(from.errorString())
                             : RegularFile::cl_fReason(opened);
    } else
        copied = file.cl_fBegin(QIODevice::WriteOnly, FileMode::cl_fCreationMode(QString(), FileMode::Kind::Secret));
    if (copied) {
        // Before any byte is in it; a file system without modes (a FAT
        // stick) refuses the change, as it refuses QFile::copy's.
        file.cl_vFile.setPermissions(from.permissions());
        QByteArray block(1 << 16, Qt::Uninitialized);
        for (qint64 got; copied && (got = from.read(block.data(), block.size())) != 0;) {
            if (got < 0) {
                file.cl_fCancel(SystemReason::cl_fOf(from.errorString()));
                copied = false;
            } else if (file.cl_fDevice()->write(block.constData(), got) != got) {
                file.cl_fCancel();
                copied = false;
            }
        }
    }
    copied = copied && file.cl_fCommit();
    if (!copied && error)
        *error = file.cl_fErrorString();
    if (taken)
        *taken = !copied && file.cl_fNameTaken();
    return copied;
}

bool SafeSaveFile::cl_fWriteWhole(const QString &path, const QByteArray &bytes, QString *error,
                                  QFileDevice::Permissions permissions, Placing placing, bool *taken)
{
    SafeSaveFile file(path, placing);
    bool saved = file.cl_fOpen(QIODevice::WriteOnly, permissions);
    if (saved && file.cl_fDevice()->write(bytes) != bytes.size()) {
        file.cl_fCancel();
        saved = false;
    }
    saved = saved && file.cl_fCommit();
    if (!saved && error)
        *error = file.cl_fErrorString();
    if (taken)
        *taken = !saved && file.cl_fNameTaken();
    return saved;
}

} // namespace lumera

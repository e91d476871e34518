#include "platform/heldtemporary.h"

#include "platform/systemreason.h"
#include "platform/freename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumera {

HeldTemporary::~HeldTemporary()
{
    cl_fRemove();
}

bool HeldTemporary::cl_fCreate(const QString &folder, const std::function<QString()> &makeName, mode_t mode,
                               QString *error)
{
    cl_fRemove();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder + QLatin1Char('/') + makeName();
        const QByteArray encoded = QFile::encodeName(path);
        const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            if (error)
                *error = SystemReason::cl_fText(errno);
            return false;
        }
        // Another writer clearing this folder may have found the file in the
        // moment before the lock: it then holds the file or has removed it,
        // and this one takes another name.
        if (cl_fTryLock(fd) == 0 || !cl_fSameFile(fd, encoded)) {
            ::close(fd);
            continue;
        }
        cl_vPath = path;
        cl_vHandle = fd;
        return true;
    }
    if (error)
        *error = SystemReason::cl_fText(EEXIST);
    return false;
}

bool HeldTemporary::cl_fCreateBeside(const QString &target, mode_t mode, QString *error, Naming naming)
{
    cl_fRemove();
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    // What killed writes left goes first: of no use to anybody, and in the
    // way on a disk that is nearly full.
    cl_fRemoveEndedBeside(info.absoluteFilePath());
    // A file without a name can get one later only through the process's
    // own view of its descriptors.
    if (naming == Naming::UnnamedWherePossible && ::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        // Held from the start, so that it is never found unheld once named.
        if (fd >= 0 && cl_fTryLock(fd) != 0) {
            cl_vHandle = fd;
            return true;
        }
        if (fd >= 0)
            ::close(fd);
        // The file system cannot (a network share, a FAT stick): a named one.
    }
    return cl_fCreate(
        folder, [&target] { return QFileInfo(cl_fNameBeside(target)).fileName(); }, mode, error);
}

QString HeldTemporary::cl_fNameBeside(const QString &target)
{
    const QFileInfo info(target);
    const quint64 digits = QRandomGenerator::global()->generate64() & Q_UINT64_C(0xffffffffffff);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
           QStringLiteral("%1").arg(digits, 12, 16, QLatin1Char('0')) + QStringLiteral(".tmp");
}

bool HeldTemporary::cl_fLinkAs(const QString &path)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(cl_vHandle);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                    AT_SYMLINK_FOLLOW) == 0;
}

bool HeldTemporary::cl_fPutInPlace(const QString &target, QString *error, Placing placing, bool *taken,
                                   const Own &own)
{
    if (taken)
        *taken = false;
    const auto fail = [error, taken](int reason) {
        if (error)
            *error = SystemReason::cl_fText(reason);
        if (taken && reason == EEXIST)
            *taken = true;
        return false;
    };
    if (cl_vHandle < 0)
        return fail(EBADF);
    const QByteArray to = QFile::encodeName(target);
    if (placing == Placing::OnlyWhereFree) {
        // A file without a name takes the target's name itself: linking
        // fails where the name is taken, and a writer killed at any moment
        // leaves nothing but what it meant to leave.
        if (cl_vPath.isEmpty()) {
            if (!cl_fLinkAs(target))
                return fail(errno);
            cl_fKeep();
            return true;
        }
        if (!FreeName::cl_fRename(cl_vPath, target, error, taken))
            return false;
        cl_fKeep();
        return true;
    }
    // A file without a name first gets one of the temporaries' form: the
    // rename below replaces the target in one step, where a link cannot.
    for (int attempt = 0; cl_vPath.isEmpty(); ++attempt) {
        const QString name = cl_fNameBeside(target);
        if (cl_fLinkAs(name))
            cl_vPath = name;
        else if (errno != EEXIST || attempt >= 100)
            return fail(errno);
    }
    if (placing == Placing::OverOwn) {
        bool othersLeft = false;
        if (!FreeName::cl_fReplaceOwn(cl_vPath, target, own ? own : Own([](int) { return false; }), error,
                                      taken, &othersLeft)) {
            // Another writer's file, taken away by the exchange, could not
            // go back under the target's name: it stays under this one.
            if (othersLeft)
                cl_fKeep();
            return false;
        }
        cl_fKeep();
        return true;
    }
    if (std::rename(QFile::encodeName(cl_vPath).constData(), to.constData()) != 0)
        return fail(errno);
    cl_fKeep();
    return true;
}

void HeldTemporary::cl_fKeep()
{
    cl_vPath.clear();
    if (cl_vHandle >= 0)
        ::close(cl_vHandle);
    cl_vHandle = -1;
}

void HeldTemporary::cl_fRemove()
{
    if (!cl_vPath.isEmpty())
        ::unlink(QFile::encodeName(cl_vPath).constData());
    cl_fKeep();
}

int HeldTemporary::cl_fTryLock(int fd)
{
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return 1;
    return errno == EWOULDBLOCK ? 0 : -1;
}

bool HeldTemporary::cl_fSameFile(int fd, const QByteArray &name)
{
    struct stat held, named;
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

int HeldTemporary::cl_fRemoveEnded(const QString &folder, const QString &pattern, const QRegularExpression &form,
                                   const QString &keep)
{
    return cl_fSettleEnded(folder, pattern, form, keep, [](int, const QString &path) {
        return ::unlink(QFile::encodeName(path).constData()) == 0;
    });
}

int HeldTemporary::cl_fSettleEnded(const QString &folder, const QString &pattern,
                                   const QRegularExpression &form, const QString &keep, const Settle &settle)
{
    struct stat kept;
    const bool keeping = !keep.isEmpty() && ::stat(QFile::encodeName(keep).constData(), &kept) == 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    int settled = 0;
    for (const QString &name : names) {
        if (!form.match(name).hasMatch())
            continue;
        const QString path = dir.absoluteFilePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        // Opened without following a link and without waiting on anything
        // that is not a file; it must be a file of this user's, not the file
        // kept, and nobody may hold it.
        const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        const bool ended = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                           !(keeping && info.st_dev == kept.st_dev && info.st_ino == kept.st_ino) &&
                           cl_fTryLock(fd) == 1 && cl_fSameFile(fd, encoded);
        if (ended && settle(fd, path))
            ++settled;
        ::close(fd);
    }
    return settled;
}

int HeldTemporary::cl_fRemoveEndedBeside(const QString &target, const QString &keep)
{
    const QFileInfo info(target);
    // The name is matched by the pattern alone: letters of it that a
    // wildcard would take as its own ("[", "*") must not hide a file.
    const QRegularExpression form(QStringLiteral("\\A\\.") + QRegularExpression::escape(info.fileName()) +
                                  QStringLiteral("\\.[0-9a-f]{12}\\.tmp\\z"));
    return cl_fRemoveEnded(info.absolutePath(), QStringLiteral(".*.tmp"), form, keep);
}

} // namespace lumera

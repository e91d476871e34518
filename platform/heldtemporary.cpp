#include "platform/heldtemporary.h"

#include <QDir>
#include <QFile>

#include <cerrno>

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
                *error = qt_error_string(errno);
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
        *error = qt_error_string(EEXIST);
    return false;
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
    struct stat kept;
    const bool keeping = !keep.isEmpty() && ::stat(QFile::encodeName(keep).constData(), &kept) == 0;
    const QDir dir(folder);
    const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString &name : names) {
        if (!form.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.absoluteFilePath(name));
        // Opened without following a link and without waiting on anything
        // that is not a file; it must be a file of this user's, not the file
        // kept, and nobody may hold it.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        const bool ended = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                           !(keeping && info.st_dev == kept.st_dev && info.st_ino == kept.st_ino) &&
                           cl_fTryLock(fd) == 1 && cl_fSameFile(fd, path);
        if (ended && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace lumera

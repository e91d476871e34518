#include "platform/freename.h"

#include "platform/systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumera {

namespace {

bool fail(int reason, QString *error, bool *taken)
{
    if (error)
        *error = SystemReason::cl_fText(reason);
    if (taken)
        *taken = reason == EEXIST;
    return false;
}

// Opens an entry for reading without following a link, waiting on a pipe
// or taking a terminal: -1 when it cannot be.
int openEntry(const QByteArray &name)
{
    return ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Whether the open entry is a regular file that passes `own`.
bool ownFile(int fd, const FreeName::Check &own)
{
    struct stat info;
    return fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && own(fd);
}

bool sameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool FreeName::cl_fRename(const QString &from, const QString &to, QString *error, bool *taken)
{
    if (taken)
        *taken = false;
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return fail(errno, error, taken);
    struct stat entry;
    if (::lstat(source.constData(), &entry) != 0)
        return fail(errno, error, taken);
    // A second name refuses a taken one; a folder has no second names.
    if (!S_ISDIR(entry.st_mode)) {
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return true;
        }
        if (errno != EPERM && errno != ENOTSUP)
            return fail(errno, error, taken);
    }
    if (::lstat(target.constData(), &entry) == 0)
        return fail(EEXIST, error, taken);
    if (std::rename(source.constData(), target.constData()) != 0)
        return fail(errno, error, taken);
    return true;
}

bool FreeName::cl_fMakeFolder(const QString &path, QString *error, bool *taken)
{
    if (taken)
        *taken = false;
    const QString parent = QFileInfo(path).absolutePath();
    errno = 0;
    if (!QDir().mkpath(parent))
        return fail(errno != 0 ? errno : EACCES, error, taken);
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
        return fail(errno, error, taken);
    return true;
}

bool FreeName::cl_fReplaceOwn(const QString &from, const QString &to, const Check &own, QString *error,
                              bool *taken, bool *othersLeft)
{
    if (taken)
        *taken = false;
    if (othersLeft)
        *othersLeft = false;
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat mine;
    if (::lstat(source.constData(), &mine) != 0)
        return fail(errno, error, taken);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT)
            return cl_fRename(from, to, error, taken); // the name is free now
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return fail(errno, error, taken);
        // No exchange here: the name is looked at just before the rename.
        const int fd = openEntry(target);
        if (fd < 0 && errno == ENOENT)
            return cl_fRename(from, to, error, taken);
        const bool passes = ownFile(fd, own);
        if (fd >= 0)
            ::close(fd);
        if (!passes)
            return fail(EEXIST, error, taken);
        if (std::rename(source.constData(), target.constData()) != 0)
            return fail(errno, error, taken);
        return true;
    }
    // `from` names what the name held: the caller's own goes, anything else
    // goes back.
    const int fd = openEntry(source);
    const bool passes = ownFile(fd, own);
    if (fd >= 0)
        ::close(fd);
    if (passes) {
        ::unlink(source.constData());
        return true;
    }
    struct stat now;
    if (::lstat(target.constData(), &now) == 0 && sameEntry(now, mine) &&
        ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0)
        return fail(EEXIST, error, taken);
    if (othersLeft)
        *othersLeft = true;
    return fail(EEXIST, error, taken);
}

bool FreeName::cl_fRemoveOwn(const QString &path, const Check &own, QString *error, bool *taken)
{
    if (taken)
        *taken = false;
    const QByteArray name = QFile::encodeName(path);
    // A link is followed to the file it names: only the link's name goes.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        struct stat entry;
        if (errno == ENOENT && ::lstat(name.constData(), &entry) != 0)
            return true; // nothing has the name
        return fail(errno == ENOENT ? EEXIST : errno, error, taken);
    }
    // The file checked is the one the name stands for as it goes.
    struct stat opened, named;
    const bool passes = ownFile(fd, own) && ::fstat(fd, &opened) == 0 &&
                        ::stat(name.constData(), &named) == 0 && sameEntry(opened, named);
    ::close(fd);
    if (!passes)
        return fail(EEXIST, error, taken);
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        return fail(errno, error, taken);
    return true;
}

} // namespace lumera

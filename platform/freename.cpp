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

} // namespace lumera

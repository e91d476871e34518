/*
 * Settles a replacement's permissions in two stages: the bits to create it with, then the final
 * bits set on it. Each stage looks at the target afresh, so the old file must still have its name
 * when the mode is applied; a secret skips that look.
 */
#include "platform/filemode.h"

#include "platform/systemreason.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace lumera {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// The bits a replacement takes over: the permissions, not set-id or sticky
// bits, which a file made by this program never had reason to carry.
constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;

bool existingMode(const QString &target, mode_t *mode)
{
    struct stat info;
    // stat follows links, so a link answers with its file's mode; a folder or a pipe counts as no
    // target.
    if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return false;
    *mode = info.st_mode & kPermissionBits;
    return true;
}

bool report(int result, QString *error)
{
    if (result == 0)
        return true;
    // errno must be read before another call can change it.
    if (error)
        *error = SystemReason::cl_fText(errno);
    return false;
}

} // namespace

QFileDevice::Permissions FileMode::cl_fSecret()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

mode_t FileMode::cl_fCreationMode(const QString &target, Kind kind)
{
    mode_t old;
    if (kind == Kind::Secret || existingMode(target, &old))
        return kOwnerOnly;
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
}

int FileMode::cl_fWantedMode(const QString &target, Kind kind)
{
    if (kind == Kind::Secret)
        return int(kOwnerOnly);
    mode_t old;
    // Masked modes run from 0 to 0777, so -1 stays distinct; a target of 04755 gives 0755.
    return existingMode(target, &old) ? int(old) : -1;
}

bool FileMode::cl_fApply(int fd, const QString &target, Kind kind, QString *error)
{
    const int wanted = cl_fWantedMode(target, kind);
    // fchmod ignores the umask: a target's 0664 arrives whole even under 022.
    return wanted < 0 || report(::fchmod(fd, mode_t(wanted)), error);
}

bool FileMode::cl_fApply(const QString &file, const QString &target, Kind kind, QString *error)
{
    const int wanted = cl_fWantedMode(target, kind);
    return wanted < 0 || report(::chmod(QFile::encodeName(file).constData(), mode_t(wanted)), error);
}

} // namespace lumera

#include "platform/folderswap.h"

#include "platform/landingplace.h"
#include "platform/systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace lumera {

namespace {

QString systemReason(int error)
{
    return SystemReason::cl_fText(error);
}

// Removes what stands at `path`: a link or a file alone, a folder with all
// it holds.
bool removeEntry(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    return !info.exists() || QDir(path).removeRecursively();
}

bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString asideOf(const QString &target)
{
    return target + QStringLiteral(".old");
}

bool renamed(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// For file systems that cannot exchange two names: the old folder steps
// aside, the new one takes its name, the old one goes. A kill between the
// two steps leaves the old folder aside, where the next run takes it back.
bool replaceInTwoSteps(const QString &staging, const QString &target)
{
    const QString aside = asideOf(target);
    if (!removeEntry(aside) || !renamed(target, aside))
        return false;
    if (!renamed(staging, target)) {
        const int reason = errno;
        renamed(aside, target);
        errno = reason;
        return false;
    }
    removeEntry(aside);
    return true;
}

} // namespace

QString FolderSwap::cl_fPrepare(const QString &named, QString *error)
{
    // Where the pages land: a link is followed to the folder it leads to,
    // as every writer follows one, and stays.
    const QString target = LandingPlace::cl_fOf(named);
    const QString staging = cl_fStagingOf(target);
    const QString aside = asideOf(target);
    if (!entryExists(target) && entryExists(aside))
        renamed(aside, target);
    if (!removeEntry(staging)) {
        if (error)
            *error =
                tr("önceki bir çalışmanın klasörü silinemedi: %1").arg(QDir::toNativeSeparators(staging));
        return QString();
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QDir().mkdir(staging)) {
        if (error)
            *error = systemReason(errno);
        return QString();
    }
    return staging;
}

bool FolderSwap::cl_fReplace(const QString &named, QString *error)
{
    const QString target = LandingPlace::cl_fOf(named);
    const QString staging = cl_fStagingOf(target);
    const QByteArray from = QFile::encodeName(staging);
    const QByteArray to = QFile::encodeName(target);
    if (!entryExists(target)) {
        if (renamed(staging, target))
            return true;
    } else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        // The old folder now has the staging name.
        removeEntry(staging);
        return true;
    } else if ((errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) &&
               replaceInTwoSteps(staging, target)) {
        return true;
    }
    if (error)
        *error = systemReason(errno);
    return false;
}

void FolderSwap::cl_fDiscard(const QString &named)
{
    removeEntry(cl_fStagingOf(LandingPlace::cl_fOf(named)));
}

} // namespace lumera

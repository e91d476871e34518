/*
 * Opens a path for reading in two looks: the kind of file is judged by name first, then again on
 * the open descriptor, because the name can be given to something else in between. Failures come
 * back as a kind plus the system's text, which cl_fReason() turns into words for the user.
 */
#include "platform/regularfile.h"

#include "platform/systemreason.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumera {

namespace {

RegularFile::Found kindOf(const struct stat &info)
{
    if (S_ISREG(info.st_mode))
        return RegularFile::Found::Regular;
    if (S_ISDIR(info.st_mode))
        return RegularFile::Found::Folder;
    return RegularFile::Found::Other;
}

// ENOTDIR counts as missing too: it comes when a part of the path before the last is not a folder.
RegularFile::Opened refused(int error)
{
    RegularFile::Opened opened;
    opened.cl_vFound =
        error == ENOENT || error == ENOTDIR ? RegularFile::Found::Missing : RegularFile::Found::Unreadable;
    opened.cl_vSystemReason = SystemReason::cl_fText(error);
    return opened;
}

} // namespace

RegularFile::Opened RegularFile::cl_fOpen(const QString &path)
{
    Opened opened;
    // cl_vFound keeps its default here, Missing.
    if (path.isEmpty()) {
        opened.cl_vSystemReason = SystemReason::cl_fText(ENOENT);
        return opened;
    }
    const QByteArray name = QFile::encodeName(path);
    // The status first: a device is told apart without opening it (opening
    // one may act on it).
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return refused(errno);
    opened.cl_vFound = kindOf(info);
    if (opened.cl_vFound != Found::Regular)
        return opened;
    // Without waiting: the name may stand for a pipe by now.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refused(errno);
    if (::fstat(fd, &info) != 0) {
        // close() may overwrite errno, so it is saved first.
        const int error = errno;
        ::close(fd);
        return refused(error);
    }
    opened.cl_vFound = kindOf(info);
    if (opened.cl_vFound != Found::Regular) {
        ::close(fd);
        return opened;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Only from here on does the caller own the descriptor; the returns above leave the handle at
    // -1.
    opened.cl_vHandle = fd;
    opened.cl_vSize = qint64(info.st_size);
    return opened;
}

QString RegularFile::cl_fReason(const Opened &opened)
{
    switch (opened.cl_vFound) {
    case Found::Regular:
        return QString();
    case Found::Missing:
        return tr("böyle bir dosya yok");
    case Found::Folder:
        return tr("bir klasör, dosya değil");
    case Found::Other:
        return tr("bir dosya değil: bir aygıt, boru ya da soket");
    case Found::Unreadable:
        break;
    }
    return opened.cl_vSystemReason;
}

// Seeking by 0 from the current place reports the offset without moving it.
qint64 RegularFile::cl_fPosition(int handle)
{
    return handle < 0 ? -1 : qint64(::lseek(handle, 0, SEEK_CUR));
}

// A negative handle is ignored, so the handle of a refused Opened may be passed too.
void RegularFile::cl_fClose(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

} // namespace lumera

/*
 * Opens or creates a POSIX shared memory object, maps it read-write, and offers locks on single
 * bytes of it. An attach turns the caller's name into a system name, checks the object's owner,
 * mode and size through its descriptor, and only then maps it. Descriptor, view, size and system
 * name are set together on success and cleared together on detach. Locking and the check of the
 * name work through that kept descriptor, so they need a successful attach first and report false
 * without one.
 */
#include "platform/sharedmemory.h"

#include "platform/shmname.h"
#include "platform/systemreason.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumera {

namespace {

QByteArray systemName(const QString &name, SharedMemory::Scope scope)
{
    char buffer[LUMERA_SHM_NAME_MAX + 1];
    const QByteArray mapping = name.toUtf8();
    const int formed = scope == SharedMemory::Scope::Session
                           ? lumera_shm_session_posix_name(mapping.constData(), buffer, sizeof buffer)
                           : lumera_shm_posix_name(mapping.constData(), buffer, sizeof buffer);
    if (formed != 0)
        return QByteArray();
    return QByteArray(buffer);
}

QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), SystemReason::cl_fText(errno));
}

// A lock request for the one byte at `offset`; l_pid stays 0, as
// open-file-description locks require.
struct flock oneByte(short type, qint64 offset)
{
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    // A length of 0 would mean "to the end of the file and beyond", so neighbouring offsets would
    // no longer be separate locks.
    range.l_len = 1;
    return range;
}

} // namespace

SharedMemory::~SharedMemory()
{
    cl_fDetach();
}

QString SharedMemory::cl_fSystemName(const QString &name, Scope scope)
{
    return QString::fromUtf8(systemName(name, scope));
}

bool SharedMemory::cl_fAttach(const QString &name, int size, Open mode, Scope scope)
{
    cl_fDetach();
    cl_vError.clear();
    cl_vMissing = false;
    const QByteArray posixName = systemName(name, scope);
    if (posixName.isEmpty() || size <= 0) {
        cl_vError = QStringLiteral("invalid shared memory name or size");
        return false;
    }
    const int flags = O_RDWR | O_CLOEXEC | (mode == Open::CreateOrOpen ? O_CREAT : 0);
    const int fd = shm_open(posixName.constData(), flags, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        cl_vMissing = errno == ENOENT;
        cl_vError = errnoText("shm_open");
        return false;
    }
    struct stat info = {};
    // A step that succeeds lets the chain go on to the next test: after a working fchmod the size
    // is still checked. The object only ever grows here: asking for 4096 bytes of an 8192-byte
    // object skips ftruncate and maps its first 4096.
    bool ok = fstat(fd, &info) == 0;
    if (!ok) {
        cl_vError = errnoText("fstat");
    } else if (info.st_uid != geteuid()) {
        // Only a privileged account can make an object under our user's name;
        // its bytes are not ours to share.
        cl_vError = QStringLiteral("shared memory belongs to another user");
        ok = false;
    } else if ((info.st_mode & (S_IRWXG | S_IRWXO)) && fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        cl_vError = errnoText("fchmod");
        ok = false;
    } else if (info.st_size < size && ftruncate(fd, size) != 0) {
        cl_vError = errnoText("ftruncate");
        ok = false;
    }
    void *view = MAP_FAILED;
    if (ok) {
        view = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (view == MAP_FAILED)
            cl_vError = errnoText("mmap");
    }
    if (view == MAP_FAILED) {
        // The error text is already made at this point, so close() cannot overwrite the errno it
        // was built from.
        close(fd);
        return false;
    }
    cl_vData = static_cast<unsigned char *>(view);
    cl_vSize = size;
    cl_vFd = fd;
    cl_vSystemName = posixName;
    return true;
}

void SharedMemory::cl_fDetach()
{
    if (cl_vData)
        munmap(cl_vData, size_t(cl_vSize));
    if (cl_vFd >= 0)
        close(cl_vFd); // drops every lock taken through this object
    cl_vData = nullptr;
    cl_vSize = 0;
    cl_vFd = -1;
    cl_vSystemName.clear();
}

bool SharedMemory::cl_fIsStillNamed() const
{
    if (cl_vFd < 0)
        return false;
    const int named = shm_open(cl_vSystemName.constData(), O_RDONLY | O_CLOEXEC, 0);
    if (named < 0)
        return false;
    struct stat theirs = {};
    struct stat mine = {};
    // Device and inode together identify the object. The descriptor held here keeps its inode in
    // use, so a new object under the same name cannot show the same pair.
    const bool same = fstat(named, &theirs) == 0 && fstat(cl_vFd, &mine) == 0 &&
                      theirs.st_dev == mine.st_dev && theirs.st_ino == mine.st_ino;
    // Closing this second descriptor leaves the object's locks in place, because they belong to
    // the open file description behind cl_vFd; classic per-process locks would be dropped here.
    close(named);
    return same;
}

bool SharedMemory::cl_fRemoveIfNamed()
{
    return cl_fIsStillNamed() && shm_unlink(cl_vSystemName.constData()) == 0;
}

bool SharedMemory::cl_fLock(qint64 offset, bool wait)
{
    if (cl_vFd < 0)
        return false;
    struct flock range = oneByte(F_WRLCK, offset);
    int rc;
    do {
        // A signal can interrupt the wait, which is no failure, so the same request is made again.
        rc = fcntl(cl_vFd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return true;
    // Without waiting, EAGAIN or EACCES only means that another holder has the byte, so no error
    // is recorded.
    if (wait || (errno != EAGAIN && errno != EACCES))
        cl_vError = errnoText("lock");
    return false;
}

void SharedMemory::cl_fUnlock(qint64 offset)
{
    if (cl_vFd < 0)
        return;
    struct flock range = oneByte(F_UNLCK, offset);
    fcntl(cl_vFd, F_OFD_SETLK, &range);
}

bool SharedMemory::cl_fLockedElsewhere(qint64 offset) const
{
    if (cl_vFd < 0)
        return false;
    struct flock range = oneByte(F_WRLCK, offset);
    if (fcntl(cl_vFd, F_OFD_GETLK, &range) != 0)
        return true; // unknown: never take a lock for gone on a guess
    // The kernel sets the type to F_UNLCK when the lock could be taken, and otherwise describes
    // the conflicting one. A lock held through this object does not conflict with itself, so it
    // gives false.
    return range.l_type != F_UNLCK;
}

bool SharedMemory::cl_fRemove(const QString &name, Scope scope)
{
    const QByteArray posixName = systemName(name, scope);
    return !posixName.isEmpty() && shm_unlink(posixName.constData()) == 0;
}

} // namespace lumera

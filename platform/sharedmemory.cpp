#include "platform/sharedmemory.h"

#include "platform/shmname.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumera {

namespace {

QByteArray systemName(const QString &name)
{
    char buffer[LUMERA_SHM_NAME_MAX + 1];
    if (lumera_shm_posix_name(name.toUtf8().constData(), buffer, sizeof buffer) != 0)
        return QByteArray();
    return QByteArray(buffer);
}

QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

SharedMemory::~SharedMemory()
{
    cl_fDetach();
}

QString SharedMemory::cl_fSystemName(const QString &name)
{
    return QString::fromUtf8(systemName(name));
}

bool SharedMemory::cl_fAttach(const QString &name, int size)
{
    cl_fDetach();
    cl_vError.clear();
    const QByteArray posixName = systemName(name);
    if (posixName.isEmpty() || size <= 0) {
        cl_vError = QStringLiteral("invalid shared memory name or size");
        return false;
    }
    const int fd = shm_open(posixName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        cl_vError = errnoText("shm_open");
        return false;
    }
    struct stat info = {};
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
    close(fd);
    if (view == MAP_FAILED)
        return false;
    cl_vData = static_cast<unsigned char *>(view);
    cl_vSize = size;
    return true;
}

void SharedMemory::cl_fDetach()
{
    if (cl_vData)
        munmap(cl_vData, size_t(cl_vSize));
    cl_vData = nullptr;
    cl_vSize = 0;
}

bool SharedMemory::cl_fRemove(const QString &name)
{
    const QByteArray posixName = systemName(name);
    return !posixName.isEmpty() && shm_unlink(posixName.constData()) == 0;
}

} // namespace lumera

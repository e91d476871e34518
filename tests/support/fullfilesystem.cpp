/*
 * Makes writes and opens fail on demand, so a test can meet a full disk, a read-only folder or a
 * file system without unnamed files. The size limit and the mounts are undone when their objects
 * go, while the system call filter stays for good. Each failed mounting step ends in one method
 * that records it and takes down what was already mounted. A full folder needs a fixed order: read
 * the old files, mount over them, copy them back, then fill what is left.
 */
#include "tests/support/fullfilesystem.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace lumera::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // Past the limit the kernel sends SIGXFSZ, which would end the process;
    // ignored, the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    if (getrlimit(RLIMIT_FSIZE, &cl_vBefore) != 0)
        return;
    // Only the soft limit is lowered; the hard one keeps its value, so the destructor can raise
    // the soft limit again without special rights.
    rlimit limited = cl_vBefore;
    limited.rlim_cur = bytes;
    cl_vActive = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (cl_vActive)
        setrlimit(RLIMIT_FSIZE, &cl_vBefore);
}

MountedFolder::MountedFolder(const QString &folder, Kind kind, qint64 room, qint64 size)
    : cl_vFolder(QFile::encodeName(folder))
{
    cl_fMount(folder, kind, room, size);
}

bool MountedFolder::cl_fMount(const QString &folder, Kind kind, qint64 room, qint64 size)
{
    // The thread leaves the process's mount namespace once, for one that
    // keeps every mount of its own: nothing mounted here reaches the rest.
    thread_local bool ownNamespace = false;
    // The flag is set only after both calls succeed. Without the private remount, a shared mount
    // would carry new mounts back to the namespace the thread left. The object must go on the same
    // thread, since unmounting acts on the caller's namespace.
    if (!ownNamespace) {
        if (::unshare(CLONE_NEWNS) != 0)
            return cl_fFail("unshare");
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return cl_fFail("private mounts");
        ownNamespace = true;
    }
    const char *path = cl_vFolder.constData();
    if (kind == Kind::ReadOnly) {
        if (::mount(path, path, nullptr, MS_BIND, nullptr) != 0)
            return cl_fFail("bind");
        cl_vActive = true;
        // A bind mount ignores the read-only flag when first made, so a second call sets it.
        if (::mount(nullptr, path, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return cl_fFail("read-only");
        return true;
    }
    // The files and folders below go over, the files with their bytes,
    // modes and times, so that a reader that knew them takes them for the
    // same files.
    struct Copy
    {
        QByteArray bytes;
        QFileDevice::Permissions permissions;
        QDateTime modified;
    };
    QMap<QString, Copy> files;
    QStringList folders;
    const QDir dir(folder);
    qint64 total = 0;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString relative = dir.relativeFilePath(entry.filePath());
        if (entry.isDir()) {
            folders << relative;
            continue;
        }
        QFile source(entry.filePath());
        if (!source.open(QIODevice::ReadOnly))
            return cl_fFail("read a file");
        files.insert(relative, {source.readAll(), entry.permissions(), entry.lastModified()});
        total += entry.size() + 4096;
    }
    // Each file was counted with 4096 bytes extra to cover its last partial page, and 16 pages are
    // spare. One file of 5000 bytes with no room gives 9096 / 4096 = 2, plus 16, so 18 pages.
    const qint64 pages = qMax(total / 4096 + 16 + (room + 4095) / 4096, (size + 4095) / 4096);
    const QByteArray options = "size=" + QByteArray::number(pages * 4096) + ",mode=0755";
    if (::mount("lumera-full", path, "tmpfs", 0, options.constData()) != 0)
        return cl_fFail("tmpfs");
    cl_vActive = true;
    for (const QString &relative : qAsConst(folders))
        if (!dir.mkpath(relative))
            return cl_fFail("make a folder");
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile copy(dir.filePath(it.key()));
        // The flush brings out a failed buffered write, and the time is set last because writing
        // would change it.
        if (!copy.open(QIODevice::WriteOnly) || copy.write(it->bytes) != it->bytes.size() || !copy.flush() ||
            !copy.setPermissions(it->permissions) ||
            !copy.setFileTime(it->modified, QFileDevice::FileModificationTime))
            return cl_fFail("copy a file");
    }
    return cl_fFill(folder, room);
}

bool MountedFolder::cl_fFill(const QString &folder, qint64 room)
{
    QFile filler(QDir(folder).filePath(QStringLiteral(".filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cl_fFail("filler");
    const QByteArray block(4096, '\0');
    // Unbuffered writes reach the kernel at once, so the first short or failed one ends the loop.
    while (filler.write(block) == block.size()) {
    }
    // The file system gives its pages back as the filler gets shorter.
    const qint64 pages = (room + 4095) / 4096;
    // A room of 5000 bytes rounds up to 2 pages: a filler of 16 pages shrinks to 14, or 57344
    // bytes.
    if (pages > 0 && !filler.resize(qMax<qint64>(0, filler.size() / 4096 - pages) * 4096))
        return cl_fFail("room");
    return true;
}

bool MountedFolder::cl_fFail(const char *step)
{
    // The error text is taken before the unmount, which may change errno.
    cl_vError =
        QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    if (cl_vActive)
        ::umount2(cl_vFolder.constData(), MNT_DETACH);
    cl_vActive = false;
    return false;
}

MountedFolder::~MountedFolder()
{
    if (cl_vActive)
        ::umount2(cl_vFolder.constData(), MNT_DETACH);
}

bool refuseUnnamedFiles()
{
#if defined(__x86_64__)
    constexpr quint32 architecture = AUDIT_ARCH_X86_64;
    constexpr quint32 plainOpen = __NR_open;
#elif defined(__aarch64__)
    constexpr quint32 architecture = AUDIT_ARCH_AARCH64;
    constexpr quint32 plainOpen = 0xffffffffu; // there is no open(2)
#else
    return false;
#endif
    // O_TMPFILE holds O_DIRECTORY; the bit of its own tells it apart.
    constexpr quint32 unnamed = O_TMPFILE & ~O_DIRECTORY;
    // Jump offsets count from the next instruction, so adding or removing one means adjusting
    // them. Another architecture jumps 8 ahead to the final allow, as its call numbers mean other
    // calls. For openat the third argument is loaded, for open the second, and both meet at the
    // flag test.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, architecture, 0, 8),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
        // The flags of openat(2), the lower half of its third argument.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JA | BPF_K, 2, 0, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, plainOpen, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, unnamed, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof(filter) / sizeof(filter[0])), filter};
    // Without the first call the kernel takes a filter only from a privileged process. Neither
    // call can be undone.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

} // namespace lumera::test

#pragma once

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

namespace lumera::test {

// Makes every file this process writes stop growing at `bytes`, as a full
// disk does: a write past it fails (EFBIG) after what fitted was written, and
// the flush of a buffered tail fails the same way. It works for any user and
// on any file system, and ends when the object goes out of scope. Reading and
// files already larger are not affected.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool cl_fActive() const { return cl_vActive; }

private:
    rlimit cl_vBefore{};
    bool cl_vActive = false;
};

// Puts another file system over `folder` for the calling thread alone, in a
// mount namespace of that thread's own (the rest of the process and every
// other process see the folder as before): the folder itself again, mounted
// read-only, or a small file system holding copies of what the folder holds
// and filled up to its last byte (a full disk, ENOSPC), or up to `room` bytes
// (a disk nearly full: what fits in them is written, the rest meets ENOSPC;
// the room is whole pages of 4096 bytes, at least `room`). The file system is
// as small as what it holds allows, or `size` bytes when that is more; the
// filler file ".filler" at the top takes what is not left free, and removing
// it gives that room back.
// The folder is as it was
// when the object goes. A mount namespace needs the right to make one (root,
// as the tests run here); cl_fActive() is false without it, and
// cl_fError() tells why.
class MountedFolder
{
public:
    enum class Kind { ReadOnly, Full };

    MountedFolder(const QString &folder, Kind kind, qint64 room = 0, qint64 size = 0);
    ~MountedFolder();
    MountedFolder(const MountedFolder &) = delete;
    MountedFolder &operator=(const MountedFolder &) = delete;

    bool cl_fActive() const { return cl_vActive; }
    QString cl_fError() const { return cl_vError; }

private:
    bool cl_fMount(const QString &folder, Kind kind, qint64 room, qint64 size);
    bool cl_fFill(const QString &folder, qint64 room);
    bool cl_fFail(const char *step);

    QByteArray cl_vFolder;
    bool cl_vActive = false;
    QString cl_vError;
};

// Makes this process (the calling thread and the threads it starts after)
// meet what a file system that cannot make a file without a name gives (a
// network share, a FAT stick): every open of such a file fails with
// EOPNOTSUPP, and writers fall back to a named temporary file. For a child
// process of a test, before it starts any thread. False when the system
// refuses the filter.
bool refuseUnnamedFiles();

} // namespace lumera::test

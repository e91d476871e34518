#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumera::test {

// Holds a file locked the way a save in progress holds its temporary file
// (an exclusive lock on an open file of its own), until it goes out of scope
// or is let go.
class HeldLock
{
public:
    explicit HeldLock(const QString &path)
        : cl_vFd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        cl_vHeld = cl_vFd >= 0 && ::flock(cl_vFd, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    bool held() const { return cl_vHeld; }
    void release()
    {
        if (cl_vFd >= 0)
            ::close(cl_vFd);
        cl_vFd = -1;
        cl_vHeld = false;
    }

private:
    int cl_vFd;
    bool cl_vHeld = false;
};

} // namespace lumera::test

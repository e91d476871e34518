#pragma once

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

} // namespace lumera::test

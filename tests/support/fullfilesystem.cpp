#include "tests/support/fullfilesystem.h"

#include <csignal>

namespace lumera::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // Past the limit the kernel sends SIGXFSZ, which would end the process;
    // ignored, the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    if (getrlimit(RLIMIT_FSIZE, &cl_vBefore) != 0)
        return;
    rlimit limited = cl_vBefore;
    limited.rlim_cur = bytes;
    cl_vActive = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (cl_vActive)
        setrlimit(RLIMIT_FSIZE, &cl_vBefore);
}

} // namespace lumera::test

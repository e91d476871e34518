// Put before the C library of a program the tests start (LD_PRELOAD): the
// program is killed (SIGKILL, which nothing can catch) at the one moment a
// kill leaves a recovery copy's work whole under its temporary name, the
// moment its safe save renames ".lumera-save-<6>.tmp" onto a name that ends
// in ".recovery". Every other rename goes through untouched. A logout that
// sends SIGTERM and then SIGKILL a few milliseconds later lands there now
// and then; this lands there every time.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool endsWith(const char *text, const char *end)
{
    const size_t length = std::strlen(text);
    const size_t tail = std::strlen(end);
    return length >= tail && std::strcmp(text + length - tail, end) == 0;
}

void killAtCopyRename(const char *from, const char *to)
{
    if (!from || !to)
        return;
    const char *slash = std::strrchr(from, '/');
    const char *name = slash ? slash + 1 : from;
    if (std::strncmp(name, ".lumera-save-", 13) == 0 && endsWith(to, ".recovery"))
        ::kill(::getpid(), SIGKILL);
}

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int rename(const char *from, const char *to)
{
    killAtCopyRename(from, to);
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    killAtCopyRename(from, to);
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    killAtCopyRename(from, to);
    static const auto real = next<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fromFolder, from, toFolder, to, flags);
}

} // extern "C"

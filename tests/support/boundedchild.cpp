#include "tests/support/boundedchild.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define LUMERA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMERA_UNDER_ASAN 1
#endif
#endif

namespace lumera::test {

namespace {

// The address space the process holds now, from /proc/self/status.
rlim_t currentAddressSpace()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:")) {
            const QByteArray kib = line.mid(7).trimmed().split(' ').value(0);
            return rlim_t(kib.toULongLong()) * 1024;
        }
    }
    return 0;
}

void writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        left -= n;
    }
}

} // namespace

BoundedChildResult cl_fRunBounded(const std::function<QByteArray()> &body, int headroomMiB, int cpuSeconds)
{
    BoundedChildResult result;
    int fds[2];
    if (::pipe(fds) != 0)
        return result;
    const rlim_t limit = currentAddressSpace() + rlim_t(headroomMiB) * 1024 * 1024;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (pid == 0) {
        ::close(fds[0]);
        // The test framework's crash handlers belong to the parent: a child
        // that fails must simply die of its signal.
        for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGXCPU})
            ::signal(sig, SIG_DFL);
#ifndef LUMERA_UNDER_ASAN
        const rlimit bound{limit, limit};
        ::setrlimit(RLIMIT_AS, &bound);
#else
        Q_UNUSED(limit)
#endif
        // A reader that loops without allocating is stopped by its processor
        // time instead; no sound reader comes near it.
        const rlimit cpu{rlim_t(cpuSeconds), rlim_t(cpuSeconds)};
        ::setrlimit(RLIMIT_CPU, &cpu);
        // Nothing may leave the body: an exception would carry the child back
        // into the test run of its parent.
        int code = 0;
        try {
            writeAll(fds[1], body());
        } catch (const std::bad_alloc &) {
            code = BoundedChildResult::cl_cOutOfMemoryExit;
        } catch (...) {
            code = BoundedChildResult::cl_cExceptionExit;
        }
        ::close(fds[1]);
        ::_exit(code);
    }
    ::close(fds[1]);
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.cl_vOutput.append(chunk, int(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.cl_vFinished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.cl_vExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.cl_vSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

QString BoundedChildResult::cl_fHowItEnded() const
{
    if (cl_vFinished)
        return QStringLiteral("finished");
    if (cl_vSignal != 0)
        return QStringLiteral("killed by signal %1").arg(cl_vSignal);
    if (cl_vExitCode == cl_cOutOfMemoryExit)
        return QStringLiteral("ran out of its address space");
    if (cl_vExitCode == cl_cExceptionExit)
        return QStringLiteral("threw an exception");
    return QStringLiteral("exited with %1").arg(cl_vExitCode);
}

} // namespace lumera::test

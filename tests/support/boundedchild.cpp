#include "tests/support/boundedchild.h"

#include "platform/addressspace.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumera::test {

namespace {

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

BoundedChild::BoundedChild(const std::function<QByteArray()> &body, int headroomMiB, int cpuSeconds)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        cl_vEnded = true;
        return;
    }
    const rlim_t limit = AddressSpace::cl_fHeld() + rlim_t(headroomMiB) * 1024 * 1024;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        cl_vEnded = true;
        return;
    }
    if (pid == 0) {
        ::close(fds[0]);
        // The test framework's crash handlers belong to the parent: a child
        // that fails must simply die of its signal.
        for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGXCPU})
            ::signal(sig, SIG_DFL);
#ifndef LUMERA_UNDER_ASAN
#ifdef __GLIBC__
        // Every thread the body starts (Qt scales a larger picture on its
        // thread pool) would reserve a heap of 64 MB of its own: address
        // space nothing is allocated in, which the bound would count as
        // taken and so refuse the thread. They share one heap here.
        ::mallopt(M_ARENA_MAX, 1);
#endif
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
    cl_vPid = pid;
    cl_vPipe = fds[0];
    ::fcntl(cl_vPipe, F_SETFL, ::fcntl(cl_vPipe, F_GETFL) | O_NONBLOCK);
}

BoundedChild::~BoundedChild()
{
    if (!cl_vEnded && cl_vPid > 0) {
        ::kill(cl_vPid, SIGKILL);
        while (::waitpid(cl_vPid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (cl_vPipe >= 0)
        ::close(cl_vPipe);
}

void BoundedChild::cl_fDrain()
{
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(cl_vPipe, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        cl_vResult.cl_vOutput.append(chunk, int(n));
    }
}

bool BoundedChild::cl_fEnded()
{
    if (cl_vEnded)
        return true;
    cl_fDrain();
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(cl_vPid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (ended == 0)
        return false;
    cl_vEnded = true;
    // What the child wrote before it ended is all in the pipe by now.
    cl_fDrain();
    if (ended < 0)
        return true;
    cl_vResult.cl_vFinished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    cl_vResult.cl_vExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    cl_vResult.cl_vSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return true;
}

void BoundedChild::cl_fWait()
{
    if (cl_vEnded)
        return;
    // Blocking: the output as it comes (so the child never waits on a full
    // pipe) until the child closes it, then its end.
    ::fcntl(cl_vPipe, F_SETFL, ::fcntl(cl_vPipe, F_GETFL) & ~O_NONBLOCK);
    cl_fDrain();
    int status = 0;
    while (::waitpid(cl_vPid, &status, 0) < 0 && errno == EINTR) {
    }
    cl_vEnded = true;
    cl_vResult.cl_vFinished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    cl_vResult.cl_vExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    cl_vResult.cl_vSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

BoundedChildResult cl_fRunBounded(const std::function<QByteArray()> &body, int headroomMiB, int cpuSeconds)
{
    BoundedChild child(body, headroomMiB, cpuSeconds);
    child.cl_fWait();
    return child.cl_fResult();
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

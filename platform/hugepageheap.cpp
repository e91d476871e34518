/*
 * Decides from the kernel's mode, the allocator and the environment whether a restart gains huge
 * pages, then replaces the process by itself with the tunable added. The restarted program runs
 * the same code: it finds the tunable in its environment, gets an empty result from
 * cl_fTunablesWithHugePages and goes on, so there is no second restart.
 */
#include "platform/hugepageheap.h"

#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace lumera {

namespace {

constexpr char kTunables[] = "GLIBC_TUNABLES";
constexpr char kHugePagesTunable[] = "glibc.malloc.hugetlb";

// Builds whose allocator is a sanitizer's take no tunables of the C
// library's heap: a restart would gain nothing.
constexpr bool allocatorIsTheCLibrarys()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

} // namespace

QByteArray HugePageHeap::cl_fKernelMode()
{
    QFile file(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return cl_fSelectedMode(file.readLine());
}

QByteArray HugePageHeap::cl_fSelectedMode(const QByteArray &modeLine)
{
    const int open = modeLine.indexOf('[');
    const int close = modeLine.indexOf(']', open + 1);
    if (open < 0 || close < 0)
        return QByteArray();
    return modeLine.mid(open + 1, close - open - 1);
}

QByteArray HugePageHeap::cl_fTunablesWithHugePages(const QByteArray &current)
{
    // Names are compared whole and whatever their value, so "glibc.malloc.hugetlb=0" counts as
    // decided and stays.
    for (const QByteArray &tunable : current.split(':')) {
        if (tunable.split('=').constFirst().trimmed() == kHugePagesTunable)
            return QByteArray();
    }
    const QByteArray setting = QByteArray(kHugePagesTunable) + "=1";
    return current.isEmpty() ? setting : current + ':' + setting;
}

bool HugePageHeap::cl_fRestartHelps()
{
    return allocatorIsTheCLibrarys() && cl_fKernelMode() == "madvise";
}

void HugePageHeap::cl_fRestartWithHugePages(char **argv)
{
    if (!cl_fRestartHelps())
        return;
    // Taken before setenv changes it: unset and set but empty both read as empty, yet need
    // different restoring.
    const bool wasSet = qEnvironmentVariableIsSet(kTunables);
    const QByteArray current = qgetenv(kTunables);
    const QByteArray tunables = cl_fTunablesWithHugePages(current);
    if (tunables.isEmpty() || setenv(kTunables, tunables.constData(), 1) != 0)
        return;
    // The link names the running binary itself, whatever argv[0] says. execv returns only when it
    // failed.
    execv("/proc/self/exe", argv);
    // The program runs on with the small pages it has, and its children see
    // the environment it was given.
    if (wasSet)
        setenv(kTunables, current.constData(), 1);
    else
        unsetenv(kTunables);
}

} // namespace lumera

#pragma once

#include <QByteArray>

namespace lumera {

// Backs the C library's heap with transparent huge pages. A first touch of a
// fresh 4 KiB heap page costs a page fault, and on virtual machines a fault
// costs many microseconds (about 14 here): opening a large project touches
// some 56 MiB of new heap, whose 14000 faults were a quarter of the wait.
// When the kernel hands out huge pages only on request, the C library asks
// for them for its heap if told so at start; it reads that from its
// environment alone, so the program restarts itself once, first thing, with
// the setting added. Whoever already decided the setting (for example
// GLIBC_TUNABLES=glibc.malloc.hugetlb=0, to follow the program under a
// profiler that does not follow exec) is left as they are.
class HugePageHeap
{
public:
    // The kernel's transparent huge page mode: "always", "madvise" or
    // "never", or empty when the kernel does not say.
    static QByteArray cl_fKernelMode();
    // The word in brackets of the kernel's mode line ("always [madvise]
    // never" gives "madvise").
    static QByteArray cl_fSelectedMode(const QByteArray &modeLine);
    // The C library's tunables `current` with the heap's huge pages asked
    // for, or empty when `current` already decides them.
    static QByteArray cl_fTunablesWithHugePages(const QByteArray &current);
    // Whether a restart with the setting gives the heap huge pages: the
    // kernel's mode is "madvise" and the allocator is the C library's (not a
    // sanitizer's).
    static bool cl_fRestartHelps();
    // Replaces the running program by itself with the heap's huge pages
    // asked for, when that helps and nobody decided the setting; returns
    // when it did not (nothing to gain, already decided, or the restart
    // failed).
    // `argv` is main()'s, passed on unchanged.
    static void cl_fRestartWithHugePages(char **argv);
};

} // namespace lumera

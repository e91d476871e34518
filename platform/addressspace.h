#pragma once

#include <QFile>

#include <sys/resource.h>

// Under AddressSanitizer the shadow memory already takes more address space
// than any sensible bound, so a process bounded by its address space is left
// unbounded there (the sanitizer's allocator refuses absurd sizes itself).
#if defined(__SANITIZE_ADDRESS__)
#define LUMERA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMERA_UNDER_ASAN 1
#endif
#endif

namespace lumera {

// The address space a process holds, for a bound of memory set as room
// beyond what it holds when it begins to read something from outside.
class AddressSpace
{
public:
    // The address space this process holds now, 0 where the system does
    // not tell it.
    static rlim_t cl_fHeld()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                return rlim_t(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
        return 0;
    }
};

} // namespace lumera

#pragma once

// The peak resident memory of the bench process, for the last line every
// bench prints.

#include <sys/resource.h>

namespace lumera::bench {

inline long peakResidentMiB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024; // kibibytes on Linux
}

} // namespace lumera::bench

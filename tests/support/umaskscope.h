#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace lumera::test {

// The process's umask set for the life of the object, as a user's shell sets
// it before starting the program; the one before comes back at the end.
class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask) : cl_vBefore(::umask(mask)) {}
    ~UmaskScope() { ::umask(cl_vBefore); }
    UmaskScope(const UmaskScope &) = delete;
    UmaskScope &operator=(const UmaskScope &) = delete;

private:
    mode_t cl_vBefore;
};

} // namespace lumera::test

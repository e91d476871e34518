// A program that backs its heap with huge pages the way LumeraDesk does, then
// prints its process id, the C library's tunables it runs with and its
// arguments, a line each.
#include "platform/hugepageheap.h"

#include <cstdlib>
#include <iostream>
#include <unistd.h>

int main(int argc, char *argv[])
{
    lumera::HugePageHeap::cl_fRestartWithHugePages(argv);
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    std::cout << getpid() << '\n' << (tunables ? tunables : "(none)") << '\n';
    for (int i = 1; i < argc; ++i)
        std::cout << argv[i] << '\n';
    return 0;
}

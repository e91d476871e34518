// The heap settings of the programs a user waits for (LumeraDesk and the
// bench that times its window): compiled into each of them, not into a
// library, because the allocator looks for them before main() runs and a
// library's object nobody refers to is never linked.
//
// The allocator backs the heap with transparent huge pages. A first touch of
// a fresh 4 KiB heap page costs a page fault, and on virtual machines a fault
// costs many microseconds (about 14 here): opening a large project touches
// some 55 MiB of new heap, whose 14000 faults were a quarter of the wait.
// With "thp:always" the allocator asks the kernel for huge pages on every
// area it maps, which the kernel honours when it hands them out on request
// (its "madvise" mode) as well as when it always does; the allocator's own
// bookkeeping gets them too. The setting is part of the program, so it holds
// however the program is started: through the loader, as a set-group-id or
// file-capability copy (whose environment the C library cleans), under a
// debugger or a profiler. MALLOC_CONF can still change it for one run.

extern "C" {
// The name is the allocator's; it reads the string once, at its start.
extern const char *malloc_conf;
const char *malloc_conf = "thp:always,metadata_thp:always";
}

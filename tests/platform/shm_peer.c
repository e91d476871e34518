/* Stands in for the PC simulator: a plain C program that finds the simulator
 * memory through the same name function as the program and reads or writes
 * one byte of it.
 *   shm_peer <mapping name> <size> read <offset>          prints the byte
 *   shm_peer <mapping name> <size> write <offset> <value>
 * Exits 2 when the memory cannot be opened. */
#include "platform/shmname.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    char name[LUMERA_SHM_NAME_MAX + 1];
    if (argc < 5 || lumera_shm_posix_name(argv[1], name, sizeof name) != 0)
        return 1;
    const long size = strtol(argv[2], NULL, 10);
    const long offset = strtol(argv[4], NULL, 10);
    if (size <= 0 || offset < 0 || offset >= size)
        return 1;
    const int fd = shm_open(name, O_RDWR, 0);
    if (fd < 0)
        return 2;
    unsigned char *memory = mmap(NULL, (size_t)size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (memory == MAP_FAILED)
        return 2;
    if (strcmp(argv[3], "read") == 0) {
        printf("%u\n", memory[offset]);
    } else if (strcmp(argv[3], "write") == 0 && argc > 5) {
        memory[offset] = (unsigned char)strtol(argv[5], NULL, 10);
    } else {
        return 1;
    }
    munmap(memory, (size_t)size);
    return 0;
}

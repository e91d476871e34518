/*
 * The PC simulator runtime: maps the variable block the editor shares with
 * the simulator, keeps a simulated clock, runs the oscillator bits and the
 * panel screen request of the system arrays, and calls the program's scan
 * once per simulated millisecond.
 */
#include "simulator/kybsim_internal.h"
#include "simulator/kybsim_exit.h"

#include "platform/shmname.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

void *kyb_sim_block;
int64_t kyb_sim_clock_ms;

static unsigned kyb_sim_ms_in_second;
static int kyb_sim_scans_in_second;

/* True when `size` bytes at `address` can be named by the program's 32-bit
 * address words (kept below 2 GB, so that the signed words the drivers take
 * name them too). */
static int kyb_sim_fits_a_word(const void *address, size_t size)
{
    return (uintptr_t)address + size <= (uintptr_t)INT32_MAX;
}

/* Maps the variable block where a 32-bit word can hold its address: low in
 * the address space on x86-64, else at the first free one of a few fixed low
 * places. Null (errno set) when none is free. */
static void *kyb_sim_map_low(int fd)
{
    const int protection = PROT_READ | PROT_WRITE;
#ifdef MAP_32BIT
    void *block = mmap(NULL, KYB_SIM_MEMORY_SIZE, protection, MAP_SHARED | MAP_32BIT, fd, 0);
    if (block != MAP_FAILED) {
        if (kyb_sim_fits_a_word(block, KYB_SIM_MEMORY_SIZE))
            return block;
        munmap(block, KYB_SIM_MEMORY_SIZE);
    }
#endif
#ifdef MAP_FIXED_NOREPLACE
    for (uintptr_t place = 0x40000000u; place >= 0x10000000u; place -= 0x10000000u) {
        void *block = mmap((void *)place, KYB_SIM_MEMORY_SIZE, protection, MAP_SHARED | MAP_FIXED_NOREPLACE,
                           fd, 0);
        if (block == (void *)place)
            return block;
        if (block != MAP_FAILED)
            munmap(block, KYB_SIM_MEMORY_SIZE);
    }
#endif
    if (errno == 0)
        errno = ENOMEM;
    return NULL;
}

int kyb_sim_attach(void)
{
    char name[LUMERA_SHM_NAME_MAX + 1];
    if (lumera_shm_posix_name(KYB_SIM_MEMORY_NAME, name, sizeof name) != 0) {
        fprintf(stderr, "simulator: the shared memory name cannot be formed\n");
        return -1;
    }
    const int fd = shm_open(name, O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        fprintf(stderr, "simulator: shm_open %s: %s\n", name, strerror(errno));
        return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || info.st_uid != geteuid()) {
        fprintf(stderr, "simulator: the shared memory %s is not ours\n", name);
        close(fd);
        return -1;
    }
    if (info.st_size < KYB_SIM_MEMORY_SIZE && ftruncate(fd, KYB_SIM_MEMORY_SIZE) != 0) {
        fprintf(stderr, "simulator: ftruncate %s: %s\n", name, strerror(errno));
        close(fd);
        return -1;
    }
    void *block = kyb_sim_map_low(fd);
    close(fd);
    if (!block) {
        fprintf(stderr, "simulator: %s cannot be mapped below 2 GB: %s\n", name, strerror(errno));
        return -1;
    }
    kyb_sim_block = block;
    return 0;
}

void *kyb_sim_block_pointer(I32 word, unsigned size)
{
    const uintptr_t address = (uintptr_t)(U32)word;
    const uintptr_t start = (uintptr_t)kyb_sim_block;
    if (!kyb_sim_block || address < start || address + size > start + KYB_SIM_MEMORY_SIZE)
        return NULL;
    return (void *)address;
}

void kyb_sim_set_clock(int year, int month, int day, int hour, int minute, int second)
{
    struct tm calendar;
    memset(&calendar, 0, sizeof calendar);
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    /* The simulated clock counts local time as if it were UTC. */
    kyb_sim_clock_ms = (int64_t)timegm(&calendar) * 1000;
    kyb_sim_drivers_clock();
}

static void kyb_sim_clock_from_host(void)
{
    const time_t now = time(NULL);
    struct tm local;
    localtime_r(&now, &local);
    kyb_sim_set_clock(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec);
}

void kyb_sim_start(void)
{
    drvif = &kyb_sim_driver_table;
    libif = &kyb_sim_library_table;
    kyb_sim_drivers_reset();
    kyb_sim_clock_from_host();
    kyb_sim_ms_in_second = 0;
    kyb_sim_scans_in_second = 0;
    app_init();
}

void kyb_sim_scan(void)
{
    /* A screen request of the program: the panel shows that screen next. */
    if (SI[SI_SCREEN_REQUEST] > 0) {
        SI[SI_SCREEN] = SI[SI_SCREEN_REQUEST] - 1;
        SI[SI_SCREEN_REQUEST] = 0;
    }
    app_proc();
    kyb_sim_scans_in_second++;
}

/* Bit 0 of an oscillator byte changes every `period` milliseconds. */
static void kyb_sim_oscillator(int index, int64_t ms, int period)
{
    SB[index] = (U8)((ms / period) & 1);
}

void kyb_sim_run_ms(unsigned ms)
{
    while (ms--) {
        kyb_sim_clock_ms++;
        const int64_t t = kyb_sim_clock_ms;
        kyb_sim_oscillator(SB_OSC_1MS, t, 1);
        kyb_sim_oscillator(SB_OSC_10MS, t, 10);
        kyb_sim_oscillator(SB_OSC_100MS, t, 100);
        kyb_sim_oscillator(SB_OSC_500MS, t, 500);
        kyb_sim_oscillator(SB_OSC_1000MS, t, 1000);
        kyb_sim_drivers_tick();
        if (++kyb_sim_ms_in_second >= 1000) {
            SI[SI_SCAN_RATE] = kyb_sim_scans_in_second;
            kyb_sim_ms_in_second = 0;
            kyb_sim_scans_in_second = 0;
        }
        kyb_sim_scan();
    }
}

static int64_t kyb_sim_monotonic_ms(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

int kyb_sim_main(int argc, char **argv)
{
    (void)argc;
    (void)argv;
    /* The editor reads what the program prints line by line. */
    setvbuf(stdout, NULL, _IOLBF, 0);
    /* A program loaded high (a position-independent link) would hand the
     * drivers truncated addresses of its own variables and texts. */
    if (!kyb_sim_fits_a_word(&plcif, sizeof plcif) || !kyb_sim_fits_a_word((const void *)app_proc, 1)) {
        fprintf(stderr, "simulator: the program lies above 2 GB; link it with -no-pie\n");
        return KYB_SIM_EXIT_HIGH_PROGRAM;
    }
    if (kyb_sim_attach() != 0)
        return KYB_SIM_EXIT_NO_MEMORY;
    const char *limit = getenv("LUMERA_SIM_SCANS");
    long scans = limit ? atol(limit) : -1;
    const pid_t editor = getppid();
    kyb_sim_start();
    int64_t run_to = kyb_sim_monotonic_ms();
    while (scans != 0) {
        const struct timespec pause = {0, 500000};
        nanosleep(&pause, NULL);
        /* After a stall the clock catches up a little at a time, not in one jump. */
        long due = (long)kyb_sim_due_ms(&run_to, kyb_sim_monotonic_ms());
        if (due == 0)
            continue;
        if (scans > 0 && due > scans)
            due = scans;
        kyb_sim_run_ms((unsigned)due);
        if (scans > 0)
            scans -= due;
        /* The simulator lives as long as the editor that started it. */
        if (getppid() != editor)
            break;
    }
    app_exit();
    return 0;
}

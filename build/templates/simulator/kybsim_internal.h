/*
 * Inside the simulator runtime: the simulated clock and the drivers'
 * per-millisecond work, shared between its source files.
 */
#pragma once

#include "plcfirmware.h"

#include <stdint.h>

/* Milliseconds of the simulated wall clock since 1970 (local time). */
extern int64_t kyb_sim_clock_ms;

/* The driver and library tables handed to the program. */
extern fw_table_t kyb_sim_driver_table;
extern fw_table_t kyb_sim_library_table;

/* Forgets every driver's set-up (before app_init). */
void kyb_sim_drivers_reset(void);
/* One millisecond of the drivers' own work: pulse outputs, PID loops,
 * periodic logging, the clock fields. */
void kyb_sim_drivers_tick(void);
/* Copies the simulated calendar into the fields the clock driver was given. */
void kyb_sim_drivers_clock(void);

/* A pointer the program handed over as a word, when it points at `size`
 * bytes inside the shared variable block; null otherwise, so a wrong word
 * never makes the runtime write elsewhere. */
void *kyb_sim_block_pointer(I32 word, unsigned size);

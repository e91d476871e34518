/*
 * Inside the simulator runtime: the simulated clock and the drivers'
 * per-millisecond work, shared between its source files.
 */
#pragma once

#include "plcfirmware.h"

#include <stdint.h>

/* Milliseconds of the simulated wall clock since 1970 (local time). */
extern int64_t kyb_sim_clock_ms;

/* The most milliseconds one pass of the loop runs, and the longest gap of
 * the wall clock that is made up. */
#define KYB_SIM_MOST_PER_PASS_MS 100
#define KYB_SIM_MOST_CATCH_UP_MS 1000
/* The milliseconds the loop's next pass runs, `now` being the monotonic
 * clock and `*run_to` the time the program has run up to (moved on by what
 * it returns); 0 when no millisecond is due. */
unsigned kyb_sim_due_ms(int64_t *run_to, int64_t now);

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

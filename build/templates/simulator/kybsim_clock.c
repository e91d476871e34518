/*
 * The pace of the simulator's clock: how many milliseconds its loop runs
 * next, so that the simulated time keeps the wall clock's however late a
 * pass of the loop comes.
 */
#include "simulator/kybsim_internal.h"

unsigned kyb_sim_due_ms(int64_t *run_to, int64_t now)
{
    int64_t owed = now - *run_to;
    if (owed <= 0)
        return 0;
    /* A gap beyond a second (the process stopped, the machine asleep) is
     * skipped, as if the program had not run meanwhile: making up hours
     * would run it fast for minutes. */
    if (owed > KYB_SIM_MOST_CATCH_UP_MS) {
        *run_to = now - KYB_SIM_MOST_CATCH_UP_MS;
        owed = KYB_SIM_MOST_CATCH_UP_MS;
    }
    /* A shorter stall is made up a little at a time, so that the editor's
     * reads and writes go on between the passes; none of it is lost. */
    if (owed > KYB_SIM_MOST_PER_PASS_MS)
        owed = KYB_SIM_MOST_PER_PASS_MS;
    *run_to += owed;
    return (unsigned)owed;
}

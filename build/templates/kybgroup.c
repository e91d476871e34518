/*
 * Helpers of the alternation commands (they name "kybgroup"): units kept in
 * three operand groups of equal length (their running times or start counts,
 * their control outputs and their faults) take turns so that they wear
 * evenly. A group reaches C as an array of pointers to its members; a member
 * without an operand is a null pointer.
 */
#ifndef KYB_GROUP_C
#define KYB_GROUP_C

#include "plcfirmware.h"

#define KYB_HELPER static __attribute__((unused))

KYB_HELPER int kyb_unit_faulty(U8 **faults, int fault_count, int unit)
{
    return unit < fault_count && faults[unit] && *faults[unit];
}

/* Runs `demand` healthy units. Units that run stay running while they are
 * healthy and needed; a faulty unit stops; a missing unit is started from
 * those that have run least (by time, or with `by_starts` by start count,
 * which then counts the start); an extra unit stops from those that have run
 * most. */
KYB_HELPER void kyb_alternate(int **usage, U8 **outputs, U8 **faults, int usage_count, int output_count,
                              int fault_count, int demand, int by_starts)
{
    const int units = usage_count < output_count ? usage_count : output_count;
    int running = 0;
    for (int i = 0; i < units; i++) {
        if (!outputs[i])
            continue;
        if (*outputs[i] && kyb_unit_faulty(faults, fault_count, i))
            *outputs[i] = 0;
        if (*outputs[i])
            running++;
    }
    while (running > demand) {
        int pick = -1;
        for (int i = 0; i < units; i++)
            if (outputs[i] && *outputs[i] && usage[i] && (pick < 0 || *usage[i] > *usage[pick]))
                pick = i;
        if (pick < 0)
            break;
        *outputs[pick] = 0;
        running--;
    }
    while (running < demand) {
        int pick = -1;
        for (int i = 0; i < units; i++)
            if (outputs[i] && !*outputs[i] && usage[i] && !kyb_unit_faulty(faults, fault_count, i) &&
                (pick < 0 || *usage[i] < *usage[pick]))
                pick = i;
        if (pick < 0)
            break;
        *outputs[pick] = 1;
        if (by_starts)
            (*usage[pick])++;
        running++;
    }
}

/* Adds one to the running time of every running unit (called every second). */
KYB_HELPER void kyb_count_running(int **usage, U8 **outputs, int usage_count, int output_count)
{
    const int units = usage_count < output_count ? usage_count : output_count;
    for (int i = 0; i < units; i++)
        if (outputs[i] && *outputs[i] && usage[i])
            (*usage[i])++;
}

#endif

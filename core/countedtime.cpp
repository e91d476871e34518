/*
 * Finds the longest time for a command's slot in a fixed table and tests typed constants against
 * such a limit.
 */
#include "core/countedtime.h"

#include "core/operandgrammar.h"

namespace lumera {

namespace {

struct CountedTime
{
    int command, slot;
    qint64 longest;
};

constexpr qint64 kIntegerSteps = 2147483647LL;
constexpr qint64 kDoubleWordMilliseconds = 4294967295LL;
constexpr CountedTime kCountedTimes[] = {
    {22, 1, kIntegerSteps},           {23, 1, kIntegerSteps},           {24, 1, kIntegerSteps},
    {25, 1, kIntegerSteps},           {26, 1, kDoubleWordMilliseconds}, {26, 2, kDoubleWordMilliseconds},
    {165, 2, kDoubleWordMilliseconds}};

} // namespace

qint64 cl_fLongestCountedTime(int command, int slot)
{
    for (const CountedTime &time : kCountedTimes)
        if (time.command == command && time.slot == slot)
            return time.longest;
    return -1;
}

bool cl_fConstantAbove(const QString &text, qint64 limit)
{
    bool ok = false;
    // Base 0 takes 0x as hexadecimal but a bare leading zero as octal, hence cl_fDecimalText
    // first.
    const qulonglong value = cl_fDecimalText(text).toULongLong(&ok, 0);
    // A limit of -1 becomes the largest unsigned value, so nothing is above it.
    return ok && value > qulonglong(limit);
}

} // namespace lumera

#pragma once

#include <QHash>
#include <QString>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;

// How many places of a project hold each operand, counted in one pass over
// every place that can hold one: rung slots, sub-program call bindings,
// group members, watch rows, PID rows, panel values, log entries, message
// items. The operand manager asks every view to add its places
// (_cl_operandManager::cl_fTallyUses); every count of uses the user sees
// reads one such tally, so they all count the same places.
class _cl_operandUses
{
public:
    explicit _cl_operandUses(const _cl_operandManager *manager) : cl_oManager(manager) {}

    // A place that holds the record.
    void cl_fAdd(const _cl_operandDataDeger *operand, int count = 1);
    // A place that names the operand as text ("Motor", or an element
    // "Dizi[3]" of an array); a name no operand has counts nothing.
    void cl_fAddName(const QString &name, int count = 1);
    // The places that hold the operand.
    int cl_fOf(const _cl_operandDataDeger *operand) const { return cl_vCounts.value(operand, 0); }

private:
    const _cl_operandManager *cl_oManager;
    QHash<const _cl_operandDataDeger *, int> cl_vCounts;
};

} // namespace lumera

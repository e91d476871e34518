/*
 * Sums uses per operand, resolving names to records first so both land in one count.
 */
#include "core/operanduses.h"

#include "core/operandmanager.h"

namespace lumera {

void _cl_operandUses::cl_fAdd(const _cl_operandDataDeger *operand, int count)
{
    if (operand && count > 0)
        cl_vCounts[operand] += count;
}

void _cl_operandUses::cl_fAddName(const QString &name, int count)
{
    if (name.isEmpty() || !cl_oManager)
        return;
    // A bracket at index 0 cuts nothing: "[3]" is looked up whole.
    const int index = name.indexOf(QLatin1Char('['));
    cl_fAdd(cl_oManager->cl_fFindOperand(index > 0 ? name.left(index) : name), count);
}

} // namespace lumera

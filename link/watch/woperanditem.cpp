/*
 * Writes a bit state as text into the operand record behind a row.
 */
#include "link/watch/woperanditem.h"

#include "core/operanddatadeger.h"

namespace lumera {

void _cl_wOperandItem::cl_fSetDurum(bool on)
{
    if (cl_oOperand)
        cl_oOperand->cl_vLiveValue = on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace lumera

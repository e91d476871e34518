#pragma once

#include "core/operanddatadeger.h"

#include <QString>

namespace lumera {

// What a place that named an operand (a rung slot, a watch row) held when
// the operand was deleted from under it: the name and the type. Kept until
// the place is edited, so that an operand declared again under that name
// and type (a CPU or module added back to the configuration) can take the
// place again.
struct _cl_lostOperand
{
    QString cl_vName;
    QString cl_vType;

    static _cl_lostOperand cl_fOf(const _cl_operandDataDeger *operand)
    {
        return operand ? _cl_lostOperand{operand->cl_vName, operand->cl_vDataType} : _cl_lostOperand{};
    }
    bool cl_fIsEmpty() const { return cl_vName.isEmpty(); }
    bool cl_fMatches(const _cl_operandDataDeger *operand) const
    {
        return operand && !cl_vName.isEmpty() && operand->cl_vName == cl_vName &&
               operand->cl_vDataType == cl_vType;
    }
};

} // namespace lumera

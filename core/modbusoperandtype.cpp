#include "core/modbusoperandtype.h"

#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"

namespace lumera {

const _cl_operandDataDeger *_cl_modbusOperandType::cl_fHolder(const _cl_operandManager *manager, int address,
                                                              const QString &type)
{
    if (!manager || address < 0)
        return nullptr;
    const _cl_operandDataDeger *first = nullptr;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = manager->cl_vSlots[slot];
        if (!operand || operand->cl_vModbusAddress != address)
            continue;
        if (operand->cl_vDataType == type)
            return operand;
        if (!first)
            first = operand;
    }
    return first;
}

QString _cl_modbusOperandType::cl_fRefusal(const _cl_operandManager *manager, int address,
                                           const QString &type)
{
    const _cl_operandDataDeger *holder = cl_fHolder(manager, address, type);
    return holder ? _cl_operandSlotTypes::cl_fRefusal(holder, {type}) : QString();
}

} // namespace lumera

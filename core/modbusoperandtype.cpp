/*
 * Finds the operand at a Modbus address by walking the manager's slots and tests its type against
 * the types that share a register with the type being read.
 */
#include "core/modbusoperandtype.h"

#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operandslottypes.h"

namespace lumera {

const _cl_operandDataDeger *_cl_modbusOperandType::cl_fHolder(const _cl_operandManager *manager, int address)
{
    if (!manager || address < 0)
        return nullptr;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        const _cl_operandDataDeger *operand = manager->cl_vSlots[slot];
        if (operand && operand->cl_vModbusAddress == address)
            return operand;
    }
    return nullptr;
}

// Real stands alone; any other text, even one that names no type, gets the list of number types
// less Real.
QStringList _cl_modbusOperandType::cl_fTypesReadAs(const QString &type)
{
    static const QString real = QStringLiteral("Real");
    if (type == real)
        return {real};
    QStringList others = _cl_operandSlotTypes::cl_fNumbers();
    others.removeAll(real);
    return others;
}

QString _cl_modbusOperandType::cl_fRefusal(const _cl_operandManager *manager, int address,
                                           const QString &type)
{
    return _cl_operandSlotTypes::cl_fRefusal(cl_fHolder(manager, address), cl_fTypesReadAs(type));
}

} // namespace lumera

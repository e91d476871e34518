// The operand manager's Modbus side: each operation hands the operand to the
// pool of its type.
#include "core/globalenv.h"
#include "core/operandmanager.h"

namespace lumera {

// Types of one width share a pool: Integer, Real and Double word draw on the same addresses, and
// Byte shares the pool of Bit. Any other type gives null, which each caller turns into its own
// answer of false, null, -1 or no action.
_cl_modbusAddressPool *_cl_operandManager::cl_fPoolOf(const _cl_operandDataDeger *operand)
{
    const _cl_dataType *type = cl_oGlobalEnv->cl_fDataTypeOfOperand(operand);
    if (!type)
        return nullptr;
    const QString &name = type->cl_vName;
    if (name == QLatin1String("Bit") || name == QLatin1String("Byte"))
        return &cl_oBitPool;
    if (name == QLatin1String("Word"))
        return &cl_oWordPool;
    if (name == QLatin1String("Double word") || name == QLatin1String("Integer") ||
        name == QLatin1String("Real"))
        return &cl_oDWordPool;
    return nullptr;
}

bool _cl_operandManager::cl_fIsModbusAddressValid(const _cl_operandDataDeger *operand, int address)
{
    _cl_modbusAddressPool *pool = cl_fPoolOf(operand);
    return pool && pool->cl_fIsValid(operand, address);
}

// False also comes back when the type has no pool, so it does not by itself mean that the address
// can be used.
bool _cl_operandManager::cl_fIsModbusAddressTaken(const _cl_operandDataDeger *operand, int address)
{
    _cl_modbusAddressPool *pool = cl_fPoolOf(operand);
    return pool && pool->cl_fIsTaken(operand, address);
}

// The operand serves to choose the pool; the search stays in that pool and does not see addresses
// held in the other two.
_cl_operandDataDeger *_cl_operandManager::cl_fOperandAtModbusAddress(const _cl_operandDataDeger *operand,
                                                                     int address)
{
    _cl_modbusAddressPool *pool = cl_fPoolOf(operand);
    return pool ? pool->cl_fOperandAt(address) : nullptr;
}

bool _cl_operandManager::cl_fTryAssignModbusAddress(_cl_operandDataDeger *operand, int address)
{
    _cl_modbusAddressPool *pool = cl_fPoolOf(operand);
    return pool && pool->cl_fTryAssign(operand, address);
}

void _cl_operandManager::cl_fEnterModbusAddress(_cl_operandDataDeger *operand, int address)
{
    if (_cl_modbusAddressPool *pool = cl_fPoolOf(operand))
        pool->cl_fEnter(operand, address);
}

// Gives -1 when the type has no pool, the same value that marks an operand without an address.
int _cl_operandManager::cl_fFirstFreeModbusAddress(_cl_operandDataDeger *operand)
{
    _cl_modbusAddressPool *pool = cl_fPoolOf(operand);
    return pool ? pool->cl_fFirstFree(operand) : -1;
}

int _cl_operandManager::cl_fNextFreeModbusAddress(const _cl_operandDataDeger *operand)
{
    _cl_modbusAddressPool *pool = cl_fPoolOf(operand);
    return pool ? pool->cl_fNextFree(operand) : -1;
}

bool _cl_operandManager::cl_fReserveModbusAddress(_cl_operandDataDeger *operand, int address)
{
    _cl_modbusAddressPool *pool = cl_fPoolOf(operand);
    return pool && pool->cl_fReserve(operand, address);
}

// The pool follows from the operand's type at the time of the call, so addresses must be freed
// before the type changes to one of another pool.
void _cl_operandManager::cl_fFreeModbusAddressesOf(const _cl_operandDataDeger *operand)
{
    if (_cl_modbusAddressPool *pool = cl_fPoolOf(operand))
        pool->cl_fReleaseAll(operand);
}

// Walks the slots instead of the pools, since a typed number brings no operand type to choose a
// pool by. Text that is no whole number and an address nobody holds both give an empty string.
QString _cl_operandManager::cl_fOperandAtModbusText(const QString &text) const
{
    bool ok = false;
    const int address = text.toInt(&ok);
    if (!ok)
        return QString();
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        const _cl_operandDataDeger *r = cl_vSlots[i];
        // The first slot with the address decides. For 40101 the answer is "40101", or "43101"
        // when that operand is a Real.
        if (r && r->cl_vModbusAddress == address)
            // Real values are published in their own register window.
            return QString::number(r->cl_vDataType == QLatin1String("Real") ? address + 3000 : address);
    }
    return QString();
}

} // namespace lumera

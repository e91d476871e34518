#pragma once

#include <QMap>

namespace lumera {

class _cl_operandDataDeger;

// One pool of Modbus addresses of an operand manager (bits and bytes, words,
// or double-width values): which operand holds which address, so addresses
// stay unique and valid for their type and a free one is found quickly.
// Hardware inputs ("mem->IP[" points) live in a map of their own with full
// addresses from 10001 up; the pool's range applies to them less 10000.
// The pool never writes an operand's own address field: callers do.
class _cl_modbusAddressPool
{
public:
    _cl_modbusAddressPool(int step, int low, int high);

    bool cl_fIsValid(const _cl_operandDataDeger *operand, int address);
    bool cl_fIsTaken(const _cl_operandDataDeger *operand, int address);
    _cl_operandDataDeger *cl_fOperandAt(int address) const;
    bool cl_fReserve(_cl_operandDataDeger *operand, int address);
    bool cl_fTryAssign(_cl_operandDataDeger *operand, int address);
    void cl_fEnter(_cl_operandDataDeger *operand, int address);
    void cl_fReleaseAll(const _cl_operandDataDeger *operand);
    int cl_fFirstFree(_cl_operandDataDeger *operand);
    int cl_fNextFree(const _cl_operandDataDeger *operand);

    // Removes every entry, of either map, that points at the operand; the
    // manager calls it before the record is freed so no entry can dangle.
    void cl_fForget(const _cl_operandDataDeger *operand);

    static bool cl_fIsInput(const _cl_operandDataDeger *operand);

    QMap<int, _cl_operandDataDeger *> cl_vOutputMap;
    int cl_vStep;
    int cl_vLow;
    int cl_vHigh;
    QMap<int, _cl_operandDataDeger *> cl_vInputMap;
    bool cl_vLastWasInput = false;

private:
    QMap<int, _cl_operandDataDeger *> &cl_fMapOf(const _cl_operandDataDeger *operand);
    int cl_fSearchFree(const _cl_operandDataDeger *operand);
};

} // namespace lumera

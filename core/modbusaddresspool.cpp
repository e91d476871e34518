/*
 * Keeps track of which operand holds which Modbus address, in two maps from address to operand:
 * one for hardware inputs, one for the rest. cl_fMapOf picks the map from the operand's system
 * name and notes the choice in cl_vLastWasInput, which the free-address search reads right after.
 * The entries are plain pointers that the name comparisons follow, so they must point at living
 * operands.
 */
#include "core/modbusaddresspool.h"

#include "core/operanddatadeger.h"

namespace lumera {

namespace {

constexpr int inputOffset = 10000;
// Input searches have always stopped below this address.
constexpr int inputSearchEnd = 11050;

} // namespace

_cl_modbusAddressPool::_cl_modbusAddressPool(int step, int low, int high)
    : cl_vStep(step), cl_vLow(low), cl_vHigh(high)
{}

bool _cl_modbusAddressPool::cl_fIsInput(const _cl_operandDataDeger *operand)
{
    return operand && operand->cl_vSystemName.contains(QLatin1String("mem->IP["));
}

QMap<int, _cl_operandDataDeger *> &_cl_modbusAddressPool::cl_fMapOf(const _cl_operandDataDeger *operand)
{
    cl_vLastWasInput = cl_fIsInput(operand);
    return cl_vLastWasInput ? cl_vInputMap : cl_vOutputMap;
}

// An input is tested less its offset: with a range of 1 to 500, input 10500 passes as 500 and
// 10501 fails. Both ends are valid. A step of 2 leaves only odd addresses, and taking off 10000
// does not change the parity.
bool _cl_modbusAddressPool::cl_fIsValid(const _cl_operandDataDeger *operand, int address)
{
    if (!operand)
        return false;
    cl_vLastWasInput = cl_fIsInput(operand);
    const int a = cl_vLastWasInput ? address - inputOffset : address;
    if (a < cl_vLow || a > cl_vHigh)
        return false;
    return cl_vStep != 2 || (a % 2 != 0);
}

// An entry under the operand's own name does not count as taken, so an operand may be given the
// address it already has.
bool _cl_modbusAddressPool::cl_fIsTaken(const _cl_operandDataDeger *operand, int address)
{
    if (!operand)
        return false;
    const QMap<int, _cl_operandDataDeger *> &map = cl_fMapOf(operand);
    const auto it = map.constFind(address);
    return it != map.constEnd() && it.value()->cl_vName != operand->cl_vName;
}

_cl_operandDataDeger *_cl_modbusAddressPool::cl_fOperandAt(int address) const
{
    if (_cl_operandDataDeger *operand = cl_vOutputMap.value(address))
        return operand;
    return cl_vInputMap.value(address);
}

// Unlike cl_fIsTaken, this refuses an address the operand itself already holds, and it does not
// test the range.
bool _cl_modbusAddressPool::cl_fReserve(_cl_operandDataDeger *operand, int address)
{
    if (!operand)
        return false;
    QMap<int, _cl_operandDataDeger *> &map = cl_fMapOf(operand);
    if (map.contains(address))
        return false;
    map.insert(address, operand);
    return true;
}

bool _cl_modbusAddressPool::cl_fTryAssign(_cl_operandDataDeger *operand, int address)
{
    if (!operand || !cl_fIsValid(operand, address) || cl_fIsTaken(operand, address))
        return false;
    QMap<int, _cl_operandDataDeger *> &map = cl_fMapOf(operand);
    // The present entry is recognised by name: a record re-created under the
    // same name still owns its address.
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value()->cl_vName == operand->cl_vName) {
            // Erasing comes first: if the new address equals the old one, erasing after the insert
            // would remove the entry just written.
            map.erase(it);
            map.insert(address, operand);
            return true;
        }
    }
    return false;
}

// Neither range nor holder is checked: an operand already at the address loses its entry to this
// one.
void _cl_modbusAddressPool::cl_fEnter(_cl_operandDataDeger *operand, int address)
{
    if (!operand)
        return;
    cl_fMapOf(operand).insert(address, operand);
}

void _cl_modbusAddressPool::cl_fReleaseAll(const _cl_operandDataDeger *operand)
{
    if (!operand)
        return;
    QMap<int, _cl_operandDataDeger *> &map = cl_fMapOf(operand);
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value() == operand) {
            map.erase(it);
            return;
        }
    }
}

void _cl_modbusAddressPool::cl_fForget(const _cl_operandDataDeger *operand)
{
    // Both maps are walked and only pointers are compared, so an entry is found even if the
    // operand's system name has changed since it was made.
    for (QMap<int, _cl_operandDataDeger *> *map : {&cl_vOutputMap, &cl_vInputMap}) {
        for (auto it = map->begin(); it != map->end();) {
            if (it.value() == operand)
                it = map->erase(it);
            else
                ++it;
        }
    }
}

int _cl_modbusAddressPool::cl_fSearchFree(const _cl_operandDataDeger *operand)
{
    const QMap<int, _cl_operandDataDeger *> &map = cl_fMapOf(operand);
    // The high end itself is never handed out, though it is a valid address.
    // Inputs stop at the pool's own high end too, so no input address is
    // handed out that the validity test would refuse.
    const int start = cl_vLastWasInput ? cl_vLow + inputOffset : cl_vLow;
    // With a range up to 500 the inputs end before 10500; with one up to 2000 they end before
    // 11050.
    const int end = cl_vLastWasInput ? qMin(inputSearchEnd, cl_vHigh + inputOffset) : cl_vHigh;
    for (int a = start; a < end; a += cl_vStep)
        if (!map.contains(a))
            return a;
    return -1;
}

// Enters the operand at the address found. cl_fNextFree only reports it, so two such calls in a
// row can give the same address.
int _cl_modbusAddressPool::cl_fFirstFree(_cl_operandDataDeger *operand)
{
    if (!operand)
        return -1;
    const int address = cl_fSearchFree(operand);
    if (address != -1)
        cl_fMapOf(operand).insert(address, operand);
    return address;
}

int _cl_modbusAddressPool::cl_fNextFree(const _cl_operandDataDeger *operand)
{
    if (!operand)
        return -1;
    return cl_fSearchFree(operand);
}

} // namespace lumera

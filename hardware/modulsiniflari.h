#pragma once

#include "hardware/modulkatalogu.h"

#include <QString>

#include <functional>

namespace lumera {

class _cl_oTumKonfig;
class _cl_operandManager;
class _clmodulbase;

// What the factory hands a module class constructor: CPU classes take the
// operand manager, the format version and the model name; expansion classes
// the slot, the operand manager and (most of them) the format version.
struct _cl_modulYapimBilgisi
{
    _cl_operandManager *cl_oOperandManager = nullptr;
    int cl_vVersiyon = 0;
    QString cl_vModel;
    int cl_vSlot = 0;
};

// How the factory makes and wires the module of one class.
struct _cl_modulSinifi
{
    std::function<_clmodulbase *(const _cl_modulYapimBilgisi &)> cl_fMake;
    // CPU classes: connects the class's own signals (a deleted Ethernet tag
    // operand, a Modbus status operand to delete) to the configuration.
    std::function<void(_clmodulbase *, _cl_oTumKonfig *)> cl_fAttachCpu;
    // CPU classes: the canvas picture file name the class keeps itself.
    std::function<QString(const _clmodulbase *)> cl_fCpuPicture;
};

// The module classes the factory makes, by class name ("_vrc386r",
// "_qvrc88r", ...). A family's own classes register themselves when their
// library starts; until then the factory makes the plain module of the family.
namespace modulsiniflari {

void kaydet(const QString &className, const _cl_modulSinifi &moduleClass);
_cl_modulSinifi bul(const _cl_modulTanimi &row);

} // namespace modulsiniflari
} // namespace lumera

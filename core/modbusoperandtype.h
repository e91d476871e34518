#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;

// The operand a web object reads at a Modbus address of the project's own
// controller, held to the type the object reads it as (its `Adres_tipi`).
// The controller publishes each type in its own registers (a Real 3000
// above its address), so an object reading a Bit as an Integer, or a Real as
// a Word, shows another register than the operand's. The property cell and
// the web export ask the same question here.
class _cl_modbusOperandType
{
public:
    // The operand of `type` holding `address` as its Modbus address, or else
    // the first one holding it in slot order; null when none holds it.
    static const _cl_operandDataDeger *cl_fHolder(const _cl_operandManager *manager, int address,
                                                  const QString &type);
    // Why an object reading `address` as `type` cannot: the operand there
    // is of another type. Empty when it can, or when no operand holds the
    // address (that finding is the export's own).
    static QString cl_fRefusal(const _cl_operandManager *manager, int address, const QString &type);
};

} // namespace lumera

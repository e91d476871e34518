#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;

// The operand a web object reads at a Modbus address of the project's own
// controller, held to the register the object's `Adres_tipi` makes it read.
// The controller publishes a Real 3000 above its Modbus address and every
// other type at the address itself, so the type changes the register only
// between Real and the rest: an object reading a Real with another type, or
// another type as a Real, names a register the operand is not at (the page
// then shows, or writes, whatever operand that register belongs to). Among
// the other types the register is the same, and so is the value shown. The
// property cell and the web export ask the same question here.
class _cl_modbusOperandType
{
public:
    // The operand the page reads at `address`: the first one holding it as
    // its Modbus address in slot order, as the export maps it; null when none
    // holds it.
    static const _cl_operandDataDeger *cl_fHolder(const _cl_operandManager *manager, int address);
    // The operand types an object reading its address as `type` reads at the
    // register of their own.
    static QStringList cl_fTypesReadAs(const QString &type);
    // Why an object reading `address` as `type` cannot: the operand there is
    // published at another register. Empty when it can, or when no operand
    // holds the address (that finding is the export's own).
    static QString cl_fRefusal(const _cl_operandManager *manager, int address, const QString &type);
};

} // namespace lumera

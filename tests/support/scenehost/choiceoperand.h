#pragma once

#include <QString>

namespace lumera {

class _cl_commandOperandDef;
class _cl_operandDataDeger;
class _cl_operandManager;

// The choice of an item in a command's slot as the operand pop-up keeps it:
// a hidden "Combo" operand of that name holding the item and its place in
// the slot's list. An item the slot lacks (a group, an item of another list
// of the project) is added to the slot first, with its C value unless that
// is a null text.
_cl_operandDataDeger *cl_fChoiceOperand(_cl_commandOperandDef &slot, _cl_operandManager *operands,
                                        const QString &name, const QString &item,
                                        const QString &value = QString());

} // namespace lumera

#pragma once

#include "core/commandindex.h"

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;
struct _cl_clipboardOperand;

// Finds or makes, in the target project, the operand that a pasted slot gets:
// an operand of the same name and type is reused, a hardware point is found
// by its address and renamed, a constant is made by its name, list and check
// box states get operands of their own, any other variable is recreated from
// the copied declaration. Null where the slot stays empty. The entries must
// have passed the clipboard text's checks.
class _cl_clipboardOperands
{
public:
    explicit _cl_clipboardOperands(_cl_operandManager *operands) : cl_vOperands(operands) {}

    // isCall: the pasted object calls a sub-program (commands 185 and 159),
    // whose parameters are never recreated from the copy.
    _cl_operandDataDeger *cl_fResolve(const _cl_clipboardOperand &entry, bool isCall);

    static bool cl_fIsCall(int commandIndex)
    {
        return commandIndex == cl_cCallWithParametersCommand || commandIndex == cl_cMessageCommand;
    }

private:
    _cl_operandDataDeger *cl_fByAddressOrNew(const _cl_clipboardOperand &entry, bool isCall);

    _cl_operandManager *cl_vOperands;
};

} // namespace lumera

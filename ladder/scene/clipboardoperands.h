#pragma once

#include "core/commandindex.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;
struct _cl_clipboardOperand;

// What finding the operands of a paste changed in the target project, so that
// the paste can be taken back whole and the user told: the hardware points
// that took a copied name, the records made, and the copied names whose slots
// stayed empty.
struct _cl_pasteOperandChanges
{
    struct Rename
    {
        _cl_operandDataDeger *operand;
        QString oldName;
        QString newName;
    };
    QList<Rename> renamed;
    QList<_cl_operandDataDeger *> created;
    QStringList emptied;
    // Numbers of the copy written with leading zeros ("010"), which the paste
    // read as the decimal numbers they show: each "010 → 10".
    QStringList readAsDecimal;
    // Why copied records were not pasted (a number in them the program does
    // not take), and how many more could not be (unreadable, or off the page).
    QStringList refused;
    int unread = 0;
};

// Finds or makes, in the target project, the operand that a pasted slot gets:
// an operand of the same name and type is reused, a hardware point is found
// by its address and renamed, a constant is made by its name, list and check
// box states get operands of their own, any other variable is recreated from
// the copied declaration. Null where the slot stays empty. The entries must
// have passed the clipboard text's checks. What it renames and makes is kept
// in cl_vChanges.
class _cl_clipboardOperands
{
public:
    explicit _cl_clipboardOperands(_cl_operandManager *operands) : cl_vOperands(operands) {}

    // isCall: the pasted object calls a sub-program (commands 185 and 159),
    // whose parameters are never recreated from the copy. A constant, and the
    // power-on value of a variable made here, is read as the decimal number
    // it shows (cl_fDecimalText).
    _cl_operandDataDeger *cl_fResolve(const _cl_clipboardOperand &copied, bool isCall);

    static bool cl_fIsCall(int commandIndex)
    {
        return commandIndex == cl_cCallWithParametersCommand || commandIndex == cl_cMessageCommand;
    }

    _cl_pasteOperandChanges cl_vChanges;

private:
    // The decimal text of a number, noted in cl_vChanges when it differs.
    QString cl_fAsDecimal(const QString &text);
    // The power-on value a record made here starts with.
    QString cl_fPowerOnOf(const _cl_clipboardOperand &entry);
    _cl_operandDataDeger *cl_fByAddressOrNew(const _cl_clipboardOperand &entry, bool isCall);
    _cl_operandDataDeger *cl_fMade(_cl_operandDataDeger *record);

    _cl_operandManager *cl_vOperands;
};

} // namespace lumera

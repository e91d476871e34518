#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

namespace lumera {

class _cl_commandOperandDef;
class _cl_operandDataDeger;
class _cl_operandManager;

// The operand types a slot of a block, page or object takes. The controller
// reads a slot's operand through a pointer of the slot's C type: a Bit given
// where an Integer is read has the program read four bytes of which one is
// the input, and a Real read as a whole number is its bit pattern. A cell
// refuses an operand of another type as the user gives it, and the build
// holds a stored project to the same rule, both with the text made here.
class _cl_operandSlotTypes
{
    Q_DECLARE_TR_FUNCTIONS(_cl_operandSlotTypes)

public:
    // The types a value is read from as a number: every declarable type
    // that holds one.
    static QStringList cl_fNumbers();
    // The types a value is read from and written to as a signed 32-bit
    // whole number.
    static QStringList cl_fIntegers();
    // The types a panel-screen object of that element kind reads its
    // variable as; empty for a kind that has none. A value display, a value
    // entry and a message tell the panel the operand's own type with its
    // address, so any number does; a two-state image's row tells no type,
    // and the panel reads one byte there, which only a Bit or a Byte fills.
    static QStringList cl_fPanelVariable(int elementKind);
    // Whether the operand is of one of the types.
    static bool cl_fTakes(const _cl_operandDataDeger *operand, const QStringList &types);
    // Why the slot refuses the operand; empty when it takes it.
    static QString cl_fRefusal(const _cl_operandDataDeger *operand, const QStringList &types);

    // The types an operand slot of a command of the library reads its
    // operand as: the data types among the slot's items ("Sbt" for a
    // constant). Empty for a slot that holds none of the project's operands
    // (a choice, a check box, a variable of the generator's own, an element
    // count, a call's parameters), which no type rule binds.
    static QStringList cl_fCommandSlot(const _cl_commandOperandDef &slot);
    // Why a command's slot of those types refuses the operand, a constant
    // where none is taken (or a variable where only a constant is) included;
    // empty when it takes it, or when the slot has no type rule.
    static QString cl_fSlotRefusal(const _cl_operandDataDeger *operand, const QStringList &types);
    // The place's part of a retype's refusal: what the place takes ("...
    // yalnızca Integer tipinde bir operand alır").
    static QString cl_fTakesOnly(const QString &place, const QStringList &types);

    // Why a command's slot of those types refuses the constant (the reason
    // alone, the caller names the constant): a slot that
    // reads whole types only takes a whole number within the range of one
    // of them (a Bit 0 or 1, a Byte up to 255, no negative number where no
    // Integer is read, nothing past 32 bits). Empty when it takes it, when
    // the slot takes no constant, reads a Real, or reads a constant alone
    // (a channel or a number of its own, held to its own rule).
    static QString cl_fConstantRefusal(const QString &constant, const QStringList &types);

    // Why a command's slot that names a channel of the CPU's high-speed
    // counters or pulse outputs refuses the constant (the reason alone): no
    // such channel (the CPUs have three at most, 0 to 2; a CPU of fewer is
    // held to its own by the build's validation). Empty for any other slot.
    static QString cl_fChannelRefusal(int command, int slot, const QString &constant);

    // Whether the command's slot reads a whole array: a slot whose element
    // count another slot of the command gives (the array commands' "Dizi").
    // Every other slot reads one value.
    static bool cl_fTakesWholeArray(const QVector<_cl_commandOperandDef> &definitions, int slot);
    // Why a slot refuses the operand as an array or an element: a slot of a
    // whole array takes a declared array alone; any other slot no whole
    // array (its C name is the array's address), and an element only where
    // it agrees with its array (see _cl_arrayElement). Empty when it takes
    // it, and for a constant.
    static QString cl_fArrayRefusal(const _cl_operandManager *manager, const _cl_operandDataDeger *operand,
                                    bool wholeArray);
};

} // namespace lumera

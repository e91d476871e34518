#include "core/operandslottypes.h"

#include "core/arrayelement.h"
#include "core/commandoperanddef.h"
#include "core/operanddatadeger.h"

namespace lumera {

QStringList _cl_operandSlotTypes::cl_fNumbers()
{
    return {QStringLiteral("Bit"),         QStringLiteral("Byte"),    QStringLiteral("Word"),
            QStringLiteral("Double word"), QStringLiteral("Integer"), QStringLiteral("Real")};
}

QStringList _cl_operandSlotTypes::cl_fIntegers()
{
    return {QStringLiteral("Integer")};
}

QStringList _cl_operandSlotTypes::cl_fPanelVariable(int elementKind)
{
    // The element kinds of the panel objects that show an operand's value.
    enum { Variable = 20, VariableRange = 21, TwoStateImage = 26, Message = 27 };
    switch (elementKind) {
    case Variable:
    case VariableRange:
    case Message:
        return cl_fNumbers();
    case TwoStateImage:
        return {QStringLiteral("Bit"), QStringLiteral("Byte")};
    default:
        return {};
    }
}

bool _cl_operandSlotTypes::cl_fTakes(const _cl_operandDataDeger *operand, const QStringList &types)
{
    return operand && types.contains(operand->cl_vDataType);
}

QString _cl_operandSlotTypes::cl_fRefusal(const _cl_operandDataDeger *operand, const QStringList &types)
{
    if (!operand || cl_fTakes(operand, types))
        return QString();
    return tr("%1 %2 tipinde; burası yalnızca %3 tipinde bir operand alır.")
        .arg(operand->cl_vName, operand->cl_vDataType, types.join(QStringLiteral(", ")));
}

namespace {

const QString kConstant = QStringLiteral("Sbt");

// The types a slot names to the user: a constant is no type one declares.
QStringList declarable(QStringList types)
{
    types.removeAll(kConstant);
    return types;
}

} // namespace

QStringList _cl_operandSlotTypes::cl_fCommandSlot(const _cl_commandOperandDef &slot)
{
    // The slot kinds whose operand the command's code reads from memory: a
    // value (or its address), and a pointer.
    enum { Operand = 2, Pointer = 5 };
    if (slot.cl_vKind != Operand && slot.cl_vKind != Pointer)
        return {};
    QStringList types;
    const QStringList known = cl_fNumbers() << kConstant;
    for (const QString &item : slot.cl_vItemNames)
        if (known.contains(item) && !types.contains(item))
            types << item;
    return types;
}

QString _cl_operandSlotTypes::cl_fSlotRefusal(const _cl_operandDataDeger *operand, const QStringList &types)
{
    if (!operand || types.isEmpty() || types.contains(operand->cl_vDataType))
        return QString();
    const QStringList named = declarable(types);
    if (operand->cl_vDataType == kConstant)
        return tr("%1 bir sabit; burası sabit almaz, yalnızca %2 tipinde bir operand alır.")
            .arg(operand->cl_vName, named.join(QStringLiteral(", ")));
    if (named.isEmpty())
        return tr("%1 %2 tipinde; burası yalnızca bir sabit alır.")
            .arg(operand->cl_vName, operand->cl_vDataType);
    if (operand->cl_vDataType.isEmpty())
        return tr("%1 operandının veri tipi yok; burası yalnızca %2 tipinde bir operand alır.")
            .arg(operand->cl_vName, named.join(QStringLiteral(", ")));
    return cl_fRefusal(operand, named);
}

QString _cl_operandSlotTypes::cl_fTakesOnly(const QString &place, const QStringList &types)
{
    const QStringList named = declarable(types);
    if (named.isEmpty())
        return tr("%1 yalnızca bir sabit alır").arg(place);
    return tr("%1 yalnızca %2 tipinde bir operand alır").arg(place, named.join(QStringLiteral(", ")));
}

bool _cl_operandSlotTypes::cl_fTakesWholeArray(const QVector<_cl_commandOperandDef> &definitions, int slot)
{
    // The slot kind that gives the element count of the array in the slot
    // its IO kind names.
    constexpr int ElementCount = 6;
    for (const _cl_commandOperandDef &other : definitions)
        if (other.cl_vKind == ElementCount && qint8(other.cl_vIOKind) == slot)
            return true;
    return false;
}

QString _cl_operandSlotTypes::cl_fArrayRefusal(const _cl_operandManager *manager,
                                               const _cl_operandDataDeger *operand, bool wholeArray)
{
    if (!operand || operand->cl_vDataType == kConstant)
        return QString();
    const bool array = operand->cl_vIsArray && operand->cl_vArraySize > 0;
    if (wholeArray) {
        if (array)
            return QString();
        if (_cl_arrayElement::cl_fIsElement(operand))
            return tr("%1 bir dizi elemanı; burası bir dizinin tamamını alır.").arg(operand->cl_vName);
        return tr("%1 bir dizi değil; burası bir dizinin tamamını alır.").arg(operand->cl_vName);
    }
    if (operand->cl_vIsArray)
        return tr("%1 bir dizi; burası tek bir değer alır (bir elemanı, %1[0] gibi).").arg(operand->cl_vName);
    return _cl_arrayElement::cl_fRefusal(manager, operand);
}

} // namespace lumera

#include "core/operandslottypes.h"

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

} // namespace lumera

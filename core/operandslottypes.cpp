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

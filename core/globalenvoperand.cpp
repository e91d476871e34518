// The C text by which generated code and panel tables address an operand.
#include "core/globalenv.h"
#include "core/operanddatadeger.h"

namespace lumera {

namespace {

// Codes from 90 up are constants, lists and check boxes: no memory behind them.
constexpr int firstValuelessCode = 90;

bool isIoPoint(const _cl_operandDataDeger *operand)
{
    return operand->cl_vSystemName.contains(QLatin1String("mem->IP[")) ||
           operand->cl_vSystemName.contains(QLatin1String("mem->QP["));
}

} // namespace

QString _cl_globalEnv::cl_fOperandCExpression(const _cl_operandDataDeger *operand) const
{
    if (!operand || cl_fDataTypeCode(operand->cl_vDataType) >= firstValuelessCode)
        return QString();
    if (isIoPoint(operand))
        return operand->cl_vSystemName;
    return QStringLiteral("mem->") + cl_fVarPrefixOfOperand(operand) + QLatin1Char('.') + operand->cl_vName;
}

QString _cl_globalEnv::cl_fOperandAddressExpression(const _cl_operandDataDeger *operand) const
{
    if (!operand || cl_fDataTypeCode(operand->cl_vDataType) >= firstValuelessCode)
        return QString();
    if (isIoPoint(operand))
        return QStringLiteral("MEM_GETADDR(") + operand->cl_vSystemName.mid(5) + QLatin1Char(')');
    return QStringLiteral("MEM_GETADDRHMI(") + cl_fVarPrefixOfOperand(operand) + QLatin1Char('.') +
           operand->cl_vName + QLatin1Char(')');
}

} // namespace lumera

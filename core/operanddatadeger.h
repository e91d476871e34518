#pragma once

#include <QString>

// "empty" members start as non-null empty texts and the others as null texts:
// the stream writes the two differently.

namespace lumera {

// The record of one operand: a named, typed PLC variable, a constant, or the
// hidden state of a command object's list or check box. Lives in one slot of
// the project's operand manager and is referred to by pointer everywhere else.
class _cl_operandDataDeger
{
public:
    QString cl_vName = QStringLiteral("");
    QString cl_vText = QStringLiteral("");
    QString cl_vDataType = QStringLiteral("Bit");
    bool cl_vIsArray = false;
    quint16 cl_vArraySize = 0;
    QString cl_vDescription = QStringLiteral("");
    QString cl_vPowerOnValue = QStringLiteral("0");
    quint16 cl_vSlot = 0;
    qint32 cl_vStoredInt = 10;
    QString cl_vExtraText1;   // not set by the operand model
    QString cl_vCopiedText;   // copied along with the declaration
    bool cl_vFixed = false;
    QString cl_vLiveValue = QStringLiteral("0");
    qint32 cl_vBlockOffset = 0;
    bool cl_vHidden = false;
    QString cl_vWriteValue = QStringLiteral("");
    bool cl_vWriteRequest = false;
    bool cl_vWritePending = false;
    bool cl_vResetRequest = false;
    bool cl_vSetRequest = false;
    bool cl_vForce1Request = false;
    bool cl_vForce0Request = false;
    QString cl_vStreamText1 = QStringLiteral("");
    QString cl_vStreamText2 = QStringLiteral("");
    quint8 cl_vLinkRequest = 0;
    QString cl_vSystemName = QStringLiteral("");
    qint32 cl_vHwOffset = -1;
    qint32 cl_vModbusAddress = -1;
    bool cl_vModuleFlag = false;
    quint8 cl_vOperandMark = 0;
    QString cl_vAltValue;
    bool cl_vRetentive = false;
    QString cl_vExtraText2;
    QString cl_vExtraText3;
    QString cl_vOwner = QStringLiteral("");
    qint32 cl_vParamKind = 0;
    bool cl_vDisabled = false;
    qint32 cl_vUseCount = 0;
    bool cl_vRetainSelectable = false;
    quint8 cl_vNoPowerOnReset = 0;
};

} // namespace lumera

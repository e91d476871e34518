#pragma once

#include "core/operandname.h"

#include <QMetaType>
#include <QString>

class QDataStream;

// "empty" members start as non-null empty texts and the others as null texts:
// the stream writes the two differently.

namespace lumera {

class _cl_streamBuffer;

// Number of operand slots of a project's operand manager; slot indices run
// from 0 to one less.
constexpr int cl_vOperandSlotCount = 15000;

// The record of one operand: a named, typed PLC variable, a constant, or the
// hidden state of a command object's list or check box. Lives in one slot of
// the project's operand manager and is referred to by pointer everywhere else.
class _cl_operandDataDeger
{
public:
    // Writes the record, always in the newest layout (version 4). With
    // noModbus set the Modbus address goes out as -1 whatever it is.
    void cl_fSave(QDataStream &stream, bool noModbus) const;
    // The same bytes, collected in memory (a whole block of records).
    void cl_fSave(_cl_streamBuffer &buffer, bool noModbus) const;

    // Reads one record of version 1 to 4. With importing set, versions 3 and 4
    // drop the stored slot index so the record keeps the slot it was given.
    // Returns false, and leaves the record exactly as it was, when the version
    // is unknown, the stream ran out, or a stored slot index lies outside the
    // manager's slots; the stream is then past the record wherever it could be
    // read, so a caller may skip it and go on with the next one.
    bool cl_fLoad(QDataStream &stream, bool importing);

    _cl_operandName cl_vName = QStringLiteral("");
    QString cl_vText = QStringLiteral("");
    QString cl_vDataType = QStringLiteral("Bit");
    bool cl_vIsArray = false;
    quint16 cl_vArraySize = 0;
    QString cl_vDescription = QStringLiteral("");
    QString cl_vPowerOnValue = QStringLiteral("0");
    quint16 cl_vSlot = 0;
    qint32 cl_vStoredInt = 10;
    QString cl_vExtraText1; // not set by the operand model
    QString cl_vCopiedText; // copied along with the declaration
    bool cl_vFixed = false;
    QString cl_vLiveValue = QStringLiteral("0");
    qint32 cl_vBlockOffset = 0;
    bool cl_vHidden = false;
    QString cl_vWriteValue = QStringLiteral("");
    bool cl_vWriteRequest = false;
    bool cl_vWritePending = false;
    // Force requests of the online poll: set or clear an input's force
    // image 0 and force image 1, one write each.
    bool cl_vForce0Clear = false;
    bool cl_vForce0Set = false;
    bool cl_vForce1Set = false;
    bool cl_vForce1Clear = false;
    // Two texts of the declaration, kept and written back as they were read.
    QString cl_vStreamText1 = QStringLiteral("");
    QString cl_vStreamText2 = QStringLiteral("");
    // The force images of an input as the online poll or the simulation last
    // read them. Live state like the value: never written into the project,
    // so watching a program changes nothing a save would write.
    QString cl_vForce0Text;
    QString cl_vForce1Text;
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
    // A fixed operand whose power-on value is still the user's to set (a
    // parameter of a PID block): the operand table lets it be edited. Not
    // stored; the owner marks its operands again when a project is read.
    bool cl_vPowerOnEditable = false;
};

// The operand's name as generated C and the build's checks take it: a
// constant ("Sbt") as the number it means (cl_fDecimalText: a stored "010"
// is 10), any other operand's name as it stands; empty for none.
QString cl_fNameAsWritten(const _cl_operandDataDeger *operand);

// Size in bytes of the operand's value in controller memory (1, 2 or 4); 0 for
// a null operand and for types without a value ("Combo", "CheckBox", unknown).
int cl_fOperandByteSize(const _cl_operandDataDeger *operand);

// The memory bytes of the operand's write value as lower-case hex pairs, least
// significant byte first ("0201" for a Word of 258). Empty for types without
// a value.
QString cl_fValueToHexBytes(const _cl_operandDataDeger *operand);

// Decodes a memory-read reply (hex pairs, least significant byte first, at
// most four bytes; further digits are ignored) into the operand's live value.
// Types without a value leave the live value as it is.
void cl_fHexBytesToValue(_cl_operandDataDeger *operand, const QString &hexBytes);

} // namespace lumera

Q_DECLARE_METATYPE(lumera::_cl_operandDataDeger *)

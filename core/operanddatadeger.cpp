#include "core/operanddatadeger.h"

#include "core/globalenv.h"
#include "core/logcategories.h"
#include "core/numbertext.h"
#include "core/operandgrammar.h"
#include "core/streambuffer.h"
#include "core/streamcursor.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QtEndian>

#include <cstring>

namespace lumera {

namespace {

constexpr qint32 currentVersion = 4;

// Type codes of stored records: versions up to 3 numbered constants 5 and
// real numbers 6, the other way round from today's descriptor list.
QString typeNameOfCode(qint32 version, qint8 code, const QString &previous, const QString &operandName)
{
    if (code == -1) {
        qCDebug(cl_vCoreLog) << operandName;
        return previous;
    }
    if (code == 99)
        return QStringLiteral("Sbt");
    if (code == 98)
        return QStringLiteral("Combo");
    if (code == 97)
        return QStringLiteral("CheckBox");
    if (version < 4) {
        if (code == 5)
            return QStringLiteral("Sbt");
        if (code == 6)
            return QStringLiteral("Real");
    }
    const QList<_cl_dataType *> &types = cl_oGlobalEnv->cl_vDataTypes;
    if (code >= 0 && code < types.size())
        return types.at(code)->cl_vName;
    // A code no descriptor answers to: treated like an unknown type.
    qCDebug(cl_vCoreLog) << operandName;
    return previous;
}

} // namespace

namespace {

template <typename Out> void saveRecord(const _cl_operandDataDeger &r, Out &out, bool noModbus)
{
    out << currentVersion;
    out << qint16(r.cl_vSlot);
    out << r.cl_vName;
    out << qint8(cl_oGlobalEnv->cl_fDataTypeCode(r.cl_vDataType));
    out << r.cl_vIsArray;
    out << qint16(r.cl_vArraySize);
    out << r.cl_vDescription;
    out << r.cl_vPowerOnValue;
    out << r.cl_vStoredInt;
    out << r.cl_vStreamText1;
    out << r.cl_vStreamText2;
    out << r.cl_vText;
    out << r.cl_vModuleFlag;
    out << r.cl_vAltValue;
    out << r.cl_vRetentive;
    out << (noModbus ? qint32(-1) : r.cl_vModbusAddress);
    out << r.cl_vOwner;
    out << r.cl_vParamKind;
}

// Reads the values of a record of the newest layout in place, from the bytes
// of a stream over memory (a project is read from its bytes), instead of one
// device call per value. It gives exactly what the stream's operators give;
// anything it does not take whole (another version, bytes running out, a
// text of an odd length, a stream of other settings) leaves the stream where
// it was and false, and the record is read value by value.
bool readNewestInPlace(QDataStream &stream, _cl_operandDataDeger &r, qint16 &slot, qint8 &typeCode,
                       qint16 &arraySize)
{
    auto *buffer = qobject_cast<QBuffer *>(stream.device());
    if (!buffer || !buffer->isReadable() || stream.status() != QDataStream::Ok ||
        !_cl_streamBuffer::cl_fFits(stream) || buffer->isTransactionStarted())
        return false;
    _cl_streamCursor in(buffer->data(), buffer->pos());
    qint32 version = 0;
    in >> version;
    if (!in.cl_fOk() || version != currentVersion)
        return false;
    QString name;
    in >> slot >> name >> typeCode >> r.cl_vIsArray >> arraySize >> r.cl_vDescription >> r.cl_vPowerOnValue >>
        r.cl_vStoredInt >> r.cl_vStreamText1 >> r.cl_vStreamText2 >> r.cl_vText >> r.cl_vModuleFlag >>
        r.cl_vAltValue >> r.cl_vRetentive >> r.cl_vModbusAddress >> r.cl_vOwner >> r.cl_vParamKind;
    if (!in.cl_fOk())
        return false;
    r.cl_vName = std::move(name);
    buffer->seek(in.cl_fPosition());
    return true;
}

} // namespace

void _cl_operandDataDeger::cl_fSave(QDataStream &stream, bool noModbus) const
{
    saveRecord(*this, stream, noModbus);
}

void _cl_operandDataDeger::cl_fSave(_cl_streamBuffer &buffer, bool noModbus) const
{
    saveRecord(*this, buffer, noModbus);
}

bool _cl_operandDataDeger::cl_fLoad(QDataStream &stream, bool importing)
{
    // Read into a copy so a short stream or a bad slot leaves this record whole.
    _cl_operandDataDeger r = *this;
    qint32 version = currentVersion;
    qint16 slot = 0;
    qint8 typeCode = 0;
    qint16 arraySize = 0;
    if (!readNewestInPlace(stream, r, slot, typeCode, arraySize)) {
        r = *this;
        stream >> version;
        if (version < 1 || version > currentVersion)
            return false;
        stream >> slot >> r.cl_vName >> typeCode >> r.cl_vIsArray >> arraySize >> r.cl_vDescription >>
            r.cl_vPowerOnValue >> r.cl_vStoredInt >> r.cl_vStreamText1 >> r.cl_vStreamText2 >> r.cl_vText >>
            r.cl_vModuleFlag >> r.cl_vAltValue >> r.cl_vRetentive;
        if (version >= 2)
            stream >> r.cl_vModbusAddress;
        if (version >= 3)
            stream >> r.cl_vOwner >> r.cl_vParamKind;
        if (stream.status() != QDataStream::Ok)
            return false;
    }

    r.cl_vArraySize = quint16(arraySize);
    const bool slotKept = importing && version >= 3;
    if (!slotKept) {
        if (slot < 0 || slot >= cl_vOperandSlotCount)
            return false;
        r.cl_vSlot = quint16(slot);
    }
    r.cl_vDataType = typeNameOfCode(version, typeCode, r.cl_vDataType, r.cl_vName);

    if (version == 4) {
        // Locals of sub-programs are never published nor kept over power loss.
        if (!r.cl_vOwner.isEmpty()) {
            r.cl_vModbusAddress = -1;
            r.cl_vRetentive = false;
        }
        if (r.cl_vName == QLatin1String("nullandhidedvariable"))
            r.cl_vModuleFlag = false;
    }
    *this = std::move(r);
    return true;
}

QString cl_fNameAsWritten(const _cl_operandDataDeger *operand)
{
    if (!operand)
        return QString();
    const QString name = operand->cl_vName;
    return operand->cl_vDataType == QLatin1String("Sbt") ? cl_fDecimalText(name) : name;
}

int cl_fOperandByteSize(const _cl_operandDataDeger *operand)
{
    const _cl_dataType *type = cl_oGlobalEnv->cl_fDataTypeOfOperand(operand);
    if (!type || type->cl_vName == QLatin1String("Sbt"))
        return 0;
    return type->cl_vSize;
}

namespace {

QString hexPairs(const uchar *bytes, int count)
{
    QString text;
    text.reserve(count * 2);
    for (int i = 0; i < count; ++i)
        text += QString::asprintf("%02x", bytes[i]);
    return text;
}

} // namespace

QString cl_fValueToHexBytes(const _cl_operandDataDeger *operand)
{
    if (!operand)
        return QString();
    const QString &type = operand->cl_vDataType;
    uchar bytes[4] = {0, 0, 0, 0};
    if (type == QLatin1String("Bit") || type == QLatin1String("Byte")) {
        bytes[0] = uchar(operand->cl_vWriteValue.toInt());
        return hexPairs(bytes, 1);
    }
    if (type == QLatin1String("Word")) {
        qToLittleEndian(quint16(operand->cl_vWriteValue.toInt()), bytes);
        return hexPairs(bytes, 2);
    }
    if (type == QLatin1String("Double word")) {
        // The whole unsigned range: a signed conversion would send 0 for
        // values from 2147483648 on.
        qToLittleEndian(quint32(operand->cl_vWriteValue.toLongLong()), bytes);
        return hexPairs(bytes, 4);
    }
    if (type == QLatin1String("Integer")) {
        qToLittleEndian(qint32(operand->cl_vWriteValue.toInt()), bytes);
        return hexPairs(bytes, 4);
    }
    if (type == QLatin1String("Real")) {
        const float value = _cl_numberText::cl_fNearestFloat(operand->cl_vWriteValue);
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian(bits, bytes);
        return hexPairs(bytes, 4);
    }
    return QString();
}

void cl_fHexBytesToValue(_cl_operandDataDeger *operand, const QString &hexBytes)
{
    if (!operand)
        return;
    uchar bytes[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i * 2 < hexBytes.size(); ++i)
        bytes[i] = uchar(hexBytes.mid(i * 2, 2).toUInt(nullptr, 16));

    const QString &type = operand->cl_vDataType;
    if (type == QLatin1String("Bit") || type == QLatin1String("Byte")) {
        operand->cl_vLiveValue = QString::number(bytes[0]);
    } else if (type == QLatin1String("Word")) {
        operand->cl_vLiveValue = QString::number(qFromLittleEndian<quint16>(bytes));
    } else if (type == QLatin1String("Double word")) {
        operand->cl_vLiveValue = QString::number(qFromLittleEndian<quint32>(bytes));
    } else if (type == QLatin1String("Integer")) {
        operand->cl_vLiveValue = QString::number(qFromLittleEndian<qint32>(bytes));
    } else if (type == QLatin1String("Real")) {
        const quint32 bits = qFromLittleEndian<quint32>(bytes);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        operand->cl_vLiveValue = _cl_numberText::cl_fRealText(value);
    }
}

} // namespace lumera

#include "core/operanddatadeger.h"

#include "core/globalenv.h"
#include "core/streambuffer.h"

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
        qDebug() << operandName;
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
    qDebug() << operandName;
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
    qint32 version = 0;
    stream >> version;
    if (version < 1 || version > currentVersion)
        return false;

    // Read into a copy so a short stream or a bad slot leaves this record whole.
    _cl_operandDataDeger r = *this;
    qint16 slot = 0;
    qint8 typeCode = 0;
    qint16 arraySize = 0;
    stream >> slot >> r.cl_vName >> typeCode >> r.cl_vIsArray >> arraySize >> r.cl_vDescription >>
        r.cl_vPowerOnValue >> r.cl_vStoredInt >> r.cl_vStreamText1 >> r.cl_vStreamText2 >> r.cl_vText >>
        r.cl_vModuleFlag >> r.cl_vAltValue >> r.cl_vRetentive;
    if (version >= 2)
        stream >> r.cl_vModbusAddress;
    if (version >= 3)
        stream >> r.cl_vOwner >> r.cl_vParamKind;
    if (stream.status() != QDataStream::Ok)
        return false;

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
    *this = r;
    return true;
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
        const float value = operand->cl_vWriteValue.toFloat();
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
        operand->cl_vLiveValue = QString::number(value, 'g', 6);
    }
}

} // namespace lumera

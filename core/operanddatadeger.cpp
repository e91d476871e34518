#include "core/operanddatadeger.h"

#include "core/globalenv.h"
#include "core/streambuffer.h"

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

// Reads the values of a record of the newest layout in place, from the bytes
// of a stream over memory (a project is read from its bytes), instead of one
// device call per value. It gives exactly what the stream's operators give;
// anything it does not take whole (another version, bytes running out, a
// text of an odd length, a stream of other settings) leaves the stream where
// it was and false, and the record is read value by value.
class RecordCursor
{
public:
    explicit RecordCursor(QDataStream &stream)
    {
        auto *buffer = qobject_cast<QBuffer *>(stream.device());
        if (!buffer || !buffer->isReadable() || stream.status() != QDataStream::Ok ||
            !_cl_streamBuffer::cl_fFits(stream) || buffer->isTransactionStarted())
            return;
        const QByteArray &bytes = buffer->data();
        const qint64 at = buffer->pos();
        if (at < 0 || at > bytes.size())
            return;
        cl_vBuffer = buffer;
        cl_vStart = at;
        cl_vAt = reinterpret_cast<const uchar *>(bytes.constData()) + at;
        cl_vEnd = reinterpret_cast<const uchar *>(bytes.constData()) + bytes.size();
        cl_vFirst = cl_vAt;
    }

    bool cl_fUsable() const { return cl_vBuffer != nullptr; }

    template <typename T> bool cl_fRead(T &value)
    {
        if (cl_vEnd - cl_vAt < qint64(sizeof(T)))
            return false;
        value = qFromBigEndian<T>(cl_vAt);
        cl_vAt += sizeof(T);
        return true;
    }
    bool cl_fRead(bool &value)
    {
        qint8 byte = 0;
        if (!cl_fRead(byte))
            return false;
        value = byte != 0;
        return true;
    }
    bool cl_fRead(QString &text)
    {
        quint32 bytes = 0;
        if (!cl_fRead(bytes))
            return false;
        if (bytes == 0xffffffff) {
            text = QString();
            return true;
        }
        if (bytes == 0) {
            text = QString(QLatin1String(""));
            return true;
        }
        if ((bytes & 1) != 0 || quint64(cl_vEnd - cl_vAt) < bytes)
            return false;
        const int length = int(bytes / 2);
        QString read(length, Qt::Uninitialized);
        qFromBigEndian<quint16>(cl_vAt, length, read.data());
        text = std::move(read);
        cl_vAt += bytes;
        return true;
    }

    // Moves the stream past what was read.
    void cl_fFinish() { cl_vBuffer->seek(cl_vStart + (cl_vAt - cl_vFirst)); }

private:
    QBuffer *cl_vBuffer = nullptr;
    qint64 cl_vStart = 0;
    const uchar *cl_vFirst = nullptr;
    const uchar *cl_vAt = nullptr;
    const uchar *cl_vEnd = nullptr;
};

bool readNewestInPlace(QDataStream &stream, _cl_operandDataDeger &r, qint16 &slot, qint8 &typeCode,
                       qint16 &arraySize)
{
    RecordCursor in(stream);
    if (!in.cl_fUsable())
        return false;
    qint32 version = 0;
    QString name;
    if (!in.cl_fRead(version) || version != currentVersion || !in.cl_fRead(slot) || !in.cl_fRead(name) ||
        !in.cl_fRead(typeCode) || !in.cl_fRead(r.cl_vIsArray) || !in.cl_fRead(arraySize) ||
        !in.cl_fRead(r.cl_vDescription) || !in.cl_fRead(r.cl_vPowerOnValue) ||
        !in.cl_fRead(r.cl_vStoredInt) || !in.cl_fRead(r.cl_vStreamText1) || !in.cl_fRead(r.cl_vStreamText2) ||
        !in.cl_fRead(r.cl_vText) || !in.cl_fRead(r.cl_vModuleFlag) || !in.cl_fRead(r.cl_vAltValue) ||
        !in.cl_fRead(r.cl_vRetentive) || !in.cl_fRead(r.cl_vModbusAddress) || !in.cl_fRead(r.cl_vOwner) ||
        !in.cl_fRead(r.cl_vParamKind))
        return false;
    r.cl_vName = std::move(name);
    in.cl_fFinish();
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

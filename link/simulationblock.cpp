/*
 * Reads and writes typed values in a byte block that it does not own, and runs the offline
 * simulation's step over the operand records. A tick goes slot by slot: a record with a pending
 * write takes one force or write step, another is read from the block into its text fields. Both
 * ways pass through cl_fSimReadValue and cl_fSimWriteValue, where the type name picks width and
 * conversion and cl_fInside checks the bounds. The block has to be set before a tick, or values of
 * the supported types read as "?".
 */
#include "link/simulationblock.h"

#include "core/numbertext.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace lumera {

namespace {

enum class Kind { None, Byte, Word, DWord, Integer, Real };

// Names must match exactly, case included. Bit shares the byte form, so a bit operand fills a
// whole byte of the block.
Kind kindOf(const QString &typeName)
{
    if (typeName == QLatin1String("Bit") || typeName == QLatin1String("Byte"))
        return Kind::Byte;
    if (typeName == QLatin1String("Word"))
        return Kind::Word;
    if (typeName == QLatin1String("Double word"))
        return Kind::DWord;
    if (typeName == QLatin1String("Integer"))
        return Kind::Integer;
    if (typeName == QLatin1String("Real"))
        return Kind::Real;
    return Kind::None;
}

int sizeOf(Kind kind)
{
    switch (kind) {
    case Kind::Byte:
        return 1;
    case Kind::Word:
        return 2;
    case Kind::DWord:
    case Kind::Integer:
    case Kind::Real:
        return 4;
    case Kind::None:
        break;
    }
    return 0;
}

// A decimal integer; 0 when the text is not one.
qint64 decimal(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace

void _cl_simulationBlock::cl_fSetBlock(unsigned char *data, int size)
{
    cl_vData = data;
    cl_vSize = data ? size : 0;
}

bool _cl_simulationBlock::cl_fInside(int offset, int bytes) const
{
    // The sum is made in 64 bits, as an int sum could overflow for a large offset. In a block of
    // 100 bytes, 4 bytes fit at offset 96 but not at 97.
    return cl_vData && offset >= 0 && bytes > 0 && qint64(offset) + bytes <= cl_vSize;
}

QString _cl_simulationBlock::cl_fSimReadValue(int offset, const QString &typeName) const
{
    const Kind kind = kindOf(typeName);
    // Empty but not null, unlike the answer for bytes outside the block: cl_fReadOperand tells the
    // two apart by isNull and shows "?" only for the second.
    if (kind == Kind::None)
        return QStringLiteral("");
    if (!cl_fInside(offset, sizeOf(kind)))
        return QString();
    const unsigned char *at = cl_vData + offset;
    switch (kind) {
    case Kind::Byte:
        return QString::number(at[0]);
    case Kind::Word:
        return QString::number(qFromLittleEndian<quint16>(at));
    case Kind::DWord:
        return QString::number(qFromLittleEndian<quint32>(at));
    case Kind::Integer:
        return QString::number(qFromLittleEndian<qint32>(at));
    case Kind::Real: {
        // Byte order is settled on the integer; copying its bits then gives the float without an
        // aliasing or alignment problem.
        const quint32 bits = qFromLittleEndian<quint32>(at);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return _cl_numberText::cl_fRealText(value);
    }
    case Kind::None:
        break;
    }
    return QStringLiteral("");
}

bool _cl_simulationBlock::cl_fSimWriteValue(int offset, const QString &typeName, const QString &text)
{
    const Kind kind = kindOf(typeName);
    if (kind == Kind::None || !cl_fInside(offset, sizeOf(kind)))
        return false;
    unsigned char *at = cl_vData + offset;
    switch (kind) {
    case Kind::Byte:
        // Only the low 8 bits stay: "300" writes 44 and "-1" writes 255.
        at[0] = static_cast<unsigned char>(decimal(text) & 0xff);
        break;
    case Kind::Word:
        qToLittleEndian<quint16>(static_cast<quint16>(decimal(text) & 0xffff), at);
        break;
    case Kind::DWord: {
        // The whole unsigned range is a Double word's: 4294967295 must not
        // become 0 through a signed conversion.
        const qint64 value = decimal(text);
        // Negative numbers down to the signed 32-bit minimum are let through as their bit pattern:
        // "-1" stores 4294967295. Beyond either end, as with 4294967296, 0 is written.
        const bool fits = value >= std::numeric_limits<qint32>::min() &&
                          value <= qint64(std::numeric_limits<quint32>::max());
        qToLittleEndian<quint32>(fits ? static_cast<quint32>(value) : 0u, at);
        break;
    }
    case Kind::Integer: {
        bool ok = false;
        // A number outside the signed 32-bit range also fails here: "2147483648" writes 0.
        const qint32 value = text.trimmed().toInt(&ok, 10);
        qToLittleEndian<qint32>(ok ? value : 0, at);
        break;
    }
    case Kind::Real: {
        // As C reads it (the largest float prints as 3.4028235e+38, which
        // QString::toFloat refuses); a text that is no number writes 0.
        const float value = _cl_numberText::cl_fNearestFloat(text);
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian<quint32>(bits, at);
        break;
    }
    case Kind::None:
        return false;
    }
    return true;
}

void _cl_simulationBlock::cl_fClear()
{
    if (cl_vData)
        std::memset(cl_vData, 0, static_cast<size_t>(cl_vSize));
}

void _cl_simulationBlock::cl_fWriteReference(int ioOffset)
{
    // With n = 128 the integer lies at byte 512, right behind the four images.
    cl_fSimWriteValue(4 * ioOffset, QStringLiteral("Integer"), QStringLiteral("0"));
}

int _cl_simulationBlock::cl_fValueOffset(const _cl_operandDataDeger *operand)
{
    return operand->cl_vHwOffset != -1 ? operand->cl_vHwOffset : operand->cl_vBlockOffset;
}

bool _cl_simulationBlock::cl_fIsInput(const _cl_operandDataDeger *operand)
{
    return operand->cl_vSystemName.contains(QLatin1String("IP["));
}

void _cl_simulationBlock::cl_fTick(_cl_operandManager *manager, int ioOffset)
{
    if (!manager)
        return;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *operand = manager->cl_vSlots[slot];
        if (!operand || operand->cl_vHidden || operand->cl_vDataType == QLatin1String("Sbt"))
            continue;
        cl_fTickOperand(operand, ioOffset);
    }
}

void _cl_simulationBlock::cl_fTickOperand(_cl_operandDataDeger *operand, int ioOffset)
{
    const QString &type = operand->cl_vDataType;
    if (operand->cl_vWritePending) {
        // One step per tick: the force requests first, each left pending for
        // the next, then the value.
        int forceImage = -1;
        // Image k starts at byte k * n: with n = 128, an operand at I/O offset 5 is forced at 261
        // in image 2 and at 389 in image 3. cl_vWritePending stays set after a force step, so the
        // next tick looks again; the tick that finds no request left clears it, and reading
        // resumes one tick later. A lone force request thus takes two ticks without a read.
        if (operand->cl_vForce0Clear) {
            operand->cl_vForce0Clear = false;
            operand->cl_vWriteValue = QStringLiteral("0");
            forceImage = 2;
        } else if (operand->cl_vForce0Set) {
            operand->cl_vForce0Set = false;
            operand->cl_vWriteValue = QStringLiteral("1");
            forceImage = 2;
        } else if (operand->cl_vForce1Set) {
            operand->cl_vForce1Set = false;
            operand->cl_vWriteValue = QStringLiteral("1");
            forceImage = 3;
        } else if (operand->cl_vForce1Clear) {
            operand->cl_vForce1Clear = false;
            operand->cl_vWriteValue = QStringLiteral("0");
            forceImage = 3;
        } else if (operand->cl_vWriteRequest) {
            operand->cl_vWriteRequest = false;
            // Both flags go down before the write and whatever its result, so a write that falls
            // outside the block is not tried again.
            operand->cl_vWritePending = false;
            cl_fSimWriteValue(cl_fValueOffset(operand), type, operand->cl_vWriteValue);
            // Read back at once: until the next tick the record would still
            // hold the value the write replaced, and the web pages reading it
            // meanwhile would show the old value again.
            cl_fReadOperand(operand, ioOffset);
            return;
        } else {
            operand->cl_vWritePending = false;
            return;
        }
        // Only an operand of the I/O images has force images.
        if (operand->cl_vHwOffset >= 0)
            cl_fSimWriteValue(operand->cl_vHwOffset + forceImage * ioOffset, type, operand->cl_vWriteValue);
        return;
    }
    cl_fReadOperand(operand, ioOffset);
}

void _cl_simulationBlock::cl_fReadOperand(_cl_operandDataDeger *operand, int ioOffset)
{
    const QString &type = operand->cl_vDataType;
    // The offset test matters for an operand with no I/O offset: -1 + 2n would fall inside the
    // block, on the last byte of the image before.
    if (cl_fIsInput(operand) && operand->cl_vHwOffset >= 0) {
        operand->cl_vForce0Text = cl_fSimReadValue(operand->cl_vHwOffset + 2 * ioOffset, type);
        operand->cl_vForce1Text = cl_fSimReadValue(operand->cl_vHwOffset + 3 * ioOffset, type);
    }
    const QString value = cl_fSimReadValue(cl_fValueOffset(operand), type);
    // A value whose bytes lie outside the block cannot be read: shown as
    // unread, as the online link shows one it cannot ask for.
    operand->cl_vLiveValue = value.isNull() ? QStringLiteral("?") : value;
}

} // namespace lumera

/*
 * Moves the elements of an array operand between device memory and text. Element i lies at the
 * array's address plus i times the byte size of its type. Text is converted through a scratch
 * record that carries only the data type, so the array's own record is left unchanged. A read
 * fetches one block and cuts it up; a write sends one block per run of consecutive indexes.
 */
#include "link/arrayvalues.h"

#include "core/operanddatadeger.h"
#include "link/deviceobject.h"

#include <QPointer>
#include <QRegularExpression>

namespace lumera {

namespace {

int addressOf(const _cl_operandDataDeger *array)
{
    // Only -1 means that no hardware offset is set; an offset of 0 is used as an address.
    return array->cl_vHwOffset != -1 ? array->cl_vHwOffset : array->cl_vBlockOffset;
}

// A record of the array's type, for the conversions of one element.
_cl_operandDataDeger elementOf(const _cl_operandDataDeger *array)
{
    _cl_operandDataDeger element;
    element.cl_vDataType = array->cl_vDataType;
    return element;
}

} // namespace

bool _cl_arrayValues::cl_fIsArray(const _cl_operandDataDeger *operand)
{
    return operand && operand->cl_vIsArray && operand->cl_vArraySize > 1;
}

bool _cl_arrayValues::cl_fSplitElementName(const QString &name, QString *base, int *index)
{
    // The first group is greedy, so only the last bracket is split off: "A[1][2]" gives "A[1]" and
    // 2. Five digits at most keep the index within an int.
    static const QRegularExpression element(QStringLiteral("\\A(.+)\\[([0-9]{1,5})\\]\\z"));
    const QRegularExpressionMatch match = element.match(name.trimmed());
    if (!match.hasMatch())
        return false;
    *base = match.captured(1).trimmed();
    *index = match.captured(2).toInt();
    return !base->isEmpty();
}

QString _cl_arrayValues::cl_fElementName(const QString &base, int index)
{
    return base + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

bool _cl_arrayValues::cl_fRead(_cl_DeviceObject *device, const _cl_operandDataDeger *array,
                               QStringList *values)
{
    values->clear();
    const int size = cl_fOperandByteSize(array);
    if (!device || !array || size <= 0 || array->cl_vArraySize == 0)
        return false;
    QByteArray bytes;
    if (!device->cl_fReadMemoryBlock(addressOf(array), size * array->cl_vArraySize, &bytes))
        return false;
    _cl_operandDataDeger element = elementOf(array);
    for (int i = 0; i < array->cl_vArraySize; ++i) {
        // With 4-byte elements, element 2 is bytes 8 to 11 of the block.
        cl_fHexBytesToValue(&element, QString::fromLatin1(bytes.mid(i * size, size).toHex()));
        values->append(element.cl_vLiveValue);
    }
    return true;
}

QList<int> _cl_arrayValues::cl_fWrite(_cl_DeviceObject *device, const _cl_operandDataDeger *array,
                                      const QMap<int, QString> &values)
{
    QList<int> failed;
    const int size = cl_fOperandByteSize(array);
    if (!device || !array || size <= 0) {
        failed = values.keys();
        return failed;
    }
    // Turns null if the device is destroyed during a write; the remaining runs then count as
    // failed instead of using a dead pointer.
    QPointer<_cl_DeviceObject> alive(device);
    _cl_operandDataDeger element = elementOf(array);
    for (auto it = values.cbegin(); it != values.cend();) {
        // A run of neighbouring elements goes as one block.
        const int first = it.key();
        QList<int> run;
        QByteArray bytes;
        // The map is sorted by index, so keys 2, 3, 4 and 7 give a run of three and a run of one.
        for (; it != values.cend() && it.key() == first + run.size(); ++it) {
            element.cl_vWriteValue = it.value();
            bytes += QByteArray::fromHex(cl_fValueToHexBytes(&element).toLatin1());
            run.append(it.key());
        }
        // A run is accepted or refused whole: in an array of 5, the run 3, 4, 5 ends at 6, so all
        // three fail and nothing of it is sent.
        const bool inside = first >= 0 && first + run.size() <= array->cl_vArraySize;
        if (!inside || !alive || !device->cl_fWriteMemoryBlock(addressOf(array) + first * size, bytes))
            failed += run;
    }
    return failed;
}

} // namespace lumera

#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace lumera {

class _cl_DeviceObject;
class _cl_operandDataDeger;

// The values of an array operand in a controller, element by element. The
// online poll reads one value per record, which for an array is its first
// element only; a value workbook needs every element. The elements lie one
// after the other from the array's address, each of the type's size, and
// their values are written as the poll writes a record's (the same texts,
// the same byte order).
class _cl_arrayValues
{
public:
    // Whether the record is an array of more than one element whose whole
    // value the poll cannot carry.
    static bool cl_fIsArray(const _cl_operandDataDeger *operand);
    // "Dizi[2]" as the array's name and the element's index; false for a
    // name without one whole decimal index in brackets at its end.
    static bool cl_fSplitElementName(const QString &name, QString *base, int *index);
    static QString cl_fElementName(const QString &base, int index);

    // Every element's value as text, read from the controller; false when
    // not all of them could be read.
    static bool cl_fRead(_cl_DeviceObject *device, const _cl_operandDataDeger *array, QStringList *values);
    // Writes the given elements (index to a value text the type takes), runs
    // of neighbouring elements together. Returns the indexes of the elements
    // the controller did not confirm.
    static QList<int> cl_fWrite(_cl_DeviceObject *device, const _cl_operandDataDeger *array,
                                const QMap<int, QString> &values);
};

} // namespace lumera

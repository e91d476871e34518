#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;

// The element records of arrays. An operand named "Dizi[3]" is a record of
// its own that stands for one element of the array Dizi: the generated C
// addresses it as "Dizi[3]" in the part of the variable block of the
// element's own type, and the link finds it at the array's place plus the
// index times the element's size. So its type, its index and its array
// must agree: an element of another type than its array is sought in a part
// the array is not in, an index past the array's end writes over the
// operands behind it, and an index the C reads otherwise than the user
// (an operand, "010") is none the program can hold to the array. Here are
// an element's parts, the elements of an array, and why an element record
// does not agree with its array; the retype of an array takes its elements
// along, and the build refuses an element that does not agree.
class _cl_arrayElement
{
    Q_DECLARE_TR_FUNCTIONS(_cl_arrayElement)

public:
    // The array's name and the index text of an element's name ("Dizi",
    // "3" of "Dizi[3]"); false for a name that names no element.
    static bool cl_fSplit(const QString &name, QString *base, QString *index);
    // Whether the record stands for an array's element in the variable
    // block: an element's name, and no address of the hardware's.
    static bool cl_fIsElement(const _cl_operandDataDeger *operand);
    // The record of the element's array (whatever it is declared as); null
    // for a record that is no element, or when no operand has the name.
    static _cl_operandDataDeger *cl_fArrayOf(const _cl_operandManager *manager,
                                             const _cl_operandDataDeger *element);
    // Every element record of the array, in slot order.
    static QList<_cl_operandDataDeger *> cl_fElementsOf(const _cl_operandManager *manager,
                                                        const _cl_operandDataDeger *array);
    // The element records of the array that an array of that many elements
    // would not hold (every one for 0), in slot order.
    static QList<_cl_operandDataDeger *> cl_fOutside(const _cl_operandManager *manager,
                                                     const _cl_operandDataDeger *array, int size);
    // Why the element record does not agree with its array ("Dizi[12]:
    // indis 12 dizinin dışında (Dizi 10 elemanlı)."); empty when it does, or
    // when the record is no element.
    static QString cl_fRefusal(const _cl_operandManager *manager, const _cl_operandDataDeger *element);
};

} // namespace lumera

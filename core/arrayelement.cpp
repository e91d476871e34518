/*
 * Takes element names such as "Dizi[3]" apart and checks the records that carry them against the
 * array they name. The split works on the text alone; finding the array goes through the operand
 * manager by base name, and the other queries build on these two steps. Index text is turned into
 * a number in one helper, whose -1 stands for any index that cannot be held to the array's size.
 * No record is changed here, and callers get pointers to the manager's own records.
 */
#include "core/arrayelement.h"

#include "core/operanddatadeger.h"
#include "core/operandgrammar.h"
#include "core/operandmanager.h"

#include <QRegularExpression>

#include <limits>

namespace lumera {

namespace {

// The index as the user reads it, when it is a whole number the C reads the
// same way (no leading zeros: C reads "010" as 8); -1 otherwise.
qint64 decimalIndex(const QString &index)
{
    // \z matches only at the very end, where $ would also let a trailing line break through.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]+\\z"));
    if (!digits.match(index).hasMatch() || cl_fHasLeadingZero(index))
        return -1;
    bool ok = false;
    const qint64 value = index.toLongLong(&ok, 10);
    // The text is all digits here, so a failed conversion means overflow. The largest value makes
    // it count as past the end of the array, not as an operand's name.
    return ok ? value : std::numeric_limits<qint64>::max();
}

} // namespace

// Accepts one pair of brackets holding a number or a name, so "Dizi[k]" splits too, while "Dizi[]"
// and "A[1][2]" do not. Either output may be null, and neither is written on failure.
bool _cl_arrayElement::cl_fSplit(const QString &name, QString *base, QString *index)
{
    static const QRegularExpression element(
        QStringLiteral("\\A([A-Za-z_][A-Za-z0-9_]*)\\[([A-Za-z0-9_]+)\\]\\z"));
    const QRegularExpressionMatch match = element.match(name);
    if (!match.hasMatch())
        return false;
    if (base)
        *base = match.captured(1);
    if (index)
        *index = match.captured(2);
    return true;
}

bool _cl_arrayElement::cl_fIsElement(const _cl_operandDataDeger *operand)
{
    // A module's row may carry such a name as its tag; the hardware's
    // address is its place, not an array's.
    return operand && operand->cl_vSystemName.isEmpty() && operand->cl_vHwOffset == -1 &&
           cl_fSplit(operand->cl_vName, nullptr, nullptr);
}

_cl_operandDataDeger *_cl_arrayElement::cl_fArrayOf(const _cl_operandManager *manager,
                                                    const _cl_operandDataDeger *element)
{
    QString base;
    if (!manager || !cl_fIsElement(element) || !cl_fSplit(element->cl_vName, &base, nullptr))
        return nullptr;
    return manager->cl_fFindOperand(base);
}

QList<_cl_operandDataDeger *> _cl_arrayElement::cl_fElementsOf(const _cl_operandManager *manager,
                                                               const _cl_operandDataDeger *array)
{
    QList<_cl_operandDataDeger *> elements;
    if (!manager || !array || array->cl_vName.isEmpty())
        return elements;
    const QString prefix = array->cl_vName + QLatin1Char('[');
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *operand = manager->cl_vSlots[slot];
        // The prefix test cheaply rules out most slots. The final comparison is by record: if two
        // operands share the array's name, only the one the lookup returns owns the elements.
        if (operand && operand != array && operand->cl_vName.startsWith(prefix) && cl_fIsElement(operand) &&
            cl_fArrayOf(manager, operand) == array)
            elements << operand;
    }
    return elements;
}

QList<_cl_operandDataDeger *> _cl_arrayElement::cl_fOutside(const _cl_operandManager *manager,
                                                            const _cl_operandDataDeger *array, int size)
{
    QList<_cl_operandDataDeger *> outside;
    for (_cl_operandDataDeger *element : cl_fElementsOf(manager, array)) {
        QString index;
        cl_fSplit(element->cl_vName, nullptr, &index);
        // With a size of 10, index 9 stays inside and 10 is outside. An index with leading zeros
        // also comes back as -1 and is listed.
        const qint64 position = decimalIndex(index);
        // An element indexed by an operand may reach any place of the array.
        if (size <= 0 || position < 0 || position >= size)
            outside << element;
    }
    return outside;
}

// Returns the first reason that applies, in an order where each test relies on those before it:
// array found, declared as an array, index readable, index in range. The type is compared last, so
// a message about the type means the rest agrees.
QString _cl_arrayElement::cl_fRefusal(const _cl_operandManager *manager, const _cl_operandDataDeger *element)
{
    QString base, index;
    if (!cl_fIsElement(element) || !cl_fSplit(element->cl_vName, &base, &index))
        return QString();
    const QString &name = element->cl_vName;
    const _cl_operandDataDeger *array = manager ? manager->cl_fFindOperand(base) : nullptr;
    if (!array)
        return tr("%1: %2 adında bir dizi tanımlı değil.").arg(name, base);
    if (!array->cl_vIsArray || array->cl_vArraySize == 0)
        return tr("%1: %2 dizi olarak tanımlı değil.").arg(name, base);
    const qint64 position = decimalIndex(index);
    // decimalIndex gives -1 for leading zeros and for names alike, so this case must be picked out
    // before the one for operands.
    if (position < 0 && cl_fHasLeadingZero(index))
        return tr("%1: indisi baştaki sıfırlar olmadan yazınız (C %2 sayısını sekizlik okur).")
            .arg(name, index);
    if (position < 0)
        return tr("%1: indisi bir operand (%2); program bu indisin dizinin içinde kaldığını denetleyemez. "
                  "Sırası bir operand olan eleman \"Dizinden oku\" ya da \"Dizine yaz\" ile okunup yazılır.")
            .arg(name, index);
    if (position >= array->cl_vArraySize)
        return tr("%1: indis %2 dizinin dışında (%3 %4 elemanlı).")
            .arg(name, index, base)
            .arg(array->cl_vArraySize);
    if (element->cl_vDataType != array->cl_vDataType)
        return tr("%1 %2 tipinde, dizisi %3 ise %4 tipinde: bir eleman dizisinin tipindedir.")
            .arg(name, element->cl_vDataType, base, array->cl_vDataType);
    return QString();
}

} // namespace lumera

#pragma once

#include "core/numbertext.h"

#include <QString>
#include <QStringList>
#include <QtTest>

#include <cmath>
#include <limits>

namespace lumera::test {

// One value a user types into a field that writes an operand, and what is
// stored: the value the link (or the simulation) is asked to write, the same
// in every place a value reaches an operand. An empty stored text: nothing
// is written.
struct TypedValueCase
{
    const char *name;
    const char *type;
    const char *typed;
    const char *stored;
};

// The types and the values at and beyond each edge (a Real's as the program
// prints its largest and smallest float), a fraction into each
// whole type, a number written with an exponent (no whole number, however
// whole its value), a text that is no number, and the forms every door reads
// alike: a hexadecimal number is the one it names, while a whole number with
// leading zeros (signed or not), a hexadecimal number written wrong and an
// exponent without its digits write nothing.
inline QList<TypedValueCase> typedValueCases()
{
    return {
        {"Bit 0", "Bit", "0", "0"},
        {"Bit 1", "Bit", "1", "1"},
        {"Bit 3", "Bit", "3", "1"},
        {"Bit -1", "Bit", "-1", "1"},
        {"Bit fraction", "Bit", "0.5", ""},
        {"Bit text", "Bit", "abc", ""},
        {"Byte 0", "Byte", "0", "0"},
        {"Byte 255", "Byte", "255", "255"},
        {"Byte 256", "Byte", "256", "255"},
        {"Byte -1", "Byte", "-1", "0"},
        {"Byte fraction", "Byte", "2.5", ""},
        {"Word 0", "Word", "0", "0"},
        {"Word 65535", "Word", "65535", "65535"},
        {"Word 70000", "Word", "70000", "65535"},
        {"Word -5", "Word", "-5", "0"},
        {"Word fraction", "Word", "2.5", ""},
        {"Word text", "Word", "abc", ""},
        {"Word whole with zeros", "Word", "57.00", "57"},
        {"Word exponent", "Word", "5e2", ""},
        {"Integer max", "Integer", "2147483647", "2147483647"},
        {"Integer beyond max", "Integer", "2147483648", ""},
        {"Integer min", "Integer", "-2147483648", "-2147483648"},
        {"Integer beyond min", "Integer", "-2147483649", ""},
        {"Integer fraction", "Integer", "2.5", ""},
        {"Integer exponent", "Integer", "1e3", ""},
        {"Integer far beyond max", "Integer", "3000000000", ""},
        {"Integer 57", "Integer", "57", "57"},
        {"Double word max", "Double word", "4294967295", "4294967295"},
        {"Double word beyond max", "Double word", "4294967296", "4294967295"},
        {"Double word -1", "Double word", "-1", "0"},
        {"Double word fraction", "Double word", "2.5", ""},
        {"Real fraction", "Real", "2.5", "2.5"},
        {"Real exponent", "Real", "1e3", "1000"},
        {"Real negative", "Real", "-0.125", "-0.125"},
        {"Real near max", "Real", "3.4e38", "3.4e+38"},
        {"Real beyond max", "Real", "1e39", ""},
        // The largest and the smallest float as the program shows them
        // (3.4028235e+38 lies above FLT_MAX, nearer to it than to any number
        // beyond); a number beyond the largest by more than half its last
        // step, and one nearer zero than the smallest, become no float.
        {"Real largest as shown", "Real", "3.4028235e+38", "3.4028235e+38"},
        {"Real smallest as shown", "Real", "1.4013e-45", "1.4013e-45"},
        {"Real just beyond max", "Real", "3.4028236e38", ""},
        {"Real nearer zero than any", "Real", "1e-50", ""},
        {"Real text", "Real", "abc", ""},
        {"Word leading zero", "Word", "010", ""},
        {"Integer signed leading zero", "Integer", "-08", ""},
        {"Word hexadecimal", "Word", "0x10", "16"},
        {"Integer hexadecimal beyond max", "Integer", "0xFFFFFFFF", ""},
        {"Word hexadecimal written wrong", "Word", "0x1G", ""},
        {"Real hexadecimal", "Real", "0x10", "16"},
        {"Real exponent without digits", "Real", "1e", ""},
    };
}

// What a field with limits of its own stores: a number beyond them nothing,
// else what the rule stores.
inline QString storedWithin(const TypedValueCase &c, double low, double high)
{
    double value = 0;
    if (_cl_numberText::cl_fValue(QString::fromLatin1(c.typed), &value) && (value < low || value > high))
        return QString();
    return QString::fromLatin1(c.stored);
}

// Whether a browser's number field holds the text as typed: it takes no
// "x" or "#" (so "0x10" cannot be typed there) and reads an exponent
// without its digits as nothing; any other text it holds, or leaves empty.
inline bool aBrowserNumberFieldHolds(const TypedValueCase &c)
{
    switch (_cl_numberText::cl_fForm(QString::fromLatin1(c.typed))) {
    case _cl_numberText::Form::Hexadecimal:
    case _cl_numberText::Form::BadHexadecimal:
    case _cl_numberText::Form::Binary:
    case _cl_numberText::Form::MissingExponent:
        return false;
    default:
        return true;
    }
}

// The columns of a table of typed values: "type", "typed" and "stored".
inline void addTypedValueColumns()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
}

// A row for each case whose type the place offers (all when the list is
// empty), the stored value within the place's own limits.
inline void addTypedValueRowsOf(const QStringList &types = {},
                                double low = -std::numeric_limits<double>::infinity(),
                                double high = std::numeric_limits<double>::infinity())
{
    for (const TypedValueCase &c : typedValueCases()) {
        if (!types.isEmpty() && !types.contains(QLatin1String(c.type)))
            continue;
        QTest::newRow(c.name) << QString::fromLatin1(c.type) << QString::fromLatin1(c.typed)
                              << storedWithin(c, low, high);
    }
}

// The columns and the rows of a place without limits of its own.
inline void addTypedValueRows(const QStringList &types = {})
{
    addTypedValueColumns();
    addTypedValueRowsOf(types);
}

} // namespace lumera::test

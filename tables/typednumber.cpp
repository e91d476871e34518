/*
 * Reads a number typed in decimal, hexadecimal or base 2, and makes the text it is stored as from
 * that same reading.
 */
#include "tables/typednumber.h"

#include "core/operandgrammar.h"

namespace lumera {

TypedNumber cl_fParseTypedNumber(const QString &text)
{
    TypedNumber number;
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString body = negative ? text.mid(1) : text;
    const int hexPrefix = body.indexOf(QLatin1String("0x"), 0, Qt::CaseInsensitive);
    if (hexPrefix >= 0) {
        number.base = 16;
        number.whole = body.mid(hexPrefix + 2).toLongLong(&number.ok, 16);
    } else if (text.contains(QLatin1Char('.'))) {
        number.isReal = true;
        number.real = text.toFloat(&number.ok);
    } else if (body.contains(QLatin1Char('#'))) {
        number.base = 2;
        number.whole = body.section(QLatin1Char('#'), 1, 1).toLongLong(&number.ok, 2);
    } else {
        number.whole = text.toLongLong(&number.ok, 10);
        return number; // the sign was read with the digits
    }
    // The prefixed forms were parsed without their sign, so "-0x1F" read 31 and becomes -31 here;
    // a real was read from the whole text and has its sign already.
    if (number.ok && negative && !number.isReal)
        number.whole = -number.whole;
    return number;
}

QString cl_fStoredValueText(const QString &text, int *base)
{
    const TypedNumber number = cl_fParseTypedNumber(text);
    *base = number.base;
    // Base 10 also covers reals, whose value is not in whole.
    if (number.base == 10)
        return cl_fDecimalText(text);
    return number.ok ? QString::number(number.whole) : QStringLiteral("0");
}

} // namespace lumera

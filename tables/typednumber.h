#pragma once

#include <QString>

namespace lumera {

// A number as the engineer types an initial value: decimal ("25", "-3",
// "1.5"), hexadecimal ("0x1F") or base 2 ("#101"). A minus sign may stand
// before the "0x" or "#" prefix and negates the value.
struct TypedNumber
{
    bool ok = false;
    bool isReal = false; // a decimal with a point, read in single precision
    qint64 whole = 0;
    double real = 0.0;
    int base = 10; // 16 for "0x", 2 for "#", else 10
};

TypedNumber cl_fParseTypedNumber(const QString &text);

// The text an initial value is stored as, and the base it was typed in:
// hexadecimal and base-2 values become decimal text ("0x10" gives "16" in
// base 16, "-#101" gives "-5" in base 2), decimal texts stay as typed but
// for leading zeros ("010" gives "10", the number it was read as; C would
// take "010" for the octal 8); a prefixed text that does not parse gives
// "0".
QString cl_fStoredValueText(const QString &text, int *base);

} // namespace lumera

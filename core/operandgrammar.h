#pragma once

#include <QRegularExpression>
#include <QString>

namespace lumera {

// The program's operand grammar. An operand is either a variable, a name of
// letters, digits and underscores that does not start with a digit and is no
// C keyword, optionally with one index in square brackets (decimal digits or
// another such name), or a constant: "0x" with 1 to 8 hexadecimal digits, or
// an optional minus sign before a decimal number ("15", "1.5", ".5") or before
// "#" and 1 to 32 binary digits; a constant may not run straight into a letter.
// Named groups: "variable", "var_name", "array", "variable_body", "index",
// "const".

// The C keywords a variable may not be named, joined by "|".
extern const QString cl_vCKeywordList;
// The grammar as a pattern with the named groups above, not anchored.
extern const QString cl_vOperandRegex;

// The grammar anchored to the whole text. The alternatives are grouped before
// anchoring, so that neither a variable followed by anything nor anything
// ending in a constant passes.
QRegularExpression cl_fOperandPattern();
// A name used as an array index: letters, digits and underscores, no leading
// digit (the same names the grammar allows).
QRegularExpression cl_fIndexNamePattern();
// Whether the whole text is a constant of the grammar ("5", "-1.5", "0x1F",
// "#101"); texts a float conversion would also take ("inf", "nan", "1e5")
// are not.
bool cl_fIsOperandConstant(const QString &text);

} // namespace lumera

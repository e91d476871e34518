#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace lumera {

// The program's operand grammar. An operand is either a variable, a name of
// letters, digits and underscores that does not start with a digit and is no
// reserved word, optionally with one index in square brackets (decimal digits
// or another such name), or a constant: "0x" with 1 to 8 hexadecimal digits,
// or an optional minus sign before a decimal number ("15", "1.5", ".5") or
// before "#" and 1 to 32 binary digits; a constant may not run straight into
// a letter. Named groups: "variable", "var_name", "array", "variable_body",
// "index", "const".
//
// The reserved words are the C keywords below; some uses reserve more words
// beside them (the additions further down). Every check of an operand or
// variable name in the program takes its words and its pattern from here.

// The C keywords no variable may be named, in their order.
const QStringList &cl_fCKeywords();
// The same, joined by "|".
extern const QString cl_vCKeywordList;

// Words reserved beside the C keywords by particular uses:
// the truth constants of the generated C,
const QStringList &cl_fTruthWords();
// the clock registers the generated C of the controllers declares,
const QStringList &cl_fClockRegisterWords();
// and the pointer qualifiers of the firmware's headers.
const QStringList &cl_fPointerQualifierWords();

// The C keywords and the given additions, joined by "|".
QString cl_fReservedAlternatives(const QStringList &additions = {});

// The grammar as a pattern with the named groups above, not anchored, with
// the C keywords and the given additions reserved.
QString cl_fOperandRegex(const QStringList &additions = {});
// The grammar with the C keywords reserved.
extern const QString cl_vOperandRegex;
// A variable name with its optional index alone (no constants), anchored to
// the whole text, with the C keywords and the given additions reserved.
QString cl_fVariableRegex(const QStringList &additions = {});

// The grammar anchored to the whole text. The alternatives are grouped before
// anchoring, so that neither a variable followed by anything nor anything
// ending in a constant passes.
QRegularExpression cl_fOperandPattern();
// A name used as an array index: letters, digits and underscores, no leading
// digit (the same names the grammar allows).
QRegularExpression cl_fIndexNamePattern();
// Whether the whole text is a constant: one of the grammar ("5", "-1.5",
// "0x1F", "#101") or a decimal number with an exponent ("3e38", "1.5E-3",
// "-2e-5"), which names a Real; other texts a float conversion would also
// take ("inf", "nan") are not.
bool cl_fIsOperandConstant(const QString &text);
// Whether the whole text is a decimal number with an exponent.
bool cl_fIsExponentConstant(const QString &text);

// Whether the text is a whole decimal number written with leading zeros
// ("010", "-010", "+007", "00"). C reads such a number as octal ("010" is 8)
// or refuses it ("08"), while the user reads it as decimal.
bool cl_fHasLeadingZero(const QString &text);
// The text of a number as every part of the program reads it, in the form
// C reads the same way: a whole decimal number without its leading zeros
// ("010" gives "10", "-010" "-10", "00" "0"). Every other text is returned as
// it stands: C reads a number with a point or an exponent ("00.5", "0e1")
// as decimal and "0x1F" as hexadecimal, as the user does.
QString cl_fDecimalText(const QString &text);

// How a constant fits the slot it stands in: a constant with an exponent
// names a Real and stands only where a Real is taken; a constant with a
// point or an exponent must be a float other than zero when it is not zero
// (as both the controller and the simulator read it), a whole one must fit
// 64 bits (the widest the C of the commands computes in).
enum class ConstantFit { Fits, RealOnly, OutsideReal, OutsideWhole };
ConstantFit cl_fConstantFit(const QString &text, bool realTaken);

} // namespace lumera

#pragma once

#include <QString>

namespace lumera {

// Checks for texts that generated C takes from settings, tables and files.
// A text reaches the C only in a form that cannot change what the code
// around it means: a decimal integer, the four numbers of an IPv4 address, a
// member name of the variable block, or an escaped string literal.
namespace ctext {

// A whole decimal integer (an optional sign, no blanks): true, with the
// number written back in decimal into out.
bool integer(const QString &text, QString &out);
// The number of an integer text in decimal, "0" for any other text.
QString integerOrZero(const QString &text);
// Four dotted decimal numbers of 0..255: true, with "a,b,c,d" in out.
bool ipv4Arguments(const QString &text, QString &out);
// A C identifier.
bool identifier(const QString &name);
// A tag name as generated code addresses it: an identifier, optionally
// followed by an index in square brackets (digits or an identifier).
bool memberName(const QString &name);
// The text as a C string literal, quotes included: backslash, quote and
// every character outside printable ASCII escaped (UTF-8 bytes in octal).
QString stringLiteral(const QString &text);

} // namespace ctext
} // namespace lumera

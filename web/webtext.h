#pragma once

#include <QString>

namespace lumera {

// How texts of a project reach the generated web pages. A property text is
// the user's (or a received project's) text: in HTML it is escaped, in a
// script literal it is escaped for the literal, and where it names a file it
// is turned into one plain file-name component first.
namespace webtext {

// A real or integer property value in the %g form with 6 significant digits.
QString number(double value);

// The text for HTML element content and quoted attribute values.
QString html(const QString &text);

// The text for the inside of a script string literal in single or double
// quotes: backslashes, quotes, line breaks and other control characters are
// escaped, "</" is written "<\/" and "<!--" is kept from opening a comment,
// so the text can neither end the literal nor the script element.
QString js(const QString &text);

// The text for the inside of a double-quoted CSS string in a style element.
QString css(const QString &text);

// One plain file-name component made from a name: path separators, ":",
// control characters and ".." become "_", so the name can name no other
// folder; an empty name or "." becomes "_". A name that is already plain stays
// as it is.
QString fileComponent(const QString &name);

// A file-name component as it goes into a link or a script address: the
// characters a URL gives a meaning to are percent-encoded.
QString urlComponent(const QString &name);

// A MAC address as two writings of one address compare: without blanks
// around it, in lower case.
QString macKey(const QString &mac);

// Whether `path` (which need not exist yet) lies inside `folder`, once both
// are made absolute and their existing parts resolved.
bool isInside(const QString &folder, const QString &path);

} // namespace webtext
} // namespace lumera

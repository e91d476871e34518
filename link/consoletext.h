#pragma once

#include <QString>

namespace lumera {

// Checks for text that the program puts into a console line. A carriage
// return, line feed or other control character inside a host, port, name or
// password would end the line early and let the rest run as a second command,
// so such text is refused before anything is sent.
class ConsoleText
{
public:
    // True when the text holds no control character (C0, DEL or C1).
    static bool cl_fIsSafe(const QString &text);
    // True when the text is a decimal port number from 1 to 65535, without
    // blanks (zeros before it are taken, the number read as decimal).
    static bool cl_fIsPort(const QString &text);
    // A controller's text as a message may show it: printable characters as
    // they are, runs of blanks, tabs and line ends as one blank, every other
    // control character escaped ("\x1B"), a character that did not decode
    // as '?', and at most `limit` characters of the result, with "…" after
    // them when more followed. Never a raw control byte on screen.
    static QString cl_fReadable(const QString &text, int limit = 80);
    // True when the text holds nothing cl_fReadable() would escape or
    // replace: a controller's own words rather than noise.
    static bool cl_fIsReadable(const QString &text);
};

} // namespace lumera

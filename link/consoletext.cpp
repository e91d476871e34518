#include "link/consoletext.h"

#include "core/serveraddresstext.h"
#include "core/wholecharacters.h"

namespace lumera {

namespace {
// How far past its limit a text is read to find where a character ends.
constexpr int kPastTheLimit = 64;

bool isControl(ushort u)
{
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

bool isBlank(ushort u)
{
    return u == ' ' || u == '\t' || u == '\r' || u == '\n';
}
} // namespace

bool ConsoleText::cl_fIsSafe(const QString &text)
{
    for (const QChar c : text) {
        if (isControl(c.unicode()))
            return false;
    }
    return true;
}

QString ConsoleText::cl_fReadable(const QString &text, int limit)
{
    QString shown;
    bool blank = false;
    bool cut = false;
    // The text is read a little past the limit: the cut falls before the
    // character the limit runs into, which is known whole only with what
    // follows it (the rest of a family joined by zero-width joiners, the
    // second half of a flag, an accent).
    const int readTo = limit + kPastTheLimit;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (isBlank(u)) {
            blank = !shown.isEmpty();
            continue;
        }
        // More follows what the limit holds: the text ends in "…", so that
        // nobody reads a cut reply as the controller's whole answer.
        if (shown.size() >= readTo) {
            cut = true;
            break;
        }
        if (blank)
            shown += QLatin1Char(' ');
        blank = false;
        if (isControl(u))
            shown +=
                QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else if (u == 0xfffd)
            shown += QLatin1Char('?');
        else
            shown += c;
    }
    if (shown.size() > limit)
        cut = true;
    if (cut) {
        // Cut between whole characters as the user sees them: half of an
        // emoji would show as a box, a family as one of its members.
        shown.truncate(_cl_wholeCharacters::cl_fCutAt(shown, limit));
    }
    if (cut)
        shown += QChar(0x2026);
    return shown;
}

bool ConsoleText::cl_fIsReadable(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((isControl(u) && !isBlank(u)) || u == 0xfffd)
            return false;
    }
    return true;
}

bool ConsoleText::cl_fIsPort(const QString &text)
{
    return _cl_serverAddressText::cl_fPortRefusal(text).isEmpty();
}

} // namespace lumera

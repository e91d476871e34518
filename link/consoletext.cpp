#include "link/consoletext.h"

#include "core/serveraddresstext.h"
#include "core/wholecharacters.h"

namespace lumera {

namespace {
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
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (isBlank(u)) {
            blank = !shown.isEmpty();
            continue;
        }
        // More follows what the limit holds: the text ends in "…", so that
        // nobody reads a cut reply as the controller's whole answer.
        if (shown.size() >= limit) {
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
        // Cut between whole characters: half of an emoji would show as a box.
        if (!shown.isEmpty() && shown.at(shown.size() - 1).isHighSurrogate())
            shown.chop(1);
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

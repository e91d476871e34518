#include "link/consoletext.h"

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
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (isBlank(u)) {
            blank = !shown.isEmpty();
            continue;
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
        if (shown.size() >= limit)
            break;
    }
    if (shown.size() > limit)
        shown.truncate(limit);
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
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed != text)
        return false;
    for (const QChar c : trimmed)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    bool ok = false;
    const int port = trimmed.toInt(&ok);
    return ok && port >= 1 && port <= 65535;
}

} // namespace lumera

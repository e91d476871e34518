#include "link/consoletext.h"

namespace lumera {

bool ConsoleText::cl_fIsSafe(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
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

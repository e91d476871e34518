/*
 * Turns project texts and numbers into forms that can be embedded in generated pages, one function
 * for each place a text can land, since the characters that break HTML, a script literal, a CSS
 * string or a path differ. The functions keep no state and return new strings. The escapers walk
 * the text once, so what they add is not escaped again. Only the path check at the end reads the
 * file system.
 */
#include "web/webtext.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lumera::webtext {

QString number(double value)
{
    // Large or tiny values switch to exponent form: 1234567 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString html(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString js(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        switch (u) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\'':
            out += QLatin1String("\\'");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '/':
            // "</script>" would end the script element in the middle of the literal.
            out += (i > 0 && text.at(i - 1) == QLatin1Char('<')) ? QLatin1String("\\/") : QLatin1String("/");
            break;
        // Only the "<" of the full "<!--" is escaped, giving "\x3C!--"; a "<" before "/" stays,
        // because the slash branch breaks up that pair.
        case '<':
            if (text.midRef(i, 4) == QLatin1String("<!--"))
                out += QLatin1String("\\x3C");
            else
                out += c;
            break;
        // These two Unicode separators count as line ends in older JavaScript and would cut a
        // string literal short.
        case 0x2028:
        case 0x2029:
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            break;
        default:
            // "\x" takes exactly two hex digits, hence the zero padding: character 1 becomes
            // "\x01".
            if (u < 0x20 || u == 0x7f)
                out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

// The blank after a hex escape ends it, so a following digit is not read as part of the code: a
// line feed before "1" gives "\a 1".
QString css(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '"')
            out += QLatin1Char('\\') + c;
        else if (u == '<' || u == '>' || u < 0x20 || u == 0x7f)
            out += QStringLiteral("\\%1 ").arg(u, 0, 16);
        else
            out += c;
    }
    return out;
}

QString fileComponent(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u == '/' || u == '\\' || u == ':' || u < 0x20 || u == 0x7f)
            out += QLatin1Char('_');
        else
            out += c;
    }
    // Runs after the separators are replaced, so "../x" becomes ".._x" and then "___x".
    out.replace(QLatin1String(".."), QLatin1String("__"));
    if (out.isEmpty() || out == QLatin1String("."))
        return QStringLiteral("_");
    return out;
}

QString urlComponent(const QString &name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

namespace {

// The absolute form of a path with the part of it that exists resolved.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // Moves missing trailing parts into the rest, because canonicalFilePath returns an empty
    // string for a path that does not exist. With only "/a" present, "/a/b/c" splits into "/a" and
    // "/b/c".
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString canonical =
        existing.isEmpty() ? QStringLiteral("/") : QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath(canonical + rest);
}

} // namespace

QString macKey(const QString &mac)
{
    return mac.trimmed().toLower();
}

bool isInside(const QString &folder, const QString &path)
{
    const QString base = resolved(folder);
    const QString target = resolved(path);
    // The added slash keeps "/a/site2" from counting as inside "/a/site"; the folder itself does
    // not count as inside either.
    return target.startsWith(base + QLatin1Char('/'));
}

} // namespace lumera::webtext

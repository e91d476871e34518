/*
 * Matches texts against fixed patterns, then rebuilds numbers, addresses and strings in a form
 * generated C can hold. The number and address checks write their result only on success, so
 * callers must test the return value first.
 */
#include "hardware/ctext.h"

#include <QRegularExpression>
#include <QStringList>

namespace lumera::ctext {

bool integer(const QString &text, QString &out)
{
    // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the conversion cannot
    // overflow.
    static const QRegularExpression pattern(QStringLiteral("\\A[+-]?[0-9]{1,18}\\z"));
    if (!pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return false;
    // Printing the parsed value drops a plus sign and leading zeros, which C would read as octal:
    // "+010" gives "10".
    out = QString::number(value);
    return true;
}

QString integerOrZero(const QString &text)
{
    QString out;
    return integer(text, out) ? out : QStringLiteral("0");
}

bool ipv4Arguments(const QString &text, QString &out)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}$"));
    if (!pattern.match(text).hasMatch())
        return false;
    QStringList numbers;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        const int value = part.toInt();
        // The pattern admits no sign, so only the upper bound needs testing.
        if (value > 255)
            return false;
        numbers << QString::number(value);
    }
    out = numbers.join(QLatin1Char(','));
    return true;
}

bool identifier(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z_][A-Za-z0-9_]*\\z"));
    return pattern.match(name).hasMatch();
}

bool memberName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\[([0-9]+|[A-Za-z_][A-Za-z0-9_]*)\\])?$"));
    return pattern.match(name).hasMatch();
}

QString stringLiteral(const QString &text)
{
    QString literal = QStringLiteral("\"");
    // Escaping goes byte by byte: "é" becomes \303\251.
    const QByteArray bytes = text.toUtf8();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\' || byte == '"') {
            literal += QLatin1Char('\\');
            literal += QLatin1Char(c);
        } else if (byte >= 0x20 && byte < 0x7f && byte != '?') {
            // A question mark becomes \077, so no C trigraph can form.
            literal += QLatin1Char(c);
        } else { // three octal digits always end the escape, whatever follows
            literal += QString::asprintf("\\%03o", byte);
        }
    }
    return literal + QLatin1Char('"');
}

} // namespace lumera::ctext

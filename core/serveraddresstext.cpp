#include "core/serveraddresstext.h"

#include <QStringList>

namespace lumera {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool allDigits(const QString &text)
{
    for (const QChar c : text)
        if (!isAsciiDigit(c))
            return false;
    return !text.isEmpty();
}

// A number of 0 to 255 in one to three decimal digits. Zero-padded bytes
// ("010", as the address cells write them) are the decimal numbers they read
// as; they are sent without the zeros, so that no controller reads them as
// octal.
bool isAddressByte(const QString &text)
{
    return allDigits(text) && text.size() <= 3 && text.toInt() <= 255;
}

// The decimal digits without the zeros before the first other one ("0" for
// zeros only).
QString withoutLeadingZeros(const QString &digits)
{
    int first = 0;
    while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
        ++first;
    return digits.mid(first);
}

// Each byte of a dotted IPv4 address as its decimal number.
QString ipv4AsSent(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    for (QString &part : parts)
        part = withoutLeadingZeros(part);
    return parts.join(QLatin1Char('.'));
}

bool isIpv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts)
        if (!isAddressByte(part))
            return false;
    return true;
}

// Groups of one to four hex digits; the last may be an IPv4 address (two
// groups' worth). Counts them into `groups`.
bool areIpv6Groups(const QString &text, int *groups, bool last)
{
    *groups = 0;
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char(':'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (last && i == parts.size() - 1 && part.contains(QLatin1Char('.'))) {
            if (!isIpv4(part))
                return false;
            *groups += 2;
            continue;
        }
        if (part.isEmpty() || part.size() > 4)
            return false;
        for (const QChar c : part)
            if (!isHexDigit(c))
                return false;
        ++*groups;
    }
    return true;
}

bool isIpv6(const QString &text)
{
    const int gap = text.indexOf(QLatin1String("::"));
    if (gap < 0) {
        int groups = 0;
        return areIpv6Groups(text, &groups, true) && groups == 8;
    }
    if (text.indexOf(QLatin1String("::"), gap + 1) >= 0)
        return false;
    int before = 0;
    int after = 0;
    // The gap stands for at least one group of zeros.
    return areIpv6Groups(text.left(gap), &before, false) && areIpv6Groups(text.mid(gap + 2), &after, true) &&
           before + after <= 7;
}

} // namespace

QString _cl_serverAddressText::cl_fHostRefusal(const QString &host)
{
    if (host.isEmpty())
        return tr("Sunucu adresi boş.");
    if (host.size() > 253)
        return tr("Sunucu adresi en çok 253 karakter olabilir.");
    if (host.contains(QLatin1Char(':')))
        return isIpv6(host) ? QString() : tr("Geçersiz IPv6 adresi.");
    for (const QChar c : host)
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return tr("Sunucu adresi yalnız harf, rakam, tire ve noktadan oluşan bir ad ya da bir IP adresi "
                      "olabilir.");
    const QStringList labels = host.split(QLatin1Char('.'));
    for (const QString &label : labels) {
        if (label.isEmpty())
            return tr(
                "Sunucu adresinde boş bir bölüm var: iki nokta yan yana, ya da başta veya sonda nokta.");
        if (label.size() > 63)
            return tr("Sunucu adının bir bölümü en çok 63 karakter olabilir.");
        if (label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return tr("Sunucu adının bir bölümü tire ile başlayamaz ya da bitemez.");
    }
    // A name never ends in a number: such a text is meant as an address.
    if (allDigits(labels.last()) && !isIpv4(host))
        return tr("Geçersiz IPv4 adresi: dört bölüm, her biri 0...255 arasında.");
    return QString();
}

QString _cl_serverAddressText::cl_fHostAsSent(const QString &host)
{
    if (!cl_fHostRefusal(host).isEmpty())
        return host;
    if (isIpv4(host))
        return ipv4AsSent(host);
    // An IPv6 address may end in an IPv4 one.
    const int tail = host.lastIndexOf(QLatin1Char(':'));
    if (tail >= 0 && host.indexOf(QLatin1Char('.'), tail) > tail)
        return host.left(tail + 1) + ipv4AsSent(host.mid(tail + 1));
    return host;
}

QString _cl_serverAddressText::cl_fHostOrNoneRefusal(const QString &host)
{
    return host.isEmpty() ? QString() : cl_fHostRefusal(host);
}

QString _cl_serverAddressText::cl_fPortRefusal(const QString &port)
{
    if (port.isEmpty())
        return tr("Port numarası boş.");
    const QString number = withoutLeadingZeros(port);
    if (!allDigits(port) || number.size() > 5 || number.toInt() < 1 || number.toInt() > 65535)
        return tr("Port numarası 1 ... 65535 arasında bir tam sayı olmalıdır.");
    return QString();
}

QString _cl_serverAddressText::cl_fPortAsSent(const QString &port)
{
    return cl_fPortRefusal(port).isEmpty() ? withoutLeadingZeros(port) : port;
}

} // namespace lumera

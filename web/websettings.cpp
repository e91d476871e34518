#include "web/websettings.h"

#include <QSettings>

namespace lumera {

namespace {

const char *const portalKey = "web/portal";
const char *const libraryKey = "web/libraryServer";
const char *const timeoutKey = "web/transferTimeoutMs";
constexpr int defaultTimeoutMs = 30000;

QSettings store()
{
    return QSettings(QStringLiteral("KYB"), QStringLiteral("Suite"));
}

// An address as the exports join paths to it: without the slashes it may end in.
QString trimmedAddress(const QString &text)
{
    QString address = text.trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

} // namespace

QString WebSettings::cl_fPortalAddress()
{
    return trimmedAddress(store().value(QLatin1String(portalKey)).toString());
}

void WebSettings::cl_fSetPortalAddress(const QString &address)
{
    store().setValue(QLatin1String(portalKey), address);
}

QString WebSettings::cl_fLibraryServer()
{
    return trimmedAddress(store().value(QLatin1String(libraryKey)).toString());
}

void WebSettings::cl_fSetLibraryServer(const QString &address)
{
    store().setValue(QLatin1String(libraryKey), address);
}

int WebSettings::cl_fTransferTimeoutMs()
{
    bool ok = false;
    const int ms = store().value(QLatin1String(timeoutKey), defaultTimeoutMs).toInt(&ok);
    return ok && ms > 0 ? ms : defaultTimeoutMs;
}

void WebSettings::cl_fSetTransferTimeoutMs(int ms)
{
    store().setValue(QLatin1String(timeoutKey), ms);
}

} // namespace lumera

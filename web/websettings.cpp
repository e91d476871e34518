/*
 * Reads and writes the web settings through a store opened anew for each call, so nothing is
 * cached here. Setters save what they are given unchecked; the getters do the cleaning, range
 * checks and fallback to defaults, so a value edited by hand in the store passes the same checks.
 * For the port, the environment is asked before the store.
 */
#include "web/websettings.h"

#include "platform/settingsstore.h"

#include <QDir>
#include <QSettings>

namespace lumera {

namespace {

const char *const portalKey = "web/portal";
const char *const libraryKey = "web/libraryServer";
const char *const timeoutKey = "web/transferTimeoutMs";
const char *const valuePortKey = "web/valueServerPort";
const char *const valueAllKey = "web/valueServerAllAddresses";
constexpr int defaultTimeoutMs = 30000;
constexpr quint16 defaultValuePort = 1234;

SettingsStore::Settings store()
{
    return SettingsStore::cl_fOpen();
}

// An address as the exports join paths to it: without the slashes it may end in.
QString trimmedAddress(const QString &text)
{
    QString address = text.trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// A port number 0 to 65535 written in decimal digits, else -1.
int portOf(const QString &text)
{
    bool ok = false;
    // Base 10 refuses "0x50", and "70000" parses but fails the range; -1 can mark failure because
    // 0 is a valid port here.
    const int port = text.trimmed().toInt(&ok, 10);
    return ok && port >= 0 && port <= 65535 ? port : -1;
}

} // namespace

QString WebSettings::cl_fPortalAddress()
{
    return trimmedAddress(store().value(QLatin1String(portalKey)).toString());
}

QString WebSettings::cl_fStoreFile()
{
    return QDir::toNativeSeparators(store().fileName());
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
    // Zero, a negative number or text that is no number gives the default, so callers get at least
    // 1.
    return ok && ms > 0 ? ms : defaultTimeoutMs;
}

void WebSettings::cl_fSetTransferTimeoutMs(int ms)
{
    store().setValue(QLatin1String(timeoutKey), ms);
}

quint16 WebSettings::cl_fValueServerPort()
{
    // An unset variable reads as empty text and gives -1, so the setting decides; "0" is accepted
    // and ends the search here.
    const int fromEnvironment = portOf(QString::fromLocal8Bit(qgetenv("LUMERA_WS_PORT")));
    if (fromEnvironment >= 0)
        return quint16(fromEnvironment);
    // Read as text so that a number saved by the setter and one typed into the store go through
    // the same check.
    const int fromSettings = portOf(store().value(QLatin1String(valuePortKey)).toString());
    return fromSettings >= 0 ? quint16(fromSettings) : defaultValuePort;
}

void WebSettings::cl_fSetValueServerPort(int port)
{
    // A port outside 0 to 65535 is saved all the same, but the getter then answers with the
    // default.
    store().setValue(QLatin1String(valuePortKey), port);
}

bool WebSettings::cl_fValueServerAllAddresses()
{
    return store().value(QLatin1String(valueAllKey), false).toBool();
}

void WebSettings::cl_fSetValueServerAllAddresses(bool on)
{
    store().setValue(QLatin1String(valueAllKey), on);
}

} // namespace lumera

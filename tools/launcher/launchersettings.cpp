/*
 * Keeps the probe address as one text value in the application settings and splits such text into
 * host and port. Neither the getter nor the setter checks the form, so a caller learns from
 * cl_fSplitAddress whether an address is usable.
 */
#include "tools/launcher/launchersettings.h"

#include "platform/settingsstore.h"

#include <QSettings>

namespace lumera::launcher {

namespace {
const char *const probeAddressKey = "launcher/probeAddress";
const char *const probeAddressDefault = "1.1.1.1:53";

SettingsStore::Settings settingsStore()
{
    return SettingsStore::cl_fOpen();
}
} // namespace

QString LauncherSettings::cl_fProbeAddress()
{
    return settingsStore()
        .value(QLatin1String(probeAddressKey), QString::fromLatin1(probeAddressDefault))
        .toString();
}

void LauncherSettings::cl_fSetProbeAddress(const QString &address)
{
    settingsStore().setValue(QLatin1String(probeAddressKey), address);
}

bool LauncherSettings::cl_fSplitAddress(const QString &address, QString &host, quint16 &port)
{
    const QString text = address.trimmed();
    // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:53"
    // gives "::1" and 53.
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    host = text.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    else if (host.contains(QLatin1Char(':')))
        return false; // a bare IPv6 address needs brackets
    bool ok = false;
    const uint number = text.mid(colon + 1).toUInt(&ok);
    // An empty host can still arrive here from "[]:53". On failure host may already be
    // overwritten, while port is untouched.
    if (!ok || number == 0 || number > 65535 || host.isEmpty())
        return false;
    port = quint16(number);
    return true;
}

} // namespace lumera::launcher

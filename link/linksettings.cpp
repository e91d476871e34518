/*
 * Gives the link's settings through static accessors that open the settings store anew for each
 * read or write, so no stored value is cached here. Where a built-in default exists, the getter
 * supplies it when the key is absent. The time scale is the exception: it lives in a variable of
 * the process and starts at 1.0 on each run.
 */
#include "link/linksettings.h"

#include "platform/settingsstore.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtMath>

namespace lumera {

namespace {
const char *const fixedPasswordKey = "link/fixedConsolePassword";
const char *const fixedPasswordDefault = "rKz@5863";
const char *const protectPasswordKey = "link/protectPassword";
const char *const protectPasswordDefault = "519Tav_q";
const char *const discoveryTargetKey = "link/discoveryTarget";
const char *const discoveryTargetDefault = "255.255.255.255";
const char *const discoveryAddressesKey = "link/discoveryAddresses";
const char *const macVendorPrefixKey = "link/macVendorPrefix";
// A locally administered prefix: no maker owns it.
const char *const macVendorPrefixDefault = "02:00:00:";
double timeScale = 1.0;

SettingsStore::Settings linkSettingsStore()
{
    return SettingsStore::cl_fOpen();
}
} // namespace

QString LinkSettings::cl_fFixedConsolePassword()
{
    return linkSettingsStore()
        .value(QLatin1String(fixedPasswordKey), QString::fromLatin1(fixedPasswordDefault))
        .toString();
}

void LinkSettings::cl_fSetFixedConsolePassword(const QString &password)
{
    linkSettingsStore().setValue(QLatin1String(fixedPasswordKey), password);
}

QString LinkSettings::cl_fProtectPassword()
{
    return linkSettingsStore()
        .value(QLatin1String(protectPasswordKey), QString::fromLatin1(protectPasswordDefault))
        .toString();
}

void LinkSettings::cl_fSetProtectPassword(const QString &password)
{
    linkSettingsStore().setValue(QLatin1String(protectPasswordKey), password);
}

QString LinkSettings::cl_fDiscoveryTarget()
{
    return linkSettingsStore()
        .value(QLatin1String(discoveryTargetKey), QString::fromLatin1(discoveryTargetDefault))
        .toString();
}

void LinkSettings::cl_fSetDiscoveryTarget(const QString &address)
{
    linkSettingsStore().setValue(QLatin1String(discoveryTargetKey), address);
}

QStringList LinkSettings::cl_fDiscoveryAddresses()
{
    // Has no default: an absent key gives an empty list, which stands for every address.
    return linkSettingsStore().value(QLatin1String(discoveryAddressesKey)).toStringList();
}

void LinkSettings::cl_fSetDiscoveryAddresses(const QStringList &addresses)
{
    linkSettingsStore().setValue(QLatin1String(discoveryAddressesKey), addresses);
}

QString LinkSettings::cl_fMacVendorPrefix()
{
    // \A and \z tie the pattern to the whole string; a $ would let a trailing newline through.
    // Upper-case digits fail too, so "02:AB:00:" gives the default.
    static const QRegularExpression form(QStringLiteral("\\A([0-9a-f]{2}:){3}\\z"));
    const QString stored = linkSettingsStore().value(QLatin1String(macVendorPrefixKey)).toString();
    return form.match(stored).hasMatch() ? stored : QString::fromLatin1(macVendorPrefixDefault);
}

void LinkSettings::cl_fSetMacVendorPrefix(const QString &prefix)
{
    // Stored as given; the form is tested when the prefix is read.
    linkSettingsStore().setValue(QLatin1String(macVendorPrefixKey), prefix);
}

int LinkSettings::cl_fMs(int ms)
{
    // Zero and negative values pass unscaled, so -1 stays -1.
    if (ms <= 0)
        return ms;
    // With a scale of 0.01, 3000 becomes 30, while 20 rounds to 0 and is raised to 1, so a real
    // wait never turns into none.
    return qMax(1, qRound(ms * timeScale));
}

double LinkSettings::cl_fTimeScale()
{
    return timeScale;
}

void LinkSettings::cl_fSetTimeScale(double scale)
{
    // A scale of zero or less sets the real length again.
    timeScale = scale > 0 ? scale : 1.0;
}

} // namespace lumera

/*
 * Keeps two server addresses in the settings store, which each call opens for itself, so nothing
 * is cached here.
 */
#include "app/appsettings.h"

#include "platform/settingsstore.h"

#include <QSettings>

namespace lumera {

namespace {

const char *const versionServerKey = "server/version";
const char *const contentServerKey = "server/content";

SettingsStore::Settings store()
{
    return SettingsStore::cl_fOpen();
}

} // namespace

QString AppSettings::cl_fVersionServer()
{
    // A missing key reads as an empty string, and so does a value of blanks once trimmed.
    return store().value(QLatin1String(versionServerKey)).toString().trimmed();
}

void AppSettings::cl_fSetVersionServer(const QString &address)
{
    store().setValue(QLatin1String(versionServerKey), address);
}

QString AppSettings::cl_fContentServer()
{
    return store().value(QLatin1String(contentServerKey)).toString().trimmed();
}

void AppSettings::cl_fSetContentServer(const QString &address)
{
    // Stored untrimmed; the getter trims.
    store().setValue(QLatin1String(contentServerKey), address);
}

} // namespace lumera

/*
 * Reads and writes one application setting, opening the settings anew for each call, so nothing is
 * cached between calls.
 */
#include "core/projectsettings.h"

#include "platform/settingsstore.h"

#include <QSettings>

namespace lumera {

namespace {

const char *const restorePasswordKey = "project/defaultRestorePassword";
const char *const restorePasswordDefault = "9382";

SettingsStore::Settings store()
{
    return SettingsStore::cl_fOpen();
}

} // namespace

QString ProjectSettings::cl_fDefaultRestorePassword()
{
    // The constant is only the fallback of this lookup: reading it stores nothing under the key.
    return store()
        .value(QLatin1String(restorePasswordKey), QString::fromLatin1(restorePasswordDefault))
        .toString();
}

void ProjectSettings::cl_fSetDefaultRestorePassword(const QString &password)
{
    store().setValue(QLatin1String(restorePasswordKey), password);
}

} // namespace lumera

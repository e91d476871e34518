#include "link/linksettings.h"

#include <QSettings>
#include <QtMath>

namespace lumera {

namespace {
const char *const fixedPasswordKey = "link/fixedConsolePassword";
const char *const fixedPasswordDefault = "rKz@5863";
double timeScale = 1.0;

QSettings linkSettingsStore()
{
    return QSettings(QStringLiteral("KYB"), QStringLiteral("Suite"));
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

int LinkSettings::cl_fMs(int ms)
{
    if (ms <= 0)
        return ms;
    return qMax(1, qRound(ms * timeScale));
}

double LinkSettings::cl_fTimeScale()
{
    return timeScale;
}

void LinkSettings::cl_fSetTimeScale(double scale)
{
    timeScale = scale > 0 ? scale : 1.0;
}

} // namespace lumera

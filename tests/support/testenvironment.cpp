#include "tests/support/testenvironment.h"

#include "core/globalenv.h"

#include <QDir>

namespace lumera::test {

TestEnvironment::TestEnvironment()
{
    const QString base = cl_vDir.path();
    for (const char *var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = base + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(path);
        qputenv(var, QFile::encodeName(path));
    }
    QDir().mkpath(appDataPath());
    cl_oGlobalEnv->cl_vAppDataPath = appDataPath();
}

QString TestEnvironment::appDataPath() const
{
    return cl_vDir.path() + QStringLiteral("/kybdata_hmi/");
}

QString fixturePath(const QString &relativePath)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fixtures/") + relativePath;
}

void prepareProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace lumera::test

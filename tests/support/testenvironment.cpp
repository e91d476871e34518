#include "tests/support/testenvironment.h"

#include "core/globalenv.h"
#include "core/stylesheetpieces.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSettings>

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

    cl_vShmSuffix = QStringLiteral("t%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    qputenv("LUMERA_SHM_SUFFIX", cl_vShmSuffix.toLatin1());
    // Every editor runs a value server for web pages: in tests each takes a
    // free port of its own instead of all of them meeting on the fixed one.
    qputenv("LUMERA_WS_PORT", "0");

    // The network discovery of every window a test builds, and of the
    // programs it starts (they share this configuration folder), pings a
    // loopback address from a loopback address: nothing leaves the machine.
    QSettings settings(QStringLiteral("KYB"), QStringLiteral("Suite"));
    settings.setValue(QStringLiteral("link/discoveryTarget"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("link/discoveryAddresses"), QStringList{QStringLiteral("127.0.0.1")});
}

TestEnvironment::~TestEnvironment()
{
    // Shared-memory objects live in /dev/shm until removed; those made under
    // this process's suffix go with it.
    QDir shm(QStringLiteral("/dev/shm"));
    const QString ending = QLatin1Char('.') + cl_vShmSuffix;
    for (const QString &name : shm.entryList(QDir::Files | QDir::System)) {
        if (name.startsWith(QLatin1String("lumera.")) && name.endsWith(ending))
            shm.remove(name);
    }
}

QString TestEnvironment::appDataPath() const
{
    return cl_vDir.path() + QStringLiteral("/kybdata_hmi/");
}

QString fixturePath(const QString &relativePath)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/fixtures/") + relativePath;
}

QString shippedThemeSheet(const QString &theme, const QString &fileName)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/styles/") + theme;
    QFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return StyleSheetPieces::cl_fExpand(folder, QString::fromUtf8(file.readAll()));
}

ApplicationTheme::ApplicationTheme(const QString &theme) : cl_vTheme(theme), cl_vBefore(qApp->styleSheet())
{
    const QString sheet = shippedThemeSheet(theme, QStringLiteral("app.css"));
    cl_vLoaded = !sheet.isEmpty();
    qApp->setStyleSheet(sheet);
}

ApplicationTheme::~ApplicationTheme()
{
    qApp->setStyleSheet(cl_vBefore);
}

QString ApplicationTheme::sheet(const QString &fileName) const
{
    return shippedThemeSheet(cl_vTheme, fileName);
}

void showDebugOutput()
{
    QLoggingCategory::setFilterRules(QStringLiteral("lumera.*.debug=true"));
}

void prepareProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace lumera::test

/*
 * Gives the fuzz targets a process cut off from the user's own settings and carries bytes between
 * them and files. cl_fStart has to run first, since it makes the temporary folder that
 * cl_fInputFile writes to. When LUMERA_FUZZ_SEEDS names a folder, a target writes its seeds there
 * and cl_fSeedsWritten ends the process before any fuzzing.
 */
#include "fuzz/fuzzsupport.h"

#include "core/globalenv.h"
#include "link/linksettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace lumera::fuzz {

namespace {
QTemporaryDir *dataFolder = nullptr;
} // namespace

void cl_fStart(bool widgets)
{
    if (QCoreApplication::instance())
        return;
    // Set before the application object is made, because Qt chooses its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The readers write debug lines for every refusal; fuzzing wants none.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    // Qt keeps references to argc and argv for as long as the application lives, so they must
    // outlast this function.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (widgets)
        new QApplication(argc, argv);
    else
        new QCoreApplication(argc, argv);
    dataFolder = new QTemporaryDir;
    const QString base = dataFolder->path();
    for (const char *var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        // XDG_DATA_HOME, for example, becomes the folder xdg_data_home under the temporary one.
        const QString path = base + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(path);
        qputenv(var, QFile::encodeName(path));
    }
    cl_oGlobalEnv->cl_vAppDataPath = base + QStringLiteral("/data/");
    QDir().mkpath(cl_oGlobalEnv->cl_vAppDataPath);
    LinkSettings::cl_fSetTimeScale(0.0001);
}

QString cl_fSeedFolder()
{
    return qEnvironmentVariable("LUMERA_FUZZ_SEEDS");
}

void cl_fWriteSeed(const QString &name, const QByteArray &bytes)
{
    const QString folder = cl_fSeedFolder();
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void cl_fSeedsWritten()
{
    // _Exit runs no destructors or exit handlers and need not flush C streams, so they are flushed
    // first.
    std::fflush(nullptr);
    std::_Exit(0);
}

QString cl_fSourceFile(const QString &relativePath)
{
    return QStringLiteral(LUMERA_SOURCE_DIR "/") + relativePath;
}

QByteArray cl_fReadSourceFile(const QString &relativePath)
{
    QFile file(cl_fSourceFile(relativePath));
    // A file that cannot be opened gives empty bytes, with no error to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString cl_fInputFile(const QByteArray &bytes, const QString &name)
{
    const QString path = dataFolder->path() + QLatin1Char('/') + name;
    QFile file(path);
    // Truncating matters because names are reused: a shorter input would otherwise keep the tail
    // of the last one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

} // namespace lumera::fuzz

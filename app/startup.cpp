/*
 * Prepares the process for the main window: attributes, fonts, file argument, crash handling,
 * language and shipped data. The steps that need the data folder read it from cl_oGlobalEnv, which
 * must be set up before them. Crash recovery is joined in two stages: the callback is registered
 * with the handler first, and the object it calls is named later through cl_fSetCrashTarget().
 */
#include "app/startup.h"

#include "app/generalsettings.h"
#include "core/globalenv.h"
#include "platform/chosenlanguage.h"
#include "platform/crashhandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMetaObject>
#include <QPointer>

namespace lumera {

namespace {

// A QPointer becomes null when its object is destroyed, so a crash after the window is gone calls
// nothing.
QPointer<QObject> cl_oCrashTarget;

void askForRecovery(void *)
{
    if (QObject *target = cl_oCrashTarget.data())
        QMetaObject::invokeMethod(target, "onCrashDetected", Qt::DirectConnection);
}

} // namespace

void _cl_startup::cl_fSetAttributes()
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
}

void _cl_startup::cl_fInstallFontFallbacks()
{
    // QFontDatabase needs the application object, so this runs after its construction, unlike
    // cl_fSetAttributes().
    const QStringList installed = QFontDatabase().families();
    QStringList free;
    for (const QString &candidate : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}) {
        if (installed.contains(candidate))
            free << candidate;
    }
    if (free.isEmpty())
        return;
    for (const QString &family : {QStringLiteral("Segoe UI"), QStringLiteral("MS Shell Dlg 2")}) {
        // The order of the candidates is the order of preference. With only "Liberation Sans"
        // installed and "Segoe UI" missing, "Segoe UI" gets that one substitute.
        if (!installed.contains(family))
            QFont::insertSubstitutions(family, free);
    }
}

QFont _cl_startup::cl_fApplicationFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(15);
    return font;
}

QString _cl_startup::cl_fFileArgument(const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return QString();
    // Resolved against the current folder without checking that the file exists: "a.prj" started
    // in "/work" gives "/work/a.prj".
    return QFileInfo(arguments.at(1)).absoluteFilePath();
}

QString _cl_startup::cl_fDumpFolder()
{
    // Joined without a separator, so cl_vAppDataPath has to end with a slash.
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("Dumps/");
}

bool _cl_startup::cl_fInstallCrashFilter()
{
    const QString folder = cl_fDumpFolder();
    QDir().mkpath(folder);
    const bool ready = CrashHandler::cl_fInstall(folder);
    CrashHandler::cl_fSetRecovery(&askForRecovery, nullptr);
    return ready;
}

void cl_fSetCrashTarget(QObject *target)
{
    cl_oCrashTarget = target;
    // Registered here too, so the callback is set even if cl_fInstallCrashFilter() has not run; a
    // null target leaves it registered but idle.
    CrashHandler::cl_fSetRecovery(&askForRecovery, nullptr);
}

QObject *cl_fCrashTarget()
{
    return cl_oCrashTarget.data();
}

ShippedData::Outcome _cl_startup::cl_fInstallShippedData(const QString &from, const ShippedData::Progress &progress)
{
    const QString program =
        from.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : QDir(from).absolutePath() + QLatin1Char('/');
    const QString data = cl_oGlobalEnv->cl_vAppDataPath;
    const QString settings = QStringLiteral("kybgnrl1.dat");
    // The general settings hold the user's choices beside the shipped lists:
    // they are brought together below, never replaced whole.
    const auto notSettings = [settings](const QString &relative) { return relative == settings; };
    QList<ShippedData::Tree> trees;
    for (const QString &folder : ShippedData::cl_fShippedFolders()) {
        ShippedData::Tree tree{program + folder, folder, {}};
        // Only this tree gets the skip test; the same file name in another tree is copied like the
        // rest.
        if (folder == QLatin1String("PLCData"))
            tree.cl_vSkip = notSettings;
        trees.append(tree);
    }
    ShippedData::Outcome outcome = ShippedData::cl_fInstall(data, trees, progress);
    const QString path = data + QStringLiteral("PLCData/") + settings;
    QString error;
    // A failure here joins those of the trees, so the caller has one list to report.
    if (!_cl_generalSettings::cl_fTakeShipped(program + QStringLiteral("PLCData/") + settings, path, &error,
                                              &outcome, data))
        outcome.cl_vFailures << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path), error);
    return outcome;
}

bool _cl_startup::cl_fSpeakChosenLanguage(const QString &program)
{
    return ChosenLanguage::cl_fInstall(cl_oGlobalEnv->cl_fGeneralSettingsPath(),
                                       program.isEmpty() ? QCoreApplication::applicationDirPath() : program);
}

} // namespace lumera

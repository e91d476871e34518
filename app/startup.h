#pragma once

#include "core/shippeddata.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace lumera {

// What main() does before the main window exists, in pieces a test can call:
// the application attributes, the application font, the file argument, the
// crash handler with its recovery target, and the shipped data.
class _cl_startup
{
public:
    // Before the application object exists: 96 dpi and high-dpi pixmaps.
    static void cl_fSetAttributes();
    // "Segoe UI" at 15 px. Where that family is not installed a free face of
    // the installed fonts stands in for it (and for the other families the
    // windows name), chosen once here.
    static QFont cl_fApplicationFont();
    static void cl_fInstallFontFallbacks();
    // The first argument after the program, as an absolute path (a running
    // instance has its own current folder); empty without one.
    static QString cl_fFileArgument(const QStringList &arguments);

    // The crash handler with the dump folder "Dumps" of the data folder,
    // which is made here when missing (nothing else on this platform makes
    // it). The handler itself never makes it.
    static bool cl_fInstallCrashFilter();
    static QString cl_fDumpFolder();

    // Makes the data folder hold the running program's own shipped files
    // (ShippedData: the command library with its pictures, the start pages,
    // the catalogues, the themes' style sheets, the web pages' scripts and
    // image library, the electrical drawings) and brings the shipped general
    // settings into the user's (_cl_generalSettings::cl_fTakeShipped). The
    // main window tells the user what the outcome names. `program` is the
    // folder that holds the shipped trees (the running program's by default);
    // `progress` is told after each file.
    static ShippedData::Outcome cl_fInstallShippedData(const QString &program = QString(),
                                                       const ShippedData::Progress &progress = {});

    // Speaks the language the data folder's general settings name from here
    // on, before the shipped data is laid: the reasons that step finds are
    // in the words of the language the window will speak (the window loads
    // its own catalogue as well). `program` as above.
    static bool cl_fSpeakChosenLanguage(const QString &program = QString());
};

// The object whose onCrashDetected() slot the crash handler calls, directly
// and on the crashing thread, after the dump is written (the main window:
// recovery copies of modified projects). Null until the main window exists.
void cl_fSetCrashTarget(QObject *target);
QObject *cl_fCrashTarget();

} // namespace lumera

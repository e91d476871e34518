#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace lumera {

// Lays the data shipped beside the program (the folders an installer puts
// next to the binary: "PLCData", "styles", "scada_data", "compiler" ...) into
// the user's writable data folder, where the program reads it. A shipped file
// is the running program's own: missing there, it is copied; differing there
// (an earlier version's), it is replaced through a temporary file, keeping
// the mode the file there has. Files of other names (the user's own, the
// build's outputs) are never touched.
//
// The data folder's "shipped.sha256" records the checksum of every shipped
// file as the program last put it there (the form `sha256sum -c` reads). A
// file whose content the record does not know (the user changed it, or an
// earlier version that kept no record put it there) is first copied into
// "replaced/<date and time>/" under its own path, so nothing of the user's
// is lost; the outcome names those files. A file the program cannot replace
// (a read-only folder or file, a full disk) stays as it was and the outcome
// says why. A link in place of a shipped file is the user's choice of that
// file and is left alone.
class ShippedData
{
    Q_DECLARE_TR_FUNCTIONS(lumera::ShippedData)

public:
    // One shipped folder and the folder below the data folder it goes to.
    struct Tree
    {
        QString cl_vFrom;   // the shipped folder beside the program
        QString cl_vFolder; // below the data folder, e.g. "PLCData"
        // Files of the tree (by their path below it) that are not laid here.
        std::function<bool(const QString &relative)> cl_vSkip;
    };

    // What an installation did; paths are below the data folder.
    struct Outcome
    {
        int cl_vCopied = 0;       // files copied or replaced
        QStringList cl_vKept;     // files whose earlier content was kept aside
        QString cl_vKeptFolder;   // where (a full path), when any was kept
        QStringList cl_vFailures; // "<path> (<reason>)", left as they were

        void cl_fAdd(const Outcome &other);
        // What the user is told: empty when everything went as planned
        // quietly; else the failures first, then where the earlier files are.
        QString cl_fMessage() const;
        // The banner kind of that message (core/bannerkind.h).
        int cl_fBannerKind() const;
    };

    // Makes every file of the trees the running program's own under
    // `dataFolder` (ending in a slash), as described above.
    static Outcome cl_fInstall(const QString &dataFolder, const QList<Tree> &trees);

    // Copies every file under `from` that is missing under `to`, creating
    // folders as needed, and touches nothing else: a fresh folder's first
    // filling. Returns the number of files copied, -1 on a failure.
    static int cl_fInstallMissing(const QString &from, const QString &to);

    // The shipped "PLCData" folder beside the running program.
    static QString cl_fShippedFolder();

    // The record of the shipped files' checksums, and the folder below which
    // the earlier content of replaced files is kept.
    static QString cl_fRecordPath(const QString &dataFolder);
    static QString cl_fKeptRoot(const QString &dataFolder);
};

} // namespace lumera

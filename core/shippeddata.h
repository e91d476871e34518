#pragma once

#include <QCoreApplication>
#include <QFileDevice>
#include <QList>
#include <QMap>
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
// says why. A link in place of a shipped file that leads to a file to read
// is the user's choice of that file and is left alone. What is no file to
// read (a link to a device or to nothing, a named pipe, a folder, a file far
// beyond anything the program ships) is moved aside whole into the same
// folder and the shipped file laid in its place; the outcome names it with
// the reason, once.
//
// Where a shipped file could not be laid, the data folder holds something
// that is not the running program's: every reader of the shipped files asks
// cl_fReadPath() for the file to read, and reads the program's own copy
// beside it instead.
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
        // A tree that serves only whole (the compiler folder, whose files a
        // compiler reads by their names): when a file of it cannot be laid,
        // the files and folders this laying added to it are taken away
        // again, so that no half-laid tree is left in the data folder. What
        // it replaced stays the program's own.
        bool cl_vWholeOnly = false;
    };

    // What an installation did; paths are below the data folder.
    struct Outcome
    {
        int cl_vCopied = 0;       // files copied or replaced
        QStringList cl_vKept;     // files whose earlier content was kept aside
        QString cl_vKeptFolder;   // where (a full path), when any was kept
        QStringList cl_vFailures; // "<path> (<reason>)", left as they were
        // Files and folders laid by this run in a tree that serves only whole
        // and taken away again because another file of it failed (paths
        // below the data folder).
        QStringList cl_vTakenAway;
        QStringList cl_vDamaged;  // files found damaged, kept aside and replaced (not in cl_vKept)
        // Files that could not be read at all (a device, a pipe, a folder, a
        // file far beyond its kind's bound), by name with the reason: moved
        // aside whole and replaced (in none of the lists above).
        QMap<QString, QString> cl_vRefused;

        void cl_fAdd(const Outcome &other);
        // What the user is told: empty when everything went as planned
        // quietly; else the failures first, then where the earlier files are.
        QString cl_fMessage() const;
        // The banner kind of that message (core/bannerkind.h).
        int cl_fBannerKind() const;

        // Copies the earlier content of the data folder's file `name` (a path
        // below `dataFolder`) into this outcome's folder of kept files, made
        // on its first use under cl_fKeptRoot(), in the given mode; false,
        // with the system's reason in `error`, when it could not be kept.
        bool cl_fKeepAside(const QString &dataFolder, const QString &name, const QByteArray &bytes,
                           QFileDevice::Permissions permissions, QString *error);
        // Moves the data folder's `name` itself (a link as the link, a folder
        // with what it holds) into this outcome's folder of kept files, for
        // what cannot be read to be copied; false, with the system's reason
        // in `error`, when it could not be moved.
        bool cl_fMoveAside(const QString &dataFolder, const QString &name, QString *error);
        // Puts back what cl_fMoveAside() moved, when the file could not be
        // replaced after all.
        void cl_fMoveBack(const QString &dataFolder, const QString &name);
        // Takes back a copy cl_fKeepAside() made when the file it kept could
        // not be replaced after all: the copy and the folders it made go,
        // so that no empty folder of kept files stays behind.
        void cl_fTakeBack(const QString &name);

    private:
        // This outcome's folder of kept files, chosen at its first use.
        QString cl_fChosenFolder(const QString &dataFolder);

        QString cl_vChosenFolder; // this outcome's folder of kept files, once chosen
    };

    // Told after each file of the trees is looked at: how many so far, of how
    // many in all.
    using Progress = std::function<void(int done, int total)>;

    // Makes every file of the trees the running program's own under
    // `dataFolder` (ending in a slash), as described above.
    static Outcome cl_fInstall(const QString &dataFolder, const QList<Tree> &trees,
                               const Progress &progress = Progress());

    // Copies every file under `from` that is missing under `to`, creating
    // folders as needed, and touches nothing else: a fresh folder's first
    // filling. Returns the number of files copied, -1 on a failure.
    static int cl_fInstallMissing(const QString &from, const QString &to);

    // The file to read for the data folder's shipped file at `path`: the
    // running program's own copy when the last laying of that file failed
    // (the data folder's copy is an earlier program's, or missing), else
    // `path` itself. Any path that is no shipped file comes back as given.
    static QString cl_fReadPath(const QString &path);

    // The folders beside the program whose files it ships into the data
    // folder ("PLCData", "styles", "scada_data", "electricaldrawings").
    static QStringList cl_fShippedFolders();
    // The running program's own copy of the file at `path`: the file below
    // the program's folder at the place `path` has below `dataFolder` (or
    // below the program's folder itself), where that place is in one of the
    // shipped folders; empty for any other path.
    static QString cl_fShippedCopy(const QString &dataFolder, const QString &path);
    // Whether `bytes`, read from `path`, are a file the running program
    // ships as it ships it: its own copy (above) holds the same bytes.
    static bool cl_fIsProgramsOwn(const QString &dataFolder, const QString &path, const QByteArray &bytes);
    // Whether the file at `path` may be the program's own, as far as its
    // status tells: its own copy is there and of the same size. Nothing is
    // read.
    static bool cl_fMayBeProgramsOwn(const QString &dataFolder, const QString &path);

    // The shipped "PLCData" folder beside the running program.
    static QString cl_fShippedFolder();
    // The folder of the program's own files: the running program's, or the
    // one a bench that lies elsewhere names (the program's build folder).
    static QString cl_fProgramFolder();
    static void cl_fSetProgramFolder(const QString &folder);

    // The record of the shipped files' checksums, and the folder below which
    // the earlier content of replaced files is kept.
    static QString cl_fRecordPath(const QString &dataFolder);
    static QString cl_fKeptRoot(const QString &dataFolder);
};

} // namespace lumera

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumera {

class _cl_editor;

// Where the unsaved work of the open projects goes when the program ends
// without asking (a termination signal, the desktop session's end, a crash),
// and what becomes of those copies afterwards.
//
// A project's copy lies beside its file as "<file>.recovery", where opening
// the project offers it. A project opened from a copy (its project's file is
// where it saves, the copy is where it came from) writes its next copy over
// the copy it came from: the same work, further on, written whole under a
// name of its own first and then renamed over it, so the copy it came from
// stays until the new one is complete. A copy already beside the project
// that this run did not write is work of another time, one the user left
// for later ("Sonra") or another run's: it is never replaced, and
// the copy goes to the data folder's "Recovery" folder instead, as does the
// copy of a project that has no file (a new project whose first save failed,
// a file removed since) or whose copy cannot lie beside it (the folder takes
// no file, or that name belongs to another open tab). The next start offers
// the copies of that folder, each named by its project and the time it was
// written. A copy never touches the project's file or the project's backup.
//
// Every copy written under a name (a tab's copy beside its project or in the
// folder, a saved state kept before a save replaces it) takes a name that
// is free at the moment it takes it, or one that still holds that tab's own
// copy: known by the content the tab wrote there or took from there, checked
// on disk at each write, never by the name alone. A name another window or
// run has written since (its copy, a kept state) is another copy's, and the
// tab's copy takes a free name instead. The name is taken in one step the
// system checks (where it is free at that moment, or in place of the tab's
// own copy alone, checked on the very file the rename takes away). Giving a
// name back (at a save, at a close) likewise touches it only while it still
// holds the tab's copy, checked on the file it removes or replaces.
//
// A copy or a save killed between its last byte and its rename leaves its
// whole temporary file; before copies are offered for a folder, such a file
// that holds work no file holds becomes a copy of its own
// (cl_fKeepEndedSaves), never removed unoffered.
// Each copy carries the saved state of its project's file its work builds
// on (the editor's base), so that its offer tells whether the file was
// saved after it.
//
// What it tells of a copy (cl_fCopyInfo) is read only from a regular file
// within a project's bound that the safe save sealed: anything else is a
// damaged copy, never work. A copy a tab holds is locked beside it (a lock
// file every window of the program sees, in this process or another), and
// no window offers or deletes it while the lock is held.
//
// Each copy remembers what its name held before it (nothing, or the copy its
// project came from). Once its project is saved the copy is stale, and so
// is the copy the project came from: the save holds their work, and both go
// (a signal that came just before or during the save leaves no copy that
// claims work the save kept). A tab closed without a save while the program
// goes on (the session asked for the copies and then did not end) puts back
// what its copy replaced.
class _cl_recoveryCopies
{
    Q_DECLARE_TR_FUNCTIONS(_cl_recoveryCopies)

public:
    static inline const QString cl_cSuffix = QStringLiteral(".recovery");
    // The newest project format a copy may hold (this program's).
    static constexpr int cl_cNewestFormat = 13;

    // `folder`: where the copies go that cannot lie beside their project.
    explicit _cl_recoveryCopies(const QString &folder);

    // A project whose copy could not be written anywhere, and why (beside
    // it, then in the folder).
    struct Unwritten
    {
        _cl_editor *editor = nullptr;
        QString reason;
    };
    // Writes the copy of each editor given. `openFiles`: the project files
    // of every open tab and the copies they came from, none of which a copy
    // may replace (but an editor's own copy it came from). `goesOn`: the
    // program goes on running afterwards (the session asked). A copy that
    // cannot be written anywhere is given back, and told at the warning
    // level: its work is in no file.
    QList<Unwritten> cl_fWrite(const QList<_cl_editor *> &editors, const QStringList &openFiles, bool goesOn);

    // The project of `editor` was saved: the copies this run wrote of it go,
    // and so does `recoveredFrom`, the copy the project was opened from
    // (empty: none).
    void cl_fSaved(const _cl_editor *editor, const QString &recoveredFrom);
    // The tab of `editor` closed without a save: a copy written of it while
    // the program went on gives back what it replaced (no file, or the copy
    // its project came from as it was); one written as the program ended
    // stays, for the next start.
    void cl_fClosed(const _cl_editor *editor);

    // The copies in the folder (left by earlier runs), newest first: every
    // entry of a copy's name, whatever it is (cl_fCopyInfo tells).
    QStringList cl_fLeftCopies() const;
    // Whether a copy lies in the folder rather than beside its project.
    bool cl_fInFolder(const QString &copy) const;

    // What a copy holds and what it can be taken for, as read from it (a
    // regular file within a project's bound only) and from its project's
    // file as that is now.
    struct CopyInfo
    {
        QString copy;
        // The file of the project it is a copy of, where its saves go; empty
        // when no file can be told (a damaged copy in the folder, or one of an
        // earlier version that names only itself).
        QString project;
        // When it was written ("hh:mm:ss dd/MM/yy", the program's form), and
        // the same as a time, to tell the newest copy of a project.
        QString writtenAt;
        QDateTime written;
        bool inFolder = false;
        enum class Standing {
            Builds,      // the project's file holds the state the copy's work builds on
            FileNewer,   // the file was saved after that state
            BaseUnknown, // a copy of an earlier version: which state it builds on is not known
            NoFile,      // the project has no file (now)
            Damaged      // cannot be taken: not a regular file, empty, too large, cut short, no project
        };
        Standing standing = Standing::BaseUnknown;
        // The project file's last save, where it is not the copy's base, and
        // the save the copy builds on (empty: the project had no file then).
        QString fileSavedAt;
        QString baseSavedAt;
        // Why the copy cannot be taken (Damaged), or why the project's file
        // cannot be read (BaseUnknown).
        QString reason;

        bool cl_fTakeable() const { return standing != Standing::Damaged; }
    };
    // A copy beside a project is that project's ("Pump.zpr.recovery" of
    // "Pump.zpr"); one in the folder names its project in its header.
    CopyInfo cl_fCopyInfo(const QString &copy) const;
    // The copies that wait for the project at `project`: the one beside it
    // (whatever lies there under the copy's name) and those in the folder
    // that name it, newest first.
    QList<CopyInfo> cl_fCopiesOf(const QString &project) const;

    // What the user may choose for a copy offered.
    enum class Choice {
        Recover, // open it as its project
        Later,   // leave it where it is, to be offered again
        Delete,  // remove it
        SetAside // a damaged copy: keep it under another name, no longer offered
    };

    // A tab holds the copy (its project was opened from it, or this run
    // wrote it): a lock beside the copy tells every window of the program,
    // in this process or another, that it is in use. False when the lock
    // could not be made (a folder that takes no file).
    // `holds`: the content digest of the copy as the tab took it, by which
    // it is known as the tab's own later (its next copy may replace it).
    bool cl_fHold(const _cl_editor *editor, const QString &copy, const QByteArray &holds = QByteArray());
    // The tab lets go of the copy (saved, closed); empty: of every copy it holds.
    void cl_fLetGo(const _cl_editor *editor, const QString &copy = QString());
    // Whether a tab of any window of the program holds the copy.
    bool cl_fHeld(const QString &copy) const;
    // Removes a copy no tab holds (a link, a pipe or a file by its name; a
    // folder only when empty); false with the reason in `error`.
    bool cl_fRemove(const QString &copy, QString *error) const;
    // What saves and copies killed between their last byte and their rename
    // left in `folder` (whole temporaries, ".lumera-save-*.tmp"): one that
    // holds work no file holds becomes a copy, beside its project when it
    // lies in the project's folder and that name is free, else in the
    // folder under a free name, so that it is offered as every copy is; one
    // cut short, or whose content a file or a copy holds, goes. Returns how
    // many are gone from their temporary names.
    int cl_fKeepEndedSaves(const QString &folder);
    // Keeps a damaged copy under a name of its own beside it ("<copy>.bozuk"),
    // where it is no longer offered; false with the reason in `error`.
    bool cl_fSetAside(const QString &copy, QString *keptAs, QString *error) const;
    // Keeps the bytes of a project's file as a copy of that project, made
    // from the state they hold (so that its offer tells when the file was
    // saved after it): beside the file when that name is free and no tab
    // holds it, else in the folder. `open`: the files the tabs hold.
    bool cl_fKeepFileState(const QString &project, const QByteArray &bytes, const QStringList &open,
                           QString *keptAt, QString *error);

    QString cl_fFolder() const { return cl_vFolder; }
    // A file as one file however its path is written: its canonical path
    // while it exists, else the cleaned absolute path.
    static QString cl_fFileKey(const QString &path);
    // A copy's own entry however its folder is written: two links to one
    // target are two copies.
    static QString cl_fEntryKey(const QString &path);

private:
    // Where the editor's copy goes outside the folder: the copy its project
    // came from, or beside its file; empty when it goes into the folder.
    // `taken`: the copies of this pass so far.
    QString cl_fOwnTarget(const _cl_editor *editor, const QStringList &openFiles,
                          const QStringList &taken) const;
    // The editor's copy in the folder: the name it had in this run, else a
    // free one after its project.
    QString cl_fFolderTarget(const _cl_editor *editor, const QStringList &taken);
    // Writes one copy; false when it could not be written. `nameTaken`: the
    // name was free as the copy was chosen but another writer took it first.
    bool cl_fWriteCopy(_cl_editor *editor, const QString &target, bool goesOn, bool *nameTaken);
    // Takes one whole temporary a killed write left (cl_fKeepEndedSaves).
    bool cl_fKeepEnded(const QString &temporary, const QByteArray &bytes);
    // Whether the name still holds the copy this tab wrote there or took
    // from there, as its content on disk shows (not the name alone: another
    // window or run may have put other work under it since).
    bool cl_fHoldsOwn(const _cl_editor *editor, const QString &copy) const;
    // Whether the editor's copy may be written under the name: nothing has
    // it, or it still holds the tab's own copy.
    bool cl_fMayWrite(const _cl_editor *editor, const QString &copy) const;

    struct Replaced
    {
        QString copy;
        bool existed = false;
        QByteArray bytes;
        bool goesOn = false; // written while the program went on
    };
    // The copy's place as it was before the copy, where it still holds the
    // tab's copy.
    void cl_fPutBack(const _cl_editor *editor, const Replaced &replaced);
    QString cl_vFolder;
    QHash<const _cl_editor *, Replaced> cl_vWritten;
    // The name each tab's copy had in the folder in this run: taken again
    // only while it is free or still holds that tab's copy.
    QHash<const _cl_editor *, QString> cl_vFolderNames;
    // The copies each tab wrote or took (by their entry), with the content
    // digest each must still show to count as the tab's own.
    QHash<const _cl_editor *, QHash<QString, QByteArray>> cl_vOwn;
    // The locks of the copies each tab holds, by the copy's file.
    QHash<const _cl_editor *, QHash<QString, std::shared_ptr<QLockFile>>> cl_vHeld;
};

} // namespace lumera

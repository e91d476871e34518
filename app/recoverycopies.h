#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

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
// for later ("Orijinal Proje") or another run's: it is never replaced, and
// the copy goes to the data folder's "Recovery" folder instead, as does the
// copy of a project that has no file (a new project whose first save failed,
// a file removed since) or whose copy cannot lie beside it (the folder takes
// no file, or that name belongs to another open tab). The next start offers
// the copies of that folder, each named by its project and the time it was
// written. A copy never touches the project's file or the project's backup.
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
public:
    static inline const QString cl_cSuffix = QStringLiteral(".recovery");

    // `folder`: where the copies go that cannot lie beside their project.
    explicit _cl_recoveryCopies(const QString &folder);

    // Writes the copy of each editor given. `openFiles`: the project files
    // of every open tab and the copies they came from, none of which a copy
    // may replace (but an editor's own copy it came from). `goesOn`: the
    // program goes on running afterwards (the session asked). A copy that
    // cannot be written anywhere is named in the debug output.
    void cl_fWrite(const QList<_cl_editor *> &editors, const QStringList &openFiles, bool goesOn);

    // The project of `editor` was saved: the copies this run wrote of it go,
    // and so does `recoveredFrom`, the copy the project was opened from
    // (empty: none).
    void cl_fSaved(const _cl_editor *editor, const QString &recoveredFrom);
    // The tab of `editor` closed without a save: a copy written of it while
    // the program went on gives back what it replaced (no file, or the copy
    // its project came from as it was); one written as the program ended
    // stays, for the next start.
    void cl_fClosed(const _cl_editor *editor);

    // The copies in the folder (left by earlier runs), oldest first.
    QStringList cl_fLeftCopies() const;
    // Whether a copy lies in the folder rather than beside its project.
    bool cl_fInFolder(const QString &copy) const;

    // What a copy holds, as its header says.
    struct CopyInfo
    {
        // The file of the project it is a copy of, where its saves go; empty
        // when no file can be told (an unreadable copy, or one of an earlier
        // version that names only itself).
        QString project;
        // When it was written ("hh:mm:ss dd/MM/yy", the program's form).
        QString writtenAt;
    };
    // A copy beside a project is that project's ("Pump.zpr.recovery" of
    // "Pump.zpr"); one in the folder names its project in its header.
    CopyInfo cl_fCopyInfo(const QString &copy) const;

    QString cl_fFolder() const { return cl_vFolder; }

private:
    // Where the editor's copy goes outside the folder: the copy its project
    // came from, or beside its file; empty when it goes into the folder.
    // `taken`: the copies of this pass so far.
    QString cl_fOwnTarget(const _cl_editor *editor, const QStringList &openFiles,
                          const QStringList &taken) const;
    // The editor's copy in the folder: the name it had in this run, else a
    // free one after its project.
    QString cl_fFolderTarget(const _cl_editor *editor, const QStringList &taken);
    // Writes one copy; false when it could not be written.
    bool cl_fWriteCopy(_cl_editor *editor, const QString &target, bool goesOn);
    // Whether this run wrote the editor's copy under that name.
    bool cl_fWroteFor(const _cl_editor *editor, const QString &copy) const;

    struct Replaced
    {
        QString copy;
        bool existed = false;
        QByteArray bytes;
        bool goesOn = false; // written while the program went on
    };
    // The copy's place as it was before the copy.
    static void cl_fPutBack(const Replaced &replaced);
    QString cl_vFolder;
    QHash<const _cl_editor *, Replaced> cl_vWritten;
    QHash<const _cl_editor *, QString> cl_vFolderNames;
};

} // namespace lumera

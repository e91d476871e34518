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
// the project offers it. A project opened from such a copy is that copy: its
// next copy replaces it, written whole under a name of its own first and
// then renamed over it, so the copy it came from stays until the new one is
// complete. A project that has no file (a new project whose first save
// failed, a file removed since) or whose copy cannot lie beside it (the
// folder takes no file, or that name is the file of another open project)
// gets its copy in the data folder's "Recovery" folder, which the next start
// offers. A copy never touches the project's file or the project's backup.
//
// While the program goes on after the copies (the session asked for them and
// then did not end), each copy remembers what it replaced: once its project
// is saved or closed the copy is stale, and that comes back.
class _cl_recoveryCopies
{
public:
    static const QString cl_cSuffix; // ".recovery"

    // `folder`: where the copies go that cannot lie beside their project.
    explicit _cl_recoveryCopies(const QString &folder);

    // Writes the copy of each editor given. `openFiles`: the project files
    // of every open tab, none of which a copy may replace. `goesOn`: the
    // program goes on running afterwards. A copy that cannot be written
    // anywhere is named in the debug output.
    void cl_fWrite(const QList<_cl_editor *> &editors, const QStringList &openFiles, bool goesOn);

    // The project of `editor` was saved (`saved`) or closed without a save:
    // a copy written of it while the program went on is taken back, and what
    // the copy replaced is put back (no file, an earlier copy, the file a
    // recovered project was opened from). A recovered project saved under
    // its own name keeps what the save wrote.
    void cl_fTakeBack(const _cl_editor *editor, bool saved);

    // The copies in the folder (left by earlier runs), oldest first.
    QStringList cl_fLeftCopies() const;
    // The project a copy was written of, as its header names it; empty when
    // the copy cannot be read.
    static QString cl_fProjectOf(const QString &copy);

    QString cl_fFolder() const { return cl_vFolder; }

private:
    // Where the editor's copy goes beside its project; empty when it goes
    // into the folder. `taken`: the copies of this pass so far.
    QString cl_fBesideTarget(const _cl_editor *editor, const QStringList &openFiles,
                             const QStringList &taken) const;
    // The editor's copy in the folder: the name it had in this run, else a
    // free one after its project.
    QString cl_fFolderTarget(const _cl_editor *editor, const QStringList &taken);
    // Writes one copy; false when it could not be written.
    bool cl_fWriteCopy(_cl_editor *editor, const QString &target, bool goesOn);

    struct Replaced
    {
        QString copy;
        bool existed = false;
        QByteArray bytes;
    };
    // The copy's place as it was before the copy.
    static void cl_fPutBack(const Replaced &replaced);
    QString cl_vFolder;
    QHash<const _cl_editor *, Replaced> cl_vWritten;
    QHash<const _cl_editor *, QString> cl_vFolderNames;
};

} // namespace lumera

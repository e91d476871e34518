#pragma once

#include "platform/heldtemporary.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QString>

#include <functional>

namespace lumera {

// Saves a project without ever writing it in place. The writer fills the
// stream, which is bound to a temporary file beside the project (made under
// a fresh name of its own, so it never meets a file of the user's, and
// removed when the save fails); the commit
// appends an MD5 trailer (the digest as a data-stream byte array: 00 00 00 10
// and 16 bytes), reads the file back to verify it, keeps the previous project
// as the backup "<base name>_bck.zvb" and moves the temporary file onto the
// project's name in one atomic rename. At every moment a whole project lies
// under the project's name, the old one or the new one, and once a project
// was saved twice a whole backup lies under the backup's name (the new one is
// made as "<backup>.new" and renamed over the old one); a failed step returns
// false, leaves the old ones there and keeps the reason (cl_fErrorString()).
// The saved project keeps the mode of the file it replaced; a new project
// follows the umask.
//
// A save holds a lock on its temporary file from the moment the file is made
// until it has the project's name; the lock dies with the process. A save
// that was killed leaves its temporary file unlocked, and the next save in
// that folder (or the next opening of a project there) settles it
// (cl_fSettleEndedSaves): only files of the temporaries' own name form, never
// one a save still holds, never the project being saved. One cut short (its
// trailer does not match), one that holds no project, and one whose content
// lies in a file (the project it names or that project's backup, or another
// name of the same file) is removed. One left whole with work in no file
// (a save or a recovery copy killed between its last byte and its rename:
// the newest typed work) is never removed: the caller's keeper takes it as a
// recovery copy, and without one it stays where it is. What killed writes of
// the same name through the other writers' form (SafeSaveFile's held
// temporaries, ".<name>.<hex>.tmp") left goes at that moment too.
//
// A backup's owner is the project file it was made from, told by that
// file's name in the backup's own folder: a folder moved or copied whole
// keeps its projects' backups theirs.
class _cl_checkedDataFile
{
    Q_DECLARE_TR_FUNCTIONS(_cl_checkedDataFile)

public:
    // The steps of a save, in order; a hook may make any of them fail (tests).
    // RemoveOldBackup clears what an earlier failed save left of a new
    // backup; MakeBackup makes the new one and puts it in place.
    enum class Step { Create, WriteTrailer, Verify, RemoveOldBackup, MakeBackup, Replace };
    // Called before each step; returning false makes that step fail.
    using StepHook = std::function<bool(Step)>;

    _cl_checkedDataFile() = default;
    ~_cl_checkedDataFile();
    _cl_checkedDataFile(const _cl_checkedDataFile &) = delete;
    _cl_checkedDataFile &operator=(const _cl_checkedDataFile &) = delete;

    // `placing`: a copy of its own (OnlyWhereFree) takes the name only where
    // nothing has it at that moment, and otherwise fails with
    // cl_fNameTaken() set; a project's save replaces its file, and a link
    // in its place is written through to the file it leads to (the link
    // stays, and the backup lies beside that file), as every writer does
    // (LandingPlace). Open and commit are given the same placing.
    using Placing = HeldTemporary::Placing;
    bool cl_fOpen(const QString &projectFile, Placing placing = Placing::Replace);
    // Whether the file replaced is kept as the backup first: a project's
    // saves keep it; a copy beside a project (its recovery copy) keeps none,
    // so the project's own backup is never replaced by a copy.
    enum class Backup { Keep, None };
    // With Placing::OverOwn the name is replaced only while it holds the
    // content digest `ownDigest` (the writer's own earlier copy), checked on
    // the very file the rename takes away; else it is taken only where free.
    bool cl_fCommit(const QString &projectFile, Backup backup = Backup::Keep,
                    Placing placing = Placing::Replace, const QByteArray &ownDigest = QByteArray());
    // Whether the last commit failed because the name was taken (OnlyWhereFree).
    bool cl_fNameTaken() const { return cl_vNameTaken; }
    // The project file the backup this commit replaced had been made from,
    // where that was another file than the project's (two projects whose
    // names differ after the first "." share one backup name); empty when
    // the backup was this project's, or none was there.
    QString cl_fReplacedBackupOf() const { return cl_vReplacedBackupOf; }

    void cl_fSetStepHook(StepHook hook) { cl_vStepHook = std::move(hook); }

    // Why the last open or commit failed: the system's own text where it
    // gave one, else what could not be done. Empty after a success.
    QString cl_fErrorString() const { return cl_vError; }
    // The digest the file's trailer holds (of everything before it), once
    // it is written: the saved state's name (_cl_projectFileState).
    QByteArray cl_fDigest() const { return cl_vDigest; }

    // The pattern of the temporary file's name in the project's folder: the
    // X's become letters or digits that no file of the folder has yet. It
    // stays in the project's folder so that the final rename stays on one
    // file system.
    static QString cl_fTemporaryName(const QString &projectFile);
    // Whether a file name (without folder) has the temporaries' form.
    static bool cl_fIsTemporaryName(const QString &fileName);
    // Takes a temporary file a killed save left whole with work in no file
    // (its path and bytes), while it is held: true when it is gone from its
    // name (kept as a copy elsewhere, or found to be in a file after all).
    using Keeper = std::function<bool(const QString &temporary, const QByteArray &bytes)>;
    // Settles the temporary files of saves in the folder that ended without
    // finishing (a killed program): regular files of this user with the
    // temporaries' name form that no save holds locked. One cut short, one
    // that holds no project and one whose content is in a file go; one left
    // whole with work in no file goes to `keeper`, and stays without one.
    // `keep` (a file path) is never touched. Returns how many are gone.
    static int cl_fSettleEndedSaves(const QString &folder, const QString &keep = QString(),
                                    const Keeper &keeper = Keeper());
    // cl_fSettleEndedSaves without a keeper.
    static int cl_fRemoveEndedSaves(const QString &folder, const QString &keep = QString());
    // Whether the bytes a killed save left in the folder are in a file there
    // already: the project file its header names (by its name in this
    // folder), or that project's backup.
    static bool cl_fContentInAFile(const QString &folder, const QByteArray &bytes);
    // The project's name up to its first ".", then "_bck.zvb", in its folder.
    static QString cl_fBackupName(const QString &projectFile);
    // Whether the file ends with a trailer that matches everything before it.
    static bool cl_fVerify(const QString &file);

    static constexpr int cl_cTrailerSize = 20;

    QString cl_vTemporaryName;
    QDataStream cl_vStream;
    QFile cl_vFile;

private:
    bool cl_fStepAllowed(Step step) const { return !cl_vStepHook || cl_vStepHook(step); }
    // The file the save writes: the name, or where a link there leads.
    static QString cl_fLanding(const QString &projectFile, Placing placing);
    // Makes the temporary file under a fresh name in the folder, with the
    // mode the project file is to have, and locks it.
    bool cl_fCreateTemporary(const QString &folder, const QString &projectFile);
    bool cl_fWriteTrailer();
    bool cl_fKeepBackup(const QString &projectFile);
    // Clears what a killed save left of a new backup ("<backup>.new"): gone
    // when cut, or when its content is the project's or the backup's (as it
    // is whenever the save that made it was killed); one that holds other
    // work is handed to the ended saves under a temporary's name instead.
    bool cl_fClearStagedBackup(const QString &staged);
    // Closes and removes the temporary file of a failed save.
    void cl_fDropTemporary();
    // Keeps the first reason of a failure: what failed, with the system's
    // text when there is one.
    void cl_fFail(const QString &what, const QString &system = QString());

    StepHook cl_vStepHook;
    // The temporary file, held locked until it has the project's name or is
    // removed.
    HeldTemporary cl_vHeld;
    QString cl_vError;
    QByteArray cl_vDigest;
    bool cl_vNameTaken = false;
    QString cl_vReplacedBackupOf;
};

} // namespace lumera

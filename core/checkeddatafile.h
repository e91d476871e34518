#pragma once

#include <QDataStream>
#include <QFile>
#include <QTemporaryFile>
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
// false and leaves the old ones there.
class _cl_checkedDataFile
{
public:
    // The steps of a save, in order; a hook may make any of them fail (tests).
    // RemoveOldBackup clears what an earlier failed save left of a new
    // backup; MakeBackup makes the new one and puts it in place.
    enum class Step { Create, WriteTrailer, Verify, RemoveOldBackup, MakeBackup, Replace };
    // Called before each step; returning false makes that step fail.
    using StepHook = std::function<bool(Step)>;

    _cl_checkedDataFile() = default;
    _cl_checkedDataFile(const _cl_checkedDataFile &) = delete;
    _cl_checkedDataFile &operator=(const _cl_checkedDataFile &) = delete;

    bool cl_fOpen(const QString &projectFile);
    bool cl_fCommit(const QString &projectFile);

    void cl_fSetStepHook(StepHook hook) { cl_vStepHook = std::move(hook); }

    // The pattern of the temporary file's name in the project's folder: the
    // X's become characters that no file of the folder has yet. It stays in
    // the project's folder so that the final rename stays on one file
    // system.
    static QString cl_fTemporaryName(const QString &projectFile);
    // The project's name up to its first ".", then "_bck.zvb", in its folder.
    static QString cl_fBackupName(const QString &projectFile);
    // Whether the file ends with a trailer that matches everything before it.
    static bool cl_fVerify(const QString &file);

    static constexpr int cl_cTrailerSize = 20;

    QString cl_vTemporaryName;
    QDataStream cl_vStream;
    QTemporaryFile cl_vFile;

private:
    bool cl_fStepAllowed(Step step) const { return !cl_vStepHook || cl_vStepHook(step); }
    bool cl_fWriteTrailer();
    bool cl_fKeepBackup(const QString &projectFile);
    // Closes and removes the temporary file of a failed save.
    void cl_fDropTemporary();

    StepHook cl_vStepHook;
};

} // namespace lumera

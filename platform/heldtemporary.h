#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <functional>

#include <sys/types.h>

namespace lumera {

// A temporary file that a writer makes beside the file it replaces and holds
// locked from the moment it exists until it has taken the target's name or
// is removed. The lock belongs to the open descriptor, so it ends with the
// process however the process ends: a temporary file that nobody holds was
// left by a writer that was killed, and the next writer of that folder may
// remove it (cl_fRemoveEnded). Only files of the writer's own name form are
// ever looked at, only regular files of this user, never one still held.
//
// Writers that replace one file by a new one make theirs beside it with
// cl_fCreateBeside, under one name form for all of them; each such write
// first removes what killed writes of the same file left. Where the file
// system can, that file is made without a name at all (nothing is left of it
// when the writer is killed) and gets one only to take the target's place.
class HeldTemporary
{
public:
    enum class Naming { Named, UnnamedWherePossible };
    // How the file takes the target's name: in place of whatever has it, or
    // only where nothing has it yet (a copy of its own never lands on
    // another file that took the name meanwhile, in this process or another),
    // or in place of the writer's own earlier file alone (known by what it
    // holds, checked on the very file the rename takes away) and else only
    // where the name is free.
    enum class Placing { Replace, OnlyWhereFree, OverOwn };
    // Whether the file open on the descriptor is the writer's own (OverOwn).
    using Own = std::function<bool(int fd)>;

    HeldTemporary() = default;
    HeldTemporary(const HeldTemporary &) = delete;
    HeldTemporary &operator=(const HeldTemporary &) = delete;
    // A file still held is removed, then let go.
    ~HeldTemporary();

    // Makes a new file exclusively in `folder` under a name `makeName` gives
    // (asked again while a name is taken) with the mode bits `mode` (before
    // the umask), and locks it. False with the system's reason in `error`.
    bool cl_fCreate(const QString &folder, const std::function<QString()> &makeName, mode_t mode,
                    QString *error = nullptr);
    // The temporary file of a write that replaces `target`: in its folder (so
    // the rename stays on one file system), hidden, the target's name with
    // twelve hex digits of its own (".operandlar.xlsx.3f09a1c2b4d5.tmp"),
    // the mode bits `mode` (before the umask). The temporaries that killed
    // writes of `target` left go first.
    bool cl_fCreateBeside(const QString &target, mode_t mode, QString *error = nullptr,
                          Naming naming = Naming::Named);
    // Puts the file in the place of `target` in one step and lets it go.
    // False with the system's reason; the file is then still held. With
    // OnlyWhereFree an entry of that name (a file, a link, anything) makes
    // it fail with EEXIST's reason and `taken` set; a file without a name
    // then takes the target's name directly, so that no name of the
    // temporaries' form ever exists for it.
    // With OverOwn, `own` tells the writer's own file: a name that holds
    // anything else fails as a taken one does.
    bool cl_fPutInPlace(const QString &target, QString *error = nullptr, Placing placing = Placing::Replace,
                        bool *taken = nullptr, const Own &own = Own());
    // Empty for a file made without a name.
    QString cl_fPath() const { return cl_vPath; }
    int cl_fHandle() const { return cl_vHandle; }
    // The file has taken the target's name: let it go without removing it.
    void cl_fKeep();
    // Removes the file, then lets it go (removed first, so no other writer
    // finds it unlocked).
    void cl_fRemove();

    // The lock taken without waiting: 1 taken, 0 held by someone else, -1 the
    // file system keeps no such locks.
    static int cl_fTryLock(int fd);
    // Whether the descriptor and the name stand for one and the same file.
    static bool cl_fSameFile(int fd, const QByteArray &name);
    // Removes the files of `folder` whose names match `form` (the folder is
    // listed with the wildcard `pattern` first) and that nobody holds: a
    // regular file of this user, not `keep`. Returns how many were removed.
    static int cl_fRemoveEnded(const QString &folder, const QString &pattern, const QRegularExpression &form,
                               const QString &keep = QString());
    // What becomes of a file a killed writer left, decided while this
    // process holds it (its descriptor, open for reading, and its path):
    // true when it is gone from its name (removed, or moved to a name of its
    // own), false when it stays where it is.
    using Settle = std::function<bool(int fd, const QString &path)>;
    // cl_fRemoveEnded with the decision left to `settle`: each file nobody
    // holds is held while `settle` runs, so no other writer clears or takes
    // it meanwhile. Returns how many are gone.
    static int cl_fSettleEnded(const QString &folder, const QString &pattern, const QRegularExpression &form,
                               const QString &keep, const Settle &settle);
    // Removes what killed writes of `target` left beside it (cl_fCreateBeside's
    // form); `keep` is never removed. Returns how many were removed.
    static int cl_fRemoveEndedBeside(const QString &target, const QString &keep = QString());

    // A name of the form beside `target` that no file has yet (its length is
    // that of every temporary of `target`: callers bound names by it).
    static QString cl_fNameBeside(const QString &target);

private:
    // Gives a file made without a name the name `path`.
    bool cl_fLinkAs(const QString &path);

    QString cl_vPath;
    int cl_vHandle = -1;
};

} // namespace lumera

#pragma once

#include <QString>

#include <functional>

namespace lumera {

// Gives an entry a name only where nothing has that name at that moment, in
// one step the system checks, so that a copy kept under a free name never
// lands on a file another writer (this program's other window, another run)
// put there between the look and the write. Where the name is taken the step
// fails with `taken` set, and the caller takes the next free name.
//
// A name that holds the caller's own file (a copy it wrote, known by its
// content) is replaced or removed only as that file: what the name holds is
// checked as the very entry the step takes away, never by the name alone,
// so another writer's file that took the name meanwhile stays.
class FreeName
{
public:
    // Whether the entry open on `fd` (read from its start) is the caller's own.
    using Check = std::function<bool(int fd)>;

    // Renames `from` to `to` unless `to` exists (a file, a link, a folder).
    // On a file system that cannot refuse a rename onto a name, a second
    // name is made first (refused where the name is taken) and the first
    // one then goes; where neither can be done the name is looked at just
    // before the rename. False with the system's reason in `error`.
    static bool cl_fRename(const QString &from, const QString &to, QString *error = nullptr,
                           bool *taken = nullptr);
    // Makes the folder `path` (its parents as needed), failing where an
    // entry already has its name: the folder is then the caller's own.
    static bool cl_fMakeFolder(const QString &path, QString *error = nullptr, bool *taken = nullptr);
    // Puts `from` in the place of `to` only while what `to` holds passes
    // `own`: the two names are exchanged in one step, what was taken away is
    // checked, and it goes back under `to` when it fails (`taken` set; `from`
    // then holds the caller's file again). Where nothing has the name any
    // more, it is taken as cl_fRename takes a free one. A file system that
    // cannot exchange two names has `to` checked just before the rename.
    // `othersLeft`: the name changed hands once more before what was taken
    // away could go back; it then lies under `from`, which the caller must
    // leave as it is.
    static bool cl_fReplaceOwn(const QString &from, const QString &to, const Check &own,
                               QString *error = nullptr, bool *taken = nullptr, bool *othersLeft = nullptr);
    // Removes `path` only while it passes `own`, checked on the very file the
    // name stands for as it goes (a link's name goes, never what it names):
    // true when it went or nothing has the name; false with `taken` set when
    // the name holds something else (another writer's file, a link that
    // leads nowhere), or with the system's reason.
    static bool cl_fRemoveOwn(const QString &path, const Check &own, QString *error = nullptr,
                              bool *taken = nullptr);
};

} // namespace lumera

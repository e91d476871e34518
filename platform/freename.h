#pragma once

#include <QString>

namespace lumera {

// Gives an entry a name only where nothing has that name at that moment, in
// one step the system checks, so that a copy kept under a free name never
// lands on a file another writer (this program's other window, another run)
// put there between the look and the write. Where the name is taken the step
// fails with `taken` set, and the caller takes the next free name.
class FreeName
{
public:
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
};

} // namespace lumera

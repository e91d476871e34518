#pragma once

#include <QFileDevice>
#include <QString>

#include <sys/types.h>

namespace lumera {

// Who may read a file the program writes through a temporary file that then
// takes the file's name. An ordinary file (a project, a workbook) is the
// user's document: where it replaces a file it keeps the mode the user gave
// that file (a group's shared project stays the group's), and a new one
// follows the umask as any file the user makes. A file that holds a secret (a
// controller's password, the exported pages' key) is its owner's alone,
// whatever the file it replaces allowed.
class FileMode
{
public:
    enum class Kind { Ordinary, Secret };

    // The permissions of a file that holds a secret.
    static QFileDevice::Permissions cl_fSecret();

    // The mode bits to create the temporary file with, before the umask: the
    // owner's alone while the file must still get the mode of the one it
    // replaces (or for a secret), 0666 for a new ordinary file, which the
    // umask then narrows.
    static mode_t cl_fCreationMode(const QString &target, Kind kind);

    // Gives the temporary file (open as `fd`, or named `file`) the mode it
    // must have under the target's name; call it before the rename. False
    // with the system's reason in `error` when the mode could not be set.
    static bool cl_fApply(int fd, const QString &target, Kind kind, QString *error = nullptr);
    static bool cl_fApply(const QString &file, const QString &target, Kind kind, QString *error = nullptr);

private:
    // The mode `target`'s replacement needs, or -1 when it keeps what it was
    // created with (a new ordinary file).
    static int cl_fWantedMode(const QString &target, Kind kind);
};

} // namespace lumera

#pragma once

#include <QString>
#include <QtGlobal>

namespace lumera {

// Opens a file for reading only when it is a regular file; a link is
// followed, but only to one. What else a name can stand for (a device such
// as /dev/zero, a named pipe, a socket, a folder) is told apart from its
// status before it is opened: a device is never opened, and the open itself
// never waits for a pipe's writer, so a file swapped for a pipe in between
// is refused too.
class RegularFile
{
public:
    enum class Found {
        Regular,    // opened
        Missing,    // no such file (a link that leads nowhere counts as one)
        Folder,     // a folder
        Other,      // a device, a named pipe or a socket
        Unreadable, // the system refused it (no right to read it, ...)
    };

    struct Opened
    {
        int cl_vHandle = -1; // the open descriptor when Regular, else -1; the caller closes it
        Found cl_vFound = Found::Missing;
        qint64 cl_vSize = 0;      // the size the file had when it was opened
        QString cl_vSystemReason; // the system's text when it refused (Missing, Unreadable)
    };

    static Opened cl_fOpen(const QString &path);
    // Where the next read of a descriptor cl_fOpen() gave begins; -1 when
    // the system cannot tell.
    static qint64 cl_fPosition(int handle);
    static void cl_fClose(int handle);
};

} // namespace lumera

#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// The system's reason of a failed file or system step in the program's
// language. The system gives its reasons in its own words (mostly English,
// whatever language the program shows); every place that puts such a reason
// into a text for the user takes it from here, so a Turkish banner says
// "Diskte boş yer kalmadı" where the system said "No space left on device",
// and the English catalogue gives the system's English back. A reason this
// table does not know keeps the system's words.
class SystemReason
{
    Q_DECLARE_TR_FUNCTIONS(lumera::SystemReason)

public:
    // The reason of an error number (errno).
    static QString cl_fText(int error);
    // A reason the system or Qt already put in words (QFile::errorString(),
    // strerror()): the program's words for it when it is, or ends in, one of
    // the reasons the table knows ("execvp: No such file or directory");
    // else the text as given.
    static QString cl_fOf(const QString &systemText);
    // The error number of such a reason, 0 when the table does not know it.
    static int cl_fNumberOf(const QString &systemText);
    // Whether the error number says that a write could not put its bytes on
    // the disk or into the folder (no room, a read-only or broken disk, no
    // right to write there).
    static bool cl_fIsWriteFailure(int error);
};

} // namespace lumera

#pragma once

#include <QCoreApplication>
#include <QString>

namespace lumera {

// Where a write of a path lands: one rule for every writer of the program
// that replaces a file by its name. A link is written through to the file it
// leads to (even one that does not exist yet), and the link itself stays, as
// Qt's save file does and as a user who put the link there means it; the
// written file keeps that file's mode. So the project save, the safe save
// helper, the workbook writer and the PDF all land in the same place, and the
// question before replacing and the banner after the write name that place.
class LandingPlace
{
    Q_DECLARE_TR_FUNCTIONS(lumera::LandingPlace)

public:
    // The absolute path of the file the bytes written to `path` end up in:
    // `path` itself, or what a link there leads to (links followed one after
    // another, at most as deep as the system follows them).
    static QString cl_fOf(const QString &path);
    // Whether `path` is a link (one that leads nowhere too).
    static bool cl_fIsLink(const QString &path);
    // The path as the user is told of it: its whole path, and for a link
    // the file the write lands in, "<link> (bağlantının gösterdiği dosya: <file>)".
    static QString cl_fShown(const QString &path);
};

} // namespace lumera

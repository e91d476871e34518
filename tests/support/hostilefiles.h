#pragma once

#include <QByteArray>
#include <QString>
#include <QtTest>

namespace lumera::test {

// The files every reader of outside files is tried with: what a name in the
// data folder, a project's folder or an import can stand for besides a file
// the reader wrote.
enum class Hostile {
    DeviceLink, // a link to /dev/zero: endless zeros
    Pipe,       // a named pipe nobody writes to: an open that waits for ever
    Folder,     // a folder of that name
    Garbage,    // bytes of no format
    Empty,      // an empty file
    Large,      // a valid head followed by zeros up to a size far beyond the kind's bound
};

// Lays a hostile file of the kind at `path` (whatever lay there goes first).
// A large file is `head` followed by a hole up to `size` bytes, so it costs
// no disk. False when the system refused.
bool cl_fLayHostile(Hostile kind, const QString &path, const QByteArray &head = QByteArray(),
                    qint64 size = 0);

// The kind's name for a table row ("a link to /dev/zero" ...).
const char *cl_fHostileName(Hostile kind);

// Every kind, in the order above.
QList<Hostile> cl_fHostileKinds();

// Texts from outside (a name, a path, a controller's reply) that Qt would
// take as markup: pictures and a style file that name /dev/zero and the
// named pipe "fifo" of the working folder, and a bold tag. Shown as markup,
// the first hold the program up (/dev/zero read without end, an open that
// waits for ever), the last shows "x" in bold where the user should read
// the text. A test lays the pipe with cl_fLayMarkupTargets first.
struct HostileText
{
    const char *name; // for a table row
    QString text;
};
QList<HostileText> cl_fHostileTexts();
// The same for a file's own name, which holds no "/": /dev/zero is named
// through the link "zero" of the working folder, and the bold tag is left
// open ("<b>x" is bold too).
QList<HostileText> cl_fHostileFileNames();
// Lays what the texts above name into the folder that is to be the working
// folder: the named pipe "fifo" and the link "zero" to /dev/zero.
bool cl_fLayMarkupTargets(const QString &folder);

} // namespace lumera::test

Q_DECLARE_METATYPE(lumera::test::Hostile)

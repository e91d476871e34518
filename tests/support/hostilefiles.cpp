/*
 * Lays files and supplies texts that can hang, flood or mislead a reader, so that tests can try
 * the same set on different readers. Laying a file clears the path, makes its parent folder and
 * then creates the chosen kind. Some of the texts name a pipe or a link relative to the working
 * folder, so both must have been laid there first.
 */
#include "tests/support/hostilefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/types.h>

namespace lumera::test {

namespace {

void removeAny(const QString &path)
{
    const QFileInfo info(path);
    // A link to a folder also counts as a folder, so the link test keeps the removal from emptying
    // the folder it leads to.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

} // namespace

bool cl_fLayHostile(Hostile kind, const QString &path, const QByteArray &head, qint64 size)
{
    removeAny(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    switch (kind) {
    case Hostile::DeviceLink:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::Pipe:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Hostile::Folder:
        // The file inside keeps the folder from being empty, so a plain remove or a rename over it
        // fails.
        return QDir().mkpath(path) && QFile(path + QStringLiteral("/inside")).open(QIODevice::WriteOnly);
    case Hostile::Garbage:
    case Hostile::Empty:
    case Hostile::Large: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The length is given because the data begins with a zero byte, where a C string would
        // end.
        if (kind == Hostile::Garbage)
            return file.write(QByteArray("\x00\xff\x13 \xfe\x7f garbage <not> of any kind \x01\x02", 36)) ==
                   36;
        if (kind == Hostile::Empty)
            return true;
        // The size never cuts the head: a head of 100 bytes with size 0 stays 100 bytes.
        return file.write(head) == head.size() && file.resize(qMax(size, qint64(head.size())));
    }
    }
    return false;
}

const char *cl_fHostileName(Hostile kind)
{
    switch (kind) {
    case Hostile::DeviceLink:
        return "a link to /dev/zero";
    case Hostile::Pipe:
        return "a named pipe";
    case Hostile::Folder:
        return "a folder";
    case Hostile::Garbage:
        return "garbage";
    case Hostile::Empty:
        return "empty";
    case Hostile::Large:
        return "large with a valid head";
    }
    return "?";
}

QList<Hostile> cl_fHostileKinds()
{
    return {Hostile::DeviceLink, Hostile::Pipe,  Hostile::Folder,
            Hostile::Garbage,    Hostile::Empty, Hostile::Large};
}

QList<HostileText> cl_fHostileTexts()
{
    return {{"a picture of /dev/zero", QStringLiteral("<img src=\"/dev/zero\">")},
            {"a picture of a named pipe", QStringLiteral("<img src=fifo>")},
            {"a style file of /dev/zero", QStringLiteral("<style>@import '/dev/zero';</style>")},
            {"bold", QStringLiteral("<b>x</b>")}};
}

// The style tag stays open as well, because its closing tag would need a slash.
QList<HostileText> cl_fHostileFileNames()
{
    // Without quotes: a name typed into a file dialog is read as several
    // names where it holds them.
    return {{"a picture of /dev/zero", QStringLiteral("<img src=zero>")},
            {"a picture of a named pipe", QStringLiteral("<img src=fifo>")},
            {"a style file of /dev/zero", QStringLiteral("<style>@import 'zero';")},
            {"bold", QStringLiteral("<b>x")}};
}

bool cl_fLayMarkupTargets(const QString &folder)
{
    return cl_fLayHostile(Hostile::Pipe, folder + QStringLiteral("/fifo")) &&
           cl_fLayHostile(Hostile::DeviceLink, folder + QStringLiteral("/zero"));
}

} // namespace lumera::test

// Child process of the save helper's tests: writes a file of a few hundred
// kilobytes over the file it is given through the save helper, again and
// again, until its parent kills it at a random moment. With "--named" it
// meets what a file system that cannot make a file without a name gives (a
// network share, a FAT stick), where the temporary file has a name; with
// "--copy-of" it copies that file instead of writing its own bytes.
//
//   safesave_saver <file> [--named] [--copy-of <source>]
#include "platform/safesavefile.h"
#include "tests/support/fullfilesystem.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        return 2;
    if (arguments.contains(QStringLiteral("--named")) && !lumera::test::refuseUnnamedFiles())
        return 3;
    QCoreApplication app(argc, argv);
    const QString target = arguments.first();
    const int copyOf = arguments.indexOf(QStringLiteral("--copy-of"));
    const QString source = copyOf > 0 ? arguments.value(copyOf + 1) : QString();
    QByteArray bytes(400000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('A' + i % 23);
    // The parent's kills are timed from this line on.
    std::printf("saving\n");
    std::fflush(stdout);
    for (;;) {
        const bool saved = source.isEmpty() ? lumera::SafeSaveFile::cl_fWriteWhole(target, bytes)
                                            : lumera::SafeSaveFile::cl_fCopy(source, target);
        if (!saved)
            return 1;
    }
}

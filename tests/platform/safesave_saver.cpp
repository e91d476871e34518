// Child process of the save helper's tests: writes a file of a few hundred
// kilobytes over the file it is given through the save helper, again and
// again, until its parent kills it at a random moment. With "--named" it
// meets what a file system that cannot make a file without a name gives (a
// network share, a FAT stick), where the temporary file has a name.
//
//   safesave_saver <file> [--named]
#include "platform/safesavefile.h"
#include "tests/support/fullfilesystem.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    if (argc > 2 && std::strcmp(argv[2], "--named") == 0 && !lumera::test::refuseUnnamedFiles())
        return 3;
    QCoreApplication app(argc, argv);
    QByteArray bytes(400000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('A' + i % 23);
    // The parent's kills are timed from this line on.
    std::printf("saving\n");
    std::fflush(stdout);
    for (;;) {
        if (!lumera::SafeSaveFile::cl_fWriteWhole(app.arguments().at(1), bytes))
            return 1;
    }
}

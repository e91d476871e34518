// Child process of the settings store's tests: writes the store again and
// again, some kilobytes each time, until its parent kills it at a random
// moment. With "--named" it meets what a file system that cannot make a file
// without a name gives (a network share, a FAT stick), where Qt names the
// save file it writes the store through.
//
//   settings_writer [--named]
#include "platform/settingsstore.h"
#include "tests/support/fullfilesystem.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.contains(QStringLiteral("--named")) && !lumera::test::refuseUnnamedFiles())
        return 3;
    QCoreApplication app(argc, argv);
    // The parent's kills are timed from this line on.
    std::printf("writing\n");
    std::fflush(stdout);
    for (int n = 0;; ++n) {
        lumera::SettingsStore::Settings store = lumera::SettingsStore::cl_fOpen();
        store.setValue(QStringLiteral("pad"), QString(40000, QLatin1Char('a' + n % 26)));
        store.setValue(QStringLiteral("link/discoveryTarget"), QStringLiteral("127.0.0.%1").arg(n % 200 + 2));
        store.sync();
        if (store.status() != QSettings::NoError)
            return 1;
    }
}

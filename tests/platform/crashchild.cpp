// A process that dies of a fatal signal with the crash handler installed, for
// the crash handler's tests:
//   crashchild <how> <dump folder> <marker file or -> [remove-folder]
// <how>: raise-segv, null-write, abort or raise-fpe. With a marker file the
// recovery hook writes "recovered" into it. remove-folder takes the dump
// folder away after installation, before the crash.
#include "platform/crashhandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

void writeMarker(void *context)
{
    QFile file(*static_cast<QString *>(context));
    if (file.open(QIODevice::WriteOnly))
        file.write("recovered");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("crashchild"));
    if (argc < 4)
        return 2;
    const QString how = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    static QString marker = QString::fromLocal8Bit(argv[3]);
    if (!lumera::CrashHandler::cl_fInstall(folder))
        return 3;
    if (marker != QLatin1String("-"))
        lumera::CrashHandler::cl_fSetRecovery(&writeMarker, &marker);
    if (argc > 4 && std::strcmp(argv[4], "remove-folder") == 0)
        QDir(folder).removeRecursively();

    if (how == QLatin1String("raise-segv")) {
        std::raise(SIGSEGV);
    } else if (how == QLatin1String("null-write")) {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    } else if (how == QLatin1String("abort")) {
        std::abort();
    } else if (how == QLatin1String("raise-fpe")) {
        std::raise(SIGFPE);
    }
    return 4; // not reached for a known kind
}

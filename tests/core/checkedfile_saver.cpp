// Child process of the crash-safety tests: saves one generation of a project
// through the checked data file and is killed by its parent at a random
// moment, or kills itself just before a chosen step, or stops just before
// that step while it holds its temporary file, says so on a line of its own
// ("holding <temporary file>") and goes on once its parent sends a line.
//
//   checkedfile_saver <project file> <generation> [<step, 0-5> [hold]]
#include "core/checkeddatafile.h"
#include "tests/core/savepayload.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString project = args.at(1);
    const quint32 generation = args.at(2).toUInt();
    const int stepAt = args.size() > 3 ? args.at(3).toInt() : -1;
    const bool hold = args.size() > 4 && args.at(4) == QLatin1String("hold");

    lumera::_cl_checkedDataFile file;
    file.cl_fSetStepHook([stepAt, hold, &file](lumera::_cl_checkedDataFile::Step step) {
        if (int(step) != stepAt)
            return true;
        if (!hold)
            std::raise(SIGKILL);
        std::printf("holding %s\n", qPrintable(file.cl_vTemporaryName));
        std::fflush(stdout);
        char line[16];
        return std::fgets(line, sizeof line, stdin) != nullptr;
    });
    if (!file.cl_fOpen(project))
        return 1;
    // Written in pieces, as the project writer does, so that a kill can land
    // in the middle of the data.
    const QByteArray data = lumera::test::savePayload(generation);
    for (int at = 0; at < data.size(); at += 4096)
        file.cl_vStream.writeRawData(data.constData() + at, qMin(4096, data.size() - at));
    return file.cl_fCommit(project) ? 0 : 1;
}

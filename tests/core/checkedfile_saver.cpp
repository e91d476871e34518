// Child process of the crash-safety test: saves one generation of a project
// through the checked data file and is killed by its parent at a random
// moment, or kills itself just before a chosen step.
//
//   checkedfile_saver <project file> <generation> [<step to die at, 0-5>]
#include "core/checkeddatafile.h"
#include "tests/core/savepayload.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString project = args.at(1);
    const quint32 generation = args.at(2).toUInt();
    const int dieAt = args.size() > 3 ? args.at(3).toInt() : -1;

    lumera::_cl_checkedDataFile file;
    file.cl_fSetStepHook([dieAt](lumera::_cl_checkedDataFile::Step step) {
        if (int(step) == dieAt)
            std::raise(SIGKILL);
        return true;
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

// lumera-update: checks for and installs updates of the programs in its own
// folder; run by the launcher (see UpdateProgram for modes and exit codes).
#include "platform/chosenlanguage.h"
#include "tools/launcher/update/updateprogram.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The launcher shows its reasons: in the language the user chose.
    lumera::ChosenLanguage::cl_fInstall(QCoreApplication::applicationDirPath());
    using lumera::launcher::UpdateProgram;
    UpdateProgram program(QCoreApplication::applicationDirPath(), UpdateProgram::cl_fManifestAddress());
    const int code = program.cl_fRun(QCoreApplication::arguments());
    if (!program.cl_fOffered().isEmpty())
        std::printf("%s\n", program.cl_fOffered().toUtf8().constData());
    // One line, whatever a reason brought with it.
    if (!program.cl_fError().isEmpty())
        std::fprintf(stderr, "lumera-update: %s\n", program.cl_fError().simplified().toUtf8().constData());
    return code;
}

// The general settings file "kybgnrl1.dat", read as the program reads it at
// start (languages, themes, the remote server, the mail relay and the work
// folder), then written back with the three values the program owns. A file
// the writer refuses stays as it was; a file it wrote is read and written
// once more. The same file as a data folder's copy takes the shipped file's
// part as the start-up brings it in: a second start finds nothing to change.
#include "app/generalsettings.h"
#include "core/globalenv.h"
#include "fuzz/fuzzsupport.h"

#include <QFile>

using namespace lumera;

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void resetEnvironment()
{
    cl_oGlobalEnv->cl_vLanguages.clear();
    cl_oGlobalEnv->cl_vThemes.clear();
    cl_oGlobalEnv->cl_vLanguageName.clear();
    cl_oGlobalEnv->cl_vThemeName.clear();
    cl_oGlobalEnv->cl_vRemoteServer.clear();
    cl_oGlobalEnv->cl_vRemotePort.clear();
    cl_oGlobalEnv->cl_vMailRelayAddress.clear();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    fuzz::cl_fWriteSeed(QStringLiteral("shipped"), fuzz::cl_fReadSourceFile("data/PLCData/kybgnrl1.dat"));
    const QString path = fuzz::cl_fInputFile(fuzz::cl_fReadSourceFile("data/PLCData/kybgnrl1.dat"),
                                             QStringLiteral("seed.dat"));
    if (_cl_generalSettings::cl_fWrite(path, QStringLiteral("/home/u/Projeler & \"yeni\""),
                                       QStringLiteral("English"), QStringLiteral("Açık")))
        fuzz::cl_fWriteSeed(QStringLiteral("written"), fileBytes(path));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    resetEnvironment();
    const QByteArray bytes = fuzz::cl_fBytes(data, size);
    static const QString shipped = fuzz::cl_fInputFile(fuzz::cl_fReadSourceFile("data/PLCData/kybgnrl1.dat"),
                                                       QStringLiteral("shipped.dat"));
    const QString taken = fuzz::cl_fInputFile(bytes, QStringLiteral("taken.dat"));
    QString error;
    fuzz::cl_fRequire(_cl_generalSettings::cl_fTakeShipped(shipped, taken, &error));
    const QByteArray once = fileBytes(taken);
    fuzz::cl_fRequire(_cl_generalSettings::cl_fTakeShipped(shipped, taken, &error));
    fuzz::cl_fRequire(fileBytes(taken) == once);

    const QString path = fuzz::cl_fInputFile(bytes, QStringLiteral("kybgnrl1.dat"));
    QString workPath;
    fuzz::cl_fRequire(_cl_generalSettings::cl_fRead(path, &workPath));
    if (!_cl_generalSettings::cl_fWrite(path, QStringLiteral("/w <&>"), QStringLiteral("Dil \""),
                                        QStringLiteral("Tema"), &error)) {
        // Refused as not well-formed: the file stays as it was.
        fuzz::cl_fRequire(error.isEmpty());
        fuzz::cl_fRequire(fileBytes(path) == bytes);
        return 0;
    }
    fuzz::cl_fRequire(error.isEmpty());
    resetEnvironment();
    fuzz::cl_fRequire(_cl_generalSettings::cl_fRead(path, &workPath));
    _cl_generalSettings::cl_fWrite(path, QStringLiteral("/w <&>"), QStringLiteral("Dil \""),
                                   QStringLiteral("Tema"));
    return 0;
}

// The trailer check of a saved project file.
#include "core/checkeddatafile.h"
#include "fuzz/fuzzsupport.h"

using namespace lumera;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    // Called without bytes, this creates an empty file in the temporary folder and gives its path,
    // which the open and the commit below share.
    const QString project = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("seed.zpr"));
    _cl_checkedDataFile file;
    if (file.cl_fOpen(project)) {
        file.cl_vStream << qint32(13) << QStringLiteral("proje");
        file.cl_fCommit(project);
    }
    QFile saved(project);
    if (saved.open(QIODevice::ReadOnly))
        fuzz::cl_fWriteSeed(QStringLiteral("project"), saved.readAll());
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The result is dropped, since refusing the input is as good an outcome as accepting it. Each
    // run overwrites the same in.zpr.
    _cl_checkedDataFile::cl_fVerify(
        fuzz::cl_fInputFile(fuzz::cl_fBytes(data, size), QStringLiteral("in.zpr")));
    return 0;
}

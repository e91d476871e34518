// A sub-program exchange file (.lad) as the import reads it before anything
// enters a project: version, page name and C identifier, the operand records
// and the page record, read once into a page of its own. A file that reads
// whole must also read by its header alone, with the same names.
#include "fuzz/fuzzsupport.h"
#include "fuzz/scenefixture.h"
#include "ladder/editor/ladfile.h"
#include "ladder/scene/object.h"

#include <QFile>

using namespace lumera;

namespace {
fuzz::FuzzProject *project = nullptr;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    project = new fuzz::FuzzProject;
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    auto page = project->newPage(_cl_layer::PageSubProgram);
    page->cl_vName = QStringLiteral("Pompalar");
    page->cl_vCIdentifier = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef");
    _cl_operandDataDeger *motor = project->cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Motor"));
    _cl_operandDataDeger *local = project->cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Sayac"));
    local->cl_vOwner = page->cl_vCIdentifier;
    _cl_object *a = page->cl_fCreateObject(0, QPointF(31.2, 50));
    _cl_object *b = page->cl_fCreateObject(1, QPointF(121.2, 50));
    a->cl_fSetOperand(0, motor);
    b->cl_fSetOperand(0, local);
    page->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    const QString path = fuzz::cl_fInputFile(QByteArray(), QStringLiteral("seed.lad"));
    if (page->cl_fExportToFile(path))
        fuzz::cl_fWriteSeed(QStringLiteral("exported"), fileBytes(path));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::cl_fInputFile(fuzz::cl_fBytes(data, size), QStringLiteral("in.lad"));
    _cl_ladFile lad;
    const _cl_ladFile::Result result = lad.cl_fRead(path, &project->cl_vLibrary);
    if (result == _cl_ladFile::Read) {
        _cl_ladFile header;
        fuzz::cl_fRequire(header.cl_fReadHeader(path) == _cl_ladFile::Read);
        fuzz::cl_fRequire(header.cl_vPageName == lad.cl_vPageName);
        fuzz::cl_fRequire(header.cl_vCIdentifier == lad.cl_vCIdentifier);
        for (const auto &operand : lad.cl_vOperands)
            fuzz::cl_fRequire(operand != nullptr);
    }
    project->cl_fForgetNewOperands();
    return 0;
}

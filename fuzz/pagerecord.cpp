// Page records: the first byte holds the reader's options (1 an import, 2 by
// operand name, 4 onto a web page, 8 kept as its record the way a project is
// opened, then written back and built), the rest is the record. The page is
// then painted once, as a view would.
#include "core/objeproperties.h"
#include "fuzz/fuzzsupport.h"
#include "fuzz/scenefixture.h"
#include "ladder/scene/object.h"

#include <QBuffer>
#include <QDataStream>

using namespace lumera;

namespace {
fuzz::FuzzProject *project = nullptr;

QByteArray recordOf(_cl_layer &page, bool byName)
{
    QByteArray bytes(1, char(byName ? 2 : 0));
    QDataStream out(&bytes, QIODevice::Append);
    page.cl_fLayerYaz(out, byName);
    return bytes;
}
// The open's way: the record is skimmed and kept when it can be, written back
// from the kept bytes, then built; the built page must write the same bytes.
void readKept(_cl_layer &page, QByteArray bytes)
{
    // Operands in the first slots, which the seeds' records name.
    for (int i = 0; i < 8; ++i)
        project->cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("F%1").arg(i));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    page.cl_fLayerOkuOnDemand(in);
    if (!page.cl_fIsPending())
        return;
    const QByteArray kept = recordOf(page, false);
    page.cl_fEnsureBuilt();
    fuzz::cl_fRequire(recordOf(page, false) == kept);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    project = new fuzz::FuzzProject;
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    auto ladder = project->newPage(_cl_layer::PageMain);
    ladder->cl_vName = QStringLiteral("Ana");
    ladder->cl_vKindName = QStringLiteral("AnaProgram");
    _cl_object *a = ladder->cl_fCreateObject(0, QPointF(31.2, 160));
    _cl_object *b = ladder->cl_fCreateObject(0, QPointF(121.2, 160));
    _cl_object *c = ladder->cl_fCreateObject(1, QPointF(571.2, 160));
    a->cl_fSetOperand(0, project->cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Start")));
    b->cl_fSetOperand(0, project->cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Stop")));
    c->cl_fSetOperand(0, project->cl_vOperands->cl_fGetOrCreateOperand(QStringLiteral("Motor")));
    ladder->cl_fConnectToRail(a->cl_vItemNo, false);
    ladder->cl_fConnectCommands(a->cl_vItemNo, b->cl_vItemNo);
    ladder->cl_fConnectCommands(b->cl_vItemNo, c->cl_vItemNo);
    ladder->cl_fCreateLabel(QPointF(0, 110));
    fuzz::cl_fWriteSeed(QStringLiteral("ladder"), recordOf(*ladder, false));
    fuzz::cl_fWriteSeed(QStringLiteral("ladder-by-name"), recordOf(*ladder, true));
    QByteArray keptRecord = recordOf(*ladder, false);
    keptRecord[0] = 8;
    fuzz::cl_fWriteSeed(QStringLiteral("ladder-kept"), keptRecord);

    auto web = project->newPage(_cl_layer::PageWeb);
    web->cl_fCreatePageProperties(-1);
    web->cl_fCreateObject(60, QPointF(200, 120));
    web->cl_fCreateObject(62, QPointF(320, 40));
    QByteArray webRecord = recordOf(*web, false);
    webRecord[0] = 4;
    fuzz::cl_fWriteSeed(QStringLiteral("web"), webRecord);
    fuzz::cl_fWriteSeed(QStringLiteral("tall-wire"),
                        fuzz::cl_fReadSourceFile("tests/fixtures/ladder/scene/page-tall-wire.bin"));
    fuzz::cl_fWriteSeed(QStringLiteral("nan-width"),
                        fuzz::cl_fReadSourceFile("tests/fixtures/ladder/scene/page-nan-width.bin"));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes = fuzz::cl_fBytes(data + 1, size - 1);
    auto page = project->newPage(data[0] & 4 ? _cl_layer::PageWeb : _cl_layer::PageMain);
    if (data[0] & 8) {
        readKept(*page, bytes);
    } else {
        QDataStream in(bytes);
        page->cl_fLayerOku(in, data[0] & 1, data[0] & 2);
    }
    fuzz::FuzzProject::paint(*page);
    page.reset();
    project->cl_fForgetNewOperands();
    return 0;
}

// The watch tables' block of the project file, read into a project's watch
// panel (operands of the project are found by name). A block read whole has
// every table it announces, and what the panel then writes reads back to
// the same block.
#include "fuzz/fuzzsupport.h"
#include "fuzz/operandset.h"
#include "link/watch/lmdmodel.h"
#include "link/watch/oprwatchtablo.h"
#include "link/watch/oprwatchtabwidget.h"

#include <QDataStream>
#include <QtEndian>

using namespace lumera;

namespace {

fuzz::OperandSet *project = nullptr;

QByteArray blockOf(const _cl_oprwatch_tablo &panel)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    panel.cl_fSave(out);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(true);
    project = new fuzz::OperandSet;
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    _cl_oprwatch_tablo panel(&project->manager);
    panel.cl_fClear();
    _cl_oprwatch_tabWidget *first = panel.cl_faddTabWidget(QStringLiteral("Kazan"));
    first->cl_oModel->insertRows(-1, 3);
    first->cl_oModel->cl_fSetOperand(0, project->manager.cl_fFindOperand(QStringLiteral("Seviye")));
    first->cl_oModel->cl_fSetOperand(2, project->manager.cl_fFindOperand(QStringLiteral("Motor")));
    _cl_oprwatch_tabWidget *second = panel.cl_faddTabWidget(QStringLiteral("Boş"));
    second->cl_oModel->insertRows(-1, 1);
    fuzz::cl_fWriteSeed(QStringLiteral("tables"), blockOf(panel));
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::cl_fBytes(data, size);
    _cl_oprwatch_tablo panel(&project->manager);
    QDataStream in(bytes);
    if (!panel.cl_fLoad(in)) {
        fuzz::cl_fRequire(panel.cl_fTableCount() == 0);
        return 0;
    }
    // The panel holds what the block announced: a block it could not read
    // to its end would leave the stream inside the block for the next one.
    fuzz::cl_fRequire(bytes.size() >= 8);
    fuzz::cl_fRequire(panel.cl_fTableCount() == qFromBigEndian<qint32>(bytes.constData() + 4));

    const QByteArray written = blockOf(panel);
    _cl_oprwatch_tablo again(&project->manager);
    QDataStream back(written);
    fuzz::cl_fRequire(again.cl_fLoad(back));
    fuzz::cl_fRequire(back.atEnd());
    fuzz::cl_fRequire(blockOf(again) == written);
    return 0;
}

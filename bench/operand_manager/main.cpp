// Times the operand manager at its limit: creating 15000 operands (and the
// completion lists once after them), renaming 1000 and deleting 1000, each
// phase on its own. Run by hand.
#include "bench/support/peakmemory.h"
#include "core/operandmanager.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

namespace {

// The completers the manager replaces are freed when control returns to the
// event loop; a program without one lets them go every so often.
void letEventLoopRun(int step)
{
    if (step % 100 == 0)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace lumera;

    constexpr int renamed = 1000;
    constexpr int deleted = 1000;
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray(new _cl_operandDataDeger *[cl_vOperandSlotCount]);
    _cl_operandManager manager(slotArray.get());
    QTextStream out(stdout);
    QElapsedTimer timer;

    timer.start();
    for (int i = 0; i < cl_vOperandSlotCount; ++i) {
        _cl_operandDataDeger *r = manager.cl_fGetOrCreateOperand(QStringLiteral("Opr%1").arg(i));
        r->cl_vDataType = QStringLiteral("Word");
        letEventLoopRun(i);
    }
    const qint64 create = timer.elapsed();
    out << "create " << cl_vOperandSlotCount << " operands: " << create << " ms" << Qt::endl;

    // The completion lists are built when an entry field next asks for them.
    timer.restart();
    const int offered = manager.cl_fCompleter(0)->model()->rowCount();
    const qint64 lists = timer.elapsed();
    out << "completion lists built once after them: " << lists << " ms (" << offered << " names); together "
        << create + lists << " ms" << Qt::endl;

    timer.restart();
    for (int i = 0; i < renamed; ++i) {
        // Spread over the slots so look-ups do not all end early.
        const int slot = i * (cl_vOperandSlotCount / renamed);
        _cl_operandDataDeger *r = manager.cl_fFindOperand(QStringLiteral("Opr%1").arg(slot));
        manager.cl_fRenameOperand(r, QStringLiteral("Renamed%1").arg(slot));
    }
    out << "rename " << renamed << " operands: " << timer.elapsed() << " ms" << Qt::endl;

    timer.restart();
    for (int i = 0; i < deleted; ++i) {
        const int slot = i * (cl_vOperandSlotCount / deleted) + 1;
        manager.cl_fDeleteOperand(QStringLiteral("Opr%1").arg(slot));
        letEventLoopRun(i);
    }
    out << "delete " << deleted << " operands: " << timer.elapsed() << " ms" << Qt::endl;
    out << "operands left: " << manager.cl_vUsedCount << Qt::endl;
    out << "peak resident memory " << lumera::bench::peakResidentMiB() << " MiB" << Qt::endl;
    return manager.cl_vUsedCount == cl_vOperandSlotCount - deleted ? 0 : 1;
}

// Times the operand manager at its limit: creating 15000 operands (and the
// completion lists once after them), renaming 1000 and deleting 1000, each
// phase on its own. Run by hand: bench_operand_manager [operands]; without a
// number it runs itself at 3750 and 15000 operands and prints how the
// figures grow.
#include "bench/support/growth.h"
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
    using namespace lumera;
    using namespace lumera::bench;
    const int count = qMin(sizeArgument(argc, argv), int(cl_vOperandSlotCount));
    if (count < 0) {
        return runGrowth(
            argc, argv, {cl_vOperandSlotCount / 4, cl_vOperandSlotCount}, QStringLiteral("operands"),
            {{QStringLiteral("create"), QStringLiteral("create the operands"), 4.5},
             {QStringLiteral("createMemoryPerOperand"),
              QStringLiteral("memory the creation added per operand"), 0, QStringLiteral("KiB")},
             {QStringLiteral("lists"), QStringLiteral("completion lists built once after them")},
             {QStringLiteral("rename"), QStringLiteral("rename 1000 operands")},
             {QStringLiteral("delete"), QStringLiteral("delete 1000 operands"), 1.5},
             {QStringLiteral("peak"), QStringLiteral("peak resident memory"), 0, QStringLiteral("MiB")}});
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    constexpr int renamed = 1000;
    constexpr int deleted = 1000;
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray(new _cl_operandDataDeger *[cl_vOperandSlotCount]);
    _cl_operandManager manager(slotArray.get());
    QTextStream out(stdout);
    QElapsedTimer timer;

    const auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 2); };
    const qint64 residentBefore = residentBytes();
    timer.start();
    for (int i = 0; i < count; ++i) {
        _cl_operandDataDeger *r = manager.cl_fGetOrCreateOperand(QStringLiteral("Opr%1").arg(i));
        r->cl_vDataType = QStringLiteral("Word");
        letEventLoopRun(i);
    }
    const qint64 create = timer.nsecsElapsed();
    const double added = double(residentBytes() - residentBefore);
    out << "create " << count << " operands: " << ms(create) << " ms; they added "
        << QString::number(added / 1024 / qMax(count, 1), 'f', 2) << " KiB per operand" << Qt::endl;

    // The completion lists are built when an entry field next asks for them.
    timer.restart();
    const int offered = manager.cl_fCompleter(0)->model()->rowCount();
    const qint64 lists = timer.nsecsElapsed();
    out << "completion lists built once after them: " << ms(lists) << " ms (" << offered
        << " names); together " << ms(create + lists) << " ms" << Qt::endl;

    timer.restart();
    for (int i = 0; i < renamed; ++i) {
        // Spread over the slots so look-ups do not all end early.
        const int slot = i * (count / renamed);
        _cl_operandDataDeger *r = manager.cl_fFindOperand(QStringLiteral("Opr%1").arg(slot));
        manager.cl_fRenameOperand(r, QStringLiteral("Renamed%1").arg(slot));
    }
    const qint64 rename = timer.nsecsElapsed();
    out << "rename " << renamed << " operands: " << ms(rename) << " ms" << Qt::endl;

    timer.restart();
    for (int i = 0; i < deleted; ++i) {
        const int slot = i * (count / deleted) + 1;
        manager.cl_fDeleteOperand(QStringLiteral("Opr%1").arg(slot));
        letEventLoopRun(i);
    }
    const qint64 deleting = timer.nsecsElapsed();
    out << "delete " << deleted << " operands: " << ms(deleting) << " ms" << Qt::endl;
    out << "operands left: " << manager.cl_vUsedCount << Qt::endl;
    out << "peak resident memory " << peakResidentMiB() << " MiB" << Qt::endl;
    reportFigure(out, QStringLiteral("create"), create / 1e6);
    reportFigure(out, QStringLiteral("createMemoryPerOperand"), added / 1024 / qMax(count, 1));
    reportFigure(out, QStringLiteral("lists"), lists / 1e6);
    reportFigure(out, QStringLiteral("rename"), rename / 1e6);
    reportFigure(out, QStringLiteral("delete"), deleting / 1e6);
    reportFigure(out, QStringLiteral("peak"), peakResidentMiB());
    out.flush();
    return manager.cl_vUsedCount == count - deleted ? 0 : 1;
}

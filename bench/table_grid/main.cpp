// Times the generic table editor at the size of a full operand table: 15000
// rows of seven cells added to a sortable grid with a filter row, a filter
// typed over them, and all rows removed again; then the operand table page
// over 15000 operands: made, opened (rows built from the records), filtered
// by name, sorted, and its live values read. Prints the times and the peak
// resident memory. Run by hand.
#include "core/operandmanager.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/tablecol.h"
#include "tables/oprtablowidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>

#include <sys/resource.h>

namespace {

using namespace lumera;

// A project with every slot taken: Words, Bits and Reals with descriptions,
// some retentive, some with Modbus addresses. Records go straight into the
// slots (as a project read fills them); the completer is built once.
void fillProject(_cl_operandManager &manager)
{
    const QString types[] = {QStringLiteral("Word"), QStringLiteral("Bit"), QStringLiteral("Real"),
                             QStringLiteral("Integer")};
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        auto *operand = new _cl_operandDataDeger;
        operand->cl_vName = QStringLiteral("Opr%1").arg(slot, 5, 10, QLatin1Char('0'));
        operand->cl_vDescription = QStringLiteral("Hat %1 sensör").arg(slot % 97);
        operand->cl_vDataType = types[slot % 4];
        operand->cl_vSlot = quint16(slot);
        operand->cl_vRetentive = slot % 10 == 0;
        operand->cl_vLiveValue = QString::number(slot * 3);
        manager.cl_vSlots[slot] = operand;
        if (slot % 50 == 0)
            operand->cl_vModbusAddress = manager.cl_fFirstFreeModbusAddress(operand);
    }
    manager.cl_fSetOperandCount(cl_vOperandSlotCount);
    manager.cl_fRefreshCompleter();
}

void operandPage(QTextStream &out)
{
    static _cl_operandDataDeger *slotArray[cl_vOperandSlotCount];
    _cl_operandManager manager(slotArray);
    fillProject(manager);
    QElapsedTimer timer;

    timer.start();
    _cl_OprTabloWidget page(&manager);
    page.cl_fSetCpuType(0);
    page.resize(1400, 800);
    page.show();
    QCoreApplication::processEvents();
    out << "operand page: made: " << timer.elapsed() << " ms\n";

    timer.restart();
    page.cl_fUpdateCells();
    QCoreApplication::processEvents();
    out << "operand page: opened with " << page.cl_oGrid->cl_fRowCount() << " operands: " << timer.elapsed()
        << " ms\n";

    QLineEdit *nameFilter = page.cl_oGrid->cl_fColumns().at(1)->cl_oFilterEdit;
    timer.restart();
    nameFilter->setText(QStringLiteral("Opr14"));
    QCoreApplication::processEvents();
    out << "operand page: name filter (" << page.cl_oGrid->cl_fRowCount()
        << " rows left): " << timer.elapsed() << " ms\n";

    timer.restart();
    nameFilter->setText(QStringLiteral("Opr149"));
    QCoreApplication::processEvents();
    out << "operand page: narrowed filter (" << page.cl_oGrid->cl_fRowCount()
        << " rows left): " << timer.elapsed() << " ms\n";

    timer.restart();
    page.cl_oGrid->cl_fClearFilters();
    QCoreApplication::processEvents();
    out << "operand page: filter cleared (" << page.cl_oGrid->cl_fRowCount() << " rows): " << timer.elapsed()
        << " ms\n";

    timer.restart();
    page.cl_oGrid->cl_oView->sortByColumn(1, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    out << "operand page: sorted by name: " << timer.elapsed() << " ms\n";

    // The values column is live while the editor's link is on.
    page.cl_fLinkStarted();
    timer.restart();
    page.cl_fSorguBosaldi();
    QCoreApplication::processEvents();
    out << "operand page: live values of the shown rows: " << timer.elapsed() << " ms\n";

    timer.restart();
    page.cl_fUpdateCells();
    QCoreApplication::processEvents();
    out << "operand page: opened again: " << timer.elapsed() << " ms\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace lumera;

    constexpr int rows = 15000;
    const int kinds[] = {CellKind::Numeric, CellKind::Text,  CellKind::Combo,  CellKind::Text,
                         CellKind::Check,   CellKind::Check, CellKind::Numeric};
    _cl_lmd_grid grid;
    for (int kind : kinds) {
        _cl_TableCol *column = grid.cl_fAddColumn(QStringLiteral("Column"));
        column->cl_fSetKind(kind);
        column->cl_fSetWidth(100);
    }
    grid.cl_fSetSortable(true);
    grid.cl_fSetFilterRow(true);
    grid.cl_fCreateTable();
    grid.resize(grid.minimumWidth(), 800);
    grid.show();
    QTextStream out(stdout);
    QElapsedTimer timer;

    timer.start();
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        grid.cl_fAddRow({QStringLiteral("%1").arg(i, 10), QStringLiteral("Opr") + n, QStringLiteral("Word"),
                         QStringLiteral("note ") + n, QString::number(i % 2), QStringLiteral("0"),
                         QStringLiteral("%1").arg(40001 + i, 10)},
                        n);
    }
    QCoreApplication::processEvents();
    out << "add " << rows << " rows: " << timer.elapsed() << " ms\n";

    timer.restart();
    grid.cl_oView->sortByColumn(1, Qt::DescendingOrder);
    QCoreApplication::processEvents();
    out << "sort by text: " << timer.elapsed() << " ms\n";

    timer.restart();
    grid.cl_fColumns().at(1)->cl_oFilterEdit->setText(QStringLiteral("99"));
    QCoreApplication::processEvents();
    out << "filter (" << grid.cl_fRowCount() << " rows left): " << timer.elapsed() << " ms\n";

    timer.restart();
    grid.cl_fClearFilters();
    grid.cl_fRemoveAllRows();
    QCoreApplication::processEvents();
    out << "clear and remove all: " << timer.elapsed() << " ms\n";

    operandPage(out);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << "peak resident memory: " << usage.ru_maxrss / 1024 << " MiB\n";
    return 0;
}

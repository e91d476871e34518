// Times the generic table editor at the size of a full operand table: 15000
// rows of seven cells added to a sortable grid with a filter row, a filter
// typed over them, and all rows removed again. Run by hand.
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>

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
    return 0;
}

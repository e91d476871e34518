#include "tables/grid/lmd_tableview.h"

#include "core/cutcelltips.h"
#include "tables/grid/lmdmodel.h"

#include <QMouseEvent>

namespace lumera {

_cl_lmd_tableview::_cl_lmd_tableview(QWidget *parent) : QTableView(parent)
{
    // A value cut in a narrow column shows whole under the mouse.
    _cl_cutCellTips::cl_fInstall(this);
}

void _cl_lmd_tableview::mousePressEvent(QMouseEvent *event)
{
    const QPersistentModelIndex index(indexAt(event->pos()));
    _cl_lmdCellData *cell = _cl_lmdModel::cl_fCellOf(index);
    if (cell && !cell->cl_vReadOnly && event->button() == Qt::LeftButton &&
        cell->cl_vKind == CellKind::Check) {
        const QString newText =
            cell->cl_vText == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
        cl_vAccepted = true;
        emit cl_sCellValidate(index.column(), index.row(), newText, cell->cl_vRowKey);
        // The page may have rebuilt its rows while it answered.
        cell = _cl_lmdModel::cl_fCellOf(index);
        if (cl_vAccepted && cell) {
            cell->cl_vText = newText;
            _cl_lmdModel::cl_fCellChangedAt(index);
        }
    }
    QTableView::mousePressEvent(event);
}

} // namespace lumera

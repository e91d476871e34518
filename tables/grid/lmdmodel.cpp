/*
 * Answers what the grid shows from cell records rather than from item texts. A view's request
 * reaches data(), which fetches the record pointer kept in the item under Qt::UserRole and derives
 * text, colours, font or check state from it. Records are changed directly, without setData, so
 * whoever writes one must then call cl_fCellChanged, cl_fCellChangedAt or cl_fAllCellsChanged, or
 * views and proxies keep the old state. The static helpers take proxy indexes too, so view code
 * needs no mapping of its own.
 */
#include "tables/grid/lmdmodel.h"

#include "tables/grid/celleditor.h"
#include "tables/grid/tablecol.h"

#include <QAbstractProxyModel>

#include <cmath>

namespace lumera {

namespace {

// Whole numbers are tried first so that large ones keep every digit: "42" gives the integer 42,
// "2.5" fails there and comes back as a double, and "abc" ends as zero.
QVariant numericDisplay(const _cl_lmdCellData &cell)
{
    const QString text = cell.cl_vText.trimmed();
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok && whole != 0)
        return whole;
    // A text read as whole zero skips this and falls to the zero below. Texts such as "nan" and
    // "inf" can parse as doubles, hence the check for a finite value.
    if (!ok) {
        const double real = text.toDouble(&ok);
        if (ok && real != 0.0 && std::isfinite(real))
            return real;
    }
    // Zero and texts that hold no number look alike.
    return cell.cl_vBlankZero ? QVariant(QString()) : QVariant(qlonglong(0));
}

} // namespace

_cl_lmdModel::_cl_lmdModel(int columns, QObject *parent) : QStandardItemModel(0, columns, parent) {}

void _cl_lmdModel::cl_fSetColumns(const QList<_cl_TableCol *> *columns)
{
    cl_oColumns = columns;
}

_cl_lmdCellData *_cl_lmdModel::cl_fCellOf(const QModelIndex &index)
{
    if (!index.isValid())
        return nullptr;
    // Proxies pass this role on to their source, so a view's index works unmapped; an item without
    // a record pointer gives null.
    return index.data(Qt::UserRole).value<_cl_lmdCellData *>();
}

QVariant _cl_lmdModel::cl_fDisplayValue(const _cl_lmdCellData &cell)
{
    // Hiding comes before the mask and the kind, so a hidden cell gives an empty text whatever it
    // holds.
    if (cell.cl_vTextHidden)
        return QString();
    // A fixed mask, so that not even the length of a secret shows.
    if (cell.cl_oEditor && cell.cl_oEditor->cl_vPasswordEcho)
        return cell.cl_vText.isEmpty() ? QString() : QString(8, QChar(0x25CF));
    switch (cell.cl_vKind) {
    case CellKind::Check:
    case CellKind::Color:
        return QString();
    case CellKind::Font: {
        const QFont font = cell.cl_oEditor ? cell.cl_oEditor->cl_oFont : QFont();
        return QStringLiteral("%1 (%2)").arg(font.family()).arg(font.pointSize());
    }
    case CellKind::Numeric:
        return numericDisplay(cell);
    default:
        return cell.cl_vText;
    }
}

QString _cl_lmdModel::cl_fDisplayText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    // Fifteen significant digits keep binary rounding out of sight: 0.1 + 0.2 reads 0.3.
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

QVariant _cl_lmdModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !cl_oColumns || index.column() >= cl_oColumns->size())
        return QVariant();
    // cl_fCellOf gets the record through this role, so the stored pointer is handed out as it is.
    if (role == Qt::UserRole)
        return QStandardItemModel::data(index, role);
    const _cl_lmdCellData *cell = QStandardItemModel::data(index, Qt::UserRole).value<_cl_lmdCellData *>();
    if (!cell)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return cl_fDisplayValue(*cell);
    case Qt::ToolTipRole:
        return cell->cl_vToolTip;
    case Qt::FontRole:
        return cell->cl_oFont;
    case Qt::TextAlignmentRole:
        return cell->cl_vAlignment;
    case Qt::BackgroundRole:
        if (cell->cl_vKind == CellKind::Color) {
            // An unset colour paints as the plain cell rather than as black.
            const QColor color = cell->cl_oEditor ? cell->cl_oEditor->cl_oColor : QColor();
            return color.isValid() ? QVariant(QBrush(color)) : QVariant();
        }
        return cell->cl_vReadOnly ? cell->cl_oReadOnlyBackground : cell->cl_oCellBackground;
    case Qt::ForegroundRole:
        return cell->cl_oCellForeground;
    case Qt::CheckStateRole:
        // Only the exact text "1" is ticked. Other kinds return no value, since a valid state
        // would make the delegate draw a check box.
        if (cell->cl_vKind == CellKind::Check)
            return cell->cl_vText == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant _cl_lmdModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !cl_oColumns || section < 0 || section >= cl_oColumns->size())
        return QVariant();
    const _cl_TableCol *column = cl_oColumns->at(section);
    switch (role) {
    case Qt::DisplayRole:
        return column->cl_vHeaderText;
    case Qt::FontRole:
        return column->cl_oHeaderFont;
    case Qt::TextAlignmentRole:
        return column->cl_vHeaderAlignment;
    case Qt::BackgroundRole:
        return column->cl_oHeaderBackground;
    case Qt::ForegroundRole:
        return column->cl_oHeaderForeground;
    default:
        return QVariant();
    }
}

void _cl_lmdModel::cl_fCellChanged(const QModelIndex &index)
{
    if (index.isValid() && index.model() == this)
        emit dataChanged(index, index);
}

_cl_lmdModel *_cl_lmdModel::cl_fModelBehind(const QModelIndex &viewIndex, QModelIndex *sourceIndex)
{
    QModelIndex index = viewIndex;
    // Stacked proxies are unwound one by one. An invalid index has no model, so the loop ends at
    // once and the result is null.
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model()))
        index = proxy->mapToSource(index);
    if (sourceIndex)
        *sourceIndex = index;
    // Views hold their models as const; the cell records change, not the model's structure.
    return qobject_cast<_cl_lmdModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

void _cl_lmdModel::cl_fCellChangedAt(const QModelIndex &viewIndex)
{
    QModelIndex index;
    if (_cl_lmdModel *model = cl_fModelBehind(viewIndex, &index))
        model->cl_fCellChanged(index);
}

void _cl_lmdModel::cl_fAllCellsChanged()
{
    // An empty model has no corner cells to name in the signal.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace lumera

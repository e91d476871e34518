/*
 * Filters and sorts rows by what the cells show, not by their stored texts, asking the source
 * model for its display values. The filter texts are read live from the columns' line edits, so a
 * change in one takes effect only once cl_fRefilter runs.
 */
#include "tables/grid/lmdmodelfiltered.h"

#include "tables/grid/lmdmodel.h"
#include "tables/grid/tablecol.h"

#include <QLineEdit>

namespace lumera {

namespace {

bool isNumber(const QVariant &value)
{
    const int type = value.userType();
    return type == QMetaType::LongLong || type == QMetaType::Double;
}

} // namespace

_cl_lmdModelfiltered::_cl_lmdModelfiltered(QObject *parent) : QSortFilterProxyModel(parent) {}

void _cl_lmdModelfiltered::cl_fSetColumns(const QList<_cl_TableCol *> *columns)
{
    cl_oColumns = columns;
}

void _cl_lmdModelfiltered::cl_fRefilter()
{
    invalidateFilter();
}

bool _cl_lmdModelfiltered::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!cl_oColumns)
        return true;
    // A row must match each filled filter, and the first miss hides it. A zero shown as blank has
    // an empty text, so typing "0" does not find it.
    for (int column = 0; column < cl_oColumns->size(); ++column) {
        const QLineEdit *edit = cl_oColumns->at(column)->cl_oFilterEdit;
        if (!edit || edit->text().isEmpty())
            continue;
        const QModelIndex index = sourceModel()->index(sourceRow, column, sourceParent);
        const QString shown = _cl_lmdModel::cl_fDisplayText(index.data(Qt::DisplayRole));
        if (!shown.contains(edit->text(), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool _cl_lmdModelfiltered::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    QVariant a = left.data(Qt::DisplayRole);
    QVariant b = right.data(Qt::DisplayRole);
    // A numeric cell that shows a zero as blank still sorts as zero.
    if (isNumber(a) && !isNumber(b) && b.toString().isEmpty())
        b = qlonglong(0);
    else if (isNumber(b) && !isNumber(a) && a.toString().isEmpty())
        a = qlonglong(0);
    // Whole numbers and fractions of one numeric column compare by value;
    // the default comparison would cut the fraction off.
    if (isNumber(a) && isNumber(b)) {
        // Two integers are compared as integers because a double cannot tell 9007199254740992 from
        // 9007199254740993; a mixed pair such as 2 and 2.5 goes through double.
        if (a.userType() == QMetaType::LongLong && b.userType() == QMetaType::LongLong)
            return a.toLongLong() < b.toLongLong();
        return a.toDouble() < b.toDouble();
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace lumera

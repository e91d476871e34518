#pragma once

#include "tables/grid/lmdcelldata.h"

#include <QList>
#include <QStandardItemModel>

namespace lumera {

class _cl_TableCol;

// The grid's item model: one item per cell, each holding only the pointer to
// its cell record; everything shown is answered from the record and the
// column list the grid shares with the model.
class _cl_lmdModel : public QStandardItemModel
{
    Q_OBJECT

public:
    _cl_lmdModel(int columns, QObject *parent);

    void cl_fSetColumns(const QList<_cl_TableCol *> *columns);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The cell record behind an index of this model or of a proxy over it.
    static _cl_lmdCellData *cl_fCellOf(const QModelIndex &index);
    // What a cell shows: a number for numeric cells, a text otherwise.
    static QVariant cl_fDisplayValue(const _cl_lmdCellData &cell);
    // The text a display value is drawn with; the filter compares against it.
    static QString cl_fDisplayText(const QVariant &value);

    // Tells the views that a cell (or every cell) changed, so that they repaint
    // and the proxy sorts and filters again.
    void cl_fCellChanged(const QModelIndex &index);
    void cl_fAllCellsChanged();
    // The same for an index of a view, given through the grid's proxy.
    static void cl_fCellChangedAt(const QModelIndex &viewIndex);
    // The grid model behind an index of a view, and the index in it.
    static _cl_lmdModel *cl_fModelBehind(const QModelIndex &viewIndex, QModelIndex *sourceIndex = nullptr);

private:
    const QList<_cl_TableCol *> *cl_oColumns = nullptr;
};

} // namespace lumera

#pragma once

#include <QList>
#include <QSortFilterProxyModel>

namespace lumera {

class _cl_TableCol;

// Sits between the grid's model and its view: hides the rows whose shown
// texts do not contain the texts of the filter row, and sorts by shown
// values, numbers as numbers.
class _cl_lmdModelfiltered : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit _cl_lmdModelfiltered(QObject *parent = nullptr);

    void cl_fSetColumns(const QList<_cl_TableCol *> *columns);
    // Runs the row filter again (the filter texts changed).
    void cl_fRefilter();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const QList<_cl_TableCol *> *cl_oColumns = nullptr;
};

} // namespace lumera

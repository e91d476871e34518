#pragma once

#include <QTableView>

namespace lumera {

// The grid's view. A left press on an editable check cell toggles it, but
// only after the page has heard the new value and not refused it. A cell
// whose text is cut shows it whole as its tooltip.
class _cl_lmd_tableview : public QTableView
{
    Q_OBJECT

public:
    explicit _cl_lmd_tableview(QWidget *parent = nullptr);

    // A cell's editor is open.
    bool cl_fEditing() const { return state() == EditingState; }

    bool cl_vAccepted = false;

signals:
    void cl_sCellValidate(int col, int row, QString value, QString uniqval);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace lumera

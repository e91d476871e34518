#pragma once

#include "tables/grid/celleditor.h"
#include "tables/grid/lmdcelldata.h"
#include "tables/grid/tablecol.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>

class QFrame;
class QGridLayout;

namespace lumera {

class _cl_lmdModel;
class _cl_lmdModelfiltered;
class _cl_lmd_tableview;
class _cl_tabloDelegate;

// The generic table editor the program's tables are built on. A page declares
// its columns, calls cl_fCreateTable once, adds rows of texts with a row key
// and reads and writes single cells. Before a user edit lands in a cell the
// grid emits cl_sCellValidate with the text as typed; the page checks it
// against its own data and takes it, or refuses it with
// cl_fSetEditAccepted(false) and says why under the cell with
// cl_fTellRefusal. The grid keeps texts and looks only; the meaning stays
// with the page.
//
// Rows are addressed as the user sees them: every accessor that takes or
// returns a row means the row's position in the view after sorting and
// filtering, so an action on "the current row" acts on the row on screen.
class _cl_lmd_grid : public QWidget
{
    Q_OBJECT

public:
    explicit _cl_lmd_grid(QWidget *parent = nullptr);
    ~_cl_lmd_grid() override;

    // Set-up, before cl_fCreateTable.
    void cl_fSetRowHeight(int height);
    void cl_fSetHeaderHeight(int height);
    _cl_TableCol *cl_fAddColumn(const QString &header);
    void cl_fSetHeaderVisible(bool visible);
    void cl_fSetSortable(bool sortable);
    void cl_fSetFilterRow(bool filterRow);
    void cl_fCreateTable();
    // Lays the columns out again at their widths (changed after the table
    // was made, to fit its texts in the font it shows them in).
    void cl_fApplyColumnWidths();

    // Rows. cl_fAddRow returns the shown row of the new row, -1 when the
    // filter hides it (or before cl_fCreateTable).
    int cl_fAddRow(const QStringList &texts, const QString &key);
    void cl_fRemoveAllRows();
    bool cl_fRemoveCurrentRow();
    int cl_fRowCount() const;
    int cl_fCurrentRow() const;
    void cl_fSelectRow(int row);
    void cl_fSetRowSpan(int row, int columns);
    void cl_fSetRowReadOnly(int row, bool readOnly);

    // Single cells, by column and shown row; an absent cell reads as the
    // default value and ignores writes.
    QString cl_fCellText(int col, int row) const;
    // The key the row was added with (empty for no such row).
    QString cl_fRowKey(int row) const;
    void cl_fSetCellText(int col, int row, const QString &text, bool repaint);
    QFont cl_fCellFont(int col, int row) const;
    void cl_fSetCellFont(int col, int row, const QFont &font);
    QColor cl_fCellColor(int col, int row) const;
    QFont cl_fCellFontValue(int col, int row) const;
    void cl_fSetCellAlignment(int col, int row, int flags);
    void cl_fSetCellEditor(int col, int row, int kind, _cl_CellEditor *editor);
    void cl_fSetCellToolTip(int col, int row, const QString &toolTip);
    void cl_fSetCellReadOnly(int col, int row, bool readOnly);
    // Whether a numeric cell shows zero (and a text that holds no number) as
    // blank; a cell starts with its column's choice.
    void cl_fSetCellBlankZero(int col, int row, bool blank);

    // Called by a receiver of cl_sCellValidate; false refuses the pending edit.
    void cl_fSetEditAccepted(bool accepted);
    // Called by a receiver of cl_sCellValidate that accepts the pending edit
    // in another form than typed (a number as the page keeps it): the cell
    // then shows that text.
    void cl_fSetEditStoredAs(const QString &text);
    // Says at the cell why an edit was refused (a note below it). Said while
    // the page hears an edit, it also keeps what was typed: the cell's
    // editor opens again with it, for the user to mend.
    void cl_fTellRefusal(int col, int row, const QString &reason);
    void cl_fSetFixedWidth(double width);
    void cl_fRepaint();

    const QList<_cl_TableCol *> &cl_fColumns() const { return cl_oColumns; }

    // Pages reach the view to sort it or to reach its scroll bars.
    _cl_lmd_tableview *cl_oView = nullptr;

signals:
    void cl_sCellValidate(int col, int row, QString value, QString uniqval);

public slots:
    void cl_fcellValidate(int col, int row, QString value, QString uniqval);
    void cl_fClearFilters();
    void cl_fFilterChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    _cl_lmdCellData *cl_fCellAt(int col, int row) const;
    QList<_cl_lmdCellData *> cl_fCellsOfRow(int row) const;
    void cl_fBuildFilterRow();
    void cl_fTellRefusedPath(const QString &path);

    QFrame *cl_oFrame;
    QGridLayout *cl_oFrameLayout;
    _cl_tabloDelegate *cl_oDelegate = nullptr;
    _cl_lmdModel *cl_oModel = nullptr;
    QList<_cl_TableCol *> cl_oColumns;
    QFrame *cl_oFilterFrame = nullptr;
    QGridLayout *cl_oFilterLayout = nullptr;
    bool cl_vSortable = false;
    bool cl_vFilterRow = false;
    _cl_lmdModelfiltered *cl_oProxy = nullptr;
    int cl_vRowHeight = 20;
};

} // namespace lumera

/*
 * Builds an editable table from a view, a proxy that sorts and filters, a model and a delegate,
 * and keeps the cell records behind them. Columns are declared first, because cl_fCreateTable
 * sizes the model by them and builds the filter row from them. Each added row makes one cell per
 * column, kept in the column's list and pointed to by the model's item. Accessors go from a shown
 * row through the proxy to that cell. Edits from the view and the delegate meet in
 * cl_fcellValidate, which hands them to the page as a signal.
 */
#include "tables/grid/lmd_grid.h"

#include "core/refusalnote.h"
#include "core/shownastext.h"

#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdmodel.h"
#include "tables/grid/lmdmodelfiltered.h"
#include "tables/grid/signalobjesi4.h"
#include "tables/grid/tablodelegate.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItem>

namespace lumera {

_cl_lmd_grid::_cl_lmd_grid(QWidget *parent)
    : QWidget(parent), cl_oFrame(new QFrame(this)), cl_oFrameLayout(new QGridLayout(cl_oFrame))
{
    // The static runs the registration once, however many grids are made.
    static const int cellType = qRegisterMetaType<_cl_lmdCellData *>("_cl_lmdCellData*");
    Q_UNUSED(cellType)
    cl_oFrameLayout->setSpacing(0);
    cl_oFrameLayout->setContentsMargins(0, 0, 0, 0);

    cl_oView = new _cl_lmd_tableview(this);
    cl_oView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    cl_oView->horizontalHeader()->setStretchLastSection(true);
    // Pages narrow columns to a pixel to hide them.
    cl_oView->horizontalHeader()->setMinimumSectionSize(1);
    cl_oView->verticalHeader()->hide();
    cl_oView->verticalHeader()->setMinimumSectionSize(1);
    cl_oView->verticalHeader()->setDefaultSectionSize(cl_vRowHeight);
    cl_oView->setContentsMargins(1, 1, 1, 1);
    cl_oView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(cl_oView, &_cl_lmd_tableview::cl_sCellValidate, this, &_cl_lmd_grid::cl_fcellValidate);
}

_cl_lmd_grid::~_cl_lmd_grid()
{
    // The view goes first, so that nothing paints from a freed cell.
    delete cl_oView;
    cl_oView = nullptr;
    // Cells go before columns, since the lists that reach them are members of the columns.
    for (_cl_TableCol *column : qAsConst(cl_oColumns))
        qDeleteAll(column->cl_oCells);
    qDeleteAll(cl_oColumns);
}

void _cl_lmd_grid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The grid has no layout of its own, so the frame has to follow its size by hand.
    cl_oFrame->setGeometry(rect());
}

void _cl_lmd_grid::cl_fSetRowHeight(int height)
{
    cl_vRowHeight = height;
    // With rows present the default stays as it was; cl_fAddRow then finds it differs from the new
    // height and sets that height on each row it adds.
    if (!cl_oModel || cl_oModel->rowCount() == 0)
        cl_oView->verticalHeader()->setDefaultSectionSize(height);
}

void _cl_lmd_grid::cl_fSetHeaderHeight(int height)
{
    cl_oView->horizontalHeader()->setMinimumHeight(height);
}

_cl_TableCol *_cl_lmd_grid::cl_fAddColumn(const QString &header)
{
    auto *column = new _cl_TableCol(header);
    // The grid owns the column until its destructor. The position in this list is the column
    // number the cell accessors take.
    cl_oColumns.append(column);
    return column;
}

void _cl_lmd_grid::cl_fSetHeaderVisible(bool visible)
{
    cl_oView->horizontalHeader()->setVisible(visible);
    cl_oView->verticalHeader()->hide();
    cl_fRepaint();
}

// Takes effect only through cl_fCreateTable, as does cl_fSetFilterRow; a later call leaves an
// existing table as it is.
void _cl_lmd_grid::cl_fSetSortable(bool sortable)
{
    cl_vSortable = sortable;
}

void _cl_lmd_grid::cl_fSetFilterRow(bool filterRow)
{
    cl_vFilterRow = filterRow;
}

void _cl_lmd_grid::cl_fCreateTable()
{
    if (cl_oModel)
        return; // a table is created once
    cl_oModel = new _cl_lmdModel(cl_oColumns.size(), this);
    cl_oModel->cl_fSetColumns(&cl_oColumns);

    cl_oDelegate = new _cl_tabloDelegate(this);
    // The flag starts false; cl_fcellValidate raises it just before it asks the page.
    cl_oDelegate->cl_fSignalObject()->cl_vAccepted = false;
    connect(cl_oDelegate->cl_fSignalObject(), &_cl_signalobjesi4::cl_fqsellValidate, this,
            &_cl_lmd_grid::cl_fcellValidate);
    cl_oDelegate->cl_fSetColumns(&cl_oColumns);

    // Built before the view is placed, since its frame decides whether the view goes into layout
    // row 0 or 1.
    if (cl_vFilterRow)
        cl_fBuildFilterRow();

    cl_oProxy = new _cl_lmdModelfiltered(this);
    cl_oProxy->setSourceModel(cl_oModel);
    cl_oProxy->cl_fSetColumns(&cl_oColumns);
    cl_oView->setItemDelegate(cl_oDelegate);
    cl_oView->setModel(cl_oProxy);
    cl_oFrameLayout->addWidget(cl_oView, cl_oFilterFrame ? 1 : 0, 0);

    if (cl_vSortable) {
        // The indicator is set first because switching sorting on sorts at once by the indicator's
        // column and order.
        cl_oView->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        cl_oView->setSortingEnabled(true);
        cl_oView->sortByColumn(0, Qt::AscendingOrder);
    }

    cl_fApplyColumnWidths();
}

void _cl_lmd_grid::cl_fApplyColumnWidths()
{
    if (!cl_oView)
        return;
    // The grid is fixed at the sum of the column widths plus 50: columns of 100 and 150 make it
    // 300 wide.
    int width = 50;
    for (int i = 0; i < cl_oColumns.size(); ++i) {
        cl_oView->setColumnWidth(i, int(cl_oColumns.at(i)->cl_vWidth));
        // Fractions are cut at each step, so two columns of 20.5 add 40, just as each column
        // itself gets 20 pixels.
        width = int(width + cl_oColumns.at(i)->cl_vWidth);
        // The last filter edit is left free, to stretch as the last column does.
        if (QLineEdit *filter = cl_oColumns.at(i)->cl_oFilterEdit; filter && i + 1 < cl_oColumns.size()) {
            filter->setMinimumWidth(int(cl_oColumns.at(i)->cl_vWidth));
            filter->setMaximumWidth(int(cl_oColumns.at(i)->cl_vWidth));
        }
    }
    // This replaces a width set earlier with cl_fSetFixedWidth, so that call has to come after
    // this one and after cl_fCreateTable.
    setMinimumWidth(width);
    setMaximumWidth(width);
}

void _cl_lmd_grid::cl_fBuildFilterRow()
{
    cl_oFilterFrame = new QFrame(cl_oFrame);
    cl_oFilterLayout = new QGridLayout(cl_oFilterFrame);
    cl_oFilterLayout->setSpacing(0);
    cl_oFilterLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < cl_oColumns.size(); ++i) {
        _cl_TableCol *column = cl_oColumns.at(i);
        auto *edit = new QLineEdit(cl_oFilterFrame);
        if (i + 1 < cl_oColumns.size()) {
            edit->setMinimumWidth(int(column->cl_vWidth));
            edit->setMaximumWidth(int(column->cl_vWidth));
            edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        } else {
            edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        cl_oFilterLayout->addWidget(edit, 0, i);
        // The signal also comes when the text is set by code, which is how cl_fClearFilters gets
        // the rows back.
        connect(edit, &QLineEdit::textChanged, this, &_cl_lmd_grid::cl_fFilterChanged);
        column->cl_oFilterEdit = edit;
    }
    cl_oFrameLayout->addWidget(cl_oFilterFrame, 0, 0);
}

int _cl_lmd_grid::cl_fAddRow(const QStringList &texts, const QString &key)
{
    if (!cl_oModel)
        return -1;
    QList<QStandardItem *> items;
    items.reserve(cl_oColumns.size());
    for (int i = 0; i < cl_oColumns.size(); ++i) {
        _cl_TableCol *column = cl_oColumns.at(i);
        // Missing texts are filled from the column's default and surplus ones ignored: with three
        // columns and two texts, the third cell gets its column's default text.
        auto *cell =
            new _cl_lmdCellData(*column, i < texts.size() ? texts.at(i) : column->cl_vDefaultText, key);
        column->cl_oCells.append(cell);
        auto *item = new QStandardItem;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (column->cl_vKind == CellKind::Check) {
            flags |= Qt::ItemIsUserCheckable;
            item->setData(Qt::Unchecked, Qt::CheckStateRole);
        }
        // The column's choice goes into the item's flags once, here; cl_fSetCellReadOnly later
        // changes only the cell record, not these flags.
        if (!column->cl_vReadOnly)
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        item->setData(QVariant::fromValue(cell), Qt::UserRole);
        items.append(item);
    }
    cl_oModel->appendRow(items);
    // The new row is last in the model but may be shown anywhere once sorted. The proxy tells
    // where, or gives an invalid index when the filter hides it; the row has been added even then.
    const QModelIndex shown = cl_oProxy->mapFromSource(cl_oModel->index(cl_oModel->rowCount() - 1, 0));
    if (!shown.isValid())
        return -1;
    if (cl_oView->verticalHeader()->defaultSectionSize() != cl_vRowHeight)
        cl_oView->setRowHeight(shown.row(), cl_vRowHeight);
    return shown.row();
}

void _cl_lmd_grid::cl_fRemoveAllRows()
{
    if (!cl_oModel)
        return;
    // The items go before the cells they point to. This empties the source model, so rows hidden
    // by the filter go too.
    cl_oModel->removeRows(0, cl_oModel->rowCount());
    for (_cl_TableCol *column : qAsConst(cl_oColumns)) {
        qDeleteAll(column->cl_oCells);
        column->cl_oCells.clear();
    }
}

bool _cl_lmd_grid::cl_fRemoveCurrentRow()
{
    const int row = cl_fCurrentRow();
    if (row < 0)
        return false;
    // Gathered before the row is removed, because afterwards the same shown number would mean
    // another row.
    const QList<_cl_lmdCellData *> cells = cl_fCellsOfRow(row);
    cl_oModel->removeRow(cl_oProxy->mapToSource(cl_oProxy->index(row, 0)).row());
    // Cell i belongs to column i because cl_fAddRow gives every column a cell. It is removed by
    // pointer, as the column's list is in the order of adding, not the order shown.
    for (int i = 0; i < cells.size() && i < cl_oColumns.size(); ++i) {
        cl_oColumns.at(i)->cl_oCells.removeOne(cells.at(i));
        delete cells.at(i);
    }
    return true;
}

int _cl_lmd_grid::cl_fRowCount() const
{
    // Rows hidden by the filter are not counted.
    return cl_oProxy ? cl_oProxy->rowCount() : 0;
}

int _cl_lmd_grid::cl_fCurrentRow() const
{
    const QModelIndex current = cl_oView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void _cl_lmd_grid::cl_fSelectRow(int row)
{
    cl_oView->selectRow(row);
}

void _cl_lmd_grid::cl_fSetRowSpan(int row, int columns)
{
    cl_oView->setSpan(row, 0, 1, columns);
}

void _cl_lmd_grid::cl_fSetRowReadOnly(int row, bool readOnly)
{
    for (_cl_lmdCellData *cell : cl_fCellsOfRow(row))
        cell->cl_vReadOnly = readOnly;
    cl_fRepaint();
}

// The common way from a shown position to its cell record; callers test the result for null.
// Column comes first here, but row comes first in the proxy's index.
_cl_lmdCellData *_cl_lmd_grid::cl_fCellAt(int col, int row) const
{
    if (!cl_oProxy)
        return nullptr;
    return _cl_lmdModel::cl_fCellOf(cl_oProxy->index(row, col));
}

QString _cl_lmd_grid::cl_fRowKey(int row) const
{
    // Any column would do, as cl_fAddRow gives the same key to all cells of a row.
    const _cl_lmdCellData *cell = cl_fCellAt(0, row);
    return cell ? cell->cl_vRowKey : QString();
}

QList<_cl_lmdCellData *> _cl_lmd_grid::cl_fCellsOfRow(int row) const
{
    QList<_cl_lmdCellData *> cells;
    for (int col = 0; col < cl_oColumns.size(); ++col)
        if (_cl_lmdCellData *cell = cl_fCellAt(col, row))
            cells.append(cell);
    return cells;
}

QString _cl_lmd_grid::cl_fCellText(int col, int row) const
{
    const _cl_lmdCellData *cell = cl_fCellAt(col, row);
    return cell ? cell->cl_vText : QString();
}

// Writes straight into the record: the page is not asked through cl_sCellValidate, and the rows
// are neither sorted nor filtered again. A page that sets many cells can pass false for repaint
// and call cl_fRepaint once at the end.
void _cl_lmd_grid::cl_fSetCellText(int col, int row, const QString &text, bool repaint)
{
    if (_cl_lmdCellData *cell = cl_fCellAt(col, row)) {
        cell->cl_vText = text;
        if (repaint)
            cl_fRepaint();
    }
}

QFont _cl_lmd_grid::cl_fCellFont(int col, int row) const
{
    const _cl_lmdCellData *cell = cl_fCellAt(col, row);
    return cell ? cell->cl_oFont : QFont();
}

void _cl_lmd_grid::cl_fSetCellFont(int col, int row, const QFont &font)
{
    if (_cl_lmdCellData *cell = cl_fCellAt(col, row)) {
        cell->cl_oFont = font;
        cl_fRepaint();
    }
}

// The colour belongs to the settings object the cell points to, so cells sharing one report the
// same colour. Without settings the result is fully transparent.
QColor _cl_lmd_grid::cl_fCellColor(int col, int row) const
{
    const _cl_lmdCellData *cell = cl_fCellAt(col, row);
    return cell && cell->cl_oEditor ? cell->cl_oEditor->cl_oColor : QColor(0, 0, 0, 0);
}

// The font held in the cell's settings, while cl_fCellFont returns the one stored on the cell
// itself.
QFont _cl_lmd_grid::cl_fCellFontValue(int col, int row) const
{
    const _cl_lmdCellData *cell = cl_fCellAt(col, row);
    return cell && cell->cl_oEditor ? cell->cl_oEditor->cl_oFont : QFont();
}

void _cl_lmd_grid::cl_fSetCellAlignment(int col, int row, int flags)
{
    if (_cl_lmdCellData *cell = cl_fCellAt(col, row)) {
        cell->cl_vAlignment = flags;
        cl_fRepaint();
    }
}

void _cl_lmd_grid::cl_fSetCellEditor(int col, int row, int kind, _cl_CellEditor *editor)
{
    _cl_lmdCellData *cell = cl_fCellAt(col, row);
    if (!cell || !editor)
        return;
    cell->cl_vKind = kind;
    // The settings replaced are not deleted, as other cells of the column may share them. The new
    // ones must live as long as the cell uses them.
    cell->cl_oEditor = editor;
    cl_fRepaint();
}

void _cl_lmd_grid::cl_fSetCellToolTip(int col, int row, const QString &toolTip)
{
    if (_cl_lmdCellData *cell = cl_fCellAt(col, row))
        cell->cl_vToolTip = toolTip;
}

void _cl_lmd_grid::cl_fSetCellReadOnly(int col, int row, bool readOnly)
{
    if (_cl_lmdCellData *cell = cl_fCellAt(col, row)) {
        cell->cl_vReadOnly = readOnly;
        cl_fRepaint();
    }
}

void _cl_lmd_grid::cl_fSetCellBlankZero(int col, int row, bool blank)
{
    // No repaint is asked for here; the change shows at the next one.
    if (_cl_lmdCellData *cell = cl_fCellAt(col, row))
        cell->cl_vBlankZero = blank;
}

void _cl_lmd_grid::cl_fSetEditAccepted(bool accepted)
{
    cl_oView->cl_vAccepted = accepted;
    if (cl_oDelegate)
        cl_oDelegate->cl_fSignalObject()->cl_vAccepted = accepted;
}

void _cl_lmd_grid::cl_fSetEditStoredAs(const QString &text)
{
    if (!cl_oDelegate)
        return;
    // A flag of its own marks the text as set, so that an empty text can be a stored form too.
    cl_oDelegate->cl_fSignalObject()->cl_vStoredAsSet = true;
    cl_oDelegate->cl_fSignalObject()->cl_vStoredAs = text;
}

void _cl_lmd_grid::cl_fSetFixedWidth(double width)
{
    setMinimumWidth(int(width));
    setMaximumWidth(int(width));
}

void _cl_lmd_grid::cl_fRepaint()
{
    // Cell records are changed without the model's signals, so the view has to be told to paint.
    // Several calls before the next paint are merged into one.
    if (cl_oView)
        cl_oView->viewport()->update();
}

void _cl_lmd_grid::cl_fcellValidate(int col, int row, QString value, QString uniqval)
{
    // What is typed is the page's to take or to refuse under the cell with
    // its reason: every text reaches it, quotes and backslashes included, as
    // the writers of the pages escape them where they write them. A path
    // picked in a dialog is another matter: a picture's file name goes on
    // into the names of the files a build lays out and sends, where a double
    // quote cannot stand; it is refused before the page hears of it, and said.
    const _cl_lmdCellData *cell = cl_fCellAt(col, row);
    if (cell && (cell->cl_vKind == CellKind::ImageFile || cell->cl_vKind == CellKind::ImageLibrary) &&
        value.contains(QLatin1Char('"'))) {
        // The page is not asked on this path, so the refusal has to be recorded here.
        if (cl_oDelegate)
            cl_oDelegate->cl_fSignalObject()->cl_vAccepted = false;
        cl_fTellRefusedPath(value);
        return;
    }
    // Accepted unless the page objects. This must precede the signal, because a receiver refuses
    // by setting the flag back to false while the signal is delivered.
    if (cl_oDelegate)
        cl_oDelegate->cl_fSignalObject()->cl_vAccepted = true;
    emit cl_sCellValidate(col, row, value, uniqval);
}

void _cl_lmd_grid::cl_fTellRefusedPath(const QString &path)
{
    // Not modal for the caller: the edit is already over when the user reads it.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Uyarı"), QString(), QMessageBox::Ok, this);
    cl_fSetBoxText(box, tr("Seçilen dosyanın yolunda çift tırnak (\") var; bu yol kullanılamaz. "
                           "Önceki değer korundu.\n%1")
                            .arg(path));
    // open() returns while the box is still on screen, so the box has to delete itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void _cl_lmd_grid::cl_fTellRefusal(int col, int row, const QString &reason)
{
    if (!cl_oView || !cl_oView->model() || reason.isEmpty())
        return;
    // An edit under way is refused for this reason: its editor opens again
    // with what was typed.
    if (cl_oDelegate)
        cl_oDelegate->cl_fSignalObject()->cl_vRefusal = reason;
    // The rectangle is in the viewport's coordinates, hence the viewport as the note's widget. The
    // index comes from the view's own model, the proxy, so row is the shown row.
    _cl_refusalNote::cl_fShow(cl_oView->viewport(), reason,
                              cl_oView->visualRect(cl_oView->model()->index(row, col)));
}

void _cl_lmd_grid::cl_fClearFilters()
{
    // Each edit that held text sends its own textChanged, so two filled filters refilter twice; an
    // empty one sends nothing.
    for (_cl_TableCol *column : qAsConst(cl_oColumns))
        if (column->cl_oFilterEdit)
            column->cl_oFilterEdit->setText(QString());
}

void _cl_lmd_grid::cl_fFilterChanged()
{
    if (cl_oProxy)
        cl_oProxy->cl_fRefilter();
}

} // namespace lumera

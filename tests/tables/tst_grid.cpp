// The generic table editor driven through its view: what each cell kind
// shows, what an edit of each kind sends to the page and stores, the filter
// row, sorting, and that every row number means the row on screen.

#include "core/cutcelltips.h"
#include "core/refusalnote.h"
#include "core/stylesheetpieces.h"
#include "tables/grid/imagelibrarydialog.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdmodel.h"
#include "tables/grid/numericeditor.h"
#include "tests/support/indicatorcontrast.h"
#include "tests/support/paintedtext.h"
#include "tests/support/testenvironment.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QToolTip>
#include <QVBoxLayout>

using namespace lumera;

namespace {

// Stands in for a page: records what it hears and refuses when told to.
class Page : public QObject
{
public:
    // One emission of cl_sCellValidate. The members stand in the order of the signal's arguments,
    // column before row, because the slot fills them by position with {c, r, v, k}; swapping the
    // two ints would still compile and quietly exchange column and row.
    struct Call
    {
        int col, row;
        QString value, key;
    };

    // The grid is borrowed, not owned. The tests declare the page after the grid's scoped pointer,
    // so the page goes first and its connection ends with it.
    explicit Page(_cl_lmd_grid *grid) : cl_oGrid(grid)
    {
        // Both objects live in one thread, so the slot runs inside the emission. That is what lets
        // cl_fSetEditAccepted(false) reach the grid while it is still waiting for the answer to
        // this very edit.
        connect(grid, &_cl_lmd_grid::cl_sCellValidate, this, [this](int c, int r, QString v, QString k) {
            calls.append({c, r, v, k});
            if (refuse)
                cl_oGrid->cl_fSetEditAccepted(false);
        });
    }

    // Read anew at each emission, so a test can change the page's mind between two edits on the
    // same grid, as imageLibraryChoice does.
    bool refuse = false;
    // Grows over the whole test and is not cleared between edits: a size of 3 after a cancelled
    // dialog means that the cancel added nothing to the three calls before it.
    QList<Call> calls;

private:
    _cl_lmd_grid *cl_oGrid;
};

// A library dialog that confirms a fixed image and remembers the paths it got.
class FakeLibrary : public ImageLibraryDialog
{
public:
    // Records the three paths in the order of the arguments, so a test can compare them as one
    // list.
    void cl_fSetPaths(const QString &library, const QString &project, const QString &current) override
    {
        paths = QStringList{library, project, current};
    }
    // Asked of the dialog once it is confirmed; an empty answer stands for confirming without a
    // pick.
    QString cl_fChosenImage() const override { return chosen; }

    // Static, because the factory makes the dialog while the grid opens the editor: a test has no
    // object to prepare beforehand, and the paths can still be read when the dialog is gone.
    static QStringList paths;
    // Has to be set before the dialog is accepted. It keeps its value from one dialog to the next,
    // so a test that opens several sets or clears it before each.
    static QString chosen;
};
QStringList FakeLibrary::paths;
QString FakeLibrary::chosen;

} // namespace

// Qt Test runs the private slots as tests and takes the rows of a slot from the one with the same
// name and _data at its end. The helpers stand under plain private so that they are not run as
// tests themselves.
class TestGrid : public QObject
{
    Q_OBJECT

private:
    // A shown grid with one column of the given kind (and a text column beside it).
    _cl_lmd_grid *makeGrid(int kind, bool sortable = false, bool filterRow = false)
    {
        // The grid has no parent: the caller owns it, through a scoped pointer or by putting it
        // into a layout. The table is not created yet, so that a test can still change the columns
        // and their editor settings; it must call cl_fCreateTable itself before it adds rows.
        auto *grid = new _cl_lmd_grid;
        _cl_TableCol *col = grid->cl_fAddColumn(QStringLiteral("Value"));
        col->cl_fSetKind(kind);
        col->cl_fSetWidth(150);
        _cl_TableCol *name = grid->cl_fAddColumn(QStringLiteral("Name"));
        name->cl_fSetKind(CellKind::Text);
        name->cl_fSetWidth(100);
        grid->cl_fSetSortable(sortable);
        grid->cl_fSetFilterRow(filterRow);
        return grid;
    }

    void showGrid(_cl_lmd_grid *grid)
    {
        // The grid fixes its own width from its columns, so the minimum width is taken as it is
        // and just the height is chosen, with room for the few rows of a test.
        grid->resize(grid->minimumWidth(), 400);
        grid->show();
        // Clicks, focus and grabbed pictures depend on a window that is really on screen; show()
        // alone does not wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(grid));
    }

    QModelIndex shown(_cl_lmd_grid *grid, int col, int row)
    {
        // The helpers take column before row, as the grid's own methods do, while a model's
        // index() takes row before column; the swap happens here. The index comes from the view's
        // model, so the row is the one on screen, and it should be fetched again after sorting,
        // filtering or removing rows.
        return grid->cl_oView->model()->index(row, col);
    }

    QString shownText(_cl_lmd_grid *grid, int col, int row)
    {
        // The display value goes through the model's own conversion to text, so a test compares
        // the words of the cell: the stored "   12.5000" comes back as "12.5".
        return _cl_lmdModel::cl_fDisplayText(shown(grid, col, row).data(Qt::DisplayRole));
    }

    QWidget *openEditor(_cl_lmd_grid *grid, int col, int row)
    {
        // Making a cell current opens its editor.
        const QModelIndex index = shown(grid, col, row);
        // Leaving the former current cell also ends its editor, which is how
        // passingThroughACellChangesNothing walks from cell to cell.
        grid->cl_oView->setCurrentIndex(index);
        // If the cell was current already, setting it again changes nothing and opens nothing, for
        // example when a dialog on it was cancelled and is wanted once more. Then the editor is
        // asked for explicitly.
        if (!grid->cl_oView->indexWidget(index))
            grid->cl_oView->edit(index);
        // Null when the cell took no edit, which readOnlyCellsTakeNoEdit relies on; the other
        // tests check the pointer before they use it. For colours, fonts and images the widget is
        // the dialog itself.
        return grid->cl_oView->indexWidget(index);
    }

    void clickCell(_cl_lmd_grid *grid, int col, int row)
    {
        // visualRect answers in the viewport's coordinates, hence the click on the viewport and
        // not on the view, whose origin lies elsewhere as soon as there is a header. The grid must
        // be shown first.
        const QRect rect = grid->cl_oView->visualRect(shown(grid, col, row));
        QTest::mouseClick(grid->cl_oView->viewport(), Qt::LeftButton, {}, rect.center());
    }

    QStringList columnTexts(_cl_lmd_grid *grid, int col)
    {
        // Reads the stored texts in the order on screen, so the expected lists keep the padding
        // blanks of numbers and change with sorting and filtering.
        QStringList texts;
        for (int row = 0; row < grid->cl_fRowCount(); ++row)
            texts << grid->cl_fCellText(col, row);
        return texts;
    }

private slots:
    void display_data()
    {
        // The kinds are given as the plain numbers cl_fSetKind takes: 0 none, 1 text, 2 numeric, 3
        // combo, 4 check, 6 colour, 8 image file.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blankZero");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("check"); // -1: no check state

        QTest::newRow("numeric padded") << 2 << "        12" << false << false << "12" << -1;
        QTest::newRow("numeric negative") << 2 << "  -7" << false << false << "-7" << -1;
        QTest::newRow("numeric zero") << 2 << "0" << false << false << "0" << -1;
        // Blanking goes by the value and not by the text: nine blanks and a 0 are still zero, so
        // the cell shows nothing.
        QTest::newRow("numeric zero blank") << 2 << "         0" << true << false << "" << -1;
        // A text that is no number counts as zero: "abc" shows "0" here and, in the next row,
        // nothing once zeros are blanked.
        QTest::newRow("numeric no number") << 2 << "abc" << false << false << "0" << -1;
        QTest::newRow("numeric no number blank") << 2 << "abc" << true << false << "" << -1;
        // The padding and the closing zeros belong to the stored text; the number shown is 12.5.
        QTest::newRow("numeric fraction") << 2 << "   12.5000" << false << false << "12.5" << -1;
        QTest::newRow("text") << 1 << "Motor" << false << false << "Motor" << -1;
        QTest::newRow("text hidden") << 1 << "Motor" << false << true << "" << -1;
        QTest::newRow("none") << 0 << "plain" << false << false << "plain" << -1;
        QTest::newRow("combo") << 3 << "Word" << false << false << "Word" << -1;
        QTest::newRow("check on") << 4 << "1" << false << false << "" << int(Qt::Checked);
        QTest::newRow("check off") << 4 << "0" << false << false << "" << int(Qt::Unchecked);
        // Of the texts tried here "1" alone checks the box; "yes" leaves it unchecked just as "0"
        // does.
        QTest::newRow("check other") << 4 << "yes" << false << false << "" << int(Qt::Unchecked);
        // A colour cell shows its setting as a background, so even a stored text such as "red" is
        // not drawn.
        QTest::newRow("colour") << 6 << "red" << false << false << "" << -1;
        QTest::newRow("image file") << 8 << "/img/a.png" << false << false << "/img/a.png" << -1;
    }

    void display()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, blankZero);
        QFETCH(bool, hidden);
        QFETCH(QString, shown);
        QFETCH(int, check);

        // The grid is never shown here: what a cell displays is asked of the model, which needs no
        // window.
        _cl_lmd_grid grid;
        _cl_TableCol *col = grid.cl_fAddColumn(QStringLiteral("A"));
        col->cl_fSetKind(kind);
        col->cl_fSetBlankZero(blankZero);
        if (hidden)
            col->cl_fSetTextHidden(true);
        // The order is the one kept by all tests with a grid: columns and their settings first,
        // then the table, then the rows.
        grid.cl_fCreateTable();
        // cl_fAddRow answers with the row at which the new row is shown, 0 for the first one.
        QCOMPARE(grid.cl_fAddRow({text}, QStringLiteral("k")), 0);

        QCOMPARE(shownText(&grid, 0, 0), shown);
        // The fetched text named shown hides the helper of the same name, so the helper has to be
        // called through this.
        const QVariant state = this->shown(&grid, 0, 0).data(Qt::CheckStateRole);
        // An invalid value must be told apart from an unchecked box: toInt() would turn both into
        // 0, so a cell without a check state is mapped to -1.
        QCOMPARE(state.isValid() ? state.toInt() : -1, check);
        QCOMPARE(grid.cl_fCellText(0, 0), text); // the stored text is never changed by showing it
    }

    // Every grid of the program (the operand pages, the PID page's values,
    // the data log, the property grid): a cell whose text its column cuts
    // shows it whole as its tooltip when the mouse rests on it; a cell whose
    // text fits shows none, and a cell with a tooltip of its own keeps it.
    void aCutCellShowsItsWholeTextUnderTheMouse()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Text));
        grid->cl_fCreateTable();
        const QString long_ = QStringLiteral("-3.40282347e+38 Pompa basıncı");
        QCOMPARE(grid->cl_fAddRow({long_, QStringLiteral("a")}, QStringLiteral("k0")), 0);
        QCOMPARE(grid->cl_fAddRow({QStringLiteral("7"), QStringLiteral("b")}, QStringLiteral("k1")), 1);
        QCOMPARE(grid->cl_fAddRow({long_, QStringLiteral("c")}, QStringLiteral("k2")), 2);
        // Row 2 holds the same long text as row 0, so the cut alone would give it the whole text
        // as its tooltip; its own one has to win over that.
        grid->cl_fSetCellToolTip(0, 2, QStringLiteral("Hücrenin kendi açıklaması"));
        showGrid(grid.data());
        QTableView *view = grid->cl_oView;
        // Narrowed after the grid is shown, to about the width of six characters in the view's own
        // font: the long text is cut under whatever font the machine has, while "7" still fits.
        view->setColumnWidth(0, view->fontMetrics().horizontalAdvance(QStringLiteral("-3.402")));
        // Without the effects a tooltip appears and goes at once, so its visibility can be asked
        // without waiting for a fade to end.
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        // Sends the event Qt sends when the mouse has rested long enough, so the test need not
        // wait for the delay. The event carries the point twice, within the viewport to find the
        // cell and on the screen to place the tooltip.
        const auto restOn = [view](int row) {
            const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
            QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &help);
        };
        // Checks the condition of the test first: if the text were not cut, a missing tooltip
        // would say nothing about the tooltips.
        QVERIFY(_cl_cutCellTips::cl_fIsCut(view, shown(grid.data(), 0, 0)));
        restOn(0);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), long_);
        // The tooltip of row 0 is still up, so its text has to change; visibility alone would
        // prove nothing here.
        restOn(2);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Hücrenin kendi açıklaması"));
        QVERIFY(!_cl_cutCellTips::cl_fIsCut(view, shown(grid.data(), 0, 1)));
        // The cell that fits comes last on purpose: a tooltip is showing at this point and must be
        // taken away. Asked first, the check would pass without the grid having done anything.
        restOn(1);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void fontAndColourCellsShowTheirSettings()
    {
        _cl_lmd_grid grid;
        _cl_TableCol *font = grid.cl_fAddColumn(QStringLiteral("Font"));
        font->cl_fSetKind(CellKind::Font);
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(12);
        // Font and colour live in the column's editor settings, not in the rows. That is why the
        // row below is added without texts and its cells still show both.
        font->cl_oEditor->cl_fSetFont(chosen);
        _cl_TableCol *colour = grid.cl_fAddColumn(QStringLiteral("Colour"));
        colour->cl_fSetKind(CellKind::Color);
        colour->cl_oEditor->cl_fSetColor(Qt::blue);
        grid.cl_fCreateTable();
        grid.cl_fAddRow({}, QString());

        // A font cell reads as family and point size, the size in brackets.
        QCOMPARE(shownText(&grid, 0, 0), QStringLiteral("DejaVu Sans (12)"));
        QCOMPARE(shown(&grid, 1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::blue));
        QCOMPARE(grid.cl_fCellColor(1, 0), QColor(Qt::blue));
        // Row 5 does not exist. The answer is a fully transparent black, which is still a valid
        // QColor, unlike the invalid one that a row of a column without a chosen colour gives in
        // colourChoiceAppliesToTheColumn.
        QCOMPARE(grid.cl_fCellColor(1, 5), QColor(0, 0, 0, 0));
    }

    void rowsTakeDefaultsAndDropExtraTexts()
    {
        _cl_lmd_grid grid;
        grid.cl_fAddColumn(QStringLiteral("A"))->cl_fSetDefaultText(QStringLiteral("defA"));
        grid.cl_fAddColumn(QStringLiteral("B"))->cl_fSetDefaultText(QStringLiteral("defB"));
        grid.cl_fCreateTable();
        // One text for two columns: the first column takes it and the second falls back on its
        // default, "defB".
        grid.cl_fAddRow({QStringLiteral("a")}, QStringLiteral("k1"));
        // Three texts for two columns: the surplus one is dropped and adds no column, as the empty
        // answer for column 2 shows.
        grid.cl_fAddRow({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("dropped")},
                        QStringLiteral("k2"));

        QCOMPARE(grid.cl_fCellText(0, 0), QStringLiteral("a"));
        QCOMPARE(grid.cl_fCellText(1, 0), QStringLiteral("defB"));
        QCOMPARE(grid.cl_fCellText(1, 1), QStringLiteral("y"));
        QCOMPARE(grid.cl_fCellText(2, 1), QString());
        // Reading past the last row gives an empty text, so a caller cannot tell a missing row
        // from an empty cell by this alone.
        QCOMPARE(grid.cl_fCellText(0, 7), QString());
        grid.cl_fSetCellText(0, 7, QStringLiteral("nowhere"), true); // no such row: nothing happens
        QCOMPARE(grid.cl_fRowCount(), 2);
    }

    void numericFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("decimals");
        // Empty when the text is to be refused; the test derives the expected return value from it
        // too.
        QTest::addColumn<QString>("formatted");

        // The number is set to the right in a field of the given digits: "12" in ten places has
        // eight blanks before it.
        QTest::newRow("padded") << "12" << 0.0 << 1000.0 << 10 << 0 << "        12";
        // Both limits belong to the range: 1000 is taken here and 1001 in the next row is not.
        QTest::newRow("upper limit") << "1000" << 0.0 << 1000.0 << 10 << 0 << "      1000";
        QTest::newRow("above range") << "1001" << 0.0 << 1000.0 << 10 << 0 << "";
        QTest::newRow("below range") << "-1" << 0.0 << 1000.0 << 10 << 0 << "";
        QTest::newRow("letter") << "x" << 0.0 << 1000.0 << 10 << 0 << "";
        QTest::newRow("trailing letter") << "12a" << 0.0 << 1000.0 << 10 << 0 << "";
        QTest::newRow("blanks around") << "  7 " << 0.0 << 1000.0 << 10 << 0 << "         7";
        // A whole number is taken as typed, beyond the 24 bits of a float too.
        QTest::newRow("beyond single precision") << "16777217" << 0.0 << 1e9 << 10 << 0 << "  16777217";
        // A cell without decimals takes no fraction: 2.5 is not rounded to a
        // number nobody typed.
        QTest::newRow("fraction without decimals") << "2.5" << 0.0 << 1000.0 << 10 << 0 << "";
        // What counts is the value, not the point in the text: 2.00 has no fraction, so a cell
        // without decimals takes it as 2, while 2.5 above is refused.
        QTest::newRow("zeros after the point") << "2.00" << 0.0 << 1000.0 << 10 << 0 << "         2";
        // The point and the decimals count towards the width: 1.5 becomes "1.50", four characters,
        // and two blanks fill it up to six.
        QTest::newRow("decimals") << "1.5" << -10.0 << 10.0 << 6 << 2 << "  1.50";
        // Reading a text as a double can succeed for "nan", and such a value is neither below the
        // minimum nor above the maximum, so a range check by those two comparisons would let it
        // through.
        QTest::newRow("not a number") << "nan" << -1e9 << 1e9 << 10 << 0 << "";
        QTest::newRow("default range")
            << "-3" << -9.223372036854776e18 << 9.223372036854776e18 << 10 << 0 << "        -3";
    }

    void numericFormat()
    {
        QFETCH(QString, text);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, digits);
        QFETCH(int, decimals);
        QFETCH(QString, formatted);

        // The editor is given a pointer to the settings, so they are declared first and outlive
        // it.
        _cl_CellEditor settings;
        settings.cl_fSetNumberFormat(min, max, digits, decimals);
        _cl_NumericEditor editor(&settings, nullptr);
        // The first way in: a text handed to the editor is formatted at once. When it is refused
        // the call answers false and the editor is left empty, which the next line checks.
        QCOMPARE(editor.cl_fSetFormattedText(text), !formatted.isEmpty());
        QCOMPARE(editor.text(), formatted);
        // The second way in: the text stands in the editor as if typed and is formatted on being
        // read. Both ways have to agree on each row.
        editor.setText(text);
        QCOMPARE(editor.cl_fFormattedText(), formatted);
    }

    // One edit through the view per row: what the page hears and what the cell keeps.
    void editCommit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("input"); // typed text, or the item to pick
        // What the page answers if it is asked. With heard false it is not asked, and this and the
        // page's value play no part.
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("heard");
        QTest::addColumn<QString>("pageValue");
        QTest::addColumn<QString>("after");

        QTest::newRow("text") << 1 << "old"
                              << "new" << false << true << "new"
                              << "new";
        QTest::newRow("text refused") << 1 << "old"
                                      << "new" << true << true << "new"
                                      << "old";
        // Every text reaches the page, a double quote too: the page takes it
        // or says why not.
        QTest::newRow("text with quote") << 1 << "old"
                                         << "a\"b" << false << true << "a\"b"
                                         << "a\"b";
        QTest::newRow("text with quote refused") << 1 << "old"
                                                 << "a\"b" << true << true << "a\"b"
                                                 << "old";
        // The test sets a maximum length of 4, so the editor stops taking letters after "abcd";
        // the page hears the short text and not a refusal.
        QTest::newRow("text too long") << 1 << "old"
                                       << "abcdef" << false << true << "abcd"
                                       << "abcd";
        QTest::newRow("numeric") << 2 << "1"
                                 << "12" << false << true << "        12"
                                 << "        12";
        // A number the cell cannot take never reaches the page (which once
        // heard an empty value and took it, emptying the cell): the cell
        // keeps its value and says why (aRefusedEntryStaysToBeMended).
        QTest::newRow("numeric out of range") << 2 << "1"
                                              << "1001" << false << false << ""
                                              << "1";
        // The page would refuse, but it is not asked: the cell's own reading of the number comes
        // first and turns "q" away.
        QTest::newRow("numeric letter refused") << 2 << "1"
                                                << "q" << true << false << ""
                                                << "1";
        // The comma becomes a point; a fraction where the cell shows no
        // decimals is no value of it (it is not rounded to 8).
        QTest::newRow("numeric comma") << 2 << "1"
                                       << "7,5" << false << false << ""
                                       << "1";
        // A hexadecimal number is taken by its value and stored in decimal: 0x10 is 16, set to the
        // right in ten places.
        QTest::newRow("numeric hexadecimal") << 2 << "1"
                                             << "0x10" << false << true << "        16"
                                             << "        16";
        QTest::newRow("numeric whole with a comma") << 2 << "1"
                                                    << "7,0" << false << true << "         7"
                                                    << "         7";
        QTest::newRow("combo pick") << 3 << "A"
                                    << "C" << false << true << "C"
                                    << "C";
        QTest::newRow("combo pick refused") << 3 << "A"
                                            << "C" << true << true << "C"
                                            << "A";
        // An editable combo also takes a text that is not in its list; "Zed" is none of A, B and
        // C.
        QTest::newRow("editable combo") << 5 << "A"
                                        << "Zed" << false << true << "Zed"
                                        << "Zed";
        QTest::newRow("editable combo quote") << 5 << "A"
                                              << "Z\"" << false << true << "Z\""
                                              << "Z\"";
        // An editor does open on a cell without a kind and takes the typing, but closing it tells
        // the page nothing and stores nothing.
        QTest::newRow("no kind") << 0 << "old"
                                 << "new" << false << false << ""
                                 << "old";
        // A check cell needs no input: the click alone turns "0" into "1" and "1" into "0".
        QTest::newRow("check on") << 4 << "0"
                                  << "" << false << true << "1"
                                  << "1";
        QTest::newRow("check off") << 4 << "1"
                                   << "" << false << true << "0"
                                   << "0";
        QTest::newRow("check refused") << 4 << "1"
                                       << "" << true << true << "0"
                                       << "1";
    }

    void editCommit()
    {
        QFETCH(int, kind);
        QFETCH(QString, before);
        QFETCH(QString, input);
        QFETCH(bool, refuse);
        QFETCH(bool, heard);
        QFETCH(QString, pageValue);
        QFETCH(QString, after);

        QScopedPointer<_cl_lmd_grid> grid(makeGrid(kind));
        _cl_TableCol *col = grid->cl_fColumns().first();
        // The expected values of the rows rest on these settings, which are given whatever the
        // kind: four characters at most, whole numbers from 0 to 1000 in ten places, and the items
        // A, B and C.
        col->cl_oEditor->cl_vMaxLength = 4;
        col->cl_oEditor->cl_fSetNumberFormat(0, 1000, 10, 0);
        col->cl_oEditor->cl_fSetComboItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        grid->cl_fCreateTable();
        // A neighbour in the row above the edited one. An edit that lands on the wrong row shows
        // either in this text or in the row and key that the page hears.
        grid->cl_fAddRow({QStringLiteral("other"), QStringLiteral("x")}, QStringLiteral("k0"));
        grid->cl_fAddRow({before, QStringLiteral("y")}, QStringLiteral("k1"));
        showGrid(grid.data());
        // Connected after the rows are in, so that the calls counted below come from the user's
        // edit.
        Page page(grid.data());
        page.refuse = refuse;

        if (kind == CellKind::Check) {
            // A check cell is toggled by the click and has no editor to open, so it takes its own
            // path here.
            clickCell(grid.data(), 0, 1);
        } else {
            QWidget *editor = openEditor(grid.data(), 0, 1);
            QVERIFY(editor);
            if (kind == CellKind::Combo) {
                auto *combo = qobject_cast<QComboBox *>(editor);
                QTRY_VERIFY(combo->view()->isVisible()); // the list opens at once
                // The item is looked up by its text, and its place in the open list comes from the
                // list's view, so the test picks it the way a user does.
                const QModelIndex item = combo->model()->index(combo->findText(input), 0);
                QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {},
                                  combo->view()->visualRect(item).center());
            } else {
                auto *line = qobject_cast<QLineEdit *>(editor);
                // The editable combo is no QLineEdit, so the first cast gave null and the field
                // inside the combo is taken. Its list is closed first; while it is open, the keys
                // and Return would go to the list.
                if (auto *combo = qobject_cast<QComboBox *>(editor)) {
                    combo->hidePopup();
                    line = combo->lineEdit();
                }
                QVERIFY(line);
                // The editor starts with the cell's text, so all of it is selected for the typing
                // to replace it and not add to it.
                line->selectAll();
                QTest::keyClicks(line, input);
                QTest::keyClick(line, Qt::Key_Return);
            }
        }
        QCoreApplication::processEvents(); // Return commits through a queued call

        // Exactly one call: Return and the closing of the editor that follows it must not announce
        // the same edit twice.
        QCOMPARE(page.calls.size(), heard ? 1 : 0);
        if (heard) {
            QCOMPARE(page.calls[0].value, pageValue);
            QCOMPARE(page.calls[0].row, 1);
            QCOMPARE(page.calls[0].col, 0);
            QCOMPARE(page.calls[0].key, QStringLiteral("k1"));
        }
        // Checks the stored text apart from what was heard: a refused edit reaches the page and
        // still leaves the old text in the cell.
        QCOMPARE(grid->cl_fCellText(0, 1), after);
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("other"));
    }

    // A text typed into a cell and refused with a reason, by the cell's own
    // reading of numbers or by the page at the cell, is not lost: the reason
    // stands under the cell, the cell keeps its value, and its editor opens
    // again with what was typed, for the user to mend; Escape leaves it.
    void aRefusedEntryStaysToBeMended_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pageReason"); // the page's refusal, none when empty
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("mended");
        QTest::addColumn<QString>("kept");
        // With no reason from the page, the refusal has to come from the cell itself, here because
        // 1001 lies above the limit of 1000.
        QTest::newRow("number beyond the cell") << int(CellKind::Numeric) << "1001"
                                                << ""
                                                << "Girilen değer 0 ile 1000 arasında olmalıdır!"
                                                << "0x10"
                                                << "        16";
        // A leading zero is refused and not dropped in silence; the reason names both the typed
        // 010 and the 10 to write instead.
        QTest::newRow("number with a leading zero") << int(CellKind::Numeric) << "010"
                                                    << ""
                                                    << "sayıyı baştaki sıfırlar olmadan yazınız: 010 değil 10"
                                                    << "10"
                                                    << "        10";
        QTest::newRow("number without its exponent") << int(CellKind::Numeric) << "1e"
                                                     << ""
                                                     << "sayının üssü eksik: 1e değil 1e3 gibi yazınız"
                                                     << "5"
                                                     << "         5";
        QTest::newRow("text the page refuses") << int(CellKind::Text) << "abc"
                                               << "Sayfa bunu almaz"
                                               << "Sayfa bunu almaz"
                                               << "ok"
                                               << "ok";
        // The reason quotes what was typed, which reads as markup.
        QTest::newRow("text the page refuses, quoted") << int(CellKind::Text) << "<b>x</b>"
                                                       << "Operand <b>x</b> yok"
                                                       << "Operand <b>x</b> yok"
                                                       << "ok"
                                                       << "ok";
    }
    void aRefusedEntryStaysToBeMended()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, pageReason);
        QFETCH(QString, reason);
        QFETCH(QString, mended);
        QFETCH(QString, kept);
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(kind));
        // The limits quoted in the first row's reason, 0 and 1000, come from here.
        grid->cl_fColumns().first()->cl_oEditor->cl_fSetNumberFormat(0, 1000, 10, 0);
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("1"), QStringLiteral("x")}, QStringLiteral("k0"));
        showGrid(grid.data());
        // Keyboard focus goes to the active window, and the test asks below which widget has it.
        QApplication::setActiveWindow(grid.data());
        QStringList heard;
        // Stands in for a page that gives reasons. It refuses just the text first typed, so that
        // the mended text can pass through the same connection later in the test.
        connect(grid.data(), &_cl_lmd_grid::cl_sCellValidate, this,
                [&](int col, int row, const QString &value, const QString &) {
                    heard << value;
                    if (!pageReason.isEmpty() && value == typed) {
                        // The reason and the refusal are two separate calls, both made while the
                        // signal is being delivered: the first puts the note at the cell, the
                        // second keeps the value out of it.
                        grid->cl_fTellRefusal(col, row, pageReason);
                        grid->cl_fSetEditAccepted(false);
                    }
                });
        QTableView *view = grid->cl_oView;
        // This index can be used to the end because the grid is neither sorted nor filtered and no
        // row is added or removed after this point.
        const QModelIndex cell = shown(grid.data(), 0, 0);
        auto *line = qobject_cast<QLineEdit *>(openEditor(grid.data(), 0, 0));
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);

        // Return is handled through a queued call, so the note is not there yet when the key has
        // been sent; hence the waiting comparison.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
        // The note reads as the reason stands, a quoted text's tags and all.
        auto *note = grid->window()->findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
        QVERIFY(note);
        // Compares what is really painted and not the label's text: a label that took the reason
        // for rich text would swallow <b> and </b>. Blanks are simplified because a wrapped line
        // may end where a blank stood.
        QCOMPARE(test::wordsPaintedBy(note), reason.simplified());
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("1"));
        // A refusal by the cell's own reading leaves the page without a call; a refusal by the
        // page means it heard the typed text once.
        QCOMPARE(heard, pageReason.isEmpty() ? QStringList() : QStringList{typed});
        QTRY_VERIFY(qobject_cast<QLineEdit *>(view->indexWidget(cell)));
        // The editor that took the typing has been closed and a new one opened in its place, so
        // the old pointer must not be used any more.
        line = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        QCOMPARE(line->text(), typed);
        // The user should be able to type on at once, so the reopened editor must also have the
        // keyboard.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(line));

        // Left as it stands, Escape ends the entry; the cell keeps its value.
        QTest::keyClick(line, Qt::Key_Escape);
        QTRY_VERIFY(!view->indexWidget(cell));
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("1"));

        // Mended, it is taken.
        view->setCurrentIndex(shown(grid.data(), 1, 0));
        // The current cell was moved to the other column first, so coming back to this one opens a
        // fresh editor, as it would for a user returning to the cell.
        line = qobject_cast<QLineEdit *>(openEditor(grid.data(), 0, 0));
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, mended);
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_VERIFY(!view->indexWidget(cell));
        // The mended text is stored in the cell's own form: "0x10" typed into the numeric cell is
        // kept as 16 with eight blanks before it.
        QCOMPARE(grid->cl_fCellText(0, 0), kept);
    }

    // A refusal that quotes a word wider than its note (a name typed without
    // a blank): the note breaks the word where the note ends and shows all
    // of it; no line runs past the note's edge, cut in the middle.
    void aLongWordOfARefusalShowsWholeInItsNote()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(int(CellKind::Text)));
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("1"), QStringLiteral("x")}, QStringLiteral("k0"));
        showGrid(grid.data());
        QApplication::setActiveWindow(grid.data());
        // One word without a blank, far wider than the note, so wrapping between words cannot
        // help. As the cell's kind is text and no maximum length is set, it reaches the page
        // whole.
        const QString typed =
            QStringLiteral("Pompa_istasyonu_2_giris_vanasi_acik_kalma_suresi_asildi_alarmi");
        const QString reason = QStringLiteral("Operand %1 yok").arg(typed);
        connect(grid.data(), &_cl_lmd_grid::cl_sCellValidate, this,
                [&](int col, int row, const QString &value, const QString &) {
                    if (value == typed) {
                        grid->cl_fTellRefusal(col, row, reason);
                        grid->cl_fSetEditAccepted(false);
                    }
                });
        QTableView *view = grid->cl_oView;
        view->setCurrentIndex(shown(grid.data(), 0, 0));
        auto *line = qobject_cast<QLineEdit *>(openEditor(grid.data(), 0, 0));
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, typed);
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
        auto *note = grid->window()->findChild<QLabel *>(QStringLiteral("lumeraRefusalNote"));
        QVERIFY(note);
        // The lines are read from the painting of the note, so it has to be on screen with its
        // final size.
        QTRY_VERIFY(note->isVisible());
        QString read;
        const QList<test::PaintedText> lines = test::textsPaintedBy(note);
        // More than one line proves that the text was wrapped; a single line would make the checks
        // in the loop say little about breaking the word.
        QVERIFY(lines.size() > 1);
        for (const test::PaintedText &painted : lines) {
            // Two checks for each line: the part that can be seen is as wide as the text itself,
            // and the text lies inside the note's contents. One pixel is allowed for rounding the
            // fractional text widths to whole pixels.
            QVERIFY2(painted.shown.width() >= painted.extent.width() - 1 &&
                         note->contentsRect().contains(painted.extent.toAlignedRect().adjusted(1, 1, -1, -1)),
                     qPrintable(painted.text));
            read += painted.text;
        }
        // Every letter of it, in its order.
        QCOMPARE(read.remove(QChar(0x200B)).remove(QLatin1Char(' ')),
                 QString(reason).remove(QLatin1Char(' ')));
    }

    // A cell's editor lies on the table's cells, which are light in either
    // theme (the operand table's 240 grey, the property grid's 220, white):
    // the frame of the keyboard on it stands out from those cells around it
    // and from the editor's own face by at least 3:1, and changes the cell's
    // edge by as much, as the window shows it with the theme's sheet. Before,
    // the dark theme's light blue gave 2.3 to 2.6:1 on these cells.
    void aCellEditorsFrameStandsOutFromTheLightCells_data()
    {
        // Two themes, three page sheets and three cell colours make 18 rows, each named after its
        // parts, such as "dark tageditor.css on #f0f0f0".
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("pageSheet"); // the sheet of the page the table is on
        QTest::addColumn<QColor>("cells");
        // The operand table, the data log, the parameters and the groups;
        // the property grid; the PID page.
        for (const char *theme : {"dark", "light"})
            for (const char *page : {"tageditor.css", "propertygrid.css", "simulator.css"})
                for (const QColor &cells : {QColor(240, 240, 240), QColor(220, 220, 220), QColor(Qt::white)})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 on %3").arg(theme, page, cells.name())))
                        << QString::fromLatin1(theme) << QString::fromLatin1(page) << cells;
    }

    void aCellEditorsFrameStandsOutFromTheLightCells()
    {
        QFETCH(QString, theme);
        QFETCH(QString, pageSheet);
        QFETCH(QColor, cells);
        // Each sheet with the pieces it shares with others put in, as the
        // program reads it.
        const auto sheet = [&theme](const QString &name) {
            // The sheets are looked for in a styles folder beside the test's executable, one
            // folder for each theme. A file that cannot be opened gives an empty text, which the
            // check after both sheets are set turns into a failure.
            const QString folder =
                QCoreApplication::applicationDirPath() + QStringLiteral("/styles/") + theme;
            QFile file(folder + QLatin1Char('/') + name);
            return file.open(QIODevice::ReadOnly)
                       ? StyleSheetPieces::cl_fExpand(folder, QString::fromUtf8(file.readAll()))
                       : QString();
        };
        // The window under the theme's sheet, the page under its own, as the
        // program sets them.
        QWidget window;
        // The sheet of the window reaches down to the page and the table, and the page's own sheet
        // adds to it; the frame seen is the result of both, so setting one alone would test
        // something the user never sees.
        window.setStyleSheet(sheet(QStringLiteral("app.css")));
        auto *page = new QWidget(&window);
        page->setStyleSheet(sheet(pageSheet));
        QVERIFY(!window.styleSheet().isEmpty() && !page->styleSheet().isEmpty());
        (new QVBoxLayout(&window))->addWidget(page);
        auto *layout = new QVBoxLayout(page);
        // Three text columns, so that the cell edited has cells on every side.
        _cl_lmd_grid *grid = makeGrid(int(CellKind::Text));
        grid->cl_fAddColumn(QStringLiteral("Note"))->cl_fSetWidth(100);
        // The layout gives the grid to the page as its child, and the page belongs to the window
        // on the stack, so the grid is not deleted by hand here.
        layout->addWidget(grid);
        // The colour is set on the columns before the table is created, like the other column
        // settings.
        for (_cl_TableCol *column : grid->cl_fColumns())
            column->cl_oCellBackground = cells;
        grid->cl_fCreateTable();
        // Five rows of three columns: the cell edited, column 1 of row 1, has neighbours on all
        // four sides, and column 2 of row 4 is far enough away for its open editor not to touch
        // the picture.
        for (int row = 0; row < 5; ++row)
            grid->cl_fAddRow({QStringLiteral("1"), QStringLiteral("x"), QString()},
                             QStringLiteral("k%1").arg(row));
        window.resize(grid->minimumWidth() + 40, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QTableView *view = grid->cl_oView;
        // The current cell (whose editor is open) far from the one edited.
        view->setCurrentIndex(shown(grid, 2, 4));
        const QModelIndex edited = shown(grid, 1, 1);
        const QRect cell = view->visualRect(edited);
        // The rectangle goes six pixels beyond the cell on each side, hence twelve more in width
        // and height, so the neighbouring cells are in the picture. It is given in the window's
        // coordinates, because the window is what is grabbed.
        const QRect around(view->viewport()->mapTo(&window, cell.topLeft() - QPoint(6, 6)),
                           cell.size() + QSize(12, 12));
        // Taken before the click. The later picture shows the same rectangle, so the two can be
        // compared pixel by pixel and differ by the editor.
        const QImage without = window.grab(around).toImage();
        // The user clicks the cell and types over its text.
        clickCell(grid, 1, 1);
        // The editor must also have the keyboard, since the frame measured is the one that shows
        // the focus.
        QTRY_VERIFY(view->indexWidget(edited) && view->indexWidget(edited)->hasFocus());
        QWidget *editor = view->indexWidget(edited);
        QTest::keyClicks(editor, QStringLiteral("y"));
        // The editor's place inside the picture: its position in the window less the corner of the
        // grabbed rectangle. An editor that fills its cell would begin at (6, 6).
        const QRect field(editor->mapTo(&window, QPoint()) - around.topLeft(), editor->size());
        const QImage with = window.grab(around).toImage();
        const test::KeyboardEdge edge = test::keyboardEdgeContrast(without, with, field);
        // On failure the message names the side of the frame, then how much the edge changed and
        // how much it stands out from what lies around it.
        QVERIFY2(edge.change >= 3.0 && edge.against >= 3.0,
                 qPrintable(QStringLiteral("%1: %2 / %3").arg(edge.side).arg(edge.change).arg(edge.against)));
    }

    // Moving the current cell opens editors; one left unchanged stores nothing,
    // so a value the editor could not show (out of range here) survives.
    void passingThroughACellChangesNothing()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Numeric));
        // The range is chosen so that the 5000 below lies outside it: its editor cannot show the
        // stored value, and writing back what the editor holds would lose it.
        grid->cl_fColumns().first()->cl_oEditor->cl_fSetNumberFormat(0, 1000, 10, 0);
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("5000"), QStringLiteral("a")}, QStringLiteral("k0"));
        grid->cl_fAddRow({QStringLiteral("7"), QStringLiteral("b")}, QStringLiteral("k1"));
        showGrid(grid.data());
        Page page(grid.data());

        // Each call makes another cell current and so closes the editor before it, within the
        // column first and then across to the text column.
        QVERIFY(openEditor(grid.data(), 0, 0));
        QVERIFY(openEditor(grid.data(), 0, 1));
        QVERIFY(openEditor(grid.data(), 1, 1));
        // Commits go through a queued call. Without handling the queue here, a wrong commit could
        // still be waiting when the calls are counted.
        QCoreApplication::processEvents();
        QVERIFY(page.calls.isEmpty());
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("5000"));
        QCOMPARE(grid->cl_fCellText(0, 1), QStringLiteral("7"));
    }

    void readOnlyCellsTakeNoEdit()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Check));
        // The whole column is closed to edits here, while the check cell is closed by itself
        // further down; the two differ in how they look.
        grid->cl_fColumns().at(1)->cl_fSetReadOnly(true);
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("0"), QStringLiteral("n")}, QStringLiteral("k"));
        showGrid(grid.data());
        Page page(grid.data());
        // Addresses a single cell by its shown row, so it has to come after the row is added.
        grid->cl_fSetCellReadOnly(0, 0, true);

        clickCell(grid.data(), 0, 0);
        // The same click turns "0" into "1" in editCommit; on a read-only cell it must leave the
        // text alone.
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("0"));
        QCOMPARE(shown(grid.data(), 0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(Qt::lightGray));
        // A read-only column takes no edit but keeps the plain background.
        QVERIFY(!openEditor(grid.data(), 1, 0));
        QCOMPARE(shown(grid.data(), 1, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(Qt::white));
        QVERIFY(page.calls.isEmpty());
    }

    void colourChoiceAppliesToTheColumn()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Color));
        grid->cl_fCreateTable();
        grid->cl_fAddRow({}, QStringLiteral("k0"));
        grid->cl_fAddRow({}, QStringLiteral("k1"));
        showGrid(grid.data());
        Page page(grid.data());

        // openEditor hands back the dialog, because for this kind the dialog is the cell's editor.
        auto *dialog = qobject_cast<QColorDialog *>(openEditor(grid.data(), 0, 1));
        QVERIFY(dialog);
        QCOMPARE(dialog->geometry().topLeft(), QPoint(40, 40));
        dialog->setCurrentColor(Qt::red);
        dialog->reject(); // a cancelled dialog changes nothing
        QVERIFY(page.calls.isEmpty());
        // Row 0 is asked although the dialog was opened on row 1, since a choice would show in
        // both; an invalid colour means that none has been chosen yet.
        QVERIFY(!grid->cl_fCellColor(0, 0).isValid());

        dialog = qobject_cast<QColorDialog *>(openEditor(grid.data(), 0, 1));
        QVERIFY(dialog);
        dialog->setCurrentColor(Qt::red);
        page.refuse = true; // announced after storing: a refusal does not undo it
        dialog->accept();
        QCOMPARE(page.calls.size(), 1);
        // The colour is not a text of the cell, so the page hears an empty value. The key still
        // tells on which row the dialog was opened, the second one.
        QCOMPARE(page.calls[0].value, QString());
        QCOMPARE(page.calls[0].key, QStringLiteral("k1"));
        // Chosen on row 1 and read on row 0: the colour belongs to the column, so its other rows
        // take it as well.
        QCOMPARE(grid->cl_fCellColor(0, 0), QColor(Qt::red));
        QCOMPARE(shown(grid.data(), 0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    }

    void fontChoiceIsStoredInTheSettings()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Font));
        grid->cl_fCreateTable();
        grid->cl_fAddRow({}, QStringLiteral("k0"));
        showGrid(grid.data());
        Page page(grid.data());

        auto *dialog = qobject_cast<QFontDialog *>(openEditor(grid.data(), 0, 0));
        QVERIFY(dialog);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(15);
        dialog->setCurrentFont(font);
        dialog->accept();
        QCOMPARE(page.calls.size(), 1);
        // The choice is read back as a font, and below as the cell's text; both come from the same
        // setting, while the row itself was added without any text.
        QCOMPARE(grid->cl_fCellFontValue(0, 0).pointSize(), 15);
        QCOMPARE(shownText(grid.data(), 0, 0), QStringLiteral("DejaVu Sans (15)"));
    }

    void imageFileChoice()
    {
        // Gives the dialog a real folder and a real file, removed again when the test ends. The
        // picture can be empty, as the test deals with its path and not with its contents.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("pump.png"));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::ImageFile));
        grid->cl_fColumns().first()->cl_oEditor->cl_vStartFolder = dir.path();
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("old.png")}, QStringLiteral("k0"));
        showGrid(grid.data());
        Page page(grid.data());

        auto *dialog = qobject_cast<QFileDialog *>(openEditor(grid.data(), 0, 0));
        QVERIFY(dialog);
        // Compared in canonical form, because the temporary folder may be reached through a
        // symbolic link and the dialog may name it differently.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
        dialog->reject();
        QVERIFY(page.calls.isEmpty());
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("old.png"));

        dialog = qobject_cast<QFileDialog *>(openEditor(grid.data(), 0, 0));
        QVERIFY(dialog);
        dialog->selectFile(picture);
        // QFileDialog declares accept() protected while QDialog has it public. The call through
        // the base still reaches the file dialog's own version, as accept() is virtual.
        static_cast<QDialog *>(dialog)->accept();
        QCOMPARE(page.calls.size(), 1);
        QCOMPARE(QFileInfo(page.calls[0].value).canonicalFilePath(), QFileInfo(picture).canonicalFilePath());
        // The cell keeps exactly the text the page heard, not a path put into another form on the
        // way.
        QCOMPARE(grid->cl_fCellText(0, 0), page.calls[0].value);
    }

    void imageLibraryChoice()
    {
        // The factory holds for the whole program and not just for this grid, so it is taken back
        // at the end of the test.
        ImageLibraryDialog::cl_fSetFactory([] { return new FakeLibrary; });
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::ImageLibrary));
        // The data folder and the project file from which the paths for the library dialog are
        // made.
        grid->cl_fColumns().first()->cl_oEditor->cl_fSetImagePaths(QStringLiteral("/data/"),
                                                                   QStringLiteral("/proj/p.lmd"));
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("<PROJEPATH>a.png")}, QStringLiteral("k0"));
        showGrid(grid.data());
        Page page(grid.data());

        FakeLibrary::chosen = QStringLiteral("<DATAPATH>scada_data/lib/b.png");
        // FakeLibrary has no Q_OBJECT macro of its own, so qobject_cast cannot single it out;
        // dynamic_cast can.
        auto *dialog = dynamic_cast<FakeLibrary *>(openEditor(grid.data(), 0, 0));
        QVERIFY(dialog);
        // The library folder is built from the data folder, "/data/" giving
        // "/data/scada_data/lib". The project path is passed on as it is, and so is the cell's
        // text with its <PROJEPATH> mark still in it.
        QCOMPARE(FakeLibrary::paths,
                 QStringList({QStringLiteral("/data/scada_data/lib"), QStringLiteral("/proj/p.lmd"),
                              QStringLiteral("<PROJEPATH>a.png")}));
        dialog->accept();
        // The mark in the chosen path is stored as it stands; it is not replaced by the real
        // folder.
        QCOMPARE(grid->cl_fCellText(0, 0), FakeLibrary::chosen);
        QCOMPARE(page.calls.size(), 1);
        QCOMPARE(page.calls[0].value, FakeLibrary::chosen);

        // A path with a double quote is refused by the same check as a typed
        // text: the page hears nothing, the cell keeps its image, the user is told.
        FakeLibrary::chosen = QStringLiteral("/data/scada_data/lib/a\"b.png");
        dialog = dynamic_cast<FakeLibrary *>(openEditor(grid.data(), 0, 0));
        QVERIFY(dialog);
        dialog->accept();
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("<DATAPATH>scada_data/lib/b.png"));
        QCOMPARE(page.calls.size(), 1);
        // The message is found as a child of the grid. It does not block, or the test would not
        // get past accept() above.
        auto *told = grid->findChild<QMessageBox *>();
        QVERIFY(told);
        QVERIFY(told->isVisible());
        QVERIFY(told->text().contains(FakeLibrary::chosen));
        told->close();

        // The page may refuse a pick like any edit; the cell keeps its image.
        page.refuse = true;
        FakeLibrary::chosen = QStringLiteral("/data/scada_data/lib/c.png");
        dialog = dynamic_cast<FakeLibrary *>(openEditor(grid.data(), 0, 0));
        QVERIFY(dialog);
        dialog->accept();
        // Two calls and not one: this time the page was asked and refused, whereas the path with
        // the quote did not get as far as the page.
        QCOMPARE(page.calls.size(), 2);
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("<DATAPATH>scada_data/lib/b.png"));
        page.refuse = false;

        // Confirming without a pick takes the picture off: the page hears the
        // empty text and the cell empties.
        FakeLibrary::chosen.clear();
        dialog = dynamic_cast<FakeLibrary *>(openEditor(grid.data(), 0, 0));
        QVERIFY(dialog);
        dialog->accept();
        QCOMPARE(page.calls.size(), 3);
        // The third call, after the first pick and the one refused.
        QCOMPARE(page.calls[2].value, QString());
        QCOMPARE(grid->cl_fCellText(0, 0), QString());

        // Cancelling stores nothing and tells the page nothing.
        grid->cl_fSetCellText(0, 0, QStringLiteral("<PROJEPATH>a.png"), true);
        FakeLibrary::chosen = QStringLiteral("/data/scada_data/lib/d.png");
        dialog = dynamic_cast<FakeLibrary *>(openEditor(grid.data(), 0, 0));
        QVERIFY(dialog);
        dialog->reject();
        QCOMPARE(page.calls.size(), 3);
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("<PROJEPATH>a.png"));
        ImageLibraryDialog::cl_fSetFactory(nullptr);
    }

    void filterKeepsSubstringsIgnoringCase()
    {
        // Not sortable, so the rows keep the order in which they were added and the lists below
        // show the work of the filters alone.
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Numeric, false, true));
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("        12"), QStringLiteral("xABy")}, QStringLiteral("k0"));
        grid->cl_fAddRow({QStringLiteral("         5"), QStringLiteral("a-b")}, QStringLiteral("k1"));
        grid->cl_fAddRow({QStringLiteral("       120"), QStringLiteral("ab")}, QStringLiteral("k2"));

        // The filter works as soon as its text changes; no key press and no round of events is
        // needed. "ab" finds "xABy" and "ab" but not "a-b", where the letters are apart.
        grid->cl_fColumns().at(1)->cl_oFilterEdit->setText(QStringLiteral("ab"));
        QCOMPARE(columnTexts(grid.data(), 1), QStringList({QStringLiteral("xABy"), QStringLiteral("ab")}));
        // Numbers filter as shown, without their padding blanks.
        grid->cl_fColumns().at(0)->cl_oFilterEdit->setText(QStringLiteral("12"));
        QCOMPARE(columnTexts(grid.data(), 1), QStringList({QStringLiteral("xABy"), QStringLiteral("ab")}));
        grid->cl_fColumns().at(0)->cl_oFilterEdit->setText(QStringLiteral("120"));
        QCOMPARE(columnTexts(grid.data(), 1), QStringList({QStringLiteral("ab")}));
        // No wildcards or patterns.
        grid->cl_fColumns().at(0)->cl_oFilterEdit->clear();
        // As a pattern "a.b" would match "a-b", since the point stands for any character. Taken
        // literally it is found in none of the texts.
        grid->cl_fColumns().at(1)->cl_oFilterEdit->setText(QStringLiteral("a.b"));
        QCOMPARE(grid->cl_fRowCount(), 0);

        // Empties the filters of both columns at once; all three rows are back in their first
        // order.
        grid->cl_fClearFilters();
        QCOMPARE(columnTexts(grid.data(), 1),
                 QStringList({QStringLiteral("xABy"), QStringLiteral("a-b"), QStringLiteral("ab")}));
    }

    void sortingComparesShownValues()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Numeric, true));
        // Zeros are blanked to show that an empty-looking cell still sorts by its value, between
        // -3.5 and 2.5.
        grid->cl_fColumns().first()->cl_fSetBlankZero(true);
        grid->cl_fCreateTable();
        for (const char *value : {"       100", "        20", "   -3.5000", "0", "    2.5000"})
            grid->cl_fAddRow({QString::fromLatin1(value)}, QString());
        // No sort was asked for: a sortable grid keeps its rows in rising order of the first
        // column as they are added. By character code the padded texts would instead run 20, 100,
        // 2.5, -3.5, 0.
        QCOMPARE(columnTexts(grid.data(), 0),
                 QStringList({QStringLiteral("   -3.5000"), QStringLiteral("0"), QStringLiteral("    2.5000"),
                              QStringLiteral("        20"), QStringLiteral("       100")}));
        grid->cl_oView->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(grid->cl_fCellText(0, 0), QStringLiteral("       100"));
    }

    // After a sort and a filter every accessor means the row on screen.
    void accessorsAddressShownRows()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Text, true, true));
        grid->cl_fCreateTable();
        Page page(grid.data());
        const QStringList names{QStringLiteral("bx"), QStringLiteral("d"), QStringLiteral("ax"),
                                QStringLiteral("cx"), QStringLiteral("e")};
        // The second column holds the same name in capitals and the key repeats it as well, so
        // each answer below tells which row it came from.
        for (const QString &name : names)
            grid->cl_fAddRow({name, name.toUpper()}, QStringLiteral("key-") + name);
        showGrid(grid.data());

        grid->cl_oView->sortByColumn(0, Qt::DescendingOrder);
        grid->cl_fColumns().first()->cl_oFilterEdit->setText(QStringLiteral("x"));
        // Shown: cx, bx, ax.
        QCOMPARE(grid->cl_fRowCount(), 3);
        QCOMPARE(columnTexts(grid.data(), 0),
                 QStringList({QStringLiteral("cx"), QStringLiteral("bx"), QStringLiteral("ax")}));
        QCOMPARE(grid->cl_fCellText(1, 0), QStringLiteral("CX"));

        // Shown row 1 is bx, although it was added first and would be row 0 by order of entry.
        grid->cl_fSetCellText(1, 1, QStringLiteral("changed"), true);
        QCOMPARE(grid->cl_fCellText(1, 1), QStringLiteral("changed"));
        // Row 2 on screen is ax; its cell turns grey, while that of cx in row 0 stays white.
        grid->cl_fSetRowReadOnly(2, true);
        QCOMPARE(shown(grid.data(), 1, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(Qt::lightGray));
        QCOMPARE(shown(grid.data(), 1, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(Qt::white));

        // A user edit reports the shown row and its key.
        QWidget *editor = openEditor(grid.data(), 1, 0);
        QVERIFY(editor);
        auto *line = qobject_cast<QLineEdit *>(editor);
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("edited"));
        QTest::keyClick(line, Qt::Key_Return);
        // The commit is queued, so the page has heard nothing until the events are handled.
        QCoreApplication::processEvents();
        QCOMPARE(page.calls.size(), 1);
        QCOMPARE(page.calls[0].row, 0);
        QCOMPARE(page.calls[0].key, QStringLiteral("key-cx"));
        // The edit is in the second column, which neither sorts nor filters here, so the row stays
        // at the top and can still be read as row 0.
        QCOMPARE(grid->cl_fCellText(1, 0), QStringLiteral("edited"));

        // The current row is the row on screen, and removing it removes that row.
        grid->cl_fSelectRow(1);
        QCOMPARE(grid->cl_fCurrentRow(), 1);
        // Row 1 is bx, so cx and ax remain. The answer says whether there was a current row to
        // remove.
        QVERIFY(grid->cl_fRemoveCurrentRow());
        QCOMPARE(columnTexts(grid.data(), 0), QStringList({QStringLiteral("cx"), QStringLiteral("ax")}));

        // A new row reports where it is shown; a row the filter hides reports -1.
        QCOMPARE(grid->cl_fAddRow({QStringLiteral("zx")}, QStringLiteral("key-zx")), 0);
        // Without an x in it, "bb" fails the filter. The row is stored all the same and appears
        // once the filters are cleared below; -1 means not shown, not refused.
        QCOMPARE(grid->cl_fAddRow({QStringLiteral("bb")}, QStringLiteral("key-bb")), -1);
        grid->cl_fClearFilters();
        QCOMPARE(columnTexts(grid.data(), 0),
                 QStringList({QStringLiteral("zx"), QStringLiteral("e"), QStringLiteral("d"),
                              QStringLiteral("cx"), QStringLiteral("bb"), QStringLiteral("ax")}));
        grid->cl_fRemoveAllRows();
        QCOMPARE(grid->cl_fRowCount(), 0);
        // With no rows left there is no current row: the answer is -1, and removing the current
        // row does nothing and says so.
        QCOMPARE(grid->cl_fCurrentRow(), -1);
        QVERIFY(!grid->cl_fRemoveCurrentRow());
    }

    void pageRebuildingDuringValidationIsSafe()
    {
        QScopedPointer<_cl_lmd_grid> grid(makeGrid(CellKind::Check));
        grid->cl_fCreateTable();
        grid->cl_fAddRow({QStringLiteral("0"), QStringLiteral("a")}, QStringLiteral("k0"));
        showGrid(grid.data());
        // A plain pointer for the slot to copy; the scoped pointer itself cannot be copied and
        // still owns the grid.
        _cl_lmd_grid *g = grid.data();
        // The page throws away the row being edited while the grid is still in the middle of that
        // edit, and puts another with the same key in its place. After the signal the grid must
        // not go on working with the old row.
        connect(g, &_cl_lmd_grid::cl_sCellValidate, this, [g](int, int, QString, QString) {
            g->cl_fRemoveAllRows();
            g->cl_fAddRow({QStringLiteral("0"), QStringLiteral("rebuilt")}, QStringLiteral("k0"));
        });
        clickCell(g, 0, 0);
        QCOMPARE(g->cl_fCellText(1, 0), QStringLiteral("rebuilt"));
        // The click was about to store "1". It belonged to the row that is gone, so the new row
        // keeps its "0" although it stands in the same place under the same key.
        QCOMPARE(g->cl_fCellText(0, 0), QStringLiteral("0"));
    }

    void widthIsFiftyPlusTruncatedColumnWidths()
    {
        _cl_lmd_grid grid;
        // Each width loses its fraction before it is added: 10.7 and 20.9 count as 10 and 20,
        // together 30, where adding first would give 31.
        grid.cl_fAddColumn(QStringLiteral("A"))->cl_fSetWidth(10.7);
        grid.cl_fAddColumn(QStringLiteral("B"))->cl_fSetWidth(20.9);
        grid.cl_fAddColumn(QStringLiteral("C"))->cl_fSetTextHidden(true);
        grid.cl_fCreateTable();
        // Of the 81, the first two columns make 30; the rest is the fixed part and the third
        // column, which was given no width. Minimum and maximum are equal, so a layout cannot
        // stretch the grid.
        QCOMPARE(grid.minimumWidth(), 81);
        QCOMPARE(grid.maximumWidth(), 81);
        QCOMPARE(grid.cl_oView->columnWidth(0), 10);
        // A width set by hand replaces the one worked out from the columns, and it too is cut to a
        // whole number and not rounded.
        grid.cl_fSetFixedWidth(300.9);
        QCOMPARE(grid.maximumWidth(), 300);
    }

    void headersComeFromTheColumns()
    {
        _cl_lmd_grid grid;
        _cl_TableCol *col = grid.cl_fAddColumn(QStringLiteral("Ad"));
        // The one header setting the test makes; the bold Arial checked below is what a column has
        // when nothing is said about its font.
        col->cl_oHeaderBackground = QBrush(Qt::yellow);
        grid.cl_fCreateTable();
        QAbstractItemModel *model = grid.cl_oView->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Ad"));
        QVERIFY(model->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().family(),
                 QStringLiteral("Arial"));
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(Qt::yellow));
        // Rows have no heading at all: the model gives no value for them and the view hides the
        // header that would show it.
        QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
        QVERIFY(grid.cl_oView->verticalHeader()->isHidden());
    }
};

// TestGrid is declared with Q_OBJECT in a source file and not in a header, so the generated
// meta-object code has to be included right after this line; without it the test would not link.
LUMERA_TEST_MAIN(TestGrid)
#include "tst_grid.moc"

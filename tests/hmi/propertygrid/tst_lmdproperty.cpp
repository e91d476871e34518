// The object property grid over a property bag: which rows it shows, which
// editor each value gets, how an edit typed, ticked or picked in the image
// library lands in the bag, and how it follows the object it shows.

#include "core/globalenv.h"
#include "core/objeproperties.h"
#include "core/objeproperty.h"
#include "core/operandmanager.h"
#include "core/refusalnote.h"
#include "hmi/propertygrid/libraryview.h"
#include "hmi/propertygrid/lmdproperty.h"
#include "tables/grid/celleditor.h"
#include "tables/grid/lmd_grid.h"
#include "tables/grid/lmd_tableview.h"
#include "tables/grid/lmdmodel.h"
#include "tables/grid/tablecol.h"
#include "tests/hmi/propertygrid/propertygridfixture.h"
#include "tests/support/entrycontrast.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testenvironment.h"
#include "tests/support/typedtextcases.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

using namespace lumera;

namespace {

// One property of a test bag, written "name|kind|value|hidden|group|label|hint";
// the missing tail fields are empty.
_cl_objeProperty *addProperty(_cl_ObjeProperties &bag, const QString &line)
{
    // QStringList::value gives an empty string for an index past the end, so a short line needs no
    // length check: "Boyut_en|int|40" yields three filled fields and four empty ones. The
    // separator cannot be escaped, so no field of a test property may hold a '|'.
    const QStringList f = line.split(QLatin1Char('|'));
    // The property's name goes in twice, as the first and the fourth argument, and the hidden flag
    // stays the text it was written as. An absent flag therefore arrives as an empty string, not
    // as "0"; the tests show both as visible.
    _cl_objeProperty *p =
        bag.cl_fAddProperty(f.value(0), f.value(1), f.value(2), f.value(0), f.value(3), QString());
    // One entry per list means that a text exists for language index 0 alone. Field 4 becomes the
    // group heading and field 5 the row's label: "Boyut_boy|real|30||Boyut|Boy" is shown as the
    // group row "Boyut" with "Boy" = 30 below it.
    p->cl_vLangCaptions = QStringList{f.value(4)};
    p->cl_vLangNames = QStringList{f.value(5)};
    p->cl_vLangHints = QStringList{f.value(6)};
    // The text an object shows holds lines, as the shipped library marks it.
    p->cl_vHoldsLines = f.value(0) == QStringLiteral("Yazı_text");
    return p;
}

// The bag of the grid's first acceptance check: a pump, sized and filled.
void fillSampleBag(_cl_ObjeProperties &bag)
{
    // Hidden with flag 1, so it has no row of its own, yet its value fills the title "Obje :
    // Pompa". The grid rows of this bag are 0 title, 1 Boyut, 2 Boy, 3 En, 4 Doldurma, 5 Renk.
    // rowLooks relies on those numbers, so a property added here can shift the heading rows it
    // checks.
    addProperty(bag, QStringLiteral("Obje_tipad|text|Pompa|1"));
    addProperty(bag, QStringLiteral("Boyut_boy|real|30||Boyut|Boy|Yükseklik"));
    addProperty(bag, QStringLiteral("Boyut_en|int|40||Boyut|En|Genişlik"));
    addProperty(bag, QStringLiteral("Doldurma_renk|color|#ff0000||Doldurma|Renk|Dolgu rengi"));
}

// A manager over its own slots, with the lists the combo editors are fed from.
struct Project
{
    // Declared ahead of the manager because members are built in declaration order and destroyed
    // in reverse: the manager receives a pointer that already exists, and the array is still there
    // while the manager is being destroyed. The unique_ptr frees the array of pointers, not what
    // the pointers refer to.
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};

    Project()
    {
        // The three types matter to the tests. Seviye and Motor are the names the operand combo is
        // expected to offer, while Sabit, of type "Sbt", is there to be left out. Motor as a Bit
        // and Seviye as a Word or a Real also make the matching and clashing pairs of the web
        // address tests.
        manager.cl_fGetOrCreateOperand(QStringLiteral("Seviye"))->cl_vDataType = QStringLiteral("Word");
        manager.cl_fGetOrCreateOperand(QStringLiteral("Sabit"))->cl_vDataType = QStringLiteral("Sbt");
        manager.cl_fGetOrCreateOperand(QStringLiteral("Motor"))->cl_vDataType = QStringLiteral("Bit");
        // Refreshed after the operands exist and have their types, since the operand editor's
        // expected list depends on both the names and the types.
        manager.cl_fRefreshCompleter();
        // The empty first entry is deliberate data: the page combo is expected to offer it as a
        // choice, ahead of "Ana" and "Alarm".
        manager.cl_vSayfaListesi = QStringList{QString(), QStringLiteral("Ana"), QStringLiteral("Alarm")};
        // Of each group and of the device below, just the first field reaches a combo: the tests
        // expect "Kume1", "Kume2" and "Plc1" as both the item and the stored value.
        manager.cl_vMesajKumeListesi = {{QStringLiteral("Kume1"), QStringLiteral("cl_vKumeNo0"), 1},
                                        {QStringLiteral("Kume2"), QStringLiteral("cl_vKumeNo1"), 2}};
        manager.cl_vScadaCihazlari = {{QStringLiteral("Plc1"), QStringLiteral("00:11"), QStringLiteral("x")}};
    }
};

} // namespace

// Each test builds its own bag and grid, but the picture folders and the project are made once and
// shared by them all. A test that changes an operand or a list of the project has to put it back,
// on failure too, or the tests after it start from other data. Bags are declared before the grid
// showing them, so at the end of a test the grid goes first.
class TestLmdProperty : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase and deleted in cleanupTestCase. They are plain pointers because they
    // must not exist before the test library has started the run; no test may delete or replace
    // them.
    lumera::test::PictureFolders *folders = nullptr;
    Project *project = nullptr;

    // A shown grid in a side panel 320 pixels wide.
    struct Shown
    {
        // Owns the grid through Qt's parent link: destroying the panel deletes its child, so Shown
        // needs no destructor and the grid pointer below must not be deleted by a test.
        QWidget panel;
        _cl_lmdproperty *grid;
        explicit Shown(_cl_operandManager *manager)
        {
            // The panel gets its size before the grid is built, because the grid takes its value
            // column's width from its parent: columnsAndWidths expects 320 - 180 = 140 right after
            // construction.
            panel.resize(320, 600);
            grid = new _cl_lmdproperty(manager, &panel);
            grid->resize(320, 600);
            panel.show();
        }
    };

    // The tables are reached through two public members, the grid's table and the table's view.
    // Mouse events, spans and open editors belong to the view, while cell texts and columns are
    // asked of the table.
    static _cl_lmd_tableview *view(_cl_lmdproperty *grid) { return grid->cl_oTable->cl_oView; }

    // Column first, then row, as in the table's own cl_fCellText, whereas
    // QAbstractItemModel::index takes the row first. The swap happens here. The returned cell
    // belongs to the present rows, so fetch it again after the grid has been given an object anew.
    static _cl_lmdCellData *cell(_cl_lmdproperty *grid, int col, int row)
    {
        return _cl_lmdModel::cl_fCellOf(view(grid)->model()->index(row, col));
    }

    // Passes the display data through cl_fDisplayText, the form meant for the user's eyes, where
    // rows() reads the cell's text by cl_fCellText. The password test needs this one, since it
    // checks what can be read on the screen.
    static QString shownText(_cl_lmdproperty *grid, int col, int row)
    {
        return _cl_lmdModel::cl_fDisplayText(view(grid)->model()->index(row, col).data(Qt::DisplayRole));
    }

    // Each row as "H:text" for a title or group row, "R:label=value" otherwise.
    static QStringList rows(_cl_lmdproperty *grid)
    {
        // The title and the group rows share the row key "baslik", and a property's row has the
        // property's name as its key. The key, not the text, decides the prefix, so a property
        // whose label looks like a heading would still be listed with "R:".
        QStringList out;
        for (int row = 0; row < grid->cl_oTable->cl_fRowCount(); ++row) {
            if (cell(grid, 0, row)->cl_vRowKey == QLatin1String("baslik"))
                out << QStringLiteral("H:") + grid->cl_oTable->cl_fCellText(0, row);
            else
                out << QStringLiteral("R:%1=%2").arg(grid->cl_oTable->cl_fCellText(0, row),
                                                     grid->cl_oTable->cl_fCellText(1, row));
        }
        return out;
    }

    // Gives the first row with the key, or -1 when there is none, as for a hidden property. Tests
    // look rows up by name because the grid orders them by name, not in the order of adding, and
    // puts group rows between them. "baslik" would find the title row, as several rows carry that
    // key.
    static int rowOf(_cl_lmdproperty *grid, const QString &key)
    {
        for (int row = 0; row < grid->cl_oTable->cl_fRowCount(); ++row)
            if (cell(grid, 0, row)->cl_vRowKey == key)
                return row;
        return -1;
    }

    // Sends a real click to the viewport, the widget in which an item view receives its mouse
    // events and to which visualRect's coordinates refer. Sent to the view itself, the point would
    // be off by the header's height. The cell has to lie in the visible part of the table.
    static void clickCell(_cl_lmdproperty *grid, int col, int row)
    {
        const QRect rect = view(grid)->visualRect(view(grid)->model()->index(row, col));
        QTest::mouseClick(view(grid)->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Clicks a value cell, which opens its editor as the user sees it.
    static QWidget *openValueEditor(_cl_lmdproperty *grid, int row)
    {
        // The return value is the widget the view holds for that cell, or null when the click
        // opened none, as on a group row. Its class depends on the property: a QLineEdit for typed
        // text, a QComboBox for a list, a _cl_libraryview for a picture. Callers therefore cast it
        // with qobject_cast and check the result.
        clickCell(grid, 1, row);
        return view(grid)->indexWidget(view(grid)->model()->index(row, 1));
    }

    // visualItemRect is given in the viewport's coordinates, so the click goes to the viewport and
    // lands on the middle of the item. The item must be one of this list and scrolled into view.
    static void clickItem(QListWidget *list, QListWidgetItem *item)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    // In an open library dialog: a folder, then a picture of it, then OK.
    static void pickInLibrary(_cl_libraryview *dialog, const QString &folder, const QString &file)
    {
        // The lists and the button are found by object name, so renaming a widget in the dialog
        // breaks these lookups at run time and not at compile time.
        auto *folderList = dialog->findChild<QListWidget *>(QStringLiteral("list_dizinler"));
        auto *fileList = dialog->findChild<QListWidget *>(QStringLiteral("listWidget"));
        clickItem(folderList, folderList->findItems(folder, Qt::MatchExactly).value(0));
        // The file is looked up in the dialog's own picture records and its position there is used
        // as the row of the list widget, so both must keep the same order. Selecting the folder
        // has to come first, because the records searched are those of the folder now shown.
        int row = 0;
        while (row < dialog->cl_oPicItems.size() && dialog->cl_oPicItems.at(row).cl_vFileName != file)
            ++row;
        // QVERIFY2 leaves just this helper when it fails; the calling test is marked as failed but
        // runs on with the dialog still open. The file name is passed along so the report tells
        // which pick was missing.
        QVERIFY2(row < dialog->cl_oPicItems.size(), qPrintable(file));
        clickItem(fileList, fileList->item(row));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // Made before any test needs a path: the folder "tirnak" gets a picture whose name holds a
        // double quote, the one name that pictureFromTheLibraryDialog expects to be refused.
        folders = new lumera::test::PictureFolders;
        folders->addFolder(QStringLiteral("tirnak"), {QStringLiteral("a\"b.png")});
        project = new Project;
        // Makes _cl_libraryview the dialog an image cell opens. Without it the tests that cast the
        // opened widget to that class would fail at their first check.
        _cl_libraryview::cl_fRegister();
    }

    void cleanupTestCase()
    {
        // The registration made in initTestCase is global, so it is taken back here before the
        // project and the folders go.
        ImageLibraryDialog::cl_fSetFactory(nullptr);
        delete project;
        delete folders;
    }

    // The rows a bag gives, in the bag's name order under its group rows.
    void rowsFromABag_data()
    {
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QStringList>("expected");

        // The title takes its text from the hidden Obje_tipad, and a group heading is written once
        // for neighbours of the same group: Boy and En stand together under a single "Boyut".
        QTest::newRow("sample bag") << QStringList{"Obje_tipad|text|Pompa|1", "Boyut_boy|real|30||Boyut|Boy",
                                                   "Boyut_en|int|40||Boyut|En",
                                                   "Doldurma_renk|color|#ff0000||Doldurma|Renk"}
                                    << QStringList{"H:Obje : Pompa", "H:Boyut",    "R:Boy=30",
                                                   "R:En=40",        "H:Doldurma", "R:Renk=#ff0000"};
        // A heading is written whenever the group differs from the row before, without gathering
        // members from further down. In name order the groups run Boyut, Renk, Boyut, so "Boyut"
        // appears twice. The title stays "Obje : " because the bag has no Obje_tipad.
        QTest::newRow("group interrupted in name order")
            << QStringList{"A_1|text|a||Boyut|A", "B_1|text|b||Renk|B", "C_1|text|c||Boyut|C"}
            << QStringList{"H:Obje : ", "H:Boyut", "R:A=a", "H:Renk", "R:B=b", "H:Boyut", "R:C=c"};
        // Flags "1" and "2" both hide a row, and the kinds bool and imaj are left out even with
        // flag "0". Just E_sayi remains. No heading "G" appears, so a group whose members are all
        // hidden leaves no empty title behind.
        QTest::newRow("hidden, bool and picture kinds left out")
            << QStringList{"A_gizli1|text|x|1|G|A", "B_gizli2|text|y|2|G|B", "C_evet|bool|1|0||C",
                           "D_resim|imaj|lamp.png|0||D", "E_sayi|int|7|0||E"}
            << QStringList{"H:Obje : ", "R:E=7"};
        // The shown value is a number read from the stored text. "12abc" and "x" are no numbers
        // and show as 0, " 5 " loses its spaces, and 1234567 as a real is cut to six significant
        // digits, 1.23457e+06. Properties without a group stand directly under the title.
        QTest::newRow("shown values by kind")
            << QStringList{"A|int|12abc|||A", "B|real|1234567|||B",    "C|real|0.1|||C",
                           "D|real|x|||D",    "E|text|iki kelime|||E", "F|int| 5 |||F"}
            << QStringList{"H:Obje : ",      "R:A=0", "R:B=1.23457e+06", "R:C=0.1", "R:D=0",
                           "R:E=iki kelime", "R:F=5"};
    }

    void rowsFromABag()
    {
        QFETCH(QStringList, properties);
        QFETCH(QStringList, expected);

        _cl_ObjeProperties bag;
        for (const QString &line : qAsConst(properties))
            addProperty(bag, line);
        Shown shown(&project->manager);
        // The spy is attached before the object is set, since the signal is raised during that
        // call. Exactly one is expected however many rows the bag gives.
        QSignalSpy showing(shown.grid, &_cl_lmdproperty::cl_sPropertyGoster);
        shown.grid->cl_fSetObject(&bag);
        QCOMPARE(rows(shown.grid), expected);
        QCOMPARE(showing.size(), 1);
        QCOMPARE(shown.grid->cl_fObject(), &bag);
    }

    // Title and group rows span both columns, bold, centred and read-only; a
    // property's label cell carries its hint.
    void rowLooks()
    {
        _cl_ObjeProperties bag;
        fillSampleBag(bag);
        Shown shown(&project->manager);
        shown.grid->cl_fSetObject(&bag);
        _cl_lmdproperty *grid = shown.grid;

        // Rows 0, 1 and 4 are the title, "Boyut" and "Doldurma" of the sample bag. Both columns
        // are checked although the span hides the second, because its cell still exists in the
        // model and must refuse edits as well.
        for (int row : {0, 1, 4}) {
            QCOMPARE(view(grid)->columnSpan(row, 0), 2);
            for (int col = 0; col < 2; ++col) {
                QVERIFY(cell(grid, col, row)->cl_vReadOnly);
                // 75 is QFont::Bold on Qt 5's weight scale.
                QCOMPARE(cell(grid, col, row)->cl_oFont.weight(), 75);
                // Qt's alignment flags: 132 is 0x80 + 0x04, centred both ways. Further down, 130
                // is 0x80 + 0x02 for a label set to the right and 129 is 0x80 + 0x01 for a value
                // set to the left, so the two texts meet at the column border.
                QCOMPARE(cell(grid, col, row)->cl_vAlignment, 132);
            }
        }
        const int en = rowOf(grid, QStringLiteral("Boyut_en"));
        // A span of 1 is an ordinary cell. This guards against a heading's span staying on a
        // property row, which would cover the value and leave nothing to click.
        QCOMPARE(view(grid)->columnSpan(en, 0), 1);
        QCOMPARE(view(grid)->model()->index(en, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Genişlik"));
        QCOMPARE(cell(grid, 0, en)->cl_vAlignment, 130);
        QCOMPARE(cell(grid, 1, en)->cl_vAlignment, 129);
        QCOMPARE(view(grid)->model()->index(en, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(220, 220, 220));
        // A group row takes no edit.
        QVERIFY(!openValueEditor(grid, 1));
    }

    void columnsAndWidths()
    {
        Shown shown(&project->manager);
        _cl_lmd_grid *table = shown.grid->cl_oTable;
        const QList<_cl_TableCol *> &columns = table->cl_fColumns();
        QCOMPARE(columns.size(), 2);
        QCOMPARE(columns[0]->cl_vHeaderText, QStringLiteral("Özellik"));
        QCOMPARE(columns[1]->cl_vHeaderText, QStringLiteral("Değer"));
        QVERIFY(columns[0]->cl_vReadOnly);
        QVERIFY(!columns[1]->cl_vReadOnly);
        QCOMPARE(columns[0]->cl_vWidth, 140.0);
        // The value column gets what the parent's width leaves after 180 pixels: 320 - 180 = 140.
        QCOMPARE(columns[1]->cl_vWidth, 320.0 - 180.0);
        QCOMPARE(columns[0]->cl_oHeaderBackground.color(), QColor(Qt::yellow));
        QCOMPARE(columns[0]->cl_oHeaderForeground.color(), QColor(Qt::black));
        // The limit that typed values meet: in typedEdits a text of 21 letters ends up with 20 in
        // the bag.
        QCOMPARE(columns[1]->cl_oEditor->cl_vMaxLength, 20);
        QVERIFY(table->cl_oView->horizontalHeader()->isVisible());
        // Neither sorting nor a filter is offered, because the rows' order carries meaning: a
        // property belongs to the heading above it, and reordering or dropping rows would put it
        // under another one.
        QVERIFY(!table->cl_oView->isSortingEnabled());
        QVERIFY(!columns[1]->cl_oFilterEdit);
        QCOMPARE(table->minimumHeight(), 200);

        // The grid is told of the new size by an explicit call after the resize. It then fixes the
        // table's width by giving the minimum and the maximum the same value, 260.
        shown.panel.resize(260, 600);
        shown.grid->cl_fFitToParent();
        QCOMPARE(table->minimumWidth(), 260);
        QCOMPARE(table->maximumWidth(), 260);

        // With no parent there is no width to take: the value column falls back to 50, and fitting
        // such a grid sets the table's width to 50 and must not fail on the null parent.
        _cl_lmdproperty alone(&project->manager);
        QCOMPARE(alone.cl_oTable->cl_fColumns()[1]->cl_vWidth, 50.0);
        alone.cl_fFitToParent();
        QCOMPARE(alone.cl_oTable->maximumWidth(), 50);
    }

    // The value cell's editor and items by property kind.
    void valueEditors_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("cellKind");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("values");

        const QStringList none;
        QTest::newRow("int") << "A|int|1" << int(CellKind::Text) << none << none;
        QTest::newRow("real") << "A|real|1" << int(CellKind::Text) << none << none;
        QTest::newRow("text") << "A|text|t" << int(CellKind::Text) << none << none;
        // Sabit is missing from the expected items because its type is "Sbt". The combo is
        // editable and has no separate value list, so the text in it is itself the value to store.
        QTest::newRow("operand, user operands only")
            << "A|operand|Seviye" << int(CellKind::EditableCombo) << QStringList{"Seviye", "Motor"} << none;
        // A fixed list has items to show and values to store. For pages, groups and devices the
        // two are equal; comboItemsInTheLanguageShown covers a list where they differ.
        QTest::newRow("page") << "A|page|Ana" << int(CellKind::Combo) << QStringList{"", "Ana", "Alarm"}
                              << QStringList{"", "Ana", "Alarm"};
        QTest::newRow("group") << "A|kume|Kume1" << int(CellKind::Combo) << QStringList{"Kume1", "Kume2"}
                               << QStringList{"Kume1", "Kume2"};
        QTest::newRow("device") << "A|cpu|Plc1" << int(CellKind::Combo) << QStringList{"Plc1"}
                                << QStringList{"Plc1"};
        QTest::newRow("image") << "A|imajfile|<DATAPATH>/pompa/p1.svg" << int(CellKind::ImageLibrary) << none
                               << none;
        QTest::newRow("colour") << "A|color|#00ff00" << int(CellKind::Color) << none << none;
        QTest::newRow("font") << "A|font|Verdana" << int(CellKind::Font) << none << none;
        QTest::newRow("check") << "A|check|1" << int(CellKind::Check) << none << none;
    }

    void valueEditors()
    {
        QFETCH(QString, property);
        QFETCH(int, cellKind);
        QFETCH(QStringList, items);
        QFETCH(QStringList, values);

        _cl_ObjeProperties bag;
        addProperty(bag, property);
        Shown shown(&project->manager);
        // Set before the object, because the cells are built when the object is set and an image
        // cell's editor settings receive the project path at that time.
        shown.grid->cl_fSetProjectPath(folders->projectFile);
        shown.grid->cl_fSetObject(&bag);
        // Row 1 is the property itself: row 0 is the title, and these lines name no group, so no
        // heading comes between.
        const _cl_lmdCellData *value = cell(shown.grid, 1, 1);
        QCOMPARE(value->cl_vKind, cellKind);
        QCOMPARE(value->cl_oEditor->cl_oItems, items);
        QCOMPARE(value->cl_oEditor->cl_oValues, values);
        // The int, real and text cells use the editor settings of their column, while a cell of
        // another kind must have its own. Were a combo's items put into the shared settings, they
        // would turn up in the plain text cells too.
        const bool own = value->cl_oEditor != shown.grid->cl_oTable->cl_fColumns()[1]->cl_oEditor;
        QCOMPARE(own, cellKind != CellKind::Text);
        if (cellKind == CellKind::EditableCombo)
            QVERIFY(value->cl_oEditor->cl_vEditable);
        if (cellKind == CellKind::ImageLibrary) {
            QCOMPARE(value->cl_oEditor->cl_vDataPath, cl_oGlobalEnv->cl_vAppDataPath);
            QCOMPARE(value->cl_oEditor->cl_vProjectPath, folders->projectFile);
        }
        if (cellKind == CellKind::Color)
            QCOMPARE(value->cl_oEditor->cl_oColor, QColor(0, 255, 0));
        if (cellKind == CellKind::Font)
            QCOMPARE(value->cl_oEditor->cl_oFont.family(), QStringLiteral("Verdana"));
    }

    void comboItemsInTheLanguageShown()
    {
        _cl_ObjeProperties bag;
        _cl_objeProperty *kind = addProperty(bag, QStringLiteral("Doldurma_tip|combo|Tam||Doldurma|Tip"));
        // The outer key is the item's position and the inner list runs by language. The codes have
        // the same shape, so position 0 shows "Tam" or "Full" and stands for the code "1" in both
        // languages.
        kind->cl_vItemTexts = {{0, {"Tam", "Full"}}, {1, {"Yok", "None"}}};
        kind->cl_vItemCodes = {{0, {"1", "1"}}, {1, {"0", "0"}}};
        Shown shown(&project->manager);
        shown.grid->cl_fSetObject(&bag);
        const _cl_lmdCellData *value = cell(shown.grid, 1, rowOf(shown.grid, QStringLiteral("Doldurma_tip")));
        QCOMPARE(value->cl_oEditor->cl_oItems, QStringList({"Tam", "Yok"}));
        QCOMPARE(value->cl_oEditor->cl_oValues, QStringList({"1", "0"}));

        // The language index is global to the program. It is put back right after the rows are
        // built and before any check, since a failing QCOMPARE returns at once and would leave the
        // following tests in language 1. The items read below were chosen while the index was 1.
        cl_oGlobalEnv->cl_vLngIndex = 1;
        shown.grid->cl_fSetObject(&bag);
        cl_oGlobalEnv->cl_vLngIndex = 0;
        // Fetched anew: setting the object rebuilt the rows, so the pointer taken before belongs
        // to cells that may be gone.
        value = cell(shown.grid, 1, rowOf(shown.grid, QStringLiteral("Doldurma_tip")));
        QCOMPARE(value->cl_oEditor->cl_oItems, QStringList({"Full", "None"}));
    }

    // A panel text's font and the grid's other rows read on either theme:
    // the grid's cells, and each entry of the list the font's value opens
    // at the user's click ("Font1", "Font2", "Font3"), as they are drawn.
    void choicesReadOnEitherTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("dark") << "dark";
        QTest::newRow("light") << "light";
    }

    void choicesReadOnEitherTheme()
    {
        QFETCH(QString, theme);
        lumera::test::ApplicationTheme applied(theme);
        QVERIFY(applied.isLoaded());
        _cl_ObjeProperties bag;
        addProperty(bag, QStringLiteral("Obje_tipad|text|Panel yazı|1"));
        _cl_objeProperty *font = addProperty(bag, QStringLiteral("Font_tip|combo|Font1||Font|tip"));
        font->cl_vItemTexts = {{0, {"Font1", "Font1"}}, {1, {"Font2", "Font2"}}, {2, {"Font3", "Font3"}}};
        // The codes equal the texts, so the value "Font1" is found in the list whichever of the
        // two it is compared with.
        font->cl_vItemCodes = font->cl_vItemTexts;
        addProperty(bag, QStringLiteral("Font_renk|color|#000000||Font|renk"));
        addProperty(bag, QStringLiteral("Yazı_text|text|Seviye||Yazı|metin"));
        Shown panel(&project->manager);
        // The sheet the program gives the grid.
        panel.grid->setStyleSheet(applied.sheet(QStringLiteral("propertygrid.css")));
        // The window has to be on the screen before colours are judged, as the checks look at
        // cells the way they are drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetObject(&bag);
        QCoreApplication::processEvents();
        LUMERA_VERIFY_NO_PROBLEMS(lumera::test::entriesHardToRead(view(panel.grid)),
                                  QStringLiteral("the grid"), "cells hard to read");
        auto *combo = qobject_cast<QComboBox *>(
            openValueEditor(panel.grid, rowOf(panel.grid, QStringLiteral("Font_tip"))));
        QVERIFY(combo);
        // The click on the cell opens the list without a further click. It appears through the
        // event loop, hence the waiting form of the check.
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->count(), 3);
        LUMERA_VERIFY_NO_PROBLEMS(lumera::test::comboEntriesHardToRead(combo),
                                  QStringLiteral("the font list"), "entries hard to read");
        // The list is a window of its own; it is closed here so that it does not stay open over
        // the next theme's panel.
        combo->hidePopup();
    }

    // Typing into a value cell and pressing Return: what the bag and the cell
    // then hold, and that the edit raised the changed flag.
    void typedEdits_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // the bag's value afterwards
        QTest::addColumn<QString>("shown");  // the cell's text afterwards
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("reason"); // said at the cell of a refused number

        const QString notANumber = QStringLiteral("Girilen değer numerik değil!");
        const QString wholeOnly = QStringLiteral("Bu hücreye yalnız tam sayı yazılabilir!");
        const QString offThePage = QStringLiteral("Bu değer nesneyi sayfanın dışına taşır!");
        QTest::newRow("int") << "Boyut_en|int|40"
                             << "55"
                             << "55"
                             << "55" << true << "";
        // Hexadecimal is a way of typing, not of storing: 0x10 is turned into 16, and both the bag
        // and the cell hold the decimal form.
        QTest::newRow("int from hexadecimal") << "Boyut_en|int|40"
                                              << "0x10"
                                              << "16"
                                              << "16" << true << "";
        // A number the object cannot take is refused where it was typed, and
        // the value in force stays (once the cell made 0 of it, a value nobody
        // typed).
        QTest::newRow("int from letters") << "Boyut_en|int|40"
                                          << "abc"
                                          << "40"
                                          << "40" << false << notANumber;
        // A fraction is refused, not rounded, so 12.5 becomes neither 12 nor 13 and 40 stays. The
        // reason differs from the one for letters, because the text is a number, only not a whole
        // one.
        QTest::newRow("int from a fraction") << "Boyut_en|int|40"
                                             << "12.5"
                                             << "40"
                                             << "40" << false << wholeOnly;
        QTest::newRow("int with an exponent") << "Boyut_en|int|40"
                                              << "1e3"
                                              << "40"
                                              << "40" << false << wholeOnly;
        QTest::newRow("int with a leading zero")
            << "Boyut_en|int|40"
            << "010"
            << "40"
            << "40" << false << "sayıyı baştaki sıfırlar olmadan yazınız: 010 değil 10";
        QTest::newRow("int hexadecimal written wrong")
            << "Boyut_en|int|40"
            << "0x1G"
            << "40"
            << "40" << false << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
        // The value is stored in the form the number is written back in, not as it was typed:
        // "2.50" becomes "2.5" in the bag and in the cell.
        QTest::newRow("real") << "Boyut_boy|real|30"
                              << "2.50"
                              << "2.5"
                              << "2.5" << true << "";
        QTest::newRow("real from letters") << "Boyut_boy|real|30"
                                           << "x1"
                                           << "30"
                                           << "30" << false << notANumber;
        QTest::newRow("real without its exponent")
            << "Boyut_boy|real|30"
            << "1e"
            << "30"
            << "30" << false << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
        // Texts a float reader takes, yet no size, place or scale can: the
        // value stays, and so does one beyond the page's bound on a place.
        QTest::newRow("real refuses not-a-number") << "Boyut_boy|real|30"
                                                   << "nan"
                                                   << "30"
                                                   << "30" << false << notANumber;
        QTest::newRow("real refuses infinity") << "Boyut_boy|real|30"
                                               << "-inf"
                                               << "30"
                                               << "30" << false << notANumber;
        QTest::newRow("size beyond the page bound") << "Boyut_boy|real|30"
                                                    << "1e300"
                                                    << "30"
                                                    << "30" << false << offThePage;
        // The bound itself is allowed. 1000000 is accepted and then written with six significant
        // digits, so the bag holds "1e+06", the same number in a shorter form.
        QTest::newRow("size on the page bound") << "Boyut_boy|real|30"
                                                << "1000000"
                                                << "1e+06"
                                                << "1e+06" << true << "";
        QTest::newRow("text") << "Yazı_text|text|Eski"
                              << "Seviye %"
                              << "Seviye %"
                              << "Seviye %" << true << "";
        // The 21st letter never gets into the editor, so the edit succeeds with the first 20.
        // Cutting at the limit is not a refusal: no reason is expected and the changed flag is
        // raised.
        QTest::newRow("text stops at 20") << "Yazı_text|text|Eski"
                                          << "abcdefghijklmnopqrstu"
                                          << "abcdefghijklmnopqrst"
                                          << "abcdefghijklmnopqrst" << true << "";
        // A text is taken as typed: the panel tables, the web pages and the
        // messages escape it where they write it.
        for (const test::TypedTextCase &c : test::typedTextCases())
            QTest::newRow(c.name) << "Yazı_text|text|Eski" << c.text << c.text << c.text << true << "";
        // A text of one line by what it holds (a version, a server's
        // address, a title), whatever it is named.
        const QString oneLine = QStringLiteral(
            "Bu özellik tek satırlık bir metin alır: satır sonu ya da kontrol karakteri girilemez.");
        // addProperty marks just Yazı_text as holding lines, so this property takes a single line.
        // A break in the middle, one at the end and a tab are refused alike, and the text is not
        // trimmed into an acceptable one.
        QTest::newRow("a version holds one line") << "Server_kütüphane versiyonu|text|1"
                                                  << "2\n3"
                                                  << "1"
                                                  << "1" << false << oneLine;
        QTest::newRow("an address holds one line") << "Server_IP|text|127.0.0.1"
                                                   << "10.1.2.3\n"
                                                   << "127.0.0.1"
                                                   << "127.0.0.1" << false << oneLine;
        QTest::newRow("a tab in a title") << "Sayfa_başlık|text|Pompa"
                                          << "Pompa\t1"
                                          << "Pompa"
                                          << "Pompa" << false << oneLine;
        // Refused even though Yazı_text may hold several lines. A record keeps its line ends as
        // this character, so one typed by the user could not be told from a line end when the
        // record is read back.
        QTest::newRow("the record's line break mark")
            << "Yazı_text|text|Eski" << QString(QChar(0xE000)) << "Eski"
            << "Eski" << false
            << "Metinde U+E000 karakteri bulunamaz: nesne kayıtları "
               "satır sonlarını bu karakterle saklar.";
        // The combo lets a free text be typed, so the name is checked when the edit is committed.
        // The quote inside the name is repeated unchanged in the message.
        QTest::newRow("no operand of that name")
            << "Adres_değişken|operand|Seviye"
            << "Mot\"or"
            << "Seviye"
            << "Seviye" << false << "\"Mot\"or\" adında tanımlı bir operand yok.";
        QTest::newRow("operand typed") << "Adres_değişken|operand|Seviye"
                                       << "Motor"
                                       << "Motor"
                                       << "Motor" << true << "";
        // Rows named "on a panel" edit a panel screen's object, whose texts
        // go to the panel in the Windows Turkish code page.
        QTest::newRow("on a panel, Turkish letters") << "Yazı_text|text|Eski"
                                                     << "Şişe ağzı €5"
                                                     << "Şişe ağzı €5"
                                                     << "Şişe ağzı €5" << true << "";
        // The message names each character once, in the order of first appearance: the tick is
        // typed twice and the omega once, and two characters are listed. The whole text is
        // refused; nothing is stripped from it.
        QTest::newRow("on a panel, characters it cannot show")
            << "Yazı_text|text|Eski" << QStringLiteral("Pompa \u2713 \u03A9\u2713") << "Eski"
            << "Eski" << false << QStringLiteral("Panel bu karakterleri gösteremez: \u2713\u03A9");
        // The same text as the row above with the grid not set for a panel: it is stored whole,
        // which shows that the limit comes from the panel setting and not from the property.
        QTest::newRow("on a web page, the same characters")
            << "Yazı_text|text|Eski" << QStringLiteral("Pompa \u2713 \u03A9\u2713")
            << QStringLiteral("Pompa \u2713 \u03A9\u2713") << QStringLiteral("Pompa \u2713 \u03A9\u2713")
            << true << "";
    }

    void typedEdits()
    {
        QFETCH(QString, property);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, changed);
        QFETCH(QString, reason);

        _cl_ObjeProperties bag;
        _cl_objeProperty *edited = addProperty(bag, property);
        addProperty(bag, QStringLiteral("Obje_tipad|text|Gösterge|1"));
        Shown panel(&project->manager);
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        // The row's name is part of the test's input: a name beginning with "on a panel" switches
        // the grid to a panel's texts. Renaming such a row changes what it tests.
        panel.grid->cl_fSetPanelTexts(QByteArray(QTest::currentDataTag()).startsWith("on a panel"));
        panel.grid->cl_fSetObject(&bag);
        // The flag is raised in a new grid, so it is lowered after the object is set. What it
        // holds at the end then comes from the typed edit alone.
        panel.grid->cl_vChanged = false;
        QSignalSpy told(&bag, &_cl_ObjeProperties::cl_sDegerDegisti);

        const int row = rowOf(panel.grid, edited->cl_vPropName);
        QWidget *editor = openValueEditor(panel.grid, row);
        QVERIFY(editor);
        auto *line = qobject_cast<QLineEdit *>(editor);
        // An operand cell opens an editable combo whose popup would take the keys. It is closed
        // first, and the typing goes to the line edit inside the combo.
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            combo->hidePopup();
            line = combo->lineEdit();
        }
        QVERIFY(line);
        test::typeText(line, typed);
        // Return commits the edit. The events processed afterwards let the view finish closing the
        // editor before the bag and the cell are compared.
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();

        QCOMPARE(edited->cl_fValue(), stored);
        QCOMPARE(panel.grid->cl_oTable->cl_fCellText(1, row), shown);
        QCOMPARE(panel.grid->cl_vChanged, changed);
        // An accepted edit is told to the object exactly once and a refused one not at all, so a
        // refusal cannot make the object redraw itself or mark the project as changed.
        QCOMPARE(told.size(), changed ? 1 : 0);
        if (!reason.isEmpty()) {
            // Said where it was typed, and what was typed stands in the
            // cell's editor again, to be mended.
            QAbstractItemView *view = panel.grid->cl_oTable->cl_oView;
            // The note and the reopened editor are waited for, since they may come only after
            // control has returned to the event loop. The editor is asked of the view again,
            // because the widget typed into may have been closed and replaced.
            QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
            const QModelIndex cell = view->model()->index(row, 1);
            QTRY_VERIFY(view->indexWidget(cell));
            auto *again = qobject_cast<QLineEdit *>(view->indexWidget(cell));
            if (auto *combo = qobject_cast<QComboBox *>(view->indexWidget(cell)))
                again = combo->lineEdit();
            QVERIFY(again);
            QCOMPARE(again->text(), typed);
        }
    }

    // A web object's address on the project's own controller: the object's
    // type sends it to the register a Real is published at (3000 above its
    // address) or to the address itself for every other type, so a Real read
    // as another type, or another type read as a Real, is refused; among the
    // other types the register, and the value shown, is the same. Typed into
    // the address cell with Return, as a user does.
    void webAddressOfAnotherType_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("type");      // the object's "Adres_tipi"
        QTest::addColumn<QString>("levelType"); // of Seviye, at 40003
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reason");
        // The types that share the register at the address itself, in the order the refusal lists
        // them. A Real stands apart, so the opposite refusal names "Real" alone.
        const QString others = QStringLiteral("Bit, Byte, Word, Double word, Integer");
        QTest::newRow("a Bit read with the default type") << "Plc1" << "Integer" << "Word" << "40001" << "40001"
                                                          << "";
        QTest::newRow("a Word read as a Bit") << "Plc1" << "Bit" << "Word" << "40003" << "40003"
                                              << "";
        QTest::newRow("a Real read as a Real") << "Plc1" << "Real" << "Real" << "40003" << "40003"
                                               << "";
        // Seviye is a Real at 40003 here. An object of type Word would read 40003 itself and not
        // the Real's register, so the edit is refused and 40002 stays.
        QTest::newRow("a Real read as a Word")
            << "Plc1" << "Word" << "Real" << "40003" << "40002"
            << "Seviye Real tipinde; burası yalnızca " + others + " tipinde bir operand alır.";
        // The pair turned round: Motor, a Bit, is at 40001, and a Real object would read 3000
        // above it, at 43001, where the Bit is not.
        QTest::newRow("a Bit read as a Real")
            << "Plc1" << "Real" << "Word" << "40001" << "40002"
            << "Motor Bit tipinde; burası yalnızca Real tipinde bir operand alır.";
        // No operand there: the export names that, the cell lets it be.
        QTest::newRow("no operand at the address") << "Plc1" << "Real" << "Word" << "40009" << "40009"
                                                   << "";
        // Another controller's addresses are its own program's.
        QTest::newRow("another controller") << "Plc2" << "Real" << "Word" << "40001" << "40001"
                                            << "";
    }

    void webAddressOfAnotherType()
    {
        QFETCH(QString, device);
        QFETCH(QString, type);
        QFETCH(QString, levelType);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, reason);

        _cl_operandDataDeger *motor = project->manager.cl_fFindOperand(QStringLiteral("Motor"));
        _cl_operandDataDeger *level = project->manager.cl_fFindOperand(QStringLiteral("Seviye"));
        motor->cl_vModbusAddress = 40001;
        level->cl_vModbusAddress = 40003;
        level->cl_vDataType = levelType;
        // A failing QCOMPARE or QVERIFY returns from the test at once, so the shared operands are
        // put back by a scope guard and not by lines at the end. Without it one failed row would
        // hand its addresses, and Seviye's type, to the tests that follow.
        auto restore = qScopeGuard([&] {
            motor->cl_vModbusAddress = level->cl_vModbusAddress = -1;
            level->cl_vDataType = QStringLiteral("Word");
        });

        _cl_ObjeProperties bag;
        addProperty(bag, QStringLiteral("Obje_tipad|text|Sayı gösterge|1"));
        addProperty(bag, "Adres_cihaz|cpu|" + device + "||Adres|cihaz");
        // The starting address 40002 lies between Motor's 40001 and Seviye's 40003 and belongs to
        // neither. It also differs from every address typed, so an edit that was not stored cannot
        // pass for one that was.
        _cl_objeProperty *address = addProperty(bag, QStringLiteral("Adres_modbus adres|text|40002||Adres|modbus adres"));
        addProperty(bag, "Adres_tipi|combo|" + type + "||Adres|tip");
        Shown panel(&project->manager);
        // The grid asks this function whether a device name is the project's own controller.
        // Answering yes for Plc1 alone makes the Plc2 row a foreign controller, whose addresses
        // are not compared with the project's operands.
        panel.grid->cl_vOwnDevice = [](const QString &name) { return name == QLatin1String("Plc1"); };
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetObject(&bag);

        const int row = rowOf(panel.grid, address->cl_vPropName);
        auto *line = qobject_cast<QLineEdit *>(openValueEditor(panel.grid, row));
        QVERIFY(line);
        test::typeText(line, typed);
        QCOMPARE(line->text(), typed);
        QTest::keyClick(line, Qt::Key_Return);

        QAbstractItemView *view = panel.grid->cl_oTable->cl_oView;
        // An accepted address ends the test here, after checking that no refusal is on show. The
        // checks below belong to refused rows.
        if (reason.isEmpty()) {
            QTRY_COMPARE(address->cl_fValue(), stored);
            QTRY_COMPARE(panel.grid->cl_oTable->cl_fCellText(1, row), stored);
            QVERIFY(_cl_refusalNote::cl_fShown(view).isEmpty());
            return;
        }
        // Said under the cell; the address in force stays, and what was
        // typed stands in the cell's editor again, to be mended.
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view), reason);
        QCOMPARE(address->cl_fValue(), stored);
        QCOMPARE(panel.grid->cl_oTable->cl_fCellText(1, row), stored);
        const QModelIndex cell = view->model()->index(row, 1);
        QTRY_VERIFY(view->indexWidget(cell));
        auto *again = qobject_cast<QLineEdit *>(view->indexWidget(cell));
        QVERIFY(again);
        QCOMPARE(again->text(), typed);
    }

    // The type changed in its own cell is held to the operand at the address
    // the object already has: picking "Real" for a Bit's address is refused,
    // picking "Word" for it is taken.
    void webAddressTypePicked()
    {
        _cl_operandDataDeger *motor = project->manager.cl_fFindOperand(QStringLiteral("Motor"));
        motor->cl_vModbusAddress = 40001;
        // The operand is shared with the other tests; its address goes back to -1 on every way
        // out, a failed check included.
        auto restore = qScopeGuard([&] { motor->cl_vModbusAddress = -1; });

        _cl_ObjeProperties bag;
        addProperty(bag, QStringLiteral("Obje_tipad|text|Değere göre resim|1"));
        addProperty(bag, QStringLiteral("Adres_cihaz|cpu|Plc1||Adres|cihaz"));
        addProperty(bag, QStringLiteral("Adres_modbus adres|text|40001||Adres|modbus adres"));
        _cl_objeProperty *type = addProperty(bag, QStringLiteral("Adres_tipi|combo|Integer||Adres|tip"));
        const QStringList items = {"Bit", "Word", "Integer", "Real"};
        // The texts are keyed by position with one entry for each of two languages, and the codes
        // repeat them, so the value stored after a pick is the very word that was clicked.
        for (int i = 0; i < items.size(); ++i) {
            type->cl_vItemTexts.insert(i, {items.at(i), items.at(i)});
            type->cl_vItemCodes.insert(i, {items.at(i), items.at(i)});
        }
        Shown panel(&project->manager);
        panel.grid->cl_vOwnDevice = [](const QString &name) { return name == QLatin1String("Plc1"); };
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetObject(&bag);
        QAbstractItemView *view = panel.grid->cl_oTable->cl_oView;
        const int row = rowOf(panel.grid, type->cl_vPropName);

        // Opens the type cell and clicks an entry as a user would. A check that fails inside
        // leaves only the lambda, and the test goes on to its next line. findText gives -1 for an
        // unknown text, which makes the index invalid and is caught before the click.
        const auto pick = [&](const QString &text) {
            auto *combo = qobject_cast<QComboBox *>(openValueEditor(panel.grid, row));
            QVERIFY(combo);
            QTRY_VERIFY(combo->view()->isVisible());
            const QModelIndex item = combo->model()->index(combo->findText(text), 0);
            QVERIFY(item.isValid());
            QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {},
                              combo->view()->visualRect(item).center());
        };
        // Motor's Bit is at 40001, the object's address, so "Real" clashes although the address
        // was not touched. The cell is expected to go back to "Integer" with the bag, not to keep
        // showing the refused choice.
        pick(QStringLiteral("Real"));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view),
                     QStringLiteral("Motor Bit tipinde; burası yalnızca Real tipinde bir operand alır."));
        QCOMPARE(type->cl_fValue(), QStringLiteral("Integer"));
        QTRY_COMPARE(panel.grid->cl_oTable->cl_fCellText(1, row), QStringLiteral("Integer"));

        // Out of the refused edit, then a type that reads the Bit's register.
        QTest::keyClick(view->focusWidget() ? view->focusWidget() : view, Qt::Key_Escape);
        pick(QStringLiteral("Word"));
        QTRY_COMPARE(type->cl_fValue(), QStringLiteral("Word"));
        QTRY_COMPARE(panel.grid->cl_oTable->cl_fCellText(1, row), QStringLiteral("Word"));
    }

    // An object of another controller reading the Bit's address as a Real
    // reads that controller's register; moved to the project's own
    // controller by its device cell, it would read a register the Bit is not
    // at, and the device is refused there.
    void webDevicePickedForAWrongPair()
    {
        _cl_operandDataDeger *motor = project->manager.cl_fFindOperand(QStringLiteral("Motor"));
        motor->cl_vModbusAddress = 40001;
        // Added before the object is shown, because the device cell's combo is filled from this
        // list and has to offer both controllers. The guard below takes the last entry off again,
        // which holds as long as the test appends nothing after it.
        project->manager.cl_vScadaCihazlari.append({QStringLiteral("Plc2"), QStringLiteral("00:22"),
                                                    QStringLiteral("y")});
        auto restore = qScopeGuard([&] {
            motor->cl_vModbusAddress = -1;
            project->manager.cl_vScadaCihazlari.removeLast();
        });

        _cl_ObjeProperties bag;
        addProperty(bag, QStringLiteral("Obje_tipad|text|Sayı gösterge|1"));
        _cl_objeProperty *device = addProperty(bag, QStringLiteral("Adres_cihaz|cpu|Plc2||Adres|cihaz"));
        addProperty(bag, QStringLiteral("Adres_modbus adres|text|40001||Adres|modbus adres"));
        // This bag is a valid one to start from: a Real at 40001 is Plc2's own affair. It becomes
        // a clash the moment the device is Plc1, so the check has to run for a change of device as
        // well as of address or type.
        addProperty(bag, QStringLiteral("Adres_tipi|combo|Real||Adres|tip"));
        Shown panel(&project->manager);
        panel.grid->cl_vOwnDevice = [](const QString &name) { return name == QLatin1String("Plc1"); };
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetObject(&bag);
        QAbstractItemView *view = panel.grid->cl_oTable->cl_oView;
        const int row = rowOf(panel.grid, device->cl_vPropName);

        auto *combo = qobject_cast<QComboBox *>(openValueEditor(panel.grid, row));
        QVERIFY(combo);
        QTRY_VERIFY(combo->view()->isVisible());
        const QModelIndex own = combo->model()->index(combo->findText(QStringLiteral("Plc1")), 0);
        QVERIFY(own.isValid());
        QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {}, combo->view()->visualRect(own).center());
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(view),
                     QStringLiteral("Motor Bit tipinde; burası yalnızca Real tipinde bir operand alır."));
        // The device in force stays Plc2 in the bag and in the cell, and the message is the one an
        // address or a type gets, because the same pair is at fault.
        QCOMPARE(device->cl_fValue(), QStringLiteral("Plc2"));
        QTRY_COMPARE(panel.grid->cl_oTable->cl_fCellText(1, row), QStringLiteral("Plc2"));
    }

    // Picking from a combo, ticking a check cell.
    void pickedAndTickedEdits()
    {
        _cl_ObjeProperties bag;
        addProperty(bag, QStringLiteral("Fonksiyon_sayfa|page|Ana||Fonksiyon|Sayfa"));
        addProperty(bag, QStringLiteral("Sayfa_başlık görünür|check|0||Sayfa|Başlık görünür"));
        Shown panel(&project->manager);
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetObject(&bag);
        QSignalSpy told(&bag, &_cl_ObjeProperties::cl_sDegerDegisti);

        auto *combo =
            qobject_cast<QComboBox *>(openValueEditor(panel.grid, rowOf(panel.grid, "Fonksiyon_sayfa")));
        QVERIFY(combo);
        QTRY_VERIFY(combo->view()->isVisible());
        // The index is taken from the combo's model, so the click lands on "Alarm" wherever it
        // stands in the list, here behind the empty page and "Ana".
        const QModelIndex alarm = combo->model()->index(combo->findText(QStringLiteral("Alarm")), 0);
        QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {},
                          combo->view()->visualRect(alarm).center());
        QCoreApplication::processEvents();
        QCOMPARE(bag.cl_fGetValue(QStringLiteral("Fonksiyon_sayfa")), QStringLiteral("Alarm"));
        QCOMPARE(told.size(), 1);

        // Lowered between the two edits so that the check cell has to raise the flag by itself.
        // The spy is not cleared, hence the count of 2 at the end.
        panel.grid->cl_vChanged = false;
        const int check = rowOf(panel.grid, QStringLiteral("Sayfa_başlık görünür"));
        // A check cell opens no editor: a single click turns "0" into "1" and commits it at once.
        // The bag's text and the view's check state are compared separately, as either could
        // change without the other.
        clickCell(panel.grid, 1, check);
        QCOMPARE(bag.cl_fGetValue(QStringLiteral("Sayfa_başlık görünür")), QStringLiteral("1"));
        QCOMPARE(view(panel.grid)->model()->index(check, 1).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
        QVERIFY(panel.grid->cl_vChanged);
        QCOMPARE(told.size(), 2);
    }

    // The device password never shows and is typed without echo.
    void devicePasswordIsMasked()
    {
        _cl_ObjeProperties bag;
        addProperty(bag, QStringLiteral("Cihaz_ad|text|Plc1||Cihaz|Ad"));
        addProperty(bag, QStringLiteral("Cihaz_şifre|text|gizli123||Cihaz|Şifre"));
        Shown panel(&project->manager);
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetObject(&bag);
        const int row = rowOf(panel.grid, QStringLiteral("Cihaz_şifre"));
        // Two conditions together: the text must not contain the password, and it must not be
        // empty either, so the user still sees that one is set. The device's name in the row above
        // is shown plainly, which ties the masking to the password's property.
        QVERIFY(!shownText(panel.grid, 1, row).contains(QStringLiteral("gizli")));
        QVERIFY(!shownText(panel.grid, 1, row).isEmpty());
        QCOMPARE(shownText(panel.grid, 1, rowOf(panel.grid, QStringLiteral("Cihaz_ad"))),
                 QStringLiteral("Plc1"));

        auto *line = qobject_cast<QLineEdit *>(openValueEditor(panel.grid, row));
        QVERIFY(line);
        QCOMPARE(line->echoMode(), QLineEdit::Password);
        // Twenty characters; the twenty-first is refused without naming it.
        line->selectAll();
        // Typed key by key, because the limit works on single characters: 21 are sent and the
        // first 20 stay. The note is worded in general terms, since naming the refused character
        // would show a part of the password.
        QTest::keyClicks(line, QStringLiteral("abcdefghijklmnopqrstu"));
        QCOMPARE(line->text(), QStringLiteral("abcdefghijklmnopqrst"));
        QTRY_COMPARE(_cl_refusalNote::cl_fShown(line), QStringLiteral("Bu karakter bu alana girilemez."));
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("yeni-sifre"));
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
        // The bag holds the password as typed while the cell keeps it masked; the mask belongs to
        // the display and must never be written back as the value.
        QCOMPARE(bag.cl_fGetValue(QStringLiteral("Cihaz_şifre")), QStringLiteral("yeni-sifre"));
        QVERIFY(!shownText(panel.grid, 1, row).contains(QStringLiteral("yeni")));
    }

    // How a chosen picture's full path is stored.
    void imagePathFolding_data()
    {
        QTest::addColumn<QString>("chosen"); // <data>/ and <project>/ stand for the two folders
        QTest::addColumn<QString>("stored");

        // The part up to the library folder is replaced and the rest kept:
        // <data>/scada_data/lib/pompa/p1.svg becomes <DATAPATH>/pompa/p1.svg. The project form has
        // no slash after its mark, so logo.png gives <PROJEPATH>logo.png.
        QTest::newRow("library picture") << "<data>/scada_data/lib/pompa/p1.svg"
                                         << "<DATAPATH>/pompa/p1.svg";
        QTest::newRow("project picture") << "<project>/logo.png"
                                         << "<PROJEPATH>logo.png";
        QTest::newRow("below the project folder") << "<project>/img/a.png"
                                                  << "<PROJEPATH>img/a.png";
        // A path in neither folder has no stored form and folds to an empty text, which the test
        // then expects in the bag in place of the old picture. Being under the data folder is not
        // enough, as the next row shows; it has to be the library inside it.
        QTest::newRow("elsewhere") << "/tmp/x.png"
                                   << "";
        QTest::newRow("data folder outside the library") << "<data>/PLCData/x.png"
                                                         << "";
        // The folders are compared with regard to case, so SCADA_DATA does not count as
        // scada_data.
        QTest::newRow("case differs") << "<data>/SCADA_DATA/lib/pompa/p1.svg"
                                      << "";
        QTest::newRow("nothing chosen") << ""
                                        << "";
    }

    void imagePathFolding()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);

        // The data mark is replaced together with its slash because cl_vAppDataPath ends in one
        // already; the project folder has none, so there the slash of the test text stays.
        chosen.replace(QStringLiteral("<data>/"), cl_oGlobalEnv->cl_vAppDataPath);
        chosen.replace(QStringLiteral("<project>"), folders->projectFolder);
        _cl_ObjeProperties bag;
        addProperty(bag, QStringLiteral("Dosya_Pathimaj|imajfile|<DATAPATH>/vana/v1.svg||Dosya|Resim"));
        _cl_lmdproperty grid(&project->manager);
        grid.cl_fSetProjectPath(folders->projectFile);
        grid.cl_fSetObject(&bag);
        QCOMPARE(grid.cl_fFoldImagePath(chosen), stored);
        // Hands the edit straight to the grid with no window or editor: column, row, text and row
        // key. The bag starts with vana/v1.svg, which none of the rows expects, so a value left
        // unwritten is noticed.
        grid.cl_fCellValidate(1, 1, chosen, QStringLiteral("Dosya_Pathimaj"));
        QCOMPARE(bag.cl_fGetValue(QStringLiteral("Dosya_Pathimaj")), stored);
        QCOMPARE(grid.cl_oTable->cl_fCellText(1, 1), stored);
    }

    // Without a project no path folds into the project form.
    void noProjectFolder()
    {
        _cl_lmdproperty grid(&project->manager);
        grid.cl_fSetProjectPath(QString());
        // An empty folder name is a prefix of every path, so without a special case any file would
        // pass for a project picture. The library form does not depend on the project and must
        // still work.
        QCOMPARE(grid.cl_fFoldImagePath(QStringLiteral("/x/logo.png")), QString());
        QCOMPARE(grid.cl_fFoldImagePath(cl_oGlobalEnv->cl_vAppDataPath +
                                        QStringLiteral("scada_data/lib/vana/v1.svg")),
                 QStringLiteral("<DATAPATH>/vana/v1.svg"));
    }

    // The image cell opens the library dialog; a pick there lands in the bag
    // in its stored form, İptal keeps it, and a path holding a double quote
    // is refused with a message while the old value stays.
    void pictureFromTheLibraryDialog()
    {
        _cl_ObjeProperties bag;
        addProperty(bag, QStringLiteral("Dosya_Pathimaj|imajfile|<DATAPATH>/pompa/p1.svg||Dosya|Resim"));
        Shown panel(&project->manager);
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetProjectPath(folders->projectFile);
        panel.grid->cl_fSetObject(&bag);
        QSignalSpy told(&bag, &_cl_ObjeProperties::cl_sDegerDegisti);
        const QString key = QStringLiteral("Dosya_Pathimaj");
        const int row = rowOf(panel.grid, key);

        // İptal: the dialog opened on pompa/p1.svg gives that picture back,
        // which folds to the same stored text; nothing is written.
        auto *dialog = qobject_cast<_cl_libraryview *>(openValueEditor(panel.grid, row));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->findChild<QListWidget *>(QStringLiteral("list_dizinler"))->currentItem()->text(),
                 QStringLiteral("pompa"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_2")), Qt::LeftButton);
        // Cancelling does not return an empty path: the dialog gives back the picture it was
        // opened on. That folds to the text already stored, and an unchanged value is not told to
        // the object, hence the count of 0 below.
        QCOMPARE(panel.grid->cl_fFoldImagePath(dialog->cl_fChosenImage()),
                 QStringLiteral("<DATAPATH>/pompa/p1.svg"));
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 0);
        QCOMPARE(bag.cl_fGetValue(key), QStringLiteral("<DATAPATH>/pompa/p1.svg"));

        // A picture of another library folder.
        panel.grid->cl_vChanged = false;
        clickCell(panel.grid, 0, row); // away and back opens the editor again
        dialog = qobject_cast<_cl_libraryview *>(openValueEditor(panel.grid, row));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The dialog opened at the folder of the present picture, pompa, so this pick also shows
        // that a change of folder refills the file list before the file is chosen.
        pickInLibrary(dialog, QStringLiteral("vana"), QStringLiteral("v3.png"));
        QCoreApplication::processEvents();
        QCOMPARE(bag.cl_fGetValue(key), QStringLiteral("<DATAPATH>/vana/v3.png"));
        QCOMPARE(panel.grid->cl_oTable->cl_fCellText(1, row), QStringLiteral("<DATAPATH>/vana/v3.png"));
        // The property names the picture; a page reads it when it shows it.
        QVERIFY(bag.cl_fProperty(key)->cl_vPictureFile.endsWith(QStringLiteral("/vana/v3.png")));
        QVERIFY(panel.grid->cl_vChanged);
        QCOMPARE(told.size(), 1);

        // A picture of the project's own folder.
        clickCell(panel.grid, 0, row);
        dialog = qobject_cast<_cl_libraryview *>(openValueEditor(panel.grid, row));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // "Proje dizini" is the dialog's entry for the project's own folder, and a picture from it
        // is stored in the <PROJEPATH> form.
        pickInLibrary(dialog, QStringLiteral("Proje dizini"), QStringLiteral("logo.png"));
        QCoreApplication::processEvents();
        QCOMPARE(bag.cl_fGetValue(key), QStringLiteral("<PROJEPATH>logo.png"));
        QCOMPARE(told.size(), 2);

        // A file whose name holds a double quote.
        panel.grid->cl_vChanged = false;
        clickCell(panel.grid, 0, row);
        dialog = qobject_cast<_cl_libraryview *>(openValueEditor(panel.grid, row));
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        pickInLibrary(dialog, QStringLiteral("tirnak"), QStringLiteral("a\"b.png"));
        QCoreApplication::processEvents();
        // The refused name leaves the picture of the step before in place, and the count stays at
        // 2. An empty value here would mean that the refusal had wiped the picture.
        QCOMPARE(bag.cl_fGetValue(key), QStringLiteral("<PROJEPATH>logo.png"));
        QCOMPARE(panel.grid->cl_oTable->cl_fCellText(1, row), QStringLiteral("<PROJEPATH>logo.png"));
        QVERIFY(!panel.grid->cl_vChanged);
        QCOMPARE(told.size(), 2);
        // The box is a child of the grid and is open while the test runs on, so showing it did not
        // block the edit. It is closed at the end, or it would outlast the check.
        auto *message = panel.grid->findChild<QMessageBox *>();
        QVERIFY(message);
        QVERIFY(message->isVisible());
        QVERIFY(message->text().contains(QStringLiteral("a\"b.png")));
        message->close();
    }

    // Edits of rows that name no property of the shown bag change nothing.
    void editsOutsideTheBagAreIgnored_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("key");

        QTest::newRow("title row") << 1 << "baslik";
        QTest::newRow("unknown key") << 1 << "Boyut_derinlik";
        // The key names a real property here and the text is a valid number for it, so the column
        // alone must stop the edit: labels are not values.
        QTest::newRow("label column") << 0 << "Boyut_en";
    }

    void editsOutsideTheBagAreIgnored()
    {
        QFETCH(int, col);
        QFETCH(QString, key);

        _cl_ObjeProperties bag;
        fillSampleBag(bag);
        _cl_lmdproperty grid(&project->manager);
        grid.cl_fSetObject(&bag);
        grid.cl_vChanged = false;
        QSignalSpy told(&bag, &_cl_ObjeProperties::cl_sDegerDegisti);
        // 99 would be acceptable for Boyut_en, so an unchanged 40 proves that the edit was ignored
        // and not refused for its text.
        grid.cl_fCellValidate(col, 2, QStringLiteral("99"), key);
        QCOMPARE(told.size(), 0);
        QVERIFY(!grid.cl_vChanged);
        QCOMPARE(bag.cl_fGetValue(QStringLiteral("Boyut_en")), QStringLiteral("40"));
    }

    // The grid follows the object it shows, and lets go of the one it showed.
    void followsTheShownObject()
    {
        _cl_ObjeProperties first;
        fillSampleBag(first);
        _cl_ObjeProperties second;
        addProperty(second, QStringLiteral("Obje_tipad|text|Vana|1"));
        addProperty(second, QStringLiteral("Kenar_renk|color|#000000||Kenar|Renk"));
        _cl_lmdproperty grid(&project->manager);
        QVERIFY(grid.cl_vChanged); // raised from the start

        grid.cl_fSetObject(&first);
        grid.cl_vChanged = false;
        QSignalSpy firstTold(&first, &_cl_ObjeProperties::cl_sDegerDegisti);
        // The object moved: its bag says so, the grid tells the object back
        // and shows the new value.
        first.cl_fSetValue(QStringLiteral("Boyut_en"), QStringLiteral("64"));
        emit first.cl_sObjedenDegisti();
        QCOMPARE(firstTold.size(), 1);
        QVERIFY(rows(&grid).contains(QStringLiteral("R:En=64")));
        QVERIFY(grid.cl_vChanged);

        // Showing another bag has to drop the connections to the former one. Left in place, a
        // later signal from the first bag would make the grid answer for an object it no longer
        // shows.
        grid.cl_fSetObject(&second);
        QCOMPARE(rows(&grid), QStringList({"H:Obje : Vana", "H:Kenar", "R:Renk=#000000"}));
        emit first.cl_sObjedenDegisti(); // the former object no longer reaches the grid
        QCOMPARE(firstTold.size(), 1);
        QCOMPARE(rows(&grid).size(), 3);

        // Showing nothing empties the table; the former object stays silent.
        QSignalSpy secondTold(&second, &_cl_ObjeProperties::cl_sDegerDegisti);
        // Null is a valid argument and means that nothing is shown. All rows go, the title
        // included, and the bag shown before is disconnected.
        grid.cl_fSetObject(nullptr);
        QCOMPARE(grid.cl_oTable->cl_fRowCount(), 0);
        emit second.cl_sObjedenDegisti();
        QCOMPARE(grid.cl_oTable->cl_fRowCount(), 0);
        QCOMPARE(secondTold.size(), 0);

        // An object deleted while shown takes its rows with it.
        auto *gone = new _cl_ObjeProperties;
        fillSampleBag(*gone);
        grid.cl_fSetObject(gone);
        delete gone;
        QCOMPARE(grid.cl_oTable->cl_fRowCount(), 0);
        QVERIFY(!grid.cl_fObject());
        grid.cl_fCellValidate(1, 2, QStringLiteral("1"), QStringLiteral("Boyut_en")); // nothing to write to
    }

    // The object changes by itself (it sizes itself to a value typed a
    // moment ago once it is drawn) while the user types into another cell:
    // the cell stays open with what was typed, the typed value is stored,
    // and the object's change shows once the edit is over.
    void anObjectsOwnChangeWaitsForTheEditUnderWay()
    {
        _cl_ObjeProperties bag;
        fillSampleBag(bag);
        Shown panel(&project->manager);
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetObject(&bag);
        const int row = rowOf(panel.grid, QStringLiteral("Boyut_boy"));
        auto *line = qobject_cast<QLineEdit *>(openValueEditor(panel.grid, row));
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("12"));

        // Another property than the one being typed is changed, so the two can be told apart
        // afterwards: Boyut_en comes from the object, Boyut_boy from the user.
        bag.cl_fSetValue(QStringLiteral("Boyut_en"), QStringLiteral("64"));
        emit bag.cl_sObjedenDegisti();
        QCoreApplication::processEvents();
        // The very same widget must still be in the cell. A rebuild that opened a fresh editor
        // with the same text would lose the cursor and the focus, and comparing the text alone
        // would not show it.
        QCOMPARE(view(panel.grid)->indexWidget(view(panel.grid)->model()->index(row, 1)),
                 static_cast<QWidget *>(line));
        QCOMPARE(line->text(), QStringLiteral("12"));
        QVERIFY(rows(panel.grid).contains(QStringLiteral("R:En=40")));

        // The typing goes on where it stopped, giving "12.5" and not ".5", so the object's change
        // neither cleared nor selected the text in the editor.
        QTest::keyClicks(line, QStringLiteral(".5"));
        QTest::keyClick(line, Qt::Key_Return);
        // The postponed refresh comes after the commit, so it is waited for. It has to bring in
        // the object's 64 without putting the old 30 back over the 12.5 just stored.
        QTRY_VERIFY2(rows(panel.grid).contains(QStringLiteral("R:En=64")), qPrintable(rows(panel.grid).join(' ')));
        QCOMPARE(bag.cl_fGetValue(QStringLiteral("Boyut_boy")), QStringLiteral("12.5"));
        QVERIFY(rows(panel.grid).contains(QStringLiteral("R:Boy=12.5")));
    }

    // An edit whose receiver shows the object afresh (rebuilding every row
    // while the table is still committing) leaves a consistent table behind.
    void rebuildWhileAnEditLands()
    {
        _cl_ObjeProperties bag;
        fillSampleBag(bag);
        Shown panel(&project->manager);
        QVERIFY(QTest::qWaitForWindowExposed(&panel.panel));
        panel.grid->cl_fSetObject(&bag);
        int told = 0;
        // The receiver shows the same bag again from inside the signal, while the table is still
        // committing the edit that raised it. Its rows are replaced in the middle of the call, so
        // code running after the signal must not hold on to a cell from before.
        connect(&bag, &_cl_ObjeProperties::cl_sDegerDegisti, this, [&] {
            ++told;
            panel.grid->cl_fSetObject(&bag);
        });

        // One lookup serves both rounds, since the same bag gives the same rows after each
        // rebuild.
        const int row = rowOf(panel.grid, QStringLiteral("Boyut_en"));
        for (const QString &typed : {QStringLiteral("77"), QStringLiteral("0x20")}) {
            auto *line = qobject_cast<QLineEdit *>(openValueEditor(panel.grid, row));
            QVERIFY(line);
            line->selectAll();
            QTest::keyClicks(line, typed);
            QTest::keyClick(line, Qt::Key_Return);
            QCoreApplication::processEvents();
            // A click on the label cell moves the current cell away, so that the next round's
            // click on the value opens its editor again.
            clickCell(panel.grid, 0, row);
        }
        // Two edits, two signals: the rebuilding inside the handler must not raise a further one,
        // which would call the handler again without end. The last value is 0x20, stored as 32.
        QCOMPARE(told, 2);
        QCOMPARE(bag.cl_fGetValue(QStringLiteral("Boyut_en")), QStringLiteral("32"));
        QVERIFY(rows(panel.grid).contains(QStringLiteral("R:En=32")));
    }
};

// The class is declared in this source file, so the moc output has to be included at its end;
// without that line the Q_OBJECT parts of the class are not defined and the program does not link.
LUMERA_TEST_MAIN(TestLmdProperty)
#include "tst_lmdproperty.moc"

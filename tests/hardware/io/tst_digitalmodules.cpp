// The digital modules: their tag rows, names, C expressions and addresses in
// a slot and after a move, the rows of each configuration format, their pages
// as a user sees and edits them, the generated lists against golden lists
// written by hand, what stored texts can put into the C, the drawing records
// under a project's usage, the drawing files, and the generated text compiled
// for the controller and for the simulator.
#include "core/elektrikcizim.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/io/qvrc08t.h"
#include "hardware/io/qvrc44r.h"
#include "hardware/io/qvrc80i.h"
#include "hardware/io/qvrc88r.h"
#include "hardware/io/vrc16i.h"
#include "hardware/io/vrc16t.h"
#include "hardware/io/vrc88t.h"
#include "tests/hardware/io/moduletestsupport.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QTableView>

#include <functional>

using namespace lumera;
using namespace lumera::test;

namespace {

using Maker = std::function<_clmodulbase *(_cl_operandManager *, int slot, int version)>;

// The lambda swaps the order of the arguments: tests pass the manager first and then the slot,
// while the constructors take the slot first. A new module class fits in as long as its
// constructor accepts (slot, manager, version).
template <class Module> Maker maker()
{
    return [](_cl_operandManager *manager, int slot, int version) -> _clmodulbase * {
        return new Module(slot, manager, version);
    };
}

// The keys are the model names that the data rows below use. drawingFiles_data() takes its rows
// straight from these keys, so a model added here gets a drawing file test without further work,
// while the other tests list their models by hand.
QMap<QString, Maker> makers()
{
    return {{"VRC-88R", maker<_qvrc88r>()}, {"VRC-44R", maker<_QVRC44R>()},
            {"VRC-88T", maker<_vrc88t>()},  {"VRC-16I", maker<_cl_vrc16i>()},
            {"VRC-80I", maker<_qvrc80i>()}, {"VRC-16T", maker<_cl_vrc16t>()},
            {"VRC-08T", maker<_qvrc08t>()}};
}

// The caller owns the module. It is handed a pointer to the project's manager, so the project has
// to be declared before the module and thereby outlive it. A model name that makers() lacks gives
// an empty function, and calling that throws. Format 25 is the default, which has the input type
// and word rows.
std::unique_ptr<_clmodulbase> make(Project &project, const QString &model, int slot, int version = 25)
{
    return std::unique_ptr<_clmodulbase>(makers().value(model)(&project.manager, slot, version));
}

// Both positions count from zero. Which rows exist depends on the format: row 8 of a VRC-88R input
// table is the input type in format 25, but format 4 ends at row 7.
_cl_tagitem *row(_clmodulbase &module, int table, int row)
{
    return module.cl_vTagTablolari[table]->cl_oSatirlar[row];
}

// The row count comes from cl_vSatirSayisi, and the values keep the order of the rows, so tests
// can cut the channel rows off the front with mid(0, channels).
QStringList column(_clmodulbase &module, int table, std::function<QString(const _cl_tagitem *)> field)
{
    QStringList values;
    const _cl_tagtablo *tags = module.cl_vTagTablolari[table];
    for (int r = 0; r < tags->cl_vSatirSayisi; ++r)
        values << field(tags->cl_oSatirlar[r]);
    return values;
}

// The format needs exactly one %d. For example, numbered("mem->IP[%d]", 16, 8) gives mem->IP[16]
// up to mem->IP[23].
QStringList numbered(const char *format, int first, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::asprintf(format, first + i);
    return texts;
}

QString name(const _cl_tagitem *r)
{
    return r->cl_vAd;
}
// The base name has neither slot prefix nor suffix: the row named Exp01_IP0_00 has the base name
// IP0. It therefore identifies a row whatever the slot or a user's renaming.
QString stem(const _cl_tagitem *r)
{
    return r->cl_vTemelAd;
}
QString expression(const _cl_tagitem *r)
{
    return r->cl_vCIfade;
}
// Given as text so that it compares directly with numbered("%d", ...). Rows without an address
// read "-1".
QString address(const _cl_tagitem *r)
{
    return QString::number(r->cl_vAdres);
}

// A drawing record as "id=text/flag" texts, sorted.
QStringList entries(const _cl_elektrikcizim &drawing)
{
    // A shown tag label reads "di0=Exp01_IP0_00/1" and a hidden channel "qp0=/0". Sorting makes
    // the comparison independent of the order in which the layers were entered.
    QStringList texts;
    for (auto it = drawing.cl_vLayers.cbegin(); it != drawing.cl_vLayers.cend(); ++it)
        texts << it.key() + QLatin1Char('=') + it.value()->cl_vLayerText + QLatin1Char('/') +
                     QString::number(it.value()->cl_vLayerVisible);
    texts.sort();
    return texts;
}

// A hidden layer is expected to have an empty text as well as the flag 0, so a text left behind on
// a hidden layer fails the comparison.
QStringList hidden(const QStringList &ids)
{
    QStringList texts;
    for (const QString &id : ids)
        texts << id + QStringLiteral("=/0");
    return texts;
}

// A module shown in a settings grid, as the configuration window holds it.
struct Shown
{
    // The host has to come before the grid, because the grid's initializer takes its address. The
    // host owns the layout and the widgets placed in it, so nothing is deleted by hand. Tests
    // create this after the module, which means the page goes away first.
    QWidget host;
    QGridLayout *grid = new QGridLayout(&host);

    // This sets up only the header part of the page. A test still has to choose a section with
    // cl_fComboSecildi() before it relies on view().
    explicit Shown(_clmodulbase &module)
    {
        host.resize(1200, 900);
        module.cl_fBaslikSayfasi(module.cl_vModelEtiketi, grid);
        host.show();
    }
    // The cell is looked up on every call because choosing another section may put a different
    // widget there. The result is null when the cell is empty or holds something other than a
    // table view.
    QTableView *view() const
    {
        QLayoutItem *item = grid->itemAtPosition(5, 0);
        return item ? qobject_cast<QTableView *>(item->widget()) : nullptr;
    }
    // Reads what the view's model displays in column 0 and not the module's own rows, so hidden
    // rows are absent. A table must be on the page, since view() is used without a null check.
    QStringList names() const
    {
        QStringList texts;
        const QAbstractItemModel *model = view()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, 0).data().toString();
        return texts;
    }
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so the two have to be renamed together. Each test builds its own project and modules
// and depends on no other test having run.
class TestDigitalModules : public QObject
{
    Q_OBJECT

private slots:
    void newModuleInSlotOne();
    void moveKeepsNamesChangesAddresses_data();
    void moveKeepsNamesChangesAddresses();
    void rowsOfEachFormat_data();
    void rowsOfEachFormat();
    void pagesShowTheirRows_data();
    void pagesShowTheirRows();
    void userEditsFilterValue();
    void goldenLists_data();
    void goldenLists();
    void filterValuesReachingTheC_data();
    void filterValuesReachingTheC();
    void wordNameThatIsNoIdentifier();
    void settingExamples_data();
    void settingExamples();
    void drawingRecords_data();
    void drawingRecords();
    void drawingFiles_data();
    void drawingFiles();
    void compiles_data();
    void compiles();
};

// Slot 1 makes the numbers easy to trace: channel addresses begin at slot * 16 = 16 for inputs and
// at slot * 16 + 280 = 296 for outputs.
void TestDigitalModules::newModuleInSlotOne()
{
    Project project;
    auto module = make(project, "VRC-88R", 1);
    // The order matters as much as the names: the eight channels come first, then the rows that
    // later formats added. Other tests here address rows by these positions.
    QCOMPARE(column(*module, 0, name),
             (numbered("Exp01_IP%d_00", 0, 8) + QStringList{"Exp01_pnp_00", "Exp01_InpWord_00"}));
    QCOMPARE(column(*module, 0, expression).mid(0, 8), numbered("mem->IP[%d]", 16, 8));
    // The input type and the input word have no address of their own, which is stored as -1.
    QCOMPARE(column(*module, 0, address), (numbered("%d", 16, 8) + QStringList{"-1", "-1"}));
    QCOMPARE(column(*module, 1, name),
             (numbered("Exp01_QP%d_00", 0, 8) + QStringList{"Exp01_OutWord_00", "Exp01_OutWordHlp_00"}));
    QCOMPARE(column(*module, 1, expression), (numbered("mem->QP[%d]", 16, 8) + QStringList{"", ""}));
    // The address of an output is shifted by 280 but its C expression is not: output 0 has address
    // 296 and is still written as mem->QP[16].
    QCOMPARE(column(*module, 1, address), (numbered("%d", 296, 8) + QStringList{"-1", "-1"}));

    // The row settings the page and the delegate work from.
    const _cl_tagitem *input = row(*module, 0, 3);
    QCOMPARE(input->cl_vDeger, QStringLiteral("10"));
    QCOMPARE(input->cl_vEditor, 101);
    QVERIFY(input->cl_vAralikKontrol && input->cl_vAdDuzenlenir && input->cl_vDegerDuzenlenir);
    // These are the same limits that the generator applies to stored values, as
    // filterValuesReachingTheC() checks: 255 is written as 254 and -5 as 0.
    QCOMPARE(input->cl_vMin + ".." + input->cl_vMax, QStringLiteral("0..254"));
    QCOMPARE(input->cl_vTip, QStringLiteral("Bit"));
    QVERIFY(input->cl_vOperand);
    const _cl_tagitem *output = row(*module, 1, 7);
    QCOMPARE(output->cl_vDeger, QStringLiteral("Off"));
    QCOMPARE(output->cl_vSecenekler, (QStringList{"Off", "On"}));
    const _cl_tagitem *type = row(*module, 0, 8);
    QCOMPARE(type->cl_vSecenekler, (QStringList{"pnp", "npn"}));
    QCOMPARE(type->cl_vAciklama, QStringLiteral("Giriş tipi"));
    // The input type is a setting and not something a program can refer to, so it is no operand
    // and its name is fixed.
    QVERIFY(!type->cl_vOperand && !type->cl_vAdDuzenlenir);
    const _cl_tagitem *inputWord = row(*module, 0, 9);
    QCOMPARE(inputWord->cl_vTip, QStringLiteral("Word"));
    QCOMPARE(inputWord->cl_vEditor, 99);
    QVERIFY(inputWord->cl_vOperand && !inputWord->cl_vAralikKontrol);
    // The helper row exists in the table but must not appear on the page. pagesShowTheirRows()
    // checks the visible side of this with the "88R outputs" row.
    QVERIFY(!row(*module, 1, 9)->cl_vGorunur); // OutWordHlp
    QVERIFY(row(*module, 1, 8)->cl_vGorunur);  // OutWord
    QCOMPARE(row(*module, 1, 8)->cl_vAciklama, QStringLiteral("Çıkış word değeri"));
}

// The input and output tables are given by position because they differ by model: a module with
// only outputs has them in table 0, while a mixed one has them in table 1. Slot pairs go both up
// and down.
void TestDigitalModules::moveKeepsNamesChangesAddresses_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("inputTable");  // -1: none
    QTest::addColumn<int>("outputTable"); // -1: none
    QTest::addColumn<int>("channels");
    QTest::newRow("88R 1 to 3") << "VRC-88R" << 1 << 3 << 0 << 1 << 8;
    QTest::newRow("44R 2 to 16") << "VRC-44R" << 2 << 16 << 0 << 1 << 4;
    QTest::newRow("88T 4 to 1") << "VRC-88T" << 4 << 1 << 0 << 1 << 8;
    QTest::newRow("16I 1 to 2") << "VRC-16I" << 1 << 2 << 0 << -1 << 16;
    QTest::newRow("80I 5 to 9") << "VRC-80I" << 5 << 9 << 0 << -1 << 8;
    QTest::newRow("16T 1 to 7") << "VRC-16T" << 1 << 7 << -1 << 0 << 16;
    QTest::newRow("08T 3 to 2") << "VRC-08T" << 3 << 2 << -1 << 0 << 8;
}

// A move has to leave names alone, since they may already be in use or chosen by the user, while
// expressions and addresses follow the new slot. For the move of a VRC-44R to slot 16 the inputs
// become 256 to 259 and the outputs 536 to 539.
void TestDigitalModules::moveKeepsNamesChangesAddresses()
{
    QFETCH(QString, model);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, inputTable);
    QFETCH(int, outputTable);
    QFETCH(int, channels);
    Project project;
    auto module = make(project, model, from);
    QStringList names;
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t)
        names += column(*module, t, name);
    // Default names carry the slot the module was created in. After the move they still show that
    // old number, which is what the comparison with names expects.
    const QString slotText = QString::asprintf("Exp%02d_", from);
    QVERIFY(names.first().startsWith(slotText));
    // One row gets a name of the user's own, so the test covers both default and edited names.
    row(*module, module->cl_vTagTabloSayisi - 1, 0)->cl_vAd = QStringLiteral("Kullanici_adi");
    // The names of all tables stand in one list, so the first row of the last table is at the
    // total minus that table's row count. For a VRC-88R that is 20 - 10 = 10; with a single table
    // it is 0.
    names[names.size() - module->cl_vTagTablolari[module->cl_vTagTabloSayisi - 1]->cl_vSatirSayisi] =
        QStringLiteral("Kullanici_adi");

    module->cl_fSlotAta(to);
    QCOMPARE(module->cl_vSlotNo, to);
    QStringList after;
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t)
        after += column(*module, t, name);
    QCOMPARE(after, names);
    // Only the first channels rows follow the slot. The rows after them are checked apart, because
    // a move must not give them an expression.
    if (inputTable >= 0) {
        QCOMPARE(column(*module, inputTable, expression).mid(0, channels),
                 numbered("mem->IP[%d]", to * 16, channels));
        QCOMPARE(column(*module, inputTable, address).mid(0, channels), numbered("%d", to * 16, channels));
        // The rows of later formats keep no address.
        QVERIFY(column(*module, inputTable, expression).mid(channels).join(QString()).isEmpty());
    }
    if (outputTable >= 0) {
        QCOMPARE(column(*module, outputTable, expression).mid(0, channels),
                 numbered("mem->QP[%d]", to * 16, channels));
        QCOMPARE(column(*module, outputTable, address).mid(0, channels),
                 numbered("%d", to * 16 + 280, channels));
        // This expects exactly two rows after the channels, the output word and its helper, which
        // holds because make() uses format 25 here.
        QCOMPARE(column(*module, outputTable, address).mid(channels), (QStringList{"-1", "-1"}));
    }
}

// Tables are separated by "|" and base names within a table by a space. So "|" means two tables
// with channel rows only, and "" means a single such table. For the VRC-88R the rows sit on both
// sides of each change: the input type appears from format 5 and the word rows from format 17.
void TestDigitalModules::rowsOfEachFormat_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("laterRows"); // base names after the channel rows, table by table
    QTest::newRow("88R 4") << "VRC-88R" << 4 << QStringList{"|"};
    QTest::newRow("88R 5") << "VRC-88R" << 5 << QStringList{"pnp|"};
    QTest::newRow("88R 16") << "VRC-88R" << 16 << QStringList{"pnp|"};
    QTest::newRow("88R 17") << "VRC-88R" << 17 << QStringList{"pnp InpWord|OutWord OutWordHlp"};
    QTest::newRow("44R 25") << "VRC-44R" << 25 << QStringList{"pnp InpWord|OutWord OutWordHlp"};
    QTest::newRow("88T 4") << "VRC-88T" << 4 << QStringList{"|"};
    QTest::newRow("16I 16") << "VRC-16I" << 16 << QStringList{""};
    QTest::newRow("16I 17") << "VRC-16I" << 17 << QStringList{"InpWord"};
    QTest::newRow("80I 4") << "VRC-80I" << 4 << QStringList{""};
    QTest::newRow("80I 5") << "VRC-80I" << 5 << QStringList{"pnp"};
    QTest::newRow("80I 25") << "VRC-80I" << 25 << QStringList{"pnp InpWord"};
    QTest::newRow("16T 16") << "VRC-16T" << 16 << QStringList{""};
    QTest::newRow("16T 25") << "VRC-16T" << 25 << QStringList{"OutWord OutWordHlp"};
    QTest::newRow("08T 17") << "VRC-08T" << 17 << QStringList{"OutWord OutWordHlp"};
}

void TestDigitalModules::rowsOfEachFormat()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(QStringList, laterRows);
    Project project;
    auto module = make(project, model, 1, version);
    QStringList tables;
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
        QStringList later;
        // Channel rows are recognised by their base name. InpWord survives the filter because it
        // starts with "In" and the comparison is case sensitive.
        for (const QString &base : column(*module, t, stem))
            if (!base.startsWith(QLatin1String("IP")) && !base.startsWith(QLatin1String("QP")))
                later << base;
        tables << later.join(' ');
    }
    // The data column is a list holding one text, so the joined result is wrapped in a list of one
    // as well.
    QCOMPARE(QStringList{tables.join('|')}, laterRows);
    QCOMPARE(module->cl_vVersiyon, version);
}

// The base names stand in the order the page has to show them. An empty section text selects the
// first table, as the "88R first" and "16T hides helper" rows expect. The output word helper is
// hidden on the VRC-88R and VRC-16T pages but shown on that of the VRC-08T.
void TestDigitalModules::pagesShowTheirRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("shown"); // base names of the rows on the page
    QTest::addColumn<QString>("valueHeader");
    QTest::addColumn<int>("table");
    const QStringList ins = numbered("IP%d", 0, 8);
    const QStringList outs = numbered("QP%d", 0, 8);
    QTest::newRow("88R first") << "VRC-88R"
                               << "" << ins + QStringList{"pnp", "InpWord"} << "Filtre" << 0;
    QTest::newRow("88R outputs") << "VRC-88R"
                                 << "Dijital Çıkışlar" << outs + QStringList{"OutWord"} << "Enerjilenme" << 1;
    QTest::newRow("80I") << "VRC-80I"
                         << "Dijital Girişler" << ins + QStringList{"pnp", "InpWord"} << "Filtre" << 0;
    QTest::newRow("16T hides helper")
        << "VRC-16T"
        << "" << numbered("QP%d", 0, 16) + QStringList{"OutWord"} << "Enerjilenme" << 0;
    QTest::newRow("08T shows helper")
        << "VRC-08T"
        << "Dijital Çıkışlar" << outs + QStringList{"OutWord", "OutWordHlp"} << "Enerjilenme" << 0;
}

// The module sits in slot 2, so the base name IP0 has to appear on the page as Exp02_IP0_00.
void TestDigitalModules::pagesShowTheirRows()
{
    QFETCH(QString, model);
    QFETCH(QString, section);
    QFETCH(QStringList, shown);
    QFETCH(QString, valueHeader);
    QFETCH(int, table);
    Project project;
    auto module = make(project, model, 2);
    Shown page(*module);
    module->cl_fComboSecildi(section);
    QVERIFY(page.view());
    // The outer loop runs over the expected base names, so the list takes its order from the data
    // row and not from the table.
    QStringList expected;
    for (const QString &base : shown)
        for (const QString &n : column(*module, table, name))
            if (n == QStringLiteral("Exp02_") + base + QStringLiteral("_00"))
                expected << n;
    QCOMPARE(page.names(), expected);
    // A base name that matches no row of the module adds nothing to expected. Without this check a
    // misspelled entry in the data would go unnoticed whenever the page lacks that row too.
    QCOMPARE(expected.size(), shown.size());
    QCOMPARE(page.view()->model()->headerData(1, Qt::Horizontal).toString(), valueHeader);

    // Operation 47 shows the first table; an unknown section changes nothing.
    module->cl_fVarsayilanBolum();
    QCOMPARE(page.names().first(), column(*module, 0, name).first());
    QTableView *before = page.view();
    module->cl_fComboSecildi(QStringLiteral("Analog Girişler"));
    // Comparing the pointers shows that the table on the page is the very same widget, not a
    // rebuilt one with equal contents.
    QCOMPARE(page.view(), before);
}

// Follows one edit the whole way: typed into the cell, checked against the row's range, stored in
// the row and written into the generated C.
void TestDigitalModules::userEditsFilterValue()
{
    Project project;
    auto module = make(project, "VRC-88R", 1);
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    Shown page(*module);
    module->cl_fComboSecildi(QString());
    QTableView *view = page.view();
    // The window has to be on screen first, otherwise the cell positions and mouse events used
    // below have nothing reliable to act on.
    QVERIFY(QTest::qWaitForWindowExposed(&page.host));

    // The user double-clicks the filter value of input 2 and types.
    const auto type = [&](int r, const QString &text) {
        const QModelIndex index = view->model()->index(r, 1);
        // Scrolling comes before visualRect(), because a click only reaches the row if its
        // rectangle lies inside the viewport.
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // A single click may already have opened the editor. The double click is sent only if it
        // has not, so that it does not land in an open editor.
        if (!view->indexWidget(index) && !view->viewport()->findChild<QLineEdit *>())
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The editor may appear only after further events have been handled, so this waits for it
        // instead of looking once.
        QTRY_VERIFY(view->viewport()->findChild<QLineEdit *>());
        auto *editor = view->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor->isVisible());
        // With the old value selected, typing replaces it. Otherwise "25" would be added to the
        // "10" already there.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // An editor that has been closed can remain for a while as a hidden child until it is
        // deleted. Both states count as closed, and the next edit must not begin before that.
        QTRY_VERIFY(!view->viewport()->findChild<QLineEdit *>() ||
                    !view->viewport()->findChild<QLineEdit *>()->isVisible());
    };
    // 300 lies outside 0..254. The edit is refused with a message and the row keeps its 10, unlike
    // a value already stored in the row, which the generator limits without a message.
    type(2, QStringLiteral("300"));
    QCOMPARE(row(*module, 0, 2)->cl_vDeger, QStringLiteral("10"));
    QVERIFY(!messages.isEmpty());
    type(2, QStringLiteral("25"));
    QCOMPARE(row(*module, 0, 2)->cl_vDeger, QStringLiteral("25"));

    CodeLists lists;
    lists.generate(module.get());
    // Input 2 of slot 1 has the index 1 * 16 + 2 = 18.
    QVERIFY(lists.app().contains(QStringLiteral("IP_filt[18]=25;")));
}

// A change such as "1/7/On" sets row 7 of table 1, here output 7. The VRC-88T row uses format 16,
// which has no word rows, and stores one filter value above the range and one at its lower end.
void TestDigitalModules::goldenLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("changes"); // "table/row/value"
    QTest::addColumn<QString>("golden");
    QTest::newRow("88R slot 1") << "VRC-88R" << 1 << 25 << QStringList{} << "hardware/io/vrc88r_slot1.txt";
    QTest::newRow("44R slot 2") << "VRC-44R" << 2 << 25 << QStringList{} << "hardware/io/vrc44r_slot2.txt";
    QTest::newRow("88T slot 3, format 16")
        << "VRC-88T" << 3 << 16 << QStringList{"0/0/300", "0/1/0", "1/7/On"}
        << "hardware/io/vrc88t_slot3_format16.txt";
    QTest::newRow("16I slot 2") << "VRC-16I" << 2 << 25 << QStringList{} << "hardware/io/vrc16i_slot2.txt";
    QTest::newRow("80I slot 1") << "VRC-80I" << 1 << 25 << QStringList{} << "hardware/io/vrc80i_slot1.txt";
    QTest::newRow("16T slot 1") << "VRC-16T" << 1 << 25 << QStringList{} << "hardware/io/vrc16t_slot1.txt";
    QTest::newRow("08T slot 2, output 3 on")
        << "VRC-08T" << 2 << 25 << QStringList{"0/3/On"} << "hardware/io/vrc08t_slot2.txt";
}

void TestDigitalModules::goldenLists()
{
    QFETCH(QString, model);
    QFETCH(int, slot);
    QFETCH(int, version);
    QFETCH(QStringList, changes);
    QFETCH(QString, golden);
    Project project;
    auto module = make(project, model, slot, version);
    // The values go straight into the rows, past the editor and its range check, just as values
    // from a stored project could arrive. This is how 300 gets in.
    for (const QString &change : changes) {
        const QStringList parts = change.split('/');
        row(*module, parts.at(0).toInt(), parts.at(1).toInt())->cl_vDeger = parts.at(2);
    }
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    // The second argument is the revision that the module has to report afterwards in
    // cl_vImajRevizyonu.
    lists.generate(module.get(), 400);
    CodeLists expected;
    QString error;
    QVERIFY2(readGolden(golden, expected, error), qPrintable(error));
    // The whole text is compared first, which gives one readable difference. The loop after it
    // then compares the seven lists item by item, so a difference in how lines are divided into
    // items also counts.
    QCOMPARE(lists.text(), expected.text());
    for (int i = 0; i < 7; ++i)
        QCOMPARE(lists.lists[i], expected.lists[i]);
    // The first map item carries a length that has to agree with the words in the items after it.
    // Checking it by counting catches a golden file and a generator that are wrong in the same
    // way.
    QCOMPARE(lengthWord(lists.map().first()), wordCount(lists.map().mid(1)));
    QCOMPARE(module->cl_vImajRevizyonu, 400);
    // Limiting 300 to the range is not reported, so even the row with that value must produce no
    // message.
    QVERIFY(messages.isEmpty());
    // The stored value stays as it is.
    if (!changes.isEmpty())
        QCOMPARE(
            row(*module, changes.first().split('/').at(0).toInt(), changes.first().split('/').at(1).toInt())
                ->cl_vDeger,
            changes.first().split('/').at(2));
}

// Two rules are tested. A whole number outside 0..254 is moved to the nearest limit without a
// message. A text that is no whole number is replaced by the default 10 and reported.
void TestDigitalModules::filterValuesReachingTheC_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("reported");
    QTest::newRow("within") << "37"
                            << "IP_filt[16]=37;" << false;
    QTest::newRow("zero") << "0"
                          << "IP_filt[16]=0;" << false;
    QTest::newRow("maximum") << "254"
                             << "IP_filt[16]=254;" << false;
    QTest::newRow("above") << "255"
                           << "IP_filt[16]=254;" << false;
    QTest::newRow("300 read from a project file") << "300"
                                                  << "IP_filt[16]=254;" << false;
    // This number does not fit into 32 bits. It still has to end at the upper limit, not wrap
    // around or count as unreadable.
    QTest::newRow("far above") << "99999999999"
                               << "IP_filt[16]=254;" << false;
    // Copied unchanged into C, 010 would be an octal constant with the value 8. The number has to
    // be written anew as 10.
    QTest::newRow("leading zero, not octal") << "010"
                                             << "IP_filt[16]=10;" << false;
    QTest::newRow("below") << "-5"
                           << "IP_filt[16]=0;" << false;
    QTest::newRow("fraction") << "12.5"
                              << "IP_filt[16]=10;" << true;
    // The text begins with a valid number, but neither that 1 nor the statement after it may reach
    // the C.
    QTest::newRow("statement") << "1;cl_fSil()"
                               << "IP_filt[16]=10;" << true;
    QTest::newRow("empty") << ""
                           << "IP_filt[16]=10;" << true;
}

// The changed row is input 0 in slot 1, hence index 16 in each expected line, and its line is the
// first in the start code.
void TestDigitalModules::filterValuesReachingTheC()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QFETCH(bool, reported);
    Project project;
    for (const char *model : {"VRC-88R", "VRC-16I", "VRC-80I"}) {
        auto module = make(project, model, 1);
        row(*module, 0, 0)->cl_vDeger = stored;
        QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
        CodeLists lists;
        lists.generate(module.get());
        QCOMPARE(lists.app().first(), written);
        QCOMPARE(!messages.isEmpty(), reported);
        // The message has to name the row so that the user can find it; the base name IP0 is part
        // of the default name Exp01_IP0_00.
        if (reported)
            QVERIFY(messages.first().first().toString().contains(QStringLiteral("IP0")));
        // Limiting and replacing affect only the generated text. The row keeps what was stored,
        // even if it was unusable.
        QCOMPARE(row(*module, 0, 0)->cl_vDeger, stored);
    }
}

// A row's name goes into the generated word statements as a C identifier. One that is not an
// identifier has to be reported and kept out of the C.
void TestDigitalModules::wordNameThatIsNoIdentifier()
{
    Project project;
    for (const char *model : {"VRC-88R", "VRC-16I", "VRC-80I", "VRC-16T", "VRC-08T"}) {
        auto module = make(project, model, 1);
        // A project file can hold any name; the word statements leave it out.
        const int table = module->cl_vTagTabloSayisi - 1;
        _cl_tagtablo *tags = module->cl_vTagTablolari[table];
        // In format 25 the last row of the last table is the output word helper, or the input word
        // on modules that have only inputs. Either way it is a row that the word statements need.
        tags->cl_oSatirlar[tags->cl_vSatirSayisi - 1]->cl_vAd = QStringLiteral("x; cl_fSil(); int y");
        QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
        CodeLists lists;
        lists.generate(module.get());
        // The word statements are dropped as a whole, not just the part with the bad name. One
        // message reports it, and the module map is still written, so the module itself stays in
        // the generated program.
        QVERIFY2(lists.scan().isEmpty(), model);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().first().toString().contains(QStringLiteral("x; cl_fSil(); int y")));
        QVERIFY(!lists.map().isEmpty());
    }
}

void TestDigitalModules::settingExamples_data()
{
    // A module in a slot of a project with tag number 0, at a configuration
    // format, with values changed ("table/row/value"), and a run of items it
    // must write into one list (named as the golden files name them); an
    // empty run means the list stays empty.
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");
    // For each channel the filter line is followed directly by the output line. The run goes on to
    // channel 1 to show that switching output 0 on changes no other output.
    QTest::newRow("88R output 0 On") << "VRC-88R" << 1 << 25 << QStringList{"1/0/On"} << "appInit"
                                     << QStringList{"IP_filt[16]=10;", "mem->QP[16]=1;", "IP_filt[17]=10;",
                                                    "mem->QP[17]=0;"};
    QTest::newRow("88R filter 0") << "VRC-88R" << 1 << 25 << QStringList{"0/0/0"} << "appInit"
                                  << QStringList{"IP_filt[16]=0;", "mem->QP[16]=0;"};
    QTest::newRow("88R format 16: no word lines")
        << "VRC-88R" << 1 << 16 << QStringList{} << "scanCode" << QStringList{};
    // Format 16 differs from format 25 in its word lines; the map row for the channels must not
    // depend on them.
    QTest::newRow("88R format 16: the same map row")
        << "VRC-88R" << 1 << 16 << QStringList{} << "moduleMap"
        << QStringList{"VRC_TYPE_88R,\t24,",
                       "IP_Addr(16),IP_Addr(17),IP_Addr(18),IP_Addr(19),IP_Addr(20),IP_Addr(21),IP_Addr(22),"
                       "IP_Addr(23),",
                       "QP_Addr(16),QP_Addr(17),QP_Addr(18),QP_Addr(19),QP_Addr(20),QP_Addr(21),QP_Addr(22),"
                       "QP_Addr(23),",
                       "IPFil_Addr(16),IPFil_Addr(17),IPFil_Addr(18),IPFil_Addr(19),IPFil_Addr(20),"
                       "IPFil_Addr(21),IPFil_Addr(22),IPFil_Addr(23),"};
    QTest::newRow("44R format 16: no word lines")
        << "VRC-44R" << 2 << 16 << QStringList{} << "scanCode" << QStringList{};
    // Slot 2 starts at 2 * 16 = 32, and the four channels end at 35.
    QTest::newRow("44R format 16: the same start lines")
        << "VRC-44R" << 2 << 16 << QStringList{} << "appInit"
        << QStringList{"IP_filt[32]=10;", "mem->QP[32]=0;", "IP_filt[33]=10;", "mem->QP[33]=0;",
                       "IP_filt[34]=10;", "mem->QP[34]=0;", "IP_filt[35]=10;", "mem->QP[35]=0;"};
}

void TestDigitalModules::settingExamples()
{
    QFETCH(QString, model);
    QFETCH(int, slot);
    QFETCH(int, version);
    QFETCH(QStringList, changes);
    QFETCH(QString, list);
    QFETCH(QStringList, items);
    Project project;
    auto module = make(project, model, slot, version);
    for (const QString &change : changes) {
        const QStringList parts = change.split('/');
        row(*module, parts.at(0).toInt(), parts.at(1).toInt())->cl_vDeger = parts.at(2);
    }
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    // The lists are found by name, so a data row does not depend on their order. A misspelled name
    // gives -1 and fails on the next line.
    const int index = int(CodeLists::names().indexOf(list));
    QVERIFY(index >= 0);
    const QStringList &got = lists.lists[index];
    if (items.isEmpty()) {
        QCOMPARE(got, QStringList());
    } else {
        // The run has to stand together and in order, but may begin anywhere in the list. The
        // search starts from the first place its first item occurs. If the list ends too early,
        // mid() returns fewer items and the comparison fails.
        const int at = int(got.indexOf(items.first()));
        QVERIFY2(at >= 0 && got.mid(at, items.size()) == items, qPrintable(got.join('\n')));
    }
    QVERIFY(messages.isEmpty());
}

// The shown column lists only the layers that differ from the hidden starting state. In short, a
// used channel shows its own layer and a label with the tag name, plus the common layers that its
// model needs.
void TestDigitalModules::drawingRecords_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("inputType");
    QTest::addColumn<int>("moveTo"); // 0: stays in slot 1
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("88R none used") << "VRC-88R" << 25 << QStringList{} << "pnp" << 0 << QStringList{};
    // With pnp the common side is - and the other +; the npn row after this one expects the two
    // signs swapped.
    QTest::newRow("88R input 0, pnp")
        << "VRC-88R" << 25 << QStringList{"Exp01_IP0_00"} << "pnp" << 0
        << QStringList{"IP_ortakgurup=/1", "com_pol=-/1", "di0=Exp01_IP0_00/1", "ip0=/1", "tum_pol=+/1"};
    QTest::newRow("88R input 0, npn")
        << "VRC-88R" << 25 << QStringList{"Exp01_IP0_00"} << "npn" << 0
        << QStringList{"IP_ortakgurup=/1", "com_pol=+/1", "di0=Exp01_IP0_00/1", "ip0=/1", "tum_pol=-/1"};
    // Format 4 has no input type row. The signs are then the same as for npn, and the VRC-16I,
    // which has no such row either, gets them too.
    QTest::newRow("88R format 4, no input type")
        << "VRC-88R" << 4 << QStringList{"Exp01_IP6_00"} << "" << 0
        << QStringList{"IP_ortakgurup=/1", "com_pol=+/1", "di6=Exp01_IP6_00/1", "ip6=/1", "tum_pol=-/1"};
    // After a move the VRC-88R shows all eight outputs although none is used. The labels still say
    // Exp01, because a move keeps the names.
    QStringList moved;
    for (int j = 0; j < 8; ++j)
        moved << QStringLiteral("qp%1=/1").arg(j) << QStringLiteral("do%1=Exp01_QP%1_00/1").arg(j);
    moved << "QP_kgurup=/1"
          << "QP_ortak=/1";
    QTest::newRow("88R moved, outputs unused") << "VRC-88R" << 25 << QStringList{} << "pnp" << 2 << moved;
    // The VRC-88T does not share that behaviour: after the same move only the used output 5
    // appears.
    QTest::newRow("88T moved, output 5 used") << "VRC-88T" << 25 << QStringList{"Exp01_QP5_00"} << "pnp" << 2
                                              << QStringList{"QP_ortak=/1", "do5=Exp01_QP5_00/1", "qp5=/1"};
    QTest::newRow("88T output 1 used") << "VRC-88T" << 25 << QStringList{"Exp01_QP1_00"} << "pnp" << 0
                                       << QStringList{"QP_ortak=/1", "do1=Exp01_QP1_00/1", "qp1=/1"};
    // On the VRC-88R a single used output brings neither QP_kgurup nor QP_ortak, while the VRC-44R
    // shows the first and the VRC-88T the second.
    QTest::newRow("88R output 1 used: no group") << "VRC-88R" << 25 << QStringList{"Exp01_QP1_00"} << "pnp"
                                                 << 0 << QStringList{"do1=Exp01_QP1_00/1", "qp1=/1"};
    QTest::newRow("44R output 2 used") << "VRC-44R" << 25 << QStringList{"Exp01_QP2_00"} << "pnp" << 0
                                       << QStringList{"QP_kgurup=/1", "do2=Exp01_QP2_00/1", "qp2=/1"};
    QTest::newRow("16I input 15 used")
        << "VRC-16I" << 25 << QStringList{"Exp01_IP15_00"} << "" << 0
        << QStringList{"IP_ortakgurup=/1", "com_pol=+/1", "di15=Exp01_IP15_00/1", "ip15=/1", "tum_pol=-/1"};
    QTest::newRow("80I npn") << "VRC-80I" << 25 << QStringList{"Exp01_IP1_00"} << "npn" << 0
                             << QStringList{"IP_ortakgurup=/1", "com_pol=+/1", "di1=Exp01_IP1_00/1", "ip1=/1",
                                            "tum_pol=-/1"};
    QTest::newRow("80I pnp") << "VRC-80I" << 25 << QStringList{"Exp01_IP1_00"} << "pnp" << 0
                             << QStringList{"IP_ortakgurup=/1", "com_pol=-/1", "di1=Exp01_IP1_00/1", "ip1=/1",
                                            "tum_pol=+/1"};
    QTest::newRow("16T output 10 used") << "VRC-16T" << 25 << QStringList{"Exp01_QP10_00"} << "" << 0
                                        << QStringList{"QP_ortak=/1", "do10=Exp01_QP10_00/1", "qp10=/1"};
    QTest::newRow("08T output 0 used") << "VRC-08T" << 25 << QStringList{"Exp01_QP0_00"} << "" << 0
                                       << QStringList{"QP_ortak=/1", "do0=Exp01_QP0_00/1", "qp0=/1"};
}

// The order of the steps counts: the input type and the move must be in place before the drawing
// is requested, and the names in used are those from slot 1, which a move does not change.
void TestDigitalModules::drawingRecords()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(QStringList, used);
    QFETCH(QString, inputType);
    QFETCH(int, moveTo);
    QFETCH(QStringList, shown);
    UsedProject project;
    project.used = QSet<QString>(used.begin(), used.end());
    auto module = make(project, model, 1, version);
    // The input type row is searched by its base name, since its position and existence depend on
    // model and format. Where there is none, nothing is changed.
    if (!inputType.isEmpty() && model != QLatin1String("VRC-16I"))
        for (int r = 0; r < module->cl_vTagTablolari[0]->cl_vSatirSayisi; ++r)
            if (row(*module, 0, r)->cl_vTemelAd == QLatin1String("pnp"))
                row(*module, 0, r)->cl_vDeger = inputType;
    if (moveTo)
        module->cl_fSlotAta(moveTo);

    // The caller takes ownership of the record, so it is held in a unique_ptr.
    std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
    QVERIFY(project.questions > 0);
    // The file names do not all follow from the model name: those of the VRC-16I and VRC-16T end
    // in an extra "a". That is why they are written out.
    const QMap<QString, QString> files{{"VRC-88R", "vrc-88r.svg"}, {"VRC-44R", "vrc-44r.svg"},
                                       {"VRC-88T", "vrc-88t.svg"}, {"VRC-16I", "vrc-16ia.svg"},
                                       {"VRC-80I", "vrc-80i.svg"}, {"VRC-16T", "vrc-16ta.svg"},
                                       {"VRC-08T", "vrc-08t.svg"}};
    QCOMPARE(drawing->cl_vDrawingFile,
             QCoreApplication::applicationDirPath() + "/electricaldrawings/" + files.value(model));

    // Every layer the class hides first, then what the usage shows.
    QStringList hiddenFirst{"QP_kgurup", "IP_ortakgurup", "QP_ortak"};
    // The modules with 16 channels hide only their own kind of channel. The others all hide eight
    // outputs and eight inputs, even those with four channels or with only one kind.
    if (model == QLatin1String("VRC-16I"))
        hiddenFirst += numbered("ip%d", 0, 16);
    else if (model == QLatin1String("VRC-16T"))
        hiddenFirst += numbered("qp%d", 0, 16);
    else
        hiddenFirst += numbered("qp%d", 0, 8) + numbered("ip%d", 0, 8);
    // Keyed by id, a shown entry replaces the hidden one: "ip0=/0" gives way to "ip0=/1". Labels
    // such as di0 have no hidden entry, so they are present only when shown.
    QMap<QString, QString> expected;
    for (const QString &entry : hidden(hiddenFirst))
        expected.insert(entry.section('=', 0, 0), entry);
    for (const QString &entry : shown)
        expected.insert(entry.section('=', 0, 0), entry);
    QStringList expectedEntries = expected.values();
    // The map is ordered by id, but entries() sorts whole texts. These orders differ: the id ip1
    // comes before ip10, yet "ip10=" sorts before "ip1=" because the digit 0 precedes the equals
    // sign.
    expectedEntries.sort();
    QCOMPARE(entries(*drawing), expectedEntries);
}

void TestDigitalModules::drawingFiles_data()
{
    QTest::addColumn<QString>("model");
    for (const QString &model : makers().keys())
        QTest::newRow(model.toUtf8().constData()) << model;
}

// Every layer id that a module can switch has to exist in its SVG file, since the record refers to
// the drawing by id alone.
void TestDigitalModules::drawingFiles()
{
    QFETCH(QString, model);
    // Every id the class can give: all tags used, both input types.
    UsedProject project;
    QSet<QString> ids;
    QString path;
    for (const char *type : {"pnp", "npn"}) {
        auto module = make(project, model, 1);
        // Marking every tag as used brings out the label ids as well, which are missing from the
        // record while a channel is unused.
        for (int t = 0; t < module->cl_vTagTabloSayisi; ++t)
            for (const QString &n : column(*module, t, name))
                project.used.insert(n);
        for (int r = 0; r < module->cl_vTagTablolari[0]->cl_vSatirSayisi; ++r)
            if (row(*module, 0, r)->cl_vTemelAd == QLatin1String("pnp"))
                row(*module, 0, r)->cl_vDeger = QLatin1String(type);
        std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
        // Hidden layers are collected along with the shown ones, because the file must contain
        // those too. The set gathers the ids of both input types.
        for (auto it = drawing->cl_vLayers.cbegin(); it != drawing->cl_vLayers.cend(); ++it)
            ids.insert(it.key());
        path = drawing->cl_vDrawingFile;
    }
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    // All missing ids are collected before the check, so one failure lists everything that the
    // drawing file lacks. The id slotno is demanded in addition to those from the record.
    QStringList missing;
    for (const QString &id : ids + QSet<QString>{"slotno"})
        if (!renderer.elementExists(id))
            missing << id;
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    const QStringList problems = subsetProblems(path);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestDigitalModules::compiles_data()
{
    QTest::addColumn<bool>("simulator");
    QTest::newRow("controller, Cortex-M4") << false;
    QTest::newRow("simulator, host") << true;
}

// All models are generated together as one program, so clashes between modules show up here as
// well as errors within one.
void TestDigitalModules::compiles()
{
    QFETCH(bool, simulator);
    Project project;
    // This vector owns the modules and list holds plain pointers to them. The pointers stay valid
    // while the vector grows, because only the unique_ptrs are moved, not the modules.
    std::vector<std::unique_ptr<_clmodulbase>> modules;
    QList<_clmodulbase *> list;
    int slot = 1;
    for (const QString &model :
         {"VRC-88R", "VRC-44R", "VRC-88T", "VRC-16I", "VRC-80I", "VRC-16T", "VRC-08T"}) {
        // Every module gets a slot of its own, 1 to 7, and the older one after the loop gets 8.
        // That keeps their default names and addresses apart.
        modules.push_back(make(project, model, slot++));
        list << modules.back().get();
    }
    // An older module and changed values compile as well.
    modules.push_back(make(project, "VRC-88R", slot++, 16));
    list << modules.back().get();
    // The three changes reach different parts of the C: a filter value that has to be limited, an
    // output that starts switched on, and an output word with a user's name that is a valid
    // identifier.
    row(*modules.front(), 0, 0)->cl_vDeger = QStringLiteral("300");
    row(*modules.front(), 1, 2)->cl_vDeger = QStringLiteral("On");
    row(*modules.front(), 1, 8)->cl_vAd = QStringLiteral("Cikislar");

    CompileCheck check;
    QString source;
    // An empty text means the source compiled. Otherwise the failure prints the complaints
    // together with the source they refer to.
    const QString complaints = check.run(list, simulator, &source);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints + "\n" + source));
}

LUMERA_TEST_MAIN(TestDigitalModules)
#include "tst_digitalmodules.moc"

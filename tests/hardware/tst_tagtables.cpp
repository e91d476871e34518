// Module tag tables: default names, capacity, the stream section, the tag
// name rule, and the tag-table delegate driven through its editors offscreen.
#include "core/numbertext.h"
#include "hardware/tablo.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

using namespace lumera;
using namespace lumera::test;

namespace {

// The tests compare whole messages, so a change of wording in the delegate has to be made here as
// well.
const QString badName = QStringLiteral("Girilmiş değişken adı hatalı!");
const QString nameTaken = QStringLiteral("Aynı isim projede tanımlanmış!");
// The words every door says of a text that is no number.
const QString notNumeric = QStringLiteral("Girilen değer numerik değil!");

// The new row bears the bare stem as its name until the table numbers it. Callers use the result
// at once, so the table must have room: a full one returns null.
_cl_tagitem *addRow(_cl_tagtablo &table, const QString &stem)
{
    _cl_tagitem *row = table.cl_fSatirEkle();
    row->cl_vTemelAd = stem;
    row->cl_fAdVarsayilan();
    return row;
}

// A delegate over one table, with a model of the table's rows and the
// delegate's messages recorded.
struct Page
{
    // The model is a copy of the rows at this moment. Rows have to be added and filled before a
    // Page is made; a later change to the table does not show in the model.
    explicit Page(_cl_operandManager *manager, _cl_tagtablo *table, int tableIndex = 0)
        : delegate(nullptr, manager), messages(delegate.cl_oSinyal, &_cl_signalobjesi::cl_SDataLimit)
    {
        delegate.cl_oTablo = table;
        delegate.cl_vTabloNo = tableIndex;
        model.setRowCount(table->cl_vSatirSayisi);
        model.setColumnCount(2);
        for (int r = 0; r < table->cl_vSatirSayisi; ++r) {
            model.setData(model.index(r, 0), table->cl_oSatirlar[r]->cl_vAd);
            model.setData(model.index(r, 1), table->cl_oSatirlar[r]->cl_vDeger);
        }
    }

    // Returns null where the delegate offers no editor for the cell, which several tests check
    // for.
    QWidget *editor(int row, int column)
    {
        return delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(row, column));
    }

    // Types text into a line edit of the cell and commits it.
    void commit(int row, int column, const QString &text)
    {
        // Follows the steps of a view: create the editor, load it, change it, write it back. No
        // view is there to close the editor, so it is deleted by hand.
        QWidget *widget = editor(row, column);
        // A failed check returns from this helper only; the calling test goes on with its own
        // checks.
        QVERIFY(widget);
        delegate.setEditorData(widget, model.index(row, column));
        auto *edit = qobject_cast<QLineEdit *>(widget);
        // Combo boxes and check boxes do not pass here; their tests call setModelData themselves.
        QVERIFY(edit);
        edit->setText(text);
        delegate.setModelData(widget, &model, model.index(row, column));
        delete widget;
    }

    // Gives an empty string when nothing was reported, so the result compares directly with an
    // empty expected message.
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().at(0).toString(); }

    QWidget parent;
    QStandardItemModel model;
    _cl_tablo delegate;
    // Has to stay below delegate: members are initialised in the order of declaration, and the spy
    // attaches to the delegate's signal object.
    QSignalSpy messages;
};

} // namespace

// The first tests work on a table alone, nameRule on a static check, and the rest on a delegate
// whose editors are filled and committed without a view. Each test builds its own objects.
class TestTagTables : public QObject
{
    Q_OBJECT

private slots:
    void numbering_data();
    void numbering();
    void renamedRowsKeepTheirNames();
    void rowNameForThePage();
    void fortyRowsAtMost();
    void streamSection();
    void streamRestoresOnlyStoredRows();
    void unknownTableVersion();
    void nameRule_data();
    void nameRule();
    void editors();
    void nameCommit_data();
    void nameCommit();
    void nameTakenByAnotherModule();
    void ownNameAgainChangesNothing();
    void numberCommit_data();
    void numberCommit();
    void choiceCommitSignalsBeforeStoring();
    void checkAndTextCommits();
    void invisibleRowsAreNotEdited();
};

// An "Exp" name is built as prefix and slot, stem, number; the "CPU" name leaves slot and number
// out.
void TestTagTables::numbering_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    // Slot 1 and number 16 are padded to two digits and set around the stem: Exp01, IP0, 16.
    QTest::newRow("expansion") << "Exp" << 1 << 16 << "Exp01_IP0_16";
    QTest::newRow("expansion in slot 12") << "Exp" << 12 << 3 << "Exp12_IP0_03";
    QTest::newRow("CPU") << "CPU" << 0 << 16 << "CPU_IP0";
    // The underscore after the prefix stays even when the prefix is empty.
    QTest::newRow("no prefix") << "" << 0 << 0 << "_IP0";
}

void TestTagTables::numbering()
{
    QFETCH(QString, prefix);
    QFETCH(int, slot);
    QFETCH(int, number);
    QFETCH(QString, name);
    _cl_tagtablo table;
    table.cl_vOnek = prefix;
    addRow(table, QStringLiteral("IP0"));
    table.cl_fNumaralandir(slot, number);
    // The table keeps both texts with two digits, also for the CPU, whose row names do not use
    // them.
    QCOMPARE(table.cl_vSlotMetni, QString::asprintf("%02d", slot));
    QCOMPARE(table.cl_vTagNoMetni, QString::asprintf("%02d", number));
    QCOMPARE(table.cl_oSatirlar[0]->cl_vAd, name);
}

void TestTagTables::renamedRowsKeepTheirNames()
{
    _cl_tagtablo table;
    table.cl_vOnek = QStringLiteral("Exp");
    addRow(table, QStringLiteral("IP0"));
    addRow(table, QStringLiteral("IP1"));
    table.cl_fNumaralandir(1, 2);
    table.cl_oSatirlar[1]->cl_vAd = QStringLiteral("Kapi_Sensoru");
    // Neither row follows the second numbering. Row 0 has been Exp01_IP0_02 since the first one
    // and so no longer bears its bare stem; row 1 was named by hand.
    table.cl_fNumaralandir(3, 4);
    QCOMPARE(table.cl_oSatirlar[0]->cl_vAd, QStringLiteral("Exp01_IP0_02"));
    QCOMPARE(table.cl_oSatirlar[1]->cl_vAd, QStringLiteral("Kapi_Sensoru"));
    // cl_fAdUret works the name out from the present numbers, slot 3 and number 4, and leaves the
    // row alone.
    QCOMPARE(table.cl_fAdUret(0), QStringLiteral("Exp03_IP0_04"));
    QCOMPARE(table.cl_oSatirlar[0]->cl_vAd, QStringLiteral("Exp01_IP0_02")); // not stored
    // The table has two rows; an index beyond them gives an empty name instead of an access past
    // the end.
    QCOMPARE(table.cl_fAdUret(5), QString());
}

void TestTagTables::rowNameForThePage()
{
    _cl_tagtablo table;
    table.cl_vOnek = QStringLiteral("CPU");
    addRow(table, QStringLiteral("QP0"));
    QCOMPARE(table.cl_oSatirlar[0]->cl_vAd, QStringLiteral("QP0"));
    // Unlike cl_fAdUret, this call also stores the default name in the row, as the next check
    // shows.
    QCOMPARE(table.cl_fSatirAdi(0), QStringLiteral("CPU_QP0"));
    QCOMPARE(table.cl_oSatirlar[0]->cl_vAd, QStringLiteral("CPU_QP0"));
}

void TestTagTables::fortyRowsAtMost()
{
    _cl_tagtablo table;
    for (int i = 0; i < 40; ++i)
        QVERIFY(table.cl_fSatirEkle());
    // The 41st row is refused with null and the count stays at 40, so whoever adds rows has to
    // check the result.
    QCOMPARE(table.cl_fSatirEkle(), nullptr);
    QCOMPARE(table.cl_vSatirSayisi, 40);
    table.cl_fYeni();
    QCOMPARE(table.cl_vSatirSayisi, 0);
    // Clearing resets the places to null as well as the count, so no pointer to an old row
    // remains.
    QCOMPARE(table.cl_oSatirlar[0], nullptr);
}

void TestTagTables::streamSection()
{
    _cl_tagtablo table;
    addRow(table, QStringLiteral("A"))->cl_vDeger = QStringLiteral("1");
    addRow(table, QStringLiteral("B"))->cl_vDeger = QStringLiteral("2");
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    table.cl_fYaz(out);

    QByteArray expected;
    // The section is the table version 1 and the row count 2, followed by the entries: row index,
    // entry version 1, name, value. Files already written depend on this order and on the 32-bit
    // integers.
    QDataStream(&expected, QIODevice::WriteOnly)
        << qint32(1) << qint32(2) << qint32(0) << qint32(1) << QString("A") << QString("1") << qint32(1)
        << qint32(1) << QString("B") << QString("2");
    QCOMPARE(bytes, expected);
}

// Entries are matched to rows by their index, not by their order. The table has five rows and the
// stream four entries, of which one applies.
void TestTagTables::streamRestoresOnlyStoredRows()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(1) << qint32(4);
    // Index 3 exists and the entry version is 1, so name and value go into the fourth row.
    out << qint32(3) << qint32(1) << QString("Dorduncu") << QString("44");
    out << qint32(1) << qint32(2); // entry of another version: nothing more
    out << qint32(39) << qint32(1) << QString("Yok") << QString("0"); // a row the table does not have
    // A negative index must be refused too, but its two strings still have to be read to reach
    // what follows.
    out << qint32(-4) << qint32(1) << QString("Eksi") << QString("0");
    // A marker behind the section. It reads back as 77 only if the table consumed exactly its own
    // bytes, skipped entries included.
    out << qint32(77);

    _cl_tagtablo table;
    for (int i = 0; i < 5; ++i)
        addRow(table, QStringLiteral("R%1").arg(i))->cl_vDeger = QStringLiteral("d");
    QDataStream in(bytes);
    QVERIFY(table.cl_fOku(in));
    QCOMPARE(table.cl_oSatirlar[3]->cl_vAd, QStringLiteral("Dorduncu"));
    QCOMPARE(table.cl_oSatirlar[3]->cl_vDeger, QStringLiteral("44"));
    // The entry for row 1 had version 2, so the row keeps the name it had before reading.
    QCOMPARE(table.cl_oSatirlar[1]->cl_vAd, QStringLiteral("R1"));
    QCOMPARE(table.cl_oSatirlar[4]->cl_vDeger, QStringLiteral("d"));
    qint32 marker = 0;
    in >> marker;
    QCOMPARE(marker, 77);
}

void TestTagTables::unknownTableVersion()
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly)
        << qint32(2) << qint32(1) << qint32(0) << qint32(1) << QString("X");
    _cl_tagtablo table;
    addRow(table, QStringLiteral("A"));
    QDataStream in(bytes);
    // An unknown version is not an error: the call returns true and leaves the rows as they were.
    QVERIFY(table.cl_fOku(in));
    QCOMPARE(table.cl_oSatirlar[0]->cl_vAd, QStringLiteral("A"));
    qint32 next = 0;
    in >> next;
    // This is the row count. After an unknown version the reader stops at once, and the rest of
    // the section is still in the stream for the caller.
    QCOMPARE(next, 1);
}

// A name needs at least two characters from a-z, digits and underscore, does not start with a
// digit and is no keyword in either case. An index in brackets is allowed if it is not empty and
// no keyword.
void TestTagTables::nameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("number") << "12" << false;
    QTest::newRow("digit first") << "1abc" << false;
    QTest::newRow("keyword") << "int" << false;
    QTest::newRow("upper-case keyword") << "FALSE" << false;
    QTest::newRow("truth constant") << "TRUE" << false;
    QTest::newRow("pointer qualifier") << "Far" << false;
    // The text between the brackets is checked against the keywords as well, not just the part in
    // front.
    QTest::newRow("keyword as index") << "x[while]" << false;
    // The clock registers are reserved for project names only.
    QTest::newRow("clock register") << "rct1" << true;
    QTest::newRow("letter outside a-z") << "Tür" << false;
    // A single letter would be a valid C identifier, yet it is refused here.
    QTest::newRow("one character") << "a" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("binary constant") << "#101" << false;
    QTest::newRow("decimal constant") << "-1.5" << false;
    QTest::newRow("hex constant") << "0x1F" << false;
    QTest::newRow("comma") << "a,b" << false;
    QTest::newRow("empty index") << "x[]" << false;
    QTest::newRow("space") << "motor 1" << false;
    QTest::newRow("identifier") << "motor_1" << true;
    QTest::newRow("indexed") << "x[2]" << true;
    QTest::newRow("indexed by name") << "x[y_1]" << true;
    QTest::newRow("underscore first") << "_tmp" << true;
    // Keywords are compared as whole words, so "int" at the start of a longer name does no harm.
    QTest::newRow("keyword inside") << "interval" << true;
}

void TestTagTables::nameRule()
{
    QFETCH(QString, name);
    QFETCH(bool, acceptable);
    QCOMPARE(_cl_tablo::cl_fAdKontrol(name), acceptable);
}

void TestTagTables::editors()
{
    Project project;
    _cl_tagtablo table;
    // Each entry gives an editor kind and whether the value may be edited. Choice (100) and check
    // box (103) open although the flag is false; text (101) and number (104) need it. Kind 99 has
    // no editor even with the flag set.
    const struct
    {
        int kind;
        bool valueEditable;
    } rows[] = {{101, true},  {101, false}, {102, true},  {100, false},
                {103, false}, {104, true},  {104, false}, {99, true}};
    for (const auto &wanted : rows) {
        // The count is read before the row is added, so the stems run from R0 to R7 and match the
        // row indexes used below.
        _cl_tagitem *row = addRow(table, QStringLiteral("R%1").arg(table.cl_vSatirSayisi));
        row->cl_vEditor = wanted.kind;
        row->cl_vDegerDuzenlenir = wanted.valueEditable;
        row->cl_vSecenekler = QStringList{QStringLiteral("Off"), QStringLiteral("On")};
        row->cl_vDeger = QStringLiteral("On");
    }
    // Row 0 alone may be renamed. This has to be set before the delegate is asked for the editors.
    table.cl_oSatirlar[0]->cl_vAdDuzenlenir = true;
    Page page(&project.manager, &table);

    auto *name = qobject_cast<QLineEdit *>(page.editor(0, 0));
    QVERIFY(name && !name->isReadOnly());
    // A name that may not be changed still gets a line edit, but a read-only one, whereas a locked
    // value gets no editor at all.
    QVERIFY(qobject_cast<QLineEdit *>(page.editor(1, 0))->isReadOnly());
    QCOMPARE(qobject_cast<QLineEdit *>(page.editor(0, 1))->maxLength(), 30);
    QCOMPARE(page.editor(1, 1), nullptr);
    // The mask allows up to three digits in each of four groups; the underscore stands for an
    // empty place.
    QCOMPARE(qobject_cast<QLineEdit *>(page.editor(2, 1))->inputMask(), QStringLiteral("000.000.000.000;_"));
    auto *combo = qobject_cast<QComboBox *>(page.editor(3, 1));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    page.delegate.setEditorData(combo, page.model.index(3, 1));
    QCOMPARE(combo->currentText(), QStringLiteral("On"));
    auto *box = qobject_cast<QCheckBox *>(page.editor(4, 1));
    QVERIFY(box);
    page.delegate.setEditorData(box, page.model.index(4, 1));
    // The stored "On" counts as checked when the box is loaded, while a commit writes "1", as
    // checkAndTextCommits shows.
    QVERIFY(box->isChecked());
    QVERIFY(qobject_cast<QLineEdit *>(page.editor(5, 1)));
    QCOMPARE(page.editor(6, 1), nullptr);
    QCOMPARE(page.editor(7, 1), nullptr);

    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 50, 20);
    // There is no view to place the editor, so the cell rectangle is passed in by hand.
    page.delegate.updateEditorGeometry(name, option, page.model.index(0, 0));
    QCOMPARE(name->geometry(), QRect(3, 4, 50, 20));
}

// An empty message means that the name is accepted. Refused names fall into two groups: those that
// break the name rule and those that are in use elsewhere.
void TestTagTables::nameCommit_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("message");
    QTest::newRow("12") << "12" << badName;
    QTest::newRow("1abc") << "1abc" << badName;
    QTest::newRow("int") << "int" << badName;
    QTest::newRow("Tür") << "Tür" << badName;
    QTest::newRow("a") << "a" << badName;
    QTest::newRow("#101") << "#101" << badName;
    // Sayac exists as an operand of the project but belongs to no tag row; the operand manager has
    // to find it.
    QTest::newRow("another operand") << "Sayac" << nameTaken;
    // The test creates no operand of this name itself; it is the default name of a row in the
    // CPU's table, the first module.
    QTest::newRow("another row of the configuration") << "CPU_IP1" << nameTaken;
    QTest::newRow("motor_1") << "motor_1" << QString();
    QTest::newRow("x[2]") << "x[2]" << QString();
}

// An accepted name has to reach the row, the model cell and the operand together; a refused one
// must leave all three untouched.
void TestTagTables::nameCommit()
{
    QFETCH(QString, entered);
    QFETCH(QString, message);

    Konfig k;
    k.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25);
    k.konfig.cl_fModulEkle(QStringLiteral("VRC-88R"), 25);
    k.project.manager.cl_fGetOrCreateOperand(QStringLiteral("Sayac"));
    // The operand bears the name of the row to be edited. Its pointer is kept to show that the
    // same object is renamed, not replaced by a new one.
    _cl_operandDataDeger *own = k.project.manager.cl_fGetOrCreateOperand(QStringLiteral("Exp01_IP0_00"));
    _clmodulbase *module = k.module(1);
    Page page(&k.project.manager, module->cl_vTagTablolari[0], 0);
    // As the tag page wires its delegate.
    connect(page.delegate.cl_oSinyal, &_cl_signalobjesi::cl_fTagAdCheckModul, module,
            &_clmodulbase::cl_MdulTagAdCheck);
    QSignalSpy renames(&k.project.manager, &_cl_operandManager::cl_sOperandAdDegisecek);

    page.commit(0, 0, entered);
    const _cl_tagitem *row = k.row(1, 0, 0);
    if (message.isEmpty()) {
        QCOMPARE(page.messages.count(), 0);
        QCOMPARE(row->cl_vAd, entered);
        QCOMPARE(page.model.index(0, 0).data().toString(), entered);
        QCOMPARE(own->cl_vName, entered);
        QCOMPARE(renames.count(), 1);
        // The signal's first argument is the old name, which is what listeners need to find the
        // uses to change.
        QCOMPARE(renames.at(0).at(0).toString(), QStringLiteral("Exp01_IP0_00"));
    } else {
        // One message and no more: the rule and the search for duplicates must not both report the
        // same entry.
        QCOMPARE(page.messages.count(), 1);
        QCOMPARE(page.lastMessage(), message);
        QCOMPARE(row->cl_vAd, QStringLiteral("Exp01_IP0_00"));
        QCOMPARE(page.model.index(0, 0).data().toString(), QStringLiteral("Exp01_IP0_00"));
        QCOMPARE(own->cl_vName, QStringLiteral("Exp01_IP0_00"));
        QCOMPARE(renames.count(), 0);
    }
}

void TestTagTables::nameTakenByAnotherModule()
{
    // With the CPU deleted the slot number, not the map position, names the module.
    Konfig k;
    for (const char *model : {"RZV-196R", "VRC-88R", "VRC-44R"})
        k.konfig.cl_fModulEkle(QLatin1String(model), 25);
    // The selection comes first because the delete call works on the selected module.
    k.konfig.cl_fModulSecildi(0);
    k.konfig.cl_fSeciliModuluSil();
    // Two rows now bear the name, one in module 2 and one in the edited module itself, while row 3
    // of module 1 is about to ask for it.
    k.row(2, 0, 3)->cl_vAd = QStringLiteral("Ortak");
    k.row(1, 0, 5)->cl_vAd = QStringLiteral("Ortak");

    Page page(&k.project.manager, k.module(1)->cl_vTagTablolari[0], 0);
    connect(page.delegate.cl_oSinyal, &_cl_signalobjesi::cl_fTagAdCheckModul, k.module(1),
            &_clmodulbase::cl_MdulTagAdCheck);
    page.commit(3, 0, QStringLiteral("Ortak"));
    QCOMPARE(page.lastMessage(), nameTaken);
    // The first row bearing the name decides: here the edited row itself.
    k.row(1, 0, 5)->cl_vAd = QStringLiteral("Baska");
    k.row(1, 0, 3)->cl_vAd = QStringLiteral("Ortak");
    // Cleared by hand, so that the answer below cannot be left over from the commit above.
    k.project.manager.cl_vTagNameTaken = false;
    // The numbers after the name are module, table and row of the asker. Row 3 of module 1 is the
    // first to bear the name and is the asker itself, so the name is free for it.
    k.konfig.cl_fModulCheckTagAd(QStringLiteral("Ortak"), 1, 0, 3);
    QVERIFY(!k.project.manager.cl_vTagNameTaken);
    // Row 3 of module 2 bears the name too, but the search meets module 1 first and finds a row
    // other than the asker, so the name is taken.
    k.konfig.cl_fModulCheckTagAd(QStringLiteral("Ortak"), 2, 0, 3);
    QVERIFY(k.project.manager.cl_vTagNameTaken);
}

// An operand named Pompa exists, so a search for duplicates would find it. The delegate has to
// compare with the row's present name first and stop there.
void TestTagTables::ownNameAgainChangesNothing()
{
    Project project;
    _cl_tagtablo table;
    addRow(table, QStringLiteral("Pompa"))->cl_vAdDuzenlenir = true;
    project.manager.cl_fGetOrCreateOperand(QStringLiteral("Pompa"));
    Page page(&project.manager, &table);
    QSignalSpy checks(page.delegate.cl_oSinyal, &_cl_signalobjesi::cl_fTagAdCheckModul);
    QSignalSpy renames(&project.manager, &_cl_operandManager::cl_sOperandAdDegisecek);
    page.commit(0, 0, QStringLiteral("Pompa"));
    QCOMPARE(page.messages.count(), 0);
    QCOMPARE(checks.count(), 0);
    QCOMPARE(renames.count(), 0);
}

// Without a range an entry just has to be a number; with one it must also lie between the bounds,
// both included. An empty message means that the entry is accepted.
void TestTagTables::numberCommit_data()
{
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("message");

    QTest::newRow("no range, number") << false << ""
                                      << ""
                                      << "3.5" << QString();
    QTest::newRow("no range, text") << false << ""
                                    << ""
                                    << "abc" << notNumeric;
    QTest::newRow("above") << true << "0"
                           << "254"
                           << "255"
                           << "Girilen değer 0 ... 254 arasında olmalıdır!";
    QTest::newRow("below") << true << "0"
                           << "254"
                           << "-1"
                           << "Girilen değer 0 ... 254 arasında olmalıdır!";
    QTest::newRow("text in range row") << true << "0"
                                       << "254"
                                       << "abc" << notNumeric;
    QTest::newRow("upper bound") << true << "0"
                                 << "254"
                                 << "254" << QString();
    QTest::newRow("lower bound") << true << "0"
                                 << "254"
                                 << "0" << QString();
    // 2e6 is read as 2000000 and lies above the maximum. The message prints the bounds in short
    // form, so 1000000 appears as 1e+06.
    QTest::newRow("bounds printed short") << true << "0.5"
                                          << "1000000"
                                          << "2e6"
                                          << "Girilen değer 0.5 ... 1e+06 arasında olmalıdır!";
    // The entry 5 is a proper number; it is refused because the lower bound cannot be read.
    QTest::newRow("minimum not a number") << true << "x"
                                          << "10"
                                          << "5"
                                          << "Hata";
    QTest::newRow("maximum not a number") << true << "0"
                                          << ""
                                          << "abc" << QString();
    // A number reads as at every door: "0x10" is the 16 it names, kept so;
    // "010" is the octal 8 to C and 10 to the user, so neither.
    QTest::newRow("hexadecimal") << true << "0"
                                 << "254"
                                 << "0x10" << QString();
    // 0xFF is 255, one above the maximum: a hexadecimal entry is compared by its value.
    QTest::newRow("hexadecimal beyond the range") << true << "0"
                                                  << "254"
                                                  << "0xFF"
                                                  << "Girilen değer 0 ... 254 arasında olmalıdır!";
    QTest::newRow("leading zeros") << true << "0"
                                   << "254"
                                   << "010"
                                   << "sayıyı baştaki sıfırlar olmadan yazınız: 010 değil 10";
    QTest::newRow("signed leading zeros") << false << ""
                                          << ""
                                          << "-08"
                                          << "sayıyı baştaki sıfırlar olmadan yazınız: -08 değil -8";
    QTest::newRow("exponent without digits") << false << ""
                                             << ""
                                             << "1e"
                                             << "sayının üssü eksik: 1e değil 1e3 gibi yazınız";
    QTest::newRow("hexadecimal written wrong")
        << true << "0"
        << "254"
        << "0x1G"
        << "0x1G onaltılık bir sayı değil: 0x ardından 1-8 rakam (0-9, A-F) yazınız";
}

void TestTagTables::numberCommit()
{
    QFETCH(bool, range);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, entered);
    QFETCH(QString, message);

    Project project;
    _cl_tagtablo table;
    _cl_tagitem *row = addRow(table, QStringLiteral("Filtre"));
    row->cl_vEditor = _cl_tagitem::cl_vEditorSayi;
    row->cl_vDegerDuzenlenir = true;
    row->cl_vAralikKontrol = range;
    row->cl_vMin = minimum;
    row->cl_vMax = maximum;
    // This value has to survive each refused entry, so it differs from the entries that are
    // accepted.
    row->cl_vDeger = QStringLiteral("10");
    Page page(&project.manager, &table);
    QSignalSpy valueSignals(row, &_cl_tagitem::cl_fSignalValChanged);

    page.commit(0, 1, entered);
    QCOMPARE(page.lastMessage(), message);
    QCOMPARE(page.messages.count(), message.isEmpty() ? 0 : 1);
    // An accepted entry is kept in the form cl_fStoredText gives it, which need not be the typed
    // text; a refused one leaves the old 10.
    const QString stored = message.isEmpty() ? _cl_numberText::cl_fStoredText(entered) : QStringLiteral("10");
    QCOMPARE(row->cl_vDeger, stored);
    QCOMPARE(page.model.index(0, 1).data().toString(), stored);
    // Number commits do not announce a change, whether accepted or not, in contrast to choice,
    // check box and text.
    QCOMPARE(valueSignals.count(), 0);
}

// Listeners to a choice hear of the new value while the row still holds the old one, so they can
// compare both. Storing first would take the old value from them.
void TestTagTables::choiceCommitSignalsBeforeStoring()
{
    Project project;
    _cl_tagtablo table;
    _cl_tagitem *row = addRow(table, QStringLiteral("QP0"));
    row->cl_vEditor = _cl_tagitem::cl_vEditorSecim;
    row->cl_vSecenekler = QStringList{QStringLiteral("Off"), QStringLiteral("On")};
    row->cl_vDeger = QStringLiteral("Off");
    Page page(&project.manager, &table);
    QString seenValue;
    // Joins the row's value at the time of the signal with the announced one; "Off->On" can only
    // come out if the signal precedes the storing.
    connect(row, &_cl_tagitem::cl_fSignalValChanged, this,
            [&](const QString &value) { seenValue = row->cl_vDeger + QStringLiteral("->") + value; });
    auto *combo = qobject_cast<QComboBox *>(page.editor(0, 1));
    combo->setCurrentText(QStringLiteral("On"));
    page.delegate.setModelData(combo, &page.model, page.model.index(0, 1));
    QCOMPARE(seenValue, QStringLiteral("Off->On"));
    QCOMPARE(row->cl_vDeger, QStringLiteral("On"));
    QCOMPARE(page.model.index(0, 1).data().toString(), QStringLiteral("On"));
}

// Check box and text rows announce a change too, but the check box stores first, the reverse of a
// choice row.
void TestTagTables::checkAndTextCommits()
{
    Project project;
    _cl_tagtablo table;
    _cl_tagitem *check = addRow(table, QStringLiteral("Aktif"));
    check->cl_vEditor = _cl_tagitem::cl_vEditorOnay;
    check->cl_vDeger = QStringLiteral("0");
    _cl_tagitem *address = addRow(table, QStringLiteral("IP"));
    address->cl_vEditor = _cl_tagitem::cl_vEditorIpAdresi;
    address->cl_vDegerDuzenlenir = true;
    Page page(&project.manager, &table);

    QString seenByCheck;
    // Records what the row holds when the signal arrives: "1" if it was stored before, "0" if not.
    connect(check, &_cl_tagitem::cl_fSignalValChanged, this,
            [&](const QString &) { seenByCheck = check->cl_vDeger; });
    auto *box = qobject_cast<QCheckBox *>(page.editor(0, 1));
    box->setChecked(true);
    page.delegate.setModelData(box, &page.model, page.model.index(0, 1));
    QCOMPARE(check->cl_vDeger, QStringLiteral("1"));
    QCOMPARE(seenByCheck, QStringLiteral("1")); // announced after storing

    QSignalSpy addressSignals(address, &_cl_tagitem::cl_fSignalValChanged);
    page.commit(1, 1, QStringLiteral("192.168.1.10"));
    QCOMPARE(address->cl_vDeger, QStringLiteral("192.168.1.10"));
    QCOMPARE(addressSignals.count(), 1);
    // The same address again is no change, so the count of signals stays at one.
    page.commit(1, 1, QStringLiteral("192.168.1.10"));
    QCOMPARE(addressSignals.count(), 1);
    page.commit(1, 1, QStringLiteral("abc"));
    // The input mask drops the letters and leaves its three dots. That is stored as it is, so an
    // address without digits reads "..." and not empty.
    QCOMPARE(address->cl_vDeger, QStringLiteral("..."));
}

// Name and value are both marked as editable here, so the refusal can only come from the row being
// invisible.
void TestTagTables::invisibleRowsAreNotEdited()
{
    Project project;
    _cl_tagtablo table;
    _cl_tagitem *row = addRow(table, QStringLiteral("Gizli"));
    row->cl_vEditor = _cl_tagitem::cl_vEditorMetin;
    row->cl_vDegerDuzenlenir = true;
    row->cl_vAdDuzenlenir = true;
    row->cl_vGorunur = false;
    Page page(&project.manager, &table);
    QCOMPARE(page.editor(0, 0), nullptr);
    QCOMPARE(page.editor(0, 1), nullptr);
    // The delegate gave no editor, so a separate line edit stands in to reach setModelData.
    // Yeni_ad satisfies the name rule, and still the row must keep its name.
    QLineEdit edit;
    edit.setText(QStringLiteral("Yeni_ad"));
    page.delegate.setModelData(&edit, &page.model, page.model.index(0, 0));
    QCOMPARE(row->cl_vAd, QStringLiteral("Gizli"));
}

LUMERA_TEST_MAIN(TestTagTables)
#include "tst_tagtables.moc"

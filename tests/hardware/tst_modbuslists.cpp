// Modbus master and Ethernet tag tables: row stream versions with the old
// operation names, the two delegates driven through their editors
// offscreen, and the frame around a table.
#include "core/operandmanager.h"
#include "hardware/ethernetslavetaglist.h"
#include "hardware/ethernettags.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/modbustablo.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTranslator>

using namespace lumera;
using namespace lumera::test;

namespace {

// The tests compare these messages whole, so a changed space or letter in the program's text fails
// them. The same range text serves the Modbus device address, the Modbus length and the Ethernet
// length.
const QString outOfRange = QStringLiteral("Değer 1...255arasında olmalıdır!");
const QString notNumeric = QStringLiteral("Değer sayısal olmalıdır!");
// Which of the two name messages comes depends on the cell: the Modbus tag cells and the Ethernet
// enable cell (column 6) give this one, the Ethernet PLC and status cells (columns 2 and 3) the
// next.
const QString nameDefined = QStringLiteral("Aynı değişken ismi tanımlı!");
const QString nameTaken = QStringLiteral("Aynı isim projede tanımlanmış!");

// Bytes of a saved Modbus table with one row: list version, row count, row version, then the row's
// fields. The fields must stand in the order the reader takes them, since the stream carries no
// names or lengths for them.
QByteArray modbusSection(int rowVersion, const QString &operation)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(1) << qint32(1) << qint32(rowVersion) << qint32(17) << QString("40001") << QString("Word")
        << QString("Debi") << QString("Debi_St") << operation;
    // Each row version only adds to the end of the one before: 2 brings the length, 3 the enable
    // tag. A version 1 row therefore ends at the operation name.
    if (rowVersion >= 2)
        out << qint32(4);
    if (rowVersion >= 3)
        out << QString("Debi_Izin");
    // The marker lies behind the section and is not part of it. A reader that takes one field too
    // few or too many leaves the stream elsewhere, and the test then reads something other than
    // 0x77.
    out << qint32(0x77);
    return bytes;
}

// The Ethernet counterpart. Its row has no device number, and the versions grow differently: 2
// brings length and enable tag together, 3 the network address, which is a text and not a number.
QByteArray ethernetSection(int rowVersion, const QString &operation)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(1) << qint32(1) << qint32(rowVersion) << QString("D100") << QString("Real")
        << QString("Sicaklik") << QString("Sicaklik_St") << operation;
    if (rowVersion >= 2)
        out << qint32(3) << QString("Sicaklik_Izin");
    if (rowVersion >= 3)
        out << QString("12");
    out << qint32(0x77);
    return bytes;
}

// Shows the operations in English, as a translated user interface would.
class EnglishOperations : public QTranslator
{
public:
    // A translator that has loaded no file counts as empty by default. This one keeps its single
    // translation in code, so it has to say that it holds something.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only the end of the context is compared, because the context Qt passes can carry the
        // namespace in front of the class name.
        if (QByteArray(context).endsWith("_cl_modbustablo") && QByteArray(source) == "Yaz")
            return QStringLiteral("Write");
        // A null string means no translation here, so Qt falls back to the source text and the
        // other operations stay Turkish.
        return QString();
    }
};

// A configuration with a CPU whose first Modbus master table and first
// Ethernet tag table each hold one row with operands.
struct Lists
{
    // The order matters: the module must exist before its tables can be filled, and both rows must
    // be in their tables before the refresh that gives them their operands.
    Lists()
    {
        k.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25);
        cpu = k.module(0);
        // No data type or length is set here, so a row starts with its default length of 1, the
        // value the tests expect to find again after a refused edit.
        master = new _cl_modbusmastersatir;
        master->cl_vCihazAdresi = 5;
        master->cl_vVeriAdresi = QStringLiteral("40001");
        master->cl_vPlcTag = QStringLiteral("Debi");
        master->cl_vDurumTag = QStringLiteral("Debi_St");
        master->cl_vAktifTag = QStringLiteral("Debi_Izin");
        master->cl_vIslem = QStringLiteral("Yaz");
        cpu->cl_vModbusListeleri[0]->cl_vModbusSatirlari << master;
        device = new _cl_ethernettagsatir;
        device->cl_vPlcTag = QStringLiteral("Uzak");
        device->cl_vDurumTag = QStringLiteral("Uzak_St");
        device->cl_vAktifTag = QStringLiteral("Uzak_Izin");
        cpu->cl_vEthernetListeleri[0]->cl_vEthernetSatirlari << device;
        // The refresh creates the operands for the tags of both rows. Without it the name checks
        // would have no operands to clash with and the rename test no operand to follow.
        k.konfig.cl_fOperandDatalarUpdtae();

        // Each delegate writes to the row of this table that has the index's row number, besides
        // the model cell. Row 0 of the model below therefore stands for the one row in each table.
        modbus.cl_oTablo = cpu->cl_vModbusListeleri[0];
        ethernet.cl_oTablo = cpu->cl_vEthernetListeleri[0];
        // As the list pages wire their delegates.
        QObject::connect(modbus.cl_oSinyal, &_cl_signalobjesi2::cl_fTagAdCheck, cpu,
                         &_clmodulbase::cl_TagAdCheck);
        QObject::connect(ethernet.cl_oSinyal, &_cl_signalobjesi3::cl_fTagAdCheck, cpu,
                         &_clmodulbase::cl_TagAdCheck);
        // Eight columns, 0 to 7, suit both tables. The cells start empty, so what an editor shows
        // must come from the table row.
        model.setRowCount(1);
        model.setColumnCount(8);
    }

    // Types text into the cell's editor and commits it; the message sent, if any.
    QString commit(QStyledItemDelegate &delegate, int column, const QString &text)
    {
        // The spies live for one commit only, so a message from an earlier commit cannot be taken
        // for the answer to this one. They have to exist before the editor is used.
        QSignalSpy modbusMessages(modbus.cl_oSinyal, &_cl_signalobjesi2::cl_SDataLimit);
        QSignalSpy ethernetMessages(ethernet.cl_oSinyal, &_cl_signalobjesi3::cl_SDataLimit);
        const QModelIndex index = model.index(0, column);
        // The same steps a view takes: create the editor, fill it from the row, change it, write
        // it back. The type of the editor decides how the text is entered; a combo box that is not
        // editable only moves to an entry with exactly this text.
        QWidget *editor = delegate.createEditor(&parent, QStyleOptionViewItem(), index);
        delegate.setEditorData(editor, index);
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(text);
        else if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentText(text);
        delegate.setModelData(editor, &model, index);
        delete editor;
        // Each delegate reports through its own signal object, so the address of the delegate
        // passed in picks the spy. An empty result means that the entry was accepted without a
        // message.
        const QSignalSpy &spy = &delegate == &modbus ? modbusMessages : ethernetMessages;
        return spy.isEmpty() ? QString() : spy.last().at(0).toString();
    }

    // Members are built in the order they are declared, and the two delegates at the end take the
    // address of this project's manager. The configuration must stay above them, which also makes
    // it outlive them.
    Konfig k;
    _clmodulbase *cpu = nullptr;
    _cl_modbusmastersatir *master = nullptr;
    _cl_ethernettagsatir *device = nullptr;
    // Parent of the editors; an editor that a failing check leaves undeleted goes with it.
    QWidget parent;
    QStandardItemModel model;
    _cl_modbustablo modbus{&k.project.manager};
    _cl_ethernettags ethernet{&k.project.manager};
};

} // namespace

class TestModbusLists : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a function named with _data first and then calls the test of the same name once
    // per row, with a fresh set of fetched values each time.
    void modbusRowVersions_data();
    void modbusRowVersions();
    void ethernetRowVersions_data();
    void ethernetRowVersions();
    void englishOperationNames_data();
    void englishOperationNames();
    void unknownVersions();
    void writersUseTheCurrentRow();
    void modbusNumberCells_data();
    void modbusNumberCells();
    void modbusTagCells_data();
    void modbusTagCells();
    void renamesGoThroughTheOperandManager();
    void ethernetTagCells();
    void ethernetAddressCells();
    void operationCells();
    void aDataTypeAPlaceWouldNotReadIsRefusedAtItsCell();
    void editorsPerColumn();
    void frame();
};

// What an older row lacks is filled in on reading. Version 1 has neither length nor enable tag, so
// the length becomes 1 and the tag \"Debi\" + \"_Enb\"; version 2 keeps its stored 4 but still
// derives the tag; version 3 keeps both.
void TestModbusLists::modbusRowVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("enable");
    QTest::newRow("v1") << 1 << 1 << "Debi_Enb";
    QTest::newRow("v2") << 2 << 4 << "Debi_Enb";
    QTest::newRow("v3") << 3 << 4 << "Debi_Izin";
}

void TestModbusLists::modbusRowVersions()
{
    QFETCH(int, version);
    QFETCH(int, length);
    QFETCH(QString, enable);
    _cl_modbusmasterliste list;
    // The operation is stored under its old English name, so every version is also checked for the
    // change from \"Read\" to \"Oku\".
    QDataStream in(modbusSection(version, QStringLiteral("Read")));
    QVERIFY(list.cl_fModbusOku(in));
    QCOMPARE(list.cl_vModbusSatirlari.size(), 1);
    const _cl_modbusmastersatir *row = list.cl_vModbusSatirlari.at(0);
    QCOMPARE(row->cl_vCihazAdresi, 17);
    QCOMPARE(row->cl_vVeriAdresi, QStringLiteral("40001"));
    QCOMPARE(row->cl_vVeriTipi, QStringLiteral("Word"));
    QCOMPARE(row->cl_vPlcTag, QStringLiteral("Debi"));
    QCOMPARE(row->cl_vDurumTag, QStringLiteral("Debi_St"));
    QCOMPARE(row->cl_vIslem, QStringLiteral("Oku"));
    QCOMPARE(row->cl_vVeriBoyu, length);
    QCOMPARE(row->cl_vAktifTag, enable);
    // Reading on from the same stream shows that exactly the fields of this row version were
    // taken.
    qint32 marker = 0;
    in >> marker;
    QCOMPARE(marker, 0x77);
}

void TestModbusLists::ethernetRowVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("enable");
    QTest::addColumn<QString>("network");
    // Version 1 derives the enable tag from the PLC tag as \"Sicaklik_Enb\" and takes length 1.
    // The network address is stored from version 3 on; both older versions get \"1\".
    QTest::newRow("v1") << 1 << 1 << "Sicaklik_Enb"
                        << "1";
    QTest::newRow("v2") << 2 << 3 << "Sicaklik_Izin"
                        << "1";
    QTest::newRow("v3") << 3 << 3 << "Sicaklik_Izin"
                        << "12";
}

void TestModbusLists::ethernetRowVersions()
{
    QFETCH(int, version);
    QFETCH(int, length);
    QFETCH(QString, enable);
    QFETCH(QString, network);
    _cl_modbusmasterliste list;
    QDataStream in(ethernetSection(version, QStringLiteral("Write-IW")));
    QVERIFY(list.cl_fEthernetOku(in));
    // value(0) gives null for an empty list where at(0) would stop the program, so a section read
    // without rows fails at the check below instead.
    const _cl_ethernettagsatir *row = list.cl_vEthernetSatirlari.value(0);
    QVERIFY(row);
    QCOMPARE(row->cl_vVeriAdresi, QStringLiteral("D100"));
    QCOMPARE(row->cl_vVeriTipi, QStringLiteral("Real"));
    QCOMPARE(row->cl_vPlcTag, QStringLiteral("Sicaklik"));
    QCOMPARE(row->cl_vIslem, QStringLiteral("Yaz-IW"));
    QCOMPARE(row->cl_vVeriBoyu, length);
    QCOMPARE(row->cl_vAktifTag, enable);
    QCOMPARE(row->cl_vAgAdresi, network);
    qint32 marker = 0;
    in >> marker;
    QCOMPARE(marker, 0x77);
}

// The six English names turn into their Turkish ones with the suffix kept. Text outside that set
// passes through unchanged, whether it is Turkish already or no operation at all.
void TestModbusLists::englishOperationNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("Read") << "Read"
                          << "Oku";
    QTest::newRow("Write") << "Write"
                           << "Yaz";
    QTest::newRow("Read-IB") << "Read-IB"
                             << "Oku-IB";
    QTest::newRow("Write-IB") << "Write-IB"
                              << "Yaz-IB";
    QTest::newRow("Read-IW") << "Read-IW"
                             << "Oku-IW";
    QTest::newRow("Write-IW") << "Write-IW"
                              << "Yaz-IW";
    QTest::newRow("Turkish stays") << "Yaz-IB"
                                   << "Yaz-IB";
    QTest::newRow("other text stays") << "Sorgu"
                                      << "Sorgu";
}

void TestModbusLists::englishOperationNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    _cl_modbusmasterliste list;
    // Row version 3 is the current one, so the renaming is shown not to depend on an old row
    // version.
    QDataStream in(modbusSection(3, stored));
    QVERIFY(list.cl_fModbusOku(in));
    QCOMPARE(list.cl_vModbusSatirlari.at(0)->cl_vIslem, read);
}

void TestModbusLists::unknownVersions()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // List version 2 is unknown. The reader takes that one number, reports success and leaves the
    // list empty, so the next number in the stream is still the row count, 1.
    out << qint32(2) << qint32(1) << qint32(3);
    _cl_modbusmasterliste list;
    QDataStream in(bytes);
    QVERIFY(list.cl_fModbusOku(in));
    QVERIFY(list.cl_vModbusSatirlari.isEmpty());
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 1);

    QByteArray rows;
    // Here the list version is known but the row version, 9, is not. The row is still added, with
    // its default values, and no field is read for it, so the marker follows at once.
    QDataStream(&rows, QIODevice::WriteOnly) << qint32(1) << qint32(1) << qint32(9) << qint32(0x77);
    QDataStream rowIn(rows);
    QVERIFY(list.cl_fEthernetOku(rowIn));
    QCOMPARE(list.cl_vEthernetSatirlari.size(), 1);
    QCOMPARE(list.cl_vEthernetSatirlari.at(0)->cl_vAgAdresi, QStringLiteral("1"));
    QCOMPARE(list.cl_vEthernetSatirlari.at(0)->cl_vVeriBoyu, 1);
    rowIn >> next;
    QCOMPARE(next, 0x77);
}

// Old rows are written back in the newest form, so what reading filled in becomes stored data. A
// version 1 row read here leaves as version 3.
void TestModbusLists::writersUseTheCurrentRow()
{
    _cl_modbusmasterliste list;
    QDataStream in(modbusSection(1, QStringLiteral("Write")));
    QVERIFY(list.cl_fModbusOku(in));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    list.cl_fModbusYaz(out);
    QByteArray expected;
    // Built by hand field by field, so a change to the written format shows up here even if reader
    // and writer change together. Length 1 and \"Debi_Enb\" were not in the input, and \"Write\"
    // has become \"Yaz\".
    QDataStream(&expected, QIODevice::WriteOnly)
        << qint32(1) << qint32(1) << qint32(3) << qint32(17) << QString("40001") << QString("Word")
        << QString("Debi") << QString("Debi_St") << QString("Yaz") << qint32(1) << QString("Debi_Enb");
    QCOMPARE(bytes, expected);

    // The Ethernet writer is checked through a second read instead. A lost length or enable tag
    // would come back as the defaults, 1 and \"Sicaklik_Enb\", and not as 3 and \"Sicaklik_Izin\".
    _cl_modbusmasterliste devices;
    QDataStream ethernetIn(ethernetSection(2, QStringLiteral("Oku")));
    QVERIFY(devices.cl_fEthernetOku(ethernetIn));
    QByteArray ethernetBytes;
    QDataStream ethernetOut(&ethernetBytes, QIODevice::WriteOnly);
    devices.cl_fEthernetYaz(ethernetOut);
    _cl_modbusmasterliste copy;
    QDataStream copyIn(ethernetBytes);
    QVERIFY(copy.cl_fEthernetOku(copyIn));
    QCOMPARE(copy.cl_vEthernetSatirlari.at(0)->cl_vAktifTag, QStringLiteral("Sicaklik_Izin"));
    QCOMPARE(copy.cl_vEthernetSatirlari.at(0)->cl_vVeriBoyu, 3);
}

// Columns 0, 1 and 6 are device address, data address and length. An empty message marks an entry
// to be taken. The values sit at the limits: 255 passes and 256 does not, and a data address may
// be 65535.
void TestModbusLists::modbusNumberCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("message");
    QTest::newRow("device 0") << 0 << "0" << outOfRange;
    QTest::newRow("device 256") << 0 << "256" << outOfRange;
    QTest::newRow("device x") << 0 << "x" << notNumeric;
    QTest::newRow("device 255") << 0 << "255" << QString();
    QTest::newRow("length 0") << 6 << "0" << outOfRange;
    QTest::newRow("length 1") << 6 << "1" << QString();
    QTest::newRow("data address text") << 1 << "abc" << notNumeric;
    QTest::newRow("data address") << 1 << "40100" << QString();
    QTest::newRow("data address 65535") << 1 << "65535" << QString();
    QTest::newRow("data address beyond 16 bits") << 1 << "70000"
                                                 << "Veri adresi 0...65535 arasında olmalıdır!";
    QTest::newRow("data address below 0") << 1 << "-1"
                                          << "Veri adresi 0...65535 arasında olmalıdır!";
    // 4 is within 1 to 255 but more than one value needs a group named by the PLC tag, and
    // \"Debi\" names none here. Length 1 needs no group, which is why it passes above.
    QTest::newRow("length 4 without a group")
        << 6 << "4"
        << "Debi isimli küme tanımlanmalıdır! Modbus master tablosu paket boyutu 1'den büyük!";
}

void TestModbusLists::modbusNumberCells()
{
    QFETCH(int, column);
    QFETCH(QString, entered);
    QFETCH(QString, message);
    Lists lists;
    // The cell gets a known text first, so a refused entry that still reached the model would be
    // seen.
    lists.model.setData(lists.model.index(0, column), QStringLiteral("before"));
    QCOMPARE(lists.commit(lists.modbus, column, entered), message);
    const QString cell = lists.model.index(0, column).data().toString();
    const _cl_modbusmastersatir *row = lists.master;
    // An accepted entry must arrive in both places, the model cell and the table row; the two are
    // written separately and could drift apart.
    if (message.isEmpty()) {
        QCOMPARE(cell, entered);
        if (column == 0)
            QCOMPARE(row->cl_vCihazAdresi, entered.toInt());
        else if (column == 6)
            QCOMPARE(row->cl_vVeriBoyu, entered.toInt());
        else
            QCOMPARE(row->cl_vVeriAdresi, entered);
    } else {
        // After a refusal the three fields are compared, not only the edited one, so an entry
        // written to the wrong field is caught as well.
        QCOMPARE(cell, QStringLiteral("before"));
        QCOMPARE(row->cl_vCihazAdresi, 5);
        QCOMPARE(row->cl_vVeriBoyu, 1);
        QCOMPARE(row->cl_vVeriAdresi, QStringLiteral("40001"));
    }
}

// Columns 3, 4 and 7 hold the PLC, status and enable tag. A row may keep its own name, but a name
// used elsewhere is refused, even one from the other kind of table.
void TestModbusLists::modbusTagCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("message");
    QTest::newRow("own enable name") << 7 << "Debi_Izin" << QString();
    QTest::newRow("other operand") << 7 << "Debi" << nameDefined;
    QTest::newRow("operand of another table") << 3 << "Uzak_St" << nameDefined;
    QTest::newRow("tag of an unrefreshed row") << 4 << "Yeni_PLC" << nameDefined;
    QTest::newRow("number") << 3 << "12"
                            << "Değişken numerik olamaz!";
    QTest::newRow("one character") << 3 << "q"
                                   << "Değişken boyu bir karakter olamaz!";
    // The dotless and the cedilla letter make this name fail, while \"Akis\" in the last row
    // passes.
    QTest::newRow("letter outside a-z") << 3 << "Akış"
                                        << "Değişken adı karakter hatası!";
    QTest::newRow("constant") << 4 << "#101"
                              << "Değişken adı karakter hatası!";
    QTest::newRow("new name") << 3 << "Akis" << QString();
}

void TestModbusLists::modbusTagCells()
{
    QFETCH(int, column);
    QFETCH(QString, entered);
    QFETCH(QString, message);
    Lists lists;
    // A second row whose tags have no operands yet: the configuration check finds them.
    auto *pending = new _cl_modbusmastersatir;
    // No refresh follows, so this tag has no operand and a look at the operand manager alone would
    // miss it. The row is also in another table than the one being edited.
    pending->cl_vPlcTag = QStringLiteral("Yeni_PLC");
    lists.cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari << pending;
    // The tag that belongs to the edited column, taken before the edit: after a refusal it must be
    // the same text again.
    const QString before = column == 3   ? lists.master->cl_vPlcTag
                           : column == 4 ? lists.master->cl_vDurumTag
                                         : lists.master->cl_vAktifTag;
    QCOMPARE(lists.commit(lists.modbus, column, entered), message);
    const QString after = column == 3   ? lists.master->cl_vPlcTag
                          : column == 4 ? lists.master->cl_vDurumTag
                                        : lists.master->cl_vAktifTag;
    QCOMPARE(after, message.isEmpty() ? entered : before);
}

// A new tag name must rename the existing operand, not create another beside it; the pointers
// taken before each edit are compared afterwards to show this.
void TestModbusLists::renamesGoThroughTheOperandManager()
{
    Lists lists;
    _cl_operandDataDeger *plc = lists.master->cl_oPlcOperand;
    QVERIFY(plc);
    plc->cl_vRetentive = true;
    lists.k.project.manager.cl_fSyncModbusNameList();
    // The signal carries the old and the new name and must come once for one edit, since each
    // emission announces a rename.
    QSignalSpy renames(&lists.k.project.manager, &_cl_operandManager::cl_sOperandAdDegisecek);
    QCOMPARE(lists.commit(lists.modbus, 3, QStringLiteral("Akis")), QString());
    QCOMPARE(renames.count(), 1);
    QCOMPARE(renames.at(0), QVariantList({QStringLiteral("Debi"), QStringLiteral("Akis")}));
    // The new name finds the same object and the old name finds nothing, so no second operand is
    // left behind.
    QCOMPARE(lists.k.project.manager.cl_fFindOperand(QStringLiteral("Akis")), plc);
    QCOMPARE(lists.k.project.manager.cl_fFindOperand(QStringLiteral("Debi")), nullptr);

    // The Ethernet status tag follows at once, the PLC tag at the next refresh.
    _cl_operandDataDeger *status = lists.device->cl_oDurumOperand;
    _cl_operandDataDeger *remote = lists.device->cl_oPlcOperand;
    QCOMPARE(lists.commit(lists.ethernet, 3, QStringLiteral("Uzak_Durum")), QString());
    QCOMPARE(status->cl_vName, QStringLiteral("Uzak_Durum"));
    QCOMPARE(lists.commit(lists.ethernet, 2, QStringLiteral("Uzak_Deger")), QString());
    // The row already says \"Uzak_Deger\" while the operand is still called \"Uzak\". The two
    // differ until the refresh below, which renames this operand and keeps the object.
    QCOMPARE(remote->cl_vName, QStringLiteral("Uzak"));
    lists.k.konfig.cl_fOperandDatalarUpdtae();
    QCOMPARE(remote->cl_vName, QStringLiteral("Uzak_Deger"));
    QCOMPARE(lists.k.project.manager.cl_fFindOperand(QStringLiteral("Uzak_Deger")), remote);
}

void TestModbusLists::ethernetTagCells()
{
    Lists lists;
    // This row gets no refresh, so its tags are known only from the other Ethernet table and not
    // as operands.
    auto *other = new _cl_ethernettagsatir;
    other->cl_vPlcTag = QStringLiteral("Baska_PLC");
    other->cl_vDurumTag = QStringLiteral("Baska_St");
    lists.cpu->cl_vEthernetListeleri[1]->cl_vEthernetSatirlari << other;
    QCOMPARE(lists.commit(lists.ethernet, 2, QStringLiteral("Baska_PLC")), nameTaken);
    QCOMPARE(lists.commit(lists.ethernet, 3, QStringLiteral("Baska_St")), nameTaken);
    QCOMPARE(lists.commit(lists.ethernet, 6, QStringLiteral("Baska_PLC")), nameDefined);
    // \"Debi\" belongs to the Modbus table, so the check reaches across both kinds of table. The
    // next line shows that the row's own enable tag is not held against it.
    QCOMPARE(lists.commit(lists.ethernet, 6, QStringLiteral("Debi")), nameDefined);
    QCOMPARE(lists.commit(lists.ethernet, 6, QStringLiteral("Uzak_Izin")), QString());
    QCOMPARE(lists.device->cl_vPlcTag, QStringLiteral("Uzak"));
    QCOMPARE(lists.device->cl_vDurumTag, QStringLiteral("Uzak_St"));
    QCOMPARE(lists.commit(lists.ethernet, 5, QStringLiteral("300")), outOfRange);
    // Eight values need the group the PLC tag names, with eight elements.
    QCOMPARE(
        lists.commit(lists.ethernet, 5, QStringLiteral("8")),
        QStringLiteral("Uzak isimli küme tanımlanmalıdır! Modbus master tablosu paket boyutu 1'den büyük!"));
    QCOMPARE(lists.device->cl_vVeriBoyu, 1);
    _cl_operandManager *manager = &lists.k.project.manager;
    // Captured by reference below, so setting it to 8 later changes the answer without a new
    // connection.
    int elements = 7;
    // The manager asks for a group by signal, and whoever knows it answers by writing its variable
    // name and element count into the manager. The slot runs directly within the emission, so the
    // answer is there when the asking code goes on. It stays silent for other names, and the
    // answer given for \"Uzak\" must not count for them.
    QObject::connect(manager, &_cl_operandManager::cl_sKumeBilgiVer, manager, [&](const QString &name) {
        if (name == QLatin1String("Uzak")) {
            manager->cl_vKumeDegiskenAdi = QStringLiteral("cl_vKumeNo1");
            manager->cl_vKumeElemanSayisi = elements;
        }
    });
    QCOMPARE(
        lists.commit(lists.ethernet, 5, QStringLiteral("8")),
        QStringLiteral("Uzak isimli küme elemanı Modbus master tablo paket boyutundan büyük olmalıdır!"));
    // With 7 elements eight values did not fit; with 8 they do, so an equal count is enough.
    elements = 8;
    QCOMPARE(lists.commit(lists.ethernet, 5, QStringLiteral("8")), QString());
    QCOMPARE(lists.device->cl_vVeriBoyu, 8);
    // A PLC tag that names no group is refused while the row moves eight.
    QCOMPARE(
        lists.commit(lists.ethernet, 2, QStringLiteral("Yakin")),
        QStringLiteral("Yakin isimli küme tanımlanmalıdır! Modbus master tablosu paket boyutu 1'den büyük!"));
    // The rule between length and group is checked from both sides: when the length grows and when
    // the tag changes under a length of 8.
    QCOMPARE(lists.device->cl_vPlcTag, QStringLiteral("Uzak"));
}

// The address cells take what the build takes: a data address of 0..65535,
// a device's network address of 0..255, each kept as the number it is.
void TestModbusLists::ethernetAddressCells()
{
    Lists lists;
    QCOMPARE(lists.commit(lists.ethernet, 0, QStringLiteral("%MW100")), notNumeric);
    QCOMPARE(lists.commit(lists.ethernet, 0, QStringLiteral("70000")),
             QStringLiteral("Veri adresi 0...65535 arasında olmalıdır!"));
    // The text is turned into a number and back, so \"0100\" becomes \"100\" in the row and in the
    // cell alike.
    QCOMPARE(lists.commit(lists.ethernet, 0, QStringLiteral("0100")), QString());
    QCOMPARE(lists.device->cl_vVeriAdresi, QStringLiteral("100"));
    QCOMPARE(lists.model.index(0, 0).data().toString(), QStringLiteral("100"));
    // The network address is one number, not a dotted address. Unlike the lengths, its range
    // starts at 0.
    QCOMPARE(lists.commit(lists.ethernet, 7, QStringLiteral("192.168.0.9")), notNumeric);
    QCOMPARE(lists.commit(lists.ethernet, 7, QStringLiteral("256")),
             QStringLiteral("Cihaz network adresi 0...255 arasında olmalıdır!"));
    QCOMPARE(lists.commit(lists.ethernet, 7, QStringLiteral("12")), QString());
    QCOMPARE(lists.device->cl_vAgAdresi, QStringLiteral("12"));
    QCOMPARE(lists.model.index(0, 7).data().toString(), QStringLiteral("12"));
    QCOMPARE(lists.commit(lists.ethernet, 1, QStringLiteral("Double word")), QString());
    QCOMPARE(lists.device->cl_vVeriTipi, QStringLiteral("Double word"));
}

void TestModbusLists::operationCells()
{
    Lists lists;
    const QModelIndex index = lists.model.index(0, 5);
    auto *combo = qobject_cast<QComboBox *>(lists.modbus.createEditor(&lists.parent, {}, index));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 6);
    // The model cell is still empty here, so the selected entry comes from the operation in the
    // table row.
    lists.modbus.setEditorData(combo, index);
    QCOMPARE(combo->currentIndex(), 1); // "Yaz"
    lists.master->cl_vIslem = QStringLiteral("Sorgu");
    lists.modbus.setEditorData(combo, index);
    // An operation that is not among the six selects the first entry instead of leaving the box
    // without a choice.
    QCOMPARE(combo->currentIndex(), 0);
    delete combo;

    EnglishOperations english;
    // The translator must be in place before the commit, because the editor and its translated
    // entries are made inside it. It is taken out before the later checks so they see Turkish
    // names again.
    QCoreApplication::installTranslator(&english);
    QCOMPARE(lists.commit(lists.modbus, 5, QStringLiteral("Write")), QString());
    QCoreApplication::removeTranslator(&english);
    // The row keeps the Turkish name whatever language is shown, as the row is what gets saved;
    // only the cell carries the translated text. Storing \"Write\" here would tie a project to the
    // language it was edited in.
    QCOMPARE(lists.master->cl_vIslem, QStringLiteral("Yaz"));
    QCOMPARE(lists.model.index(0, 5).data().toString(), QStringLiteral("Write"));
    QCOMPARE(lists.commit(lists.modbus, 5, QStringLiteral("Oku-IB")), QString());
    QCOMPARE(lists.master->cl_vIslem, QStringLiteral("Oku-IB"));
    QCOMPARE(lists.commit(lists.ethernet, 4, QStringLiteral("Yaz-IW")), QString());
    QCOMPARE(lists.device->cl_vIslem, QStringLiteral("Yaz-IW"));
}

void TestModbusLists::editorsPerColumn()
{
    Lists lists;
    // Describes an editor as its class name, with 30 added for a line edit limited to 30
    // characters and 0 for one with another limit. A tag cell thus gives \"QLineEdit30\" and a
    // number cell \"QLineEdit0\".
    const auto kind = [&](QStyledItemDelegate &delegate, int column) {
        QWidget *editor = delegate.createEditor(&lists.parent, {}, lists.model.index(0, column));
        QString text = QString::fromLatin1(editor->metaObject()->className());
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            text += QString::number(edit->maxLength() == 30 ? 30 : 0);
        delete editor;
        return text;
    };
    QStringList modbus;
    QStringList ethernet;
    for (int column = 0; column < 8; ++column) {
        modbus << kind(lists.modbus, column);
        ethernet << kind(lists.ethernet, column);
    }
    QCOMPARE(modbus, QStringList({"QLineEdit0", "QLineEdit0", "QComboBox", "QLineEdit30", "QLineEdit30",
                                  "QComboBox", "QLineEdit0", "QLineEdit30"}));
    // Of the Ethernet tag cells only the enable tag, column 6, has the limit of 30; the PLC and
    // status tags in columns 2 and 3 do not, unlike their Modbus counterparts.
    QCOMPARE(ethernet, QStringList({"QLineEdit0", "QComboBox", "QLineEdit0", "QLineEdit0", "QComboBox",
                                    "QLineEdit0", "QLineEdit30", "QLineEdit0"}));
    auto *types =
        qobject_cast<QComboBox *>(lists.modbus.createEditor(&lists.parent, {}, lists.model.index(0, 2)));
    QStringList names;
    for (int i = 0; i < types->count(); ++i)
        names << types->itemText(i);
    // Both the names and their order are fixed by this check.
    QCOMPARE(names, QStringList({"Bit", "Word", "Double word", "Integer", "Real"}));
}

void TestModbusLists::frame()
{
    // The argument decides whether the frame offers its third button, the one that asks for an
    // import from a file.
    _cl_ethernetslavetaglist withFile(true);
    _cl_ethernetslavetaglist ethernet(false);
    QCOMPARE(withFile.objectName(), QStringLiteral("_cl_ethernetslavetaglist"));
    QCOMPARE(withFile.size(), QSize(439, 420));
    QCOMPARE(withFile.cl_oBaslik->text(), QStringLiteral("Slave Tag Listesi"));
    // isHidden tells whether the button itself was hidden. isVisible would be false for both
    // frames, as neither is shown on screen.
    QVERIFY(!withFile.pushButton_3->isHidden());
    QVERIFY(ethernet.pushButton_3->isHidden());
    withFile.cl_fBaslikAta(QStringLiteral("COM1 Modbus Master"));
    QCOMPARE(withFile.cl_oBaslik->text(), QStringLiteral("COM1 Modbus Master"));

    QSignalSpy added(&withFile, &_cl_ethernetslavetaglist::cl_sEkle);
    QSignalSpy deleted(&withFile, &_cl_ethernetslavetaglist::cl_sSil);
    QSignalSpy imported(&withFile, &_cl_ethernetslavetaglist::cl_sDosyadan);
    withFile.pushButton->click();
    withFile.pushButton_2->click();
    withFile.pushButton_3->click();
    QCOMPARE(added.count(), 1);
    QCOMPARE(deleted.count(), 1);
    // The first emission is compared with its argument, 1; an emission that never came would give
    // an empty list and fail.
    QCOMPARE(imported.value(0), QVariantList({1}));

    // Created without a parent: adding it to the frame hands it to the table area, which then
    // deletes it.
    auto *table = new QLabel;
    withFile.cl_fTabloEkle(table);
    QCOMPARE(table->parentWidget(), withFile.cl_oTabloAlani);
}

// The data type of a row whose tag names an operand a place holds and
// would not read as the new type (a Real where Words are read) is refused
// at its cell with the place named, the row keeping its type; a type the
// place reads is taken.
void TestModbusLists::aDataTypeAPlaceWouldNotReadIsRefusedAtItsCell()
{
    Lists lists;
    lists.master->cl_vVeriTipi = QStringLiteral("Word");
    lists.device->cl_vVeriTipi = QStringLiteral("Word");
    lists.k.konfig.cl_fOperandDatalarUpdtae();
    _cl_operandManager &manager = lists.k.project.manager;
    const QString place =
        QStringLiteral("Ana / satır 1 / Taşı, \"Hedef\" yalnızca Word tipinde bir operand alır");
    // The manager asks by signal which places would refuse a type, and each listener adds its
    // places to the list passed by pointer. A list left empty lets the change through, so only
    // \"Real\" is refused here.
    connect(&manager, &_cl_operandManager::cl_sPlacesRefusingType, this,
            [place](_cl_operandDataDeger *, const QString &type, QStringList *places) {
                if (type == QLatin1String("Real"))
                    *places << place;
            });
    // The message is put together from the tag name, the refused type and the places, so the
    // listener's text must appear in it unchanged.
    QCOMPARE(lists.commit(lists.modbus, 2, QStringLiteral("Real")),
             QStringLiteral("Debi Real tipine çevrilmedi: %1.").arg(place));
    QCOMPARE(lists.master->cl_vVeriTipi, QStringLiteral("Word"));
    QCOMPARE(lists.commit(lists.ethernet, 1, QStringLiteral("Real")),
             QStringLiteral("Uzak Real tipine çevrilmedi: %1.").arg(place));
    QCOMPARE(lists.device->cl_vVeriTipi, QStringLiteral("Word"));

    QCOMPARE(lists.commit(lists.modbus, 2, QStringLiteral("Integer")), QString());
    QCOMPARE(lists.master->cl_vVeriTipi, QStringLiteral("Integer"));
    // A row of several values names a group, not the one operand.
    lists.device->cl_vVeriBoyu = 3;
    // The listener would still object to \"Real\", yet the change is taken: with length 3 the tag
    // is read as a group's name, so the operand's places do not matter.
    QCOMPARE(lists.commit(lists.ethernet, 1, QStringLiteral("Real")), QString());
    QCOMPARE(lists.device->cl_vVeriTipi, QStringLiteral("Real"));
}

LUMERA_TEST_MAIN(TestModbusLists)
#include "tst_modbuslists.moc"

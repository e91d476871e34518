// The module base class: its record in the project stream (with data it
// has no place for), the settings header, clearing grid rows, sizing, the
// relaying slots and the shared bodies of the virtual contract.
#include "core/globalenv.h"
#include "hardware/modbusmasterliste.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QDataStream>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>

using namespace lumera;
using namespace lumera::test;

namespace {

// A module with two small tag tables and, on request, Modbus master and
// Ethernet tag lists in the first places.
class TestModule : public _clmodulbase
{
public:
    // Builds the state the record cases compare against byte for byte: two tables of three rows
    // with stems P0_0 to P1_2 and defaults d0 to d2, and an option count of 3. A change to any of
    // these values has to be carried over to the literal records and names in the cases below.
    TestModule(_cl_operandManager *manager, bool withLists)
    {
        cl_vOperandManager = manager;
        cl_vBolumler << QStringLiteral("Girişler") << QStringLiteral("Ayarlar");
        for (int t = 0; t < 2; ++t) {
            auto *table = new _cl_tagtablo;
            table->cl_vOnek = QStringLiteral("Exp");
            for (int r = 0; r < 3; ++r) {
                _cl_tagitem *row = table->cl_fSatirEkle();
                row->cl_vTemelAd = QStringLiteral("P%1_%2").arg(t).arg(r);
                row->cl_vVarsayilan = QStringLiteral("d%1").arg(r);
                // Runs after the default text is set: the records later hold d0 to d2 as row
                // values although the loop fills just the default field.
                row->cl_fVarsayilanAta();
                row->cl_fAdVarsayilan();
            }
            cl_vTagTablolari[t] = table;
        }
        cl_vTagTabloSayisi = 2;
        cl_vSecimSayisi = 3;
        cl_vSecimler[0] = 7;
        cl_vSecimler[1] = 8;
        cl_vSecimler[2] = 9;
        // Lies beyond the option count of 3. The expected record in recordWithoutLists ends its
        // options at 9, so a writer that ignored the count would show up there.
        cl_vSecimler[5] = 55;
        if (withLists) {
            for (int i = 0; i < 2; ++i) {
                cl_vModbusListeleri[i] = new _cl_modbusmasterliste;
                cl_vModbusListeleri[i]->cl_vTabloNo = i;
                cl_vEthernetListeleri[i] = new _cl_modbusmasterliste;
                cl_vEthernetListeleri[i]->cl_vTabloNo = i;
            }
        }
        // Comes last because it names the rows of tables that must already be in place, with 2 as
        // the slot and 5 as the project word.
        cl_fTagAdresleriGuncelle(2, 5);
    }

    // Forwards to the base body, as the other forwarding overrides here do, so a call on this
    // class exercises the shared code. The overrides with empty bodies do nothing.
    void cl_fSlotAta(int slot) override { _clmodulbase::cl_fSlotAta(slot); }
    void cl_fSil() override { _clmodulbase::cl_fSil(); }
    void cl_fVarsayilanBolum() override {}
    void cl_fKodUret(int, QStringList &, QStringList &, QStringList &, QStringList &, QStringList &,
                     QStringList &, QStringList &) override
    {}
    bool cl_fPIDOperandBagla(_cl_pidBlockInfo *block) override
    {
        return _clmodulbase::cl_fPIDOperandBagla(block);
    }
    void cl_fPIDBaglantiTemizle() override {}
    _cl_elektrikcizim *cl_fElektrikCizim() override { return nullptr; }
    void cl_fVersiyonGuncelle(int version) override { _clmodulbase::cl_fVersiyonGuncelle(version); }
    int cl_fPIDOperandAdDegisti(QString newName, QString oldName) override
    {
        return _clmodulbase::cl_fPIDOperandAdDegisti(newName, oldName);
    }
    // Records the section name instead of building a page, which lets the header case see that
    // choosing an entry in the section combo arrives here.
    void cl_fComboSecildi(const QString &section) override { cl_vGosterilen << section; }

    QStringList cl_vGosterilen;
};

// Spells out the bytes of a table section by hand, independently of the module's writer: a leading
// 1, the row count, then for each row its index, another 1, the name and the value. The table
// index is not included; callers write it in front of the section.
QByteArray tableSection(const QList<QPair<QString, QString>> &rows)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(1) << qint32(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        out << qint32(i) << qint32(1) << rows.at(i).first << rows.at(i).second;
    return bytes;
}

// Writes with the default settings of QDataStream, which the reading streams in these cases use as
// well, so the bytes can be compared and read back without setting a version.
QByteArray recordOf(const _clmodulbase &module)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    module.cl_fModulYaz(out);
    return bytes;
}

// Copies the bytes as they are. Streaming the QByteArray with the shift operator would put a
// length word in front, and the section would no longer start at its first field.
void appendRaw(QDataStream &out, const QByteArray &bytes)
{
    out.writeRawData(bytes.constData(), bytes.size());
}

} // namespace

// The cases share no members: each one builds the objects it needs locally, so a case can be run
// alone or moved without affecting the others.
class TestModulBase : public QObject
{
    Q_OBJECT

private slots:
    void constructedState();
    void recordWithoutLists();
    void recordWithListsRoundTrip();
    void recordOfAnotherVersionIsNotRead();
    void dataWithoutPlaceIsDropped();
    void header();
    void headerWithoutLayout();
    void clearingRows();
    void emptyPage();
    void sizing();
    void relayingSlots();
    void sharedBodies();
};

void TestModulBase::constructedState()
{
    // Declared before the module, here and in the other cases, so that it is destroyed after it;
    // the module is constructed with a pointer to the project's manager.
    Project project;
    TestModule module(&project.manager, false);
    QCOMPARE(module.parent(), nullptr);
    QCOMPARE(module.cl_vServerTablo, -1);
    QCOMPARE(module.cl_vGosterilenEthernet, -1);
    QCOMPARE(module.cl_vCPUTipKodu, 0);
    QCOMPARE(module.cl_vCPUIsareti, 0);
    QVERIFY(!module.cl_vPanelBayragi);
    QCOMPARE(module.cl_vOrtamlar, QStringList({"COM_MED_RS232", "COM_MED_RS485", "COM_MED_TCPMASTER"}));
    // On the 0 to 99 weight scale of QFont, 75 is Bold and 50 is Normal.
    QCOMPARE(module.cl_vKalinFont.weight(), 75);
    QCOMPARE(module.cl_vKalinFont.pixelSize(), 13);
    QCOMPARE(module.cl_vNormalFont.weight(), 50);
    QCOMPARE(module.cl_vNormalFont.pixelSize(), 16);
    for (const QString &name : module.cl_vPIDAdlari)
        QVERIFY(name.isEmpty());
    // Traces one full default name: prefix Exp, slot 2 padded to 02, stem P0_1, project word 5
    // padded to 05.
    QCOMPARE(module.cl_vTagTablolari[0]->cl_oSatirlar[1]->cl_vAd, QStringLiteral("Exp02_P0_1_05"));
}

void TestModulBase::recordWithoutLists()
{
    Project project;
    TestModule module(&project.manager, false);
    // Differs from the row's default d2, so the expected x below proves that the current value is
    // written and not the default.
    module.cl_vTagTablolari[1]->cl_oSatirlar[2]->cl_vDeger = QStringLiteral("x");

    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    // The record opens with its version 1, the option count 3 and just the three counted options.
    out << qint32(1) << qint32(3) << qint32(7) << qint32(8) << qint32(9);
    // The index of the table goes in front of its section. No table count is stored, so a reader
    // has to know how many sections to expect.
    out << qint32(0);
    appendRaw(out, tableSection({{"Exp02_P0_0_05", "d0"}, {"Exp02_P0_1_05", "d1"}, {"Exp02_P0_2_05", "d2"}}));
    out << qint32(1);
    appendRaw(out, tableSection({{"Exp02_P1_0_05", "d0"}, {"Exp02_P1_1_05", "d1"}, {"Exp02_P1_2_05", "x"}}));
    // The Modbus and Ethernet section counts. They are written even when the module has no lists,
    // because a reader expects both words.
    out << qint32(0) << qint32(0);
    QCOMPARE(recordOf(module), expected);
}

void TestModulBase::recordWithListsRoundTrip()
{
    Project project;
    TestModule module(&project.manager, true);
    auto *com1 = new _cl_modbusmastersatir;
    com1->cl_vPlcTag = QStringLiteral("A1");
    module.cl_vModbusListeleri[0]->cl_vModbusSatirlari << com1;
    auto *com2 = new _cl_modbusmastersatir;
    com2->cl_vPlcTag = QStringLiteral("B1");
    module.cl_vModbusListeleri[1]->cl_vModbusSatirlari << com2;
    auto *device = new _cl_ethernettagsatir;
    device->cl_vPlcTag = QStringLiteral("E1");
    module.cl_vEthernetListeleri[1]->cl_vEthernetSatirlari << device;
    // Lowered from 3 so that the third option stays out of the record; the copy then shows that
    // reading leaves an option it finds no value for untouched.
    module.cl_vSecimSayisi = 2;
    module.cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd = QStringLiteral("Kapi");

    const QByteArray record = recordOf(module);
    // The copy gets its own empty lists, since reading fills places that exist and drops sections
    // for places that don't.
    TestModule copy(&project.manager, true);
    QDataStream in(record);
    QVERIFY(copy.cl_fModulOku(in));
    // The reader must use up exactly the bytes that were written, otherwise whatever follows a
    // module in the project stream would be read from the wrong position.
    QVERIFY(in.atEnd());
    QCOMPARE(copy.cl_vSecimSayisi, 2);
    QCOMPARE(copy.cl_vSecimler[2], 9); // beyond the stored count: as constructed
    QCOMPARE(copy.cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd, QStringLiteral("Kapi"));
    QCOMPARE(copy.cl_vModbusListeleri[0]->cl_vModbusSatirlari.value(0)->cl_vPlcTag, QStringLiteral("A1"));
    QCOMPARE(copy.cl_vModbusListeleri[1]->cl_vModbusSatirlari.value(0)->cl_vPlcTag, QStringLiteral("B1"));
    QCOMPARE(copy.cl_vEthernetListeleri[0]->cl_vEthernetSatirlari.size(), 0);
    QCOMPARE(copy.cl_vEthernetListeleri[1]->cl_vEthernetSatirlari.value(0)->cl_vPlcTag, QStringLiteral("E1"));
    // Writing the copy again also covers the stored fields that are not compared one by one above.
    QCOMPARE(recordOf(copy), record);

    // C = 2 with the indexes 0 and 1 in front of the two Modbus sections.
    QDataStream probe(record);
    qint32 word = 0;
    probe >> word >> word >> word >> word; // version, N = 2 and two values
    // Serves just to step over the two table sections, whose length depends on their strings and
    // so can't be skipped by a fixed offset.
    _cl_tagtablo scratch;
    for (int t = 0; t < 2; ++t) {
        probe >> word;
        QVERIFY(scratch.cl_fOku(probe));
    }
    qint32 count = 0;
    qint32 index = -1;
    // The count of Modbus sections and the index in front of the first one follow directly behind
    // the last table.
    probe >> count >> index;
    QCOMPARE(count, 2);
    QCOMPARE(index, 0);
}

void TestModulBase::recordOfAnotherVersionIsNotRead()
{
    Project project;
    TestModule written(&project.manager, false);
    // Would appear in the second module if the reader went on past the foreign version word.
    written.cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vDeger = QStringLiteral("changed");
    QByteArray record = recordOf(written);
    // QDataStream writes big-endian by default, so byte 3 is the lowest byte of the first word and
    // 00 00 00 01 becomes 00 00 00 02.
    record[3] = 2; // record version 2
    record.append(QByteArray::fromHex("0000abcd"));

    TestModule module(&project.manager, false);
    QDataStream in(record);
    // An unknown version is not reported as a failure: the call returns true, leaves the module as
    // constructed and consumes the version word alone.
    QVERIFY(module.cl_fModulOku(in));
    QCOMPARE(module.cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vDeger, QStringLiteral("d0"));
    QCOMPARE(module.cl_vSecimler[0], 7);
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 3); // right behind the version word: the stored option count
}

void TestModulBase::dataWithoutPlaceIsDropped()
{
    Project project;
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    // Announces 20 options although the module keeps 16. All 20 words have to be consumed; the
    // first 16 are stored, so the last place holds 100 + 15 = 115.
    out << qint32(1) << qint32(20);
    for (int i = 0; i < 20; ++i)
        out << qint32(100 + i);
    // The first stored section carries index 1 and must land in the second table: sections are
    // placed by their index and not by their order.
    out << qint32(1);
    appendRaw(out, tableSection({{"Birinci", "1"}}));
    out << qint32(12); // no table of that index
    appendRaw(out, tableSection({{"Kayip", "2"}}));
    // Used as a writer of well-formed list sections for places the module doesn't have.
    _cl_modbusmasterliste stray;
    stray.cl_vModbusSatirlari << new _cl_modbusmastersatir;
    out << qint32(1) << qint32(7); // a Modbus list place the module lacks
    stray.cl_fModbusYaz(out);
    out << qint32(3); // three Ethernet sections, the module has none
    // These sections follow one another without an index word written in front, unlike the Modbus
    // section above.
    for (int i = 0; i < 3; ++i)
        stray.cl_fEthernetYaz(out);
    // A marker behind the record. Reading it back intact proves that the dropped sections were
    // consumed in full and not merely ignored.
    out << qint32(0x5a5a5a5a);

    TestModule module(&project.manager, false);
    QDataStream in(record);
    QVERIFY(module.cl_fModulOku(in));
    QCOMPARE(module.cl_vSecimSayisi, 16);
    QCOMPARE(module.cl_vSecimler[15], 115);
    QCOMPARE(module.cl_vTagTablolari[1]->cl_oSatirlar[0]->cl_vAd, QStringLiteral("Birinci"));
    QCOMPARE(module.cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd, QStringLiteral("Exp02_P0_0_05"));
    qint32 marker = 0;
    in >> marker;
    QCOMPARE(marker, 0x5a5a5a5a);

    // Of the 20 bytes removed, 4 belong to the marker, so the record itself loses its last 16
    // bytes and the read has to report failure.
    QByteArray cut = record.left(record.size() - 20);
    TestModule truncated(&project.manager, false);
    QDataStream shortStream(cut);
    QVERIFY(!truncated.cl_fModulOku(shortStream));
}

void TestModulBase::header()
{
    Project project;
    TestModule module(&project.manager, false);
    module.cl_vSlotNo = 3;
    QWidget settings;
    auto *grid = new QGridLayout(&settings);
    grid->addWidget(new QLabel(QStringLiteral("toolbar")), 0, 0);
    // Stands for a page left over from earlier, below the three header rows; building the header
    // has to remove it as well.
    grid->addWidget(new QLabel(QStringLiteral("old page")), 4, 0);

    module.cl_fBaslikSayfasi(QStringLiteral("VRC-88R"), grid);
    QCOMPARE(module.cl_vLayout, grid);
    QCOMPARE(module.cl_vModulEtiket->text(), QStringLiteral("Modul :"));
    QCOMPARE(module.cl_vSlotEtiket->text(), QStringLiteral("VRC-88R Slot:3"));
    QCOMPARE(module.cl_vVersiyonEtiket->text(), QStringLiteral("Versiyon :"));
    QCOMPARE(module.cl_vBolumEtiket->text(), QStringLiteral("Bölüm :"));
    QCOMPARE(grid->itemAtPosition(1, 1)->widget(), module.cl_vSlotEtiket);
    QCOMPARE(grid->itemAtPosition(2, 1)->widget(), module.cl_vVersiyonCombo);
    QCOMPARE(grid->itemAtPosition(3, 1)->widget(), module.cl_vBolumCombo);
    QVERIFY(grid->itemAtPosition(1, 2)->spacerItem());
    QCOMPARE(grid->itemAtPosition(4, 0), nullptr); // rows from 1 on were cleared
    QCOMPARE(qobject_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget())->text(), QStringLiteral("toolbar"));
    // The base fills the section combo from the two names in cl_vBolumler but leaves the version
    // combo empty.
    QCOMPARE(module.cl_vVersiyonCombo->count(), 0);
    QCOMPARE(module.cl_vBolumCombo->count(), 2);

    // QComboBox sends textActivated for a choice by the user and not when code changes the current
    // entry, so the case emits it directly.
    emit module.cl_vBolumCombo->textActivated(QStringLiteral("Ayarlar"));
    QCOMPARE(module.cl_vGosterilen, QStringList({"Ayarlar"}));

    // Building the header again replaces the first one.
    module.cl_vSlotNo = 4;
    module.cl_fBaslikSayfasi(QStringLiteral("VRC-88R"), grid);
    QCOMPARE(module.cl_vSlotEtiket->text(), QStringLiteral("VRC-88R Slot:4"));
    // One toolbar label, three rows of two widgets and one spacer make 1 + 6 + 1 = 8. A higher
    // count would mean that parts of the first header were left behind.
    QCOMPARE(grid->count(), 8);
}

void TestModulBase::headerWithoutLayout()
{
    Project project;
    TestModule module(&project.manager, false);
    // Without a layout no header is built and the pointers stay null. The two calls at the end
    // have nothing to compare; they pass by returning.
    module.cl_fBaslikSayfasi(QStringLiteral("VRC-88R"), nullptr);
    QCOMPARE(module.cl_vLayout, nullptr);
    QCOMPARE(module.cl_vSlotEtiket, nullptr);
    _clmodulbase::cl_fTabloTemizle(nullptr, 0);
    module.cl_fBosSayfa();
}

void TestModulBase::clearingRows()
{
    QWidget host;
    auto *grid = new QGridLayout(&host);
    // QPointer becomes null when its object is destroyed, so the checks below tell a deleted
    // widget from one merely taken out of the layout. They also require deletion at once, as no
    // event loop runs in between.
    QPointer<QLabel> kept = new QLabel;
    QPointer<QLabel> spanning = new QLabel;
    QPointer<QLabel> below = new QLabel;
    QPointer<QLabel> inNested = new QLabel;
    grid->addWidget(kept, 0, 0);
    // Starts in row 1 and covers rows 1 to 3. Clearing from row 3 takes it too, because the last
    // row an item covers decides, not its first.
    grid->addWidget(spanning, 1, 0, 3, 1); // reaches into row 3
    grid->addWidget(below, 4, 1);
    auto *nested = new QHBoxLayout;
    nested->addWidget(inNested);
    grid->addLayout(nested, 5, 0);
    // QGridLayout keeps stretch and minimum height per row even when the row is empty, so they
    // must be reset separately or the next page would inherit them.
    grid->setRowStretch(4, 2);
    grid->setRowMinimumHeight(5, 30);

    _clmodulbase::cl_fTabloTemizle(grid, 3);
    QVERIFY(kept);
    QVERIFY(!spanning);
    QVERIFY(!below);
    QVERIFY(!inNested);
    QCOMPARE(grid->count(), 1);
    QCOMPARE(grid->rowStretch(4), 0);
    QCOMPARE(grid->rowMinimumHeight(5), 0);
}

void TestModulBase::emptyPage()
{
    Project project;
    TestModule module(&project.manager, false);
    QWidget settings;
    auto *grid = new QGridLayout(&settings);
    module.cl_fBaslikSayfasi(QStringLiteral("VRC-88R"), grid);
    module.cl_fBosSayfa();
    // The header widgets and the spacer are gone, and the frame is the single item left.
    QCOMPARE(grid->count(), 1);
    QVERIFY(qobject_cast<QFrame *>(grid->itemAtPosition(1, 0)->widget()));
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
    // Row 1, column 0, one row high and three columns wide: the frame spans the same columns the
    // header used.
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({1, 0, 1, 3}));
    QCOMPARE(grid->rowStretch(1), 1);
}

void TestModulBase::sizing()
{
    Project project;
    TestModule module(&project.manager, false);
    QLabel label;
    QLabel value;
    module.cl_fEtiketBoyut(&label);
    module.cl_fDegerBoyut(&value);
    // The expected sizes pass through the same scaling and the same cut to int, so the case
    // doesn't depend on the scale of the screen it runs on.
    const int height = int(cl_oGlobalEnv->cl_fScaleY(12));
    QCOMPARE(label.minimumHeight(), height);
    // Equal minimum and maximum fix the height, whereas for the width just a minimum is checked.
    QCOMPARE(label.maximumHeight(), height);
    QCOMPARE(label.minimumWidth(), int(cl_oGlobalEnv->cl_fScaleX(100)));
    QCOMPARE(value.minimumWidth(), int(cl_oGlobalEnv->cl_fScaleX(30)));
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // Pixel size 16 belongs to the normal font and weight 75 to the bold one, so captions and
    // values are told apart here.
    QCOMPARE(label.font().pixelSize(), 16);
    QCOMPARE(value.font().weight(), 75);
}

void TestModulBase::relayingSlots()
{
    Project project;
    TestModule module(&project.manager, false);
    QSignalSpy errors(&module, &_clmodulbase::cl_vHataMesaj);
    QSignalSpy listChecks(&module, &_clmodulbase::cl_TagAdCheckin);
    QSignalSpy tableChecks(&module, &_clmodulbase::cl_ModulTagAdCheck);
    module.cl_slotHata(QStringLiteral("x"));
    module.cl_TagAdCheck(QStringLiteral("a"), 1, 2, 3);
    module.cl_MdulTagAdCheck(QStringLiteral("b"), 4, 5, 6);
    // The slot receives the text alone and adds the 1 itself; the two name checks pass their four
    // arguments on unchanged.
    QCOMPARE(errors.value(0), QVariantList({QStringLiteral("x"), 1}));
    QCOMPARE(listChecks.value(0), QVariantList({QStringLiteral("a"), 1, 2, 3}));
    QCOMPARE(tableChecks.value(0), QVariantList({QStringLiteral("b"), 4, 5, 6}));
}

void TestModulBase::sharedBodies()
{
    Project project;
    // Set before the slot change below, which fetches the word from the manager: the module then
    // holds 11 and uses it in the new name.
    project.manager.cl_vProjectWord = 11;
    // Created on the heap because cl_fSil deletes the module; an object on the stack would be
    // destroyed a second time at the end of the case.
    auto *module = new TestModule(&project.manager, false);
    QVERIFY(!module->cl_fPIDOperandBagla(nullptr));
    QCOMPARE(module->cl_fPIDOperandAdDegisti(QStringLiteral("new"), QStringLiteral("old")), 0);
    // The base body ignores the list it is given, so the module's own list stays empty.
    module->cl_fPIDListesiAta({205, 206});
    QVERIFY(module->cl_vPIDListesi.isEmpty());
    module->cl_fVersiyonGuncelle(21);
    QCOMPARE(module->cl_vVersiyon, 21);
    // Only a row whose name equals its stem is given a new default name. This row becomes
    // Exp06_P0_0_11, while its neighbour keeps the name formed with slot 2 and word 5.
    module->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd = QStringLiteral("P0_0"); // back to its stem
    module->cl_fSlotAta(6);
    QCOMPARE(module->cl_vSlotNo, 6);
    QCOMPARE(module->cl_vProjectWord, 11);
    QCOMPARE(module->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vAd, QStringLiteral("Exp06_P0_0_11"));
    QCOMPARE(module->cl_vTagTablolari[0]->cl_oSatirlar[1]->cl_vAd, QStringLiteral("Exp02_P0_1_05"));
    QPointer<_clmodulbase> alive = module;
    // From here on the plain pointer dangles; just the QPointer may still be looked at.
    module->cl_fSil();
    QVERIFY(!alive);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below it.
LUMERA_TEST_MAIN(TestModulBase)
#include "tst_modulbase.moc"

// The operands the modules' tags declare: made with their C address and
// retentive flag, bound again after loading, following renames and
// deletions, removed with their module; the use query and the
// Modbus/Ethernet tag-name check.
#include "core/bannerkind.h"
#include "core/operandmanager.h"
#include "hardware/modbusmasterliste.h"
#include "hardware/plaincpumodule.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QSignalSpy>

using namespace lumera;
using namespace lumera::test;

namespace {

// Builds one Modbus master row whose data type is fixed at Word. The three tags are plain names,
// and the row stays unbound until a refresh or a binding pass gives it operands. A length above 1
// makes the PLC tag's operand hidden, so the argument matters beyond the data size.
_cl_modbusmastersatir *masterRow(const QString &plc, const QString &status, const QString &enable,
                                 int length = 1)
{
    auto *row = new _cl_modbusmastersatir;
    row->cl_vPlcTag = plc;
    row->cl_vDurumTag = status;
    row->cl_vAktifTag = enable;
    row->cl_vVeriTipi = QStringLiteral("Word");
    row->cl_vVeriBoyu = length;
    return row;
}

// Ethernet counterpart of masterRow. It uses Real instead of Word, so the type found on an operand
// shows which kind of row it came from.
_cl_ethernettagsatir *ethernetRow(const QString &plc, const QString &status, const QString &enable,
                                  int length = 1)
{
    auto *row = new _cl_ethernettagsatir;
    row->cl_vPlcTag = plc;
    row->cl_vDurumTag = status;
    row->cl_vAktifTag = enable;
    row->cl_vVeriTipi = QStringLiteral("Real");
    row->cl_vVeriBoyu = length;
    return row;
}

// A CPU with a master row on COM1 and COM2 and Ethernet rows at places 0
// and 6, and one I/O expansion module in slot 1.
struct Plant
{
    // The order of the two calls fixes the slots: the CPU lands in slot 0 and the expansion module
    // in slot 1, and the tests address them by these numbers. The rows go straight into the lists,
    // so each test runs the refresh or the check it needs itself.
    Plant()
    {
        k.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25);
        k.konfig.cl_fModulEkle(QStringLiteral("VRC-88R"), 25);
        _clmodulbase *cpu = k.module(0);
        cpu->cl_vModbusListeleri[0]->cl_vModbusSatirlari << masterRow("Debi", "Debi_St", "Debi_Izin");
        // Length 3 makes this the one row with more than a single element; listTagsBecomeOperands
        // relies on it for the hidden case.
        cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari
            << masterRow("Seviye", "Seviye_St", "Seviye_Izin", 3);
        // "Uzak" must stay row 0, because listNameCheck edits that row. The loop then appends E0,
        // E1 and E2 as rows 1 to 3, so E1 sits in row 2.
        cpu->cl_vEthernetListeleri[0]->cl_vEthernetSatirlari << ethernetRow("Uzak", "Uzak_St", "Uzak_Izin");
        for (int i = 0; i < 3; ++i)
            cpu->cl_vEthernetListeleri[0]->cl_vEthernetSatirlari
                << ethernetRow(QStringLiteral("E%1").arg(i), QStringLiteral("E%1_St").arg(i),
                               QStringLiteral("E%1_Izin").arg(i));
        // Index 5 is the sixth place. A list is created for it here, while index 0 is used as the
        // CPU supplies it. It lies past the five places the refresh covers but within the ten that
        // binding covers.
        cpu->cl_vEthernetListeleri[5] = new _cl_modbusmasterliste;
        cpu->cl_vEthernetListeleri[5]->cl_vEthernetSatirlari
            << ethernetRow("Altinci", "Altinci_St", "Altinci_Izin");
    }

    // Returns null when no operand has the name, which the tests use as proof of absence. The
    // pointer belongs to the project's manager and ends with the operand.
    _cl_operandDataDeger *operand(const char *name) const
    {
        return k.project.manager.cl_fFindOperand(QLatin1String(name));
    }

    Konfig k;
};

} // namespace

// Each slot builds its own Plant or Konfig, so no operand or row carries over from one test to the
// next. The slots ending in _data fill the table that the slot of the same name runs through, once
// per row.
class TestKonfigOperands : public QObject
{
    Q_OBJECT

private slots:
    void tagRowsBecomeOperands();
    void rowSettingsReachTheOperand();
    void listTagsBecomeOperands();
    void refreshKeepsOneOperandPerName();
    void rowsFollowRenamesAndRetentiveNamesFollowRows();
    void aRenameMadeElsewhereOutlivesTheRefresh_data();
    void aRenameMadeElsewhereOutlivesTheRefresh();
    void rowsForgetDeletedOperands();
    void deletedModuleRemovesItsOperands();
    void cpuDeletionSlots();
    void bindingAfterLoading();
    void namesFromTheProjectByAddress();
    void useQuery();
    void listNameCheck_data();
    void listNameCheck();
    void aRowRetypingAHeldOperandTellsItsPlacesInAmber();
};

void TestKonfigOperands::tagRowsBecomeOperands()
{
    Plant plant;
    // The flag has to be set before the refresh, which copies the row's cl_vModbus into the
    // operand's cl_vRetentive.
    plant.k.row(1, 0, 2)->cl_vModbus = true; // retentive input
    plant.k.konfig.cl_fOperandDatalarUpdtae();

    const _cl_operandDataDeger *input = plant.operand("Exp01_IP2_00");
    QVERIFY(input);
    // The module in slot 1 starts at index 16, so its input 2 gets 16 + 2 = 18. For an input the
    // hardware offset equals that index.
    QCOMPARE(input->cl_vSystemName, QStringLiteral("mem->IP[18]"));
    QCOMPARE(input->cl_vHwOffset, 18);
    QCOMPARE(input->cl_vDataType, QStringLiteral("Bit"));
    QCOMPARE(input->cl_vDescription, QStringLiteral("IP 2"));
    QVERIFY(input->cl_vFixed);
    QVERIFY(input->cl_vRetentive);
    const _cl_operandDataDeger *output = plant.operand("Exp01_QP7_00");
    QCOMPARE(output->cl_vSystemName, QStringLiteral("mem->QP[23]"));
    // Outputs start at offset 280, as CPU_QP0 shows below. Output 7 of slot 1 has index 16 + 7 =
    // 23, so its offset is 280 + 23 = 303.
    QCOMPARE(output->cl_vHwOffset, 303);
    QVERIFY(!output->cl_vRetentive);
    // The row keeps a pointer to its operand. Renames, deletions and later refreshes work through
    // this link, not only through the name.
    QCOMPARE(plant.k.row(1, 0, 2)->cl_oOperandKaydi, input);
    QVERIFY(plant.operand("CPU_IP0"));
    QCOMPARE(plant.operand("CPU_QP0")->cl_vHwOffset, 280);
    // Rows that declare no operand give none.
    QCOMPARE(plant.operand("CPU_Ayar6"), nullptr);

    // A second refresh makes nothing new.
    const int count = plant.k.project.operandCount();
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    QCOMPARE(plant.k.project.operandCount(), count);
}

void TestKonfigOperands::rowSettingsReachTheOperand()
{
    Plant plant;
    _cl_tagitem *filter = plant.k.row(1, 0, 0); // a setting value: goes to the second value text
    filter->cl_vDeger = QStringLiteral("25");
    _cl_tagitem *powerOn = plant.k.row(1, 1, 0);
    // The same cl_vDeger field ends up in a different place depending on the row: here it becomes
    // the power-on value, while for the filter row above it becomes cl_vAltValue. The checks below
    // also make sure the other field stays empty.
    powerOn->cl_vDeger = QStringLiteral("On");
    _cl_tagitem *hidden = plant.k.row(1, 1, 1);
    // The sense is inverted on the way: a row that is not visible gives an operand with cl_vHidden
    // set and cl_vModuleFlag cleared.
    hidden->cl_vGorunur = false;
    plant.k.konfig.cl_fOperandDatalarUpdtae();

    QCOMPARE(filter->cl_oOperandKaydi->cl_vPowerOnValue, QString());
    QCOMPARE(filter->cl_oOperandKaydi->cl_vAltValue, QStringLiteral("25"));
    QCOMPARE(powerOn->cl_oOperandKaydi->cl_vPowerOnValue, QStringLiteral("On"));
    QCOMPARE(powerOn->cl_oOperandKaydi->cl_vAltValue, QString());
    QVERIFY(hidden->cl_oOperandKaydi->cl_vHidden);
    QVERIFY(!hidden->cl_oOperandKaydi->cl_vModuleFlag);
    QVERIFY(!powerOn->cl_oOperandKaydi->cl_vHidden);
}

void TestKonfigOperands::listTagsBecomeOperands()
{
    Plant plant;
    plant.k.konfig.cl_fOperandDatalarUpdtae();

    const _cl_operandDataDeger *debi = plant.operand("Debi");
    // QVERIFY leaves the test when the operand is missing, so the lines below do not dereference
    // null.
    QVERIFY(debi);
    QCOMPARE(debi->cl_vDataType, QStringLiteral("Word"));
    QVERIFY(debi->cl_vFixed && debi->cl_vRetainSelectable && debi->cl_vModuleFlag && !debi->cl_vHidden);
    // A Modbus status tag gets an empty power-on value, while the Ethernet one below gets "0";
    // enable tags of both kinds start at "1". The status operand is an Integer even though the
    // row's own type is Word.
    QCOMPARE(plant.operand("Debi_St")->cl_vPowerOnValue, QString());
    QCOMPARE(plant.operand("Debi_St")->cl_vDataType, QStringLiteral("Integer"));
    QCOMPARE(plant.operand("Debi_Izin")->cl_vPowerOnValue, QStringLiteral("1"));
    const _cl_operandDataDeger *level = plant.operand("Seviye"); // data length 3
    // With more than one element the flags turn round compared with "Debi": hidden is set and the
    // module flag is cleared.
    QVERIFY(level->cl_vHidden);
    QVERIFY(!level->cl_vModuleFlag);
    QCOMPARE(level->cl_vModbusAddress, -1);
    QCOMPARE(plant.operand("Uzak_Izin")->cl_vPowerOnValue, QStringLiteral("1"));
    QCOMPARE(plant.operand("Uzak_St")->cl_vPowerOnValue, QStringLiteral("0"));
    QCOMPARE(plant.operand("Uzak")->cl_vDataType, QStringLiteral("Real"));
    // Ethernet places beyond the fifth are not refreshed.
    QCOMPARE(plant.operand("Altinci"), nullptr);
}

void TestKonfigOperands::refreshKeepsOneOperandPerName()
{
    Plant plant;
    // The operand exists before the refresh, so the row has to find it by name and adopt it.
    // Comparing pointers shows that it was not replaced.
    _cl_operandDataDeger *existing = plant.k.project.manager.cl_fGetOrCreateOperand(QStringLiteral("Debi"));
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    QCOMPARE(plant.k.module(0)->cl_vModbusListeleri[0]->cl_vModbusSatirlari.at(0)->cl_oPlcOperand, existing);
    int named = 0;
    // The slots are counted directly because a lookup by name returns a single operand and would
    // not reveal a duplicate. Slots may be empty, hence the null test before the name is read.
    for (int i = 0; i < cl_vOperandSlotCount; ++i)
        named += plant.k.project.manager.cl_vSlots[i] &&
                 plant.k.project.manager.cl_vSlots[i]->cl_vName == QLatin1String("Debi");
    QCOMPARE(named, 1);
}

void TestKonfigOperands::rowsFollowRenamesAndRetentiveNamesFollowRows()
{
    Plant plant;
    _cl_tagitem *row = plant.k.row(1, 0, 1);
    row->cl_vModbus = true;
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    // The name list is built from the operands' retentive flags, so it is synced after the refresh
    // has copied the flag from the row.
    plant.k.project.manager.cl_fSyncModbusNameList();
    _cl_operandDataDeger *operand = row->cl_oOperandKaydi;
    QVERIFY(plant.k.project.manager.cl_vRetentiveNames.contains(QStringLiteral("Exp01_IP1_00")));

    // Renamed in the tag table: the operand and its retentive name follow.
    QSignalSpy renames(&plant.k.project.manager, &_cl_operandManager::cl_sOperandAdDegisecek);
    // Only the row's text changes here. The refresh reaches the operand through the pointer the
    // row holds and renames it, instead of creating a second operand under the new name.
    row->cl_vAd = QStringLiteral("Kapi_Acik");
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    QCOMPARE(operand->cl_vName, QStringLiteral("Kapi_Acik"));
    // The signal carries the old name first, then the new one. value(0) gives an empty list when
    // nothing was emitted, so a missing signal fails the comparison.
    QCOMPARE(renames.value(0), QVariantList({QStringLiteral("Exp01_IP1_00"), QStringLiteral("Kapi_Acik")}));
    QVERIFY(plant.k.project.manager.cl_vRetentiveNames.contains(QStringLiteral("Kapi_Acik")));
    QVERIFY(!plant.k.project.manager.cl_vRetentiveNames.contains(QStringLiteral("Exp01_IP1_00")));

    // Renamed elsewhere (the operand table): the row takes the operand's name.
    plant.k.project.manager.cl_fRenameOperand(operand, QStringLiteral("Kapi"));
    plant.k.konfig.cl_fOpernadisimlerUpdate();
    QCOMPARE(row->cl_vAd, QStringLiteral("Kapi"));
    // The neighbouring row was not renamed and must keep its name.
    QCOMPARE(plant.k.row(1, 0, 2)->cl_vAd, QStringLiteral("Exp01_IP2_00"));
}

void TestKonfigOperands::aRenameMadeElsewhereOutlivesTheRefresh_data()
{
    // One case for each kind of row that holds operands, taking different columns: a tag row, a
    // Modbus status tag and an Ethernet PLC tag.
    QTest::addColumn<QString>("oldName");
    QTest::newRow("tag row") << "Exp01_IP1_00";
    QTest::newRow("Modbus master tag") << "Debi_St";
    QTest::newRow("Ethernet tag") << "Uzak";
}

// An operand of the configuration renamed in the operand table: the row
// takes the new name at once, so the refresh every save makes keeps it
// instead of giving the operand its old name back.
void TestKonfigOperands::aRenameMadeElsewhereOutlivesTheRefresh()
{
    QFETCH(QString, oldName);
    Plant plant;
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    _cl_operandDataDeger *operand = plant.k.project.manager.cl_fFindOperand(oldName);
    QVERIFY(operand);
    // The rename falls between two refreshes on purpose. In a refresh the row's name wins over the
    // operand's, so a row still holding the old name would undo the rename.
    plant.k.project.manager.cl_fRenameOperand(operand, QStringLiteral("Yeni"));
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    QCOMPARE(operand->cl_vName, QStringLiteral("Yeni"));
    QCOMPARE(plant.k.project.manager.cl_fFindOperand(QStringLiteral("Yeni")), operand);
    // Also catches a refresh that leaves the renamed operand alone but creates another one under
    // the old name.
    QVERIFY(!plant.k.project.manager.cl_fFindOperand(oldName));
    // The other tags of the configuration keep theirs.
    QVERIFY(plant.operand("Debi"));
    QVERIFY(plant.operand("Uzak_St"));
}

void TestKonfigOperands::rowsForgetDeletedOperands()
{
    Plant plant;
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    _cl_tagitem *row = plant.k.row(1, 0, 0);
    // Deletion goes by name, and the row must drop its pointer at once; otherwise the next refresh
    // would work on an operand that no longer exists.
    plant.k.project.manager.cl_fDeleteOperand(row->cl_oOperandKaydi->cl_vName);
    QCOMPARE(row->cl_oOperandKaydi, nullptr);
    plant.k.project.manager.cl_fDeleteOperand(QStringLiteral("Uzak_St"));
    QCOMPARE(plant.k.module(0)->cl_vEthernetListeleri[0]->cl_vEthernetSatirlari.at(0)->cl_oDurumOperand,
             nullptr);
    // The next refresh makes them again.
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    QVERIFY(row->cl_oOperandKaydi);
    // The row loses only its pointer and keeps its name, which is why the operand can be made
    // again under the same name.
    QCOMPARE(row->cl_oOperandKaydi->cl_vName, row->cl_vAd);
    QVERIFY(plant.operand("Uzak_St"));
}

void TestKonfigOperands::deletedModuleRemovesItsOperands()
{
    Plant plant;
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    // Counted before "Kullanici" is added, so that operand appears as the + 1 in the sum below.
    const int before = plant.k.project.operandCount();
    plant.k.project.manager.cl_fGetOrCreateOperand(QStringLiteral("Kullanici"));

    // Deletion acts on the selected module, so the selection has to come first.
    plant.k.konfig.cl_fModulSecildi(1);
    plant.k.konfig.cl_fSeciliModuluSil();
    QCOMPARE(plant.operand("Exp01_IP0_00"), nullptr);
    // One operand was added by hand and the sixteen declared by the expansion module are gone:
    // before + 1 - 16.
    QCOMPARE(plant.k.project.operandCount(), before + 1 - 16);

    plant.k.konfig.cl_fModulSecildi(0);
    plant.k.konfig.cl_fSeciliModuluSil();
    QCOMPARE(plant.operand("CPU_IP0"), nullptr);
    QCOMPARE(plant.operand("CPU_Osc_1ms"), nullptr);
    // Deleting the CPU takes the tags of both Modbus lists with it, status and enable tags
    // included.
    for (const char *name : {"Debi", "Debi_St", "Debi_Izin", "Seviye", "Seviye_St", "Seviye_Izin"})
        QVERIFY2(!plant.operand(name), name);
    // Ethernet tag operands stay, as do the project's own.
    for (const char *name : {"Uzak", "Uzak_St", "Uzak_Izin", "Kullanici"})
        QVERIFY2(plant.operand(name), name);
}

void TestKonfigOperands::cpuDeletionSlots()
{
    Plant plant;
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    // module() hands out the base class. The cast is unchecked and holds only while slot 0
    // contains a plain CPU module.
    auto *cpu = static_cast<_cl_plainCpuModule *>(plant.k.module(0));
    // Emitting the module's signal by hand drives the connected deletion directly. It has to
    // finish within the emit, as the next line already expects the operand to be gone.
    emit cpu->cl_vethernettagsilindi(plant.operand("Uzak"));
    QCOMPARE(plant.operand("Uzak"), nullptr);
    // A row whose tag was never bound has a null operand; the slot must accept it and delete
    // nothing.
    emit cpu->cl_vethernettagsilindi(nullptr);
    // This signal passes a name instead of a pointer. Only the named status operand goes; the PLC
    // tag of the same row stays.
    emit cpu->cl_vmodbustablostatusoperandsil(QStringLiteral("Debi_St"));
    QCOMPARE(plant.operand("Debi_St"), nullptr);
    QVERIFY(plant.operand("Debi"));
}

void TestKonfigOperands::bindingAfterLoading()
{
    Plant plant;
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Only the configuration goes into the buffer. The operands of the second project are made by
    // hand below, which decides exactly which names can be bound.
    plant.k.konfig.cl_fKonfigYaz(out);

    // A project read back: the operands come first, then the configuration.
    Konfig loaded;
    _cl_operandDataDeger *input =
        loaded.project.manager.cl_fGetOrCreateOperand(QStringLiteral("Exp01_IP3_00"));
    input->cl_vRetentive = true;
    // A deliberately wrong address: binding must overwrite it with the one worked out from the
    // module's slot, 16 + 3 = 19.
    input->cl_vSystemName = QStringLiteral("stale");
    _cl_operandDataDeger *flow = loaded.project.manager.cl_fGetOrCreateOperand(QStringLiteral("Debi"));
    QDataStream in(bytes);
    QVERIFY(loaded.konfig.cl_fKonfigOku(in));
    // Loading binds rows to operands that already exist under their names but creates none, as the
    // next row, left at null, shows.
    QCOMPARE(loaded.row(1, 0, 3)->cl_oOperandKaydi, input);
    QCOMPARE(input->cl_vSystemName, QStringLiteral("mem->IP[19]"));
    QCOMPARE(input->cl_vHwOffset, 19);
    QVERIFY(input->cl_vFixed);
    // The row's flags are the module class's own, so they win over the operand's.
    QVERIFY(!input->cl_vRetentive);
    QCOMPARE(loaded.row(1, 0, 4)->cl_oOperandKaydi, nullptr); // no operand of that name
    QCOMPARE(loaded.module(0)->cl_vModbusListeleri[0]->cl_vModbusSatirlari.at(0)->cl_oPlcOperand, flow);
    QVERIFY(flow->cl_vFixed);

    // Binding sees all ten Ethernet places.
    auto *sixth = new _cl_modbusmasterliste;
    sixth->cl_vEthernetSatirlari << ethernetRow("Altinci", "Altinci_St", "Altinci_Izin");
    loaded.module(0)->cl_vEthernetListeleri[5] = sixth;
    _cl_operandDataDeger *remote = loaded.project.manager.cl_fGetOrCreateOperand(QStringLiteral("Altinci"));
    // The list was added after loading, so the binding pass has to be run again for its row to
    // find "Altinci".
    loaded.konfig.cl_fModulBaglantilariYenile();
    QCOMPARE(sixth->cl_vEthernetSatirlari.at(0)->cl_oPlcOperand, remote);
    // No operand named "Altinci_St" was made, so the pointer stays null: this pass does not create
    // operands either.
    QCOMPARE(sixth->cl_vEthernetSatirlari.at(0)->cl_oDurumOperand, nullptr);
}

void TestKonfigOperands::namesFromTheProjectByAddress()
{
    Plant plant;
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    _cl_operandDataDeger *operand = plant.k.row(1, 0, 0)->cl_oOperandKaydi;
    // Written straight into the field, bypassing cl_fRenameOperand, so the row is not told of the
    // change. The call below has to fetch the name from the operand.
    operand->cl_vName = QStringLiteral("Pano_Kapisi");
    plant.k.konfig.cl_fProjedenModeulOperandDatalarUpdtae();
    QCOMPARE(plant.k.row(1, 0, 0)->cl_vAd, QStringLiteral("Pano_Kapisi"));
    // The pass must end with slot 0 selected and the picture of slot 0 still carrying its own slot
    // number.
    QCOMPARE(plant.k.konfig.cl_vSeciliSlot, 0);
    QCOMPARE(plant.k.picture(0)->cl_vSlot, 0);
}

void TestKonfigOperands::useQuery()
{
    Plant plant;
    plant.k.konfig.cl_fOperandDatalarUpdtae();
    // The operand is made and bound first, so the negative answer for "Altinci" below comes from
    // its place and not from a missing operand.
    plant.k.project.manager.cl_fGetOrCreateOperand(QStringLiteral("Altinci"));
    plant.k.konfig.cl_fModulBaglantilariYenile();
    QVERIFY(plant.k.konfig.cl_fOperandKonfigdeVarmi(QStringLiteral("Exp01_QP3_00")));
    QVERIFY(plant.k.konfig.cl_fOperandKonfigdeVarmi(QStringLiteral("Debi")));
    QVERIFY(plant.k.konfig.cl_fOperandKonfigdeVarmi(QStringLiteral("Uzak")));
    // "Debi_St" exists and is bound, yet it does not count: among the list rows the query answers
    // for the PLC tags tested here, not for this status tag.
    QVERIFY(!plant.k.konfig.cl_fOperandKonfigdeVarmi(QStringLiteral("Debi_St")));
    QVERIFY(!plant.k.konfig.cl_fOperandKonfigdeVarmi(QStringLiteral("Altinci"))); // place 6
    QVERIFY(!plant.k.konfig.cl_fOperandKonfigdeVarmi(QStringLiteral("Yok")));
}

void TestKonfigOperands::listNameCheck_data()
{
    // The row, column and place name the cell being edited, which must not collide with itself.
    // The check receives no list kind: in the Ethernet cases column 2 is the PLC tag, 3 the status
    // and 6 the enable tag, while in the Modbus cases column 3 is the PLC tag.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("taken");

    // Ethernet place 0, row 0 is "Uzak" / "Uzak_St" / "Uzak_Izin".
    QTest::newRow("own PLC tag in its own column") << "Uzak" << 0 << 2 << 0 << false;
    // Only the edited cell itself is exempt. The same name in another column of the same row
    // counts as taken.
    QTest::newRow("own PLC tag in its status column") << "Uzak" << 0 << 3 << 0 << true;
    QTest::newRow("own enable tag in its PLC column") << "Uzak_Izin" << 0 << 2 << 0 << true;
    QTest::newRow("own status tag in its enable column") << "Uzak_St" << 0 << 6 << 0 << true;
    // E1 is in row 2 while row 0 is edited. Its enable tag goes unnoticed, whereas its status tag
    // in the next case is found.
    QTest::newRow("other row's enable tag is not compared") << "E1_Izin" << 0 << 2 << 0 << false;
    QTest::newRow("other row's status tag") << "E1_St" << 0 << 2 << 0 << true;
    // The name check does look at the sixth place, unlike the refresh and the use query.
    QTest::newRow("Ethernet place 6") << "Altinci" << 0 << 2 << 0 << true;
    // Modbus place 0, row 0 is "Debi" / "Debi_St" / "Debi_Izin".
    QTest::newRow("Modbus own PLC tag") << "Debi" << 0 << 3 << 0 << false;
    QTest::newRow("Modbus own enable tag in PLC column") << "Debi_Izin" << 0 << 3 << 0 << true;
    // Modbus differs from Ethernet here: an enable tag in another row, even on the other COM port,
    // makes the name taken.
    QTest::newRow("Modbus other place's enable tag") << "Seviye_Izin" << 0 << 3 << 0 << true;
    QTest::newRow("free name") << "Bos_Ad" << 0 << 3 << 0 << false;
}

void TestKonfigOperands::listNameCheck()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, place);
    QFETCH(bool, taken);
    Plant plant;
    // The answer comes back through this flag on the manager, not as a return value, so it is
    // cleared first. No refresh runs before the check, so the names are found in the rows
    // themselves.
    plant.k.project.manager.cl_vTagNameTaken = false;
    plant.k.konfig.cl_fCheckTagAd(name, row, column, place);
    QCOMPARE(plant.k.project.manager.cl_vTagNameTaken, taken);
}

// A Modbus master row's tag names an operand the project already holds as
// an Integer, in a place that reads Integers alone. The hardware reads the
// tag as the row's Word: the operand becomes a Word, announced, and the
// banner tells in amber, never green, the place that will not read it; the
// build names it again. A second refresh has nothing more to tell.
void TestKonfigOperands::aRowRetypingAHeldOperandTellsItsPlacesInAmber()
{
    // A bare Konfig is used instead of Plant so that a single tag row exists and the counts of 1
    // below can belong to it alone.
    Konfig k;
    k.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25);
    _cl_operandManager &manager = k.project.manager;
    _cl_operandDataDeger *flow = manager.cl_fGetOrCreateOperand(QStringLiteral("Debi"));
    flow->cl_vDataType = QStringLiteral("Integer");
    const QString place = QStringLiteral(
        "Ana / satır 1 / Hızlı sayıcı oku, \"Değer\" yalnızca Integer tipinde bir operand alır");
    // The signal works as a question: the receiver adds places to the list behind the pointer
    // while the emit is still running. The lambda plays the program part that reads "Debi" and
    // objects to any type but Integer.
    connect(&manager, &_cl_operandManager::cl_sPlacesRefusingType, this,
            [flow, place](_cl_operandDataDeger *operand, const QString &type, QStringList *places) {
                if (operand == flow && type != QLatin1String("Integer"))
                    *places << place;
            });
    // The row's type is Word, so it conflicts with the Integer set on the operand above. It is the
    // refresh, not the adding of the row, that settles the conflict.
    k.module(0)->cl_vModbusListeleri[0]->cl_vModbusSatirlari << masterRow("Debi", "Debi_St", "Debi_Izin");
    // Both spies must exist before the refresh, because they record only what is emitted after
    // they are made.
    QSignalSpy told(&k.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    QSignalSpy retyped(&manager, &_cl_operandManager::cl_sOperandDataTipiDegisecek);
    k.konfig.cl_fOperandDatalarUpdtae();
    QCOMPARE(flow->cl_vDataType, QStringLiteral("Word"));
    // The refresh also makes the status and enable operands, but only the operand that already had
    // another type may be announced.
    QCOMPARE(retyped.count(), 1);
    QCOMPARE(retyped.at(0).at(0).value<_cl_operandDataDeger *>(), flow);
    QCOMPARE(told.count(), 1);
    QCOMPARE(
        told.at(0).at(0).toString(),
        QStringLiteral("Debi donanım yapılandırmasının satırına göre Word tipine çevrildi; şu yerler onu bu "
                       "tipte okumaz, derleme durur: %1.")
            .arg(place));
    QCOMPARE(told.at(0).at(1).toInt(), cl_cBannerWarning);

    // The operand is already a Word now, so there is no change of type to announce and both counts
    // stay at 1.
    k.konfig.cl_fOperandDatalarUpdtae();
    QCOMPARE(told.count(), 1);
    QCOMPARE(retyped.count(), 1);
}

// Supplies the program's main function for this test class. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
LUMERA_TEST_MAIN(TestKonfigOperands)
#include "tst_konfigoperands.moc"

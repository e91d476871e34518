// The module factory and the slot map: placement rules with their messages,
// the module classes and pictures the factory makes, deleting with
// renumbering, moving, the Add button, and the configuration's CPU queries.
#include "hardware/modbusmasterliste.h"
#include "hardware/plaincpumodule.h"
#include "tests/hardware/hardwaretestsupport.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>

using namespace lumera;
using namespace lumera::test;

namespace {

// The four texts are compared in full with the first argument of cl_sUyarMesaj, so a change of
// wording in the program has to be repeated here.
const QString noCpu = QStringLiteral("Önce CPU Modulu eklemelisiniz!");
const QString smartRelay = QStringLiteral("Akıllı röle modeli yanına genişleme modülü ekleyemezsiniz!");
const QString busFull = QStringLiteral("En fazla 16 adet modul ekleyebilirsiniz!");
const QString cpuTaken = QStringLiteral("Önce mevcut CPU modülünü siliniz..");

// Adds the models in list order. The CPU has to come first, since an expansion is refused as long
// as slot 0 is empty.
void addAll(_cl_oTumKonfig &konfig, const QStringList &models)
{
    for (const QString &model : models)
        QVERIFY(konfig.cl_fModulEkle(model, 25) >= 0);
}

// Gives the slot map as texts such as 1:VRC-88R. A free slot simply has no entry, and the
// comparisons with fixed lists rely on the map handing out its slots in ascending order.
QStringList modelsBySlot(const _cl_oTumKonfig &konfig)
{
    QStringList models;
    for (auto it = konfig.cl_oSlotlar.cbegin(); it != konfig.cl_oSlotlar.cend(); ++it)
        models << QStringLiteral("%1:%2").arg(it.key()).arg(it.value().cl_vModel);
    return models;
}

} // namespace

// Each case starts from a fresh Konfig, so slot numbers, selection and messages never carry over.
// Qt Test runs a case that has a matching _data function once for each row of it.
class TestModulFactory : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void placementRules_data();
    void placementRules();
    void fullBusAfterCpuDeleted();
    void cpuTypeCodes_data();
    void cpuTypeCodes();
    void picturesAndConnections();
    void deleteRenumbers();
    void deleteCpuMovesNothing();
    void deleteNeedsOneSelectedPicture();
    void moves_data();
    void moves();
    void addButton();
    void cpuQueries_data();
    void cpuQueries();
    void queriesWithoutCpu();
    void styleSheetReachesEveryModule();
};

void TestModulFactory::placementRules_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");

    const QStringList rzv{QStringLiteral("RZV-296T")};
    const QStringList rlq{QStringLiteral("RLQ-164R")};
    QTest::newRow("expansion without CPU") << QStringList() << "VRC-88R" << -1 << noCpu;
    // An RLQ name has to be a known model to count as a CPU. This one is treated like an expansion
    // and gets the message about the missing CPU, whereas for RZV the start of the name is enough.
    QTest::newRow("unlisted RLQ without CPU") << QStringList() << "RLQ-999" << -1 << noCpu;
    QTest::newRow("CPU into empty slot 0") << QStringList() << "RZV-196R" << 0 << QString();
    QTest::newRow("any RZV name is a CPU") << QStringList() << "RZV-999X" << 0 << QString();
    QTest::newRow("expansion beside RLQ") << rlq << "VRC-88R" << -1 << smartRelay;
    QTest::newRow("temperature beside RLQ") << rlq << "VRC-40TC" << -1 << smartRelay;
    // The rule about a taken CPU place applies across both families, whichever came first.
    QTest::newRow("second CPU after RLQ") << rlq << "RZV-196R" << -1 << cpuTaken;
    QTest::newRow("second CPU after RZV") << rzv << "RLQ-164R" << -1 << cpuTaken;
    QTest::newRow("first expansion") << rzv << "VRC-88R" << 1 << QString();
    QTest::newRow("second expansion") << (rzv + QStringList{"VRC-44R"}) << "VRC-40TC" << 2 << QString();
    QTest::newRow("project-file-only model") << rzv << "VRC-04ANX" << 1 << QString();
    QTest::newRow("unknown expansion") << rzv << "VRC-99X" << -1 << "Tanınmayan modül modeli: VRC-99X";
    // The message is the fixed text with the model appended, so for an empty model it ends in the
    // blank after the colon.
    QTest::newRow("empty model") << rzv << "" << -1 << "Tanınmayan modül modeli: ";
    // The CPU sits in slot 0 and 16 expansions fill slots 1 to 16, so the model added by the case
    // would be the 17th on the bus.
    QStringList full = rzv;
    for (int i = 0; i < 16; ++i)
        full << QStringLiteral("VRC-88R");
    QTest::newRow("17th expansion") << full << "VRC-88R" << -1 << busFull;
}

void TestModulFactory::placementRules()
{
    QFETCH(QStringList, before);
    QFETCH(QString, model);
    QFETCH(int, result);
    QFETCH(QString, message);

    Konfig k;
    addAll(k.konfig, before);
    // Taken after the preparation and before the call under test, to show that a refused model
    // changes neither the map nor the next slot number.
    const QStringList slotsBefore = modelsBySlot(k.konfig);
    const int nextBefore = k.konfig.cl_vSiradakiSlot;
    QSignalSpy messages(&k.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    QSignalSpy cpuChanged(&k.konfig, &_cl_oTumKonfig::cl_sCPUChanged);

    QCOMPARE(k.konfig.cl_fModulEkle(model, 25), result);

    // A refusal sends exactly one message, with 1 as its second argument, and doesn't announce a
    // CPU change.
    if (result == -1) {
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
        QCOMPARE(messages.at(0).at(1).toInt(), 1);
        QCOMPARE(modelsBySlot(k.konfig), slotsBefore);
        QCOMPARE(k.konfig.cl_vSiradakiSlot, nextBefore);
        QCOMPARE(cpuChanged.count(), 0);
    } else {
        QCOMPARE(messages.count(), 0);
        QCOMPARE(k.konfig.cl_oSlotlar.value(result).cl_vModel, model);
        QVERIFY(k.module(result));
        QVERIFY(k.picture(result));
        // The counter names the slot for the next expansion. A CPU goes into slot 0 and leaves it
        // alone; an expansion moves it on by one.
        QCOMPARE(k.konfig.cl_vSiradakiSlot, result == 0 ? nextBefore : nextBefore + 1);
        // The signal follows each successful addition in this table, for expansions as well as for
        // CPUs.
        QCOMPARE(cpuChanged.count(), 1);
    }
}

void TestModulFactory::fullBusAfterCpuDeleted()
{
    Konfig k;
    addAll(k.konfig, {QStringLiteral("RZV-196R")});
    for (int i = 0; i < 16; ++i)
        QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("VRC-88R"), 25), i + 1);
    // The counter starts at 1 and the 16 expansions raise it to 17; the CPU doesn't count.
    QCOMPARE(k.konfig.cl_vSiradakiSlot, 17);

    k.konfig.cl_fModulSecildi(0);
    k.konfig.cl_fSeciliModuluSil();
    QVERIFY(!k.konfig.cl_oSlotlar.contains(0));
    // Deleting the CPU leaves the expansions in their slots, so the counter still stands at its
    // limit although slot 0 is free.
    QCOMPARE(k.konfig.cl_vSiradakiSlot, 17);

    QSignalSpy messages(&k.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    // The bus limit wins over the empty CPU place here: both models get the message about the full
    // bus instead of moving into slot 0.
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-196R"), 25), -1);
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), -1);
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).at(0).toString(), busFull);
    QCOMPARE(messages.at(1).at(0).toString(), busFull);
    // Only this model escapes the bus limit into an empty slot 0.
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
    // 16 expansions plus the new CPU.
    QCOMPARE(k.konfig.cl_oSlotlar.size(), 17);
}

void TestModulFactory::cpuTypeCodes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    // Both RZV rows expect code 0, while each RLQ model listed has a code of its own from 1 to 6.
    QTest::newRow("RZV-196R") << "RZV-196R" << 0;
    QTest::newRow("RZV-496T") << "RZV-496T" << 0;
    QTest::newRow("RLQ-164R") << "RLQ-164R" << 1;
    QTest::newRow("RLQ-2118R") << "RLQ-2118R" << 2;
    QTest::newRow("RLQ-2108T") << "RLQ-2108T" << 3;
    QTest::newRow("RLQ-286UA") << "RLQ-286UA" << 4;
    QTest::newRow("RLQ-244L") << "RLQ-244L" << 5;
    QTest::newRow("RLQ-276TC") << "RLQ-276TC" << 6;
}

void TestModulFactory::cpuTypeCodes()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    Konfig k;
    QSignalSpy cpuChanged(&k.konfig, &_cl_oTumKonfig::cl_sCPUChanged);
    QCOMPARE(k.konfig.cl_fModulEkle(model, 25), 0);
    QCOMPARE(k.konfig.cl_fCPUTipKodu(), code);
    // A module starts with 0 in this field; adding it as the CPU sets it to 500, whatever the
    // model.
    QCOMPARE(k.module(0)->cl_vCPUIsareti, 500);
    QCOMPARE(cpuChanged.count(), 1);
    // The signal carries the same code that cl_fCPUTipKodu returns afterwards, so a receiver
    // needn't ask for it.
    QCOMPARE(cpuChanged.at(0).at(0).toInt(), code);
    QCOMPARE(k.konfig.cl_fCPUModelAdi(), model);
}

void TestModulFactory::picturesAndConnections()
{
    Konfig k;
    // Set before any module exists, which shows that modules made later receive the stored style
    // sheet too.
    k.konfig.cl_fStilSayfasiAta(QStringLiteral("QLabel{}"));
    addAll(k.konfig, {QStringLiteral("RZV-196R"), QStringLiteral("VRC-88R"), QStringLiteral("VRC-88T"),
                      QStringLiteral("VRC-60P")});

    const FakePicture *cpu = k.picture(0);
    QCOMPARE(cpu->cl_vKind, 0);
    QCOMPARE(cpu->cl_vSlot, 0);
    QCOMPARE(cpu->cl_vLabel, QStringLiteral("RZV-196R"));
    // The cast relies on RZV-196R being made as a _cl_plainCpuModule. A CPU's picture comes from
    // cl_vCpuResmi, an expansion's from cl_vResim further down.
    QCOMPARE(cpu->cl_vPicturePath,
             k.konfig.cl_vResimKlasoru + static_cast<_cl_plainCpuModule *>(k.module(0))->cl_vCpuResmi);
    const FakePicture *expansion = k.picture(1);
    QCOMPARE(expansion->cl_vKind, 1);
    QCOMPARE(expansion->cl_vSlot, 1);
    // The picture shows the display label VRC-88RA, although the module was added under the model
    // name VRC-88R. For VRC-60P the two are the same.
    QCOMPARE(expansion->cl_vLabel, QStringLiteral("VRC-88RA"));
    QCOMPARE(expansion->cl_vPicturePath, k.konfig.cl_vResimKlasoru + k.module(1)->cl_vResim);
    QCOMPARE(k.picture(3)->cl_vLabel, QStringLiteral("VRC-60P"));
    QCOMPARE(k.module(2)->cl_vStilSayfasi, QStringLiteral("QLabel{}"));

    // Module messages reach the configuration's warning signal.
    QSignalSpy messages(&k.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    k.module(1)->cl_slotHata(QStringLiteral("x"));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("x"));
    QCOMPARE(messages.at(0).at(1).toInt(), 1);

    // The Modbus/Ethernet name check is wired for every class but VRC-88T.
    auto *row = new _cl_modbusmastersatir;
    // Puts the name Pompa into a Modbus list of the CPU, so that a name check that is connected
    // finds it in use.
    row->cl_vPlcTag = QStringLiteral("Pompa");
    k.module(0)->cl_vModbusListeleri[0]->cl_vModbusSatirlari << row;
    k.project.manager.cl_vTagNameTaken = false;
    // The unconnected VRC-88T in slot 2 has to be tried first: once the VRC-88R in slot 1 has set
    // the flag, it could no longer show that nothing happened.
    emit k.module(2)->cl_TagAdCheckin(QStringLiteral("Pompa"), 5, 3, 0);
    QVERIFY(!k.project.manager.cl_vTagNameTaken);
    emit k.module(1)->cl_TagAdCheckin(QStringLiteral("Pompa"), 5, 3, 0);
    QVERIFY(k.project.manager.cl_vTagNameTaken);

    // A click on a picture selects its module.
    emit k.picture(2)->cl_fModulSecildi(2);
    QCOMPARE(k.konfig.cl_vSeciliSlot, 2);
}

void TestModulFactory::deleteRenumbers()
{
    Konfig k;
    addAll(k.konfig, {QStringLiteral("RZV-196R"), QStringLiteral("VRC-88R"), QStringLiteral("VRC-44R"),
                      QStringLiteral("VRC-08T"), QStringLiteral("VRC-80I"), QStringLiteral("VRC-16I")});
    QCOMPARE(k.konfig.cl_vSiradakiSlot, 6);
    // Kept from before the deletion, to show that the module and its picture are moved to the
    // lower slot and not created anew.
    _clmodulbase *fourth = k.module(4);
    FakePicture *fourthPicture = k.picture(4);

    k.konfig.cl_fModulSecildi(3);
    // Selecting a module also selects its picture on the canvas, and the deletion depends on that.
    QCOMPARE(k.canvas.cl_vScene.selectedItems().size(), 1);
    k.konfig.cl_fSeciliModuluSil();

    QCOMPARE(modelsBySlot(k.konfig),
             QStringList({"0:RZV-196R", "1:VRC-88R", "2:VRC-44R", "3:VRC-80I", "4:VRC-16I"}));
    QCOMPARE(k.konfig.cl_vSiradakiSlot, 5);
    // No slot stays selected after a deletion, so the module that moves up isn't hit by a second
    // click.
    QCOMPARE(k.konfig.cl_vSeciliSlot, -1);
    QCOMPARE(k.module(3), fourth);
    QCOMPARE(k.picture(3), fourthPicture);
    // Slot number and picture have to agree with the map key after renumbering. Old slots 4 and 5
    // are now 3 and 4, while 1 and 2 are unchanged.
    for (int slot = 1; slot <= 4; ++slot) {
        QCOMPARE(k.module(slot)->cl_vSlotNo, slot);
        QCOMPARE(k.picture(slot)->cl_vSlot, slot);
    }
    QCOMPARE(k.canvas.cl_vScene.items().size(), 5);
    // The moved module's points follow its slot; its tag names keep their first numbering.
    QCOMPARE(k.row(3, 0, 0)->cl_vCIfade, QStringLiteral("mem->IP[48]"));
    // The second table uses the same offset 48 as the expression above, on top of its own base of
    // 280.
    QCOMPARE(k.row(3, 1, 0)->cl_vAdres, 48 + 280);
    QCOMPARE(k.row(3, 0, 0)->cl_vAd, QStringLiteral("Exp04_IP0_00"));
    // The slot text of the table follows the move to 03 even though the row names still begin with
    // Exp04.
    QCOMPARE(k.module(3)->cl_vTagTablolari[0]->cl_vSlotMetni, QStringLiteral("03"));
}

void TestModulFactory::deleteCpuMovesNothing()
{
    Konfig k;
    addAll(k.konfig, {QStringLiteral("RZV-196R"), QStringLiteral("VRC-88R")});
    k.konfig.cl_fModulSecildi(0);
    QSignalSpy cpuChanged(&k.konfig, &_cl_oTumKonfig::cl_sCPUChanged);
    k.konfig.cl_fClickModuklSil();
    // The expansion stays in slot 1 and the counter at 2. Closing the gap applies to expansions,
    // since moving one into slot 0 would put it in the CPU's place.
    QCOMPARE(modelsBySlot(k.konfig), QStringList({"1:VRC-88R"}));
    QCOMPARE(k.konfig.cl_vSiradakiSlot, 2);
    QCOMPARE(cpuChanged.count(), 1);
    // Announces -1, the value cl_fCPUTipKodu returns when there is no CPU.
    QCOMPARE(cpuChanged.at(0).at(0).toInt(), -1);
}

// Deletion needs both a selected slot and exactly one selected picture. Normally cl_fModulSecildi
// sets the two together, so the case breaks the pairing by hand in three ways and expects all
// three modules to remain.
void TestModulFactory::deleteNeedsOneSelectedPicture()
{
    Konfig k;
    addAll(k.konfig, {QStringLiteral("RZV-196R"), QStringLiteral("VRC-88R"), QStringLiteral("VRC-44R")});
    // Nothing selected on the canvas.
    k.konfig.cl_vSeciliSlot = 1;
    k.konfig.cl_fSeciliModuluSil();
    QCOMPARE(k.konfig.cl_oSlotlar.size(), 3);
    // Two pictures selected.
    k.picture(1)->setSelected(true);
    k.picture(2)->setSelected(true);
    k.konfig.cl_fSeciliModuluSil();
    QCOMPARE(k.konfig.cl_oSlotlar.size(), 3);
    // One picture selected but no selected slot.
    k.konfig.cl_fModulSecildi(2);
    // The picture is still selected at this point, so the missing slot alone has to stop the
    // deletion.
    k.konfig.cl_vSeciliSlot = -1;
    k.konfig.cl_fSeciliModuluSil();
    QCOMPARE(k.konfig.cl_oSlotlar.size(), 3);
}

void TestModulFactory::moves_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selectedAfter");

    // The expected order wherever a move is refused: the CPU stays in slot 0, slot 1 can't move
    // left into it, and the last module has no neighbour on its right.
    const QStringList unchanged{"0:RZV-196R", "1:VRC-88R", "2:VRC-44R", "3:VRC-08T"};
    QTest::newRow("slot 1 left") << 1 << false << unchanged << 1;
    QTest::newRow("CPU left") << 0 << false << unchanged << 0;
    QTest::newRow("CPU right") << 0 << true << unchanged << 0;
    QTest::newRow("last right") << 3 << true << unchanged << 3;
    // A move swaps the module with its neighbour, and the selection goes with the module from slot
    // 1 to 2, so repeated clicks keep moving the same one.
    QTest::newRow("slot 1 right") << 1 << true
                                  << QStringList{"0:RZV-196R", "1:VRC-44R", "2:VRC-88R", "3:VRC-08T"} << 2;
    QTest::newRow("last left") << 3 << false
                               << QStringList{"0:RZV-196R", "1:VRC-88R", "2:VRC-08T", "3:VRC-44R"} << 2;
}

void TestModulFactory::moves()
{
    QFETCH(int, selected);
    QFETCH(bool, right);
    QFETCH(QStringList, order);
    QFETCH(int, selectedAfter);

    Konfig k;
    addAll(k.konfig, {QStringLiteral("RZV-196R"), QStringLiteral("VRC-88R"), QStringLiteral("VRC-44R"),
                      QStringLiteral("VRC-08T")});
    k.konfig.cl_fModulSecildi(selected);
    if (right)
        k.konfig.cl_fClickModuklSaga();
    else
        k.konfig.cl_fClickModuklSola();
    QCOMPARE(modelsBySlot(k.konfig), order);
    QCOMPARE(k.konfig.cl_vSeciliSlot, selectedAfter);
    // After a swap, both modules and both pictures must carry the number of the slot they now
    // stand in.
    for (int slot = 0; slot < 4; ++slot) {
        QCOMPARE(k.module(slot)->cl_vSlotNo, slot);
        QCOMPARE(k.picture(slot)->cl_vSlot, slot);
    }
}

void TestModulFactory::addButton()
{
    Konfig k;
    QComboBox chooser;
    QWidget settings;
    auto *grid = new QGridLayout(&settings);
    // The chooser offers display labels, not model names; the Add handler has to translate
    // VRC-88RA back to VRC-88R.
    chooser.addItems(k.konfig.cl_vEtiketListesi);
    k.konfig.cl_oModelCombo = &chooser;
    k.konfig.cl_oAyarLayout = grid;
    // Differs from 25 so that the later check shows the Add button raising it.
    k.konfig.cl_vYuklenenVersiyon = 23;
    k.project.manager.cl_vProjectWord = 3;

    QSignalSpy messages(&k.konfig, &_cl_oTumKonfig::cl_sUyarMesaj);
    chooser.setCurrentText(QStringLiteral("VRC-88RA"));
    k.konfig.cl_fClickModuklEkle();
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), noCpu);
    QCOMPARE(k.project.manager.cl_vProjectWord, 4); // refused, still counted

    chooser.setCurrentText(QStringLiteral("RZV-196R"));
    k.konfig.cl_fClickModuklEkle();
    chooser.setCurrentText(QStringLiteral("VRC-88RA"));
    k.konfig.cl_fClickModuklEkle();
    // The word counts clicks: 3 becomes 4 with the refused one, 5 with the CPU and 6 with the
    // expansion. The expansion's names end in 05 because the word is raised after the module has
    // been added.
    QCOMPARE(k.project.manager.cl_vProjectWord, 6);
    QCOMPARE(k.konfig.cl_vYuklenenVersiyon, 25);
    QCOMPARE(k.konfig.cl_oSlotlar.value(1).cl_vModel, QStringLiteral("VRC-88R"));
    QCOMPARE(k.konfig.cl_vSeciliSlot, 1);
    QCOMPARE(k.module(1)->cl_vOlusturmaVersiyonu, 25);
    // Default names carry the project word the module was added with.
    QCOMPARE(k.row(1, 0, 0)->cl_vAd, QStringLiteral("Exp01_IP0_05"));
    // Default names of the CPU carry neither slot nor project word.
    QCOMPARE(k.row(0, 0, 0)->cl_vAd, QStringLiteral("CPU_IP0"));
    // The new module's header stands in the settings grid, naming it as chosen.
    QCOMPARE(k.module(1)->cl_vLayout, grid);
    QCOMPARE(k.module(1)->cl_vSlotEtiket->text(), QStringLiteral("VRC-88RA Slot:1"));
}

// The two row columns say where in the CPU's special address table each setting is found; the
// position differs between models, so a new model needs a row of its own here.
void TestModulFactory::cpuQueries_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("settingRow");
    QTest::addColumn<int>("setting2Row");
    QTest::addColumn<bool>("server");
    QTest::newRow("RZV-496T") << "RZV-496T" << 9 << 7 << true;
    QTest::newRow("RZV-396R") << "RZV-396R" << 8 << 6 << true;
    QTest::newRow("RZV-196R") << "RZV-196R" << 7 << 6 << true;
    QTest::newRow("RLQ-164R") << "RLQ-164R" << 7 << 6 << false;
}

void TestModulFactory::cpuQueries()
{
    QFETCH(QString, model);
    QFETCH(int, settingRow);
    QFETCH(int, setting2Row);
    QFETCH(bool, server);

    Konfig k;
    QStringList models{model};
    // An expansion is added beside RZV models alone, as an RLQ would refuse it and addAll would
    // fail.
    if (server)
        models << QStringLiteral("VRC-88R");
    addAll(k.konfig, models);
    _clmodulbase *cpu = k.module(0);
    _cl_tagtablo *special = cpu->cl_vTagTablolari[cpu->cl_vOzelAdresTablo];
    // Writes 100 plus the row number into rows 6 to 9, so the returned value reveals which row was
    // read: for RZV-496T the settings give 109 and 107.
    for (int row = 6; row < 10; ++row)
        special->cl_oSatirlar[row]->cl_vDeger = QString::number(100 + row);
    QCOMPARE(k.konfig.cl_fCPUAyarDegeri(), 100 + settingRow);
    QCOMPARE(k.konfig.cl_fCPUAyarDegeri2(), 100 + setting2Row);
    // An empty cell reads as 0 and isn't an error.
    special->cl_oSatirlar[settingRow]->cl_vDeger = QString();
    QCOMPARE(k.konfig.cl_fCPUAyarDegeri(), 0);

    QCOMPARE(k.konfig.cl_fCPUEkranVarmi(), server);
    QVERIFY(!k.konfig.cl_fCPUBayrak());
    if (server) {
        // Looked up only for models with a server table, because the index is -1 otherwise. Row 0
        // holds the first text and row 1 the second.
        _cl_tagtablo *table = cpu->cl_vTagTablolari[cpu->cl_vServerTablo];
        table->cl_oSatirlar[0]->cl_vDeger = QStringLiteral("wqd.local");
        table->cl_oSatirlar[1]->cl_vDeger = QStringLiteral("8883");
        // Each model is followed by the separator, including the last, so the text ends in a
        // blank, a comma and a blank.
        QCOMPARE(k.konfig.cl_fModulListesiMetni(), model + QStringLiteral(" , VRC-88R , "));
    } else {
        QCOMPARE(cpu->cl_vServerTablo, -1);
    }
    QCOMPARE(k.konfig.cl_fCPUSeciliAd(), server ? QStringLiteral("wqd.local") : QString());
    QCOMPARE(k.konfig.cl_fCPUSeciliAd2(), server ? QStringLiteral("8883") : QString());
    cpu->cl_vCPUBayrak1 = 3;
    cpu->cl_vCPUBayrak2 = 4;
    cpu->cl_vCPUBayrak3 = 5;
    // The casts give QCOMPARE the same type on both sides, which its template requires.
    QCOMPARE(int(k.konfig.cl_fCPUBayrak1()), 3);
    QCOMPARE(int(k.konfig.cl_fCPUBayrak2()), 4);
    QCOMPARE(int(k.konfig.cl_fCPUBayrak3()), 5);
}

void TestModulFactory::queriesWithoutCpu()
{
    Konfig k;
    QCOMPARE(k.konfig.cl_fCPUTipKodu(), -1);
    QCOMPARE(k.konfig.cl_fCPUModelAdi(), QString());
    // Has to be announced before the call that logs it. Qt Test also fails the case if the message
    // never comes, so this checks the output as well as hiding it.
    QTest::ignoreMessage(QtDebugMsg, "dahili hata hmi bulunamadı!");
    QVERIFY(!k.konfig.cl_fCPUBayrak());
    QVERIFY(!k.konfig.cl_fCPUEkranVarmi());
    QCOMPARE(int(k.konfig.cl_fCPUBayrak1()), 0);
    // With slot 0 empty the queries fall back to neutral results, 0 or an empty string, so callers
    // don't have to test for a CPU first; the type code alone uses -1.
    QCOMPARE(k.konfig.cl_fCPUAyarDegeri(), 0);
    QCOMPARE(k.konfig.cl_fCPUAyarDegeri2(), 0);
    QCOMPARE(k.konfig.cl_fCPUSeciliAd(), QString());
    QCOMPARE(k.konfig.cl_fModulListesiMetni(), QString());
}

void TestModulFactory::styleSheetReachesEveryModule()
{
    Konfig k;
    addAll(k.konfig, {QStringLiteral("RZV-196R"), QStringLiteral("VRC-88R")});
    // Set after the modules were added, the opposite order to picturesAndConnections: existing
    // modules have to be updated at once, and the text is kept in the configuration.
    k.konfig.cl_fStilSayfasiAta(QStringLiteral("*{}"));
    QCOMPARE(k.module(0)->cl_vStilSayfasi, QStringLiteral("*{}"));
    QCOMPARE(k.module(1)->cl_vStilSayfasi, QStringLiteral("*{}"));
    QCOMPARE(k.konfig.cl_vStilSayfasi, QStringLiteral("*{}"));
}

// As in the module base test, the moc output of the class above has to be included at the end of
// this source file.
LUMERA_TEST_MAIN(TestModulFactory)
#include "tst_modulfactory.moc"

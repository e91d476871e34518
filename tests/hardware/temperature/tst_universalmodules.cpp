// The universal temperature modules: their channel tables and format
// upgrade, the sensor types written in the interface language, the PID link
// hooks and a build that runs them the way the generator does, the module-map
// rows against golden lists written by hand, what stored and PID texts can
// put into the C, the drawing records and files, the printed drawing read
// back by pdftoppm, the channel pages of the real configuration window driven
// with the mouse, and the rows compiled for the controller and the simulator.
#include "core/elektrikcizim.h"
#include "core/globalenv.h"
#include "core/pidblockinfo.h"
#include "hardware/elektrikbaski.h"
#include "hardware/konfigform.h"
#include "hardware/temperature/20u.h"
#include "hardware/temperature/42u.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "tests/hardware/io/moduletestsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTableView>

#include <functional>

using namespace lumera;
using namespace lumera::test;

namespace {

// Only "VRC-40U" gives a _cl_42u; any other text gives a _cl_20u. The version decides whether the
// tables get the wire-count row, which is there from 5 on.
std::unique_ptr<_cl_sicaklikModulu> make(Project &project, const QString &model, int slot, int version = 25)
{
    if (model == QLatin1String("VRC-40U"))
        return std::make_unique<_cl_42u>(slot, &project.manager, version);
    return std::make_unique<_cl_20u>(slot, &project.manager, version);
}

// The table index is the channel. Both indexes must be in range: row 4, for instance, exists only
// in modules made at version 5 or later.
_cl_tagitem *row(_clmodulbase &module, int table, int row)
{
    return module.cl_vTagTablolari[table]->cl_oSatirlar[row];
}

// A PID block record as the PID panel hands it to the build.
struct Block
{
    // Modules keep the address of this record when they bind it, so a Block has to stay alive and
    // in place for as long as a module may still use the link.
    _cl_pidBlockInfo record;

    Block(int number, const QString &processValue, const QString &direction = QStringLiteral("Isıtma"),
          const QString &hardness = QStringLiteral("Optimum"))
    {
        record.cl_vPIDNo = number;
        // A key has two places in the same text array, one for the operand's name and one for its
        // power-on value; these two helpers keep them apart.
        const auto name = [this](int key, const QString &text) {
            record.cl_vParamText[_cl_pidBlockInfo::cl_fNamePosition(key)] = text;
        };
        const auto value = [this](int key, const QString &text) {
            record.cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(key)] = text;
        };
        const QString n = QString::number(number);
        // The process value is taken as given, without the block number, because it is compared
        // with a channel's value tag.
        name(1, processValue);
        // The other names get the block number, so block 3 refers to SetDeger3, Kp3 and Periyot3.
        // blockMembers declares the same names, and the two have to change together.
        name(2, "SetDeger" + n);
        name(5, "Kp" + n);
        name(6, "Ki" + n);
        name(7, "Kd" + n);
        name(8, "Periyot" + n);
        name(13, "Durum" + n);
        name(14, "Kaydet" + n);
        // Only direction, limit and hardness are read as constants by the row checks here:
        // "Isıtma" gives 0, "250" gives CVal(250) and "Optimum" gives CONTROL_OPTIMUM.
        value(9, direction);
        value(12, QStringLiteral("250"));
        value(15, hardness);
    }
};

// The operands of the blocks of a test as the variable block declares them.
QMap<QString, QStringList> blockMembers(const QList<int> &numbers)
{
    // The key is the struct inside plcvar that holds the members: Kp3 under var_float is reached
    // as plcvar.var_float.Kp3.
    QMap<QString, QStringList> members;
    for (int number : numbers) {
        const QString n = QString::number(number);
        members["var_bit"] << "U8 Kaydet" + n + ";";
        members["var_Int"] << "int SetDeger" + n + ";"
                           << "int Periyot" + n + ";"
                           << "int Durum" + n + ";";
        members["var_float"] << "float Kp" + n + ";"
                             << "float Ki" + n + ";"
                             << "float Kd" + n + ";";
        // The empty key stands for plcvar itself, since the rows address the output as
        // plcvar.pidPureOut3 with no inner struct.
        members[QString()] << "int pidPureOut" + n + ";";
    }
    return members;
}

// What the set-up command of a ladder PID named name defines for modules.
QStringList ladderPidDefines(const QString &name)
{
    // The address macros already contain the ampersand, so a row casts them as they are, as in
    // (I32)(def_Firinpid_OutOperand_modul). Whatever the name, they point at the operands of block
    // 3, so a compile that uses them also needs blockMembers for 3.
    return {"#define def_" + name + "pid_DirectionVal 1",
            "#define def_" + name + "pid_LimitTemp 300",
            "#define def_" + name + "pid_OptimumMethodVal 0",
            "#define def_" + name + "pid_guncelle_modul (&plcvar.var_bit.Kaydet3)",
            "#define def_" + name + "pid_Kats_kP_modul (&plcvar.var_float.Kp3)",
            "#define def_" + name + "pid_Kats_ki_modul (&plcvar.var_float.Ki3)",
            "#define def_" + name + "pid_Kats_kd_modul (&plcvar.var_float.Kd3)",
            "#define def_" + name + "pid_Period_modul (&plcvar.var_Int.Periyot3)",
            "#define def_" + name + "pid_SetOperand_modul (&plcvar.var_Int.SetDeger3)",
            "#define def_" + name + "pid_OutOperand_modul (&plcvar.pidPureOut3)",
            "#define def_" + name + "pid_StatusOperand_modul (&plcvar.var_Int.Durum3)"};
}

// The VRC-40U of the PID golden list: channel 0 on with "PT100", bound to
// PID block 3; channel 1 on with "TC K Tipi" and filter 5, tied to the
// ladder PID "Firin"; channels 2 and 3 off.
void pidSetup(_cl_sicaklikModulu &module, Block &block)
{
    // A check that fails in here leaves only this helper; the calling test is marked as failed but
    // runs on.
    module.cl_vSecimler[0] = 1;
    module.cl_vSecimler[1] = 1;
    row(module, 1, _cl_sicaklikModulu::cl_cTipSatiri)->cl_vDeger = QStringLiteral("TC K Tipi");
    row(module, 1, _cl_sicaklikModulu::cl_cFiltreSatiri)->cl_vDeger = QStringLiteral("5");
    // Clearing has to come before the two links below, as it would wipe them otherwise.
    module.cl_fPIDBaglantiTemizle();
    // A VRC-40U answers 5 when it ties a ladder PID and 0 when it does not; a VRC-20U answers 1 on
    // success.
    QCOMPARE(module.cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), QStringLiteral("Exp01_Sen1_Val_00")), 5);
    // The module now points into the caller's block, which therefore must outlive the generation
    // of the row.
    QVERIFY(module.cl_fPIDOperandBagla(&block.record));
}

QStringList allHidden(int channels)
{
    // Seven layers per channel, so 28 ids for four channels and 14 for two. The ids of text
    // elements such as chval_0 are not layers to hide and are left out.
    QStringList ids;
    for (int k = 0; k < channels; ++k) {
        const QString n = QString::number(k);
        ids << "ch" + n + "_mV"
            << "ch_val_" + n << "Ch" + n + "_Ntc"
            << "Ch" + n + "_TC"
            << "Ch" + n + "_PT4Kablo"
            << "Ch" + n + "_PT3Kablo"
            << "Ch" + n + "_PT2Kablo";
    }
    // The result is compared as a list, where order counts, so the ids are put in a fixed order.
    ids.sort();
    return ids;
}

} // namespace

// Covers the two universal modules through one set of tests, mostly driven by the model name in
// the data rows. The slots run in the order they are declared here. Most tests build modules
// directly with make, while the printing and window tests go through the real configuration.
class TestUniversalModules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test, so the registration holds for all of them.
    void initTestCase();
    void newModuleRows_data();
    void newModuleRows();
    void wireCountUpgrade();
    void sensorTypeInInterfaceLanguage_data();
    void sensorTypeInInterfaceLanguage();
    void pidHooks_data();
    void pidHooks();
    void buildRunsTheHooks();
    void goldenLists_data();
    void goldenLists();
    void pidWords_data();
    void pidWords();
    void storedTextsReachingTheC();
    void flagsBeyondTheChannels();
    void drawingRecords_data();
    void drawingRecords();
    void drawingFiles_data();
    void drawingFiles();
    void printedDrawing();
    void userSwitchesChannels_data();
    void userSwitchesChannels();
    void compiles_data();
    void compiles();
};

void TestUniversalModules::initTestCase()
{
    sicakliksiniflari::kaydet();
}

void TestUniversalModules::newModuleRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rows");
    QTest::newRow("40U at 25") << "VRC-40U" << 25 << 4 << 5;
    // Versions 5 and 4 stand on either side of the change that brought the wire-count row: five
    // rows at 5, four at 4.
    QTest::newRow("40U at 5") << "VRC-40U" << 5 << 4 << 5;
    QTest::newRow("40U at 4") << "VRC-40U" << 4 << 4 << 4;
    QTest::newRow("20U at 25") << "VRC-20U" << 25 << 2 << 5;
    QTest::newRow("20U at 4") << "VRC-20U" << 4 << 2 << 4;
}

void TestUniversalModules::newModuleRows()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(int, channels);
    QFETCH(int, rows);
    Project project;
    auto module = make(project, model, 1, version);
    // Tables, on/off flags and channels must agree in number, because one index is used for all
    // three.
    QCOMPARE(module->cl_vTagTabloSayisi, channels);
    QCOMPARE(module->cl_vSecimSayisi, channels);
    QCOMPARE(module->cl_fKanalSayisi(), channels);
    // The "Aktif" box and its label do not exist yet: making a module creates no widgets for them,
    // so code that runs without a window must not count on them.
    QVERIFY(!module->cl_oAktifKutusu && !module->cl_oAktifEtiketi);
    for (int k = 0; k < channels; ++k) {
        QCOMPARE(module->cl_vSecimler[k], 0);
        const _cl_tagtablo *table = module->cl_vTagTablolari[k];
        QCOMPARE(table->cl_vSatirSayisi, rows);
        QCOMPARE(table->cl_vBasliklar, (QStringList{"Açıklama", "Etiket", "Enerjilenme"}));
        // Slot 1 and channel 2 give Exp01_Sen2_, which makes the value tag Exp01_Sen2_Val_00. PID
        // links depend on this pattern, as they compare the whole tag name.
        const QString p = QStringLiteral("Exp01_Sen%1_").arg(k);
        QCOMPARE(row(*module, k, 0)->cl_vAd, p + "Type_00");
        QCOMPARE(row(*module, k, 1)->cl_vAd, p + "Val_00");
        QCOMPARE(row(*module, k, 2)->cl_vAd, p + "Filter_00");
        QCOMPARE(row(*module, k, 3)->cl_vAd, p + "Satus_00");
        const _cl_tagitem *type = row(*module, k, 0);
        QCOMPARE(type->cl_vDeger, QStringLiteral("PT100"));
        // Thirteen choices, the same number as the sensor codes checked at the end of this test. A
        // choice without a code would end up as an unknown sensor type in the build.
        QCOMPARE(type->cl_vSecenekler.size(), 13);
        QCOMPARE(type->cl_vSecenekler.at(4), QStringLiteral("TC J Tipi"));
        QCOMPARE(type->cl_vEditor, 100);
        // The type is a setting that goes into the row as a constant and not a variable of the PLC
        // program, unlike the three rows checked next.
        QVERIFY(!type->cl_vOperand);
        for (int r : {1, 2, 3}) {
            QCOMPARE(row(*module, k, r)->cl_vTip, QStringLiteral("Integer"));
            QVERIFY(row(*module, k, r)->cl_vOperand);
            QVERIFY(row(*module, k, r)->cl_vCIfade.isEmpty());
            QCOMPARE(row(*module, k, r)->cl_vAdres, -1);
            QCOMPARE(row(*module, k, r)->cl_vEditor, 101);
            QVERIFY(row(*module, k, r)->cl_vAralikKontrol);
        }
        QCOMPARE(row(*module, k, 1)->cl_vMax, QStringLiteral("0"));
        // The channel's measured value is not something the user can preset.
        QVERIFY(!row(*module, k, 1)->cl_vDegerDuzenlenir);
        QCOMPARE(row(*module, k, 2)->cl_vDeger, QStringLiteral("1"));
        QCOMPARE(row(*module, k, 2)->cl_vMax, QStringLiteral("9999999"));
        QCOMPARE(row(*module, k, 3)->cl_vMax, QStringLiteral("1024"));
        // Modules made before version 5 stop after the status row, so there is no row 4 to look
        // at.
        if (rows == 5) {
            const _cl_tagitem *wires = row(*module, k, 4);
            QCOMPARE(wires->cl_vAciklama, QStringLiteral("Kablo sayısı"));
            QCOMPARE(wires->cl_vDeger, QStringLiteral("2 Kablolu"));
            QCOMPARE(wires->cl_vTemelAd, QStringLiteral("2 Kablolu"));
            // This name has no channel part and contains a space, so it is the same on every
            // channel and is no C identifier. That is why the row must not be an operand.
            QCOMPARE(wires->cl_vAd, QStringLiteral("Exp01_2 Kablolu_00"));
            QCOMPARE(wires->cl_vSecenekler, (QStringList{"2 Kablolu", "3 Kablolu", "4 Kablolu"}));
            QVERIFY(!wires->cl_vOperand && !wires->cl_vAdDuzenlenir);
        }
    }
    // The table is keyed by the stored text of the type and gives the constant for the C, such as
    // "mV Tipi" to SEN_mV.
    QCOMPARE(module->cl_vSensorKodlari.size(), 13);
    QCOMPARE(module->cl_vSensorKodlari.value("mV Tipi"), QStringLiteral("SEN_mV"));
    QCOMPARE(module->cl_vSensorKodlari.value("TC B Tipi"), QStringLiteral("SEN_TC_B"));
}

void TestUniversalModules::wireCountUpgrade()
{
    Project project;
    auto module = make(project, "VRC-40U", 2, 4);
    // Bringing a module to version 4 adds nothing, since the wire count belongs to a later
    // version.
    module->cl_fVersiyonGuncelle(4);
    QCOMPARE(module->cl_vTagTablolari[3]->cl_vSatirSayisi, 4);
    // Called twice on purpose: the second call must find the row in place and not append a sixth.
    module->cl_fVersiyonGuncelle(25);
    module->cl_fVersiyonGuncelle(25);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(module->cl_vTagTablolari[k]->cl_vSatirSayisi, 5);
        // Appended rows keep their base names until the next numbering.
        QCOMPARE(row(*module, k, 4)->cl_vAd, QStringLiteral("2 Kablolu"));
    }
    // Only names not yet numbered take the new slot. The appended row becomes Exp03_, while the
    // value tag numbered at slot 2 keeps Exp02_, so a program that uses the old tag still finds
    // it.
    module->cl_fSlotAta(3);
    QCOMPARE(row(*module, 0, 4)->cl_vAd, QStringLiteral("Exp03_2 Kablolu_00"));
    QCOMPARE(row(*module, 0, 1)->cl_vAd, QStringLiteral("Exp02_Sen0_Val_00"));
}

void TestUniversalModules::sensorTypeInInterfaceLanguage_data()
{
    // 0 is the first interface language, whose words are also the keys, and 1 the second.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("stored");
    // The expected text on channel 1, which is switched on; the next column is for channel 0,
    // which stays off.
    QTest::addColumn<QString>("active");
    QTest::addColumn<QString>("inactive");
    // Kept by its key in every language, on every channel: a value an
    // earlier version rewrote to "type" with English shown reads as its key.
    QTest::newRow("second language") << 1 << "TC J Tipi"
                                     << "TC J Tipi"
                                     << "TC J Tipi";
    QTest::newRow("second language, saved as type") << 1 << "TC J type"
                                                    << "TC J Tipi"
                                                    << "TC J Tipi";
    QTest::newRow("first language") << 0 << "TC J type"
                                    << "TC J Tipi"
                                    << "TC J Tipi";
    QTest::newRow("PT100 never changes") << 1 << "PT100"
                                         << "PT100"
                                         << "PT100";
    // The match is exact: "TC J tipi" with a small t is neither a key nor a known form of one, so
    // it stays as it was stored.
    QTest::newRow("case matters") << 1 << "TC J tipi"
                                  << "TC J tipi"
                                  << "TC J tipi";
    QTest::newRow("first language keeps Tipi") << 0 << "mV Tipi"
                                               << "mV Tipi"
                                               << "mV Tipi";
}

void TestUniversalModules::sensorTypeInInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, stored);
    QFETCH(QString, active);
    QFETCH(QString, inactive);
    // The language index is global to the program, so it is kept here and put back at the end for
    // the tests that follow.
    const int saved = cl_oGlobalEnv->cl_vLngIndex;
    cl_oGlobalEnv->cl_vLngIndex = language;
    Project project;
    for (const char *model : {"VRC-40U", "VRC-20U"}) {
        auto module = make(project, model, 1);
        module->cl_vSecimler[1] = 1;
        row(*module, 0, 0)->cl_vDeger = stored;
        row(*module, 1, 0)->cl_vDeger = stored;
        // Setting up the default section is the step after which the stored type must read as its
        // key. It has to treat all channels, not only the one shown or switched on.
        module->cl_fVarsayilanBolum();
        QCOMPARE(row(*module, 1, 0)->cl_vDeger, active);
        QCOMPARE(row(*module, 0, 0)->cl_vDeger, inactive);
    }
    cl_oGlobalEnv->cl_vLngIndex = saved;
}

void TestUniversalModules::pidHooks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("input"); // "" : the channel's value tag
    QTest::addColumn<bool>("bound");
    // The model's own answer for a tied ladder PID: 5 from a VRC-40U, 1 from a VRC-20U, 0 when
    // nothing was tied. The build only looks at whether it is zero.
    QTest::addColumn<int>("code");
    QTest::newRow("40U channel 1 matching") << "VRC-40U" << 1 << true << "" << true << 5;
    QTest::newRow("40U channel 3 matching") << "VRC-40U" << 3 << true << "" << true << 5;
    QTest::newRow("40U channel 1 inactive") << "VRC-40U" << 1 << false << "" << false << 0;
    QTest::newRow("40U channel 1 other name") << "VRC-40U" << 1 << true << "Exp01_Sen2_Val_00" << false << 0;
    // The status tag belongs to the same channel and differs only in its middle part; a loop may
    // tie to the value tag alone.
    QTest::newRow("40U satus is no value") << "VRC-40U" << 0 << true << "Exp01_Sen0_Satus_00" << false << 0;
    QTest::newRow("20U channel 1 matching") << "VRC-20U" << 1 << true << "" << true << 1;
    QTest::newRow("20U channel 0 inactive") << "VRC-20U" << 0 << false << "" << false << 0;
    QTest::newRow("20U channel 0 other name") << "VRC-20U" << 0 << true << "Seviye" << false << 0;
}

void TestUniversalModules::pidHooks()
{
    QFETCH(QString, model);
    QFETCH(int, channel);
    QFETCH(bool, active);
    QFETCH(QString, input);
    QFETCH(bool, bound);
    QFETCH(int, code);
    Project project;
    auto module = make(project, model, 1);
    module->cl_vSecimler[channel] = active ? 1 : 0;
    // Row 1 is the value tag, so an empty input column stands for the name that matches the
    // channel under test.
    const QString processValue = input.isEmpty() ? row(*module, channel, 1)->cl_vAd : input;
    Block block(2, processValue);

    // A null record is refused and does not crash the hook.
    QVERIFY(!module->cl_fPIDOperandBagla(nullptr));
    // Both kinds of link are tried on the same channel and may stand side by side. Which one is
    // used is decided when the row is written.
    QCOMPARE(module->cl_fPIDOperandBagla(&block.record), bound);
    QCOMPARE(module->cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), processValue), code);
    // Four positions are checked on both models, so a VRC-20U must also leave the two it has no
    // channels for empty.
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(module->cl_oPIDBloklari[k], bound && k == channel ? &block.record : nullptr);
        QCOMPARE(module->cl_vPIDAdlari[k], code && k == channel ? QStringLiteral("Firin") : QString());
    }
    // A renamed value tag is the name that ties.
    if (bound) {
        // The hook compares with the tag's present name and not with the one given at creation, so
        // a user may rename a value tag and still link to it.
        row(*module, channel, 1)->cl_vAd = QStringLiteral("Firin_sicakligi");
        Block renamed(4, QStringLiteral("Firin_sicakligi"));
        QVERIFY(module->cl_fPIDOperandBagla(&renamed.record));
        QCOMPARE(module->cl_oPIDBloklari[channel], &renamed.record);
        // The old name no longer belongs to a channel, so the first block is refused now.
        QVERIFY(!module->cl_fPIDOperandBagla(&block.record));
    }
    // One call has to drop both the block links and the tied names, or the next build would start
    // with loops that are gone.
    module->cl_fPIDBaglantiTemizle();
    for (int k = 0; k < 4; ++k) {
        QVERIFY(!module->cl_oPIDBloklari[k]);
        QVERIFY(module->cl_vPIDAdlari[k].isEmpty());
    }
    // Without links the row carries no PID.
    CodeLists lists;
    lists.generate(module.get());
    QCOMPARE(lists.map().at(3), QStringLiteral("CVal(0),CVal(0),CVal(0),CVal(0),"));
}

// Replays the order of a build by hand: clear, offer every loop, write the rows. It shows which
// loops are left for the driver, which outputs get declared, and that a panel block is preferred
// to a ladder PID on the same channel.
void TestUniversalModules::buildRunsTheHooks()
{
    // Two modules and the blocks of a PID panel, run through the three steps
    // of a build as the generator runs them.
    Project project;
    auto first = make(project, "VRC-40U", 1);
    auto second = make(project, "VRC-20U", 2);
    first->cl_vSecimler[1] = 1;
    first->cl_vSecimler[3] = 1;
    second->cl_vSecimler[0] = 1;
    // What an earlier build or the editor left is cleared by the build.
    first->cl_vPIDAdlari[2] = QStringLiteral("Eski");
    QList<_clmodulbase *> modules{first.get(), second.get()};
    struct PanelBlock
    {
        int number;
        QString processValue;
    };
    // Block 2 belongs to channel 1 of slot 1, block 5 to channel 0 of slot 2, and block 7 to no
    // module.
    const QList<PanelBlock> panel{{2, "Exp01_Sen1_Val_00"}, {5, "Exp02_Sen0_Val_00"}, {7, "Basinc"}};
    // Each record is allocated by itself, so its address stays the same when the vector grows; the
    // modules hold on to these addresses.
    std::vector<std::unique_ptr<Block>> records; // the build keeps every record it hands out
    // Makes a new record on every call, so in step 3 the modules are bound again to fresh records
    // with the same content.
    const auto record = [&](const PanelBlock &b) {
        records.push_back(std::make_unique<Block>(b.number, b.processValue));
        return &records.back()->record;
    };

    // Step 1.
    for (_clmodulbase *module : modules)
        module->cl_fPIDBaglantiTemizle();
    QVERIFY(first->cl_vPIDAdlari[2].isEmpty());
    // Step 2: panel blocks, then ladder PID objects (name, input).
    QStringList ownDriver;
    // The first module that accepts a block ends the search. A block that no module accepts needs
    // a driver set-up of its own, here only block 7.
    for (const PanelBlock &b : panel) {
        bool taken = false;
        for (_clmodulbase *module : modules)
            if (module->cl_fPIDOperandBagla(record(b))) {
                taken = true;
                break;
            }
        if (!taken)
            ownDriver << QString::number(b.number);
    }
    QCOMPARE(ownDriver, QStringList{"7"});
    QStringList ladderOwn;
    for (const auto &object : QList<QPair<QString, QString>>{
             {"Firin", "Exp01_Sen3_Val_00"}, {"Kazan", "Exp02_Sen1_Val_00"}, {"4", "Exp02_Sen0_Val_00"}}) {
        bool anyNonZero = false;
        // Unlike with the blocks, the search does not stop at the first module that answers: every
        // module hears about every ladder PID.
        for (_clmodulbase *module : modules) {
            module->cl_fPIDListesiAta({162});
            // The call stands left of the || so that it still runs when an earlier module has
            // answered with non-zero; the other way round it would be skipped.
            anyNonZero = module->cl_fPIDOperandAdDegisti(object.first, object.second) != 0 || anyNonZero;
        }
        if (!anyNonZero)
            ladderOwn << object.first;
    }
    QCOMPARE(ladderOwn, QStringList{"Kazan"}); // channel 1 of the VRC-20U is off
    // Step 3: every module is asked about every block, then writes its row.
    QStringList declared;
    CodeLists lists;
    for (_clmodulbase *module : modules) {
        // The bind call comes first in the condition, so it runs for every block, and only then is
        // it checked whether the output is already declared. Swapping the two would leave a block
        // unbound when its output is in the list.
        for (const PanelBlock &b : panel) {
            _cl_pidBlockInfo *info = record(b);
            if (module->cl_fPIDOperandBagla(info) &&
                !declared.contains("pidPureOut" + QString::number(b.number)))
                declared << "pidPureOut" + QString::number(info->cl_vPIDNo);
        }
        lists.generate(module);
    }
    QCOMPARE(declared, (QStringList{"pidPureOut2", "pidPureOut5"}));
    // The lists add up over the calls of generate, so one header of each type means that each
    // module wrote a single row.
    QCOMPARE(lists.map().count(QStringLiteral("VRC_TYPE_40U,\t72,")), 1);
    QCOMPARE(lists.map().count(QStringLiteral("VRC_TYPE_20U,\t72,")), 1);
    // The VRC-40U has block 2 on channel 1 and the ladder PID "Firin" on channel 3; channels 0 and
    // 2 carry the dummy address.
    QVERIFY(lists.map().contains(QStringLiteral(
        "DMY_Addr(),(I32)(&plcvar.pidPureOut2),DMY_Addr(),(I32)(def_Firinpid_OutOperand_modul),")));
    QVERIFY(
        lists.map().contains(QStringLiteral("(I32)(&plcvar.pidPureOut5),DMY_Addr(),DMY_Addr(),DMY_Addr(),")));
    // The bound block wins over the tied name "4" of the same channel.
    QVERIFY(!lists.map().join(QString()).contains(QStringLiteral("def_4pid")));
}

void TestUniversalModules::goldenLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("withPid");
    QTest::addColumn<QString>("golden");
    QTest::newRow("40U all off") << "VRC-40U" << false << "hardware/temperature/vrc40u_alloff.txt";
    QTest::newRow("20U all off") << "VRC-20U" << false << "hardware/temperature/vrc20u_alloff.txt";
    QTest::newRow("40U with PID block and ladder PID")
        << "VRC-40U" << true << "hardware/temperature/vrc40u_pid.txt";
}

void TestUniversalModules::goldenLists()
{
    QFETCH(QString, model);
    QFETCH(bool, withPid);
    QFETCH(QString, golden);
    Project project;
    auto module = make(project, model, 1);
    // Built in every case but linked only when the data row asks for it; an unlinked block must
    // leave no trace in the row.
    Block block(3, QStringLiteral("Exp01_Sen0_Val_00"), QStringLiteral("Soğutma"), QStringLiteral("Agresif"));
    if (withPid)
        pidSetup(*module, block);
    // Connected after the set-up, so it counts only messages sent while the lists are generated.
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get(), 0);
    CodeLists expected;
    QString error;
    QVERIFY2(readGolden(golden, expected, error), qPrintable(error));
    // The joined text is compared first, then each list by itself, so that a line that has moved
    // from one list to another is noticed too.
    QCOMPARE(lists.text(), expected.text());
    for (int i = 0; i < 7; ++i)
        QCOMPARE(lists.lists[i], expected.lists[i]);
    QCOMPARE(lists.map().size(), 21);
    // The header states 72 words and the 20 lines after it must hold just as many. A line added or
    // dropped without changing the header would shift all words behind it.
    QCOMPARE(lengthWord(lists.map().first()), 72);
    QCOMPARE(wordCount(lists.map().mid(1)), 72);
    // A sound configuration must be written without a complaint to the user.
    QVERIFY(messages.isEmpty());
}

void TestUniversalModules::pidWords_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("hardness");
    QTest::addColumn<QString>("tied"); // ladder PID name of channel 0, "" none
    // Whether the PID block is bound; the last two columns are the direction word of channel 0 and
    // its line of limit and hardness.
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("group4");
    QTest::addColumn<QString>("group5");
    QTest::newRow("cooling, aggressive") << "Soğutma"
                                         << "Agresif"
                                         << "" << true << "CVal(1),"
                                         << "CVal(0),CVal(0),CVal(250),CVal(CONTROL_TIGHT),";
    QTest::newRow("heating, smooth") << "Isıtma"
                                     << "Yumuşak"
                                     << "" << true << "CVal(0),"
                                     << "CVal(0),CVal(0),CVal(250),CVal(CONTROL_SMOOTH),";
    QTest::newRow("heating, optimum") << "Isıtma"
                                      << "Optimum"
                                      << "" << true << "CVal(0),"
                                      << "CVal(0),CVal(0),CVal(250),CVal(CONTROL_OPTIMUM),";
    // A hardness the module does not know falls back to CONTROL_OPTIMUM, while the direction and
    // limit of the block stay in use.
    QTest::newRow("unknown hardness") << "Soğutma"
                                      << "Sert"
                                      << "" << true << "CVal(1),"
                                      << "CVal(0),CVal(0),CVal(250),CVal(CONTROL_OPTIMUM),";
    // Both links are made on channel 0; the row must show the block's 1, 250 and CONTROL_TIGHT and
    // none of the macros of "Firin".
    QTest::newRow("block wins over name") << "Soğutma"
                                          << "Agresif"
                                          << "Firin" << true << "CVal(1),"
                                          << "CVal(0),CVal(0),CVal(250),CVal(CONTROL_TIGHT),";
    // The name may be a plain number, because it only forms the middle of a macro name. The method
    // is written as the macro plus 1, so a value of 0 there reaches the controller as 1.
    QTest::newRow("ladder PID by number") << ""
                                          << ""
                                          << "4" << false << "CVal(def_4pid_DirectionVal),"
                                          << "CVal(0),CVal(0),CVal(def_4pid_LimitTemp),"
                                             "CVal(def_4pid_OptimumMethodVal+1),";
}

void TestUniversalModules::pidWords()
{
    QFETCH(QString, direction);
    QFETCH(QString, hardness);
    QFETCH(QString, tied);
    QFETCH(bool, bound);
    QFETCH(QString, group4);
    QFETCH(QString, group5);
    Project project;
    auto module = make(project, "VRC-40U", 1);
    module->cl_vSecimler[0] = 1;
    Block block(3, QStringLiteral("Exp01_Sen0_Val_00"), direction, hardness);
    // The name is tied before the block is bound, so the block has to win by rank and not because
    // it was first.
    if (!tied.isEmpty())
        QCOMPARE(module->cl_fPIDOperandAdDegisti(tied, QStringLiteral("Exp01_Sen0_Val_00")), 5);
    if (bound)
        QVERIFY(module->cl_fPIDOperandBagla(&block.record));
    CodeLists lists;
    lists.generate(module.get());
    // The flag is the same for a block and for a ladder PID; only the words that follow tell them
    // apart.
    QCOMPARE(lists.map().at(3), QStringLiteral("CVal(1),CVal(0),CVal(0),CVal(0),"));
    // The data gives the word of channel 0 alone; the other three channels have no loop and must
    // be zero.
    QCOMPARE(lists.map().at(4), group4 + QStringLiteral("CVal(0),CVal(0),CVal(0),"));
    QCOMPARE(lists.map().at(5), group5);
    QCOMPARE(wordCount(lists.map().mid(1)), 72);
}

// Feeds the row writer texts that would break the C or change its meaning. Each must be replaced
// by a harmless word and reported, while the sound settings next to it stay in the row.
void TestUniversalModules::storedTextsReachingTheC()
{
    Project project;
    auto module = make(project, "VRC-40U", 1);
    module->cl_vSecimler[0] = 1;
    module->cl_vSecimler[2] = 1;
    // From a damaged or foreign project file: a value that is no number, a
    // tag name that is no identifier, a sensor type no language has, and a
    // PID block whose operand and value are not what C takes.
    row(*module, 0, _cl_sicaklikModulu::cl_cFiltreSatiri)->cl_vDeger = QStringLiteral("1);int x=(2");
    // The filter text set just above would close the CVal( it is put into and start a statement of
    // its own. This name, with its space, could not follow plcvar.var_Int. as a member.
    row(*module, 0, _cl_sicaklikModulu::cl_cDurumSatiri)->cl_vAd = QStringLiteral("Durum 0");
    row(*module, 2, _cl_sicaklikModulu::cl_cTipSatiri)->cl_vDeger = QStringLiteral("TC Q type");
    Block block(3, QStringLiteral("Exp01_Sen0_Val_00"));
    // A name that holds a bracket and an operator would turn an address into an expression.
    block.record.cl_vParamText[_cl_pidBlockInfo::cl_fNamePosition(5)] = QStringLiteral("Kp)+1");
    // "2e5" may look like a number, but the limit does not accept it and becomes 0 in the row.
    block.record.cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(12)] = QStringLiteral("2e5");
    QVERIFY(module->cl_fPIDOperandBagla(&block.record));
    // The hook still answers 5, as it compares only the input name. The name "a-b" is turned down
    // later, when the row is written, because def_a-bpid_ would be no macro name.
    QCOMPARE(module->cl_fPIDOperandAdDegisti(QStringLiteral("a-b"), QStringLiteral("Exp01_Sen2_Val_00")), 5);
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    const QStringList map = lists.map();
    // The unknown sensor type is a build error naming module and channel;
    // no empty constant reaches the C.
    QCOMPARE(map.at(1),
             QStringLiteral("CVal(SEN_PT100),CVal(SEN_INVALID),CVal(SEN_INVALID),CVal(SEN_INVALID),"));
    // The message names the module as VRC-42U with its slot, and counts channels from 0, so the
    // third channel appears as 2.
    QCOMPARE(
        buildErrors(module.get()),
        QStringList{QStringLiteral("VRC-42U (slot 1): 2. kanalın sensör tipi \"TC Q type\" tanınmıyor.")});
    // The filter text of channel 0 falls back to 1; channel 2 keeps the 1 it has by default.
    QCOMPARE(map.at(2), QStringLiteral("CVal(1),CVal(0),CVal(1),CVal(0),"));
    // The position whose PID name cannot be part of a name runs no loop.
    QCOMPARE(map.at(3), QStringLiteral("CVal(1),CVal(0),CVal(0),CVal(0),"));
    // The rest of the block stays in use: heating is 0, the refused limit is 0 and the hardness is
    // still CONTROL_OPTIMUM.
    QCOMPARE(map.at(5), QStringLiteral("CVal(0),CVal(0),CVal(0),CVal(CONTROL_OPTIMUM),"));
    // Only the tag with the bad name loses its address. Channel 2 keeps its own, although its
    // sensor type is unknown, and channels 1 and 3 are off.
    QCOMPARE(map.at(12),
             QStringLiteral("DMY_Addr(),DMY_Addr(),(I32)(&plcvar.var_Int.Exp01_Sen2_Satus_00),DMY_Addr(),"));
    // Kp alone turns into the dummy address; Ki, Kd and the period of the same block are kept.
    QCOMPARE(map.at(14),
             QStringLiteral("DMY_Addr(),(I32)(&plcvar.var_float.Ki3),(I32)(&plcvar.var_float.Kd3),"
                            "(I32)(&plcvar.var_Int.Periyot3),"));
    // Bad texts are replaced and not left out, so the row keeps its length and every later word
    // its place.
    QCOMPARE(wordCount(map.mid(1)), 72);
    QStringList texts;
    for (const QList<QVariant> &message : messages)
        texts << message.first().toString();
    // Six bad texts went in and six messages must come out, so none is passed over in silence or
    // reported twice.
    QCOMPARE(texts.size(), 6);
    for (const QString &bad : QStringList{"1);int x=(2", "Durum 0", "TC Q type", "Kp)+1", "2e5", "a-b"})
        QVERIFY2(texts.join(QLatin1Char(10)).contains(bad), qPrintable(bad));
}

void TestUniversalModules::flagsBeyondTheChannels()
{
    // A damaged record can switch on positions a VRC-20U does not have.
    Project project;
    auto module = make(project, "VRC-20U", 1);
    QByteArray bytes;
    {
        // The inner block ends the stream before the bytes are read back.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Raising the count makes the writer store four flags, of which the two beyond the real
        // channels are on.
        module->cl_vSecimSayisi = 4;
        module->cl_vSecimler[2] = 1;
        module->cl_vSecimler[3] = 1;
        module->cl_fModulYaz(out);
    }
    auto read = make(project, "VRC-20U", 1);
    QDataStream in(bytes);
    QVERIFY(read->cl_fModulOku(in));
    // The flag is loaded as it was stored. Reading does not reject it, so the code behind it has
    // to stop at the channel count itself.
    QCOMPARE(read->cl_vSecimler[3], 1);
    read->cl_fVarsayilanBolum();
    Block block(1, QStringLiteral("Exp01_Sen1_Val_00"));
    // The value tag of channel 1 matches, but that channel is off; the flags at positions 2 and 3
    // must not make up for it.
    QVERIFY(!read->cl_fPIDOperandBagla(&block.record));
    QCOMPARE(read->cl_fPIDOperandAdDegisti("P", "Exp01_Sen1_Val_00"), 0);
    CodeLists lists;
    lists.generate(read.get());
    CodeLists expected;
    QString error;
    QVERIFY2(readGolden("hardware/temperature/vrc20u_alloff.txt", expected, error), qPrintable(error));
    // The row has to equal the one of a module with all channels off, so the extra flags reach
    // none of its words.
    QCOMPARE(lists.map(), expected.map());
    std::unique_ptr<_cl_elektrikcizim> drawing(read->cl_fElektrikCizim());
    // Seven layers for each of the two channels; more would mean that a position without a channel
    // had been drawn.
    QCOMPARE(drawing->cl_vLayers.size(), 14);
}

void TestUniversalModules::drawingRecords_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("sensor");
    QTest::addColumn<QString>("wires");
    // Entries have the form id=text. With nothing after the sign the element is only made visible;
    // with a text, that text is put into the drawing.
    QTest::addColumn<QStringList>("shown");
    // The value tag is not used in the program, so the whole channel stays hidden.
    QTest::newRow("new 40U") << "VRC-40U" << 25 << 0 << false << false << "PT100"
                             << "2 Kablolu" << QStringList{};
    // For PT100 and PT1000 the wire count picks the layer, here Ch0_PT3Kablo, and the sensor's
    // name goes into the text of that same layer.
    QTest::newRow("20U PT1000, 3 wires")
        << "VRC-20U" << 25 << 0 << true << true << "PT1000"
        << "3 Kablolu"
        << QStringList{"Ch0_PT3Kablo=", "ch3kablo_tip0=PT1000", "ch_val_0=", "chval_0=Exp01_Sen0_Val_00"};
    QTest::newRow("40U PT100, 2 wires")
        << "VRC-40U" << 25 << 2 << true << true << "PT100"
        << "2 Kablolu"
        << QStringList{"Ch2_PT2Kablo=", "ch2kablo_tip2=PT100", "ch_val_2=", "chval_2=Exp01_Sen2_Val_00"};
    // A wire count in English words: a project saved in English.
    QTest::newRow("20U PT1000, 3 wires in English")
        << "VRC-20U" << 25 << 0 << true << true << "PT1000"
        << "3-wire"
        << QStringList{"Ch0_PT3Kablo=", "ch3kablo_tip0=PT1000", "ch_val_0=", "chval_0=Exp01_Sen0_Val_00"};
    QTest::newRow("40U PT100, 4 wires")
        << "VRC-40U" << 25 << 3 << true << true << "PT100"
        << "4 Kablolu"
        << QStringList{"Ch3_PT4Kablo=", "ch4kablo_tip3=PT100", "ch_val_3=", "chval_3=Exp01_Sen3_Val_00"};
    QTest::newRow("40U TC K") << "VRC-40U" << 25 << 1 << true << true << "TC K Tipi"
                              << "2 Kablolu"
                              << QStringList{"Ch1_TC=", "chTCtip1=TC K Tipi",
                                             "ch_val_1=", "chval_1=Exp01_Sen1_Val_00"};
    // Saved with English shown by an earlier version: drawn by its key, in
    // the words of the language shown.
    QTest::newRow("40U TC saved as type")
        << "VRC-40U" << 25 << 1 << true << true << "TC K type"
        << "2 Kablolu"
        << QStringList{"Ch1_TC=", "chTCtip1=TC K Tipi", "ch_val_1=", "chval_1=Exp01_Sen1_Val_00"};
    QTest::newRow("40U NTC") << "VRC-40U" << 25 << 0 << true << true << "NTC Tipi"
                             << "2 Kablolu"
                             << QStringList{"Ch0_Ntc=", "ch_val_0=", "chval_0=Exp01_Sen0_Val_00"};
    // The sensor in English words (the type row's text in English, or a
    // project saved in English): the same drawing.
    QTest::newRow("40U NTC rewritten")
        << "VRC-40U" << 25 << 0 << true << true << "NTC type"
        << "2 Kablolu" << QStringList{"Ch0_Ntc=", "ch_val_0=", "chval_0=Exp01_Sen0_Val_00"};
    QTest::newRow("40U mV") << "VRC-40U" << 25 << 0 << true << true << "mV Tipi"
                            << "2 Kablolu"
                            << QStringList{"ch0_mV=", "ch_val_0=", "chval_0=Exp01_Sen0_Val_00"};
    // There is no layer of its own for an Ohm sensor, so only the value and its tag name are
    // shown.
    QTest::newRow("40U Ohm") << "VRC-40U" << 25 << 0 << true << true << "Ohm Tipi"
                             << "2 Kablolu" << QStringList{"ch_val_0=", "chval_0=Exp01_Sen0_Val_00"};
    // Being used in the program decides what is drawn. The on/off flag has no say here, so a
    // channel that is off but used still shows its wiring.
    QTest::newRow("inactive channel used")
        << "VRC-40U" << 25 << 1 << true << false << "TC J Tipi"
        << "2 Kablolu"
        << QStringList{"Ch1_TC=", "chTCtip1=TC J Tipi", "ch_val_1=", "chval_1=Exp01_Sen1_Val_00"};
    // At version 4 there is no wire-count row to choose a PT layer by, so the value is shown
    // without a sensor.
    QTest::newRow("format 4, no wire count") << "VRC-40U" << 4 << 0 << true << true << "PT100"
                                             << "" << QStringList{"ch_val_0=", "chval_0=Exp01_Sen0_Val_00"};
}

void TestUniversalModules::drawingRecords()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(int, channel);
    QFETCH(bool, used);
    QFETCH(bool, active);
    QFETCH(QString, sensor);
    QFETCH(QString, wires);
    QFETCH(QStringList, shown);
    // This project answers the question whether a tag is used from its own set, and counts how
    // often it is asked.
    UsedProject project;
    auto module = make(project, model, 1, version);
    module->cl_vSecimler[channel] = active ? 1 : 0;
    row(*module, channel, 0)->cl_vDeger = sensor;
    // A version 4 module has no row 4, so the data row leaves the text empty and nothing is
    // written.
    if (!wires.isEmpty())
        row(*module, channel, 4)->cl_vDeger = wires;
    if (used)
        project.used.insert(row(*module, channel, 1)->cl_vAd);
    // The caller owns the drawing that is returned, hence the unique_ptr.
    std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
    const int channels = module->cl_fKanalSayisi();
    // One question per channel, whether or not the channel is on.
    QCOMPARE(project.questions, channels);
    QCOMPARE(drawing->cl_vDrawingFile, QCoreApplication::applicationDirPath() + "/electricaldrawings/" +
                                           (channels == 4 ? "vrc-40u.svg" : "vrc-20u.svg"));
    QCOMPARE(drawingEntries(*drawing, 1), shown);
    // What must be hidden is worked out as all layers minus the ones shown, so a layer that is
    // missing from the record or listed in both states fails the comparison below.
    QStringList stillHidden = allHidden(channels);
    for (const QString &entry : shown)
        stillHidden.removeAll(entry.section('=', 0, 0));
    QCOMPARE(drawingEntries(*drawing, 0), stillHidden);
}

void TestUniversalModules::drawingFiles_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("VRC-40U") << "VRC-40U";
    QTest::newRow("VRC-20U") << "VRC-20U";
}

void TestUniversalModules::drawingFiles()
{
    QFETCH(QString, model);
    UsedProject project;
    // Gathers the ids over all combinations, because one drawing names only the text elements of
    // the sensor it shows.
    QSet<QString> ids;
    QString path;
    // Every id the class can give: every channel used, with every sensor
    // and wire count.
    for (const char *sensor : {"PT100", "PT1000", "TC B Tipi", "NTC Tipi", "mV Tipi", "Ohm Tipi"})
        for (const char *wires : {"2 Kablolu", "3 Kablolu", "4 Kablolu"}) {
            auto module = make(project, model, 1);
            for (int k = 0; k < module->cl_fKanalSayisi(); ++k) {
                row(*module, k, 0)->cl_vDeger = QLatin1String(sensor);
                row(*module, k, 4)->cl_vDeger = QLatin1String(wires);
                project.used.insert(row(*module, k, 1)->cl_vAd);
            }
            std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
            for (auto it = drawing->cl_vLayers.cbegin(); it != drawing->cl_vLayers.cend(); ++it)
                ids.insert(it.key());
            path = drawing->cl_vDrawingFile;
        }
    // Twelve ids per channel: the seven layers, plus the texts for two, three and four wires, for
    // the thermocouple type and for the value tag.
    QCOMPARE(ids.size(), model == QLatin1String("VRC-40U") ? 4 * 12 : 2 * 12);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QStringList missing;
    // The slot number is an element the drawing file needs as well, though the class does not list
    // it among its layers.
    for (const QString &id : ids + QSet<QString>{"slotno"})
        if (!renderer.elementExists(id))
            missing << id;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
    // A valid SVG is not enough; the file must also keep to the subset that this check accepts.
    const QStringList problems = subsetProblems(path);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestUniversalModules::printedDrawing()
{
    // The test fails when the program is missing and does not skip, so a machine without it cannot
    // pass by accident.
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm is missing (poppler-utils; scripts/install-deps.sh installs it)");
    UsedProject project;
    _cl_oTumKonfig konfig(&project.manager);
    // The return value is the slot taken: the CPU gets 0, so the module under test sits in slot 1.
    QCOMPARE(konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
    QCOMPARE(konfig.cl_fModulEkle(QStringLiteral("VRC-40U"), 25), 1);
    _clmodulbase *module = konfig.cl_oSlotlar.value(1).cl_oModul;
    QVERIFY(qobject_cast<_cl_42u *>(module));
    // Channel 0 measures with a thermocouple and is used; channel 1 is not.
    row(*module, 0, 0)->cl_vDeger = QStringLiteral("TC K Tipi");
    project.used.insert(row(*module, 0, 1)->cl_vAd);

    _cl_elektrikbaski printer;
    printer.cl_fFillFromConfiguration(konfig);
    // One drawing for the CPU and one for the module; both must fit on the single page checked
    // below.
    QCOMPARE(printer.cl_vDrawings.size(), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("baglanti.pdf");
    QVERIFY(printer.cl_fPDFYaz(pdf));
    QProcess render;
    render.start(pdftoppm, {"-r", "306", "-png", pdf, dir.filePath("page")});
    // Waits up to two minutes, to leave room for slow machines; the exit code is checked apart
    // from that.
    QVERIFY(render.waitForFinished(120000));
    QCOMPARE(render.exitCode(), 0);
    const QStringList pages = QDir(dir.path()).entryList({"page*.png"});
    QCOMPARE(pages.size(), 1);
    const QImage page(dir.filePath(pages.first()));

    // The thermocouple's red wire of channel 0, and no wire of channel 1,
    // at the drawing's place on the sheet (device pixels at 306 dpi).
    const QPointF place = _cl_elektrikbaski::cl_fDrawingPosition(1, 2);
    // Counts red pixels in a strip 9 rows high and 100 columns wide around the given height, at
    // most 900. The colour limits are loose because edges are smoothed when the page is rendered.
    const auto reddish = [&](int top) {
        int count = 0;
        for (int y = top - 4; y <= top + 4; ++y)
            for (int x = int(place.x()) + 60; x < int(place.x()) + 160; ++x) {
                const QColor c = page.pixelColor(x, int(place.y()) + y);
                count += c.red() > 150 && c.green() < 110 && c.blue() < 110 ? 1 : 0;
            }
        return count;
    };
    // More than 100 pixels means more than one full row of the strip, so a few stray coloured dots
    // do not pass as a wire.
    QVERIFY2(reddish(152) > 100, qPrintable(QString::number(reddish(152))));
    // The same place on channel 1 lies 150 pixels further down; that channel is unused, so not one
    // red pixel is allowed.
    QCOMPARE(reddish(152 + 150), 0);
    // The value tag's name replaces the layer's own text.
    int ink = 0;
    // The field is 22 rows by 200 columns. Any pixel that is not pure white counts, so this shows
    // that something is printed there but not which text.
    for (int y = int(place.y()) + 80; y < int(place.y()) + 102; ++y)
        for (int x = int(place.x()) + 300; x < int(place.x()) + 500; ++x)
            ink += page.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    QVERIFY(ink > 50);
}

void TestUniversalModules::userSwitchesChannels_data()
{
    // The label by which the window offers the module has a letter more than the model name used
    // elsewhere in these tests.
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("channels");
    QTest::newRow("VRC-40U") << "VRC-40UA" << 4;
    QTest::newRow("VRC-20U") << "VRC-20UA" << 2;
}

void TestUniversalModules::userSwitchesChannels()
{
    QFETCH(QString, label);
    QFETCH(int, channels);
    ConfigWindow w;
    QVERIFY(w.add(QStringLiteral("RZV-396R")));
    QVERIFY(w.add(label));
    // Slot 0 is taken by the CPU added first, so the module is at 1. The cast to the common base
    // lets one test serve both models.
    auto *module = qobject_cast<_cl_sicaklikModulu *>(w.konfig.cl_oSlotlar.value(1).cl_oModul);
    QVERIFY(module);
    // The new module shows channel 0, switched off, with one "Aktif" box.
    QCOMPARE(w.visibleBoxes().size(), 1);
    // The visible box must be the very one the module points to; a box left over from an earlier
    // page would otherwise pass unnoticed.
    QCOMPARE(w.visibleBoxes().first(), module->cl_oAktifKutusu.data());
    QVERIFY(!module->cl_oAktifKutusu->isChecked());
    QCOMPARE(module->cl_oAktifEtiketi->text(), QStringLiteral("Aktif/Pasif :"));
    // A channel that is off shows no table, only its box.
    QVERIFY(!w.page());
    // The last channel is taken because an index that is wrongly kept at 0 would not show up on
    // the first one.
    const int last = channels - 1;
    const QString lastSection = QStringLiteral("Sensör Giriş %1.Kanal").arg(last);

    // The user shows the last channel and switches it on.
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, lastSection));
    QCOMPARE(w.visibleBoxes().size(), 1);
    clickBox(w.visibleBoxes().first());
    QCOMPARE(w.visibleBoxes().size(), 1);
    QVERIFY(module->cl_oAktifKutusu->isChecked());
    // The click must change the flag of the channel on show and no other.
    for (int k = 0; k < channels; ++k)
        QCOMPARE(module->cl_vSecimler[k], k == last ? 1 : 0);
    // Each Add numbers the project on: the module took tag number 1.
    QCOMPARE(w.pageNames(),
             (QStringList{QStringLiteral("Exp01_Sen%1_Type_01").arg(last),
                          QStringLiteral("Exp01_Sen%1_Val_01").arg(last),
                          QStringLiteral("Exp01_Sen%1_Filter_01").arg(last),
                          QStringLiteral("Exp01_Sen%1_Satus_01").arg(last), "Exp01_2 Kablolu_01"}));
    // Row 2 is the filter; its default is 1, so finding 12 later proves that the row was kept and
    // not made anew.
    row(*module, last, 2)->cl_vDeger = QStringLiteral("12");

    // Channel 0 is still off; back to the last channel, it is on.
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, QStringLiteral("Sensör Giriş 0.Kanal")));
    QCOMPARE(w.visibleBoxes().size(), 1);
    // The box is used for one channel after another, so its tick has to follow the flag of the
    // section chosen.
    QVERIFY(!w.visibleBoxes().first()->isChecked());
    QVERIFY(!w.page());
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, lastSection));
    QCOMPARE(w.visibleBoxes().size(), 1);
    QVERIFY(w.visibleBoxes().first()->isChecked());

    // Off and on again: the rows keep their values.
    clickBox(w.visibleBoxes().first());
    QCOMPARE(module->cl_vSecimler[last], 0);
    QVERIFY(!w.page());
    clickBox(w.visibleBoxes().first());
    QCOMPARE(module->cl_vSecimler[last], 1);
    QCOMPARE(w.page()->model()->index(2, 1).data().toString(), QStringLiteral("12"));
    QCOMPARE(w.visibleBoxes().size(), 1);

    // Selecting the module again shows the section the combo names.
    QApplication::processEvents();
    w.konfig.cl_fModulSecildi(1);
    QCOMPARE(w.visibleBoxes().size(), 1);
    // Selecting the module goes back to channel 0 although the last channel was on show. Combo,
    // box and page must change together, or a click would switch a channel other than the one
    // named.
    QCOMPARE(module->cl_vBolumCombo->currentText(), QStringLiteral("Sensör Giriş 0.Kanal"));
    QVERIFY(!module->cl_oAktifKutusu->isChecked());
    // The revision combo shows the module's one revision.
    QCOMPARE(module->cl_vVersiyonCombo->count(), 1);
    QCOMPARE(module->cl_vVersiyonCombo->itemText(0), QStringLiteral("HWR:R01 / SWR:V01"));
}

void TestUniversalModules::compiles_data()
{
    // The same generated rows are compiled for both targets, as a cast or macro may pass on one
    // and fail on the other.
    QTest::addColumn<bool>("simulator");
    QTest::newRow("controller, Cortex-M4") << false;
    QTest::newRow("simulator, host") << true;
}

void TestUniversalModules::compiles()
{
    QFETCH(bool, simulator);
    Project project;
    // Three cases in one compile: a module without any loop, one with a block and a ladder PID,
    // and a small one with a ladder PID named by a number.
    auto off = make(project, "VRC-40U", 1);
    auto pid = make(project, "VRC-40U", 2);
    auto small = make(project, "VRC-20U", 3);
    // The module with the loops is in slot 2, so its value tags begin with Exp02_; the names here
    // have to follow the slot.
    Block block(3, QStringLiteral("Exp02_Sen0_Val_00"), QStringLiteral("Soğutma"), QStringLiteral("Agresif"));
    pid->cl_vSecimler[0] = 1;
    pid->cl_vSecimler[1] = 1;
    QVERIFY(pid->cl_fPIDOperandBagla(&block.record));
    QCOMPARE(pid->cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), QStringLiteral("Exp02_Sen1_Val_00")), 5);
    small->cl_vSecimler[1] = 1;
    row(*small, 1, 0)->cl_vDeger = QStringLiteral("mV Tipi");
    // A VRC-20U confirms the tie with 1, where the VRC-40U above gives 5.
    QCOMPARE(small->cl_fPIDOperandAdDegisti(QStringLiteral("4"), QStringLiteral("Exp03_Sen1_Val_00")), 1);

    CompileCheck check;
    // Block 3 is enough for both ladder PIDs as well, since their macros all point at its
    // operands.
    check.extraMembers = blockMembers({3});
    // Every ladder PID tied above needs its macros here, or the rows would name macros that do not
    // exist.
    check.extraLines = ladderPidDefines("Firin") + ladderPidDefines("4");
    QString source;
    // The text that was compiled is handed back as well, so that a failure can print the
    // complaints together with the lines they refer to.
    const QString complaints = check.run({off.get(), pid.get(), small.get()}, simulator, &source);
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints + "\n" + source));
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it for the test slots to be found and linked.
LUMERA_TEST_MAIN(TestUniversalModules)
#include "tst_universalmodules.moc"

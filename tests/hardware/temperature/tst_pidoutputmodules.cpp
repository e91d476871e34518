// The temperature modules with PID outputs (universal, thermocouple and
// resistance thermometer): their channel tables with the hidden autotune
// rows, the PID instruction groups they offer when made and moved, the PID
// link hooks and the code 333 the ladder editor reads, the module-map rows
// against golden lists written by hand, the channel pages of the real
// configuration window, which never show the autotune rows, and the
// drawing records.
#include "core/elektrikcizim.h"
#include "core/operanddatadeger.h"
#include "core/pidblockinfo.h"
#include "hardware/temperature/pidcikislimodul.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "tests/hardware/io/moduletestsupport.h"
#include "tests/support/catalogue.h"

#include <QDataStream>
#include <QScopeGuard>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>

#include <list>
#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// One row holds what a single model must show: the tests compare the module with these fields, so
// a new model needs a row here before the loops below cover it. The counts are separate because
// they can differ within one model: VRC-20UT shows and saves 2 channels but builds 4 tables and
// keeps 4 flags.
struct ClassRow
{
    // Doubles as the argument of makeModule, the expected module label and the name of the test
    // row, so it must be spelled exactly as the module reports it.
    const char *model;
    int channels; // shown and saved
    int tables;   // built
    int flags;    // kept with the module data
    int hooks;    // channels the PID hooks examine
    QStringList groups;
    QStringList sensors;
    const char *defaultSensor;
    const char *type;
    // Words in the module's map row after its header line, the same figure the header line states.
    // The models that add a line of step status have four more, one per channel column: 68 + 4 =
    // 72.
    int words;
};

// Order counts in these three lists: channelTables compares them item by item with the choices of
// the type row. This one has 13 entries: the 2 resistance types, the 8 TC types, then NTC, mV and
// Ohm. The thermocouple list is the same 8 TC types plus mV, 9 in all, so a type used in tests on
// both kinds of module must be taken from what the lists share.
const QStringList universal{"PT100",     "PT1000",    "TC B Tipi", "TC E Tipi", "TC J Tipi",
                            "TC K Tipi", "TC N Tipi", "TC R Tipi", "TC S Tipi", "TC T Tipi",
                            "NTC Tipi",  "mV Tipi",   "Ohm Tipi"};
const QStringList thermocouple{"TC B Tipi", "TC E Tipi", "TC J Tipi", "TC K Tipi", "TC N Tipi",
                               "TC R Tipi", "TC S Tipi", "TC T Tipi", "mV Tipi"};
const QStringList resistance{"PT100", "PT1000"};

// The data functions store positions in this list as their "index" column and the test functions
// look the row up again, so both sides must see the same unchanged order.
const QList<ClassRow> &classes()
{
    // Built at the first call and kept until the program ends, so the references handed out by
    // classOf and by the tests stay valid.
    static const QList<ClassRow> rows{
        {"VRC-40UT", 4, 4, 4, 4, {"PID1", "PID3"}, universal, "PT100", "VRC_TYPE_40UT", 68},
        {"VRC-20UT", 2, 4, 4, 4, {"PID1", "PID3"}, universal, "PT100", "VRC_TYPE_20UT", 68},
        {"VRC-40TC",
         4,
         4,
         4,
         4,
         {"PID1", "PID3", "PIDRMPMDL"},
         thermocouple,
         "TC B Tipi",
         "VRC_TYPE_40TC",
         72},
        {"VRC-40PT", 4, 4, 4, 4, {"PID1", "PID3", "PIDRMPMDL"}, resistance, "PT100", "VRC_TYPE_40PT", 72},
        {"VRC-20TC", 2, 2, 2, 2, {"PID1", "PID3"}, thermocouple, "TC B Tipi", "VRC_TYPE_20TC", 72},
        {"VRC-20PT", 2, 2, 2, 2, {"PID1", "PID3"}, resistance, "PT100", "VRC_TYPE_20PT", 72},
    };
    return rows;
}

// The search is by exact text. Callers use the result for expected figures such as the word count,
// for example 72 for VRC-20PT.
const ClassRow &classOf(const QString &model)
{
    for (const ClassRow &row : classes())
        if (model == QLatin1String(row.model))
            return row;
    // A model that is not in the table gets the VRC-40UT row instead of an error. A mistyped name
    // therefore shows up as a comparison with the wrong figures, not as a failed lookup.
    return classes().first();
}

// A PID block record as the PID panel hands it to the build.
struct Block
{
    // The module keeps the address of this record, as pidHooks checks, so a Block must stay alive
    // and in place until the code lists have been generated.
    _cl_pidBlockInfo record;

    // The number is appended to each operand name except the process value, so two blocks on one
    // module can be told apart in the output: block 3 gives Kp3, Periyot3 and Durum3. The process
    // value is the tag name that decides which channel the block is bound to, so it must equal
    // that channel's value tag.
    Block(int number, const QString &processValue)
    {
        record.cl_vPIDNo = number;
        const QString n = QString::number(number);
        // Parameter keys are not positions in cl_vParamText. Each key goes through
        // cl_fNamePosition first, and the power-on values below go through cl_fPowerOnPosition, so
        // a name and a start value of the same key are looked up separately.
        const auto name = [this](int key, const QString &text) {
            record.cl_vParamText[_cl_pidBlockInfo::cl_fNamePosition(key)] = text;
        };
        name(1, processValue);
        name(2, "SetDeger" + n);
        name(5, "Kp" + n);
        name(6, "Ki" + n);
        name(7, "Kd" + n);
        name(8, "Periyot" + n);
        name(13, "Durum" + n);
        name(14, "Kaydet" + n);
        // Key 9 is the control direction. With this default a bound block gives CVal(4*(1)) in the
        // direction group; tests that want the other direction overwrite the same position with
        // "Isıtma", which gives CVal(0).
        record.cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(9)] = QStringLiteral("Soğutma");
        record.cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(15)] = QStringLiteral("Agresif");
    }
};

// The set-up names a ladder PID command defines for the modules; with the
// autotune switch, its autotune and tune status operands as well.
QStringList ladderPidDefines(const QString &name, bool autotune)
{
    QStringList lines{"#define def_" + name + "pid_DirectionVal 1",
                      "#define def_" + name + "pid_guncelle_modul (&plcvar.var_bit.Kaydet3)",
                      "#define def_" + name + "pid_Kats_kP_modul (&plcvar.var_float.Kp3)",
                      "#define def_" + name + "pid_Kats_ki_modul (&plcvar.var_float.Ki3)",
                      "#define def_" + name + "pid_Kats_kd_modul (&plcvar.var_float.Kd3)",
                      "#define def_" + name + "pid_Period_modul (&plcvar.var_Int.Periyot3)",
                      "#define def_" + name + "pid_SetOperand_modul (&plcvar.var_Int.SetDeger3)",
                      "#define def_" + name + "pid_OutOperand_modul (&plcvar.pidPureOut3)",
                      "#define def_" + name + "pid_OutTip_modul (&plcvar.var_Int.Durum3)",
                      "#define def_" + name + "pid_stepstatus 2"};
    if (autotune)
        lines << "#define def_" + name + "pid_autotn_modul (&plcvar.var_bit.Kaydet3)"
              << "#define def_" + name + "pid_TunseStatus_modul (&plcvar.var_Int.Durum3)";
    return lines;
}

QMap<QString, QStringList> blockMembers(const QList<int> &numbers)
{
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
        members[QString()] << "int pidPureOut" + n + ";";
    }
    return members;
}

// The ids the drawing hides when no channel is used: 7 for each of 4 channels, 28 in all. The list
// covers four channels for every model, since the two-channel modules are drawn with the same
// four-channel file.
QStringList allHidden()
{
    QStringList ids;
    for (int k = 0; k < 4; ++k) {
        const QString n = QString::number(k);
        ids << "ch" + n + "_mV"
            << "ch_val_" + n << "Ch" + n + "_Ntc"
            << "Ch" + n + "_TC"
            << "Ch" + n + "_PT4Kablo"
            << "Ch" + n + "_PT3Kablo"
            << "Ch" + n + "_PT2Kablo";
    }
    // List comparison depends on order, so the ids are sorted here once. Taking entries out later,
    // as drawingRecords does, leaves the rest in sorted order.
    ids.sort();
    return ids;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for every
// row that one adds. Each test function makes its own project and module, so no links, flags or
// offered groups carry over from one row to the next. Renaming one slot of a pair without the
// other breaks the pairing.
class TestPidOutputModules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void channelTables_data();
    void channelTables();
    void moduleDataKeepsTheSavedTables();
    void instructionGroups_data();
    void instructionGroups();
    void pidHooks_data();
    void pidHooks();
    void goldenLists_data();
    void goldenLists();
    void twoChannelRowEqualsFourChannelRow_data();
    void twoChannelRowEqualsFourChannelRow();
    void thermocoupleRowAddsTheStepStatus();
    void pidWords_data();
    void pidWords();
    void directionOfABoundBlock_data();
    void directionOfABoundBlock();
    void autotuneRowsNeverShown_data();
    void autotuneRowsNeverShown();
    void sensorTypeChosenInEitherLanguage_data();
    void sensorTypeChosenInEitherLanguage();
    void hiddenRowsAreOperands();
    void drawingRecords_data();
    void drawingRecords();
    void rowExamples_data();
    void rowExamples();
};

// Qt Test runs this once before the first test function, so the set-up of the temperature classes
// is done before any test makes a module by its model name.
void TestPidOutputModules::initTestCase()
{
    sicakliksiniflari::kaydet();
}

void TestPidOutputModules::channelTables_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < classes().size(); ++i)
        QTest::newRow(classes().at(i).model) << i;
}

// Makes each model in slot 3 with format 16, moves it to format 25 and then compares its tables
// cell by cell. Slot 3 is visible in the numbered names, which start with Exp03_.
void TestPidOutputModules::channelTables()
{
    QFETCH(int, index);
    const ClassRow &c = classes().at(index);
    Project project;
    auto module = makeModule(project, QLatin1String(c.model), 3, 16);
    QCOMPARE(module->cl_vModelEtiketi, QLatin1String(c.model));
    QCOMPARE(module->cl_vRevizyonlar, QStringList{"HWR:R01 / SWR:V01"});
    QCOMPARE(module->cl_vResim, QStringLiteral("modul_alt_klemens.png"));
    QCOMPARE(module->cl_vTagTabloSayisi, c.channels);
    QCOMPARE(module->cl_vSecimSayisi, c.flags);
    QCOMPARE(module->cl_vBolumler.size(), c.channels);
    // Sections count from zero, so the last one of a four-channel module is channel 3 and that of
    // a two-channel module is channel 1.
    QCOMPARE(module->cl_vBolumler.last(), QStringLiteral("Sensör Giriş %1.Kanal").arg(c.channels - 1));
    // The rows are the same in every format.
    QCOMPARE(module->cl_vOlusturmaVersiyonu, 16);
    QCOMPARE(module->cl_vVersiyon, 16);
    // The table checks below run after this change of format, so they cover the rows as they stand
    // once the module has been updated, not just as it was made.
    module->cl_fVersiyonGuncelle(25);
    QCOMPARE(module->cl_vVersiyon, 25);
    // Runs over the tables built, not the channels shown. For VRC-20UT that includes tables 2 and
    // 3, which have no page and must still have all seven rows.
    for (int k = 0; k < c.tables; ++k) {
        const _cl_tagtablo *table = module->cl_vTagTablolari[k];
        QVERIFY(table);
        QCOMPARE(table->cl_vSatirSayisi, 7);
        // Base names carry the channel but not the slot. The wiring row is the exception: its base
        // name is "2 Kablolu" in every table, without the channel prefix.
        const QString p = QStringLiteral("Sen%1_").arg(k);
        const QStringList bases{p + "Type",         p + "Val",   p + "Filter",
                                p + "Satus",        "2 Kablolu", p + "autotunemodulu",
                                p + "autotunestaus"};
        for (int r = 0; r < 7; ++r)
            QCOMPARE(table->cl_oSatirlar[r]->cl_vTemelAd, bases.at(r));
        // Tables the module saves are numbered; the others keep base names.
        const QString name = k < c.channels ? QStringLiteral("Exp03_%1_00").arg(bases.at(5)) : bases.at(5);
        QCOMPARE(table->cl_oSatirlar[5]->cl_vAd, name);
        QCOMPARE(table->cl_oSatirlar[0]->cl_vSecenekler, c.sensors);
        QCOMPARE(table->cl_oSatirlar[0]->cl_vDeger, QLatin1String(c.defaultSensor));
        QCOMPARE(table->cl_oSatirlar[4]->cl_vSecenekler,
                 (QStringList{"2 Kablolu", "3 Kablolu", "4 Kablolu"}));
        // Rows 5 and 6 are the two autotune rows. They must be hidden and closed to editing, yet
        // still count as operands with the value 0, because hiddenRowsAreOperands expects to find
        // them in the project.
        for (int r : {5, 6}) {
            const _cl_tagitem *row = table->cl_oSatirlar[r];
            QVERIFY(!row->cl_vGorunur);
            QCOMPARE(row->cl_vEditor, 99);
            QVERIFY(!row->cl_vAdDuzenlenir && !row->cl_vDegerDuzenlenir && !row->cl_vAralikKontrol);
            QCOMPARE(row->cl_vMax, QStringLiteral("255"));
            QCOMPARE(row->cl_vTip, QStringLiteral("Integer"));
            QVERIFY(row->cl_vOperand);
            QCOMPARE(row->cl_vDeger, QStringLiteral("0"));
        }
        QCOMPARE(table->cl_oSatirlar[5]->cl_vAciklama, QStringLiteral("Autotune"));
        QCOMPARE(table->cl_oSatirlar[6]->cl_vAciklama, QStringLiteral("AutotuneSt"));
    }
    for (int k = 0; k < c.flags; ++k)
        QCOMPARE(module->cl_vSecimler[k], 0);
    // A static cast makes no check at run time. It holds because every model in the table is a
    // temperature module; a row for another kind of module would make the next lines read the
    // wrong type.
    auto *temperature = static_cast<_cl_sicaklikModulu *>(module.get());
    // The module holds one sensor code for each choice it offers: 13 on the universal models, 9 on
    // the thermocouple ones and 2 on the resistance ones.
    QCOMPARE(temperature->cl_vSensorKodlari.size(), c.sensors.size());
    QCOMPARE(temperature->cl_fKanalSayisi(), c.channels);
}

// Checks the saved data twice: first by reading the leading numbers straight from the stream, then
// by loading all of it into a fresh module.
void TestPidOutputModules::moduleDataKeepsTheSavedTables()
{
    // A VRC-20UT keeps four flags and two tables with its module data.
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-20UT"), 1);
    // Channel 1 gets a flag and a sensor type that both differ from the defaults. A module that
    // failed to load them would still show 0 and PT100, so the comparisons at the end cannot pass
    // by accident.
    module->cl_vSecimler[1] = 1;
    cell(*module, 1, 0)->cl_vDeger = QStringLiteral("TC K Tipi");
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    module->cl_fModulYaz(out);
    // The reads must follow the written order and widths: version, number of flags, the flags
    // themselves, then the index of the first table, each a 32-bit integer. Changing this layout
    // would break the loading of projects already saved.
    QDataStream in(bytes);
    qint32 version = 0, flags = 0;
    in >> version >> flags;
    QCOMPARE(version, 1);
    QCOMPARE(flags, 4);
    qint32 values[4];
    for (qint32 &value : values)
        in >> value;
    QCOMPARE(values[1], 1);
    // Flags 2 and 3 are written as zeros although VRC-20UT shows no such channels. A reader that
    // expected 2 flags would take these zeros for the start of the table data.
    QCOMPARE(values[2] + values[3], 0);
    qint32 table = -1;
    in >> table;
    QCOMPARE(table, 0);

    auto read = makeModule(project, QStringLiteral("VRC-20UT"), 1);
    QDataStream again(bytes);
    QVERIFY(read->cl_fModulOku(again));
    // The reader must use up exactly what the writer produced. Bytes left over would be taken for
    // the next item when something else follows in the same stream.
    QVERIFY(again.atEnd());
    QCOMPARE(read->cl_vSecimler[1], 1);
    QCOMPARE(cell(*read, 1, 0)->cl_vDeger, QStringLiteral("TC K Tipi"));
}

void TestPidOutputModules::instructionGroups_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < classes().size(); ++i)
        QTest::newRow(classes().at(i).model) << i;
}

// Starts with one group already in the list, which shows that a module appends its groups and
// keeps what is there. Making the module in slot 2 gives the first set.
void TestPidOutputModules::instructionGroups()
{
    QFETCH(int, index);
    const ClassRow &c = classes().at(index);
    Project project;
    project.manager.cl_vEnabledTags = QStringList{"LogKomutlar"};
    auto module = makeModule(project, QLatin1String(c.model), 2);
    QCOMPARE(project.manager.cl_vEnabledTags, QStringList{"LogKomutlar"} + c.groups);
    QCOMPARE(project.manager.cl_vCpuConfigured, quint8(1));
    // Cleared so that the later check proves the slot change sets the flag itself; otherwise the 1
    // left from making the module would pass.
    project.manager.cl_vCpuConfigured = 0;
    // Every slot change offers them once more, and numbers only the names
    // still equal to their base names.
    module->cl_fSlotAta(1);
    // Groups are appended without a check for duplicates. For VRC-20PT the list ends as
    // LogKomutlar, PID1, PID3, PID1, PID3.
    QCOMPARE(project.manager.cl_vEnabledTags, QStringList{"LogKomutlar"} + c.groups + c.groups);
    QCOMPARE(project.manager.cl_vCpuConfigured, quint8(1));
    QCOMPARE(module->cl_vSlotNo, 1);
    // The module is in slot 1 now but the tag still says Exp02: it was numbered when the module
    // was made, no longer equals its base name, and is left alone by later slot changes.
    QCOMPARE(cell(*module, 0, 1)->cl_vAd, QStringLiteral("Exp02_Sen0_Val_00"));
    QCOMPARE(module->cl_vSunulanKomutGruplari, c.groups);
}

// All six models are tried on four channels, on and off, which gives 48 rows. A loop is expected
// in 18 of them: 4 channels on each of the three four-channel models and 2 on each of the other
// three.
void TestPidOutputModules::pidHooks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("ties");
    for (const ClassRow &c : classes())
        for (int k = 0; k < 4; ++k)
            for (bool on : {true, false}) {
                // Only channels the pages can switch on take a loop.
                const bool ties = on && k < c.channels;
                QTest::newRow(QStringLiteral("%1 channel %2 %3")
                                  .arg(c.model)
                                  .arg(k)
                                  .arg(on ? "on" : "off")
                                  .toUtf8()
                                  .constData())
                    << QString::fromLatin1(c.model) << k << on << ties;
            }
}

// Both hooks find the channel by the name of its value tag and must agree: where the bind hook
// returns true the name hook returns 333, and where it returns false the name hook returns 0.
void TestPidOutputModules::pidHooks()
{
    QFETCH(QString, model);
    QFETCH(int, channel);
    QFETCH(bool, on);
    QFETCH(bool, ties);
    Project project;
    auto module = makeModule(project, model, 1);
    auto *temperature = static_cast<_cl_sicaklikModulu *>(module.get());
    module->cl_vSecimler[channel] = on ? 1 : 0;
    // The value tag's name, as the channel's table has it (tables the module
    // does not save keep their base names).
    const _cl_tagtablo *table = module->cl_vTagTablolari[channel];
    // VRC-20UT has tables for channels 2 and 3 with base names such as Sen2_Val. Using the real
    // name shows that the module refuses the loop because of the channel, not because the name
    // fails to match. Where there is no table, the name a numbered one would have is used.
    const QString value =
        table ? table->cl_oSatirlar[1]->cl_vAd : QStringLiteral("Exp01_Sen%1_Val_00").arg(channel);
    Block block(2, value);
    QCOMPARE(module->cl_fPIDOperandBagla(&block.record), ties);
    QCOMPARE(module->cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), value), ties ? 333 : 0);
    for (int k = 0; k < 4; ++k) {
        // The same pointer is expected back, not a copy of the record, and just at the channel
        // under test; the other three entries must stay null and their names empty.
        QCOMPARE(temperature->cl_oPIDBloklari[k], ties && k == channel ? &block.record : nullptr);
        QCOMPARE(module->cl_vPIDAdlari[k], ties && k == channel ? QStringLiteral("Firin") : QString());
    }
    // Another channel's name or the status tag ties nothing.
    QCOMPARE(module->cl_fPIDOperandAdDegisti(QStringLiteral("Kazan"), QStringLiteral("Exp01_Sen0_Satus_00")),
             0);
    // Clears blocks and names together on all four channels, whatever the flags are. The build
    // scenarios below call it before they set up their loops.
    module->cl_fPIDBaglantiTemizle();
    for (int k = 0; k < 4; ++k) {
        QVERIFY(!temperature->cl_oPIDBloklari[k]);
        QVERIFY(module->cl_vPIDAdlari[k].isEmpty());
    }
}

void TestPidOutputModules::goldenLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("withPid");
    QTest::addColumn<QString>("golden");
    QTest::newRow("40UT all off") << "VRC-40UT" << false << "hardware/temperature/vrc40ut_alloff.txt";
    QTest::newRow("40TC all off") << "VRC-40TC" << false << "hardware/temperature/vrc40tc_alloff.txt";
    QTest::newRow("40UT with PID blocks and ladder PIDs")
        << "VRC-40UT" << true << "hardware/temperature/vrc40ut_pid.txt";
}

// The run without PID compares an untouched module. The run with PID covers three kinds of loop at
// once: a block alone on channel 0, a ladder name alone on channel 1, and both on channel 3, while
// channel 2 stays off.
void TestPidOutputModules::goldenLists()
{
    QFETCH(QString, model);
    QFETCH(bool, withPid);
    QFETCH(QString, golden);
    Project project;
    auto module = makeModule(project, model, 1);
    // Declared outside the condition below because the module holds the address of each bound
    // record, and the lists are generated after that condition's scope has ended.
    Block three(3, QStringLiteral("Exp01_Sen0_Val_00"));
    Block four(4, QStringLiteral("Exp01_Sen3_Val_00"));
    if (withPid) {
        // The flags come before the ties, since a hook ties nothing to a channel that is off.
        module->cl_vSecimler[0] = 1;
        module->cl_vSecimler[1] = 1;
        module->cl_vSecimler[3] = 1;
        cell(*module, 1, 0)->cl_vDeger = QStringLiteral("TC K Tipi");
        cell(*module, 1, 2)->cl_vDeger = QStringLiteral("5");
        cell(*module, 3, 0)->cl_vDeger = QStringLiteral("mV Tipi");
        module->cl_fPIDBaglantiTemizle();
        QCOMPARE(
            module->cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), QStringLiteral("Exp01_Sen1_Val_00")),
            333);
        QCOMPARE(
            module->cl_fPIDOperandAdDegisti(QStringLiteral("Kazan"), QStringLiteral("Exp01_Sen3_Val_00")),
            333);
        QVERIFY(module->cl_fPIDOperandBagla(&three.record));
        QVERIFY(module->cl_fPIDOperandBagla(&four.record));
    }
    // Attached before the lists are generated; a spy records just the signals sent after it was
    // made, and the run must send none.
    QSignalSpy messages(module.get(), &_clmodulbase::cl_vHataMesaj);
    CodeLists lists;
    lists.generate(module.get());
    CodeLists expected;
    QString error;
    QVERIFY2(readGolden(golden, expected, error), qPrintable(error));
    QCOMPARE(lists.text(), expected.text());
    const int words = classOf(model).words;
    // The length stated in the header line and the words that really follow are checked against
    // the same figure. A group added to the row without changing the header would pass one check
    // and fail the other.
    QCOMPARE(lengthWord(lists.map().first()), words);
    QCOMPARE(wordCount(lists.map().mid(1)), words);
    QVERIFY(messages.isEmpty());
    QVERIFY(buildErrors(module.get()).isEmpty());
}

void TestPidOutputModules::twoChannelRowEqualsFourChannelRow_data()
{
    QTest::addColumn<QString>("two");
    QTest::addColumn<QString>("four");
    QTest::addColumn<QString>("sensor");
    QTest::newRow("20UT / 40UT") << "VRC-20UT"
                                 << "VRC-40UT"
                                 << "Ohm Tipi";
    QTest::newRow("20TC / 40TC") << "VRC-20TC"
                                 << "VRC-40TC"
                                 << "TC J Tipi";
    QTest::newRow("20PT / 40PT") << "VRC-20PT"
                                 << "VRC-40PT"
                                 << "PT1000";
}

// Builds the same scene on both models and compares everything below the header line. This holds
// because the two-channel row still has four columns, with channels 2 and 3 filled as if they were
// switched off.
void TestPidOutputModules::twoChannelRowEqualsFourChannelRow()
{
    QFETCH(QString, two);
    QFETCH(QString, four);
    QFETCH(QString, sensor);
    // Channels 0 and 1 hold the same settings and loops; channels 2 and 3 of
    // the four-channel module are off and without loop.
    Project project;
    QStringList rows[2];
    int i = 0;
    for (const QString &model : {two, four}) {
        auto module = makeModule(project, model, 1);
        module->cl_vSecimler[0] = 1;
        module->cl_vSecimler[1] = 1;
        cell(*module, 0, 0)->cl_vDeger = sensor;
        cell(*module, 1, 2)->cl_vDeger = QStringLiteral("7");
        // Channel 0 gets a block and channel 1 a ladder name, so the comparison covers both
        // sources of PID words. The block lives for one pass of the loop, which is long enough
        // since the lists are generated and stored before the pass ends.
        Block block(5, QStringLiteral("Exp01_Sen0_Val_00"));
        QVERIFY(module->cl_fPIDOperandBagla(&block.record));
        QCOMPARE(
            module->cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), QStringLiteral("Exp01_Sen1_Val_00")),
            333);
        CodeLists lists;
        lists.generate(module.get());
        rows[i++] = lists.map();
    }
    // mid(4) drops "VRC-", so VRC-20UT gives the first line VRC_TYPE_20UT,\t68, with a tab before
    // the length.
    QCOMPARE(rows[0].first(), QStringLiteral("VRC_TYPE_%1,\t%2,").arg(two.mid(4)).arg(classOf(two).words));
    QCOMPARE(rows[0].mid(1), rows[1].mid(1));
    // Equal rows could both be wrong, so one line is also spelled out: the block's output on
    // channel 0, the ladder name's on channel 1, and placeholder addresses for the two channels
    // without a loop.
    QVERIFY(rows[0].contains(QStringLiteral("(I32)(&plcvar.pidPureOut5),(I32)(def_Firinpid_OutOperand_modul),"
                                            "DMY_Addr(),DMY_Addr(),")));
}

void TestPidOutputModules::thermocoupleRowAddsTheStepStatus()
{
    // Groups 1 to 14 of a thermocouple module are the universal module's,
    // word for word; the step status follows the tied name alone, whether a
    // block is bound or the channel is on.
    Project project;
    QStringList rows[2];
    int i = 0;
    for (const char *model : {"VRC-40UT", "VRC-40TC"}) {
        auto module = makeModule(project, QLatin1String(model), 1);
        module->cl_vSecimler[0] = 1;
        module->cl_vSecimler[2] = 1;
        // Both sensor types used here are offered by the universal and the thermocouple model, so
        // the same settings are valid on each and the sensor lines can be equal.
        cell(*module, 0, 0)->cl_vDeger = QStringLiteral("TC J Tipi");
        cell(*module, 2, 0)->cl_vDeger = QStringLiteral("mV Tipi");
        Block block(3, QStringLiteral("Exp01_Sen2_Val_00"));
        QCOMPARE(
            module->cl_fPIDOperandAdDegisti(QStringLiteral("Firin"), QStringLiteral("Exp01_Sen2_Val_00")),
            333);
        QVERIFY(module->cl_fPIDOperandBagla(&block.record));
        QCOMPARE(module->cl_fPIDOperandAdDegisti(QStringLiteral("Tank"), QStringLiteral("Exp01_Sen0_Val_00")),
                 333);
        // Switched off after the build tied it: its PID words stay.
        module->cl_vSecimler[0] = 0;
        CodeLists lists;
        lists.generate(module.get());
        rows[i++] = lists.map();
    }
    // The one extra line is the step status. Cutting the universal length minus its header from
    // both rows leaves exactly the shared lines, so a difference in any of them is caught and the
    // last line is checked apart.
    QCOMPARE(rows[1].size(), rows[0].size() + 1);
    QCOMPARE(rows[1].mid(1, rows[0].size() - 1), rows[0].mid(1));
    QCOMPARE(rows[1].last(),
             QStringLiteral("CVal(def_Tankpid_stepstatus),CVal(0),CVal(def_Firinpid_stepstatus),CVal(0),"));
    QCOMPARE(rows[1].first(), QStringLiteral("VRC_TYPE_40TC,\t72,"));
    QCOMPARE(wordCount(rows[1].mid(1)), 72);
}

void TestPidOutputModules::pidWords_data()
{
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("direction"); // of the bound block
    QTest::addColumn<QString>("tied");
    QTest::addColumn<QStringList>("expected"); // "line index=text"
    // A bound block without a tied name gives its own direction: four times
    // the direction value, as the ladder PID's name gives it.
    QTest::newRow("block only") << true << "Soğutma"
                                << ""
                                << QStringList{"3=CVal(1),CVal(0),CVal(0),CVal(0),",
                                               "10=CVal(4*(1)),CVal(0),CVal(0),CVal(0),",
                                               "11=(I32)(&dummyvarformodules),",
                                               "21=(I32)(&plcvar.var_bit.Kaydet3),CVal(0),CVal(0),CVal(0),",
                                               "24=(I32)(&plcvar.var_Int.Durum3),",
                                               "28=DMY_Addr(),DMY_Addr(),DMY_Addr(),DMY_Addr(),"};
    QTest::newRow("block that heats")
        << true << "Isıtma"
        << "" << QStringList{"3=CVal(1),CVal(0),CVal(0),CVal(0),", "10=CVal(0),CVal(0),CVal(0),CVal(0),"};
    // The name wins over the block: this block heats and alone would give CVal(0), but with a tied
    // name the word refers to that ladder PID's own direction.
    QTest::newRow("block and name") << true << "Isıtma"
                                    << "Firin"
                                    << QStringList{
                                           "10=CVal(4*(def_Firinpid_DirectionVal)),CVal(0),CVal(0),CVal(0),"};
    QTest::newRow("name only") << false << ""
                               << "Firin"
                               << QStringList{
                                      "3=CVal(1),CVal(0),CVal(0),CVal(0),",
                                      "4=(I32)(def_Firinpid_Kats_kP_modul),(I32)(def_Firinpid_Kats_ki_modul),"
                                      "(I32)(def_Firinpid_Kats_kd_modul),(I32)(def_Firinpid_Period_modul),",
                                      "10=CVal(4*(def_Firinpid_DirectionVal)),CVal(0),CVal(0),CVal(0),",
                                      "11=#ifdef def_Firinpid_autotn_modul",
                                      "12=(I32)(def_Firinpid_autotn_modul),",
                                      "13=#else",
                                      "14=(I32)(&dummyvarformodules),",
                                      "15=#endif"};
    // A number works as a name because it is put behind "def_": def_4pid_DirectionVal is a valid C
    // identifier although it contains a digit right after the prefix.
    QTest::newRow("ladder PID by number")
        << false << ""
        << "4" << QStringList{"10=CVal(4*(def_4pid_DirectionVal)),CVal(0),CVal(0),CVal(0),"};
    // The hook still answers 333 for this name, as pidWords checks, but the hyphen would split
    // def_a-bpid_DirectionVal into two tokens. The row therefore falls back to the words of a
    // channel without a loop.
    QTest::newRow("name that is no part of a C name")
        << false << ""
        << "a-b" << QStringList{"3=CVal(0),CVal(0),CVal(0),CVal(0),", "10=CVal(0),CVal(0),CVal(0),CVal(0),"};
    QTest::newRow("neither")
        << false << ""
        << ""
        << QStringList{"1=CVal(SEN_PT100),CVal(SEN_INVALID),CVal(SEN_INVALID),CVal(SEN_INVALID),",
                       "9=(I32)(&plcvar.var_Int.Exp01_Sen0_Val_00),DMY_Addr(),DMY_Addr(),"
                       "DMY_Addr(),",
                       "3=CVal(0),CVal(0),CVal(0),CVal(0),"};
}

// Everything happens on channel 0 of a VRC-40UT with its default sensor. The block is made in
// every case but handed to the module just when the row asks for it.
void TestPidOutputModules::pidWords()
{
    QFETCH(bool, bound);
    QFETCH(QString, direction);
    QFETCH(QString, tied);
    QFETCH(QStringList, expected);
    Project project;
    auto module = makeModule(project, QStringLiteral("VRC-40UT"), 1);
    module->cl_vSecimler[0] = 1;
    Block block(3, QStringLiteral("Exp01_Sen0_Val_00"));
    block.record.cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(9)] = direction;
    if (bound)
        QVERIFY(module->cl_fPIDOperandBagla(&block.record));
    if (!tied.isEmpty())
        QCOMPARE(module->cl_fPIDOperandAdDegisti(tied, QStringLiteral("Exp01_Sen0_Val_00")), 333);
    CodeLists lists;
    lists.generate(module.get());
    // The text is split at its first equals sign: the part before it is the line index and the
    // rest is compared whole.
    for (const QString &line : expected)
        QCOMPARE(lists.map().at(line.section('=', 0, 0).toInt()), line.section('=', 1));
    // The count stays 68 in every scenario, also with a tied name, where the #ifdef lines hold two
    // alternatives for a single word.
    QCOMPARE(wordCount(lists.map().mid(1)), 68);
}

// Every module with PID outputs, on every channel a block can be bound to:
// the control direction word of the channel is the block's own direction,
// four times its value, and the other channels keep CVal(0).
void TestPidOutputModules::directionOfABoundBlock_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("word");
    for (const ClassRow &c : classes())
        for (int k = 0; k < c.channels; ++k)
            for (const char *direction : {"Soğutma", "Isıtma"}) {
                // The literals are UTF-8 with Turkish letters, so they are decoded explicitly; the
                // same text must reach the block record unchanged for the direction to be
                // recognised.
                const QString text = QString::fromUtf8(direction);
                QTest::newRow(
                    QStringLiteral("%1 channel %2 %3").arg(c.model).arg(k).arg(text).toUtf8().constData())
                    << QString::fromLatin1(c.model) << k << text
                    << (text == QStringLiteral("Soğutma") ? QStringLiteral("CVal(4*(1)),")
                                                          : QStringLiteral("CVal(0),"));
            }
}

void TestPidOutputModules::directionOfABoundBlock()
{
    QFETCH(QString, model);
    QFETCH(int, channel);
    QFETCH(QString, direction);
    QFETCH(QString, word);
    Project project;
    auto module = makeModule(project, model, 1);
    module->cl_vSecimler[channel] = 1;
    const _cl_tagtablo *table = module->cl_vTagTablolari[channel];
    QVERIFY(table);
    // The tag name is read from the module's own table, so the binding follows the naming and
    // needs no second copy of the pattern here.
    Block block(2, table->cl_oSatirlar[1]->cl_vAd);
    block.record.cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(9)] = direction;
    QVERIFY(module->cl_fPIDOperandBagla(&block.record));
    CodeLists lists;
    lists.generate(module.get());
    QString expected;
    // Four columns are expected from two-channel models as well. Channel 1 with direction value 1
    // gives CVal(0),CVal(4*(1)),CVal(0),CVal(0), in full.
    for (int k = 0; k < 4; ++k)
        expected += k == channel ? word : QStringLiteral("CVal(0),");
    // Line 10: the header, three one-line groups, four lines of gains,
    // "//Temperatures" and the temperature words come first.
    QCOMPARE(lists.map().at(8), QStringLiteral("//Temperatures"));
    QCOMPARE(lists.map().at(10), expected);
}

void TestPidOutputModules::autotuneRowsNeverShown_data()
{
    QTest::addColumn<QString>("label");
    for (const ClassRow &c : classes())
        QTest::newRow(c.model) << QString::fromLatin1(c.model);
}

// Works through the real window with the mouse, on the last channel of each model, where an error
// in the number of sections or pages would show first.
void TestPidOutputModules::autotuneRowsNeverShown()
{
    QFETCH(QString, label);
    const ClassRow &c = classOf(label);
    ConfigWindow w;
    // The RZV-396R goes in first, so the module under test is number 1 and its tags start with
    // Exp01_.
    QVERIFY(w.add(QStringLiteral("RZV-396R")));
    QVERIFY(w.add(label));
    auto *module = qobject_cast<_cl_pidCikisliModul *>(w.module(1));
    QVERIFY(module);
    const int last = c.channels - 1;
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, QStringLiteral("Sensör Giriş %1.Kanal").arg(last)));
    QCOMPARE(w.visibleBoxes().size(), 1);
    // The page has a single box, which switches the channel on; the next line confirms that the
    // click set the flag of the chosen channel and not that of channel 0.
    clickBox(w.visibleBoxes().first());
    QCOMPARE(module->cl_vSecimler[last], 1);
    const QString p = QStringLiteral("Exp01_Sen%1_").arg(last);
    // Five names for a table of seven rows: the two autotune rows are missing. The comparison
    // takes the whole list in order, so a hidden row that slipped in at any position would fail.
    QCOMPARE(w.pageNames(), (QStringList{p + "Type_01", p + "Val_01", p + "Filter_01", p + "Satus_01",
                                         "Exp01_2 Kablolu_01"}));
    QCOMPARE(w.visibleBoxes().size(), 1);
    // The sections list only the channels the module shows.
    QCOMPARE(module->cl_vBolumCombo->count(), c.channels);
}

void TestPidOutputModules::sensorTypeChosenInEitherLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("shownDefault");
    QTest::addColumn<QString>("picked");
    QTest::newRow("English") << true << "TC B type"
                             << "TC K type";
    QTest::newRow("Turkish") << false << "TC B Tipi"
                             << "TC K Tipi";
}

// Runs the same steps in both languages to separate what the user reads from what the project
// stores: the cell and its list change with the language, the stored key and the generated
// constant do not.
void TestPidOutputModules::sensorTypeChosenInEitherLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, shownDefault);
    QFETCH(QString, picked);
    // The program started with the language chosen.
    std::unique_ptr<test::EnglishInstalled> catalogue;
    if (english) {
        catalogue = std::make_unique<test::EnglishInstalled>();
        QVERIFY(catalogue->isLoaded());
    }
    const int language = cl_oGlobalEnv->cl_vLngIndex;
    cl_oGlobalEnv->cl_vLngIndex = english ? 1 : 0;
    // Puts the global language index back also when a check fails and leaves the function early,
    // so later tests do not inherit the English setting. It is declared before the window and
    // therefore runs after the window is gone.
    const auto restore = qScopeGuard([language] { cl_oGlobalEnv->cl_vLngIndex = language; });

    // A new project's VRC-40TC, its first channel switched on with its box.
    ConfigWindow w;
    QVERIFY(w.add(QStringLiteral("RZV-396R")));
    QVERIFY(w.add(QStringLiteral("VRC-40TC")));
    _clmodulbase *module = w.module(1);
    QVERIFY(module);
    QCOMPARE(w.visibleBoxes().size(), 1);
    clickBox(w.visibleBoxes().first());
    QCOMPARE(module->cl_vSecimler[0], 1);
    QTableView *view = w.page();
    QVERIFY(view);

    // The sensor type reads in the language shown, and builds as it stands.
    const QModelIndex type = view->model()->index(0, 1);
    QCOMPARE(type.data().toString(), shownDefault);
    CodeLists lists;
    lists.generate(module);
    QVERIFY2(buildErrors(module).isEmpty(), qPrintable(buildErrors(module).join('\n')));
    QVERIFY(lists.map().at(1).startsWith(QStringLiteral("CVal(SEN_TC_B),")));

    // The cell's list offers the types in the same words, the one the cell
    // shows chosen; another picked with the mouse builds too.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(type).center());
    QComboBox *combo = nullptr;
    // The list appears as an editor inside the table after the click, perhaps not at once, so the
    // test waits until it exists and stops here if it does not come.
    QVERIFY(QTest::qWaitFor([&] { return (combo = view->viewport()->findChild<QComboBox *>()) != nullptr; }));
    QCOMPARE(combo->currentText(), shownDefault);
    QVERIFY(pickWithMouse(combo, picked));
    QTest::keyClick(combo, Qt::Key_Return);
    // Repeats the comparison until it holds or the time runs out, because the value may reach the
    // table model a little after the key press.
    QTRY_COMPARE(view->model()->index(0, 1).data().toString(), picked);
    // The project keeps the type by its key, in either language.
    QCOMPARE(module->cl_vTagTablolari[0]->cl_oSatirlar[0]->cl_vDeger, QStringLiteral("TC K Tipi"));
    CodeLists again;
    again.generate(module);
    QVERIFY2(buildErrors(module).isEmpty(), qPrintable(buildErrors(module).join('\n')));
    QVERIFY(again.map().at(1).startsWith(QStringLiteral("CVal(SEN_TC_K),")));
}

void TestPidOutputModules::hiddenRowsAreOperands()
{
    // Added by the user, the module's autotune rows become operands of the
    // project like its visible rows, hidden.
    Konfig k;
    // The two calls return the positions 0 and 1, and the second is the number in the Exp01 tags
    // looked up below.
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("RZV-396R"), 25), 0);
    QCOMPARE(k.konfig.cl_fModulEkle(QStringLiteral("VRC-40UT"), 25), 1);
    k.konfig.cl_fOperandDatalarUpdtae();
    _cl_operandDataDeger *tune =
        k.project.manager.cl_fFindOperand(QStringLiteral("Exp01_Sen0_autotunemodulu_00"));
    _cl_operandDataDeger *state =
        k.project.manager.cl_fFindOperand(QStringLiteral("Exp01_Sen3_autotunestaus_00"));
    // Both pointers are checked before they are used; a missing operand would otherwise end the
    // whole test program instead of failing this test.
    QVERIFY(tune && state);
    QCOMPARE(tune->cl_vDataType, QStringLiteral("Integer"));
    QVERIFY(tune->cl_vHidden && state->cl_vHidden);
    _cl_operandDataDeger *value = k.project.manager.cl_fFindOperand(QStringLiteral("Exp01_Sen0_Val_00"));
    QVERIFY(value && !value->cl_vHidden);
}

void TestPidOutputModules::drawingRecords_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<QStringList>("shown");
    // How many times the drawing asks whether a tag is used. It follows the tables built, not the
    // channels shown, so VRC-20UT asks 4 times and VRC-20TC twice.
    QTest::addColumn<int>("questions");
    QTest::newRow("40UT, nothing used") << "VRC-40UT" << QList<int>{} << QStringList{} << 4;
    // Channel 3 is marked as used in the project, but this model has two tables, so just channel 1
    // appears in the drawing.
    QTest::newRow("20TC, channels 1 and 3 used")
        << "VRC-20TC" << QList<int>{1, 3}
        << QStringList{"Ch1_TC=", "chTCtip1=TC B Tipi", "ch_val_1=", "chval_1=Exp01_Sen1_Val_00"} << 2;
    QTest::newRow("40PT, channel 3 used")
        << "VRC-40PT" << QList<int>{3}
        << QStringList{"Ch3_PT2Kablo=", "ch2kablo_tip3=PT100", "ch_val_3=", "chval_3=Exp01_Sen3_Val_00"} << 4;
    // Table 3 of this model is not saved and keeps its base name, so the text shown is Sen3_Val
    // and not a numbered tag.
    QTest::newRow("20UT asks about all four tables")
        << "VRC-20UT" << QList<int>{3}
        << QStringList{"Ch3_PT2Kablo=", "ch2kablo_tip3=PT100", "ch_val_3=", "chval_3=Sen3_Val"} << 4;
}

// Marks value tags as used in the project, lets the module make its drawing and then checks both
// halves of the result, the entries shown and those still hidden.
void TestPidOutputModules::drawingRecords()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, used);
    QFETCH(QStringList, shown);
    QFETCH(int, questions);
    UsedProject project;
    auto module = makeModule(project, model, 1);
    // Saved tables give their real tag name. For a channel beyond them the numbered form is
    // inserted, which on VRC-20UT matches no tag; the plain Sen3_Val added below is what makes
    // that channel appear.
    for (int k : used)
        project.used.insert(k < module->cl_vTagTabloSayisi ? cell(*module, k, 1)->cl_vAd
                                                           : QStringLiteral("Exp01_Sen%1_Val_00").arg(k));
    if (model == QLatin1String("VRC-20UT"))
        project.used.insert(QStringLiteral("Sen3_Val"));
    // The caller owns the drawing it gets back, and the smart pointer frees it on each way out,
    // including a failed check.
    std::unique_ptr<_cl_elektrikcizim> drawing(module->cl_fElektrikCizim());
    QCOMPARE(drawing->cl_vDrawingFile,
             QCoreApplication::applicationDirPath() + QStringLiteral("/electricaldrawings/vrc-40u.svg"));
    QCOMPARE(drawingEntries(*drawing, 1), shown);
    QStringList stillHidden = allHidden();
    // An id that is shown must not be hidden as well. Entries have the form id=text and the id is
    // cut out: of the four entries for 20TC, Ch1_TC and ch_val_1 are in the hidden list and go,
    // while the two label ids were never in it. That leaves 28 - 2 = 26.
    for (const QString &entry : shown)
        stillHidden.removeAll(entry.section('=', 0, 0));
    QCOMPARE(drawingEntries(*drawing, 0), stillHidden);
    QCOMPARE(project.questions, questions);
}

void TestPidOutputModules::rowExamples_data()
{
    // Each case as a user sets it up in slot 1 of a new project, and the
    // lines of the row it must give, as "index=line" (the whole line) or
    // "index^words" (the line begins with these words: the channel's own
    // column of a group). Setup steps: "on k", "type k=text", "filter k=text",
    // "name k=text" (a ladder PID tied to channel k), "heating k=number"
    // (a heating PID block of the panel bound to channel k).
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("lines");
    // Checked before any line, because the indexes depend on it. The universal row has 29 lines
    // and the step status makes it 30. A tied name adds 8: its autotune word and its tune status
    // word each grow from one line to five.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("errors"); // build errors the module registers
    QTest::newRow("20UT all off: its own first line")
        << "VRC-20UT" << QStringList{}
        << QStringList{"0=VRC_TYPE_20UT,\t68,",
                       "1=CVal(SEN_INVALID),CVal(SEN_INVALID),CVal(SEN_INVALID),CVal(SEN_INVALID),",
                       "4=DMY_Addr(),            DMY_Addr(),            DMY_Addr(),            DMY_Addr(),",
                       "28=DMY_Addr(),DMY_Addr(),DMY_Addr(),DMY_Addr(),"}
        << 29 << 0;
    QTest::newRow("channel 0 PT100, filter 1")
        << "VRC-40UT" << QStringList{"on 0", "type 0=PT100", "filter 0=1"}
        << QStringList{"1^CVal(SEN_PT100),", "2^CVal(1),", "9^(I32)(&plcvar.var_Int.Exp01_Sen0_Val_00),",
                       "20^(I32)(&plcvar.var_Int.Exp01_Sen0_Satus_00),"}
        << 29 << 0;
    QTest::newRow("a PID name without a bound block")
        << "VRC-40UT" << QStringList{"on 0", "name 0=Firin"}
        << QStringList{"3^CVal(1),",
                       "4=(I32)(def_Firinpid_Kats_kP_modul),(I32)(def_Firinpid_Kats_ki_modul),"
                       "(I32)(def_Firinpid_Kats_kd_modul),(I32)(def_Firinpid_Period_modul),",
                       "10^CVal(4*(def_Firinpid_DirectionVal)),",
                       "11=#ifdef def_Firinpid_autotn_modul",
                       "12=(I32)(def_Firinpid_autotn_modul),",
                       "13=#else",
                       "14=(I32)(&dummyvarformodules),",
                       "15=#endif",
                       "25^(I32)(def_Firinpid_guncelle_modul),",
                       "26^(I32)(def_Firinpid_SetOperand_modul),",
                       "27^(I32)(def_Firinpid_OutOperand_modul),",
                       "28=#ifdef def_Firinpid_TunseStatus_modul",
                       "29=(I32)(def_Firinpid_TunseStatus_modul),",
                       "30=#else",
                       "31=(I32)(&dummyvarformodules),",
                       "32=#endif",
                       "36^(I32)(def_Firinpid_OutTip_modul),"}
        << 37 << 0;
    QTest::newRow("a bound block without a name")
        << "VRC-40UT" << QStringList{"on 0", "heating 0=3"}
        << QStringList{"3^CVal(1),",
                       "4=(I32)(&plcvar.var_float.Kp3),(I32)(&plcvar.var_float.Ki3),(I32)(&plcvar.var_float."
                       "Kd3),"
                       "(I32)(&plcvar.var_Int.Periyot3),",
                       "10^CVal(0),",
                       "11=(I32)(&dummyvarformodules),",
                       "21^(I32)(&plcvar.var_bit.Kaydet3),",
                       "22^(I32)(&plcvar.var_Int.SetDeger3),",
                       "23^(I32)(&plcvar.pidPureOut3),",
                       "24=(I32)(&plcvar.var_Int.Durum3),",
                       "28^DMY_Addr(),"}
        << 29 << 0;
    QTest::newRow("on, neither a block nor a name")
        << "VRC-40UT" << QStringList{"on 1", "type 1=Ohm Tipi", "filter 1=4"}
        << QStringList{"1=CVal(SEN_INVALID),CVal(SEN_OHM),CVal(SEN_INVALID),CVal(SEN_INVALID),",
                       "2=CVal(0),CVal(4),CVal(0),CVal(0),",
                       "3=CVal(0),CVal(0),CVal(0),CVal(0),",
                       "5=DMY_Addr(),            DMY_Addr(),            DMY_Addr(),            DMY_Addr(),",
                       "9=DMY_Addr(),(I32)(&plcvar.var_Int.Exp01_Sen1_Val_00),DMY_Addr(),DMY_Addr(),",
                       "10=CVal(0),CVal(0),CVal(0),CVal(0),",
                       "12=(I32)(&dummyvarformodules),",
                       "20=DMY_Addr(),(I32)(&plcvar.var_Int.Exp01_Sen1_Satus_00),DMY_Addr(),DMY_Addr(),",
                       "21=CVal(0),CVal(0),CVal(0),CVal(0),",
                       "22=DMY_Addr(),DMY_Addr(),DMY_Addr(),DMY_Addr(),",
                       "23=DMY_Addr(),DMY_Addr(),DMY_Addr(),DMY_Addr(),",
                       "25=(I32)(&dummyvarformodules),",
                       "28=DMY_Addr(),DMY_Addr(),DMY_Addr(),DMY_Addr(),"}
        << 29 << 0;
    QTest::newRow("40TC all off: one more line of step status")
        << "VRC-40TC" << QStringList{}
        << QStringList{"0=VRC_TYPE_40TC,\t72,", "29=CVal(0),CVal(0),CVal(0),CVal(0),"} << 30 << 0;
    QTest::newRow("thermocouple channel TC K, filter 10")
        << "VRC-40TC" << QStringList{"on 0", "type 0=TC K Tipi", "filter 0=10"}
        << QStringList{"1^CVal(SEN_TC_K),", "2^CVal(10),"} << 30 << 0;
    QTest::newRow("40PT channel PT1000")
        << "VRC-40PT" << QStringList{"on 2", "type 2=PT1000"}
        << QStringList{"1=CVal(SEN_INVALID),CVal(SEN_INVALID),CVal(SEN_PT1000),CVal(SEN_INVALID),"} << 30
        << 0;
    // Steps run in the order written, and "off k" is a step as well. The name is tied while the
    // channel is on and outlives the switching off, so the last line still has its step status: 30
    // + 8 = 38 lines, index 37.
    QTest::newRow("tied name on a channel that is off")
        << "VRC-40TC" << QStringList{"on 3", "name 3=Kazan", "off 3"}
        << QStringList{"37=CVal(0),CVal(0),CVal(0),CVal(def_Kazanpid_stepstatus),"} << 38 << 0;
    // A sensor value that is no key of the module's sensor map (saved under
    // another interface language) would give an empty constant: the column
    // keeps the invalid sensor's word and the build stops on a finding that
    // names the module and the channel.
    QTest::newRow("a sensor value the map does not know")
        << "VRC-40UT" << QStringList{"on 0", "type 0=TC Q Tipi"}
        << QStringList{"1=CVal(SEN_INVALID),CVal(SEN_INVALID),CVal(SEN_INVALID),CVal(SEN_INVALID),"} << 29
        << 1;
}

// Interprets the setup steps against one module and then checks the row line by line. An unknown
// step fails the case, so a misspelt one cannot be skipped unnoticed.
void TestPidOutputModules::rowExamples()
{
    QFETCH(QString, model);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, lines);
    QFETCH(int, lineCount);
    QFETCH(int, errors);
    Project project;
    auto module = makeModule(project, model, 1);
    // A list and not a vector: the module keeps the address of each bound record, and adding to a
    // list leaves the earlier elements where they are, while a growing vector would move them.
    std::list<Block> blocks;
    module->cl_fPIDBaglantiTemizle();
    for (const QString &step : setup) {
        const QString verb = step.section(' ', 0, 0);
        // The step is cut at its first space and then at its first equals sign, so values may
        // contain spaces: "type 0=TC K Tipi" gives the verb type, channel 0 and the value "TC K
        // Tipi". For "on 0" the value is empty and not used.
        const QString rest = step.section(' ', 1);
        const int k = rest.section('=', 0, 0).toInt();
        const QString value = rest.section('=', 1);
        const QString processValue = QStringLiteral("Exp01_Sen%1_Val_00").arg(k);
        if (verb == QLatin1String("on") || verb == QLatin1String("off"))
            module->cl_vSecimler[k] = verb == QLatin1String("on") ? 1 : 0;
        else if (verb == QLatin1String("type"))
            cell(*module, k, 0)->cl_vDeger = value;
        else if (verb == QLatin1String("filter"))
            cell(*module, k, 2)->cl_vDeger = value;
        else if (verb == QLatin1String("name"))
            QCOMPARE(module->cl_fPIDOperandAdDegisti(value, processValue), 333);
        else if (verb == QLatin1String("heating")) {
            // The value is the block number here, so "heating 0=3" makes a block with operands
            // Kp3, Ki3 and so on and binds it to channel 0. Its direction is changed before the
            // binding.
            blocks.emplace_back(value.toInt(), processValue);
            blocks.back().record.cl_vParamText[_cl_pidBlockInfo::cl_fPowerOnPosition(9)] =
                QStringLiteral("Isıtma");
            QVERIFY(module->cl_fPIDOperandBagla(&blocks.back().record));
        } else
            QFAIL(qPrintable("unknown step " + step));
    }
    CodeLists lists;
    lists.generate(module.get());
    const QStringList row = lists.map();
    QCOMPARE(row.size(), lineCount);
    for (const QString &line : lines) {
        // The first of the two marks splits the line and also chooses the kind of comparison, so a
        // later equals sign or caret in the expected text does no harm.
        const int mark = line.indexOf(QRegularExpression(QStringLiteral("[=^]")));
        const int index = line.left(mark).toInt();
        const QString text = line.mid(mark + 1);
        // Guards the access below: an index past the end is reported with the expected line
        // instead of reading outside the list.
        QVERIFY2(index < row.size(), qPrintable(line));
        if (line.at(mark) == QLatin1Char('='))
            QCOMPARE(row.at(index), text);
        else
            QVERIFY2(row.at(index).startsWith(text), qPrintable(row.at(index) + " / " + text));
    }
    // Holds for every case, also for the unknown sensor: the invalid sensor's word takes the
    // column, so the row keeps its length and the columns after it keep their places.
    QCOMPARE(wordCount(row.mid(1)), classOf(model).words);
    QCOMPARE(buildErrors(module.get()).size(), errors);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included below it, after the full declaration.
LUMERA_TEST_MAIN(TestPidOutputModules)
#include "tst_pidoutputmodules.moc"

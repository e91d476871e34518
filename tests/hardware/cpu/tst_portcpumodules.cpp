// The CPUs with serial ports (the eight RZV models and the RLQ-244L) as the
// configuration makes, reads, upgrades and prints them: what each model builds
// at the current format and at an old one (tables, sections, instruction
// groups, flags), their rows, the default section, the configuration upgrade
// from every older format, the module's record in the project stream, the
// configuration's questions about the CPU, and the electrical drawings with
// their template.
#include "core/elektrikcizim.h"
#include "hardware/cpu/rlq244lv2.h"
#include "hardware/cpu/vrc386r.h"
#include "hardware/elektrikbaski.h"
#include "tests/hardware/cpu/cpufixture.h"
#include "tests/hardware/cpu/drawingchecks.h"

#include <QDataStream>
#include <QPainter>
#include <QSignalSpy>
#include <QXmlStreamReader>

using namespace lumera;
using namespace lumera::test;

namespace {

// Lists the base names of one table in row order. A negative table number, which the modules use
// for a table they lack, gives an empty list, so a test that asks for such a table fails on the
// comparison instead of reading outside the array.
QStringList baseNames(const _clmodulbase *module, int table)
{
    QStringList names;
    const _cl_tagtablo *records = table >= 0 ? module->cl_vTagTablolari[table] : nullptr;
    // The loop condition also guards the pointer: with no table, records is null and the body is
    // not entered.
    for (int r = 0; records && r < records->cl_vSatirSayisi; ++r)
        names << records->cl_oSatirlar[r]->cl_vTemelAd;
    return names;
}

// Every row of every table as "table/row base=name:value", the state the
// project stream keeps and the upgrade changes.
QStringList allRows(const _clmodulbase *module)
{
    // The position is part of each text, so a row that is inserted, doubled or moved changes the
    // texts of the rows after it too. On an RLQ-244L whose first port is set to 19200 baud, table
    // 8, row 1 reads "8/1 COM1_Baud=CPU_COM1_Baud:19200".
    QStringList rows;
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
        const _cl_tagtablo *records = module->cl_vTagTablolari[t];
        for (int r = 0; r < records->cl_vSatirSayisi; ++r) {
            const _cl_tagitem *row = records->cl_oSatirlar[r];
            // The three texts go into one arg call, which fills %3, %4 and %5 in a single pass.
            // With separate calls, a name or value that itself holds a marker such as %5 would be
            // filled in by the next call.
            rows << QStringLiteral("%1/%2 %3=%4:%5")
                        .arg(t)
                        .arg(r)
                        .arg(row->cl_vTemelAd, row->cl_vAd, row->cl_vDeger);
        }
    }
    return rows;
}

// The instruction groups each RZV model starts with, at both formats tested. The order counts,
// because the tests compare whole lists; the model's own groups are appended after these.
const QStringList baseGroups{"Timer1", "PID1",   "Counter", "Dizin",  "HSC",
                             "Mat2",   "mat1_1", "system1", "system2"};

// The record the RZV drawing should give: the ids hidden first, then the
// shown ones (the last entry of an id wins).
QStringList expectedRzvEntries(const QString &model, const QList<QPair<QString, QString>> &shown)
{
    // The map sorts by id and keeps one value for each, so the list comes out in id order whatever
    // the order of the insertions. An entry is "id=text/1" when shown and "id=/0" when hidden:
    // {"di6", "CPU_IP6"} becomes "di6=CPU_IP6/1", and an unused input 6 leaves "ip6=/0".
    QMap<QString, QString> map;
    // These are the ids the record must name even when nothing is drawn at them. Labels such as
    // di6 or enc_a_ch1 are not among them: they appear in the record only together with the symbol
    // they belong to.
    const QStringList hidden = range("enkoder", 0, 2) + range("enkoder_ab_", 0, 2) +
                               QStringList{"analoggiris", "analogout"} + range("ip", 0, 8) +
                               range("qp", 0, 5) + QStringList{"qp_2345_com", "aovolt", "cpuad"};
    for (const QString &id : hidden)
        map.insert(id, QStringLiteral("/0"));
    // This replaces the hidden entry made for cpuad just above, so it has to come after that loop.
    // The model name stands under two ids, both shown for every RZV model.
    map.insert(QStringLiteral("cpuad"), model + QStringLiteral("/1"));
    map.insert(QStringLiteral("cpumodelad"), model + QStringLiteral("/1"));
    // Runs last so that a shown id overwrites its hidden entry. For {"ip6", ""} the value changes
    // from "/0" to "/1", the text before the slash staying empty.
    for (const auto &entry : shown)
        map.insert(entry.first, entry.second + QStringLiteral("/1"));
    QStringList list;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        list << it.key() + QLatin1Char('=') + it.value();
    return list;
}

// Answers the editor's question whether the program uses an operand.

} // namespace

// Qt Test pairs each slot with the slot of the same name plus "_data" and runs it once for every
// row added there; a slot without such a partner runs once. A renamed test therefore needs its
// data slot renamed with it, or its QFETCH calls find no data.
class TestPortCpuModules : public QObject
{
    Q_OBJECT

private slots:
    void rzvModels_data();
    void rzvModels();
    void rows_data();
    void rows();
    void upgradeFromEveryVersion_data();
    void upgradeFromEveryVersion();
    void upgradeAfterALowerVersion();
    void oldProjectGainsTheLaterRows();
    void moduleRecordRoundTrip_data();
    void moduleRecordRoundTrip();
    void configurationQuestions_data();
    void configurationQuestions();
    void rlq244lConstruction();
    void drawingEntries_data();
    void drawingEntries();
    void drawingTemplate();
    void drawingPrintsUsedTerminals();
};

// Builds the expectation for sixteen modules: four models, each as R and T, each at format 25 and
// at format 7. The values are worked out from a few properties of the model, so a new model needs
// one more line in the models table and, if it brings its own tables, a change to the count.
void TestPortCpuModules::rzvModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("flags"); // clock, analog, high-speed, log, two message flags, remote access
    QTest::addColumn<int>("tables");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("groups");        // as the constructor writes them
    QTest::addColumn<QStringList>("defaultGroups"); // as the default section writes them

    // The section titles are compared as whole lists, so both their spelling and their order are
    // part of the expectation. The first five are common to the eight models.
    const QStringList digital{"Dijital Girişler", "Dijital Çıkışlar", "HSC Grup 0", "HSC Grup 1",
                              "HSC Grup 2"};
    const QStringList pulses{"HSO Grup 0", "HSO Grup 1", "HSO Grup 2"};
    const QStringList analog{"Analog giriş", "Analog çıkış"};
    const QStringList ports{"COM1 RS232", "COM2 RS485", "Özel adresler"};
    // The T variants name the same three pulse groups in two orders: the constructor puts HSOBASE
    // before HSOTAKIP, the default section puts it after. Sharing one list for both would make one
    // of the two comparisons fail.
    const QStringList ctorT{"HSO", "HSOBASE", "HSOTAKIP"};
    const QStringList defaultT{"HSO", "HSOTAKIP", "HSOBASE"};
    // The extra groups of a module made at format 7. They go between the common groups and the
    // model's own and are not merged with them, so a name can stand twice: an RZV-396R at format 7
    // lists Analog and RTC once from here and once from its model.
    const QStringList old{"HSO", "HSOBASE", "Analog", "RTC"};
    struct Model
    {
        const char *name;
        QStringList groups;
        bool analog, clock, network, log;
    };
    const Model models[] = {
        {"196", {"Analog"}, false, false, false, false},
        {"296", {"Analog"}, true, false, false, false},
        {"396", {"Analog", "RTC", "MES"}, true, true, true, false},
        {"496", {"Analog", "RTC", "LogKomutlar", "MES"}, true, true, true, true},
    };
    for (const Model &m : models) {
        for (const char *variant : {"R", "T"}) {
            const QString model =
                QStringLiteral("RZV-%1%2").arg(QLatin1String(m.name), QLatin1String(variant));
            // The variant letter decides the pulse outputs at the current format, and at both
            // formats whether the three T groups are appended.
            const bool t = *variant == 'T';
            for (const int version : {25, 7}) {
                // Up to format 7 a module gets the pulse, clock and analog parts whatever its
                // model, which is why the next line ORs this into all three. The network and log
                // properties do not depend on the format.
                const bool early = version <= 7;
                const bool fast = t || early, clock = m.clock || early, analogs = m.analog || early;
                // The sections are appended in the order the module must show them, the optional
                // ones between the counters and the ports. An RZV-196R at format 25 ends with
                // eight sections, an RZV-496T with sixteen.
                QStringList sections = digital;
                if (fast)
                    sections << pulses;
                if (clock)
                    sections << QStringLiteral("RTC");
                if (analogs)
                    sections << analog;
                // Sections and tables do not run in step here. The Ethernet and server sections
                // appear only on the 396 and 496 models, and there even at format 7, while the
                // table count takes in an Ethernet table for every model and a server table for
                // every model at format 25.
                if (m.network)
                    sections << QStringLiteral("Ethernet");
                sections << ports;
                if (m.network)
                    sections << QStringLiteral("WQD Server");
                // Common groups first, then the old-format extras, then the model's own. The T
                // groups follow when the row is added, because that is the only place where the
                // constructor's list and the default section's list differ.
                const QStringList first = baseGroups + (early ? old : QStringList()) + m.groups;
                // Inputs, outputs, three counter groups, two ports, Ethernet,
                // special addresses; the optional tables; the server table
                // from format 21.
                const int tables = 9 + (fast ? 3 : 0) + (analogs ? 2 : 0) + (clock ? 1 : 0) + (early ? 0 : 1);
                // Worked out, the RZV-196R at 25 has 9 + 1 = 10 tables, the RZV-496T at 25 has 9 +
                // 3 + 2 + 1 + 1 = 16, and every model at 7 has 9 + 3 + 2 + 1 = 15. The flags list
                // follows the order given at its column, with remote access always expected to be
                // 1.
                QTest::addRow("%s at %d", qPrintable(model), version)
                    << model << version << QList<int>{clock, analogs, fast, m.log, m.network, m.network, 1}
                    << tables << sections << first + (t ? ctorT : QStringList())
                    << first + (t ? defaultT : QStringList());
            }
        }
    }
}

void TestPortCpuModules::rzvModels()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(QList<int>, flags);
    QFETCH(int, tables);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, defaultGroups);

    // The project owns the configuration and the manager that the module writes its groups into,
    // so it has to stay alive for the whole test. The add call returns null when no module of the
    // requested class was made, hence the check before the first use.
    CpuProject p;
    auto *cpu = p.add<_vrc386r>(model, version);
    QVERIFY(cpu);
    QCOMPARE(cpu->cl_vCPUTipKodu, 0);
    QCOMPARE(cpu->cl_vCPUIsareti, 500);
    QCOMPARE(cpu->cl_vTagTabloSayisi, tables);
    QCOMPARE(cpu->cl_vBolumler, sections);
    // The comparison is exact in order and in repeated names, so it shows that the constructor
    // wrote each group just as often as expected, including the double entries at format 7.
    QCOMPARE(p.project.manager.cl_vEnabledTags, groups);
    QCOMPARE(int(p.project.manager.cl_vCpuConfigured), 1);
    // The seven flags come from two places, an array indexed by constants and three single fields.
    // They are gathered into one list in the order of the flags column; changing that order here
    // means changing it in the data too.
    QCOMPARE(
        (QList<int>{cpu->cl_vSinifBayraklari[cl_cRtcBayragi], cpu->cl_vSinifBayraklari[cl_cAnalogBayragi],
                    cpu->cl_vSinifBayraklari[cl_cHizliBayragi], cpu->cl_vCPUBayrak3, cpu->cl_vCPUBayrak1,
                    cpu->cl_vCPUBayrak2, cpu->cl_vSinifBayraklari[cl_cUzakErisimBayragi]}),
        flags);
    QCOMPARE(cpu->cl_vSecimSayisi, 9);
    QCOMPARE(cpu->cl_vRevizyonlar, QStringList{"HWR:R01 / SWR:V01"});
    QCOMPARE(cpu->cl_oCerceve.cl_vResim, QStringLiteral("_vrc386r.bmp"));
    // Right after construction both version fields hold the requested format. They part later: an
    // upgrade raises cl_vVersiyon, while cl_vOlusturmaVersiyonu keeps the format the module was
    // made at.
    QCOMPARE(cpu->cl_vOlusturmaVersiyonu, version);
    QCOMPARE(cpu->cl_vVersiyon, version);
    // The server table is the last one and starts with remote access on.
    QCOMPARE(cpu->cl_vServerTablo, version >= 21 ? tables - 1 : -1);
    // The special addresses are last until the server table is appended behind them. For the
    // RZV-496T at 25, with 16 tables, they are table 14 and the server is table 15; at format 7,
    // with 15 tables, they are table 14 and the server index is -1.
    QCOMPARE(cpu->cl_vOzelAdresTablo, version >= 21 ? tables - 2 : tables - 1);
    QCOMPARE(cpu->cl_vSecimler[_vrc386r::cl_cUzakErisimSecimi], version >= 21 ? 1 : 0);
    // With the next check this fixes three neighbouring indices: COM1, COM2, Ethernet. It holds
    // for each model and format, whatever optional tables stand before them.
    QCOMPARE(cpu->cl_vEthernetTablo, cpu->cl_vCom2Tablo + 1);
    QCOMPARE(cpu->cl_vCom2Tablo, cpu->cl_vCom1Tablo + 1);
    // Every table has its three headers and the CPU's prefix, and every
    // operand is named after it.
    for (int t = 0; t < tables; ++t) {
        // The project's module prefix and the fixed headers are set table by table, so the loop
        // goes through all tables and would show an optional one that was left out of the naming
        // step.
        QCOMPARE(cpu->cl_vTagTablolari[t]->cl_vBasliklar.mid(0, 2), (QStringList{"Açıklama", "Etiket"}));
        QCOMPARE(cpu->cl_vTagTablolari[t]->cl_vOnek, QStringLiteral("CPU"));
        for (int r = 0; r < cpu->cl_vTagTablolari[t]->cl_vSatirSayisi; ++r)
            QVERIFY2(cpu->cl_vTagTablolari[t]->cl_oSatirlar[r]->cl_vAd.startsWith(QLatin1String("CPU_")),
                     qPrintable(cpu->cl_vTagTablolari[t]->cl_oSatirlar[r]->cl_vAd));
    }
    // The lists of both ports and of the five Ethernet devices; the device
    // network address column came with format 19.
    for (int place = 0; place < 2; ++place)
        QCOMPARE(cpu->cl_vModbusListeleri[place]->cl_vBasliklar.size(), 8);
    // Each list must carry its own place as cl_vTabloNo, and the number of headers depends on the
    // format the module was made at: seven below 19, eight from 19 on.
    for (int device = 0; device < 5; ++device) {
        QCOMPARE(cpu->cl_vEthernetListeleri[device]->cl_vTabloNo, device);
        QCOMPARE(cpu->cl_vEthernetListeleri[device]->cl_vBasliklar.size(), version >= 19 ? 8 : 7);
    }

    // Selecting the module writes the groups again in the default section's
    // order, but leaves the project's CPU flag alone.
    p.project.manager.cl_vCpuConfigured = 0;
    // A group that no RZV module writes stands in the list beforehand. If the default section
    // appended to the list instead of replacing it, PIDRLQ would still be there and the comparison
    // would fail.
    p.project.manager.cl_vEnabledTags = QStringList{"PIDRLQ"};
    // A wrong count is set on purpose, so that the 9 found afterwards can only come from the
    // default section and not from the constructor.
    cpu->cl_vSecimSayisi = 3;
    cpu->cl_fVarsayilanBolum();
    QCOMPARE(p.project.manager.cl_vEnabledTags, defaultGroups);
    QCOMPARE(int(p.project.manager.cl_vCpuConfigured), 0);
    QCOMPARE(cpu->cl_vSecimSayisi, 9);
    // The second call must leave the same list. An implementation that adds without clearing would
    // pass a single check on an empty list but double the groups here.
    cpu->cl_fVarsayilanBolum();
    QCOMPARE(p.project.manager.cl_vEnabledTags, defaultGroups);
}

// Each data row describes one table row of a module at the current format: nine texts and nine
// numbers, in the order the test reads them from the row. Both lists must always have nine
// entries, with an empty text where a row has nothing to give, or the comparison fails on its
// length.
void TestPortCpuModules::rows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("baseName");
    // name, description, default, min, max, C expression, data type, options, codes
    QTest::addColumn<QStringList>("texts");
    // editor, name editable, text flag, range check, setting value, address,
    // active, project operand, Modbus
    QTest::addColumn<QList<int>>("numbers");

    // The one case here with the setting-value number at 1. The row is of type Bit and yet has a
    // range of 0 to 254 with a default of 10: the range belongs to the value typed in the row, not
    // to the state of the operand.
    QTest::newRow("RZV input") << "RZV-196R"
                               << "IP8" << QStringList{"CPU_IP8",    "IP 8", "10", "0", "254",
                                                       "mem->IP[8]", "Bit",  "",   ""}
                               << QList<int>{101, 1, 1, 1, 1, 8, 1, 1, 0};
    QTest::newRow("RZV output") << "RZV-196R"
                                << "QP5" << QStringList{"CPU_QP5",    "QP 5", "Off",    "", "",
                                                        "mem->QP[5]", "Bit",  "Off|On", ""}
                                << QList<int>{100, 1, 1, 1, 0, 285, 1, 1, 0};
    // The choice between pnp and npn belongs to the whole input table and is no operand of the
    // program, so the project-operand number is 0 and the C expression stays empty. The drawing
    // tests read its value to decide the polarity signs.
    QTest::newRow("RZV input type") << "RZV-196R"
                                    << "pnp" << QStringList{"CPU_pnp", "Giriş tipi", "pnp",     "", "",
                                                            "",        "Bit",        "pnp|npn", ""}
                                    << QList<int>{100, 0, 1, 0, 0, -1, 1, 0, 0};
    // The codes themselves contain the same bar that joins them here, so the semicolon is what
    // shows where one ends. Read that way there are six codes for six choices: the first is
    // ENC_IN_A|ENC_IN_B|ENC_DIR_AB; and the last is ENC_IN_B; alone. A new choice needs a code at
    // the same position.
    QTest::newRow("RZV counter type")
        << "RZV-196R"
        << "HSC1_Type"
        << QStringList{"CPU_HSC1_Type",
                       "Giriş sayma tipi",
                       "Encoder A,B",
                       "",
                       "",
                       "",
                       "Integer",
                       "Encoder A,B|Encoder B,A|Encoder A,B,Z|Encoder B,A,Z|Tek kanal A|Tek kanal B",
                       "ENC_IN_A|ENC_IN_B|ENC_DIR_AB;|ENC_IN_A|ENC_IN_B|ENC_DIR_BA;|ENC_IN_A|ENC_IN_B|ENC_IN_"
                       "Z|"
                       "ENC_DIR_AB;|ENC_IN_A|ENC_IN_B|ENC_IN_Z|ENC_DIR_BA;|ENC_IN_A;|ENC_IN_B;"}
        << QList<int>{100, 0, 1, 0, 0, -1, 1, 1, 0};
    // The counter and pulse cases use T models from here on. The pulse rows need one, because an R
    // model has no pulse tables at the current format.
    QTest::newRow("RZV counter period")
        << "RZV-196T"
        << "HSC2_FreqPer"
        << QStringList{"CPU_HSC2_FreqPer", "Hesap periyodu (ms)", "1", "0", "10000", "", "Integer", "", ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    QTest::newRow("RZV pulse total")
        << "RZV-196T"
        << "HSO1_toplamPuls"
        << QStringList{"CPU_HSO1_toplamPuls", "HSO Toplam puls adedi", "0", "", "", "", "Integer", "", ""}
        << QList<int>{99, 1, 0, 0, 0, -1, 1, 1, 1};
    QTest::newRow("RZV pulse reset") << "RZV-196T"
                                     << "HSO2_ResetPulsCounter" << QStringList{"CPU_HSO2_ResetPulsCounter",
                                                                               "HSO puls sayacı sıfırla",
                                                                               "0",
                                                                               "",
                                                                               "",
                                                                               "SB[52]",
                                                                               "Bit",
                                                                               "",
                                                                               ""}
                                     << QList<int>{99, 1, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("RZV pulse frequency") << "RZV-296T"
                                         << "HSO0_anlikFrekans" << QStringList{"CPU_HSO0_anlikFrekans",
                                                                               "HSO anlık frekans değeri",
                                                                               "0",
                                                                               "0",
                                                                               "",
                                                                               "",
                                                                               "Integer",
                                                                               "",
                                                                               ""}
                                         << QList<int>{101, 1, 0, 0, 0, -1, 1, 1, 0};
    // Choices and codes are two parallel lists: "0-20 mA", the second choice, belongs to
    // AIN_TYPE_mA_0_20, the second code. Changing the order of one without the other would give
    // the program a different input type than the user picked.
    QTest::newRow("RZV analog input type") << "RZV-296R"
                                           << "AI_Type"
                                           << QStringList{"CPU_AI_Type",
                                                          "Analog giriş tipi",
                                                          "0-10 VDC",
                                                          "",
                                                          "",
                                                          "",
                                                          "Bit",
                                                          "0-10 VDC|0-20 mA|4-20 mA",
                                                          "AIN_TYPE_Volt|AIN_TYPE_mA_0_20|AIN_TYPE_mA_4_20"}
                                           << QList<int>{100, 1, 1, 0, 0, -1, 1, 0, 0};
    QTest::newRow("RZV analog scale, out of Modbus from format 22")
        << "RZV-296R"
        << "AI_Max" << QStringList{"CPU_AI_Max", "Maksimum skala", "4095", "0", "4095", "", "Integer", "", ""}
        << QList<int>{101, 1, 1, 0, 0, -1, 1, 1, 0};
    // Unlike the scale limits of the same table, the filter keeps its Modbus number at 1. The two
    // cases together show that the format-22 change touches the limits and not the whole table.
    QTest::newRow("RZV analog filter")
        << "RZV-396R"
        << "AI_Filter"
        << QStringList{"CPU_AI_Filter", "Giriş filtresi", "1", "0", "100000", "", "Integer", "", ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 1};
    QTest::newRow("RZV analog output maximum")
        << "RZV-496R"
        << "AO_Max"
        << QStringList{"CPU_AO_Max", "Maksimum skala", "16383", "0", "65500", "", "Integer", "", ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    QTest::newRow("RZV Modbus TCP port")
        << "RZV-196R"
        << "Eth_slave_port"
        << QStringList{"CPU_Eth_slave_port", "ModBUS slave Port", "502", "1", "65535", "", "Bit", "", ""}
        << QList<int>{101, 0, 1, 1, 0, -1, 1, 0, 0};
    QTest::newRow("RZV server address")
        << "RZV-196R"
        << "SlvDev2_IP" << QStringList{"CPU_SlvDev2_IP", "Dev.2 IP", "...", "0", "1000", "", "Bit", "", ""}
        << QList<int>{102, 0, 1, 0, 0, -1, 1, 0, 0};
    QTest::newRow("RZV server time-out")
        << "RZV-196R"
        << "SlvDev4_timeout"
        << QStringList{"CPU_SlvDev4_timeout", "Dev. 4 Timeout", "1000", "0", "99999", "", "Integer", "", ""}
        << QList<int>{101, 0, 1, 1, 0, -1, 1, 1, 0};
    QTest::newRow("RZV oscillator")
        << "RZV-196R"
        << "Osc_500ms" << QStringList{"CPU_Osc_500ms", "500 ms. Osilatör", "0", "0", "1", "", "Bit", "", ""}
        << QList<int>{101, 0, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("RZV panel number") << "RZV-196R"
                                      << "HMITagPLCNO" << QStringList{"CPU_HMITagPLCNO",
                                                                      "HMI I/O giriş listesi PLC ID no ",
                                                                      "0",
                                                                      "0",
                                                                      "255",
                                                                      "",
                                                                      "Integer",
                                                                      "",
                                                                      ""}
                                      << QList<int>{101, 0, 1, 0, 0, -1, 1, 0, 0};
    QTest::newRow("RZV message delay") << "RZV-396R"
                                       << "Message_Delay" << QStringList{"CPU_Message_Delay",
                                                                         "Mesaj arası bekleme süresi",
                                                                         "0",
                                                                         "0",
                                                                         "255",
                                                                         "",
                                                                         "Integer",
                                                                         "",
                                                                         ""}
                                       << QList<int>{99, 0, 0, 0, 0, -1, 1, 1, 0};
    // No host until the user types one: the program knows no server of its own.
    QTest::newRow("RZV server host")
        << "RZV-196R"
        << "Server host" << QStringList{"CPU_Server host", "Server adresi", "", "", "", "", "Integer", "", ""}
        << QList<int>{104, 0, 1, 0, 0, -1, 1, 0, 0};
    // The base name is spelled "Server post" in the module, and rows are found by the exact base
    // name. The spelling here must follow the module's, or the lookup finds no row.
    QTest::newRow("RZV server port")
        << "RZV-196R"
        << "Server post"
        << QStringList{"CPU_Server post", "Server port numarası", "1883", "", "", "", "Integer", "", ""}
        << QList<int>{104, 0, 1, 0, 0, -1, 1, 0, 0};
    QTest::newRow("RZV service state")
        << "RZV-196R"
        << "WQDStatus"
        << QStringList{"CPU_WQDStatus", "WQD Server bağlantı durumu", "0", "", "", "", "Integer", "", ""}
        << QList<int>{99, 0, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("RZV input word")
        << "RZV-196R"
        << "InpWord" << QStringList{"CPU_InpWord", "Giriş word değeri", "0", "0", "255", "", "Word", "", ""}
        << QList<int>{99, 0, 0, 0, 0, -1, 1, 1, 0};
    // The only case in this list whose active number is 0, while it is still a project operand.
    // Its description is simply its own base name.
    QTest::newRow("RZV output helper word")
        << "RZV-196R"
        << "OutWordHlp" << QStringList{"CPU_OutWordHlp", "OutWordHlp", "0", "0", "255", "", "Word", "", ""}
        << QList<int>{99, 0, 0, 0, 0, -1, 0, 1, 0};

    // Both processor families must build the same port rows, so the ten cases in this loop are
    // written once and run for an RZV and for the RLQ-244L. The cases switch between COM1 and
    // COM2, so that both port tables are looked at.
    for (const char *model : {"RZV-196R", "RLQ-244L"}) {
        QTest::addRow("%s protocol", model) << model << "COM1_Type"
                                            << QStringList{"CPU_COM1_Type",
                                                           "Protokol tipi",
                                                           "ModBusRTU Slave",
                                                           "",
                                                           "",
                                                           "",
                                                           "Bit",
                                                           "ModBusRTU Slave|ModBusRTU Master|ASCII",
                                                           ""}
                                            << QList<int>{100, 0, 1, 0, 0, -1, 1, 0, 0};
        // The choice shown and the code written differ here: no, even and odd stand for 0, 1 and
        // 2. The baud rates and the data bits have no codes, and their code text is empty.
        QTest::addRow("%s parity", model)
            << model << "COM2_Parity"
            << QStringList{"CPU_COM2_Parity", "Parity", "no", "", "", "", "Bit", "no|even|odd", "0|1|2"}
            << QList<int>{100, 0, 1, 0, 0, -1, 1, 0, 0};
        QTest::addRow("%s baud", model)
            << model << "COM1_Baud" << QStringList{"CPU_COM1_Baud",
                                                   "Baud rate bps",
                                                   "9600",
                                                   "",
                                                   "",
                                                   "",
                                                   "Bit",
                                                   "4800|9600|19200|38400|56000|57600|115200",
                                                   ""}
            << QList<int>{100, 0, 1, 0, 0, -1, 1, 0, 0};
        QTest::addRow("%s data bits", model)
            << model << "COM2_Databit"
            << QStringList{"CPU_COM2_Databit", "Data bit 5..8", "8", "5", "8", "", "Bit", "", ""}
            << QList<int>{101, 0, 1, 1, 0, -1, 1, 0, 0};
        QTest::addRow("%s network id", model)
            << model << "COM1_NetID"
            << QStringList{"CPU_COM1_NetID", "Slave network ID", "1", "1", "255", "", "Integer", "", ""}
            << QList<int>{101, 0, 1, 1, 0, -1, 1, 1, 0};
        QTest::addRow("%s time-out", model)
            << model << "COM2_Timeout"
            << QStringList{"CPU_COM2_Timeout", "Süre aşımı(ms)", "300", "0", "99999", "", "Integer", "", ""}
            << QList<int>{101, 0, 1, 1, 0, -1, 1, 1, 0};
        QTest::addRow("%s end of text", model)
            << model << "COM1_ETX"
            << QStringList{"CPU_COM1_ETX", "End of text ", "0", "0", "100", "", "Integer", "", ""}
            << QList<int>{101, 0, 1, 1, 0, -1, 1, 1, 0};
        QTest::addRow("%s port state", model)
            << model << "COM2_Status"
            << QStringList{"CPU_COM2_Status", "Port durumu", "0", "0", "100", "", "Integer", "", ""}
            << QList<int>{99, 0, 0, 0, 0, -1, 1, 1, 0};
        QTest::addRow("%s received bytes", model)
            << model << "COM2_BufferByteAdet" << QStringList{"CPU_COM2_BufferByteAdet",
                                                             "Gelen data byte adedi",
                                                             "0",
                                                             "0",
                                                             "",
                                                             "",
                                                             "Integer",
                                                             "",
                                                             ""}
            << QList<int>{101, 0, 1, 0, 0, -1, 1, 1, 0};
        QTest::addRow("%s byte order", model)
            << model << "COM1_ByteYon" << QStringList{"CPU_COM1_ByteYon",
                                                      "Protokol byte yönü",
                                                      "Little-endian",
                                                      "",
                                                      "",
                                                      "",
                                                      "Bit",
                                                      "Little-endian|Big-endian",
                                                      "MB_DATA_LE|MB_DATA_BE"}
            << QList<int>{100, 0, 1, 1, 0, -1, 1, 0, 0};
    }

    QTest::newRow("RLQ-244L channel")
        << "RLQ-244L"
        << "LC_Kanal" << QStringList{"CPU_LC_Kanal", "Kanal", "0", "0", "3", "", "Integer", "", ""}
        << QList<int>{101, 0, 0, 1, 0, -1, 1, 1, 0};
    QTest::newRow("RLQ-244L full load") << "RLQ-244L"
                                        << "LC_TamYuk" << QStringList{"CPU_LC_TamYuk",
                                                                      "Yük hücresi kapasitesi\nTam yük",
                                                                      "10000",
                                                                      "500",
                                                                      "1000000",
                                                                      "",
                                                                      "Integer",
                                                                      "",
                                                                      ""}
                                        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    // Here the shown choices and the codes are the same seven numbers. The row is not a project
    // operand, so its last two numbers are both 0.
    QTest::newRow("RLQ-244L division, no operand")
        << "RLQ-244L"
        << "LC_TaksimatAraligi"
        << QStringList{"CPU_LC_TaksimatAraligi", "Taksimat aralığı (d)", "1", "", "", "", "Integer",
                       "1|2|5|10|20|50|100",     "1|2|5|10|20|50|100"}
        << QList<int>{100, 0, 1, 0, 0, -1, 1, 0, 0};
    // The codes are ten times the shown choices, so that 0.25 becomes 2.5 and 2 becomes 20. A new
    // choice needs its code worked out in the same way and put at the same position.
    QTest::newRow("RLQ-244L zero tracking") << "RLQ-244L"
                                            << "LC_OtoSifirTakipAraligi"
                                            << QStringList{"CPU_LC_OtoSifirTakipAraligi",
                                                           "Otomatik sıfır takip\n aralığı (d)",
                                                           "0",
                                                           "",
                                                           "",
                                                           "",
                                                           "Integer",
                                                           "0|0.25|0.5|1|2",
                                                           "0|2.5|5|10|20"}
                                            << QList<int>{100, 0, 1, 0, 0, -1, 1, 0, 0};
    // The plus-minus sign is given by its code point and put in through arg. Only %1 is a marker;
    // the later percent sign is followed by a space and stays as text, so the label reads "(±n% @
    // FC)".
    QTest::newRow("RLQ-244L manual zero")
        << "RLQ-244L"
        << "LC_ManuelSifirAraligi"
        << QStringList{"CPU_LC_ManuelSifirAraligi",
                       QStringLiteral("Manuel sıfır aralığı\n(%1n% @ FC)").arg(QChar(0xb1)),
                       "50",
                       "0",
                       "50",
                       "",
                       "Integer",
                       "",
                       ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    // A row of type Real keeps its default and limits as text with a decimal point, 0.4 between
    // 0.1 and 9.9. The comparison is on the text, so "0.40" would not match.
    QTest::newRow("RLQ-244L stability period")
        << "RLQ-244L"
        << "LC_StabilitePeriyodu" << QStringList{"CPU_LC_StabilitePeriyodu",
                                                 "Stabilite algılama\n periyodu (sn)",
                                                 "0.4",
                                                 "0.1",
                                                 "9.9",
                                                 "",
                                                 "Real",
                                                 "",
                                                 ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    QTest::newRow("RLQ-244L calibration method") << "RLQ-244L"
                                                 << "LC_KalibrasyonYontemi"
                                                 << QStringList{"CPU_LC_KalibrasyonYontemi",
                                                                "Kalibrasyon yöntemi",
                                                                "2 Noktalı kalibrasyon",
                                                                "",
                                                                "",
                                                                "",
                                                                "Integer",
                                                                "2 Noktalı kalibrasyon|3 Noktalı kalibrasyon",
                                                                "0|1"}
                                                 << QList<int>{100, 0, 1, 0, 0, -1, 1, 0, 0};
    QTest::newRow("RLQ-244L raw ADC")
        << "RLQ-244L"
        << "LC_AdcHamVeri"
        << QStringList{"CPU_LC_AdcHamVeri", "ADC ham veri adresi", "0", "0", "0", "", "Integer", "", ""}
        << QList<int>{101, 1, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("RLQ-244L load value")
        << "RLQ-244L"
        << "LC_Yuk2Deger"
        << QStringList{"CPU_LC_Yuk2Deger", "Yük 2 değeri", "0", "0", "0", "", "Integer", "", ""}
        << QList<int>{101, 1, 1, 0, 0, -1, 1, 1, 1};
    QTest::newRow("RLQ-244L gravity") << "RLQ-244L"
                                      << "LC_KullKonumYercekimi"
                                      << QStringList{"CPU_LC_KullKonumYercekimi",
                                                     "Kullanım konumu yerçekimi adresi",
                                                     "9.80665",
                                                     "9.75000",
                                                     "9.85000",
                                                     "",
                                                     "Real",
                                                     "",
                                                     ""}
                                      << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    QTest::newRow("RLQ-244L analog minimum")
        << "RLQ-244L"
        << "AO_Min" << QStringList{"CPU_AO_Min", "Minimum skala", "0", "0", "1024", "", "Integer", "", ""}
        << QList<int>{101, 1, 1, 0, 0, -1, 1, 1, 0};
    // Only the second port of this model has this row; it is the thirteenth of that table, after
    // the twelve rows that both ports share.
    QTest::newRow("RLQ-244L line termination")
        << "RLQ-244L"
        << "COM2_TerminationRes" << QStringList{"CPU_COM2_TerminationRes",
                                                "Hat sonu direnci",
                                                "Kapalı",
                                                "",
                                                "",
                                                "",
                                                "Bit",
                                                "Kapalı|Açık",
                                                "0|1"}
        << QList<int>{100, 0, 1, 1, 0, -1, 1, 0, 0};
    QTest::newRow("RLQ-244L output word")
        << "RLQ-244L"
        << "OutWord" << QStringList{"CPU_OutWord", "Çıkış word değeri", "0", "0", "255", "", "Word", "", ""}
        << QList<int>{99, 0, 0, 0, 0, -1, 1, 1, 0};
}

// Makes the model at the current format, finds one row by its base name and compares everything
// the row was given at construction. The row is looked up by name and not by position, so these
// cases survive a row being added before it.
void TestPortCpuModules::rows()
{
    QFETCH(QString, model);
    QFETCH(QString, baseName);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, numbers);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    const _cl_tagitem *row = rowNamed(cpu, baseName);
    QVERIFY(row);
    // The two lists of choices are joined with a bar, so that each case can write them as one
    // text. An empty list and an empty text look the same in this comparison.
    QCOMPARE((QStringList{row->cl_vAd, row->cl_vAciklama, row->cl_vVarsayilan, row->cl_vMin, row->cl_vMax,
                          row->cl_vCIfade, row->cl_vTip, row->cl_vSecenekler.join(QLatin1Char('|')),
                          row->cl_vSecenekKodlari.join(QLatin1Char('|'))}),
             texts);
    // A row that gives a kept operand a power-on value starts empty: its
    // default is no typed value.
    QCOMPARE(row->cl_vDeger, row->cl_fTypedOverKept() ? QString() : row->cl_vVarsayilan);
    // The number fields are turned to int so that switches, codes and the address fit in one list.
    // The order is that of the numbers column: editor, name editable, value editable, range check,
    // setting value, address, active, operand, Modbus.
    QCOMPARE((QList<int>{row->cl_vEditor, row->cl_vAdDuzenlenir, row->cl_vDegerDuzenlenir,
                         row->cl_vAralikKontrol, row->cl_vAyarDegeri, row->cl_vAdres, row->cl_vGorunur,
                         row->cl_vOperand, row->cl_vModbus}),
             numbers);
}

// Format 25 is among the starting points as well. From there the upgrade has no step left to take,
// and the result must still be the same as from format 1.
void TestPortCpuModules::upgradeFromEveryVersion_data()
{
    QTest::addColumn<int>("version");
    for (int v = 1; v <= 25; ++v)
        QTest::addRow("from %d", v) << v;
}

// Uses the RZV-496T because it has every optional table at the current format, so each upgrade
// step finds something to work on. Whatever the starting format, the result must match one fixed
// picture.
void TestPortCpuModules::upgradeFromEveryVersion()
{
    QFETCH(int, version);
    CpuProject p;
    auto *cpu = p.add<_vrc386r>(QStringLiteral("RZV-496T"), version);
    QVERIFY(cpu);
    QCOMPARE(cpu->cl_vVersiyon, version);
    cpu->cl_fVersiyonGuncelle(25);
    QCOMPARE(cpu->cl_vVersiyon, 25);

    // The names are compared in order, because the position of a row is part of the picture: a
    // module upgraded from format 1 and one made at 25 must have each row in the same place.
    QCOMPARE(baseNames(cpu, cpu->cl_vOzelAdresTablo),
             (QStringList{"Osc_1ms", "Osc_10ms", "Osc_100ms", "Osc_500ms", "Osc_1000ms", "LadderFreq",
                          "LogStatus", "HMITagPLCNO", "Message_Delay", "HMITagHMINO", "MessageStatus"}));
    // Gives the index of the first pulse table; the other two groups follow directly, so group g
    // is table hso + g. All three hold the same five rows under their own stem, HSO0 to HSO2.
    const int hso = cpu->cl_oCerceve.cl_fTablo(cl_cHsoTablosu);
    for (int g = 0; g < 3; ++g) {
        const QString stem = QStringLiteral("HSO%1").arg(g);
        QCOMPARE(baseNames(cpu, hso + g),
                 (QStringList{stem + "_mesgul", stem + "_anlikPuls", stem + "_toplamPuls",
                              stem + "_ResetPulsCounter", stem + "_anlikFrekans"}));
    }
    QCOMPARE(baseNames(cpu, cpu->cl_vDijitalGirisTablo), (range("IP", 0, 8) + QStringList{"pnp", "InpWord"}));
    QCOMPARE(baseNames(cpu, cpu->cl_vDijitalCikisTablo),
             (range("QP", 0, 5) + QStringList{"OutWord", "OutWordHlp"}));
    for (int port = 1; port <= 2; ++port) {
        // Twelve rows are expected for each port. The first ten are only counted here, while the
        // last two, at positions 10 and 11, are also compared by name.
        const QStringList rows = baseNames(cpu, port == 1 ? cpu->cl_vCom1Tablo : cpu->cl_vCom2Tablo);
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.mid(10), (QStringList{QStringLiteral("COM%1_BufferByteAdet").arg(port),
                                            QStringLiteral("COM%1_ByteYon").arg(port)}));
    }
    QCOMPARE(baseNames(cpu, cpu->cl_vServerTablo), (QStringList{"Server host", "Server post", "WQDStatus"}));
    // The server table must come to stand directly behind the special addresses, the same place
    // the constructor gives it, even when the upgrade is what adds it. With 16 tables the two are
    // at 14 and 15.
    QCOMPARE(cpu->cl_vServerTablo, cpu->cl_vOzelAdresTablo + 1);
    QCOMPARE(cpu->cl_vTagTabloSayisi, 16);
    QCOMPARE(cpu->cl_vSecimler[_vrc386r::cl_cUzakErisimSecimi], 1);
    // The scale limits left the Modbus address space.
    QVERIFY(!rowNamed(cpu, QStringLiteral("AI_Min"))->cl_vModbus);
    // The filter row in the same table must keep its Modbus flag, which shows that the upgrade
    // clears the flag row by row and not for the whole analog input.
    QVERIFY(rowNamed(cpu, QStringLiteral("AI_Filter"))->cl_vModbus);
    // The rows the upgrade added carry the CPU's names at once.
    for (const QString &row : allRows(cpu))
        QVERIFY2(row.contains(QLatin1String("=CPU_")), qPrintable(row));

    // A second call adds nothing.
    const QStringList once = allRows(cpu);
    cpu->cl_fVersiyonGuncelle(25);
    QCOMPARE(allRows(cpu), once);
    QCOMPARE(cpu->cl_vTagTabloSayisi, 16);
}

// An upgrade step may not rely on the version number alone to decide whether its rows are there.
// This test sets the number back while the rows stay, and then upgrades again.
void TestPortCpuModules::upgradeAfterALowerVersion()
{
    // A call with a lower version only lowers the version; a later call
    // brings back no row twice.
    for (const QString &model : {QStringLiteral("RZV-496T"), QStringLiteral("RZV-196R")}) {
        CpuProject p;
        // No format is given, so the module is made at the current one and already has all its
        // rows. The RZV-496T covers the optional tables, the RZV-196R the case where steps meet
        // tables that are not there.
        auto *cpu = p.add<_vrc386r>(model);
        const QStringList rows = allRows(cpu);
        // Now the number says 4 while the rows are those of 25. The next upgrade walks through the
        // later steps again, and each has to notice that its rows exist; otherwise the list
        // compared below would have doubled entries.
        cpu->cl_fVersiyonGuncelle(4);
        QCOMPARE(cpu->cl_vVersiyon, 4);
        QCOMPARE(allRows(cpu), rows);
        cpu->cl_fVersiyonGuncelle(25);
        QCOMPARE(allRows(cpu), rows);
        QCOMPARE(cpu->cl_vVersiyon, 25);
    }
    // A model without the analog input: the format-22 step changes nothing.
    CpuProject p;
    // Made at 21 so that format 22 is the only step between. That step changes the Modbus flag of
    // the analog scale rows, which this model does not have, so it must cope with rows that cannot
    // be found.
    auto *cpu = p.add<_vrc386r>(QStringLiteral("RZV-196R"), 21);
    const QStringList rows = allRows(cpu);
    cpu->cl_fVersiyonGuncelle(22);
    QCOMPARE(allRows(cpu), rows);
}

// Follows a whole save and load, not just a direct upgrade call: the file holds a format-16
// module, and reading it must raise the module to 25 without a further call from the test.
void TestPortCpuModules::oldProjectGainsTheLaterRows()
{
    // A configuration saved at format 16 reads back with the rows of the
    // later formats, named as the module's own, and with remote access on.
    QByteArray saved;
    {
        CpuProject p;
        // The configuration's own version is set to the same old format as the module. Both are
        // then 16 before anything is written to the stream.
        p.konfig.cl_vYuklenenVersiyon = 16;
        auto *cpu = p.add<_vrc386r>(QStringLiteral("RZV-396T"), 16);
        // These two checks make sure that the saved module really lacks the later parts. Without
        // them the test could pass with a module that had the rows from the start.
        QCOMPARE(cpu->cl_vServerTablo, -1);
        QVERIFY(!rowNamed(cpu, QStringLiteral("InpWord")));
        // Stands for a name the user typed. After loading, this row must still be called Tarama,
        // while the rows added by the upgrade get the CPU_ prefix; an upgrade that names all rows
        // again would fail here.
        rowNamed(cpu, QStringLiteral("LadderFreq"))->cl_vAd = QStringLiteral("Tarama");
        QDataStream out(&saved, QIODevice::WriteOnly);
        p.konfig.cl_fKonfigYaz(out);
    }
    // A second, empty project reads the bytes. The first one ended with its block, so nothing
    // checked from here on can come from the old module.
    CpuProject q;
    QDataStream in(saved);
    QVERIFY(q.konfig.cl_fKonfigOku(in));
    auto *cpu = qobject_cast<_vrc386r *>(q.cpu());
    QVERIFY(cpu);
    // The format of creation stays 16 after the upgrade, while the current version is 25. The
    // number of list headers checked at the end goes with the first of the two.
    QCOMPARE(cpu->cl_vOlusturmaVersiyonu, 16);
    QCOMPARE(cpu->cl_vVersiyon, 25);
    QCOMPARE(rowNamed(cpu, QStringLiteral("LadderFreq"))->cl_vAd, QStringLiteral("Tarama"));
    QCOMPARE(rowNamed(cpu, QStringLiteral("InpWord"))->cl_vAd, QStringLiteral("CPU_InpWord"));
    QCOMPARE(rowNamed(cpu, QStringLiteral("WQDStatus"))->cl_vAd, QStringLiteral("CPU_WQDStatus"));
    QCOMPARE(rowNamed(cpu, QStringLiteral("MessageStatus"))->cl_vAd, QStringLiteral("CPU_MessageStatus"));
    QCOMPARE(cpu->cl_vSecimler[_vrc386r::cl_cUzakErisimSecimi], 1);
    // The device network address column is one of the newer lists' only.
    QCOMPARE(cpu->cl_vEthernetListeleri[0]->cl_vBasliklar.size(), 7);
}

void TestPortCpuModules::moduleRecordRoundTrip_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("RZV-496T") << "RZV-496T";
    QTest::newRow("RZV-196R") << "RZV-196R";
    QTest::newRow("RLQ-244L") << "RLQ-244L";
}

// The three models run through the same steps; the rzv switch picks the rows and selections that
// each family has.
void TestPortCpuModules::moduleRecordRoundTrip()
{
    // A project saved with its CPU's switches, names, values and list rows
    // reads back into the same module, and saves again to the same bytes.
    QFETCH(QString, model);
    const bool rzv = model.startsWith(QLatin1String("RZV"));
    QByteArray saved;
    QStringList rows;
    {
        CpuProject p;
        _clmodulbase *cpu = p.add(model);
        // The indices must lie below the model's selection count, which is 9 for the RZV models
        // and 6 for the RLQ-244L. Index 5 is thus the last selection of the RLQ-244L, so the end
        // of its range is saved and read as well.
        cpu->cl_vSecimler[rzv ? 7 : 5] = 1;
        cpu->cl_vSecimler[rzv ? 1 : 4] = 1;
        rowNamed(cpu, QStringLiteral("COM2_Type"))->cl_vDeger = QStringLiteral("ModBusRTU Master");
        rowNamed(cpu, QStringLiteral("COM1_Baud"))->cl_vDeger = QStringLiteral("19200");
        // This changes the operand's name, whereas the neighbouring lines change values. The two
        // are separate fields, and the record has to keep both.
        rowNamed(cpu, QStringLiteral("COM1_Status"))->cl_vAd = QStringLiteral("Port1Durum");
        rowNamed(cpu, QStringLiteral("IP3"))->cl_vDeger = QStringLiteral("44");
        if (rzv) {
            rowNamed(cpu, QStringLiteral("HSC1_Type"))->cl_vDeger = QStringLiteral("Tek kanal A");
            rowNamed(cpu, QStringLiteral("SlvDev1_IP"))->cl_vDeger = QStringLiteral("10.1.2.3");
            // The row is made with new and handed to the list of the second Ethernet device; the
            // test does not delete it. The place 1 is used rather than 0, so that a record that
            // only handles the first list would be noticed.
            auto *tag = new _cl_ethernettagsatir;
            tag->cl_vPlcTag = QStringLiteral("Uzak");
            tag->cl_vAgAdresi = QStringLiteral("4");
            cpu->cl_vEthernetListeleri[1]->cl_vEthernetSatirlari << tag;
        } else {
            rowNamed(cpu, QStringLiteral("LC_OtoSifirTakipAraligi"))->cl_vDeger = QStringLiteral("0.5");
            rowNamed(cpu, QStringLiteral("LC_NetAgirlik"))->cl_vAd = QStringLiteral("Net");
        }
        auto *row = new _cl_modbusmastersatir;
        row->cl_vPlcTag = QStringLiteral("Debi");
        row->cl_vCihazAdresi = 7;
        cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari << row;
        // Taken after the last change and before the project goes out of scope. It holds plain
        // texts, so it can be compared with the module of the second project later.
        rows = allRows(cpu);
        QDataStream out(&saved, QIODevice::WriteOnly);
        p.konfig.cl_fKonfigYaz(out);
    }
    CpuProject q;
    QDataStream in(saved);
    QVERIFY(q.konfig.cl_fKonfigOku(in));
    _clmodulbase *cpu = q.cpu();
    // The project hands out its CPU as the base class, so the cast is what shows that the stream
    // made a module of the right class and not just one with matching rows.
    QVERIFY(rzv ? qobject_cast<_vrc386r *>(cpu) != nullptr : qobject_cast<_rlq244lv2 *>(cpu) != nullptr);
    QCOMPARE(allRows(cpu), rows);
    // Selections and list rows are not part of the texts compared above, so each is checked by
    // itself.
    QCOMPARE(cpu->cl_vSecimler[rzv ? 7 : 5], 1);
    QCOMPARE(cpu->cl_vSecimler[rzv ? 1 : 4], 1);
    QCOMPARE(cpu->cl_vSecimSayisi, rzv ? 9 : 6);
    QCOMPARE(cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari.size(), 1);
    QCOMPARE(cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari.first()->cl_vPlcTag, QStringLiteral("Debi"));
    QCOMPARE(cpu->cl_vModbusListeleri[1]->cl_vModbusSatirlari.first()->cl_vCihazAdresi, 7);
    if (rzv) {
        QCOMPARE(cpu->cl_vEthernetListeleri[1]->cl_vEthernetSatirlari.size(), 1);
        QCOMPARE(cpu->cl_vEthernetListeleri[1]->cl_vEthernetSatirlari.first()->cl_vAgAdresi,
                 QStringLiteral("4"));
    }
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    q.konfig.cl_fKonfigYaz(out);
    // Comparing the bytes also covers fields this test does not look at one by one: anything
    // written but read back differently shows up as a difference in the second save.
    QCOMPARE(again, saved);
}

void TestPortCpuModules::configurationQuestions_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("RZV-196R") << "RZV-196R";
    QTest::newRow("RZV-396R") << "RZV-396R";
    QTest::newRow("RZV-496T") << "RZV-496T";
}

// Asks the configuration and not the module. These functions must find the CPU and, for the last
// four answers, the right row inside it, on models whose tables stand at different positions.
void TestPortCpuModules::configurationQuestions()
{
    // Without a CPU the configuration answers -1; an RZV CPU answers its
    // type code 0, and expansion modules can be added beside it.
    QFETCH(QString, model);
    CpuProject p;
    QCOMPARE(p.konfig.cl_fCPUTipKodu(), -1);
    // An expansion module cannot come first: with no CPU the call is refused with -1. The same
    // call is repeated after the CPU was added and then gives 1.
    QCOMPARE(p.konfig.cl_fModulEkle(QStringLiteral("VRC-88R"), 25), -1);
    _clmodulbase *cpu = p.add(model);
    QVERIFY(cpu);
    QCOMPARE(p.konfig.cl_fCPUTipKodu(), 0);
    QCOMPARE(p.konfig.cl_fModulEkle(QStringLiteral("VRC-88R"), 25), 1);
    // The expected value comes from the model's name: this flag is 1 only for the 496 models.
    QCOMPARE(p.konfig.cl_fCPUBayrak3(), quint8(model.contains(QLatin1String("496")) ? 1 : 0));
    // The test for "196" is enough for the three models in the data. The 296 models have this flag
    // at 0 as well, so adding one to the list would need a wider condition here.
    QCOMPARE(p.konfig.cl_fCPUBayrak1(), quint8(model.contains(QLatin1String("196")) ? 0 : 1));
    // The panel numbers of the special addresses, wherever the model's rows
    // put them, and the remote server.
    rowNamed(cpu, QStringLiteral("HMITagPLCNO"))->cl_vDeger = QStringLiteral("7");
    // The two panel rows get different numbers, 7 and 9, so that mixed-up rows would be seen.
    // cl_fCPUAyarDegeri2 must answer from HMITagPLCNO and cl_fCPUAyarDegeri from HMITagHMINO.
    rowNamed(cpu, QStringLiteral("HMITagHMINO"))->cl_vDeger = QStringLiteral("9");
    rowNamed(cpu, QStringLiteral("Server host"))->cl_vDeger = QStringLiteral("broker.test");
    QCOMPARE(p.konfig.cl_fCPUAyarDegeri2(), 7);
    QCOMPARE(p.konfig.cl_fCPUAyarDegeri(), 9);
    QCOMPARE(p.konfig.cl_fCPUSeciliAd(), QStringLiteral("broker.test"));
    // The port was not touched, so this is the default of its row. The configuration gives it as
    // text, not as a number.
    QCOMPARE(p.konfig.cl_fCPUSeciliAd2(), QStringLiteral("1883"));
}

// This model has one layout, so its construction is checked here in one go and without data rows.
// The type code 5 separates it from the RZV models, which answer 0.
void TestPortCpuModules::rlq244lConstruction()
{
    CpuProject p;
    auto *cpu = p.add<_rlq244lv2>(QStringLiteral("RLQ-244L"));
    QVERIFY(cpu);
    QCOMPARE(cpu->cl_vCPUTipKodu, 5);
    QCOMPARE(p.konfig.cl_fCPUTipKodu(), 5);
    QCOMPARE(cpu->cl_vCPUIsareti, 500);
    // Thirteen tables for thirteen sections: here each section has a table at the same position,
    // unlike on the RZV models, where the two counts can differ.
    QCOMPARE(cpu->cl_vTagTabloSayisi, 13);
    QCOMPARE(cpu->cl_vSecimSayisi, 6);
    QCOMPARE(cpu->cl_vVersiyon, 25);
    QCOMPARE(cpu->cl_oCerceve.cl_vResim, QStringLiteral("vrc_164.png"));
    QCOMPARE(cpu->cl_vBolumler,
             (QStringList{"Dijital Girişler", "Dijital Çıkışlar", "Loadcell parametreleri", "Sensör Kontrol",
                          "Yük Kalibrasyonu", "mV Kalibrasyonu", "Gravity Correction", "Analog çıkış",
                          "COM1 RS232", "COM2 RS485", "RTC", "Ekran", "Özel adresler"}));
    // One list serves both the constructor and the default section, which for this model write the
    // groups in the same order.
    const QStringList groups{"Timer1", "Counter", "Dizin", "Analog",  "RTC",
                             "mat1_1", "HMI",     "Mat2",  "system2", "MES"};
    QCOMPARE(p.project.manager.cl_vEnabledTags, groups);
    // The same order as for the RZV models, without the remote access flag at the end. Only the
    // clock and analog flags are set, although the project still gets the MES group.
    QCOMPARE(
        (QList<int>{cpu->cl_vSinifBayraklari[cl_cRtcBayragi], cpu->cl_vSinifBayraklari[cl_cAnalogBayragi],
                    cpu->cl_vSinifBayraklari[cl_cHizliBayragi], cpu->cl_vCPUBayrak3, cpu->cl_vCPUBayrak1,
                    cpu->cl_vCPUBayrak2}),
        (QList<int>{1, 1, 0, 0, 0, 0}));
    // The five indices match the places of their titles in the section list: COM1 at 8, COM2 at 9,
    // the clock at 10, the display at 11 and the special addresses at 12.
    QCOMPARE((QList<int>{cpu->cl_vCom1Tablo, cpu->cl_vCom2Tablo, cpu->cl_oCerceve.cl_fTablo(cl_cRtcTablosu),
                         cpu->cl_oCerceve.cl_fTablo(cl_cEkranTablosu), cpu->cl_vOzelAdresTablo}),
             (QList<int>{8, 9, 10, 11, 12}));
    QCOMPARE(baseNames(cpu, 0), (range("IP", 0, 3) + QStringList{"InpWord"}));
    QCOMPARE(baseNames(cpu, 1), (range("QP", 0, 3) + QStringList{"OutWord", "OutWordHlp"}));
    QCOMPARE(baseNames(cpu, 2).size(), 13);
    QCOMPARE((QList<int>{int(baseNames(cpu, 3).size()), int(baseNames(cpu, 4).size()),
                         int(baseNames(cpu, 5).size()), int(baseNames(cpu, 6).size()),
                         int(baseNames(cpu, 7).size())}),
             (QList<int>{9, 7, 3, 3, 3}));
    // The suffixes in table order; the loop below puts COM1 or COM2 in front. The second port has
    // the same twelve rows plus the line termination at the end.
    const QStringList common{"_Type",    "_Baud", "_Stopbit", "_Parity", "_Databit",        "_NetID",
                             "_Timeout", "_ETX",  "_Status",  "_ErrVal", "_BufferByteAdet", "_ByteYon"};
    QStringList com1, com2;
    for (const QString &suffix : common) {
        com1 << QStringLiteral("COM1") + suffix;
        com2 << QStringLiteral("COM2") + suffix;
    }
    QCOMPARE(baseNames(cpu, 8), com1);
    QCOMPARE(baseNames(cpu, 9), (com2 + QStringList{"COM2_TerminationRes"}));
    QCOMPARE(cpu->cl_vModbusListeleri[0]->cl_vTabloNo, 0);
    QCOMPARE(cpu->cl_vModbusListeleri[1]->cl_vTabloNo, 1);
    // The model has no Ethernet lists, so the pointer is null. Code that walks through the lists
    // of a CPU has to check for that.
    QVERIFY(!cpu->cl_vEthernetListeleri[0]);
    // Goes over the whole capacity of the array and not just the six selections in use, so that an
    // entry beyond the count cannot start with a leftover value.
    for (int i = 0; i < _clmodulbase::cl_vSecimKapasitesi; ++i)
        QCOMPARE(cpu->cl_vSecimler[i], 0);

    // No upgrade of its own: the version is only taken.
    const QStringList rows = allRows(cpu);
    // Even a lower number is simply stored. The rows are compared afterwards to show that nothing
    // was added or taken away.
    cpu->cl_fVersiyonGuncelle(12);
    QCOMPARE(cpu->cl_vVersiyon, 12);
    QCOMPARE(allRows(cpu), rows);

    // Selecting it writes its groups again, the selection count and the CPU
    // flag.
    p.project.manager.cl_vEnabledTags.clear();
    // The flag, the count and the groups are all spoilt before the call, so the values found
    // afterwards must come from the default section. Here the flag is set to 1 again, whereas an
    // RZV module leaves it at 0.
    p.project.manager.cl_vCpuConfigured = 0;
    cpu->cl_vSecimSayisi = 2;
    cpu->cl_fVarsayilanBolum();
    QCOMPARE(p.project.manager.cl_vEnabledTags, groups);
    QCOMPARE(int(p.project.manager.cl_vCpuConfigured), 1);
    QCOMPARE(cpu->cl_vSecimSayisi, 6);
}

// Each case gives the operands the program uses, some settings and the full list of entries.
// Besides the two forms noted at its column, a setting can be "name:base=new name", which renames
// the operand instead of changing its value.
void TestPortCpuModules::drawingEntries_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("settings"); // "base=value" or "on:<selection>"
    QTest::addColumn<QStringList>("expected");

    // The smallest record: the module's name and the pnp polarity signs are shown, and the other
    // ids are there but hidden.
    QTest::newRow("RZV-196R, nothing used")
        << "RZV-196R" << 25 << QStringList() << QStringList()
        << expectedRzvEntries("RZV-196R", {{"com_pol", "-"}, {"tum_pol", "+"}});
    // Group 1 counts on inputs 3 to 5, so the encoder takes them over and only input 6 is drawn as
    // a contact. Output 4 brings in the shared terminal qp_2345_com; output 1 does not belong to
    // it. The renamed output is both asked for and labelled as Pompa, and the 0-10 VDC choice is
    // what shows aovolt.
    QTest::newRow("RZV-496T, A,B,Z encoder on group 1, analog voltage output")
        << "RZV-496T" << 25 << QStringList{"CPU_IP3", "CPU_IP4", "CPU_IP5",    "CPU_IP6",
                                           "Pompa",   "CPU_QP4", "CPU_AI_val", "CPU_AO_val"}
        << QStringList{"on:1", "HSC1_Type=Encoder A,B,Z", "AO_Type=0-10 VDC", "name:QP1=Pompa"}
        << expectedRzvEntries("RZV-496T", {{"com_pol", "-"},
                                           {"tum_pol", "+"},
                                           {"enkoder1", ""},
                                           {"enc_a_ch1", "A"},
                                           {"enc_b_ch1", "B"},
                                           {"enc_z_ch1", "Z"},
                                           {"ip6", ""},
                                           {"di6", "CPU_IP6"},
                                           {"qp1", ""},
                                           {"do1", "Pompa"},
                                           {"qp4", ""},
                                           {"do4", "CPU_QP4"},
                                           {"qp_2345_com", ""},
                                           {"analoggiris", ""},
                                           {"ai_tip", "0-10 VDC"},
                                           {"ai_ad", "CPU_AI_"},
                                           {"analogout", ""},
                                           {"ao_tip", "0-10 VDC"},
                                           {"ao_isim", "CPU_AO_"},
                                           {"aovolt", ""}});
    // Input 0 is used but belongs to the encoder of group 0, so it gets no contact. Channel B of
    // group 2 is input 7, labelled HSC2_B, which leaves input 8 free for its own operand. The npn
    // choice swaps both polarity signs, and the analog output at its default of 0-20 mA leaves
    // aovolt hidden.
    QTest::newRow("RZV-296T, npn, A,B encoder and a single channel B")
        << "RZV-296T" << 25 << QStringList{"CPU_IP0", "CPU_IP8", "CPU_QP0", "CPU_AO_val"}
        << QStringList{"on:0", "HSC0_Type=Encoder B,A", "on:2", "HSC2_Type=Tek kanal B", "pnp=npn"}
        << expectedRzvEntries("RZV-296T", {{"com_pol", "+"},
                                           {"tum_pol", "-"},
                                           {"enkoder_ab_0", ""},
                                           {"enc_ab_a_ch00", "A"},
                                           {"enc_ab_b_ch00", "B"},
                                           {"ip7", ""},
                                           {"di7", "HSC2_B"},
                                           {"ip8", ""},
                                           {"di8", "CPU_IP8"},
                                           {"qp0", ""},
                                           {"do0", "CPU_QP0"},
                                           {"analogout", ""},
                                           {"ao_tip", "0-20 mA"},
                                           {"ao_isim", "CPU_AO_"}});
    // Group 1 has a type set, but its selection is off, so input 3 stays an ordinary input under
    // its own name. Channel A of group 0 is input 0, drawn although the program does not use that
    // operand; input 1 stays free next to it.
    QTest::newRow("RZV-196T, single channel A; a switched-off group takes nothing")
        << "RZV-196T" << 25 << QStringList{"CPU_IP1", "CPU_IP3"}
        << QStringList{"on:0", "HSC0_Type=Tek kanal A", "HSC1_Type=Encoder A,B,Z"}
        << expectedRzvEntries("RZV-196T", {{"com_pol", "-"},
                                           {"tum_pol", "+"},
                                           {"ip0", ""},
                                           {"di0", "HSC0_A"},
                                           {"ip1", ""},
                                           {"di1", "CPU_IP1"},
                                           {"ip3", ""},
                                           {"di3", "CPU_IP3"}});
    // At format 4 the module has no pnp row, so the drawing cannot look up the input type and must
    // fall back to the signs it gives for pnp.
    QTest::newRow("RZV-196R before the input-type row: drawn as pnp")
        << "RZV-196R" << 4 << QStringList{"CPU_QP0"} << QStringList()
        << expectedRzvEntries("RZV-196R",
                              {{"com_pol", "-"}, {"tum_pol", "+"}, {"qp0", ""}, {"do0", "CPU_QP0"}});
}

void TestPortCpuModules::drawingEntries()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(QStringList, used);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, expected);
    CpuProject p;
    _clmodulbase *cpu = p.add(model, version);
    // Applies the settings one after the other. The prefixes are checked first, because the plain
    // form has no mark of its own. The last two forms are split at the equals sign and only the
    // first two parts are used, so a value may not contain one.
    for (const QString &setting : settings) {
        if (setting.startsWith(QLatin1String("on:"))) {
            cpu->cl_vSecimler[setting.mid(3).toInt()] = 1;
        } else if (setting.startsWith(QLatin1String("name:"))) {
            const QStringList pair = setting.mid(5).split(QLatin1Char('='));
            rowNamed(cpu, pair.at(0))->cl_vAd = pair.at(1);
        } else {
            const QStringList pair = setting.split(QLatin1Char('='));
            rowNamed(cpu, pair.at(0))->cl_vDeger = pair.at(1);
        }
    }
    // Has to exist before the drawing is made, because the entries depend on which operands are
    // reported as used. It must also come from the same project's manager, and stay alive until
    // the record is complete.
    UsedOperands answers(p.project.manager, used);
    // The drawing comes as a bare pointer that belongs to the caller, so the test holds it in a
    // unique_ptr.
    std::unique_ptr<_cl_elektrikcizim> drawing(cpu->cl_fElektrikCizim());
    QCOMPARE(entries(drawing.get()), expected);
    // The file is the same for each case: all the RZV models share the template of the 396R, and
    // the differences are in the entries alone.
    QCOMPARE(drawing->cl_vDrawingFile,
             cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("electricaldrawings/cpu_396r.svg"));

    // The RLQ-244L has no drawing: a record without template or entries.
    CpuProject q;
    _clmodulbase *lc = q.add(QStringLiteral("RLQ-244L"));
    // An input and an output are reported as used, so the empty record below is a property of the
    // model and not the result of an idle program.
    UsedOperands all(q.project.manager, {QStringLiteral("CPU_IP0"), QStringLiteral("CPU_QP0")});
    std::unique_ptr<_cl_elektrikcizim> none(lc->cl_fElektrikCizim());
    QVERIFY(none->cl_vDrawingFile.isEmpty());
    QVERIFY(none->cl_vLayers.isEmpty());
}

void TestPortCpuModules::drawingTemplate()
{
    const Template t = readTemplate(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/electricaldrawings/cpu_396r.svg"));
    // Without this check a file that could not be read would give empty lists, and the checks on
    // element names and duplicate ids further down would pass without having looked at anything.
    QVERIFY(!t.elements.isEmpty());
    // Every id the RZV drawing can put into its record is an element of the
    // file.
    const QStringList ids =
        range("enkoder", 0, 2) + range("enkoder_ab_", 0, 2) + range("enc_ab_a_ch0", 0, 2) +
        range("enc_ab_b_ch0", 0, 2) + range("enc_a_ch", 0, 2) + range("enc_b_ch", 0, 2) +
        range("enc_z_ch", 0, 2) + range("ip", 0, 8) + range("di", 0, 8) + range("qp", 0, 5) +
        range("do", 0, 5) +
        QStringList{"qp_2345_com", "analoggiris", "ai_tip",     "ai_ad",   "analogout", "ao_tip", "ao_isim",
                    "aovolt",      "cpuad",       "cpumodelad", "com_pol", "tum_pol",   "slotno"};
    for (const QString &id : ids)
        QVERIFY2(t.ids.contains(id), qPrintable(id));
    // Only what the drawing printer reads, starting with a group.
    const QStringList subset{"svg", "g", "rect", "line", "polygon", "circle", "text"};
    for (const QString &element : t.elements)
        QVERIFY2(subset.contains(element), qPrintable(element));
    // The reader notes the first element inside the root; it has to be a group, not a loose shape.
    QCOMPARE(t.firstElementAfterRoot, QStringLiteral("g"));
    // Works on a copy, because removeDuplicates changes the list it is called on. It returns how
    // many entries it took out, so 0 means that each id stands once and an entry can address only
    // one element.
    QStringList unique = t.ids;
    QCOMPARE(unique.removeDuplicates(), 0);
}

// Prints a real page into an image and counts dark pixels where the template places its groups.
// This checks the step after the record: that the printer follows the shown and hidden marks.
void TestPortCpuModules::drawingPrintsUsedTerminals()
{
    // The printer draws the encoder of a switched-on group, the symbol of a
    // used input, and nothing at an unused one.
    CpuProject p;
    _clmodulbase *cpu = p.add(QStringLiteral("RZV-396R"));
    // Switches on counter group 2 alone. Group 0 stays off and serves as the counterpart that must
    // not be drawn.
    cpu->cl_vSecimler[2] = 1;
    rowNamed(cpu, QStringLiteral("HSC2_Type"))->cl_vDeger = QStringLiteral("Encoder A,B,Z");
    // Input 1 is the only operand in use. Input 2 stands beside it unused, and its contact area
    // must stay blank.
    UsedOperands answers(p.project.manager, {QStringLiteral("CPU_IP1")});
    const Template t = readTemplate(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/electricaldrawings/cpu_396r.svg"));
    // Looking up an unknown id gives an empty rectangle, in which no pixel is counted. The checks
    // for zero would then pass for the wrong reason, so the four ids are made sure of first.
    for (const char *group : {"ip1", "ip2", "enkoder2", "enkoder0"})
        QVERIFY2(t.boxes.contains(QLatin1String(group)), group);

    _cl_elektrikbaski printer;
    // The drawing is handed on as a bare pointer and the test does not delete it, unlike in the
    // entries test, where a unique_ptr holds it.
    printer.cl_fAddDrawing(cpu->cl_fElektrikCizim());
    QImage sheet(1050, 700, QImage::Format_RGB32);
    // A new image has undefined contents, so it must be filled before painting; otherwise stray
    // dark pixels would be counted as ink.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    printer.cl_fSayfaCiz(&painter, 0, 0, 0);
    // Ends the painting before the pixels are read, so that the image is complete and no longer
    // held by the painter.
    painter.end();
    // Counts the pixels darker than half lightness in an area. The bounds of a QRect are
    // inclusive, hence the <= in both loops; for an empty rectangle the right edge lies left of
    // the left one and the count is 0.
    const auto ink = [&sheet](const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += sheet.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        return n;
    };
    // Between the supply line and the housing only the contacts stand; above
    // the supply line only the encoders.
    const QRect contacts(0, 100, 1050, 60);
    // Both strips lie inside the 1050 by 700 image, which the pixel access needs. Intersecting
    // them with a group's box leaves out lines that are drawn for every module and would otherwise
    // count as ink of a hidden group.
    const QRect encoders(0, 15, 700, 60);
    // A drawn symbol needs only more than 20 dark pixels, since the exact number depends on how
    // lines and edges are rendered. For a hidden one the demand is strict: not a single dark
    // pixel.
    QVERIFY(ink(t.boxes.value(QStringLiteral("ip1")).intersected(contacts)) > 20);
    QCOMPARE(ink(t.boxes.value(QStringLiteral("ip2")).intersected(contacts)), 0);
    QVERIFY(ink(t.boxes.value(QStringLiteral("enkoder2")).intersected(encoders)) > 20);
    QCOMPARE(ink(t.boxes.value(QStringLiteral("enkoder0")).intersected(encoders)), 0);
}

// The class with its Q_OBJECT mark is declared in a source file and not in a header, so the
// generated moc file has to be included below, after the class is complete.
LUMERA_TEST_MAIN(TestPortCpuModules)
#include "tst_portcpumodules.moc"

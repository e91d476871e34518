// The smart-relay CPU modules as the configuration makes, reads, upgrades and
// prints them: what each class builds (tables, rows, sections, instruction
// groups, flags, names), the default section, the word-row upgrade, the
// RLQ-276TC's PID links and sensor types, the module's record in the project
// stream and the electrical drawings with their templates.
#include "core/elektrikcizim.h"
#include "hardware/cpu/rlq164r.h"
#include "hardware/cpu/rlq2118r.h"
#include "hardware/cpu/rlq2118t.h"
#include "hardware/cpu/rlq276tc.h"
#include "hardware/cpu/rlq286ua.h"
#include "hardware/elektrikbaski.h"
#include "tests/hardware/cpu/cpufixture.h"
#include "tests/hardware/cpu/drawingchecks.h"

#include <QDataStream>
#include <QPainter>
#include <QXmlStreamReader>

using namespace lumera;
using namespace lumera::test;

namespace {

// Channel numbers start at 0, so analogSections(6) gives "Analog Giriş 0.Kanal" to "Analog Giriş
// 5.Kanal". The text must match the modules' section titles to the letter, because construction()
// compares whole lists.
QStringList analogSections(int count)
{
    QStringList sections;
    for (int k = 0; k < count; ++k)
        sections << QStringLiteral("Analog Giriş %1.Kanal").arg(k);
    return sections;
}

// The instruction groups four of the models start with; the data tables append "Mat2", "HSC" or
// "HSOBASE" to them. QStringList comparison depends on order, so the RLQ-276TC, which has its PID
// groups in between, spells out its own list instead.
const QStringList seven{"Timer1", "Counter", "Dizin", "Analog", "RTC", "mat1_1", "HMI"};

// Base names of a table's rows, in order.
QStringList baseNames(const _clmodulbase *module, int table)
{
    // The table index is not checked here. Callers pass 0 for the digital inputs and 1 for the
    // digital outputs, which every tested model has.
    QStringList names;
    const _cl_tagtablo *records = module->cl_vTagTablolari[table];
    for (int r = 0; r < records->cl_vSatirSayisi; ++r)
        names << records->cl_oSatirlar[r]->cl_vTemelAd;
    return names;
}

// Every operand name the module publishes.
QStringList operandNames(const _clmodulbase *module)
{
    QStringList names;
    // Rows whose cl_vOperand is 0 are left out. That matters to construction(): the sensor type
    // row of the RLQ-286UA is such a row, so its "Exp00_Sen0_Type" name never reaches the name
    // pattern there.
    for (int t = 0; t < module->cl_vTagTabloSayisi; ++t) {
        const _cl_tagtablo *records = module->cl_vTagTablolari[t];
        for (int r = 0; r < records->cl_vSatirSayisi; ++r)
            if (records->cl_oSatirlar[r]->cl_vOperand)
                names << records->cl_oSatirlar[r]->cl_vAd;
    }
    return names;
}

// The record a drawing procedure should give: the hidden ids, then the shown
// ones (the last entry of an id wins).
QStringList expectedEntries(const QStringList &hidden, const QList<QPair<QString, QString>> &shown,
                            const QStringList &hiddenLater = {})
{
    // A QMap keeps one entry per id and iterates in id order, so the result does not depend on the
    // order in which a data row lists its ids. A hidden "ip3" becomes "ip3=/0", the shown pair
    // {"etiket_ip3", "CPU_IP3"} becomes "etiket_ip3=CPU_IP3/1", and a symbol without text becomes
    // "ip3=/1".
    QMap<QString, QString> map;
    for (const QString &id : hidden)
        map.insert(id, QStringLiteral("/0"));
    // insert() replaces an entry that is already there, so running after the hidden ids is what
    // lets a shown id win. With the two loops swapped, an id in both lists would come out as
    // hidden.
    for (const auto &entry : shown)
        map.insert(entry.first, entry.second + QStringLiteral("/1"));
    // Ids given here win over the shown ones for the same reason. Hiding "ip2" this way leaves
    // "etiket_ip2" as it was, since symbol and label are separate ids.
    for (const QString &id : hiddenLater)
        map.insert(id, QStringLiteral("/0"));
    QStringList list;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        list << it.key() + QLatin1Char('=') + it.value();
    return list;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs each X() with
// X_data() by name; X() then runs once for each data row. QFETCH finds a column by its name and
// needs the exact type of addColumn, so the two functions must be changed together. Tests that
// need a module build their own CpuProject, which keeps rows from seeing each other's modules. The
// language index is shared by the whole process and has to be put back by hand.
class TestCpuModules : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void rows_data();
    void rows();
    void defaultSectionRestoresGroups_data();
    void defaultSectionRestoresGroups();
    void wordRowsByUpgrade_data();
    void wordRowsByUpgrade();
    void wordRowsAtEveryVersion_data();
    void wordRowsAtEveryVersion();
    void theConfigurationOffersEachModelsOwnPoints_data();
    void theConfigurationOffersEachModelsOwnPoints();
    void renamedTagKeepsItsName();
    void moduleRecordRoundTrip();
    void pidLinks_data();
    void pidLinks();
    void sensorTypeCode_data();
    void sensorTypeCode();
    void sensorTypeFollowsLanguage_data();
    void sensorTypeFollowsLanguage();
    void drawingEntries_data();
    void drawingEntries();
    void drawingTemplates_data();
    void drawingTemplates();
    void drawingPrintsUsedTerminals();
};

// In each row the number of tables equals the number of sections: the RLQ-164R has 2 digital
// tables, 6 analog channels and the 3 closing ones, which makes 11. An index of -1 says that the
// model has no such table.
void TestCpuModules::construction_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("typeCode");
    QTest::addColumn<int>("tables");
    // digital inputs, outputs, first analog, clock, screen keys, special
    // addresses, first counter group, first pulse group, first sensor
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QList<int>>("flags"); // clock, analog, high-speed, log, two message flags
    QTest::addColumn<int>("selections");
    QTest::addColumn<QList<int>>("points"); // inputs, outputs with the word rows

    const QStringList last{"RTC", "Ekran", "Özel adresler"};
    const QStringList first{"Dijital Girişler", "Dijital Çıkışlar"};
    // The analog tables start at 2, so with 6 channels the clock stands at 2 + 6 = 8, followed by
    // screen keys and special addresses at 9 and 10. The points are row counts: 6 inputs plus
    // InpWord make 7, and 4 outputs plus OutWord and OutWordHlp make 6.
    QTest::newRow("RLQ-164R") << "RLQ-164R" << 1 << 11 << QList<int>{0, 1, 2, 8, 9, 10, -1, -1, -1}
                              << first + analogSections(6) + last << seven << QList<int>{1, 0, 0, 0, 0, 0}
                              << 6 << QList<int>{7, 6};
    QTest::newRow("RLQ-2118R") << "RLQ-2118R" << 2 << 16 << QList<int>{0, 1, 2, 13, 14, 15, -1, -1, -1}
                               << first + analogSections(11) + last << seven + QStringList{"Mat2"}
                               << QList<int>{1, 0, 0, 0, 0, 0} << 11 << QList<int>{12, 10};
    // The counter and pulse tables stand between the 7 analog channels and the clock: 2 + 7 = 9
    // for HSC, then 10 for HSO, which moves the clock to 11. This is the one model here with the
    // high-speed flag set.
    QTest::newRow("RLQ-2108T") << "RLQ-2108T" << 3 << 14 << QList<int>{0, 1, 2, 11, 12, 13, 9, 10, -1}
                               << first + analogSections(7) + QStringList{"HSC Grup 0", "HSO Grup 0"} + last
                               << seven + QStringList{"Mat2", "HSC", "HSOBASE"}
                               << QList<int>{1, 0, 1, 0, 0, 0} << 11 << QList<int>{11, 10};
    // Eight channels fill tables 2 to 9, so the single sensor table is 10 and the clock 11.
    QTest::newRow("RLQ-286UA") << "RLQ-286UA" << 4 << 14 << QList<int>{0, 1, 2, 11, 12, 13, -1, -1, 10}
                               << first + analogSections(8) + QStringList{"Sensör Girişi"} + last
                               << seven + QStringList{"Mat2"} << QList<int>{1, 0, 0, 0, 0, 0} << 11
                               << QList<int>{9, 8};
    // There is no analog table, hence the -1 in third place; the two sensor channels take tables 2
    // and 3 and the clock follows at 4. The groups stand in the order the constructor leaves them,
    // which differs from the order cl_fVarsayilanBolum() sets later.
    QTest::newRow("RLQ-276TC") << "RLQ-276TC" << 6 << 7 << QList<int>{0, 1, -1, 4, 5, 6, -1, -1, 2}
                               << first + QStringList{"0. Sensör Girişi", "1. Sensör Girişi"} + last
                               << QStringList{"Timer1", "Counter",   "Dizin",  "Analog", "RTC",
                                              "PIDRLQ", "PIDRMPMDL", "mat1_1", "HMI",    "Mat2"}
                               << QList<int>{1, 0, 0, 0, 0, 0} << 11 << QList<int>{8, 8};
}

// Checks one freshly added module of each model against its data row: the module's own fields, its
// frame, and what adding it changed in the configuration and the project manager.
void TestCpuModules::construction()
{
    QFETCH(QString, model);
    QFETCH(int, typeCode);
    QFETCH(int, tables);
    QFETCH(QList<int>, indexes);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, groups);
    QFETCH(QList<int>, flags);
    QFETCH(int, selections);
    QFETCH(QList<int>, points);

    CpuProject p;
    // Set before the module is added because the RLQ-286UA works the project word into its sensor
    // names: 3 here becomes the "_03" that the name pattern below expects.
    p.project.manager.cl_vProjectWord = 3;
    // The spy has to be connected before add(), otherwise the signal sent while the CPU is added
    // would be missed. The count of 1 further down also rules out a second signal for the same
    // CPU.
    QSignalSpy cpuChanged(&p.konfig, &_cl_oTumKonfig::cl_sCPUChanged);
    _clmodulbase *cpu = p.add(model);
    QVERIFY(cpu);
    QVERIFY2(QByteArray(cpu->metaObject()->className()).startsWith("lumera::_rlq"),
             cpu->metaObject()->className());
    QCOMPARE(cpu->cl_vCPUTipKodu, typeCode);
    QCOMPARE(p.konfig.cl_fCPUTipKodu(), typeCode);
    QCOMPARE(cpuChanged.count(), 1);
    QCOMPARE(cpu->cl_vCPUIsareti, 500);
    QCOMPARE(cpu->cl_vModelEtiketi, model);
    QCOMPARE(cpu->cl_vSlotNo, 0);
    QCOMPARE(cpu->cl_vTagTabloSayisi, tables);
    // cl_oCerceve is reached through each concrete class, hence the chain of casts. The written
    // return type matters: without it the lambda would return a copy of the frame. The last branch
    // dereferences its cast without a test, so a model of a further class needs a branch of its
    // own before it.
    const auto frameOf = [cpu]() -> const _cl_cpuframe & {
        if (auto *c = qobject_cast<_rlq164r *>(cpu))
            return c->cl_oCerceve;
        if (auto *c = qobject_cast<_rlq2118r *>(cpu))
            return c->cl_oCerceve;
        if (auto *c = qobject_cast<_rlq2118t *>(cpu))
            return c->cl_oCerceve;
        if (auto *c = qobject_cast<_rlq286ua *>(cpu))
            return c->cl_oCerceve;
        return qobject_cast<_rlq276tc *>(cpu)->cl_oCerceve;
    };
    // The reference points into the module and is valid as long as the module lives, which here is
    // until p goes at the end of the row.
    const _cl_cpuframe &frame = frameOf();
    // The order of this list is the contract with the "indexes" column. cl_fTablo() is expected to
    // answer -1 for a kind of table the model lacks, such as the analog one on the RLQ-276TC.
    QCOMPARE((QList<int>{cpu->cl_vDijitalGirisTablo, cpu->cl_vDijitalCikisTablo,
                         frame.cl_fTablo(cl_cAnalogTablosu), frame.cl_fTablo(cl_cRtcTablosu),
                         frame.cl_fTablo(cl_cEkranTablosu), cpu->cl_vOzelAdresTablo,
                         frame.cl_fTablo(cl_cHscTablosu), frame.cl_fTablo(cl_cHsoTablosu),
                         frame.cl_fTablo(cl_cSensorTablosu)}),
             indexes);
    QCOMPARE(cpu->cl_vBolumler, sections);
    // Adding the CPU alone must have set the groups and the configured mark in the project
    // manager; no section has been opened at this point.
    QCOMPARE(p.project.manager.cl_vEnabledTags, groups);
    QCOMPARE(int(p.project.manager.cl_vCpuConfigured), 1);
    // Same order as the "flags" column: clock, analog, high-speed, log and the two message flags.
    // cl_vCPUBayrak3 therefore comes before cl_vCPUBayrak1 and cl_vCPUBayrak2.
    QCOMPARE(
        (QList<int>{cpu->cl_vSinifBayraklari[cl_cRtcBayragi], cpu->cl_vSinifBayraklari[cl_cAnalogBayragi],
                    cpu->cl_vSinifBayraklari[cl_cHizliBayragi], cpu->cl_vCPUBayrak3, cpu->cl_vCPUBayrak1,
                    cpu->cl_vCPUBayrak2}),
        flags);
    // cl_vSecimSayisi is how many switches the model has, 6 or 11 here, while the loop goes over
    // the full capacity of the array. Entries beyond the model's own count must be 0 as well.
    QCOMPARE(cpu->cl_vSecimSayisi, selections);
    for (int i = 0; i < _clmodulbase::cl_vSecimKapasitesi; ++i)
        QCOMPARE(cpu->cl_vSecimler[i], 0);
    QCOMPARE(cpu->cl_vRevizyonlar, QStringList{"HWR:R01 / SWR:V01"});
    QCOMPARE(frame.cl_vResim, QStringLiteral("vrc_164.png"));
    // A module added without a version is made at 25. Version of creation and current version are
    // two fields, and cl_fVersiyonGuncelle() changes the current one; wordRowsByUpgrade() starts
    // both at 16.
    QCOMPARE(cpu->cl_vOlusturmaVersiyonu, 25);
    QCOMPARE(cpu->cl_vVersiyon, 25);
    QCOMPARE(
        (QList<int>{cpu->cl_vTagTablolari[0]->cl_vSatirSayisi, cpu->cl_vTagTablolari[1]->cl_vSatirSayisi}),
        points);
    // Each table must have three headings, but just the first two are compared by text; the third
    // is covered by the count alone.
    for (int t = 0; t < tables; ++t) {
        const _cl_tagtablo *table = cpu->cl_vTagTablolari[t];
        QCOMPARE(table->cl_vBasliklar.size(), 3);
        QCOMPARE(table->cl_vBasliklar.mid(0, 2), (QStringList{"Açıklama", "Etiket"}));
    }

    // Every operand is the CPU's; only the RLQ-286UA's sensor is named like
    // an expansion module's, with the slot and the project word.
    const QStringList names = operandNames(cpu);
    // The pattern is anchored at both ends: "00" in front is the slot and "03" at the end the
    // project word set above. A name starting with "Exp" on another model fails, and a name
    // without it has to start with "CPU_".
    for (const QString &name : names) {
        if (name.startsWith(QLatin1String("Exp")))
            QVERIFY2(model == QLatin1String("RLQ-286UA") &&
                         QRegularExpression(QStringLiteral("^Exp00_Sen0_(Val|Filter|Satus)_03$"))
                             .match(name)
                             .hasMatch(),
                     qPrintable(name));
        else
            QVERIFY2(name.startsWith(QLatin1String("CPU_")), qPrintable(name));
    }
    // removeDuplicates() changes the list and returns how many entries it took out, so it works on
    // a copy, and 0 means that no two operands share a name.
    QStringList unique = names;
    QCOMPARE(unique.removeDuplicates(), 0);

    // The configuration window's picture of the CPU.
    p.konfig.cl_fPencereUpdate();
    // One revision was there before the window update, so a size of 1 shows that refreshing the
    // window does not append the revision again.
    QCOMPARE(cpu->cl_vRevizyonlar.size(), 1);
}

// Each entry pins one row of one model, chosen so that the kinds of row and the differences
// between models are covered. The two lists must keep the order in which rows() gathers the
// fields, as they are compared by position.
void TestCpuModules::rows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("baseName");
    // name, description, default, min, max, C expression, data type, options
    QTest::addColumn<QStringList>("texts");
    // editor, name editable, text flag, range check, setting value, address,
    // active, project operand, Modbus
    QTest::addColumn<QList<int>>("numbers");

    // The address of a digital input is its own number, so IP3 has 3. The digital points are the
    // rows here with a real address; the others expect -1.
    QTest::newRow("input filter") << "RLQ-164R"
                                  << "IP3"
                                  << QStringList{"CPU_IP3", "IP 3", "10", "0", "254", "mem->IP[3]", "Bit", ""}
                                  << QList<int>{101, 1, 1, 1, 1, 3, 1, 1, 0};
    // Output addresses start at 32: QP7 gives 32 + 7 = 39, and the RLQ-276TC's QP1 and QP5 further
    // down give 33 and 37. The default "Off" has to be one of the texts in the options.
    QTest::newRow("output power-on") << "RLQ-2118R"
                                     << "QP7" << QStringList{"CPU_QP7", "QP 7",       "Off", "",
                                                             "",        "mem->QP[7]", "Bit", "Off|On"}
                                     << QList<int>{100, 1, 1, 1, 0, 39, 1, 1, 0};
    // The third number, cl_vDegerDuzenlenir, is 0 for this measured value and 1 for the filter row
    // below it, which the user sets.
    QTest::newRow("analog value") << "RLQ-164R"
                                  << "AI2_Val" << QStringList{"CPU_AI2_Val", "Analog giriş değeri",
                                                              "0",           "0",
                                                              "0",           "",
                                                              "Integer",     ""}
                                  << QList<int>{101, 1, 0, 1, 0, -1, 1, 1, 0};
    QTest::newRow("analog filter")
        << "RLQ-164R"
        << "AI2_Filter"
        << QStringList{"CPU_AI2_Filter", "Giriş filtresi", "1", "1", "1000", "", "Integer", ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    // The scale depends on the model: the limit is 16383 on the RLQ-2118R and 4096 on the
    // RLQ-286UA, so the two ends are tested on different models.
    QTest::newRow("analog minimum")
        << "RLQ-2118R"
        << "AI10_Min" << QStringList{"CPU_AI10_Min", "Minimum skala", "0", "0", "16383", "", "Integer", ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    QTest::newRow("analog maximum") << "RLQ-286UA"
                                    << "AI7_Max" << QStringList{"CPU_AI7_Max", "Maksimum skala",
                                                                "4096",        "0",
                                                                "4096",        "",
                                                                "Integer",     ""}
                                    << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    QTest::newRow("clock hour")
        << "RLQ-164R"
        << "RTC_Saat" << QStringList{"CPU_RTC_Saat", "RTC Saat 0..23", "0", "0", "1024", "", "Integer", ""}
        << QList<int>{101, 0, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("clock weekday")
        << "RLQ-276TC"
        << "RTC_Haftagunindex"
        << QStringList{"CPU_RTC_Haftagunindex", "RTC Hafta gün no 1..7", "0", "", "", "", "Integer", ""}
        << QList<int>{101, 0, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("screen page") << "RLQ-2108T"
                                 << "page_no" << QStringList{"CPU_page_no", "Gösterilen sayfa no",
                                                             "0",           "0",
                                                             "1",           "",
                                                             "Integer",     ""}
                                 << QList<int>{101, 0, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("escape key") << "RLQ-164R"
                                << "key_esc"
                                << QStringList{"CPU_key_esc", "ESC tuşu", "0", "0", "1", "", "Bit", ""}
                                << QList<int>{101, 0, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("scan frequency")
        << "RLQ-286UA"
        << "LadderFreq"
        << QStringList{"CPU_LadderFreq", "CPU Ladder tarama frekansı", "0", "0", "", "", "Integer", ""}
        << QList<int>{101, 0, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("oscillator")
        << "RLQ-276TC"
        << "Osc_500ms" << QStringList{"CPU_Osc_500ms", "500 ms. Osilatör", "0", "0", "1", "", "Bit", ""}
        << QList<int>{101, 0, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("input word") << "RLQ-164R"
                                << "InpWord" << QStringList{"CPU_InpWord", "Giriş word değeri",
                                                            "0",           "0",
                                                            "255",         "",
                                                            "Word",        ""}
                                << QList<int>{99, 0, 0, 0, 0, -1, 1, 1, 0};
    // The seventh number is cl_vGorunur. It is 0 for this helper word, which is therefore not
    // shown, yet the eighth number keeps it an operand of the project.
    QTest::newRow("output word helper")
        << "RLQ-286UA"
        << "OutWordHlp" << QStringList{"CPU_OutWordHlp", "OutWordHlp", "0", "0", "255", "", "Word", ""}
        << QList<int>{99, 0, 0, 0, 0, -1, 0, 1, 0};
    // The options are joined with "|" because their own texts contain commas. The value is kept as
    // the text of an option, so the default "Encoder A,B" must match one of them exactly.
    QTest::newRow("counting type")
        << "RLQ-2108T"
        << "HSC0_Type"
        << QStringList{"CPU_HSC0_Type",
                       "Giriş sayma tipi",
                       "Encoder A,B",
                       "",
                       "",
                       "",
                       "Integer",
                       "Encoder A,B|Encoder B,A|Encoder A,B,Z|Encoder B,A,Z|Tek kanal A|"
                       "Tek kanal B"}
        << QList<int>{100, 0, 1, 0, 0, -1, 1, 1, 0};
    // The one row in this table with cl_vModbus set, the last of the nine numbers.
    QTest::newRow("counter") << "RLQ-2108T"
                             << "HSC0_Cnt"
                             << QStringList{"CPU_HSC0_Cnt", "Giriş sayaç", "0", "", "", "", "Integer", ""}
                             << QList<int>{101, 1, 0, 0, 0, -1, 1, 1, 1};
    QTest::newRow("counting period")
        << "RLQ-2108T"
        << "HSC0_FreqPer"
        << QStringList{"CPU_HSC0_FreqPer", "Hesap periyodu (ms)", "1", "0", "10000", "", "Integer", ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    // Apart from the digital inputs and outputs this is the row here that has a C expression, and
    // it stands without the "mem->" that those carry.
    QTest::newRow("pulse reset") << "RLQ-2108T"
                                 << "HSO0_ResetPulsCounter" << QStringList{"CPU_HSO0_ResetPulsCounter",
                                                                           "HSO puls sayacı sıfırla",
                                                                           "0",
                                                                           "",
                                                                           "",
                                                                           "SB[50]",
                                                                           "Bit",
                                                                           ""}
                                 << QList<int>{99, 1, 0, 0, 0, -1, 1, 1, 0};
    QTest::newRow("pulse frequency")
        << "RLQ-2108T"
        << "HSO0_anlikFrekans"
        << QStringList{"CPU_HSO0_anlikFrekans", "HSO anlık frekans değeri", "0", "0", "", "", "Integer", ""}
        << QList<int>{101, 1, 0, 0, 0, -1, 1, 1, 0};
    // This test leaves the project word alone, so the name ends in "_00", where construction()
    // sees "_03" on the same module's other sensor rows. The eighth number is 0: the type is a
    // setting and not an operand.
    QTest::newRow("sensor type")
        << "RLQ-286UA"
        << "Sen0_Type"
        << QStringList{"Exp00_Sen0_Type_00",
                       "Sensör tipi",
                       "PT100",
                       "",
                       "",
                       "",
                       "Bit",
                       "PT100|PT1000|TC B Tipi|TC E Tipi|TC J Tipi|TC K Tipi|TC N Tipi|"
                       "TC R Tipi|TC S Tipi|TC T Tipi|mV Tipi"}
        << QList<int>{100, 1, 1, 0, 0, -1, 1, 0, 0};
    QTest::newRow("sensor filter")
        << "RLQ-286UA"
        << "Sen0_Filter"
        << QStringList{"Exp00_Sen0_Filter_00", "Sensör filtresi", "10", "0", "9999999", "", "Integer", ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    // Eight thermocouple types without the PT100, PT1000 and mV entries of the RLQ-286UA.
    // sensorTypeCode() checks the same count in the module's map, and the default, type J, is also
    // the type that unknown texts fall back to there.
    QTest::newRow("thermocouple type")
        << "RLQ-276TC"
        << "Sen1_Type"
        << QStringList{"CPU_Sen1_Type",
                       "Sensör tipi",
                       "TC J Tipi",
                       "",
                       "",
                       "",
                       "Bit",
                       "TC B Tipi|TC E Tipi|TC J Tipi|TC K Tipi|TC N Tipi|TC R Tipi|"
                       "TC S Tipi|TC T Tipi"}
        << QList<int>{100, 1, 1, 0, 0, -1, 1, 0, 0};
    // The same row as on the RLQ-286UA but with the default 40 instead of 10.
    QTest::newRow("thermocouple filter")
        << "RLQ-276TC"
        << "Sen0_Filter"
        << QStringList{"CPU_Sen0_Filter", "Sensör filtresi", "40", "0", "9999999", "", "Integer", ""}
        << QList<int>{101, 1, 1, 1, 0, -1, 1, 1, 0};
    QTest::newRow("thermocouple status")
        << "RLQ-276TC"
        << "Sen1_Status"
        << QStringList{"CPU_Sen1_Status", "Sensör durumu", "0", "0", "1024", "", "Integer", ""}
        << QList<int>{101, 1, 0, 1, 0, -1, 1, 1, 0};
    // On this model the description tells the kind of output: QP1 is a relay and QP5 below a
    // transistor, while the RLQ-2118R simply says "QP 7".
    QTest::newRow("relay output") << "RLQ-276TC"
                                  << "QP1" << QStringList{"CPU_QP1", "Röle 1",     "Off", "",
                                                          "",        "mem->QP[1]", "Bit", "Off|On"}
                                  << QList<int>{100, 1, 1, 1, 0, 33, 1, 1, 0};
    QTest::newRow("transistor output")
        << "RLQ-276TC"
        << "QP5" << QStringList{"CPU_QP5", "Transistor 5", "Off", "", "", "mem->QP[5]", "Bit", "Off|On"}
        << QList<int>{100, 1, 1, 1, 0, 37, 1, 1, 0};
}

// The row is looked up by its base name, so a data row stays valid when tables or rows are moved.
// The base name has no "CPU_" or "Exp00_" around it.
void TestCpuModules::rows()
{
    QFETCH(QString, model);
    QFETCH(QString, baseName);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, numbers);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    const _cl_tagitem *row = rowNamed(cpu, baseName);
    QVERIFY(row);
    // Joining the options puts a list inside one string, which lets a single QStringList column
    // hold all eight texts.
    QCOMPARE((QStringList{row->cl_vAd, row->cl_vAciklama, row->cl_vVarsayilan, row->cl_vMin, row->cl_vMax,
                          row->cl_vCIfade, row->cl_vTip, row->cl_vSecenekler.join(QLatin1Char('|'))}),
             texts);
    // A new module starts with the default as its value. For this reason the data rows give the
    // default once and have no column for the value.
    QCOMPARE(row->cl_vDeger, row->cl_vVarsayilan);
    QCOMPARE((QList<int>{row->cl_vEditor, row->cl_vAdDuzenlenir, row->cl_vDegerDuzenlenir,
                         row->cl_vAralikKontrol, row->cl_vAyarDegeri, row->cl_vAdres, row->cl_vGorunur,
                         row->cl_vOperand, row->cl_vModbus}),
             numbers);
}

void TestCpuModules::defaultSectionRestoresGroups_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("RLQ-164R") << "RLQ-164R" << seven;
    QTest::newRow("RLQ-2118R") << "RLQ-2118R" << seven + QStringList{"Mat2"};
    QTest::newRow("RLQ-2108T") << "RLQ-2108T" << seven + QStringList{"Mat2", "HSC", "HSOBASE"};
    QTest::newRow("RLQ-286UA") << "RLQ-286UA" << seven + QStringList{"Mat2"};
    // The ten groups are the same as after construction, but here PIDRLQ comes first and PIDRMPMDL
    // last. Since the comparison minds the order, the list of construction_data() cannot be
    // shared.
    QTest::newRow("RLQ-276TC in its own order")
        << "RLQ-276TC" << QStringList{"PIDRLQ", "Timer1", "Counter", "Dizin", "Analog",
                                      "RTC",    "mat1_1", "HMI",     "Mat2",  "PIDRMPMDL"};
}

// Opening the default section has to replace the project's groups. The two foreign names must be
// gone afterwards, so a version that merely appended the missing groups would fail.
void TestCpuModules::defaultSectionRestoresGroups()
{
    QFETCH(QString, model);
    QFETCH(QStringList, groups);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    // Another project page changed them meanwhile.
    p.project.manager.cl_vEnabledTags = QStringList{"PID1", "system1"};
    // Adding the CPU has already set this mark to 1. Clearing it first is what makes the later
    // check prove that cl_fVarsayilanBolum() sets it.
    p.project.manager.cl_vCpuConfigured = 0;
    cpu->cl_fVarsayilanBolum();
    QCOMPARE(p.project.manager.cl_vEnabledTags, groups);
    QCOMPARE(int(p.project.manager.cl_vCpuConfigured), 1);
}

// The numbers are the rows before the upgrade, the digital points alone. With the word rows they
// become one more for inputs and two more for outputs: 6 and 4 on the RLQ-164R become the 7 and 6
// of construction_data().
void TestCpuModules::wordRowsByUpgrade_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::newRow("RLQ-164R") << "RLQ-164R" << 6 << 4;
    QTest::newRow("RLQ-2118R") << "RLQ-2118R" << 11 << 8;
    QTest::newRow("RLQ-2108T") << "RLQ-2108T" << 10 << 8;
}

// Version 17 is the step that brings the word rows. A module made at 16 has none, and
// cl_fVersiyonGuncelle(17) must add them exactly once, with their final names.
void TestCpuModules::wordRowsByUpgrade()
{
    QFETCH(QString, model);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    CpuProject p;
    _clmodulbase *cpu = p.add(model, 16);
    QCOMPARE(cpu->cl_vOlusturmaVersiyonu, 16);
    QCOMPARE(cpu->cl_vVersiyon, 16);
    QCOMPARE(cpu->cl_vTagTablolari[0]->cl_vSatirSayisi, inputs);
    QCOMPARE(cpu->cl_vTagTablolari[1]->cl_vSatirSayisi, outputs);
    QVERIFY(!rowNamed(cpu, QStringLiteral("InpWord")));

    cpu->cl_fVersiyonGuncelle(17);
    QCOMPARE(cpu->cl_vVersiyon, 17);
    // mid(inputs) takes what lies behind the old rows, so this checks both which rows came and
    // that they were appended. The digital points keep their row numbers.
    QCOMPARE(baseNames(cpu, 0).mid(inputs), QStringList{"InpWord"});
    QCOMPARE(baseNames(cpu, 1).mid(outputs), (QStringList{"OutWord", "OutWordHlp"}));
    // The rows take their CPU names at once, as a new module's rows do.
    QCOMPARE(cpu->cl_vTagTablolari[0]->cl_oSatirlar[inputs]->cl_vAd, QStringLiteral("CPU_InpWord"));
    QCOMPARE(cpu->cl_vTagTablolari[1]->cl_oSatirlar[outputs + 1]->cl_vAd, QStringLiteral("CPU_OutWordHlp"));
    // OutWordHlp, the last of the new rows, stays hidden here just as it does on a module that had
    // it from the start.
    QVERIFY(!cpu->cl_vTagTablolari[1]->cl_oSatirlar[outputs + 1]->cl_vGorunur);
    p.publish();
    Lists lists;
    lists.generate(cpu);
    // Positions are counted from the end because the number of lines before them depends on the
    // model's points. The last entry is a bare line break, and the assignment of the input word is
    // the fourth from the end.
    QCOMPARE(lists.proc.last(), QStringLiteral("\r\n"));
    QVERIFY(lists.proc.at(lists.proc.size() - 4)
                .startsWith(QLatin1String("mem->var_Word.CPU_InpWord = cl_fGetWord(")));

    // Again, and after a lower version: nothing more.
    cpu->cl_fVersiyonGuncelle(17);
    cpu->cl_fVersiyonGuncelle(12);
    QCOMPARE(cpu->cl_vVersiyon, 12);
    // Going from 12 to 25 passes 17 a second time. Lowering the version left the rows in place, so
    // the upgrade has to notice them and not go by the version alone: the RLQ-164R must still have
    // 7 and 6 rows.
    cpu->cl_fVersiyonGuncelle(25);
    QCOMPARE(cpu->cl_vTagTablolari[0]->cl_vSatirSayisi, inputs + 1);
    QCOMPARE(cpu->cl_vTagTablolari[1]->cl_vSatirSayisi, outputs + 2);
}

// Both versions lie below 17, where the models of wordRowsByUpgrade() would have no word rows.
// These two models have them from the start.
void TestCpuModules::wordRowsAtEveryVersion_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::newRow("RLQ-286UA version 8") << "RLQ-286UA" << 8;
    QTest::newRow("RLQ-276TC version 3") << "RLQ-276TC" << 3;
}

void TestCpuModules::wordRowsAtEveryVersion()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    CpuProject p;
    _clmodulbase *cpu = p.add(model, version);
    QCOMPARE(cpu->cl_vOlusturmaVersiyonu, version);
    QCOMPARE(cpu->cl_vVersiyon, version);
    QVERIFY(rowNamed(cpu, QStringLiteral("InpWord")));
    QVERIFY(rowNamed(cpu, QStringLiteral("OutWordHlp")));
    // The upgrade of these models only takes the version.
    const int rows = cpu->cl_vTagTablolari[0]->cl_vSatirSayisi;
    // The row count was taken before this call. An upgrade that treated these models like the
    // others would give them a second InpWord and fail the last check.
    cpu->cl_fVersiyonGuncelle(25);
    QCOMPARE(cpu->cl_vVersiyon, 25);
    QCOMPARE(cpu->cl_vTagTablolari[0]->cl_vSatirSayisi, rows);
}

// Every model's digital points as the configuration counts them for the
// program's input and output drivers: its own inputs and outputs, whatever
// the rows beside them (the input type, the word rows of a later version)
// and whatever the version the module was made at.
void TestCpuModules::theConfigurationOffersEachModelsOwnPoints_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    // The eight RZV models share the same counts, 9 inputs and 6 outputs, so one loop makes a row
    // for each, named after the model.
    for (const char *rzv :
         {"RZV-196R", "RZV-196T", "RZV-296R", "RZV-296T", "RZV-396R", "RZV-396T", "RZV-496R", "RZV-496T"})
        QTest::newRow(rzv) << rzv << 25 << 9 << 6;
    QTest::newRow("RZV-396R version 4") << "RZV-396R" << 4 << 9 << 6;
    // The input table of this model has 7 rows at version 25 but 6 at version 16. The expected
    // count is 6 in both cases, because InpWord is a row and not a point.
    QTest::newRow("RLQ-164R") << "RLQ-164R" << 25 << 6 << 4;
    QTest::newRow("RLQ-164R version 16") << "RLQ-164R" << 16 << 6 << 4;
    QTest::newRow("RLQ-2118R") << "RLQ-2118R" << 25 << 11 << 8;
    QTest::newRow("RLQ-2108T") << "RLQ-2108T" << 25 << 10 << 8;
    QTest::newRow("RLQ-286UA") << "RLQ-286UA" << 25 << 8 << 6;
    QTest::newRow("RLQ-276TC") << "RLQ-276TC" << 25 << 7 << 6;
    QTest::newRow("RLQ-244L") << "RLQ-244L" << 25 << 4 << 4;
}

// Compares the configuration's counts with the operands that can really be found, so that the two
// cannot drift apart.
void TestCpuModules::theConfigurationOffersEachModelsOwnPoints()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    CpuProject p;
    // Before a CPU is added the configuration must answer 0 for both counts instead of failing on
    // the missing module.
    QCOMPARE(p.konfig.cl_fCPUGirisSayisi(), 0);
    QCOMPARE(p.konfig.cl_fCPUCikisSayisi(), 0);
    _clmodulbase *cpu = p.add(model, version);
    QVERIFY(cpu);
    QCOMPARE(p.konfig.cl_fCPUGirisSayisi(), inputs);
    QCOMPARE(p.konfig.cl_fCPUCikisSayisi(), outputs);
    // The points are the operands the configuration offers.
    p.publish();
    // The edge is tested from both sides: with 6 inputs, CPU_IP5 has to be found and CPU_IP6 must
    // not exist. The outputs get the same pair of checks.
    QVERIFY(p.project.manager.cl_fFindOperand(QStringLiteral("CPU_IP%1").arg(inputs - 1)));
    QVERIFY(!p.project.manager.cl_fFindOperand(QStringLiteral("CPU_IP%1").arg(inputs)));
    QVERIFY(p.project.manager.cl_fFindOperand(QStringLiteral("CPU_QP%1").arg(outputs - 1)));
    QVERIFY(!p.project.manager.cl_fFindOperand(QStringLiteral("CPU_QP%1").arg(outputs)));
}

// cl_fSlotAta() gives the rows their names again. A row renamed by the user must come through
// unchanged, while QP3, which still has its made name, stays "CPU_QP3".
void TestCpuModules::renamedTagKeepsItsName()
{
    CpuProject p;
    _clmodulbase *cpu = p.add(QStringLiteral("RLQ-164R"));
    rowNamed(cpu, QStringLiteral("QP2"))->cl_vAd = QStringLiteral("Pompa");
    // Changed after the module was added, so the 9 found in the module at the end shows that the
    // assignment of the slot also brought the new project word along.
    p.project.manager.cl_vProjectWord = 9;
    cpu->cl_fSlotAta(0);
    QCOMPARE(rowNamed(cpu, QStringLiteral("QP2"))->cl_vAd, QStringLiteral("Pompa"));
    QCOMPARE(rowNamed(cpu, QStringLiteral("QP3"))->cl_vAd, QStringLiteral("CPU_QP3"));
    QCOMPARE(cpu->cl_vProjectWord, 9);
}

void TestCpuModules::moduleRecordRoundTrip()
{
    // A project saved with its CPU's switches, names and values reads back
    // into the same module, and saves again to the same bytes.
    QByteArray saved;
    {
        // The inner block ends the first project and its stream before reading starts, so what q
        // gets can come from the saved bytes alone.
        CpuProject p;
        auto *cpu = p.add<_rlq2118t>(QStringLiteral("RLQ-2108T"));
        // One change of each kind goes into the record: switches, a renamed row and edited values.
        // Each differs from the module's default, otherwise a reader that dropped it would go
        // unnoticed.
        cpu->cl_vSecimler[3] = 1;
        cpu->cl_vSecimler[_rlq2118t::cl_cHscSecimi] = 1;
        rowNamed(cpu, QStringLiteral("HSC0_Cnt"))->cl_vAd = QStringLiteral("Sayac");
        rowNamed(cpu, QStringLiteral("HSC0_Type"))->cl_vDeger = QStringLiteral("Encoder B,A,Z");
        rowNamed(cpu, QStringLiteral("IP4"))->cl_vDeger = QStringLiteral("44");
        QDataStream out(&saved, QIODevice::WriteOnly);
        p.konfig.cl_fKonfigYaz(out);
    }
    CpuProject q;
    QDataStream in(saved);
    QVERIFY(q.konfig.cl_fKonfigOku(in));
    // Nothing was added to q by hand. The cast succeeds only if reading created the module in its
    // own class from the record.
    auto *cpu = qobject_cast<_rlq2118t *>(q.cpu());
    QVERIFY(cpu);
    QCOMPARE(cpu->cl_vSecimler[3], 1);
    QCOMPARE(cpu->cl_vSecimler[_rlq2118t::cl_cHscSecimi], 1);
    // This switch was never turned on, so it shows that reading does not set neighbours of the
    // saved ones.
    QCOMPARE(cpu->cl_vSecimler[_rlq2118t::cl_cHsoSecimi], 0);
    QCOMPARE(rowNamed(cpu, QStringLiteral("HSC0_Cnt"))->cl_vAd, QStringLiteral("Sayac"));
    QCOMPARE(rowNamed(cpu, QStringLiteral("HSC0_Type"))->cl_vDeger, QStringLiteral("Encoder B,A,Z"));
    QCOMPARE(rowNamed(cpu, QStringLiteral("IP4"))->cl_vDeger, QStringLiteral("44"));
    // InpWord is still the last input row after reading.
    QCOMPARE(baseNames(cpu, 0).last(), QStringLiteral("InpWord"));
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    q.konfig.cl_fKonfigYaz(out);
    // Comparing the bytes also covers the fields that the checks above do not name: anything lost
    // or altered on reading that gets written would show up as a difference here.
    QCOMPARE(again, saved);
}

// The number after "=" is the expected answer of cl_fPIDOperandAdDegisti(): 433 when the block has
// the channel, 0 when the call leaves things as they are.
void TestCpuModules::pidLinks_data()
{
    // Calls in order: "clear", "list:206,207", "link:Block,Operand=answer".
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("names"); // the two channels' PID-link names afterwards
    QTest::newRow("channel 1") << QStringList{"clear", "list:206,207,208", "link:P,CPU_Sen1_Val=433"}
                               << QStringList{"", "P"};
    QTest::newRow("channel 0") << QStringList{"clear", "list:206", "link:Firin,CPU_Sen0_Val=433"}
                               << QStringList{"Firin", ""};
    QTest::newRow("no channel's value")
        << QStringList{"clear", "list:206", "link:P,CPU_AI0_Val=0"} << QStringList{"", ""};
    QTest::newRow("case counts") << QStringList{"clear", "link:P,cpu_sen1_val=0"} << QStringList{"", ""};
    // Repeating a link answers 433 again and not 0, so the same block coming twice is told apart
    // from a different block on a taken channel.
    QTest::newRow("the same block again")
        << QStringList{"clear", "link:P,CPU_Sen1_Val=433", "link:P,CPU_Sen1_Val=433"} << QStringList{"", "P"};
    // A second block on a linked channel is left to the build's own set-up.
    QTest::newRow("second block on a channel")
        << QStringList{"clear", "link:P,CPU_Sen1_Val=433", "link:Q,CPU_Sen1_Val=0", "link:Q,CPU_Sen0_Val=433"}
        << QStringList{"Q", "P"};
    // The names go, both of them, with cl_fPIDBaglantiTemizle(). Without that a channel would
    // still count as taken in the next build and refuse its block.
    QTest::newRow("cleared by the next build")
        << QStringList{"clear", "link:P,CPU_Sen1_Val=433", "clear"} << QStringList{"", ""};
}

// Plays a small script of calls on one module, so that the outcome of a call can depend on those
// before it.
void TestCpuModules::pidLinks()
{
    QFETCH(QStringList, calls);
    QFETCH(QStringList, names);
    CpuProject p;
    auto *cpu = p.add<_rlq276tc>(QStringLiteral("RLQ-276TC"));
    // The array is longer than the two channels. A mark in a place beyond them shows at the end
    // that neither clearing nor linking reaches further than the module's own channels.
    cpu->cl_vPIDAdlari[5] = QStringLiteral("untouched");
    // "list:" and "link:" are both five characters long, which is why mid(5) serves for either.
    // Whatever is neither "clear" nor a list is read as a link, so a new kind of call needs its
    // own branch before the last one.
    for (const QString &call : calls) {
        if (call == QLatin1String("clear")) {
            cpu->cl_fPIDBaglantiTemizle();
        } else if (call.startsWith(QLatin1String("list:"))) {
            QList<int> list;
            for (const QString &n : call.mid(5).split(QLatin1Char(',')))
                list << n.toInt();
            cpu->cl_fPIDListesiAta(list);
            QCOMPARE(cpu->cl_vPIDListesi, list);
        } else {
            // "link:P,CPU_Sen1_Val=433" is split into "P,CPU_Sen1_Val" and "433", and the first
            // part into the block P and the operand CPU_Sen1_Val.
            const QStringList parts = call.mid(5).split(QLatin1Char('='));
            const QStringList arguments = parts.at(0).split(QLatin1Char(','));
            QCOMPARE(cpu->cl_fPIDOperandAdDegisti(arguments.at(0), arguments.at(1)), parts.at(1).toInt());
        }
    }
    QCOMPARE((QStringList{cpu->cl_vPIDAdlari[0], cpu->cl_vPIDAdlari[1]}), names);
    QCOMPARE(cpu->cl_vPIDAdlari[5], QStringLiteral("untouched"));
    // The module never takes a PID page over itself.
    _cl_pidBlockInfo *none = nullptr;
    QVERIFY(!cpu->cl_fPIDOperandBagla(none));
}

// The text may carry blanks around it, come in Turkish or English wording, and have the second
// word in other letter case. An empty text, an unknown one and a sensor that is no thermocouple
// all give SEN_TC_J, so a code always results.
void TestCpuModules::sensorTypeCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("blanks around") << " TC K Tipi "
                                   << "SEN_TC_K";
    QTest::newRow("saved under English") << "TC K type"
                                         << "SEN_TC_K";
    QTest::newRow("letter case of the word") << "TC B TYPE"
                                             << "SEN_TC_B";
    QTest::newRow("exact") << "TC T Tipi"
                           << "SEN_TC_T";
    QTest::newRow("empty") << ""
                           << "SEN_TC_J";
    QTest::newRow("unknown") << "xyz"
                             << "SEN_TC_J";
    QTest::newRow("not a thermocouple") << "PT100"
                                        << "SEN_TC_J";
}

void TestCpuModules::sensorTypeCode()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    CpuProject p;
    auto *cpu = p.add<_rlq276tc>(QStringLiteral("RLQ-276TC"));
    // One map entry for each of the eight types offered in the sensor type row, so a type added to
    // one has to be added to the other.
    QCOMPARE(cpu->cl_vSensorTipMap.size(), 8);
    QCOMPARE(_rlq276tc::cl_fSensorTipiKodu(cpu->cl_vSensorTipMap, text), code);
}

// Index 0 is Turkish and 1 is English. The expected text is the Turkish key in both languages,
// which keeps a project readable whichever language it was saved under.
void TestCpuModules::sensorTypeFollowsLanguage_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Kept by its key, whatever language is shown; a value an earlier
    // version kept in English words reads as its key.
    QTest::newRow("Turkish stays") << 0 << "TC K Tipi"
                                   << "TC K Tipi";
    QTest::newRow("English keeps the key") << 1 << "TC K Tipi"
                                           << "TC K Tipi";
    QTest::newRow("saved in English, read in English") << 1 << "TC K type"
                                                       << "TC K Tipi";
    QTest::newRow("saved in English, read in Turkish") << 0 << "TC K type"
                                                       << "TC K Tipi";
    // An unknown text is left as it is in the row. The fallback to type J belongs to
    // cl_fSensorTipiKodu(), not to the stored value.
    QTest::newRow("neither word") << 1 << "Sensor"
                                  << "Sensor";
}

void TestCpuModules::sensorTypeFollowsLanguage()
{
    QFETCH(int, languageIndex);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // The language the program runs in (one chosen under "Ayarlar" since
    // the start is for the next start).
    const int previous = cl_oGlobalEnv->cl_vLngIndex;
    cl_oGlobalEnv->cl_vLngIndex = languageIndex;

    // Built after the language is switched, so that the constructor and cl_fVarsayilanBolum() both
    // run under the tested language.
    CpuProject p;
    auto *cpu = p.add<_rlq276tc>(QStringLiteral("RLQ-276TC"));
    // Written straight into the rows, as a value from an older project would stand there. The call
    // of cl_fVarsayilanBolum() after it has to turn "TC K type" into "TC K Tipi" on both channels.
    rowNamed(cpu, QStringLiteral("Sen0_Type"))->cl_vDeger = stored;
    rowNamed(cpu, QStringLiteral("Sen1_Type"))->cl_vDeger = stored;
    cpu->cl_fVarsayilanBolum();
    // Put back before the comparisons, because a failing QCOMPARE returns from the function at
    // once and would leave the other language switched on for the rest of the run.
    cl_oGlobalEnv->cl_vLngIndex = previous;
    QCOMPARE(rowNamed(cpu, QStringLiteral("Sen0_Type"))->cl_vDeger, shown);
    QCOMPARE(rowNamed(cpu, QStringLiteral("Sen1_Type"))->cl_vDeger, shown);
}

// "used" names the operands the program is taken to use, "switchedOn" the entries of cl_vSecimler
// to set. The symbols of the digital points, channels and sensors start hidden, and use of a point
// shows its symbol together with a label holding its tag.
void TestCpuModules::drawingEntries_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QList<int>>("switchedOn");
    QTest::addColumn<QStringList>("expected");

    // These ids are in the record as hidden even when nothing is used. The ranges include both
    // ends: "ai" 0 to 5 for 6 channels and "qp" 0 to 3 for 4 outputs. "analayer" is shown in any
    // case on this model.
    const QStringList hidden164 = QStringList{"aicommon", "dicommon"} + range("ai", 0, 5) +
                                  range("ip", 0, 5) + QStringList{"dilayer"} + range("qp", 0, 3);
    QTest::newRow("RLQ-164R, nothing used")
        << "RLQ-164R" << QStringList() << QList<int>() << expectedEntries(hidden164, {{"analayer", ""}});
    // The label takes the user's name while the id stays that of the terminal: "Pompa" appears
    // under "etiket_qp1". An input brings "dicommon" with it and a channel "aicommon", but
    // "dilayer" stays hidden.
    QTest::newRow("RLQ-164R, a renamed output, an input, a channel")
        << "RLQ-164R" << QStringList{"Pompa", "CPU_IP3", "CPU_AI4_Val", "CPU_AI4_Filter"} << QList<int>()
        << expectedEntries(hidden164, {{"qp1", ""},
                                       {"etiket_qp1", "Pompa"},
                                       {"ip3", ""},
                                       {"etiket_ip3", "CPU_IP3"},
                                       {"dicommon", ""},
                                       {"ai4", ""},
                                       {"etiket_ai4", "CPU_AI4_Val"},
                                       {"aicommon", ""},
                                       {"analayer", ""}});

    const QStringList hidden2118 = QStringList{"aicommon", "dicommon", "qpcommon"} + range("ai", 0, 10) +
                                   range("ip", 0, 10) + range("qp", 0, 7);
    QTest::newRow("RLQ-2118R, third output")
        << "RLQ-2118R" << QStringList{"CPU_QP2"} << QList<int>()
        << expectedEntries(hidden2118,
                           {{"qp2", ""}, {"etiket_qp2", "CPU_QP2"}, {"qpcommon", ""}, {"analayer", ""}});
    // On this drawing QP0 and QP1 leave "qpcommon" hidden, whereas QP2 in the row above brings it
    // in.
    QTest::newRow("RLQ-2118R, first two outputs share no common")
        << "RLQ-2118R" << QStringList{"CPU_QP0", "CPU_QP1"} << QList<int>()
        << expectedEntries(hidden2118, {{"qp0", ""},
                                        {"etiket_qp0", "CPU_QP0"},
                                        {"qp1", ""},
                                        {"etiket_qp1", "CPU_QP1"},
                                        {"analayer", ""}});
    // More is declared used than the model has: inputs and channels up to 10 and outputs up to 7,
    // on a drawing made for the larger RLQ-2118R. Only its own 8 inputs, 8 channels and 6 outputs
    // may appear; ip8, ai8 and qp6, for example, stay hidden.
    QStringList everything286;
    QList<QPair<QString, QString>> shown286;
    for (int i = 0; i < 11; ++i) {
        everything286 << QStringLiteral("CPU_IP%1").arg(i) << QStringLiteral("CPU_AI%1_Val").arg(i);
        if (i < 8) {
            shown286 << qMakePair(QStringLiteral("ip%1").arg(i), QString())
                     << qMakePair(QStringLiteral("etiket_ip%1").arg(i), QStringLiteral("CPU_IP%1").arg(i))
                     << qMakePair(QStringLiteral("ai%1").arg(i), QString())
                     << qMakePair(QStringLiteral("etiket_ai%1").arg(i),
                                  QStringLiteral("CPU_AI%1_Val").arg(i));
        }
    }
    for (int j = 0; j < 8; ++j) {
        everything286 << QStringLiteral("CPU_QP%1").arg(j);
        if (j < 6)
            shown286 << qMakePair(QStringLiteral("qp%1").arg(j), QString())
                     << qMakePair(QStringLiteral("etiket_qp%1").arg(j), QStringLiteral("CPU_QP%1").arg(j));
    }
    shown286 << qMakePair(QStringLiteral("dicommon"), QString())
             << qMakePair(QStringLiteral("qpcommon"), QString())
             << qMakePair(QStringLiteral("aicommon"), QString())
             << qMakePair(QStringLiteral("analayer"), QString());
    QTest::newRow("RLQ-286UA on the RLQ-2118R drawing, everything used")
        << "RLQ-286UA" << everything286 << QList<int>() << expectedEntries(hidden2118, shown286);

    // This model's record has neither common lines nor "analayer"; in their place it has "enc" for
    // the counter.
    const QStringList hidden2108 =
        range("ai", 0, 6) + range("ip", 0, 9) + range("qp", 0, 7) + QStringList{"enc"};
    // Here the switches decide besides the use: entry 2 shows "ai2" with its label although
    // CPU_AI2_Val is not in the used list, and entry 7 shows "enc". The symbols ip2, ip7, ip8 and
    // ip9 are hidden then, but the used IP2 and IP8 keep their labels. IP1 is an ordinary input
    // and shows both.
    QTest::newRow("RLQ-2108T, channel 2 and the counter on")
        << "RLQ-2108T" << QStringList{"CPU_IP2", "CPU_IP8", "CPU_IP1", "CPU_QP7"} << QList<int>{2, 7}
        << expectedEntries(hidden2108,
                           {{"ip1", ""},
                            {"etiket_ip1", "CPU_IP1"},
                            {"etiket_ip2", "CPU_IP2"},
                            {"etiket_ip8", "CPU_IP8"},
                            {"qp7", ""},
                            {"etiket_qp7", "CPU_QP7"},
                            {"ai2", ""},
                            {"etiket_ai2", "CPU_AI2_Val"},
                            {"enc", ""}},
                           {"ip2", "ip7", "ip8", "ip9"});

    // The "ai" ids are hidden here although the model has no analog channels. CPU_Sen0_Filter is
    // used as well, but a sensor appears only through its value, so "sensor0" stays hidden.
    const QStringList hidden276 = QStringList{"aicommon", "dicommon", "qpcommon"} + range("ai", 0, 10) +
                                  range("ip", 0, 10) + range("qp", 0, 7) + QStringList{"sensor0", "sensor1"};
    QTest::newRow("RLQ-276TC, second sensor and a transistor output")
        << "RLQ-276TC" << QStringList{"CPU_Sen1_Val", "CPU_QP3", "CPU_Sen0_Filter"} << QList<int>()
        << expectedEntries(hidden276, {{"qp3", ""},
                                       {"etiket_qp3", "CPU_QP3"},
                                       {"qpcommon", ""},
                                       {"sensor1", ""},
                                       {"etiket_sen1", "CPU_Sen1_Val"},
                                       {"analayer", ""}});
}

// Builds the drawing record of one module and compares it, sorted by id, with the expected
// entries, then checks which template file it names.
void TestCpuModules::drawingEntries()
{
    QFETCH(QString, model);
    QFETCH(QStringList, used);
    QFETCH(QList<int>, switchedOn);
    QFETCH(QStringList, expected);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    // The rename has to come before the drawing is made, since the label takes the row's name at
    // that moment. The operand list of this data row already contains "Pompa" instead of
    // "CPU_QP1".
    if (used.contains(QStringLiteral("Pompa")))
        rowNamed(cpu, QStringLiteral("QP1"))->cl_vAd = QStringLiteral("Pompa");
    for (int k : switchedOn)
        cpu->cl_vSecimler[k] = 1;
    // A named object, so that it is still there when cl_fElektrikCizim() asks which operands are
    // in use; a temporary would be gone by the next line.
    UsedOperands answers(p.project.manager, used);
    // The caller owns the drawing that cl_fElektrikCizim() returns, and the pointer here frees it
    // even when a comparison ends the function early.
    std::unique_ptr<_cl_elektrikcizim> drawing(cpu->cl_fElektrikCizim());
    QCOMPARE(entries(drawing.get()), expected);
    const QMap<QString, QString> files = {{"RLQ-164R", "rlq_164r.svg"},
                                          {"RLQ-2118R", "rlq_2118r.svg"},
                                          {"RLQ-286UA", "rlq_2118r.svg"},
                                          {"RLQ-2108T", "rlq_2108t.svg"},
                                          {"RLQ-276TC", "rlq_276tc.svg"}};
    QCOMPARE(drawing->cl_vDrawingFile,
             cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("electricaldrawings/") + files.value(model));
}

// For each template the ids that the records of drawingEntries() may name. When a module begins to
// use a new id, it belongs in the SVG file and in this list.
void TestCpuModules::drawingTemplates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("ids");
    const QStringList common = QStringList{"analayer"} + range("etiket_ip", 0, 10) +
                               range("etiket_qp", 0, 7) + range("etiket_ai", 0, 10);
    QTest::newRow("RLQ-164R") << "rlq_164r.svg"
                              << QStringList{"aicommon", "dicommon", "dilayer", "analayer"} +
                                     range("ai", 0, 5) + range("ip", 0, 5) + range("qp", 0, 3) +
                                     range("etiket_ip", 0, 5) + range("etiket_qp", 0, 3) +
                                     range("etiket_ai", 0, 5);
    QTest::newRow("RLQ-2118R and RLQ-286UA")
        << "rlq_2118r.svg"
        << QStringList{"aicommon", "dicommon", "qpcommon"} + range("ai", 0, 10) + range("ip", 0, 10) +
               range("qp", 0, 7) + common;
    QTest::newRow("RLQ-2108T") << "rlq_2108t.svg"
                               << QStringList{"enc"} + range("ai", 0, 6) + range("ip", 0, 9) +
                                      range("qp", 0, 7) + range("etiket_ip", 0, 9) +
                                      range("etiket_qp", 0, 7) + range("etiket_ai", 0, 6);
    // Symbols for the full ranges are required because the record hides them all by name, but
    // labels just for the 7 inputs and 6 outputs the model really has. There are no "etiket_ai"
    // ids, since no channel exists to fill them.
    QTest::newRow("RLQ-276TC") << "rlq_276tc.svg"
                               << QStringList{"aicommon", "dicommon",    "qpcommon",    "sensor0",
                                              "sensor1",  "etiket_sen0", "etiket_sen1", "analayer"} +
                                      range("ai", 0, 10) + range("ip", 0, 10) + range("qp", 0, 7) +
                                      range("etiket_ip", 0, 6) + range("etiket_qp", 0, 5);
}

void TestCpuModules::drawingTemplates()
{
    QFETCH(QString, file);
    QFETCH(QStringList, ids);
    const Template t =
        readTemplate(QCoreApplication::applicationDirPath() + QStringLiteral("/electricaldrawings/") + file);
    // A file that is missing or cannot be read would leave nothing to go through, and the check of
    // the element names below would then pass without having tested anything.
    QVERIFY(!t.elements.isEmpty());
    // Every id a module can put into its record is an element of the file.
    for (const QString &id : ids)
        QVERIFY2(t.ids.contains(id), qPrintable(id));
    // Only what the drawing printer reads, starting with a group.
    const QStringList subset{"svg", "g", "rect", "line", "polygon", "circle", "text"};
    for (const QString &element : t.elements)
        QVERIFY2(subset.contains(element), qPrintable(element));
    QCOMPARE(t.firstElementAfterRoot, QStringLiteral("g"));
    // Each id has to stand once in the file, because a record addresses an element by its id
    // alone.
    QStringList unique = t.ids;
    QCOMPARE(unique.removeDuplicates(), 0);
}

// Renders a real page into an image and counts dark pixels where the symbols of a used and an
// unused input belong.
void TestCpuModules::drawingPrintsUsedTerminals()
{
    // The printer draws the symbol of a used input and leaves the place of an
    // unused one empty.
    CpuProject p;
    _clmodulbase *cpu = p.add(QStringLiteral("RLQ-164R"));
    UsedOperands answers(p.project.manager, {QStringLiteral("CPU_IP2")});
    const Template t = readTemplate(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/electricaldrawings/rlq_164r.svg"));
    // value() of a missing id would give an empty rectangle, in which no ink is ever counted. The
    // check that ip3 is blank would then succeed for the wrong reason, so both boxes must exist
    // first.
    QVERIFY(t.boxes.contains(QStringLiteral("ip2")) && t.boxes.contains(QStringLiteral("ip3")));

    _cl_elektrikbaski printer;
    printer.cl_fAddDrawing(cpu->cl_fElektrikCizim());
    // The boxes of the template are used below directly as pixel areas of this sheet, so the page
    // has to be painted at the template's own scale and origin.
    QImage sheet(1050, 700, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the white ground the ink count would read
    // leftover memory.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    printer.cl_fSayfaCiz(&painter, 0, 0, 0);
    // Painting is closed before the image is saved or its pixels are read, since the painter would
    // otherwise still be active on the sheet.
    painter.end();
    // Setting this variable to a file name keeps the rendered page for a look when the test fails.
    // Without it nothing is written.
    if (qEnvironmentVariableIsSet("LUMERA_DRAWING_DUMP"))
        sheet.save(qEnvironmentVariable("LUMERA_DRAWING_DUMP"));
    // Counts pixels darker than half lightness. bottom() and right() of a QRect are the last row
    // and column inside it, hence "<=". An empty rectangle has its bottom above its top, so the
    // loops do not run and the count is 0.
    const auto ink = [&sheet](const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += sheet.pixelColor(x, y).lightness() < 128 ? 1 : 0;
        return n;
    };
    // Between the supply line and the housing, where only the contact
    // symbols stand.
    const QRect band(0, 100, 1050, 60);
    // The boxes are cut down to rows 100 to 159, so that lines drawn above or below the contact
    // symbols, which are there with or without a used input, do not count.
    const QRect used = t.boxes.value(QStringLiteral("ip2")).intersected(band);
    const QRect unused = t.boxes.value(QStringLiteral("ip3")).intersected(band);
    // The used symbol needs more than 20 dark pixels, enough to tell a drawn contact from a stray
    // dot, while the unused place must have none at all.
    QVERIFY(ink(used) > 20);
    QCOMPARE(ink(unused), 0);
}

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included at the
// end of it; without that the meta-object code of the class would be missing at link time.
LUMERA_TEST_MAIN(TestCpuModules)
#include "tst_cpumodules.moc"

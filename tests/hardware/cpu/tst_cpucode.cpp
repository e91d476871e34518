// The C the smart-relay CPU modules generate: the lists of fixed
// configurations against golden files written from the descriptions of the
// code blocks, the lists placed into a ladder.c and compiled for the
// controller and for the simulator, the blocks that follow switches,
// versions, sensor types and PID links, and the texts of a damaged project
// kept out of the program.
#include "hardware/cpu/rlq164r.h"
#include "hardware/cpu/rlq2118r.h"
#include "hardware/cpu/rlq2118t.h"
#include "hardware/cpu/rlq276tc.h"
#include "hardware/cpu/rlq286ua.h"
#include "tests/build/buildfixture.h"
#include "tests/hardware/cpu/cpufixture.h"

#include <QSignalSpy>

using namespace lumera;
using namespace lumera::test;

namespace {

// Puts a text into the value of the row with this base name, in the form a user would type it. The
// row must exist on the module, because the pointer is dereferenced at once; settingExamples,
// which takes row names from its table, tests the pointer itself.
void set(_clmodulbase *cpu, const char *baseName, const QString &value)
{
    rowNamed(cpu, QLatin1String(baseName))->cl_vDeger = value;
}

// Replaces the whole tag, so no CPU_ prefix is left in the generated C: Osc_1000ms renamed to
// Saniye becomes mem->var_bit.Saniye instead of mem->var_bit.CPU_Osc_1000ms. The row is found by
// its base name, which is a different text from the tag.
void rename(_clmodulbase *cpu, const char *baseName, const QString &name)
{
    rowNamed(cpu, QLatin1String(baseName))->cl_vAd = name;
}

// The fixed configurations of the golden files (each file's head says the
// same in words).
_clmodulbase *rlq164r(CpuProject &p)
{
    // Mixes changed rows with untouched ones, so the golden file shows both. QP1 and QP3 differ in
    // the case of the value on purpose: "On" starts the output at 1, while "on" leaves it at 0, as
    // the first row of settingExamples shows.
    auto *cpu = p.add(QStringLiteral("RLQ-164R"));
    rename(cpu, "IP0", QStringLiteral("Start"));
    set(cpu, "IP2", QStringLiteral("25"));
    set(cpu, "IP5", QStringLiteral("0"));
    set(cpu, "QP1", QStringLiteral("On"));
    set(cpu, "QP3", QStringLiteral("on"));
    rename(cpu, "AI1_Val", QStringLiteral("Seviye"));
    // On this model the selection index is the analog channel, so this gives params[2] = 1 in the
    // input status entries while the other channels keep 0.
    cpu->cl_vSecimler[2] = 1;
    set(cpu, "AI2_Min", QStringLiteral("100"));
    set(cpu, "AI2_Max", QStringLiteral("4000"));
    p.publish();
    return cpu;
}

_clmodulbase *rlq2118r(CpuProject &p)
{
    // Switches on analog channels 0 and 10, the two ends of the range, and leaves those between at
    // their defaults. An index that is off by one would show in the golden file at either end.
    auto *cpu = p.add(QStringLiteral("RLQ-2118R"));
    cpu->cl_vSecimler[0] = 1;
    cpu->cl_vSecimler[10] = 1;
    set(cpu, "IP10", QStringLiteral("5"));
    set(cpu, "AI10_Max", QStringLiteral("2048"));
    set(cpu, "QP7", QStringLiteral("On"));
    p.publish();
    return cpu;
}

// Both optional groups are on, so this configuration gives the longest lists of the model. The
// HSC0 and HSO0 rows edited here reach the generated code because their group is on; groupSwitches
// shows what remains of a group that is off.
_clmodulbase *rlq2108t(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RLQ-2108T"));
    cpu->cl_vSecimler[_rlq2118t::cl_cHscSecimi] = 1;
    cpu->cl_vSecimler[_rlq2118t::cl_cHsoSecimi] = 1;
    // An ordinary analog channel switch. The analog channels take indices 0 to 6 on this model,
    // and the two group switches lie after them.
    cpu->cl_vSecimler[3] = 1;
    set(cpu, "HSC0_Type", QStringLiteral("Tek kanal B"));
    set(cpu, "HSC0_FreqPer", QStringLiteral("250"));
    rename(cpu, "HSO0_ResetPulsCounter", QStringLiteral("HsoSifirla"));
    p.publish();
    return cpu;
}

// Changes nothing, because a newly added module has the counter and the pulse group off. Should
// that default change, this setup would no longer match its name in setupNamed.
_clmodulbase *rlq2108tGroupsOff(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RLQ-2108T"));
    p.publish();
    return cpu;
}

_clmodulbase *rlq286ua(CpuProject &p)
{
    // Assigned before the module is added, so that the module is created in a project that already
    // holds this value.
    p.project.manager.cl_vProjectWord = 3;
    auto *cpu = p.add(QStringLiteral("RLQ-286UA"));
    cpu->cl_vSecimler[7] = 1;
    set(cpu, "Sen0_Type", QStringLiteral("PT1000"));
    set(cpu, "Sen0_Filter", QStringLiteral("25"));
    // The base name has to be spelled exactly as here for the row to be found. The new tag then
    // stands in params[4] of the sensor set-up, as mem->var_Int.Sicaklik_Durum.
    rename(cpu, "Sen0_Satus", QStringLiteral("Sicaklik_Durum"));
    p.publish();
    return cpu;
}

// A build's PID pass over one PID block: the module's list of the block's
// instructions, then the question with the block's process value.
int pidBlock(_clmodulbase *cpu, const QString &block, const QString &operand, const QList<int> &instructions)
{
    // The list goes first because the question that follows carries just the block name and the
    // operand. If the operand is a sensor value of the module, the block is linked to that channel
    // and the list handed over before is kept with it, so swapping the calls would pair a block
    // with the wrong instructions.
    cpu->cl_fPIDListesiAta(instructions);
    return cpu->cl_fPIDOperandAdDegisti(block, operand);
}

// Links block P to channel 1 and leaves channel 0 without a block. Instruction 206 brings the run
// set-up, 207 the power settings and 208 the on/off settings, so this block fills each part of the
// parameter array.
_clmodulbase *rlq276tc(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RLQ-276TC"));
    set(cpu, "Sen0_Type", QStringLiteral("TC K Tipi"));
    set(cpu, "QP0", QStringLiteral("On"));
    set(cpu, "IP6", QStringLiteral("3"));
    p.publish();
    // Links are cleared before the first block is offered, as at the start of a build's PID pass.
    // pidBlock adds to what the module holds, so clearing between two blocks would lose the first
    // one.
    cpu->cl_fPIDBaglantiTemizle();
    pidBlock(cpu, QStringLiteral("P"), QStringLiteral("CPU_Sen1_Val"), {206, 207, 208});
    return cpu;
}

// Both channels linked, each block with its own instructions.
_clmodulbase *rlq276tcTwoBlocks(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RLQ-276TC"));
    p.publish();
    cpu->cl_fPIDBaglantiTemizle();
    pidBlock(cpu, QStringLiteral("Firin"), QStringLiteral("CPU_Sen0_Val"), {206});
    // The second list is out of order and holds 207 twice. The entries expected in sensorPidBlock
    // still have power, on/off and run once each and in that order, so the generated code depends
    // on which instructions are present and not on their sequence or number.
    pidBlock(cpu, QStringLiteral("P"), QStringLiteral("CPU_Sen1_Val"), {208, 207, 206, 207});
    return cpu;
}

// A linked block with power settings but no run instruction.
_clmodulbase *rlq276tcWithoutRun(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RLQ-276TC"));
    p.publish();
    cpu->cl_fPIDBaglantiTemizle();
    // With 207 alone the power parameters are written but there is no IOCTL_PID_INIT call, which
    // comes with 206.
    pidBlock(cpu, QStringLiteral("Q"), QStringLiteral("CPU_Sen0_Val"), {207});
    return cpu;
}

// A block named by its number, as the PID block choice names them.
_clmodulbase *rlq276tcNumberedBlock(CpuProject &p)
{
    auto *cpu = p.add(QStringLiteral("RLQ-276TC"));
    p.publish();
    cpu->cl_fPIDBaglantiTemizle();
    // The number becomes part of an identifier, def_4pid_..., which is valid C because the digit
    // is not at the start. Instruction 205 adds no entries of its own: the expected result equals
    // that of a block with 206 alone.
    pidBlock(cpu, QStringLiteral("4"), QStringLiteral("CPU_Sen0_Val"), {205, 206});
    return cpu;
}

using Setup = _clmodulbase *(*)(CpuProject &);

// An unknown name gives a null function pointer, the default value of the map's type.
// sensorPidBlock relies on this for its row "none"; the other tests call the result directly, so
// their tables must use names listed here.
Setup setupNamed(const QString &name)
{
    const QMap<QString, Setup> setups = {
        {QStringLiteral("RLQ-164R"), rlq164r},
        {QStringLiteral("RLQ-2118R"), rlq2118r},
        {QStringLiteral("RLQ-2108T"), rlq2108t},
        {QStringLiteral("RLQ-2108T groups off"), rlq2108tGroupsOff},
        {QStringLiteral("RLQ-286UA"), rlq286ua},
        {QStringLiteral("RLQ-276TC"), rlq276tc},
        {QStringLiteral("RLQ-276TC two blocks"), rlq276tcTwoBlocks},
        {QStringLiteral("RLQ-276TC without run"), rlq276tcWithoutRun},
        {QStringLiteral("RLQ-276TC block 4"), rlq276tcNumberedBlock},
    };
    return setups.value(name);
}

// What the ladder's PID block instructions declare for a block.
QString pidBlockData(const QStringList &blocks)
{
    // Must hold each suffix the module can write behind def_<block>pid_, because the compile test
    // links blocks without a ladder that would declare them. For block P the first line is "extern
    // I32 def_Ppid_Power;". If the module starts to use another name, it has to be added here or
    // the compile rows fail on an undeclared identifier.
    const char *const names[] = {"Power",      "LoopQty",      "Hysteresis",  "TunseStatus",   "autotn",
                                 "qp_sel",     "db_val",       "onoffenable", "ProsesOperand", "SetOperand",
                                 "OutOperand", "DirectionVal", "Kats_kP",     "Kats_ki",       "Kats_kd",
                                 "Period",     "aktifpasif",   "guncelle",    "stepstatus"};
    QString c;
    for (const QString &block : blocks)
        for (const char *name : names)
            c += QStringLiteral("extern I32 def_%1pid_%2;\n").arg(block, QLatin1String(name));
    return c;
}

// The entries between the sensor PID block's braces.
QStringList pidEntries(const QStringList &modulInit)
{
    // The search compares whole entries, so the braces of the sensor set-up, written "}" or at the
    // end of an if line, do not match; the two leading blanks matter. With one fully configured
    // block the braces are at 40 and 65, which gives 65 - 40 - 1 = 24 entries from index 41.
    const int open = modulInit.indexOf(QStringLiteral("  {"));
    const int close = modulInit.lastIndexOf(QStringLiteral("  }"));
    // Missing braces and an empty block both give an empty list. A caller that must tell them
    // apart has to check the braces separately, as sensorPidBlock does.
    return open < 0 || close < open ? QStringList() : modulInit.mid(open + 1, close - open - 1);
}

} // namespace

// Each _data slot fills the table for the slot of the same name, which Qt Test then runs once per
// row. Every run builds its own project, so rows share no module, operands or links and can be run
// singly. Most slots follow one path: a configured module, generate, then checks on the resulting
// lists; the two compile checks also hand the lists to a compiler.
class TestCpuCode : public QObject
{
    Q_OBJECT

private slots:
    void goldenLists_data();
    void goldenLists();
    void compilesForControllerAndSimulator_data();
    void compilesForControllerAndSimulator();
    void smartRelayByVersion_data();
    void smartRelayByVersion();
    void groupSwitches_data();
    void groupSwitches();
    void sensorType_data();
    void sensorType();
    void sensorPidBlock_data();
    void sensorPidBlock();
    void damagedTextsStayOut_data();
    void damagedTextsStayOut();
    void buildPassesLinkTheSensorChannel();
    void settingExamples_data();
    void settingExamples();
};

// Each row ties a setup name to its golden file and to the number of entries per list. When a code
// block gains or loses an entry, the golden file and the count have to change together.
void TestCpuCode::goldenLists_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<QList<int>>("counts"); // init, module init, define, functions, scan
    QTest::newRow("RLQ-164R") << "RLQ-164R"
                              << "rlq164r.txt" << QList<int>{10, 70, 7, 6, 36};
    QTest::newRow("RLQ-2118R") << "RLQ-2118R"
                               << "rlq2118r.txt" << QList<int>{19, 115, 7, 11, 36};
    // The counts are the sums checked part by part in groupSwitches with both groups on: 7 + 18 +
    // 11 + 60 + 8 = 104 module init entries, 3 + 1 + 7 = 11 function entries and 4 + 36 = 40 scan
    // entries.
    QTest::newRow("RLQ-2108T both groups") << "RLQ-2108T"
                                           << "rlq2108t.txt" << QList<int>{18, 104, 7, 11, 40};
    QTest::newRow("RLQ-286UA") << "RLQ-286UA"
                               << "rlq286ua.txt" << QList<int>{14, 99, 7, 8, 36};
    // 42 entries are there without a PID link. One block with all three instructions adds 24: the
    // array declaration, 5 for power, 3 for on/off and 15 for the run set-up.
    QTest::newRow("RLQ-276TC channel 1 linked") << "RLQ-276TC"
                                                << "rlq276tc.txt" << QList<int>{13, 42 + 24, 7, 0, 36};
}

void TestCpuCode::goldenLists()
{
    QFETCH(QString, setup);
    QFETCH(QString, golden);
    QFETCH(QList<int>, counts);
    CpuProject p;
    _clmodulbase *cpu = setupNamed(setup)(p);
    QVERIFY(cpu);

    Lists lists;
    lists.generate(cpu);
    const QString expected = readFile(fixturePath(QStringLiteral("hardware/cpu/") + golden));
    // An empty golden text is reported here, as a file problem, instead of as a difference in the
    // first generated line.
    QVERIFY(!expected.isEmpty());
    // Compared as lists of lines so that a failure names the first line that differs instead of
    // printing two long texts. The code names the module has left in the manager are part of the
    // text, so they are held to the golden file too.
    QCOMPARE(lists.text(p.project.manager.cl_vCodeNames).split(QLatin1Char('\n')),
             expected.split(QLatin1Char('\n')));
    // The text alone does not fix the number of entries, because an entry can itself be a line
    // break, such as the "\r\n" around the word pack. The sizes catch entries that were joined or
    // split without changing the text.
    QCOMPARE((QList<int>{int(lists.init.size()), int(lists.modulInit.size()), int(lists.define.size()),
                         int(lists.func.size()), int(lists.proc.size())}),
             counts);
    // Read after generate. The same number is passed to ladderSource in the compile tests, so both
    // places change together.
    QCOMPARE(cpu->cl_vImajRevizyonu, 531);

    checkSecondBuildAppends(cpu, lists, 0);
}

void TestCpuCode::compilesForControllerAndSimulator_data()
{
    QTest::addColumn<QString>("setup");
    // Must name exactly the blocks the setup links, since the declarations come from this list:
    // with "Firin" missing from the two-block row, the names def_Firinpid_... would be undeclared.
    QTest::addColumn<QStringList>("pidBlocks");
    QTest::addColumn<bool>("simulator");
    const QList<QPair<QString, QStringList>> setups = {
        {"RLQ-164R", {}},
        {"RLQ-2118R", {}},
        {"RLQ-2108T", {}},
        {"RLQ-2108T groups off", {}},
        {"RLQ-286UA", {}},
        {"RLQ-276TC", {"P"}},
        {"RLQ-276TC two blocks", {"Firin", "P"}},
        {"RLQ-276TC without run", {"Q"}},
        {"RLQ-276TC block 4", {"4"}},
    };
    // Every setup is compiled twice, so the nine setups give eighteen rows, and the row name tells
    // which target failed.
    for (const auto &setup : setups) {
        QTest::addRow("%s, controller", qPrintable(setup.first)) << setup.first << setup.second << false;
        QTest::addRow("%s, simulator", qPrintable(setup.first)) << setup.first << setup.second << true;
    }
}

void TestCpuCode::compilesForControllerAndSimulator()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, pidBlocks);
    QFETCH(bool, simulator);
    CpuProject p;
    _clmodulbase *cpu = setupNamed(setup)(p);
    Lists lists;
    lists.generate(cpu);
    // A generator that stops on a message leaves the scan list empty. Checked first, so that such
    // a stop is reported as missing code and not as a compiler error.
    QVERIFY(!lists.proc.isEmpty());
    const QString source = ladderSource(cpu, lists, 531, pidBlockData(pidBlocks));
    const QString diagnostics = compileForController(source, simulator);
    // Any compiler output fails the row, not just errors. The whole source is added to the failure
    // text because the diagnostics refer to lines of a file that exists nowhere else.
    QVERIFY2(diagnostics.isEmpty(), qPrintable(diagnostics + QStringLiteral("\n") + source));
}

// The versions lie on both sides of the two limits: the scan frequency starts at 9 and the word
// pack at 17. The row without the operand shows that the version is not enough for the frequency
// line; the operand has to be in the project too.
void TestCpuCode::smartRelayByVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("frequencyOperand");
    QTest::addColumn<bool>("frequencyLine");
    QTest::addColumn<bool>("wordPack");
    QTest::newRow("version 8") << 8 << true << false << false;
    QTest::newRow("version 9") << 9 << true << true << false;
    QTest::newRow("version 9 without the operand") << 9 << false << false << false;
    QTest::newRow("version 16") << 16 << true << true << false;
    QTest::newRow("version 17") << 17 << true << true << true;
}

void TestCpuCode::smartRelayByVersion()
{
    QFETCH(int, version);
    QFETCH(bool, frequencyOperand);
    QFETCH(bool, frequencyLine);
    QFETCH(bool, wordPack);
    for (const QString &model : {QStringLiteral("RLQ-164R"), QStringLiteral("RLQ-2118R")}) {
        CpuProject p;
        _clmodulbase *cpu = p.add(model, version);
        p.publish();
        // Takes the operand out of the manager while the CPU and its row stay, so a generator that
        // looked at the module alone would still write the line.
        if (!frequencyOperand)
            p.project.manager.cl_fDeleteOperand(QStringLiteral("CPU_LadderFreq"));
        Lists lists;
        lists.generate(cpu);
        QCOMPARE(lists.proc.contains(QStringLiteral("mem->var_Int.CPU_LadderFreq = SI[30];")), frequencyLine);
        // Looks for an entry that is exactly "\r\n". On these models such an entry comes with the
        // word pack, so it serves as the pack's marker.
        QCOMPARE(lists.proc.contains(QStringLiteral("\r\n")), wordPack);
        // The fixed parts make 30 entries. Version 8 stays at 30, version 9 has 31 with the
        // frequency line, and version 17 has 36 with the five entries of the word pack.
        QCOMPARE(lists.proc.size(), 5 + 10 + (frequencyLine ? 1 : 0) + 15 + (wordPack ? 5 : 0));
    }

    // The RLQ-286UA packs its words at every version, the RLQ-276TC too.
    for (const QString &model : {QStringLiteral("RLQ-286UA"), QStringLiteral("RLQ-276TC")}) {
        CpuProject p;
        _clmodulbase *cpu = p.add(model, version);
        p.publish();
        Lists lists;
        lists.generate(cpu);
        // The pack is the last five entries: line break, input word, line break, output word, line
        // break. The entry five from the end is therefore its first line break.
        QCOMPARE(lists.proc.mid(lists.proc.size() - 5, 1), QStringList{"\r\n"});
        // Uses the version and not frequencyLine because the operand is not deleted in this loop:
        // in the row "version 9 without the operand" the line is still expected here.
        QCOMPARE(lists.proc.size(), 5 + 10 + (version >= 9 ? 1 : 0) + 15 + 5);
    }
}

// All four combinations are needed because the two groups write into the same lists, and the pulse
// group's entries move the place of the counter's.
void TestCpuCode::groupSwitches_data()
{
    QTest::addColumn<bool>("counter");
    QTest::addColumn<bool>("pulses");
    QTest::newRow("both off") << false << false;
    QTest::newRow("pulses only") << false << true;
    QTest::newRow("counter only") << true << false;
    QTest::newRow("both on") << true << true;
}

void TestCpuCode::groupSwitches()
{
    QFETCH(bool, counter);
    QFETCH(bool, pulses);
    CpuProject p;
    auto *cpu = p.add<_rlq2118t>(QStringLiteral("RLQ-2108T"));
    cpu->cl_vSecimler[_rlq2118t::cl_cHscSecimi] = counter ? 1 : 0;
    cpu->cl_vSecimler[_rlq2118t::cl_cHsoSecimi] = pulses ? 1 : 0;
    // The analog switches reach the controller, the group switches do not.
    cpu->cl_vSecimler[6] = 1;
    p.publish();
    Lists lists;
    lists.generate(cpu);

    // Each group adds a fixed number of entries on top of the 79 that do not depend on the
    // switches: 86 with the pulses alone, 97 with the counter alone and 104 with both.
    QCOMPARE(lists.modulInit.size(), (pulses ? 7 : 0) + (counter ? 18 : 0) + 11 + 60 + 8);
    // The pulse group is not silent when it is off. One define stays, so both off gives 1 + 7 = 8
    // and both on gives 3 + 1 + 7 = 11.
    QCOMPARE(lists.func.size(), (pulses ? 3 : 1) + (counter ? 1 : 0) + 7);
    QCOMPARE(lists.proc.size(), (pulses ? 4 : 0) + 36);
    QCOMPARE(lists.modulInit.count(QStringLiteral("hso = DRV_OPEN(DRIVER_HSO, 0);")), pulses ? 1 : 0);
    QCOMPARE(lists.modulInit.count(QStringLiteral("enc = DRV_OPEN(DRIVER_ENC, 0);")), counter ? 1 : 0);
    // With the pulses off this name is still defined, but on dummy_data, so ladder code that uses
    // it has something to refer to.
    QCOMPARE(lists.func.contains(QStringLiteral("#define kyb_HSO0anlik  dummy_data")), !pulses);
    QCOMPARE(lists.func.contains(QStringLiteral("#define def_kyb_HSO0busy   mem->var_bit.CPU_HSO0_mesgul")),
             pulses);
    // The pulse entries come first, so the counter starts at index 7 when they are there and at 0
    // when they are not. The period is assigned before its address is stored in params[3].
    if (counter)
        QCOMPARE(lists.modulInit.mid(pulses ? 7 : 0, 5),
                 (QStringList{"enc = DRV_OPEN(DRIVER_ENC, 0);", "params[0] = 0 ;",
                              "mem->var_Int.CPU_HSC0_FreqPer= 1;",
                              "params[3] = (I32)&(mem->var_Int.CPU_HSC0_FreqPer) ;",
                              "params[1] =ENC_IN_A|ENC_IN_B|ENC_DIR_AB;"}));
    // Finds the driver call and looks at the seven entries right before it, one per analog
    // channel. Since params[6] directly precedes the call even with both groups on, the group
    // switches have added no parameters of their own.
    const int status =
        lists.modulInit.indexOf(QStringLiteral("DRV_IOCTL(pnfo, IOCTL_PLC_SELCETINPUTSTATUS, params);"));
    QCOMPARE(lists.modulInit.mid(status - 7, 7),
             (QStringList{"params[0] = 0;", "params[1] = 0;", "params[2] = 0;", "params[3] = 0;",
                          "params[4] = 0;", "params[5] = 0;", "params[6] = 1;"}));

    // The names are compared in order: general, pulses, counter, clock. With the counter off,
    // three whole checkexist_params lines take the place of its single name, so both groups off
    // gives five names and both on gives four.
    QStringList names{QStringLiteral("CPUModulvar")};
    if (pulses)
        names << QStringLiteral("HSO0Aktif");
    if (counter)
        names << QStringLiteral("HSC0Aktif");
    else
        names << QStringLiteral("checkexist_params[2] = (I32)&(mem->var_Int.CPU_HSC0_Cnt) ;")
              << QStringLiteral("checkexist_params[4] = (I32)&(mem->var_Int.CPU_HSC0_Freq) ;")
              << QStringLiteral("checkexist_params[5] = (I32)&(mem->var_Int.CPU_HSC0_Dir) ;");
    names << QStringLiteral("RTCAktif");
    QCOMPARE(p.project.manager.cl_vCodeNames, names);
}

// The accepted texts show that blanks at either end are ignored and that a project saved with the
// English text gives the same sensor code as the Turkish one.
void TestCpuCode::sensorType_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("entry"); // empty: the build is stopped
    QTest::newRow("PT100") << "PT100"
                           << "params[1] = CVal(SEN_PT100),";
    QTest::newRow("millivolt") << "mV Tipi"
                               << "params[1] = CVal(SEN_mV),";
    QTest::newRow("blanks around") << " TC K Tipi "
                                   << "params[1] = CVal(SEN_TC_K),";
    QTest::newRow("saved under English") << "TC K type"
                                         << "params[1] = CVal(SEN_TC_K),";
    // On this model an unknown sensor stops the build. The RLQ-276TC behaves differently: the last
    // row of settingExamples expects SEN_TC_J and no message for the same text.
    QTest::newRow("unknown") << "Termokupl" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestCpuCode::sensorType()
{
    QFETCH(QString, value);
    QFETCH(QString, entry);
    CpuProject p;
    auto *cpu = p.add<_rlq286ua>(QStringLiteral("RLQ-286UA"));
    p.publish();
    rowNamed(cpu, QStringLiteral("Sen0_Type"))->cl_vDeger = value;
    // The spy has to be connected before generate, because the messages are emitted while the
    // lists are built.
    QSignalSpy messages(cpu, &_clmodulbase::cl_vHataMesaj);
    Lists lists;
    lists.generate(cpu);
    if (entry.isEmpty()) {
        // Without a sensor code the driver call would not compile: the build
        // stops on a message naming the row instead.
        QCOMPARE(lists.modulInit.size(), 1);
        QVERIFY(lists.modulInit.first().startsWith(QLatin1String("#error \"")));
        QCOMPARE(messages.count(), 1);
        QVERIFY(messages.first().at(0).toString().contains(QStringLiteral("Sensör tipi")));
        // The other lists are empty too, so the #error line is not surrounded by half of a
        // program.
        QCOMPARE(lists.proc.size() + lists.init.size() + lists.func.size() + lists.define.size(), 0);
    } else {
        // The sensor set-up is the last eight entries: five parameters, the if line, the driver
        // call and the closing brace. The type is the second of them, seven from the end.
        QCOMPARE(lists.modulInit.at(lists.modulInit.size() - 7), entry);
        QCOMPARE(messages.count(), 0);
    }
}

void TestCpuCode::sensorPidBlock_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("expected");
    // The name "none" is not in setupNamed, which sends the test to its branch with cleared links
    // and no block.
    QTest::newRow("no block linked") << "none" << QStringList();

    // Builds the fifteen run entries for block n at position m. Direction and step status are
    // passed as values and the other operands as addresses, so the missing & on those two is
    // intended. The #if and #endif lines are entries of their own and count in the sizes.
    const auto run = [](const QString &n, int m) {
        return QStringList{QStringLiteral("paramsext[0] = %1;").arg(m),
                           QStringLiteral("paramsext[1] = (I32)(&def_%1pid_ProsesOperand);").arg(n),
                           QStringLiteral("paramsext[2] = (I32)(&def_%1pid_SetOperand);").arg(n),
                           QStringLiteral("paramsext[3] = (I32)(&def_%1pid_OutOperand);").arg(n),
                           QStringLiteral("paramsext[4] = def_%1pid_DirectionVal;").arg(n),
                           QStringLiteral("paramsext[5] = (I32)(&def_%1pid_Kats_kP);").arg(n),
                           QStringLiteral("paramsext[6] = (I32)(&def_%1pid_Kats_ki);").arg(n),
                           QStringLiteral("paramsext[7] = (I32)(&def_%1pid_Kats_kd);").arg(n),
                           QStringLiteral("paramsext[8] = (I32)(&def_%1pid_Period);").arg(n),
                           QStringLiteral("paramsext[17] = (I32)(&def_%1pid_aktifpasif);").arg(n),
                           QStringLiteral("paramsext[18] = (I32)(&def_%1pid_guncelle);").arg(n),
                           QStringLiteral("#if IMG_REVISION >= 525"),
                           QStringLiteral("paramsext[19] = def_%1pid_stepstatus;").arg(n),
                           QStringLiteral("#endif"),
                           QStringLiteral("DRV_IOCTL(pid, IOCTL_PID_INIT, paramsext);")};
    };
    // Stands for a block with neither 207 nor 208. Index 16 comes after 12 because it belongs to
    // the power settings, and 13 to 15 are the on/off settings. The two blanks after the equals
    // sign are compared as well.
    const QStringList dummies{"paramsext[9] =  (I32)(&dummy_data);",  "paramsext[10] =  (I32)(&dummy_data);",
                              "paramsext[11] =  (I32)(&dummy_data);", "paramsext[12] =  (I32)(&dummy_data);",
                              "paramsext[16] =  (I32)(&dummy_data);", "paramsext[13] =  (I32)(&dummy_data);",
                              "paramsext[14] =  (I32)(&dummy_data);", "paramsext[15] =  (I32)(&dummy_data);"};
    const QStringList powerOfP{"paramsext[9] =  def_Ppid_Power;", "paramsext[10] = (I32)(&def_Ppid_LoopQty);",
                               "paramsext[11] = (I32)(&def_Ppid_Hysteresis);",
                               "paramsext[12] = (I32)(&def_Ppid_TunseStatus);",
                               "paramsext[16] = (I32)(&def_Ppid_autotn);"};
    const QStringList onOffOfP{"paramsext[13] = (I32)(&def_Ppid_qp_sel);",
                               "paramsext[14] = (I32)(&def_Ppid_db_val);",
                               "paramsext[15] = (I32)(&def_Ppid_onoffenable);"};
    // The block is on channel 1, yet its position is 0, because it is the first linked channel. A
    // position taken from the channel number would give 1 here.
    QTest::newRow("channel 1 with every instruction")
        << "RLQ-276TC" << QStringList{"I32 paramsext[21];"} + powerOfP + onOffOfP + run("P", 0);
    // Each channel's set-up follows its own block's instructions, and the
    // positions count the linked channels.
    QTest::newRow("two blocks") << "RLQ-276TC two blocks"
                                << QStringList{"I32 paramsext[21];"} + dummies + run("Firin", 0) + powerOfP +
                                       onOffOfP + run("P", 1);
    // Expects the entries of a plain run block, which shows that instruction 205 in the list
    // changes nothing.
    QTest::newRow("block named by its number")
        << "RLQ-276TC block 4" << QStringList{"I32 paramsext[21];"} + dummies + run("4", 0);
    // A block without the run instruction sets nothing up, but what it
    // writes is declared.
    QTest::newRow("block without run") << "RLQ-276TC without run"
                                       << QStringList{"I32 paramsext[21];",
                                                      "paramsext[9] =  def_Qpid_Power;",
                                                      "paramsext[10] = (I32)(&def_Qpid_LoopQty);",
                                                      "paramsext[11] = (I32)(&def_Qpid_Hysteresis);",
                                                      "paramsext[12] = (I32)(&def_Qpid_TunseStatus);",
                                                      "paramsext[16] = (I32)(&def_Qpid_autotn);",
                                                      "paramsext[13] =  (I32)(&dummy_data);",
                                                      "paramsext[14] =  (I32)(&dummy_data);",
                                                      "paramsext[15] =  (I32)(&dummy_data);"};
}

void TestCpuCode::sensorPidBlock()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, expected);
    CpuProject p;
    _clmodulbase *cpu = nullptr;
    // A null setup means no block: the module is added and its links are cleared, but none is
    // offered. The braces are then expected with nothing between them.
    if (Setup make = setupNamed(setup)) {
        cpu = make(p);
    } else {
        cpu = p.add(QStringLiteral("RLQ-276TC"));
        p.publish();
        cpu->cl_fPIDBaglantiTemizle();
    }
    Lists lists;
    lists.generate(cpu);
    QCOMPARE(pidEntries(lists.modulInit), expected);
    // After the clock (11), the input status (12) and the sensors (16).
    QCOMPARE(lists.modulInit.mid(39, 2),
             (QStringList{"if ((pid = DRV_OPEN(DRIVER_PID, 0)) != DRIVER_INVALID)", "  {"}));
    // Fixes the number of entries outside the braces. For two blocks 1 + 8 + 15 + 8 + 15 = 47 are
    // expected inside, 89 in all, so an entry that slipped out of the braces would show here.
    QCOMPARE(lists.modulInit.size(), 42 + expected.size());
    QCOMPARE(lists.func.size() + lists.decl.size() + lists.moduleMap.size(), 0);
}

// The flag "name" chooses whether the text replaces a row's tag or its value; an empty base name
// makes the text the name of a PID block instead. The texts cover C that would close a statement
// or a function, a tag with a blank in it, and a choice that is not on offer.
void TestCpuCode::damagedTextsStayOut_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<bool>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("analog value name") << "RLQ-164R"
                                       << "AI0_Val" << true << "x;}int y;{";
    QTest::newRow("clock name") << "RLQ-164R"
                                << "RTC_Saat" << true << "a b";
    QTest::newRow("input filter") << "RLQ-164R"
                                  << "IP1" << false << "10;}void f(){";
    // This text would be a valid number in C. It is refused all the same, so the check on scale
    // limits is stricter than what the compiler would accept.
    QTest::newRow("scale limit") << "RLQ-2118R"
                                 << "AI4_Min" << false << "0x10";
    QTest::newRow("counting period") << "RLQ-2108T"
                                     << "HSC0_FreqPer" << false << "1);";
    QTest::newRow("counting type not offered") << "RLQ-2108T"
                                               << "HSC0_Type" << false << "Encoder X";
    QTest::newRow("sensor value name") << "RLQ-276TC"
                                       << "Sen0_Filter" << true << "f(1)";
    QTest::newRow("PID block name") << "RLQ-276TC"
                                    << "" << true << "P);x(";
}

void TestCpuCode::damagedTextsStayOut()
{
    QFETCH(QString, model);
    QFETCH(QString, baseName);
    QFETCH(bool, name);
    QFETCH(QString, text);
    CpuProject p;
    _clmodulbase *cpu = p.add(model);
    // The HSC0 rows are turned into code when the counter group is on, so their damaged texts
    // would go unnoticed with the group off. The other models get 0 at the same index.
    cpu->cl_vSecimler[_rlq2118t::cl_cHscSecimi] = model == QLatin1String("RLQ-2108T") ? 1 : 0;
    p.publish();
    // The text is put in after publish, directly into the row or the link, so it is generate that
    // has to find it.
    if (baseName.isEmpty()) {
        pidBlock(cpu, text, QStringLiteral("CPU_Sen1_Val"), {206});
    } else if (name) {
        rowNamed(cpu, baseName)->cl_vAd = text;
    } else {
        rowNamed(cpu, baseName)->cl_vDeger = text;
    }
    QSignalSpy messages(cpu, &_clmodulbase::cl_vHataMesaj);
    Lists lists;
    lists.generate(cpu);
    // One entry in one list is the whole output. Even the parts that have nothing to do with the
    // damaged row are held back.
    QCOMPARE(lists.modulInit.size(), 1);
    QVERIFY(lists.modulInit.first().startsWith(QLatin1String("#error \"Donan")));
    QCOMPARE(lists.init.size() + lists.proc.size() + lists.func.size() + lists.define.size() +
                 lists.decl.size() + lists.moduleMap.size(),
             0);
    // More than one message is allowed; the first has to carry the value 1 as its second argument
    // and quote the damaged text, so that the user can find the row.
    QVERIFY(messages.count() >= 1);
    QCOMPARE(messages.first().at(1).toInt(), 1);
    QVERIFY(messages.first().at(0).toString().contains(text));

    // The build stops on the line with the message; what the row holds never
    // reaches the compiler.
    const QString diagnostics = compileForController(ladderSource(cpu, lists, 531), false);
    QVERIFY(diagnostics.contains(QLatin1String("#error")));
}

// Unlike the other PID tests, which call the module through pidBlock, this one lets the code
// generator find the block on a page and offer it to the module.
void TestCpuCode::buildPassesLinkTheSensorChannel()
{
    // The build's own passes over a ladder page with a sensor PID block on
    // the second thermocouple: the module takes the block over, so the PID
    // pass sets up nothing for it, and the module's set-up follows the
    // block's instructions.
    enum { PIDRLQSETUP = 205, PIDRLQRUN = 206 };
    BuildProject p;
    auto *cpu = new _rlq276tc(0, p.cl_vOperands, 25, QStringLiteral("RLQ-276TC"));
    p.addModule(0, cpu);
    p.cl_vKonfig->cl_fOperandDatalarUpdtae();
    _cl_layer *page = p.page();
    p.place(page, PIDRLQSETUP, 0, 1, {"4", "CPU_Sen1_Val"});
    p.place(page, PIDRLQRUN, 0, 2, {"4"});
    // Channel 0 has no block on the page. The old name is planted there to show that links of an
    // earlier build are cleared and do not get set-up code again.
    cpu->cl_vPIDAdlari[0] = QStringLiteral("left from an earlier build");

    _cl_codeGenerator &gen = p.cl_vGen;
    // The order matters: the module pass writes the set-up from the links that the PID pass leaves
    // on the module, so it has to come last.
    gen.cl_fModulCompileInit();
    gen.cl_fLadderPIDCompile();
    gen.cl_fModulCompile();
    QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
    QCOMPARE((QStringList{cpu->cl_vPIDAdlari[0], cpu->cl_vPIDAdlari[1]}), (QStringList{QString(), "4"}));
    // The channel keeps the instructions in the order they were placed on the page.
    QCOMPARE(cpu->cl_vKanalPIDListesi[1], (QList<int>{PIDRLQSETUP, PIDRLQRUN}));
    // The block belongs to the module now. A line for it in the PID pass's own list would set the
    // same block up a second time.
    for (const QString &line : gen.cl_vPidInitLines)
        QVERIFY2(!line.contains(QLatin1String("def_4pid")), qPrintable(line));
    const QStringList entries = pidEntries(gen.cl_vModulInitLines);
    // One declaration, eight dummy parameters because neither 207 nor 208 is on the page, and
    // fifteen run entries: 24 in all.
    QCOMPARE(entries.size(), 1 + 8 + 15);
    QCOMPARE(entries.mid(0, 2), (QStringList{"I32 paramsext[21];", "paramsext[9] =  (I32)(&dummy_data);"}));
    QVERIFY(entries.contains(QStringLiteral("paramsext[1] = (I32)(&def_4pid_ProsesOperand);")));
}

void TestCpuCode::settingExamples_data()
{
    // One setting changed on a CPU as the user adds it (format 25 unless a
    // version is given), and the entries it must give in one list: a run of
    // consecutive entries, and entries written "!text" that must not be
    // there. Setup steps: "set row=value", "rename row=tag", "switch i=v"
    // (selection value i), "link row=block" (a PID block of the ladder on the
    // channel whose value row this is, with instructions 206, 207 and 208).
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    // The value is compared with its case: QP1 with "On" becomes 1, while QP3 with "on" stays 0.
    QTest::newRow("RLQ-164R output on in lower case")
        << "RLQ-164R" << 25 << QStringList{"set QP3=on", "set QP1=On"} << "init"
        << QStringList{"mem->QP[0]=0;", "mem->QP[1]=1;", "mem->QP[2]=0;", "mem->QP[3]=0;"};
    // The neighbours are part of the run so that the row also shows that the change stays on its
    // own input and the others keep 10.
    QTest::newRow("RLQ-164R input filter copied unchanged")
        << "RLQ-164R" << 25 << QStringList{"set IP2=300"} << "init"
        << QStringList{"IP_filt[1]=10;", "IP_filt[2]=300;", "IP_filt[3]=10;"};
    QTest::newRow("RLQ-164R analog channel 2 Aktif, the others Pasif")
        << "RLQ-164R" << 25 << QStringList{"switch 2=1"} << "modulInit"
        << QStringList{"params[0] = 0;",
                       "params[1] = 0;",
                       "params[2] = 1;",
                       "params[3] = 0;",
                       "params[4] = 0;",
                       "params[5] = 0;",
                       "DRV_IOCTL(pnfo, IOCTL_PLC_SELCETINPUTSTATUS, params);"};
    QTest::newRow("RLQ-164R renamed 1000 ms oscillator: special address")
        << "RLQ-164R" << 25 << QStringList{"rename Osc_1000ms=Saniye"} << "proc"
        << QStringList{"mem->var_bit.CPU_Osc_500ms = (SB[3]&1);", "mem->var_bit.Saniye = (SB[4]&1);", "\r"};
    QTest::newRow("RLQ-164R renamed 1000 ms oscillator: start-up delay keeps its text")
        << "RLQ-164R" << 25 << QStringList{"rename Osc_1000ms=Saniye"} << "proc"
        << QStringList{
               "if (mem->plc_lad_delay_sayac < 4){",
               " if ( (mem->var_bit.CPU_Osc_1000ms &!(mem->SB1SnEsk)) || (!mem->var_bit.CPU_Osc_1000ms "
               "&& (mem->SB1SnEsk)) ){",
               "  mem->plc_lad_delay_sayac++;}", " mem->SB1SnEsk=mem->var_bit.CPU_Osc_1000ms;",
               " return 1;}"};
    QTest::newRow("RLQ-164R version 8: no scan frequency, no word pack")
        << "RLQ-164R" << 8 << QStringList{} << "proc"
        << QStringList{"!mem->var_Int.CPU_LadderFreq = SI[30];", "!\r\n"};
    // The call takes sixteen inputs: eleven from the CPU and five zeros to fill up. The output
    // side does the same with eight outputs and eight NULL pointers.
    QTest::newRow("RLQ-2118R version 17: word pack")
        << "RLQ-2118R" << 17 << QStringList{} << "proc"
        << QStringList{"\r\n",
                       "mem->var_Word.CPU_InpWord = cl_fGetWord( mem->IP[0],  mem->IP[1],  mem->IP[2],  "
                       "mem->IP[3],  mem->IP[4],  mem->IP[5],  mem->IP[6],  mem->IP[7],  mem->IP[8],  "
                       "mem->IP[9],  mem->IP[10], 0,0,0,0,0);",
                       "\r\n",
                       "cl_fSetWord( &mem->var_Word.CPU_OutWord, &mem->var_Word.CPU_OutWordHlp, &mem->QP[0], "
                       "&mem->QP[1], &mem->QP[2], &mem->QP[3], &mem->QP[4], &mem->QP[5], &mem->QP[6], "
                       "&mem->QP[7],NULL ,NULL ,NULL ,NULL,NULL ,NULL ,NULL,NULL);",
                       "\r\n"};
    // The switch step is needed because the counter's entries appear when its group is on. Index 7
    // is the counter group on this model and index 8 the pulse group.
    QTest::newRow("RLQ-2108T counting type Tek kanal B")
        << "RLQ-2108T" << 25 << QStringList{"switch 7=1", "set HSC0_Type=Tek kanal B"} << "modulInit"
        << QStringList{"params[1] =ENC_IN_B;"};
    QTest::newRow("RLQ-2108T counting period 250")
        << "RLQ-2108T" << 25 << QStringList{"switch 7=1", "set HSC0_FreqPer=250"} << "modulInit"
        << QStringList{"params[0] = 0 ;", "mem->var_Int.CPU_HSC0_FreqPer= 250;"};
    QTest::newRow("RLQ-2108T both groups Pasif")
        << "RLQ-2108T" << 25 << QStringList{} << "func"
        << QStringList{"#define kyb_HSO0anlik  dummy_data",
                       "!#define kyb_HSC0pulscnt   mem->var_Int.CPU_HSC0_Cnt"};
    // The reset works once per request: the scan passes the tag on to SB[50] and then clears the
    // tag itself, so the program does not have to reset it.
    QTest::newRow("RLQ-2108T renamed pulse counter reset")
        << "RLQ-2108T" << 25 << QStringList{"switch 8=1", "rename HSO0_ResetPulsCounter=HsoSifirla"} << "proc"
        << QStringList{"mem->var_bit.CPU_HSO0_mesgul = SB[53 +0];", "if (mem->var_bit.HsoSifirla){",
                       " SB[50]=1;", " mem->var_bit.HsoSifirla=0;}"};
    // Ten inputs leave six zeros, where the RLQ-2118R with eleven has five. A wrong input count
    // would shift the fill and change the number of arguments.
    QTest::newRow("RLQ-2108T version 17: ten inputs packed")
        << "RLQ-2108T" << 17 << QStringList{} << "proc"
        << QStringList{"mem->var_Word.CPU_InpWord = cl_fGetWord( mem->IP[0],  mem->IP[1],  mem->IP[2],  "
                       "mem->IP[3],  mem->IP[4],  mem->IP[5],  mem->IP[6],  mem->IP[7],  mem->IP[8],  "
                       "mem->IP[9], 0,0,0,0,0,0);"};
    QTest::newRow("RLQ-2108T version 16: no word pack")
        << "RLQ-2108T" << 16 << QStringList{} << "proc" << QStringList{"!\r\n"};
    QTest::newRow("RLQ-286UA sensor PT1000")
        << "RLQ-286UA" << 25 << QStringList{"set Sen0_Type=PT1000"} << "modulInit"
        << QStringList{"params[0] = CVal(0);", "params[1] = CVal(SEN_PT1000),"};
    // The status call has eleven parameters on this model, and index 7 of the selection lands in
    // params[7] unchanged.
    QTest::newRow("RLQ-286UA channel 7 Aktif, the others Pasif")
        << "RLQ-286UA" << 25 << QStringList{"switch 7=1"} << "modulInit"
        << QStringList{
               "params[0] = 0;", "params[1] = 0;",  "params[2] = 0;",
               "params[3] = 0;", "params[4] = 0;",  "params[5] = 0;",
               "params[6] = 0;", "params[7] = 1;",  "params[8] = 0;",
               "params[9] = 0;", "params[10] = 0;", "DRV_IOCTL(pnfo, IOCTL_PLC_SELCETINPUTSTATUS, params);"};
    QTest::newRow("RLQ-286UA renamed sensor status")
        << "RLQ-286UA" << 25 << QStringList{"rename Sen0_Satus=Sicaklik_Durum"} << "modulInit"
        << QStringList{"params[4] = (I32)&(mem->var_Int.Sicaklik_Durum );",
                       "if ((sen = DRV_OPEN(DRIVER_SEN, 0)) != DRIVER_INVALID){"};
    // The two optional parts are independent on this model: at version 8 the frequency line is
    // left out but the word pack is there, while the RLQ-164R has neither at that version.
    QTest::newRow("RLQ-286UA version 8: word pack, no scan frequency")
        << "RLQ-286UA" << 8 << QStringList{} << "proc"
        << QStringList{"!mem->var_Int.CPU_LadderFreq = SI[30];", "\r\n"};
    QTest::newRow("RLQ-276TC no PID link")
        << "RLQ-276TC" << 25 << QStringList{} << "modulInit"
        << QStringList{"if ((pid = DRV_OPEN(DRIVER_PID, 0)) != DRIVER_INVALID)", "  {", "  }"};
    QTest::newRow("RLQ-276TC channel 1 linked to P")
        << "RLQ-276TC" << 25 << QStringList{"link Sen1_Val=P"} << "modulInit"
        << QStringList{"  {", "I32 paramsext[21];", "paramsext[9] =  def_Ppid_Power;"};
    // Shows where two parts meet: the last on/off parameter is directly followed by the run
    // set-up, which starts with position 0 although the block is on channel 1.
    QTest::newRow("RLQ-276TC channel 1 linked to P: its set-up")
        << "RLQ-276TC" << 25 << QStringList{"link Sen1_Val=P"} << "modulInit"
        << QStringList{"paramsext[15] = (I32)(&def_Ppid_onoffenable);", "paramsext[0] = 0;"};
    QTest::newRow("RLQ-276TC TC K and a sensor no map knows")
        << "RLQ-276TC" << 25 << QStringList{"set Sen0_Type=TC K Tipi", "set Sen1_Type=Termokupl"}
        << "modulInit"
        << QStringList{"params[0] = CVal(0);",
                       "params[1] = CVal(SEN_TC_K),",
                       "params[2] = (I32)&(mem->var_Int.CPU_Sen0_Val );",
                       "params[3] = (I32)&(mem->var_Int.CPU_Sen0_Filter );",
                       "params[4] = (I32)&(mem->var_Int.CPU_Sen0_Status );",
                       "if ((sen = DRV_OPEN(DRIVER_SEN, 0)) != DRIVER_INVALID){",
                       "DRV_IOCTL(sen, IOCTL_SEN_INIT, params);",
                       "}",
                       "params[0] = CVal(1);",
                       "params[1] = CVal(SEN_TC_J),"};
}

// Applies the steps in the order given, then publishes, links the PID blocks and compares one run
// of entries in the list the row names.
void TestCpuCode::settingExamples()
{
    QFETCH(QString, model);
    QFETCH(int, version);
    QFETCH(QStringList, setup);
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    CpuProject p;
    _clmodulbase *cpu = p.add(model, version);
    QVERIFY(cpu);
    QList<QPair<QString, QString>> links;
    for (const QString &step : setup) {
        // The step is split at the first blank and then at the first equals sign, so a value may
        // contain blanks: "set HSC0_Type=Tek kanal B" gives set, HSC0_Type and "Tek kanal B".
        const QString verb = step.section(' ', 0, 0);
        const QString row = step.section(' ', 1).section('=', 0, 0);
        const QString value = step.section('=', 1);
        // Null for a switch step, where the text is an index and not a row name. For this reason
        // the pointer is checked per verb and not here.
        _cl_tagitem *item = rowNamed(cpu, row);
        if (verb == QLatin1String("set") || verb == QLatin1String("rename")) {
            QVERIFY2(item, qPrintable(row));
            (verb == QLatin1String("set") ? item->cl_vDeger : item->cl_vAd) = value;
        } else if (verb == QLatin1String("switch"))
            cpu->cl_vSecimler[row.toInt()] = value.toInt();
        else if (verb == QLatin1String("link") && item)
            links << qMakePair(value, item->cl_vAd);
        else
            QFAIL(qPrintable("unknown step " + step));
    }
    p.publish();
    // The links wait until the module is published, and the clearing comes before the first one so
    // that it does not remove any of them.
    cpu->cl_fPIDBaglantiTemizle();
    for (const auto &link : links)
        pidBlock(cpu, link.first, link.second, {206, 207, 208});
    QSignalSpy messages(cpu, &_clmodulbase::cl_vHataMesaj);
    Lists lists;
    lists.generate(cpu);
    lists.checkRun(list, entries);
    // A failed check inside checkRun returns from that helper and not from this function, so the
    // result has to be asked for before going on.
    if (QTest::currentTestFailed())
        return;
    // A setting that is accepted must not raise a message, and that includes the sensor text no
    // map knows on the RLQ-276TC.
    QCOMPARE(messages.count(), 0);
}

// The moc output is included after this line because the class with Q_OBJECT is declared in this
// source file and not in a header.
LUMERA_TEST_MAIN(TestCpuCode)
#include "tst_cpucode.moc"

// The PID blocks and the module map: channels of the PID pages and of the
// ladder's PID set-ups, what the modules take over, the output functions,
// and the modules' code in slot order.
#include "core/operanddatadeger.h"
#include "core/pidblockinfo.h"
#include "ladder/scene/object.h"
#include "tests/build/buildfixture.h"
#include "tests/build/pidpagerows.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

// Runs the generator's PID pass, cl_fLadderPIDCompile, and its module pass, cl_fModulCompile, on
// small projects and compares what they leave behind. A typical test fills a fresh project with
// recording modules, PID pages and ladder commands, runs a pass, then checks the line lists
// against literal texts or golden files. The recording modules write the generator's calls into
// one shared log, so its entries show who was asked, about which block and in what order. Project
// content has to be in place before the pass starts, and a repeated build goes through
// cl_fModulCompileInit first so that modules drop the blocks they bound earlier.
enum Command { PIDSETUP = 152, PIDRLQSETUP = 205, PIDRLQRUN = 206 };

} // namespace

// QtTest calls the private slots in declaration order, with init() and cleanup() around each test
// and around each row of a _data slot. The class is defined in a .cpp file, so the .moc include at
// the end is needed for its meta-object code to be linked.
class TestPidModules : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // The modules hold a pointer to cl_vLog, so the project goes while the log still exists.
    void cleanup() { cl_vProject.reset(); }

    void blockRecordPlaces_data();
    void blockRecordPlaces();
    void noPidAtAll();
    void pagesAndLadderBlocks();
    void pageChoicesBecomePowerOnValues_data();
    void pageChoicesBecomePowerOnValues();
    void ladderBlocksAskEveryModule();
    void ladderBlockNamesMustFitTheDefinitions();
    void ladderBlockNumbersAreDecimal();
    void aPageWithoutAnOperandIsReported();
    void moduleMapFrameAndSlotOrder();
    void noPidPageAsksOnceWithNothing();
    void pagesBoundToAModuleDeclareTheirOutputs();
    void imageRevision_data();
    void imageRevision();
    void twoBuildsGiveTheSameLists();
    void compileInitFreesTheLinks();

private:
    // Valid only between init() and cleanup(); outside them the pointer is null.
    BuildProject &p() { return *cl_vProject; }
    _cl_codeGenerator &gen() { return cl_vProject->cl_vGen; }
    // A PID page of that number with an operand per row.
    void pidPage(int number, const QString &direction, const QString &outputType);
    // The channels are names of process value operands the module claims. With the default empty
    // list it is still asked about blocks but takes none.
    RecordingModule *module(int slot, const QString &label, const QStringList &channels = {});

    std::unique_ptr<BuildProject> cl_vProject;
    QStringList cl_vLog;
};

// A new project for every row keeps findings, bound blocks and generated lines of one case out of
// the next. The log belongs to the test object and survives the project, so it has to be emptied
// separately.
void TestPidModules::init()
{
    cl_vProject = std::make_unique<BuildProject>();
    cl_vLog.clear();
}

void TestPidModules::pidPage(int number, const QString &direction, const QString &outputType)
{
    _cl_pidPageList::Page page;
    // The number also ends each operand's name: the process value of page 5 is pid_ProsesDeger5,
    // which is the name a module's channel list must carry to take that page over.
    page.cl_vPIDNo = number;
    for (const PidPageRow &row : kPidPageRows)
        page.cl_vOperands.insert(
            row.key, p().operand(QLatin1String(row.stem) + QString::number(number), QLatin1String(row.type)));
    // The keys are row keys of the page, the same ones cl_vOperands uses: 9 is the direction and
    // 10 the output type. The text of row 8 is the one later found as the power-on value of
    // pid_CevrimSure.
    page.cl_vPowerOnTexts = {{2, "600"}, {8, "1000"}, {9, direction}, {10, outputType}, {15, "Optimum"}};
    p().cl_vPidPages.cl_vPages.append(page);
}

RecordingModule *TestPidModules::module(int slot, const QString &label, const QStringList &channels)
{
    auto *recording = new RecordingModule(label, &cl_vLog);
    recording->cl_vChannels = channels;
    p().addModule(slot, recording);
    return recording;
}

// Maps a page's row key to two places in the block record, -1 meaning the row has no such place.
// The record does not follow key order: keys 12 and 13 come before key 10. Nor is the distance
// between the two places fixed: direction has 8 and 22, 14 apart, while safety temperature has 9
// and 25, 16 apart. Neither place can therefore be computed from the other by one offset.
void TestPidModules::blockRecordPlaces_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("powerOn");
    QTest::newRow("process value") << 1 << 0 << -1;
    QTest::newRow("set value") << 2 << 1 << 15;
    QTest::newRow("direction") << 9 << 8 << 22;
    QTest::newRow("safety temperature before the output type") << 12 << 9 << 25;
    QTest::newRow("autotune state") << 13 << 10 << 26;
    QTest::newRow("output type after them") << 10 << 11 << 27;
    QTest::newRow("hardness") << 15 << 13 << 29;
    QTest::newRow("adaptive tuning last") << 16 << 14 << 30;
    QTest::newRow("a heading row") << 11 << -1 << -1;
}

void TestPidModules::blockRecordPlaces()
{
    QFETCH(int, key);
    QFETCH(int, name);
    QFETCH(int, powerOn);
    QCOMPARE(_cl_pidBlockInfo::cl_fNamePosition(key), name);
    QCOMPARE(_cl_pidBlockInfo::cl_fPowerOnPosition(key), powerOn);
}

void TestPidModules::noPidAtAll()
{
    gen().cl_fLadderPIDCompile();
    // The function frame is written even without a PID block. Other tests rely on its nine lines
    // as the measure of an empty result.
    QCOMPARE(
        gen().cl_vPidInitLines,
        QStringList({"void cl_fPIDCompile(void)", " {", " #ifdef PLC_SIM", " plcvar_t *mem = plcvar;",
                     " #else", " plcvar_t *mem = &plcvar;", " #endif //PLC_SIM", "I32 params[16];", "  }"}));
    QVERIFY(gen().cl_vPidFunctionLines.isEmpty());
    QVERIFY(gen().cl_vPidCycleLines.isEmpty());
    QVERIFY(gen().cl_vMsLines.isEmpty());
    QVERIFY(gen().cl_vGeneratedVariables.empty());
}

void TestPidModules::pagesAndLadderBlocks()
{
    // Pages 3, 5 and 7: a temperature module takes page 5 over; 3 and 7 get
    // channels 0 and 1. A ladder set-up of block 1 gets channel 0 of its own
    // driver block; the sensor block 2 is the module's.
    module(0, "CPU");
    // Two kinds of name in one list: the first matches the process value of a page, the second the
    // operand in the set-up command of a ladder block.
    module(1, "TC", {"pid_ProsesDeger5", "sen0"});
    pidPage(3, "Soğutma", "Oransal");
    pidPage(5, "Isıtma", "On/Off");
    pidPage(7, "Isıtma", "On/Off");
    _cl_layer *page = p().page();
    p().operand("pv1", "Integer");
    p().operand("sen0", "Integer");
    p().place(page, PIDSETUP, 0, 1, {"1", "pv1"});
    p().place(page, PIDRLQSETUP, 0, 2, {"2", "sen0"});
    p().place(page, PIDRLQRUN, 0, 3, {"2"});
    // Seeds the list to show that the PID pass appends to it; clearing it would lose lines an
    // earlier pass had entered.
    gen().cl_vMsLines << "from the pre-build pass";

    gen().cl_fLadderPIDCompile();
    QCOMPARE(asLines(gen().cl_vPidInitLines), golden("pid_init.txt"));
    QCOMPARE(asLines(gen().cl_vPidFunctionLines), golden("pid_functions.txt"));
    QCOMPARE(asRaw(gen().cl_vPidCycleLines), golden("pid_cycle.txt"));
    QCOMPARE(asLines(gen().cl_vMsLines), "from the pre-build pass\n" + golden("pid_millisecond.txt"));
    QVERIFY(p().cl_vFindings.isEmpty());

    QStringList variables;
    for (const auto &entry : gen().cl_vGeneratedVariables)
        variables << entry.first + ':' + entry.second->cl_vDataType;
    // The output type decides what is declared: pages 5 and 7 are On/Off and get pidAktifElde and
    // pidTimerSetDeg, page 3 is proportional and gets neither. Page 5 has its full set although a
    // module runs it.
    QCOMPARE(
        variables,
        QStringList({"pidAktifElde5:Bit", "pidAktifElde7:Bit", "pidPureOut3:Integer", "pidPureOut5:Integer",
                     "pidPureOut7:Integer", "pidTimerSayacDeg3:Integer", "pidTimerSayacDeg5:Integer",
                     "pidTimerSayacDeg7:Integer", "pidTimerSetDeg5:Integer", "pidTimerSetDeg7:Integer"}));
    // Pages come first, each offered to both modules before the next page. Ladder blocks follow,
    // and each module gets the block's sensor commands before the block itself. That list is empty
    // for block 1, set up by PIDSETUP, and 205,206 for block 2, the numbers of PIDRLQSETUP and
    // PIDRLQRUN.
    QCOMPARE(cl_vLog,
             QStringList({"CPU bind 3", "TC bind 3", "CPU bind 5", "TC bind 5", "CPU bind 7", "TC bind 7",
                          "CPU list ", "CPU ladder 1 pv1", "TC list ", "TC ladder 1 pv1", "CPU list 205,206",
                          "CPU ladder 2 sen0", "TC list 205,206", "TC ladder 2 sen0"}));
    auto *tc = static_cast<RecordingModule *>(p().cl_vKonfig->cl_oSlotlar.value(1).cl_oModul);
    QCOMPARE(tc->cl_vBound.size(), 1);
    QCOMPARE(tc->cl_vBound.first()->cl_vPIDNo, 5);
    QCOMPARE(tc->cl_vBound.first()->cl_vParamText[0], QStringLiteral("pid_ProsesDeger5"));
    // The list left in the module is that of block 2, the last block it was asked about.
    QCOMPARE(tc->cl_vPIDListesi, QList<int>({205, 206}));
}

void TestPidModules::pageChoicesBecomePowerOnValues_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("directionValue");
    QTest::addColumn<QString>("saveValue");
    QTest::newRow("cooling") << "Soğutma" << false << "1"
                             << "1";
    QTest::newRow("heating") << "Isıtma" << false << "0"
                             << "1";
    QTest::newRow("no choice") << "" << false << "0"
                               << "1";
    // A page a module runs keeps what its page gave its operands: the value
    // its choice stands for.
    QTest::newRow("taken over") << "Soğutma" << true << "1"
                                << "0";
}

// Follows the direction text of a page to the operand's power-on value and, for a page no module
// runs, into the generated start-up assignment. Cooling gives 1, heating 0.
void TestPidModules::pageChoicesBecomePowerOnValues()
{
    QFETCH(QString, direction);
    QFETCH(bool, taken);
    QFETCH(QString, directionValue);
    QFETCH(QString, saveValue);
    module(1, "TC", taken ? QStringList({"pid_ProsesDeger2"}) : QStringList());
    pidPage(2, direction, "On/Off");
    // Removes the entry itself, so the row covers a page with no stored choice rather than one
    // with an empty text. It ends up as 0, like heating.
    if (direction.isEmpty())
        p().cl_vPidPages.cl_vPages.first().cl_vPowerOnTexts.remove(9);
    gen().cl_fLadderPIDCompile();

    QCOMPARE(p().cl_vOperands->cl_fFindOperand("pid_Yon2")->cl_vPowerOnValue, directionValue);
    QCOMPARE(p().cl_vOperands->cl_fFindOperand("pid_guncelle2")->cl_vPowerOnValue, saveValue);
    // The page's other texts became start values when its record was made.
    QCOMPARE(p().cl_vOperands->cl_fFindOperand("pid_CevrimSure2")->cl_vPowerOnValue, QStringLiteral("1000"));
    const QString line = QStringLiteral("mem->var_Int.pid_Yon2=%1;").arg(directionValue);
    // The assignment is present exactly when the page was not taken over. For the cooling row it
    // reads mem->var_Int.pid_Yon2=1; and the taken-over row must lack that same line although its
    // operand holds the same value.
    QCOMPARE(gen().cl_vPidInitLines.contains(line), !taken);
}

void TestPidModules::ladderBlocksAskEveryModule()
{
    // Every module is asked, in slot order, even after one took the block;
    // each gets the sensor commands of that block only.
    module(2, "B", {"pv"});
    module(1, "A", {"pv"});
    _cl_layer *page = p().page();
    p().operand("pv", "Integer");
    // A run command alone makes no block: number 9 has no set-up, so it appears neither in the log
    // nor in the list handed over for block 4.
    p().place(page, PIDRLQRUN, 0, 1, {"9"});
    p().place(page, PIDRLQSETUP, 0, 2, {"4", "pv"});
    p().place(page, PIDRLQRUN, 0, 3, {"4"});
    p().place(page, PIDSETUP, 0, 4, {"4", ""}); // no process value: not a block
    gen().cl_fLadderPIDCompile();

    QCOMPARE(cl_vLog, QStringList({"A list 205,206", "A ladder 4 pv", "B list 205,206", "B ladder 4 pv"}));
    // Nine lines are the bare frame noPidAtAll() spells out, so a block taken by a module adds
    // nothing to the function.
    QCOMPARE(gen().cl_vPidInitLines.size(), 9);
}

void TestPidModules::ladderBlockNamesMustFitTheDefinitions()
{
    _cl_layer *page = p().page();
    p().operand("pv", "Integer");
    // The constant has to exist as an operand so that the block number is the only thing to object
    // to. A minus sign cannot stand in a C identifier, and the number would become part of one.
    p().operand("-1", "Sbt");
    _cl_object *setup = p().place(page, PIDSETUP, 0, 1, {"-1", "pv"});
    gen().cl_fLadderPIDCompile();
    // The finding names the place and slot the name comes from.
    QCOMPARE(p().findingTexts(),
             QStringList({"Sayfa0 / satır 2 / PID kurulumu, \"PID no\": -1 bir C adının parçası olamaz!"}));
    QCOMPARE(p().cl_vFindings.first().item, setup->cl_vItemNo);
    for (const QString &line : gen().cl_vPidInitLines)
        QVERIFY2(!line.contains("def_"), qPrintable(line));
}

// The block's number is a constant: "04" is the block 4 its run command
// names, and the block the definitions of its set-up command name.
void TestPidModules::ladderBlockNumbersAreDecimal()
{
    module(1, "A", {"pv"});
    _cl_layer *page = p().page();
    p().operand("pv", "Integer");
    // The set-up is written "04" and the run command "4". Only if both are reduced to the same
    // number does the module receive 206 along with 205.
    p().place(page, PIDRLQSETUP, 0, 1, {"04", "pv"});
    p().place(page, PIDRLQRUN, 0, 2, {"4"});
    p().place(page, PIDSETUP, 0, 3, {"007", "pv"});
    gen().cl_fLadderPIDCompile();
    QCOMPARE(cl_vLog, QStringList({"A list 205,206", "A ladder 4 pv", "A list ", "A ladder 7 pv"}));
}

void TestPidModules::aPageWithoutAnOperandIsReported()
{
    pidPage(1, "Isıtma", "Oransal");
    // Key 12 is the safety temperature row. The page stays in the project with this one link
    // missing, and the finding must name the page and the row's label.
    p().cl_vPidPages.cl_vPages.first().cl_vOperands.remove(12);
    gen().cl_fLadderPIDCompile();
    QCOMPARE(p().findingTexts(), QStringList({"PID1: \"Emniyet sıcaklığı\" satırına operand bağlı değil."}));
    QVERIFY(gen().cl_fHasBuildErrors());
}

// Each pass rebuilds the three module lists from nothing, so the old entries must vanish, while
// cl_vDefineLines is shared with other content and must keep its line. The log shows a module
// being bound and then asked for its code before the next slot's turn.
void TestPidModules::moduleMapFrameAndSlotOrder()
{
    // Modules added to slot 2 before slot 1: their rows follow the slots.
    RecordingModule *tc = module(2, "VRC-20TC");
    tc->cl_vMapRow = "VRC_TYPE_20TC,\t2,";
    tc->cl_vInitLine = "params[0] = 2; /* VRC-20TC */";
    RecordingModule *io = module(1, "VRC-88R");
    io->cl_vMapRow = "VRC_TYPE_88R,\t1,";
    io->cl_vInitLine = "params[0] = 1; /* VRC-88R */";
    for (QStringList *list :
         {&gen().cl_vModuleFunctionLines, &gen().cl_vModuleCycleLines, &gen().cl_vModuleAppInitLines})
        *list << "left from before";
    gen().cl_vDefineLines << "#define KEPT 1";

    gen().cl_fModulCompile();
    QCOMPARE(asLines(gen().cl_vModuleMapLines), golden("modulemap.txt"));
    QCOMPARE(asLines(gen().cl_vModulInitLines), golden("modulinit.txt"));
    QVERIFY(gen().cl_vModuleFunctionLines.isEmpty());
    QVERIFY(gen().cl_vModuleCycleLines.isEmpty());
    QVERIFY(gen().cl_vModuleAppInitLines.isEmpty());
    QCOMPARE(gen().cl_vDefineLines, QStringList({"#define KEPT 1"}));
    QCOMPARE(cl_vLog, QStringList({"VRC-88R bind null", "VRC-88R code 531", "VRC-20TC bind null",
                                   "VRC-20TC code 531"}));
}

void TestPidModules::noPidPageAsksOnceWithNothing()
{
    module(0, "CPU");
    gen().cl_fModulCompile();
    // With no page to offer, a module still gets a single bind call with null before its code is
    // requested.
    QCOMPARE(cl_vLog, QStringList({"CPU bind null", "CPU code 531"}));
    QVERIFY(gen().cl_vGeneratedVariables.empty());
    // Without modules the frame stands alone.
    p().cl_vKonfig = std::make_unique<_cl_oTumKonfig>(p().cl_vOperands);
    gen().cl_fModulCompile();
    QCOMPARE(gen().cl_vModuleMapLines,
             QStringList({" #ifndef PLC_SIM", "static const U32 ModuleMap[]={", "0};", "#endif //PLC_SIM"}));
    QCOMPARE(gen().cl_vModulInitLines.last(), QStringLiteral("}"));
    QCOMPARE(gen().cl_vModulInitLines.size(), 12);
}

// Here the modules form the outer loop: one module sees all pages, in the order they were added,
// and then gives its code. The PID pass goes the other way, page by page. Only pages 4 and 9,
// which TC claims, get an output variable; page 6 is offered to both and declares none.
void TestPidModules::pagesBoundToAModuleDeclareTheirOutputs()
{
    module(0, "CPU");
    module(1, "TC", {"pid_ProsesDeger4", "pid_ProsesDeger9"});
    pidPage(4, "Isıtma", "On/Off");
    pidPage(9, "Isıtma", "On/Off");
    pidPage(6, "Isıtma", "On/Off");
    gen().cl_fModulCompile();
    QStringList variables;
    for (const auto &entry : gen().cl_vGeneratedVariables)
        variables << entry.first;
    QCOMPARE(variables, QStringList({"pidPureOut4", "pidPureOut9"}));
    QCOMPARE(cl_vLog, QStringList({"CPU bind 4", "CPU bind 9", "CPU bind 6", "CPU code 531", "TC bind 4",
                                   "TC bind 9", "TC bind 6", "TC code 531"}));
}

// The last column is the number the modules receive with the code request. Without a linked
// controller it is 531 for both CPU types; with one it is the controller's revision read as a
// number, "520" giving 520 and "R5", which does not parse, giving 0.
void TestPidModules::imageRevision_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("handed");
    QTest::newRow("RLQ without a controller") << 1 << false << "" << 531;
    QTest::newRow("RLQ-286UA without a controller") << 4 << false << "" << 531;
    QTest::newRow("linked controller") << 0 << true << "520" << 520;
    QTest::newRow("revision no number") << 0 << true << "R5" << 0;
}

void TestPidModules::imageRevision()
{
    QFETCH(int, cpu);
    QFETCH(bool, linked);
    QFETCH(QString, revision);
    QFETCH(int, handed);
    RecordingModule *processor = module(0, "CPU");
    processor->cl_vCPUTipKodu = cpu;
    module(1, "IO");
    p().cl_vLinked = linked;
    p().cl_vLinkedRevision = revision;
    gen().cl_fModulCompile();
    // The bind entries are filtered out, leaving one code request per module; the processor and
    // the other module must get the same number.
    QCOMPARE(cl_vLog.filter(" code "), QStringList({QStringLiteral("CPU code %1").arg(handed),
                                                    QStringLiteral("IO code %1").arg(handed)}));
}

void TestPidModules::twoBuildsGiveTheSameLists()
{
    RecordingModule *io = module(1, "VRC-88R", {"pid_ProsesDeger1"});
    io->cl_vMapRow = "VRC_TYPE_88R,\t1,";
    io->cl_vInitLine = "params[0] = 1;";
    pidPage(1, "Soğutma", "On/Off");
    pidPage(2, "Isıtma", "Oransal");
    // cl_fModulCompileInit has to come first: it releases what the previous run bound. Without it
    // the second run would add to the first one's blocks.
    const auto build = [this] {
        gen().cl_fModulCompileInit();
        gen().cl_fLadderPIDCompile();
        gen().cl_fModulCompile();
        return QList<QStringList>{gen().cl_vModuleMapLines,      gen().cl_vModulInitLines,
                                  gen().cl_vModuleFunctionLines, gen().cl_vModuleCycleLines,
                                  gen().cl_vModuleAppInitLines,  gen().cl_vPidInitLines,
                                  gen().cl_vPidFunctionLines,    gen().cl_vPidCycleLines};
    };
    const QList<QStringList> first = build();
    QCOMPARE(build(), first);
    // Page 1 is bound once by each pass, and page 2 is not this module's. Four entries here would
    // mean that the first build's bindings had survived.
    QCOMPARE(io->cl_vBound.size(), 2); // the PID pass and the map pass of this build
}

void TestPidModules::compileInitFreesTheLinks()
{
    RecordingModule *cpu = module(0, "CPU");
    RecordingModule *tc = module(3, "TC", {"pid_ProsesDeger1"});
    pidPage(1, "Isıtma", "On/Off");
    gen().cl_fModulCompile();
    QCOMPARE(tc->cl_vBound.size(), 1);
    QCOMPARE(tc->cl_vBound.first()->cl_vPIDNo, 1);
    // Drops the bind and code entries of the pass, so what remains comes from the initialisation
    // alone.
    cl_vLog.clear();
    gen().cl_fModulCompileInit();
    // Both modules are told, including the CPU that had bound nothing, and the empty slots 1 and 2
    // between them are passed over.
    QCOMPARE(cl_vLog, QStringList({"CPU forget", "TC forget"}));
    QVERIFY(tc->cl_vBound.isEmpty());
    QVERIFY(cpu->cl_vBound.isEmpty());
}

LUMERA_TEST_MAIN(TestPidModules)

#include "tst_pidmodules.moc"

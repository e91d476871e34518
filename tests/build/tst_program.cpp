// The generated program with the installed templates of the compiler folder,
// through the ARM toolchain and the PC simulator: the fixture project
// compiles and links with the build's own command lines for Cortex-M4, M3
// and M7, and its objects carry what the module interface requires (read
// with readelf and nm); the same text built for the simulator runs with the
// runtime, cycle by cycle; a program that places every ladder command of the
// shipped library compiles, links and runs a cycle; the CPU classes' own code
// builds with the templates of their family and passes validation.
#include "build/buildsources.h"
#include "build/simulatoroptions.h"
#include "build/sourcestandins.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/konfigslot.h"
#include "hardware/otumkonfig.h"
#include "hardware/tablo.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "platform/sharedmemory.h"
#include "tables/kumepage.h"
#include "tables/kumewidget.h"
#include "tables/logtab.h"
#include "tests/build/programfixture.h"
#include "tests/build/templates/commandbench.h"
#include "tests/hardware/io/moduletestsupport.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

QString compilerFolder()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler");
}

QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// The build's tool steps for a processor family: compile, link, copy.
struct Family
{
    QStringList compile, link;
};

Family family(int cpu)
{
    const QStringList common = {"-O2", "-fmessage-length=0", "-ffreestanding", "-fsingle-precision-constant"};
    if (cpu == 1) {
        const QStringList m3 = QStringList{"-mcpu=cortex-m3", "-mthumb", "-mlittle-endian"} + common;
        return {m3 + QStringList{"-std=gnu99", "-MMD", "-MP", "-MF", "ladder.d", "-MT", "ladder.o", "-c",
                                 "-o", "ladder.o", "ladder.c"},
                m3 + QStringList{"-T", "app.ld", "-nostartfiles", "-Wl,-Map,ladder.map", "-o", "ladder.elf",
                                 "ladder.o"}};
    }
    const QString mcpu = cpu >= 4 ? "-mcpu=cortex-m7" : "-mcpu=cortex-m4";
    const QString script = cpu >= 4 ? "ladderM7.ld" : (cpu == 0 ? "ladder.ld" : "app2.ld");
    const QStringList head = QStringList{mcpu, "-mthumb", "-mfloat-abi=hard", "-mfpu=fpv4-sp-d16"} + common;
    return {head + QStringList{"-std=gnu99", "-MMD", "-Wa,-adhlns=app.o.lst", "-MP", "-MF", "ladder.d", "-MT",
                               "ladder.o", "-c", "-o", "ladder.o", "ladder.c"},
            head + QStringList{"-T", script, "-nostartfiles", "-Wl,-Map,AppPLC.map", "-specs=nano.specs",
                               "-specs=nosys.specs", "-o", "ladder.elf", "ladder.o", "-lm"}};
}

// Runs a tool in the compiler folder; its output when it failed, else empty.
QString run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    int exitCode = 0;
    const QByteArray text = runProgram(program, arguments, compilerFolder(), &exitCode);
    if (output)
        *output = text;
    return exitCode == 0 ? QString()
                         : QStringLiteral("%1 failed (%2):\n%3")
                               .arg(program)
                               .arg(exitCode)
                               .arg(QString::fromLocal8Bit(text));
}

bool writeProgram(const QString &text)
{
    return writeDataFile(QStringLiteral("compiler/ladder.c"), text);
}

struct Symbol
{
    quint32 value = 0;
    quint32 size = 0;
    QString type, bind, section;
};

// Symbols by name with their section names, from readelf -S and -s.
QMap<QString, Symbol> symbolsOf(const QString &file)
{
    QByteArray sectionText, symbolText;
    QMap<int, QString> sections;
    if (!run(tool("arm-none-eabi-readelf"), {"-S", "-W", file}, &sectionText).isEmpty() ||
        !run(tool("arm-none-eabi-readelf"), {"-s", "-W", file}, &symbolText).isEmpty())
        return {};
    static const QRegularExpression sectionLine(R"(\[\s*(\d+)\]\s+(\S+))");
    for (const QString &line : QString::fromLatin1(sectionText).split('\n')) {
        const QRegularExpressionMatch m = sectionLine.match(line);
        if (m.hasMatch())
            sections.insert(m.captured(1).toInt(), m.captured(2));
    }
    static const QRegularExpression symbolLine(
        R"(^\s*\d+:\s+([0-9a-f]+)\s+(\d+)\s+(\S+)\s+(\S+)\s+\S+\s+(\S+)\s+(\S+)\s*$)");
    QMap<QString, Symbol> symbols;
    for (const QString &line : QString::fromLatin1(symbolText).split('\n')) {
        const QRegularExpressionMatch m = symbolLine.match(line);
        if (!m.hasMatch())
            continue;
        bool numeric = false;
        const int index = m.captured(5).toInt(&numeric);
        symbols.insert(m.captured(6),
                       {m.captured(1).toUInt(nullptr, 16), m.captured(2).toUInt(), m.captured(3),
                        m.captured(4), numeric ? sections.value(index) : m.captured(5)});
    }
    return symbols;
}

// Section name -> size, from readelf -S.
QMap<QString, quint32> sectionSizes(const QString &file)
{
    QByteArray text;
    if (!run(tool("arm-none-eabi-readelf"), {"-S", "-W", file}, &text).isEmpty())
        return {};
    static const QRegularExpression line(R"(\]\s+(\S+)\s+\S+\s+[0-9a-f]+\s+[0-9a-f]+\s+([0-9a-f]+))");
    QMap<QString, quint32> sizes;
    for (const QString &row : QString::fromLatin1(text).split('\n')) {
        const QRegularExpressionMatch m = line.match(row);
        if (m.hasMatch())
            sizes.insert(m.captured(1), m.captured(2).toUInt(nullptr, 16));
    }
    return sizes;
}

// The program for the PC simulator with the step driver: its output.
QString runInSimulator(const QString &program, const QStringList &steps, QString *failure)
{
    *failure = writeProgram(program) ? QString() : QStringLiteral("ladder.c not written");
    if (!failure->isEmpty())
        return {};
    QByteArray diagnostics;
    *failure =
        run(tool("gcc"),
            simulatoroptions::compile() + simulatoroptions::link() +
                QStringList{"-I" + compilerFolder(), "-O0", "-Wall", "-o", "ladder", "ladder.c",
                            fixturePath("build/simdriver.c"), "-L" + compilerFolder() + "/lib", "-lkyb"},
            &diagnostics);
    if (qEnvironmentVariableIsSet("LUMERA_SHOW_WARNINGS"))
        qInfo().noquote() << diagnostics;
    if (!failure->isEmpty())
        return {};
    QByteArray output;
    *failure = run(compilerFolder() + "/ladder", steps, &output);
    return QString::fromUtf8(output);
}

// A CPU module of the command bench's projects: it defines the clock names
// the clock commands use, as a CPU class's code does.
class BenchCpu : public RecordingModule
{
public:
    BenchCpu() : RecordingModule(QStringLiteral("CPU"), nullptr)
    {
        cl_vCPUTipKodu = 0;
        cl_vCPUIsareti = 500;
        cl_vCPUBayrak3 = 1;
    }
    void cl_fKodUret(int revision, QStringList &map, QStringList &init, QStringList &decl,
                     QStringList &functions, QStringList &cycle, QStringList &defines,
                     QStringList &appInit) override
    {
        RecordingModule::cl_fKodUret(revision, map, init, decl, functions, cycle, defines, appInit);
        defines += CommandBench::clockDefines();
    }
};

// The command bench's page as a project the build reads: its operands and
// groups, a CPU module, one C program that the sub-program calls go to.
class BenchProject : public _cl_buildHost
{
public:
    explicit BenchProject(CommandBench &bench) : cl_vBench(bench), cl_vKonfig(bench.operands())
    {
        auto *cpu = new BenchCpu;
        cpu->cl_vOperandManager = bench.operands();
        _cl_konfigslot slot;
        slot.cl_vModel = cpu->cl_vModelEtiketi;
        slot.cl_oModul = cpu;
        cl_vKonfig.cl_oSlotlar.insert(0, slot);
    }
    ~BenchProject() override { cl_vGen.reset(); }

    QList<_cl_layer *> cl_fBuildPages() const override { return {cl_vBench.layer()}; }
    _cl_operandManager *cl_fBuildOperandManager() const override { return cl_vBench.operands(); }
    QString cl_fBuildProjectFile() const override { return QString(); }
    _cl_oTumKonfig *cl_fBuildKonfig() const override { return const_cast<_cl_oTumKonfig *>(&cl_vKonfig); }
    bool cl_fLinkedRevision(QString *) const override { return false; }
    void cl_fStoreOpenCProgram() override {}
    void cl_fClearFindList() override { cl_vFindings.clear(); }
    void cl_fAddFindEntry(int, int, const QString &text, int) override { cl_vFindings.append(text); }
    _cl_pidPageSource *cl_fPidPages() const override { return &cl_vPid; }
    _cl_messageSource *cl_fMessages() const override { return &cl_vMessages; }
    _cl_logtab *cl_fLogTab() const override { return nullptr; }
    _cl_kume_widget *cl_fKumeWidget() const override { return cl_vGroups.get(); }
    void cl_fBuildMessage(const QString &text, int) override { cl_vFindings.append(text); }
    QList<SubProgram> cl_fSubProgramMap() const override { return {{0, 1}, {1, kCProgram}}; }
    QList<CProgram> cl_fCPrograms() const override { return {{kCProgram, QString()}}; }
    bool cl_fHasPanelDesigner() const override { return false; }
    _cl_panelTableSource *cl_fPanelTables() const override { return &cl_vPanel; }
    bool cl_fDownloadBuild() const override { return false; }
    void cl_fRefreshMessageGroupNames() override {}

    // The generators in the build's order, then the program text. The
    // bench's page keeps the work variables of its commands for itself; they
    // are the generator's from the pass on.
    bool generate()
    {
        cl_vGroups = std::make_unique<_cl_kume_widget>(cl_vBench.operands());
        for (const CommandBench::Group &group : cl_vBench.groups()) {
            _cl_kume_page *page = cl_vGroups->cl_fAddGroup();
            page->cl_vName = group.name;
            page->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentText(group.type);
            page->cl_vMembers = group.members;
        }
        cl_vGen = std::make_unique<_cl_codeGenerator>(this);
        cl_vBench.host().cl_vGenHata = false;
        cl_vGen->cl_fPreBuildPass(_cl_codeGenerator::cl_cBuildMode);
        for (auto &variable : cl_vBench.host().cl_vTempVars)
            if (variable.second)
                cl_vGen->cl_fAddGeneratedVariable(variable.first, std::move(variable.second));
        cl_vGen->cl_fKumeCompile();
        cl_vGen->cl_fModulCompileInit();
        cl_vGen->cl_fLadderPIDCompile();
        cl_vGen->cl_fModulCompile();
        cl_vGen->cl_fUpdateMainPLCDegiskenler();
        return !cl_vBench.host().cl_vGenHata && cl_vGen->cl_fLadderCCompile();
    }

    static constexpr int kCProgram = 900;
    CommandBench &cl_vBench;
    _cl_oTumKonfig cl_vKonfig;
    mutable _cl_pidPageList cl_vPid;
    mutable _cl_messageStandIn cl_vMessages;
    mutable _cl_hmiTableSource cl_vPanel;
    std::unique_ptr<_cl_kume_widget> cl_vGroups;
    std::unique_ptr<_cl_codeGenerator> cl_vGen;
    QStringList cl_vFindings;
};

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controllerModule_data();
    void controllerModule();
    void simulatorCycles();
    void everyCommandCompilesLinksAndRuns();
    void realCpuClasses_data();
    void realCpuClasses();
    void aCalibrationLoadTypedOnItsPageHoldsAtPowerOn();
    void aNewLoadCellPageWritesOnlyWhatWasTyped();
    void everyNewModuleHoldsWhatItsCellsTake_data();
    void everyNewModuleHoldsWhatItsCellsTake();
};

void TestProgram::initTestCase()
{
    for (const char *name : {"arm-none-eabi-gcc", "arm-none-eabi-objcopy", "arm-none-eabi-readelf", "gcc"})
        QVERIFY2(!tool(name).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (scripts/install-deps.sh)").arg(name)));
    QVERIFY2(installCompilerFolder(), "the compiler folder beside the test is not built");
    QVERIFY(QFileInfo::exists(compilerFolder() + "/lib/libkyb.a"));
}

void TestProgram::cleanupTestCase()
{
    SharedMemory::cl_fRemove(QStringLiteral("Tgrzd\\DTY_IFA_CAJVL"));
}

void TestProgram::controllerModule_data()
{
    QTest::addColumn<int>("cpu");
    QTest::newRow("CPU type 0, Cortex-M4") << 0;
    QTest::newRow("CPU type 1, Cortex-M3") << 1;
    QTest::newRow("CPU type 4, Cortex-M7") << 4;
}

void TestProgram::controllerModule()
{
    QFETCH(int, cpu);
    BuildProject p;
    buildProgramFixture(p, cpu);
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
    QVERIFY(writeProgram(p.cl_vGen.cl_vGeneratedCode));

    const Family steps = family(cpu);
    const QString gcc = tool("arm-none-eabi-gcc");
    QString failure = run(gcc, steps.compile);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = run(gcc, steps.link);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = run(tool("arm-none-eabi-objcopy"),
                  {"-O", "binary", "-j.app", "-j.text", "-j.rodata", "-j.data", "ladder.elf", "ladder.bin"});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // The object: a relocatable ELF32 for ARM, EABI version 5.
    QByteArray header;
    QVERIFY(run(tool("arm-none-eabi-readelf"), {"-h", "ladder.o"}, &header).isEmpty());
    for (const char *field : {"ELF32", "REL (Relocatable file)", "ARM", "Version5 EABI"})
        QVERIFY2(header.contains(field), field);
    // The controllers with a floating-point unit pass floats in its registers.
    QByteArray attributes;
    QVERIFY(run(tool("arm-none-eabi-readelf"), {"-A", "ladder.o"}, &attributes).isEmpty());
    QCOMPARE(attributes.contains("Tag_ABI_VFP_args: VFP registers"), cpu != 1);

    // .app holds the entry function only; the ABI table is the 48 bytes of
    // its own section; the module map is a constant; plcif is in .bss.
    const QMap<QString, Symbol> object = symbolsOf(compilerFolder() + "/ladder.o");
    QStringList inApp;
    for (auto it = object.cbegin(); it != object.cend(); ++it)
        if (it->section == QLatin1String(".app") && it->type != QLatin1String("SECTION"))
            inApp << it.key();
    inApp.removeAll(QStringLiteral("$t"));
    inApp.removeAll(QStringLiteral("$d"));
    QCOMPARE(inApp, QStringList({"app_main"}));
    const QMap<QString, quint32> objectSections = sectionSizes(compilerFolder() + "/ladder.o");
    QCOMPARE(objectSections.value(".app_abi_sec"), 48u);
    QCOMPARE(object.value("kybplc_abi").section, QStringLiteral(".app_abi_sec"));
    QCOMPARE(object.value("kybplc_abi").size, 48u);
    QCOMPARE(object.value("ModuleMap").section, QStringLiteral(".rodata"));
    QCOMPARE(object.value("plcif").section, QStringLiteral(".bss.plcif"));
    QCOMPARE(object.value("plcif").size, 56u);
    for (const char *function :
         {"app_init", "app_proc", "app_exit", "cl_f1ms", "cl_fReadFromFlash", "cl_FSetFromPowerOn",
          "cl_FPowerOnFunction", "cl_fModulinit", "cl_fPIDCompile", "get_module_info", "get_pagobj_info",
          "altprog101", "altprog102", "fn5", "pidOutfn1"})
        QVERIFY2(object.value(function).section == QLatin1String(".text") &&
                     object.value(function).type == QLatin1String("FUNC"),
                 function);
    QCOMPARE(object.value("plcvar").size, uint(p.cl_vOperands->cl_fFindOperand("Toplam")->cl_vBlockOffset +
                                               4 + (cpu == 0 ? 1243 - 1140 : 251 - 148)));

    // The linked module: the image starts with the ABI table, app_main
    // follows; plcif is the first variable of .bss; the image file reaches
    // from the module's start to the end of the initial values of .data,
    // which follow .rodata; its first word is app_main's Thumb address.
    const QMap<QString, Symbol> linked = symbolsOf(compilerFolder() + "/ladder.elf");
    QCOMPARE(linked.value("kybplc_abi").value, linked.value("_sstart").value);
    QCOMPARE(linked.value("_abi_start").value, linked.value("_sstart").value);
    QCOMPARE(linked.value("app_main").value & ~1u, linked.value("_sstart").value + 48);
    QCOMPARE(linked.value("plcif").value, linked.value("_bss_start").value);
    QFile image(compilerFolder() + "/ladder.bin");
    QVERIFY(image.open(QIODevice::ReadOnly));
    const QByteArray bytes = image.readAll();
    const QMap<QString, quint32> sections = sectionSizes(compilerFolder() + "/ladder.elf");
    QVERIFY(linked.value("_data_loadaddr").value >= linked.value("_sstart").value + sections.value(".app") +
                                                         sections.value(".text") + sections.value(".rodata"));
    QCOMPARE(quint32(bytes.size()),
             linked.value("_data_loadaddr").value - linked.value("_sstart").value + sections.value(".data"));
    const quint32 first = qFromLittleEndian<quint32>(bytes.constData());
    QCOMPARE(first, linked.value("app_main").value | 1u);
}

void TestProgram::simulatorCycles()
{
    BuildProject p;
    buildProgramFixture(p, 0);
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    const auto at = [&](const char *name) {
        return QString::number(p.cl_vOperands->cl_fFindOperand(QLatin1String(name))->cl_vBlockOffset);
    };
    const QString input = QString::number(3 * 280); // the simulator's input image: force-to-1
    const QStringList steps = {
        // The controller restored its retentive operands; the others hold
        // what they held before.
        "i" + at("Toplam") + "=77", "b" + at("Durum") + "=3", "i" + at("Gecen") + "=55",
        "h" + at("Hiz") + "=11", "i" + at("Tablo[1]") + "=1", "init", "?i" + at("Sayi"), "?h" + at("Hiz"),
        "?i" + at("Tablo[1]"), "?i" + at("Toplam"), "?b" + at("Durum"), "?i" + at("Gecen"),
        // The input on: the coil follows; the function block fed by two
        // rungs runs once a cycle.
        "b" + input + "=1", "scan", "?b" + at("Motor"), "?i" + at("Sayi"), "b" + input + "=0", "scan",
        "?b" + at("Motor"), "?i" + at("Sayi"),
        // The 1 ms function runs once for every change of the oscillator bit:
        // the timer counts while its input is on.
        "b" + input + "=1", "scan", "b" + at("CPU_Osc_1ms") + "=1", "scan", "scan", "?i" + at("Gecen"),
        "b" + at("CPU_Osc_1ms") + "=0", "scan", "?i" + at("Gecen")};
    QString failure;
    const QString output = runInSimulator(p.cl_vGen.cl_vGeneratedCode, steps, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QStringList values;
    for (const QString &line : output.split('\n', Qt::SkipEmptyParts))
        values << line.section('=', 1);
    QCOMPARE(values, QStringList({// power-on values set; retentive and no-power-on operands keep theirs
                                  "5", "250", "7", "77", "3",
                                  // the timer's own start code zeroes its elapsed time, not the power-on 3
                                  "0",
                                  // input on
                                  "1", "6",
                                  // input off
                                  "0", "7",
                                  // two changes of the oscillator bit, two milliseconds counted
                                  "1", "2"}));
}

void TestProgram::everyCommandCompilesLinksAndRuns()
{
    CommandBench bench;
    // Each PID set-up names its own channel; the commands that use a channel use 3.
    const QMap<int, QString> setUps = {{152, "3"}, {162, "4"}, {199, "5"}, {205, "6"}};
    const QMap<int, QString> users = {{200, "5"}, {201, "5"}, {209, "5"}, {206, "6"}, {207, "6"}, {208, "6"}};
    QList<int> placed;
    for (const _cl_commandDef *def : bench.library().cl_vKomutMap) {
        if (!def->cl_vKomutTipi.isEmpty())
            continue;
        const int index = def->cl_vKomutIndex;
        _cl_object *object = bench.place(index);
        bench.fillWithSamples(object, setUps.value(index, users.value(index, "3")));
        // Each command on a rung of its own from the rail.
        object->setPos(QPointF(_cl_layer::cl_cFirstColumnX, 50 + 110 * placed.size()));
        _cl_connector *rail = bench.layer()->cl_fCreateConnector(bench.layer()->cl_fFreeConnectorNumber());
        rail->cl_vRail = true;
        rail->cl_fAddTarget(object->cl_vItemNo);
        object->cl_vInputConnector = rail->cl_vNumber;
        placed << index;
    }
    QVERIFY(placed.size() > 100);
    // Sub-program calls go to the project's C program.
    for (int index : {35, 185}) {
        QStringList &values = bench.library().cl_fEntry(index)->cl_vOperandDefs[0].cl_vItemValues;
        for (QString &value : values)
            value.replace(QRegularExpression(QStringLiteral("kybsub_\\w+\\(\\)")),
                          QStringLiteral("altprog%1()").arg(BenchProject::kCProgram));
    }

    BenchProject project(bench);
    QVERIFY(project.generate());
    QVERIFY2(project.cl_vFindings.isEmpty(), qPrintable(project.cl_vFindings.join('\n')));
    const QString text = project.cl_vGen->cl_vGeneratedCode;
    QVERIFY(!text.contains("(Par") && !text.contains("[Par") && !text.contains("{Par"));
    QVERIFY(writeProgram(text));

    const Family m4 = family(0);
    QString failure = run(tool("arm-none-eabi-gcc"), m4.compile);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = run(tool("arm-none-eabi-gcc"), m4.link);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // One cycle in the PC simulator runtime: the program starts, its commands
    // run (the message command hands its text to the remote service) and the
    // cycle returns.
    const QString output = runInSimulator(text, {"init", "scan", "?i0"}, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(output.contains("MAIL> Secim159"), qPrintable(output));
    QVERIFY2(output.endsWith("i0=0\n"), qPrintable(output));
}

void TestProgram::realCpuClasses_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cpu");
    QTest::newRow("RLQ-164R") << "RLQ-164R" << 1;
    QTest::newRow("RLQ-2118R") << "RLQ-2118R" << 2;
    QTest::newRow("RLQ-2108T") << "RLQ-2108T" << 3;
    QTest::newRow("RLQ-286UA") << "RLQ-286UA" << 4;
    QTest::newRow("RLQ-276TC") << "RLQ-276TC" << 6;
    QTest::newRow("RZV-196R") << "RZV-196R" << 0;
    QTest::newRow("RZV-496T") << "RZV-496T" << 0;
    QTest::newRow("RLQ-244L") << "RLQ-244L" << 5;
}

// The CPU classes' own code (their defines, drivers, tables and cycle lines)
// with the templates of their family: compiled and linked for the
// controller, and built and run for the simulator.
void TestProgram::realCpuClasses()
{
    QFETCH(QString, model);
    QFETCH(int, cpu);
    cpusiniflari::kaydet();
    BuildProject p;
    QCOMPARE(p.cl_vKonfig->cl_fModulEkle(model, 25), 0);
    p.cl_vKonfig->cl_fOperandDatalarUpdtae();
    QCOMPARE(p.cl_vKonfig->cl_fCPUTipKodu(), cpu);
    _cl_layer *main = p.page();
    p.rung(main, {p.place(main, 0, 0, 1, {"Basla"}), p.place(main, 1, 1, 1, {"Calis"})});
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
    QVERIFY2(p.cl_vGen.cl_fValidateProgram(), qPrintable(p.findingTexts().join('\n')));
    QVERIFY(p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c")));
    const Family steps = family(cpu);
    QString failure = run(tool("arm-none-eabi-gcc"), steps.compile);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    failure = run(tool("arm-none-eabi-gcc"), steps.link);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString output = runInSimulator(p.cl_vGen.cl_vGeneratedCode, {"init", "scan", "scan"}, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure + output));
}

// A load cell's calibration load typed into its module's page as the
// configuration window shows it ("Sensor 0 Yük Kalibrasyonu", "Yük 1
// değeri", 5000, Return): the operand is retentive, yet the value the page
// takes is the one it holds at power-on, over what the controller kept. Left
// empty, the operand starts with what the controller kept.
void TestProgram::aCalibrationLoadTypedOnItsPageHoldsAtPowerOn()
{
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    BuildProject p;
    QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25), 0);
    QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("VRC-20LX"), 25), 1);
    _clmodulbase *module = nullptr;
    for (const _cl_konfigslot &record : qAsConst(p.cl_vKonfig->cl_oSlotlar))
        if (record.cl_oModul && record.cl_oModul->cl_vModelEtiketi == QLatin1String("VRC-20LX"))
            module = record.cl_oModul;
    QVERIFY(module);
    p.cl_vKonfig->cl_fOperandDatalarUpdtae();
    p.cl_vOperands->cl_fSyncModbusNameList();
    const QString section = QStringLiteral("Sensor 0 Yük Kalibrasyonu");
    const int table = module->cl_vBolumler.indexOf(section);
    const _cl_tagitem *load = module->cl_vTagTablolari[table]->cl_oSatirlar[5];
    QCOMPARE(load->cl_vAciklama, QStringLiteral("Yük 1 değeri"));
    const QString name = load->cl_vAd;
    QVERIFY(p.cl_vOperands->cl_vRetentiveNames.contains(name));
    _cl_layer *main = p.page();
    p.rung(main, {p.place(main, 0, 0, 1, {"Basla"}), p.place(main, 1, 1, 1, {"Calis"})});

    // The program built, compiled for the controller, and run in the
    // simulator from a power-on at which the controller restored 777.
    const auto powerOnValue = [&p, &name](QString *failure) {
        // As the configuration window does when it closes.
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        p.cl_vOperands->cl_fSyncModbusNameList();
        p.generateLists();
        if (!p.cl_vGen.cl_fLadderCCompile() || !p.cl_vFindings.isEmpty()) {
            *failure = p.findingTexts().join('\n');
            return QString();
        }
        if (!p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c"))) {
            *failure = QStringLiteral("ladder.c not written");
            return QString();
        }
        *failure = run(tool("arm-none-eabi-gcc"), family(0).compile);
        if (!failure->isEmpty())
            return QString();
        const QString at = QString::number(p.cl_vGen.cl_fOperandByteOffset(name));
        const QString output = runInSimulator(p.cl_vGen.cl_vGeneratedCode,
                                              {"i" + at + "=777", "init", "scan", "?i" + at}, failure);
        return output.trimmed().section(QLatin1Char('='), 1);
    };

    ModulePage page(*module);
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, section));
    QVERIFY(typeValue(page.view(), 5, QStringLiteral("5000")));
    QCOMPARE(load->cl_vDeger, QStringLiteral("5000"));
    QCOMPARE(page.view()->model()->index(5, 1).data().toString(), QStringLiteral("5000"));
    QString failure;
    QCOMPARE(powerOnValue(&failure), QStringLiteral("5000"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(p.cl_vGen.cl_vGeneratedCode.contains(QStringLiteral("mem->var_Int.") + name +
                                                 QStringLiteral(" = 5000;")));
    // Still kept by the controller between power-ons otherwise.
    QVERIFY(p.cl_vOperands->cl_vRetentiveNames.contains(name));

    // Emptied, the operand starts with what the controller kept.
    QLineEdit *value = openValueEditor(page.view(), 5);
    QVERIFY(value);
    value->selectAll();
    QTest::keyClick(value, Qt::Key_Backspace);
    QTest::keyClick(value, Qt::Key_Return);
    QTRY_VERIFY(!valueEditor(page.view()));
    QCOMPARE(load->cl_vDeger, QString());
    QCOMPARE(powerOnValue(&failure), QStringLiteral("777"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A new weighing module's calibration loads as its page shows them: every
// "Yük n değeri" row of both sensors empty, saying that the controller's
// value stays. Left so, the program gives none of them a power-on value and
// the loads the controller kept stay at power-on. Typed in (a 0 as well),
// a row's value holds over the kept one; typed and emptied again, the row
// keeps what the controller kept.
void TestProgram::aNewLoadCellPageWritesOnlyWhatWasTyped()
{
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    BuildProject p;
    QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("RZV-196R"), 25), 0);
    QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("VRC-20LX"), 25), 1);
    _clmodulbase *module = p.cl_vKonfig->cl_oSlotlar.value(1).cl_oModul;
    QVERIFY(module);
    // The calibration loads of both sensors: rows 4 to 6 of "Yük Kalibrasyonu".
    QStringList loads;
    for (const QString &section :
         {QStringLiteral("Sensor 0 Yük Kalibrasyonu"), QStringLiteral("Sensor 1 Yük Kalibrasyonu")})
        for (int r = 4; r <= 6; ++r)
            loads << module->cl_vTagTablolari[module->cl_vBolumler.indexOf(section)]->cl_oSatirlar[r]->cl_vAd;
    QCOMPARE(loads.size(), 6);
    _cl_layer *main = p.page();
    p.rung(main, {p.place(main, 0, 0, 1, {"Basla"}), p.place(main, 1, 1, 1, {"Calis"})});

    // The program built and compiled for the controller; then run in the
    // simulator from a power-on at which the controller restored its own
    // loads (1001, 1002, ...): the power-on lines of the loads and the loads
    // after the first cycle.
    struct Run
    {
        QStringList lines;
        QStringList values;
    };
    const auto build = [&p, &loads](QString *failure) {
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        p.cl_vOperands->cl_fSyncModbusNameList();
        p.generateLists();
        Run result;
        if (!p.cl_vGen.cl_fLadderCCompile() || !p.cl_vFindings.isEmpty()) {
            *failure = p.findingTexts().join('\n');
            return result;
        }
        const QString text = p.cl_vGen.cl_vGeneratedCode;
        const QString powerOn =
            text.section(QStringLiteral("void cl_FSetFromPowerOn(void)"), 1).section('}', 0, 0);
        for (const QString &line : powerOn.split('\n'))
            for (const QString &name : loads)
                if (line.contains(QLatin1Char('.') + name + QLatin1Char(' ')))
                    result.lines << line;
        if (!p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c"))) {
            *failure = QStringLiteral("ladder.c not written");
            return result;
        }
        *failure = run(tool("arm-none-eabi-gcc"), family(0).compile);
        if (!failure->isEmpty())
            return result;
        QStringList steps;
        for (int i = 0; i < loads.size(); ++i)
            steps << QStringLiteral("i%1=%2").arg(p.cl_vGen.cl_fOperandByteOffset(loads.at(i))).arg(1001 + i);
        steps << "init"
              << "scan";
        for (const QString &name : loads)
            steps << QStringLiteral("?i%1").arg(p.cl_vGen.cl_fOperandByteOffset(name));
        for (const QString &line : runInSimulator(text, steps, failure).split('\n', Qt::SkipEmptyParts))
            result.values << line.section(QLatin1Char('='), 1);
        return result;
    };

    // The page as the user opens it: the rows empty, each saying what that
    // means, in the cell and in its editor.
    ModulePage page(*module);
    QVERIFY(pickWithMouse(module->cl_vBolumCombo, QStringLiteral("Sensor 0 Yük Kalibrasyonu")));
    QTableView *view = page.view();
    QVERIFY(view);
    for (int r = 4; r <= 6; ++r) {
        QCOMPARE(view->model()->index(r, 1).data().toString(), QString());
        QCOMPARE(view->model()->index(r, 1).data(Qt::ToolTipRole).toString(), _cl_tablo::cl_fKeptHintTip());
    }
    QLineEdit *editor = openValueEditor(view, 5);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString());
    QCOMPARE(editor->placeholderText(), _cl_tablo::cl_fKeptHint());
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!valueEditor(view));

    QString failure;
    Run untouched = build(&failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(untouched.lines, QStringList());
    QCOMPARE(untouched.values, (QStringList{"1001", "1002", "1003", "1004", "1005", "1006"}));

    // A 0 and 5000 typed into "Yük 0 değeri" and "Yük 1 değeri"; "Yük 2
    // değeri" typed and emptied again.
    QVERIFY(typeValue(view, 4, QStringLiteral("0")));
    QVERIFY(typeValue(view, 5, QStringLiteral("5000")));
    QVERIFY(typeValue(view, 6, QStringLiteral("12")));
    QCOMPARE(view->model()->index(6, 1).data().toString(), QStringLiteral("12"));
    QLineEdit *third = openValueEditor(view, 6);
    QVERIFY(third);
    third->selectAll();
    QTest::keyClick(third, Qt::Key_Backspace);
    QTest::keyClick(third, Qt::Key_Return);
    QTRY_VERIFY(!valueEditor(view));
    QCOMPARE(view->model()->index(4, 1).data().toString(), QStringLiteral("0"));
    QCOMPARE(view->model()->index(5, 1).data().toString(), QStringLiteral("5000"));
    QCOMPARE(view->model()->index(6, 1).data().toString(), QString());

    Run typed = build(&failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(typed.lines, (QStringList{QStringLiteral("mem->var_Int.%1 = 0;").arg(loads.at(0)),
                                       QStringLiteral("mem->var_Int.%1 = 5000;").arg(loads.at(1))}));
    QCOMPARE(typed.values, (QStringList{"0", "5000", "1003", "1004", "1005", "1006"}));
    // All of them still kept by the controller between power-ons.
    for (const QString &name : loads)
        QVERIFY2(p.cl_vOperands->cl_vRetentiveNames.contains(name), qPrintable(name));
}

void TestProgram::everyNewModuleHoldsWhatItsCellsTake_data()
{
    QTest::addColumn<QStringList>("models");
    for (const char *cpu :
         {"RZV-196R", "RZV-496T", "RLQ-164R", "RLQ-2118R", "RLQ-2108T", "RLQ-286UA", "RLQ-276TC", "RLQ-244L"})
        QTest::newRow(cpu) << QStringList{QLatin1String(cpu)};
    for (const char *module :
         {"VRC-10L",  "VRC-88R",  "VRC-44R",  "VRC-08T",  "VRC-80I",  "VRC-88T",  "VRC-40U",
          "VRC-60P",  "VRC-20U",  "VRC-42A",  "VRC-40A",  "VRC-02A",  "VRC-06AN", "VRC-04ANX",
          "VRC-20L",  "VRC-20LX", "VRC-10LX", "VRC-20LF", "VRC-10LF", "VRC-16T",  "VRC-16I",
          "VRC-40UT", "VRC-20UT", "VRC-40TC", "VRC-40PT", "VRC-20PT", "VRC-20TC"})
        QTest::newRow(module) << QStringList{QStringLiteral("RZV-496T"), QLatin1String(module)};
}

// Every model as it is added: what its pages hold is what their cells take,
// so the build's check of a stored project finds nothing in a new one, and
// the program of its defaults validates.
void TestProgram::everyNewModuleHoldsWhatItsCellsTake()
{
    QFETCH(QStringList, models);
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
    BuildProject p;
    for (const QString &model : models)
        QVERIFY2(p.cl_vKonfig->cl_fModulEkle(model, 25) >= 0, qPrintable(model));
    QCOMPARE(p.cl_vKonfig->cl_fStoredCellRefusals(), QStringList());
    p.cl_vKonfig->cl_fOperandDatalarUpdtae();
    p.cl_vOperands->cl_fSyncModbusNameList();
    _cl_layer *main = p.page();
    p.rung(main, {p.place(main, 0, 0, 1, {"Basla"}), p.place(main, 1, 1, 1, {"Calis"})});
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY2(p.cl_vGen.cl_fValidateProgram(), qPrintable(p.findingTexts().join('\n')));
}

LUMERA_TEST_MAIN(TestProgram)

#include "tst_program.moc"

// Everything the generators write, for a project that uses every command of
// the fixture library, PID pages and a ladder PID block, modules, an operand
// group and data logging, put together where the program generator places
// it, compiles for the controller and for the simulator against the
// firmware-side header of the compiler folder and the module interface
// header.
#include "core/operanddatadeger.h"
#include "tables/kumepage.h"
#include "tables/logentry.h"
#include "tests/build/buildfixture.h"
#include "tests/support/testenvironment.h"

#include <QComboBox>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

// These values go to place() as the command of an object, so they have to agree with the command
// numbers of the fixture library.
enum Command { NO = 0, OUT = 1, NC = 2, TMR = 3, SAYAC = 4, ORTAK = 5, ESIT = 6, PIDSETUP = 152 };

// Each row holds a parameter number, a name stem and an operand type. buildProject() uses the
// number as the key in cl_vOperands and appends the page number to the stem, so row 5 on page 2
// becomes the Real operand pid_kp2. The numbering jumps from 10 to 12, so a row's position can't
// stand in for its number.
const char *const kRows[][3] = {{"1", "pid_ProsesDeger", "Integer"},
                                {"2", "pid_SetDeger", "Integer"},
                                {"3", "pid_Cikis", "Integer"},
                                {"4", "pid_AktifPasif", "Bit"},
                                {"5", "pid_kp", "Real"},
                                {"6", "pid_ki", "Real"},
                                {"7", "pid_kd", "Real"},
                                {"8", "pid_CevrimSure", "Integer"},
                                {"9", "pid_Yon", "Integer"},
                                {"10", "pid_CikisTip", "Integer"},
                                {"12", "pid_EmniyetSic", "Integer"},
                                {"13", "pid_Durumu", "Integer"},
                                {"14", "pid_guncelle", "Bit"},
                                {"15", "pid_Sertlik", "Integer"},
                                {"16", "pid_AdaptifTuneEnable", "Bit"}};

QString joined(const QStringList &lines)
{
    return asLines(lines);
}

} // namespace

// One test run over three data rows: buildProject() fills a project, unit() runs the generators
// and assembles their output into one C source text, and compiles() hands that text to the ARM
// compiler.
class TestFragments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compiles_data();
    void compiles();

private:
    void buildProject(BuildProject &p);
    QString unit(BuildProject &p, bool simulator);
    QString cl_vCompiler;
};

void TestFragments::initTestCase()
{
    // The lookup goes through PATH once and the result serves every data row. A failure in
    // initTestCase() makes Qt Test skip the test functions, so a missing compiler is reported
    // once, by name.
    cl_vCompiler = QStandardPaths::findExecutable("arm-none-eabi-gcc");
    QVERIFY2(!cl_vCompiler.isEmpty(), "arm-none-eabi-gcc is missing (scripts/install-deps.sh installs it)");
}

void TestFragments::buildProject(BuildProject &p)
{
    p.cpu(0, true);
    auto *module = new RecordingModule(QStringLiteral("VRC-20TC"), nullptr);
    // This is the process operand of PID page 2, which the loop further down creates from row 1 of
    // kRows and the page number. If either name changes, the module no longer matches that page.
    module->cl_vChannels = QStringList({QStringLiteral("pid_ProsesDeger2")});
    module->cl_vMapRow = QStringLiteral("VRC_TYPE_20TC,\t1, CVal(4), IP_Addr(0), QP_Addr(0), IPFil_Addr(0),");
    module->cl_vInitLine = QStringLiteral("params[0] = 1; DRV_IOCTL(net, IOCTL_MEMI_AREA_3, params);");
    p.addModule(1, module);

    // Operands of every part, an array with an element, retentive ones.
    p.operand("CPU_LogStatus", "Integer");
    p.operand("sayi", "Integer")->cl_vPowerOnValue = "12";
    _cl_operandDataDeger *table = p.operand("tablo", "Integer");
    table->cl_vIsArray = true;
    table->cl_vArraySize = 4;
    // An element is an operand of its own beside the array, here with its own power-on value;
    // index 2 lies within the four elements 0 to 3.
    p.operand("tablo[2]", "Integer")->cl_vPowerOnValue = "3";
    p.operand("bayt", "Byte");
    p.operand("kelime", "Word")->cl_vRetentive = true;
    p.operand("cift", "Double word");
    p.operand("t1", "Real");
    p.operand("t2", "Real")->cl_vPowerOnValue = "1.5";
    p.operand("giris", "Bit")->cl_vSystemName = "mem->IP[2]";
    p.operand("gecen", "Integer");
    p.operand("pv1", "Integer");

    // Two pages of rungs with every command.
    _cl_layer *main = p.page();
    p.rung(main,
           {p.place(main, NO, 0, 1, {"a"}), p.place(main, NC, 1, 1, {"b"}), p.place(main, OUT, 2, 1, {"c"})});
    _cl_object *first = p.place(main, NO, 0, 2, {"d"});
    _cl_object *second = p.place(main, ORTAK, 0, 3, {"e"});
    _cl_object *timer = p.place(main, TMR, 1, 2, {"gecen", "250", "q"});
    // Two contacts on rows 2 and 3 both start at the rail and meet at the timer. That parallel
    // branch is why this rung is put together from rail() and wire() instead of the single series
    // that rung() takes.
    p.rail(main, first);
    p.rail(main, second);
    p.wire(main, {first, second}, {timer});
    p.rung(main, {p.place(main, ESIT, 0, 4, {"sayi", "12"}), p.place(main, SAYAC, 1, 4, {"sayi"})});
    p.rung(main, {p.place(main, PIDSETUP, 0, 5, {"1", "pv1"})});
    // unit() fetches pages by index, 0 for the main program and 1 for the subprogram, so the order
    // of the page() calls matters.
    _cl_layer *sub = p.page(_cl_layer::PageSubProgram);
    p.rung(sub, {p.place(sub, ORTAK, 0, 1, {"giris"}), p.place(sub, SAYAC, 1, 1, {"sayi"})});

    // PID pages: 1 proportional, 2 taken over by the module, 3 on/off.
    for (int number = 1; number <= 3; ++number) {
        _cl_pidPageList::Page page;
        page.cl_vPIDNo = number;
        for (const auto &row : kRows)
            page.cl_vOperands.insert(
                QString::fromLatin1(row[0]).toInt(),
                p.operand(QLatin1String(row[1]) + QString::number(number), QLatin1String(row[2])));
        // The keys are the parameter numbers of kRows, 9 for pid_Yon and 10 for pid_CikisTip. Only
        // page 1 gets the first text of each pair; pages 2 and 3 share the others.
        page.cl_vPowerOnTexts = {{9, number == 1 ? "Soğutma" : "Isıtma"},
                                 {10, number == 1 ? "Oransal" : "On/Off"}};
        p.cl_vPidPages.cl_vPages.append(page);
    }

    _cl_kume_page *group = p.cl_vKumeWidget->cl_fAddGroup();
    group->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentText(QStringLiteral("Real"));
    // Member order decides the index in the generated array: t2 comes second, which is why
    // compiles() looks for cl_vKumeNo0[1] with its address.
    group->cl_vMembers = QStringList({"t1", "t2"});

    _cl_logtab *log = p.cl_vLogTab.get();
    log->cl_vFileName = QStringLiteral("KAYIT");
    log->cl_vRecordType = QStringLiteral("Tetiklemeli");
    log->cl_vPeriod = QStringLiteral("60");
    log->cl_vRecordCount = QStringLiteral("1000");
    for (const char *name : {"sayi", "t1", "c", "cift", "kelime"}) {
        auto *entry = new _cl_logEntry;
        entry->cl_vOperand = QLatin1String(name);
        entry->cl_vLabel = QString::fromLatin1(name).toUpper();
        log->cl_oEntries.append(entry);
    }
}

// Runs the generators on the project, then concatenates their lists into one C text. The order of
// the pieces follows C's rule that types and functions are declared before use.
QString TestFragments::unit(BuildProject &p, bool simulator)
{
    // The generators in the build's order.
    _cl_codeGenerator &gen = p.cl_vGen;
    gen.cl_fPreBuildPass(2);
    gen.cl_fKumeCompile();
    gen.cl_fModulCompileInit();
    gen.cl_fLadderPIDCompile();
    gen.cl_fModulCompile();
    gen.cl_fUpdateMainPLCDegiskenler();
    // Several generators write into this one buffer. It is emptied before the log code and again
    // before the power-on code, because the log lines belong inside app_init() while the power-on
    // functions stand at file level.
    gen.cl_vGeneratedCode.clear();
    gen.cl_fDataLogInitCode();
    const QString logLines = gen.cl_vGeneratedCode;
    gen.cl_vGeneratedCode.clear();
    gen.cl_fGeneratePowerOnFunctions();
    gen.cl_fGenerateSetFromPowerOn();
    const QString powerOn = gen.cl_vGeneratedCode;

    // What the program templates and the program generator put around
    // them, in the shortest form that places every list.
    QString c;
    // Has to come before the firmware header and the #ifdef blocks below, since the preprocessor
    // only sees definitions that precede them.
    if (simulator)
        c += "#define PLC_SIM\n";
    c += "#define IMG_REVISION 531\n";
    c += joined(gen.cl_vDefineLines);
    c += "#include \"plcfirmware.h\"\n";
    // app_init() calls cl_FSetFromPowerOn() before its definition arrives with the power-on code.
    // Without a prototype the compiler call would stop on an implicit declaration.
    c += "void cl_FSetFromPowerOn(void);\nvoid cl_fModulinit(void);\nvoid cl_fPIDCompile(void);\n";
    c += joined(gen.cl_vKumeDeclLines);
    c += joined(gen.cl_vModuleDeclLines);
    c += joined(gen.cl_vPlcVarLines);
    // Closes the structure that the variable lines leave open.
    c += "} plcvar_t;\n";
    // The simulator reaches the variables through a pointer, the controller through an object.
    // Each function body sets up a local mem for either case, so generated statements can use
    // mem-> in both builds.
    c += simulator ? "plcvar_t *plcvar;\n" : "plcvar_t plcvar;\n";
    c += "int app_init(void)\n{\n#ifdef PLC_SIM\nplcvar_t *mem = plcvar;\n#else\nplcvar_t *mem = &plcvar;\n"
         "#endif //PLC_SIM\nI32 params[16];\n";
    c += logLines;
    c += "cl_FSetFromPowerOn();\n";
    c += joined(gen.cl_vKumeInitLines);
    // Joined with nothing in between, unlike joined(), so any line breaks have to be part of the
    // entries themselves.
    c += gen.cl_vModuleAppInitLines.join(QString());
    c += "return 1;\n}//app_init\n";
    c += powerOn;
    c += "void cl_fReadFromFlash()\n{\n" + joined(gen.cl_fFlashTableLines()) + "}\n";
    c += joined(gen.cl_vDefineCodeLines);
    c += joined(gen.cl_vPidFunctionLines);
    c += joined(gen.cl_vPidInitLines);
    c += joined(gen.cl_vModulInitLines);
    c += joined(gen.cl_vModuleMapLines);
    c += joined(gen.cl_vModuleFunctionLines);
    c += "void cl_f1ms(void)\n{\n#ifdef PLC_SIM\nplcvar_t *mem = plcvar;\n#else\nplcvar_t *mem = &plcvar;\n"
         "#endif //PLC_SIM\n" +
         joined(gen.cl_vMsLines) + "}\n";
    for (_cl_layer *page : p.cl_fBuildPages())
        c += joined(page->cl_vFunctionLines);
    // altprog1() is written before app_proc(), which calls it without a prototype.
    _cl_layer *sub = p.cl_fBuildPages().at(1);
    c += "void altprog1(void)\n{\n\n #ifdef PLC_SIM\n plcvar_t *mem = plcvar;\n #else\n plcvar_t *mem = "
         "&plcvar;\n"
         " #endif //PLC_SIM\n \n" +
         joined(sub->cl_vResetLines) + joined(sub->cl_vProgramLines) + "}\n";
    _cl_layer *main = p.cl_fBuildPages().at(0);
    c += "int app_proc(void)\n{\n\n#ifdef PLC_SIM\nplcvar_t *mem = plcvar;\n#else\nplcvar_t *mem = &plcvar;\n"
         "#endif //PLC_SIM\n";
    // Module and PID cycle code runs ahead of the main page's resets and rungs; the subprogram is
    // called last.
    c += gen.cl_vModuleCycleLines.join(QString());
    c += gen.cl_vPidCycleLines.join(QString());
    c += gen.cl_vMainLoopHeaderLines.join(QString()) + "\n";
    c += joined(main->cl_vResetLines) + joined(main->cl_vProgramLines) + joined(gen.cl_vLadderSonuLines);
    c += "altprog1();\nreturn 1;\n}\n";
    return c;
}

void TestFragments::compiles_data()
{
    QTest::addColumn<bool>("simulator");
    QTest::addColumn<QString>("cpu");
    QTest::newRow("controller, Cortex-M4") << false << "cortex-m4";
    QTest::newRow("controller, Cortex-M3") << false << "cortex-m3";
    // The simulator variant goes through the same cross compiler, so it needs a processor name as
    // well.
    QTest::newRow("simulator") << true << "cortex-m4";
}

void TestFragments::compiles()
{
    QFETCH(bool, simulator);
    QFETCH(QString, cpu);
    BuildProject p;
    buildProject(p);
    const QString source = unit(p, simulator);
    // Problems the generators noticed themselves are reported first, so that they don't surface as
    // obscure compiler errors.
    QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
    QVERIFY(!p.cl_vGen.cl_vEksikParametre);
    // Each list made it into the unit.
    for (const QString &piece : {"pidOutfn1", "pidOutfn2", "pidOutfn3", "def_1pid_ProsesOperand", "void fn",
                                 "cl_vKumeNo0[1]=&mem->var_float.t2;", "IOCTL_LOG_ADDITEM", "mem_flash[0]",
                                 "ModuleMap", "plcif.MemLen", "mem->var_Int.sayi = 12;", "dummydeg_kyb_"})
        QVERIFY2(source.contains(piece), qPrintable(piece));

    QTemporaryDir dir;
    QFile file(dir.filePath("ladder.c"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(source.toUtf8());
    // Closing flushes the text to disk before the compiler opens the file.
    file.close();
    const QString compilerFolder = QCoreApplication::applicationDirPath() + "/compiler";
    QProcess gcc;
    // Only syntax and types are checked; no object file is written. Of the warnings, implicit
    // declarations and mixing integers with pointers count as errors, while the rest of -Wall is
    // printed without failing the test.
    gcc.start(cl_vCompiler,
              {"-fsyntax-only", "-std=gnu99", "-Wall", "-Werror=implicit-function-declaration",
               "-Werror=int-conversion", "-mcpu=" + cpu, "-mthumb", "-I" + compilerFolder, file.fileName()});
    QVERIFY(gcc.waitForFinished(60000));
    const QString diagnostics = QString::fromLocal8Bit(gcc.readAllStandardError());
    // The temporary folder vanishes when the function ends, so this variable names a path that
    // keeps the source. QFile::copy() doesn't overwrite, so a file already there stays as it is.
    if (qEnvironmentVariableIsSet("LUMERA_KEEP_UNIT"))
        QFile::copy(file.fileName(), qEnvironmentVariable("LUMERA_KEEP_UNIT"));
    if (!diagnostics.isEmpty())
        qInfo().noquote() << diagnostics;
    // The exit code means something only after a normal exit, hence both checks. The message
    // carries the whole source, so the compiler's line numbers can be followed.
    QVERIFY2(gcc.exitStatus() == QProcess::NormalExit && gcc.exitCode() == 0,
             qPrintable(diagnostics + "\n" + source));
}

LUMERA_TEST_MAIN(TestFragments)

#include "tst_fragments.moc"

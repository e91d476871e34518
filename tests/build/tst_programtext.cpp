// The program generator: the whole C text of a fixture project against
// golden files written from the placement rules, with template parts that
// only name themselves; the revision define, the template folder of each CPU
// family, the Modbus address tables and their bounds, the power-on pages,
// the panel tables, and the object, page and rung each line comes from.
#include "build/buildsources.h"
#include "core/commanddef.h"
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "ladder/scene/layer.h"
#include "ladder/scene/object.h"
#include "tests/build/programfixture.h"
#include "tests/support/testenvironment.h"

#include <QRegularExpression>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

const char *const kFamilies[] = {"", "RLQ01/", "RLQ02/", "RLQ03/", "RLQ186UA/", "RLQ244L/", "RLQ276TC/"};

// Template parts that say which file they are, so that the golden text shows
// where each part lands and from which folder it came.
void writeMarkerTemplates()
{
    for (const char *family : kFamilies) {
        const QString folder = QStringLiteral("compiler/") + QLatin1String(family);
        for (int part = 1; part <= 3; ++part)
            QVERIFY(writeDataFile(folder + QStringLiteral("newplcheaderpart%1.c").arg(part),
                                  QStringLiteral("/* part %1: %2 */\n").arg(part).arg(folder)));
    }
    QVERIFY(writeDataFile(QStringLiteral("compiler/newplcheaderpartadd.c"),
                          QStringLiteral("/* common part */\n")));
}

// A panel compiler that answers with fixed tables, and records what the
// build had prepared when it asked.
class FixedPanelTables : public _cl_panelTableSource
{
public:
    bool cl_fCompileScreens(_cl_operandManager *manager, const QString &projectFile,
                            const QList<_cl_layer *> &screens, Tables *tables,
                            QList<Finding> *findings) override
    {
        cl_vScreens = screens.size();
        cl_vScreenNames = manager->cl_vEkranListesi;
        cl_vProjectFile = projectFile;
        *tables = cl_vTables;
        *findings = cl_vFindings;
        return cl_vFindings.isEmpty();
    }
    Tables cl_vTables;
    QList<Finding> cl_vFindings;
    int cl_vScreens = -1;
    QStringList cl_vScreenNames;
    QString cl_vProjectFile;
};

QStringList fileNames(const _cl_panelImageList &entries)
{
    QStringList names;
    for (const _cl_panelImageEntry &entry : entries)
        names << entry.cl_vFileName;
    return names;
}

QString between(const QString &text, const QString &from, const QString &to)
{
    const int start = text.indexOf(from);
    const int end = text.indexOf(to, start + 1);
    return start < 0 || end < 0 ? QString() : text.mid(start, end - start);
}

} // namespace

class TestProgramText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void goldenText_data();
    void goldenText();
    void twoRunsGiveTheSameText();
    void revision_data();
    void revision();
    void templateFolderOfEachFamily_data();
    void templateFolderOfEachFamily();
    void aMissingTemplateIsNamed();
    void modbusAddresses_data();
    void modbusAddresses();
    void withoutPowerOnPages();
    void settingExamples_data();
    void settingExamples();
    void pagesWithoutFunctions();
    void everyLineKnowsWhereItCameFrom_data();
    void everyLineKnowsWhereItCameFrom();
    void pageNamesStayOutOfTheProgram();
    void panelTables();
    void onlyControllersWithAScreenGetPanelTables();
    void theTextIsWrittenToTheCompilerFolder();
    void everyLineEndsInALineFeed_data();
    void everyLineEndsInALineFeed();
    void aFailedWriteLeavesNoOldFile();
};

void TestProgramText::init()
{
    QDir(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler")).removeRecursively();
    writeMarkerTemplates();
}

void TestProgramText::goldenText_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<QString>("golden");
    QTest::newRow("CPU type 0") << 0 << "ladder_cpu0.c";
    QTest::newRow("CPU type 1") << 1 << "ladder_cpu1.c";
}

void TestProgramText::goldenText()
{
    QFETCH(int, cpu);
    QFETCH(QString, golden);
    BuildProject p;
    buildProgramFixture(p, cpu);
    p.generateLists();
    QVERIFY(!p.cl_vGen.cl_vEksikParametre);
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
    QVERIFY(p.cl_vWarnings.isEmpty());
    const QString text = p.cl_vGen.cl_vGeneratedCode;
    const QString expected = lumera::test::golden(golden);
    if (text != expected) {
        const QStringList got = text.split('\n');
        const QStringList want = expected.split('\n');
        for (int i = 0; i < qMax(got.size(), want.size()); ++i)
            if (got.value(i) != want.value(i))
                QFAIL(qPrintable(QStringLiteral("line %1:\n  got  \"%2\"\n  want \"%3\"")
                                     .arg(i + 1)
                                     .arg(got.value(i), want.value(i))));
    }
    QCOMPARE(text, expected);
}

void TestProgramText::twoRunsGiveTheSameText()
{
    BuildProject p;
    buildProgramFixture(p, 0);
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    const QString first = p.cl_vGen.cl_vGeneratedCode;
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QCOMPARE(p.cl_vGen.cl_vGeneratedCode, first);
}

void TestProgramText::revision_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<QString>("linked"); // the revision a linked controller reported; "-" for none
    QTest::addColumn<int>("revision");
    const int defaults[] = {531, 516, 517, 524, 416, 530, 525};
    for (int cpu = 0; cpu <= 6; ++cpu)
        QTest::addRow("CPU type %d, not linked", cpu) << cpu << "-" << defaults[cpu];
    QTest::newRow("no CPU") << -1 << "-" << 0;
    QTest::newRow("linked, 528") << 1 << "528" << 528;
    QTest::newRow("linked, not a number") << 0 << "5.3" << 0;
}

void TestProgramText::revision()
{
    QFETCH(int, cpu);
    QFETCH(QString, linked);
    QFETCH(int, revision);
    BuildProject p;
    if (cpu >= 0)
        p.cpu(cpu);
    p.page();
    p.cl_vLinked = linked != QLatin1String("-");
    p.cl_vLinkedRevision = linked;
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY(
        p.cl_vGen.cl_vGeneratedCode.startsWith(QStringLiteral("#define IMG_REVISION %1\n").arg(revision)));
    // With 528 only the first message buffer applies; its size is the largest
    // message's (1 without message pages) and ten more.
    QVERIFY(p.cl_vGen.cl_vGeneratedCode.contains(
        "#if IMG_REVISION == 528\nstatic char mesaj[11];\n#endif\n#if IMG_REVISION >= 529\nstatic char "
        "mesaj[2034];\n#endif\n"));
    // A controller older than both has the buffer the message commands write
    // into all the same, of the size the 528 block gives it.
    QCOMPARE(p.cl_vGen.cl_vGeneratedCode.contains(
                 "#endif\n#if IMG_REVISION < 528\nstatic char mesaj[11] __attribute__((unused));\n#endif\n"),
             revision < 528);
}

void TestProgramText::templateFolderOfEachFamily_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("inputLoop");
    for (int cpu = 0; cpu <= 6; ++cpu)
        QTest::addRow("CPU type %d", cpu)
            << cpu << QStringLiteral("compiler/") + QLatin1String(kFamilies[cpu])
            << (cpu == 0 ? "for (int i=0; i<280; i++)\n" : "for (int i=0; i<32; i++)\n");
    QTest::newRow("no CPU") << -1 << "compiler/"
                            << "";
}

void TestProgramText::templateFolderOfEachFamily()
{
    QFETCH(int, cpu);
    QFETCH(QString, folder);
    QFETCH(QString, inputLoop);
    BuildProject p;
    if (cpu >= 0)
        p.cpu(cpu);
    p.page();
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    const QString text = p.cl_vGen.cl_vGeneratedCode;
    // Part 1 raw after the includes and the CPU's point counts (none without
    // a CPU class's tables); parts 2 and 3 each as a line of its own.
    QVERIFY(
        text.contains(QStringLiteral("#include \"alwaysinc.c\"\n#define PLC_INPUT_POINTS 0\n"
                                     "#define PLC_OUTPUT_POINTS 0\n/* part 1: %1 */\n#if IMG_REVISION == 528")
                          .arg(folder)));
    QVERIFY(text.contains(QStringLiteral("\n/* part 2: %1 */\n\ncl_FSetFromPowerOn();\n").arg(folder)));
    QVERIFY(text.endsWith(QStringLiteral("\n/* part 3: %1 */\n\n").arg(folder)));
    QVERIFY(text.contains("/* common part */\n\n"));
    QVERIFY(text.contains(QStringLiteral("flash_dummy_degisken=0;\n") + inputLoop +
                          QStringLiteral("#ifdef PLC_SIM\n")));
    QVERIFY(p.cl_vFindings.isEmpty());
}

void TestProgramText::aMissingTemplateIsNamed()
{
    QVERIFY(
        QFile::remove(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/RLQ02/newplcheaderpart2.c")));
    BuildProject p;
    p.cpu(2);
    p.page();
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    // The text goes on without the part; the find list names the file, so the
    // build stops before the compiler would.
    QVERIFY(!p.cl_vGen.cl_vGeneratedCode.contains("part 2"));
    QCOMPARE(p.findingTexts(),
             QStringList({"Derleyici şablonu okunamadı: compiler/RLQ02/newplcheaderpart2.c"}));
    QCOMPARE(p.cl_vFindings.first().kind, -1);
    QVERIFY(p.cl_vGen.cl_fHasBuildErrors());
}

void TestProgramText::modbusAddresses_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("line"); // the table line, or the warning when the generation stops
    QTest::newRow("coil 1") << 0 << "Bit" << 1 << "addr_of_1byte[0] = (U32)(&mem->var_bit.X);";
    QTest::newRow("coil 1025") << 0 << "Bit" << 1025 << "addr_of_1byte[1024] = (U32)(&mem->var_bit.X);";
    QTest::newRow("coil 1026") << 0 << "Bit" << 1026 << "X operandının MODBUS adresi yanlış! Adres:1026";
    QTest::newRow("input 10001") << 0 << "input" << 10001 << "addr_of_1byte_input[0] = (U32)(&mem->IP[3]);";
    QTest::newRow("input 11026") << 0 << "input" << 11026
                                 << "X operandının MODBUS adresi yanlış! Adres:11026";
    QTest::newRow("register 40001") << 5 << "Word" << 40001 << "addr_of_2byte[0] = (U32)(&mem->var_Word.X);";
    QTest::newRow("register 41026") << 6 << "Word" << 41026
                                    << "X operandının MODBUS adresi yanlış! Adres:41026";
    QTest::newRow("double register 42001")
        << 0 << "Real" << 42001 << "addr_of_4byte[0] = (U32)(&mem->var_float.X);";
    QTest::newRow("double register 42003")
        << 0 << "Integer" << 42003 << "addr_of_4byte[1] = (U32)(&mem->var_Int.X);";
    QTest::newRow("double register 44049")
        << 0 << "Double word" << 44049 << "addr_of_4byte[1024] = (U32)(&mem->var_DWord.X);";
    QTest::newRow("double register 44051")
        << 0 << "Double word" << 44051 << "X operandının MODBUS adresi yanlış! Adres:44051";
    QTest::newRow("below the double registers")
        << 0 << "Integer" << 41999 << "X operandının MODBUS adresi yanlış! Adres:41999";
    // Controllers without the Modbus tables ignore the pools.
    QTest::newRow("CPU type 1") << 1 << "Bit" << 1026 << "";
    QTest::newRow("CPU type 3") << 3 << "Bit" << 1 << "";
}

void TestProgramText::modbusAddresses()
{
    QFETCH(int, cpu);
    QFETCH(QString, type);
    QFETCH(int, address);
    QFETCH(QString, line);
    BuildProject p;
    p.cpu(cpu);
    p.page();
    _cl_operandDataDeger *operand = p.operand("X", type == QLatin1String("input") ? "Bit" : type);
    _cl_operandManager *manager = p.cl_vOperands;
    if (type == QLatin1String("input")) {
        operand->cl_vSystemName = QStringLiteral("mem->IP[3]");
        operand->cl_vHwOffset = 3;
        manager->cl_oBitPool.cl_vInputMap.insert(address, operand);
    } else if (type == QLatin1String("Bit")) {
        manager->cl_oBitPool.cl_vOutputMap.insert(address, operand);
    } else if (type == QLatin1String("Word")) {
        manager->cl_oWordPool.cl_vOutputMap.insert(address, operand);
    } else {
        manager->cl_oDWordPool.cl_vOutputMap.insert(address, operand);
    }
    p.generateLists();
    const bool complete = p.cl_vGen.cl_fLadderCCompile();
    const QString text = p.cl_vGen.cl_vGeneratedCode;
    if (line.contains(QLatin1String("MODBUS"))) {
        QVERIFY(!complete);
        QCOMPARE(p.cl_vWarnings.size(), 1);
        QCOMPARE(p.cl_vWarnings.first().text, line);
        QCOMPARE(p.cl_vWarnings.first().level, 1);
        // What was made so far stays; nothing after the tables.
        QVERIFY(text.contains("cl_FSetFromPowerOn();\n"));
        QVERIFY(!text.contains("}//app_init"));
        return;
    }
    QVERIFY(complete);
    QVERIFY(p.cl_vWarnings.isEmpty());
    if (line.isEmpty())
        QVERIFY(!text.contains("addr_of_"));
    else
        QVERIFY2(text.contains(line + QStringLiteral("\nreturn 1;\n}//app_init\n")), qPrintable(text));
}

void TestProgramText::withoutPowerOnPages()
{
    BuildProject p;
    p.cpu(0);
    p.page();
    p.page(_cl_layer::PageSubProgram);
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY(p.cl_vGen.cl_vGeneratedCode.contains("if (cl_vrunonce2){\ncl_vrunonce2=0;}\n"));
}

void TestProgramText::settingExamples_data()
{
    // A project with one main page, set up as a case of the program text
    // ("linked 528": a controller that reported that revision; "designer":
    // the project has a panel screen designer; "power-on page": a power-on
    // program page), and a run of lines the text must hold.
    QTest::addColumn<int>("cpu");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("lines");
    QTest::newRow("CPU type 0: the input loop to 280")
        << 0 << QStringList{}
        << "flash_dummy_degisken=0;\n"
           "for (int i=0; i<280; i++)\n"
           "#ifdef PLC_SIM\n"
           "    mem->IP[i] = mem->IP_Force1[i];\n"
           "#else\n"
           "    mem->IP[i] = (mem->IP[i] & mem->IP_Force0[i]) || (mem->IP_Force1[i]);\n"
           "#endif\n"
           "if (cl_vrunonce){\n";
    QTest::newRow("CPU type 1: the input loop to 32")
        << 1 << QStringList{} << "flash_dummy_degisken=0;\nfor (int i=0; i<32; i++)\n#ifdef PLC_SIM\n";
    QTest::newRow("linked to a controller of revision 528")
        << 1 << QStringList{"linked 528"} << "#define IMG_REVISION 528\n#include \"alwaysinc.c\"\n";
    QTest::newRow("revision 528: the first message buffer")
        << 1 << QStringList{"linked 528"}
        << "#if IMG_REVISION == 528\nstatic char mesaj[11];\n#endif\n#if IMG_REVISION >= 529\n"
           "static char mesaj[2034];\n#endif\n";
    QTest::newRow("no power-on page") << 0 << QStringList{} << "if (cl_vrunonce2){\ncl_vrunonce2=0;}\n";
    QTest::newRow("a panel screen designer: the Modbus slave on COM")
        << 0 << QStringList{"designer"}
        << "cl_FSetFromPowerOn();\n"
           "if (com != DRIVER_COM)\n"
           "if ((com = DRV_OPEN(DRIVER_COM, 0)) != DRIVER_INVALID)\n"
           "   {\n"
           "       params[0] = (I32)2;\n"
           "       params[1] = (I32)1;\n"
           "       params[2] = (I32)115200;\n"
           "       params[3] = (I32)0;\n"
           "       params[4] = (I32)8;\n"
           "       params[5] = (I32)1;\n"
           "       DRV_IOCTL(com, IOCTL_COM_MBSLAVEINIT, params);\n"
           "}\n";
    QTest::newRow("the module information function")
        << 0 << QStringList{}
        << "void get_module_info(U32 *addr, U32 *size)\n{\n#ifndef PLC_SIM\n    *addr = (U32)ModuleMap;\n"
           "    *size = (sizeof(ModuleMap)/sizeof(ModuleMap[0]))-1;\n#endif //PLC_SIM\n}//get_module_info\n";
    QTest::newRow("the 1 ms edge") << 0 << QStringList{}
                                   << "if (  (mem->var_bit.CPU_Osc_1ms &!(mem->SB5Esk)) || "
                                      "(!mem->var_bit.CPU_Osc_1ms && (mem->SB5Esk))  )\n"
                                      " cl_f1ms();\n"
                                      "mem->SB5Esk=mem->var_bit.CPU_Osc_1ms;\n";
}

void TestProgramText::settingExamples()
{
    QFETCH(int, cpu);
    QFETCH(QStringList, setup);
    QFETCH(QString, lines);
    BuildProject p;
    p.cpu(cpu);
    p.page();
    p.cl_vPanelDesigner = setup.contains(QStringLiteral("designer"));
    for (const QString &step : setup)
        if (step.startsWith(QLatin1String("linked "))) {
            p.cl_vLinked = true;
            p.cl_vLinkedRevision = step.section(' ', 1);
        }
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    const QString text = p.cl_vGen.cl_vGeneratedCode;
    QVERIFY2(text.contains(lines), qPrintable(lines));
    if (lines.startsWith(QLatin1String("#define IMG_REVISION")))
        QVERIFY(text.startsWith(lines));
    if (!p.cl_vPanelDesigner)
        QVERIFY(!text.contains(QLatin1String("IOCTL_COM_MBSLAVEINIT")));
}

// A line of the program text leads back to the object that wrote it, with
// its page and the rung (the row the page numbers beside the rung's start):
// the objects' own lines, the braces the walk writes around them, the
// function of a function block and its flag's reset, the lines that the 1 ms
// function and the power-on functions carry among their own. The frames'
// own lines lead nowhere.
void TestProgramText::everyLineKnowsWhereItCameFrom_data()
{
    QTest::addColumn<QString>("line"); // the first line of the text that is this one
    QTest::addColumn<int>("page");     // -1: no object
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("operand"); // the object's first operand
    QTest::addColumn<int>("rung");
    QTest::addColumn<QString>("named");
    QTest::newRow("a condition") << "if (mem->var_Int.Sayi == (0))" << 1 << 6 << "Sayi" << 2
                                 << "Sayfa1 / satır 2 / Eşit";
    QTest::newRow("a coil's rung start")
        << "mem->var_bit.Hazir = 0;// out" << 1 << 1 << "Hazir" << 2 << "Sayfa1 / satır 2 / Bobin";
    QTest::newRow("a contact fed by the rail")
        << "if (mem->var_bit.Motor)" << 0 << 0 << "Motor" << 3 << "Sayfa0 / satır 3 / Açık kontak";
    QTest::newRow("a function block's call")
        << "fn5();" << 0 << 4 << "Sayi" << 3 << "Sayfa0 / satır 3 / Sayaç";
    QTest::newRow("its function") << "void fn5(void)" << 0 << 4 << "Sayi" << 3 << "Sayfa0 / satır 3 / Sayaç";
    QTest::newRow("its body") << "mem->var_Int.Sayi++;" << 0 << 4 << "Sayi" << 3
                              << "Sayfa0 / satır 3 / Sayaç";
    QTest::newRow("its flag's reset")
        << "mem->kybfn5=0;" << 0 << 4 << "Sayi" << 3 << "Sayfa0 / satır 3 / Sayaç";
    QTest::newRow("a line of the 1 ms function")
        << "if (mem->tempvar_6_3 && mem->var_Int.Gecen < (100)) mem->var_Int.Gecen++;" << 0 << 3 << "Gecen"
        << 5 << "Sayfa0 / satır 5 / Zamanlayıcı";
    QTest::newRow("a line of the frames") << "void pidOutfn1(void)" << -1 << 0 << "" << 0 << "";
}

void TestProgramText::everyLineKnowsWhereItCameFrom()
{
    QFETCH(QString, line);
    QFETCH(int, page);
    QFETCH(int, command);
    QFETCH(QString, operand);
    QFETCH(int, rung);
    QFETCH(QString, named);
    BuildProject p;
    buildProgramFixture(p, 0);
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    const QStringList lines = p.cl_vGen.cl_vGeneratedCode.split(QLatin1Char('\n'));
    QCOMPARE(p.cl_vGen.cl_vLineOrigins.size(), lines.size() - 1); // the text ends with a line feed
    const int number = int(lines.indexOf(line)) + 1;
    QVERIFY2(number > 0, qPrintable(line));

    const _cl_lineOrigin origin = p.cl_vGen.cl_fOriginOfLine(number);
    QCOMPARE(p.cl_vGen.cl_fOriginText(origin), named);
    if (page < 0) {
        QVERIFY(!origin.cl_fIsObject());
        return;
    }
    QCOMPARE(origin.cl_vPage, page);
    const _cl_object *object = p.cl_fBuildPages().at(page)->cl_fObject(origin.cl_vItem);
    QVERIFY(object);
    QCOMPARE(object->cl_vCommandDef->cl_vKomutIndex, command);
    QVERIFY(object->cl_fOperand(0));
    QCOMPARE(QString(object->cl_fOperand(0)->cl_vName), operand);
    QCOMPARE(origin.cl_vRung, rung);
}

void TestProgramText::pagesWithoutFunctions()
{
    // Web pages and panel screens get no function and no prototype; ladder
    // pages after them keep theirs.
    BuildProject p;
    p.cpu(0);
    p.page();
    _cl_layer *web = p.page(_cl_layer::PageWeb);
    _cl_layer *screen = p.page(_cl_layer::PagePanel);
    _cl_layer *sub = p.page(_cl_layer::PageSubProgram);
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    const QString text = p.cl_vGen.cl_vGeneratedCode;
    for (const _cl_layer *page : {web, screen})
        QVERIFY(!text.contains(QStringLiteral("altprog%1").arg(page->cl_vPageNumber)));
    QVERIFY(text.contains(QStringLiteral("void altprog%1(void);\n").arg(sub->cl_vPageNumber)));
    QVERIFY(text.contains(QStringLiteral("void altprog%1(void)\n{\n\n").arg(sub->cl_vPageNumber)));
    // The main program is the last function.
    QVERIFY(text.indexOf(QStringLiteral("void altprog%1(void)\n").arg(sub->cl_vPageNumber)) <
            text.indexOf("int app_proc(void)"));
}

// Pages carry any name, the library's "Ana program", Turkish letters and
// quotes among them: the program names their functions by number and the
// panel finds its screens by position, so no name is written into it.
void TestProgramText::pageNamesStayOutOfTheProgram()
{
    BuildProject p;
    p.cpu(4);
    _cl_layer *main = p.page();
    main->cl_vName = QStringLiteral("Ana program");
    _cl_layer *sub = p.page(_cl_layer::PageSubProgram);
    sub->cl_vName = QStringLiteral("Şişe dolum");
    _cl_layer *screen = p.page(_cl_layer::PagePanelMain);
    screen->cl_vName = QStringLiteral("1. \"hat\"");
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY2(p.findingTexts().isEmpty(), qPrintable(p.findingTexts().join(QLatin1Char('\n'))));
    const QString text = p.cl_vGen.cl_vGeneratedCode;
    QVERIFY(text.contains(QStringLiteral("void altprog%1(void)\n").arg(sub->cl_vPageNumber)));
    QVERIFY(text.contains(QStringLiteral("static const page_t page_table[]={\n")));
    QCOMPARE(p.cl_vOperands->cl_vEkranListesi, QStringList{screen->cl_vName});
    for (const QString &name :
         {main->cl_vName, sub->cl_vName, screen->cl_vName, QStringLiteral("Şişe"), QStringLiteral("\"hat\"")})
        QVERIFY2(!text.contains(name), qPrintable(name));
}

void TestProgramText::panelTables()
{
    BuildProject p;
    p.cpu(4);
    p.page();
    p.page(_cl_layer::PagePanelMain)->cl_vName = "Ana";
    p.page(_cl_layer::PagePanel)->cl_vName = "Ayar";
    // What an earlier run left behind is replaced by the run's own; the
    // compiler finds the pictures beside the project's file.
    p.cl_vGen.cl_vPanelResources.cl_vImages = {_cl_panelImageEntry{"/eski.bmp", "eski.bmp", "0", 0, ""}};
    p.cl_vGen.cl_vPanelResources.cl_vImageMap.insert("static const char * const eski[]={", {});
    p.cl_vProjectFile = QStringLiteral("/projeler/Hat/Hat.zpr");
    FixedPanelTables tables;
    tables.cl_vTables.cl_vResources.cl_vImages = {
        _cl_panelImageEntry{"/projeler/Hat/logo.bmp", "logo.bmp", "0", 0, ""}};
    tables.cl_vTables.cl_vPageRows = QStringList({"{0, \"A\", 0, 0, {0}},", "{1, \"B\", 0, 0, {0}},"});
    tables.cl_vTables.cl_vObjectRows = QStringList({"{0, OBJ_LABEL},"});
    // Entries arrive as C string content and are written as they come.
    tables.cl_vTables.cl_vTextTables = {{"static const char * const tbl_b[]={", {"iki"}},
                                        {"static const char * const tbl_a[]={", {"bir", "\\\"on\\\" \\375"}}};
    tables.cl_vTables.cl_vImageNames = QStringList({"logo.bmp"});
    p.cl_vPanelTables = &tables;
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QCOMPARE(tables.cl_vScreens, 2);
    QCOMPARE(tables.cl_vScreenNames, QStringList({"Ana", "Ayar"}));
    QCOMPARE(tables.cl_vProjectFile, p.cl_vProjectFile);
    QCOMPARE(fileNames(p.cl_vGen.cl_vPanelResources.cl_vImages), QStringList({"logo.bmp"}));
    QVERIFY(p.cl_vGen.cl_vPanelResources.cl_vImageMap.isEmpty());
    QCOMPARE(between(p.cl_vGen.cl_vGeneratedCode, "#ifdef PLC_SIM\nstatic const page_t", "/* part 3"),
             QStringLiteral("#ifdef PLC_SIM\n"
                            "static const page_t page_table[]={};\n"
                            "static const obj_t obj_table[]={};\n"
                            "#else\n"
                            "static const char * const tbl_a[]={\n"
                            "\"bir\",\n"
                            "\"\\\"on\\\" \\375\",\n"
                            "0,\n"
                            "};\n"
                            "static const char * const tbl_b[]={\n"
                            "\"iki\",\n"
                            "0,\n"
                            "};\n"
                            "static const char * const statik_img_table[]={\n"
                            "\"logo.bmp\",\n"
                            "};\n"
                            "static const page_t page_table[]={\n"
                            "{0, \"A\", 0, 0, {0}},\n"
                            "{1, \"B\", 0, 0, {0}},\n"
                            "};\n"
                            "static const obj_t obj_table[]={\n"
                            "{0, OBJ_LABEL},\n"
                            "};\n"
                            "#endif \n"));

    // A compiler error: nothing after "#else", the entry in the find list at
    // the screen's number and the object's slot, and still there after
    // validation has started the list afresh.
    _cl_panelTableSource::Finding finding;
    finding.cl_vPage = 7;
    finding.cl_vItem = 12;
    finding.cl_vText = "Ekran 1: resim yok";
    tables.cl_vFindings = {finding};
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY(p.cl_vGen.cl_vGeneratedCode.contains(
        "static const obj_t obj_table[]={};\n#else\n/* part 3: compiler/RLQ186UA/ */\n"));
    QCOMPARE(p.cl_vFindings.size(), 1);
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(p.cl_vFindings.first().page, 7);
        QCOMPARE(p.cl_vFindings.first().item, 12);
        QCOMPARE(p.cl_vFindings.first().text, QStringLiteral("Ekran 1: resim yok"));
        QCOMPARE(p.cl_vFindings.first().kind, 2);
        QVERIFY(!p.cl_vGen.cl_fValidateProgram());
    }
}

void TestProgramText::onlyControllersWithAScreenGetPanelTables()
{
    // The panel step runs for CPU types 1 to 6 only; a project with a screen
    // and no object gets its page row from the panel compiler.
    for (int cpu : {1, 0}) {
        BuildProject p;
        p.cpu(cpu);
        p.page();
        p.page(_cl_layer::PagePanel);
        p.generateLists();
        QVERIFY(p.cl_vGen.cl_fLadderCCompile());
        QVERIFY2(p.cl_vFindings.isEmpty(), qPrintable(p.findingTexts().join('\n')));
        QCOMPARE(p.cl_vGen.cl_vGeneratedCode.contains(
                     "static const page_t page_table[]={\n"
                     "{0,\"\",0x000000, NULL,{ -1,-1,-1,-1,-1,-1, -1, -1, -1, -1, -1, -1 } },\n};\n"),
                 cpu == 1);
        QCOMPARE(p.cl_vGen.cl_vGeneratedCode.contains("page_table"), cpu == 1);
    }
}

void TestProgramText::theTextIsWrittenToTheCompilerFolder()
{
    BuildProject p;
    buildProgramFixture(p, 0);
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.c");
    QVERIFY(writeDataFile(QStringLiteral("compiler/ladder.c"),
                          QStringLiteral("an earlier build, longer than this").repeated(1000)));
    QVERIFY(p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), p.cl_vGen.cl_vGeneratedCode.toUtf8());
    QVERIFY(p.cl_vWarnings.isEmpty());
}

void TestProgramText::everyLineEndsInALineFeed_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected"); // in the program text

    // The CPU modules end the lines of their start-up delay with a carriage
    // return alone, and their word packing with a carriage return and a line
    // feed, in lists written without separators; the notification fragments
    // end theirs with both inside lines the build writes one to a line.
    QTest::newRow("carriage returns in the scan")
        << "cycle" << QStringList{"\r", "#ifdef PLC_SIM\r", "#else\r", "x=1;", "\r", "#endif \r"}
        << "\n#ifdef PLC_SIM\n#else\nx=1;\n#endif \n";
    QTest::newRow("carriage returns in the start-up code")
        << "init" << QStringList{"\r", "#ifdef PLC_SIM\r", "#endif \r"} << "\n#ifdef PLC_SIM\n#endif \n";
    QTest::newRow("both in the start-up code")
        << "init" << QStringList{"\r\n", "pack();", "\r\n", "unpack();", "\r\n"} << "\npack();\nunpack();\n";
    QTest::newRow("both inside a line")
        << "define" << QStringList{"#define A 1\r\n#define B 2"} << "#define A 1\n#define B 2\n";
}

// Whatever line ends the parts of the program bring, the program text and
// the file the compiler reads end every line with a line feed, and a C
// program's lines are where the build says they are (the compiler's messages
// lead back to them).
void TestProgramText::everyLineEndsInALineFeed()
{
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    BuildProject p;
    buildProgramFixture(p, 0);
    p.generateLists();
    QStringList &target = list == QLatin1String("cycle")  ? p.cl_vGen.cl_vModuleCycleLines
                          : list == QLatin1String("init") ? p.cl_vGen.cl_vModuleAppInitLines
                                                          : p.cl_vGen.cl_vDefineLines;
    target += entries;
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    const QString text = p.cl_vGen.cl_vGeneratedCode;
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QVERIFY2(text.contains(expected), qPrintable(text));
    QVERIFY(p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c")));
    QFile file(cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.c"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains('\r'));
    // The lines as a C compiler counts them: a carriage return alone ends
    // one as well.
    const QStringList lines =
        QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QCOMPARE(p.cl_vGen.cl_vCProgramLines.size(), 1);
    const QString first = lines.value(p.cl_vGen.cl_vCProgramLines.first().cl_vFirst - 1);
    QVERIFY2(first.contains(QLatin1String("Hiz")) && first.contains(QLatin1String("+ 1;")),
             qPrintable(first));
}

void TestProgramText::aFailedWriteLeavesNoOldFile()
{
    // The name is taken by a folder the build cannot replace: the build is
    // told, at level 1, and nothing named ladder.c is left to compile.
    const QString path = cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler/ladder.c");
    QVERIFY(QDir().mkpath(path + QStringLiteral("/kept")));
    BuildProject p;
    p.cpu(0);
    p.page();
    p.generateLists();
    QVERIFY(p.cl_vGen.cl_fLadderCCompile());
    QVERIFY(!p.cl_vGen.cl_fWriteCompilerFile(QStringLiteral("ladder.c")));
    QCOMPARE(p.cl_vWarnings.size(), 1);
    QVERIFY(p.cl_vWarnings.first().text.startsWith(QStringLiteral("Derleme dosyası yazılamadı: ") + path));
    QCOMPARE(p.cl_vWarnings.first().level, 1);
    QVERIFY(!QFileInfo(path).isFile());
}

LUMERA_TEST_MAIN(TestProgramText)

#include "tst_programtext.moc"

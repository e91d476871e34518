// A universal temperature module in a build run by the program's own code
// generator: the PID pages and ladder PID set-ups it takes over get no
// driver set-up of their own, the output variable of every page it takes is
// declared once, and its module-map row carries the loop's operands; a
// sensor type the module does not know stops the build with a finding that
// names the module and the channel.
#include "core/globalenv.h"
#include "hardware/tagitem.h"
#include "hardware/tagtablo.h"
#include "hardware/temperature/20u.h"
#include "hardware/temperature/40tc.h"
#include "hardware/temperature/42u.h"
#include "tests/build/buildfixture.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

using namespace lumera;
using namespace lumera::test;

// Runs the generator's real build steps on a small project and checks what comes out: set-up
// lines, declared variables, module-map rows and findings. Each test starts from its own project,
// made in init and dropped in cleanup, so no link or marker carries over from one test to the
// next.
class TestUniversalBuild : public QObject
{
    Q_OBJECT

private slots:
    void init() { cl_vProject = std::make_unique<BuildProject>(); }
    void cleanup() { cl_vProject.reset(); }
    void modulesTakeOverTheirLoops();
    void nothingTakenWhenTheChannelIsOff();
    void unknownSensorStopsTheBuild_data();
    void unknownSensorStopsTheBuild();

private:
    // Valid only between init and cleanup, as the pointer behind it is null outside a test.
    BuildProject &p() { return *cl_vProject; }
    _cl_codeGenerator &gen() { return cl_vProject->cl_vGen; }
    // A PID page whose process value is the operand of that name.
    void pidPage(int number, const QString &processValue, const QString &direction, const QString &hardness);
    // The order matters: the start step clears old links, the PID step offers each loop to the
    // modules, and the last step writes the rows from the links then in place.
    void build()
    {
        gen().cl_fModulCompileInit();
        gen().cl_fLadderPIDCompile();
        gen().cl_fModulCompile();
    }
    // Repeated names are kept, so a variable declared twice shows up twice in the list and fails
    // an exact comparison.
    QStringList generatedVariables() const
    {
        QStringList names;
        for (const auto &entry : cl_vProject->cl_vGen.cl_vGeneratedVariables)
            names << entry.first;
        return names;
    }

    std::unique_ptr<BuildProject> cl_vProject;
};

void TestUniversalBuild::pidPage(int number, const QString &processValue, const QString &direction,
                                 const QString &hardness)
{
    // The keys are the operand positions of a PID page. Key 1 is left out because its name comes
    // from the caller and carries no page number.
    const struct
    {
        int key;
        const char *stem;
        const char *type;
    } rows[] = {{2, "Ayar", "Integer"},     {3, "Cikis", "Integer"},  {4, "Aktif", "Bit"},
                {5, "Kp", "Real"},          {6, "Ki", "Real"},        {7, "Kd", "Real"},
                {8, "Periyot", "Integer"},  {9, "Yon", "Integer"},    {10, "CikisTip", "Integer"},
                {12, "Emniyet", "Integer"}, {13, "Durum", "Integer"}, {14, "Kaydet", "Bit"},
                {15, "Sertlik", "Integer"}, {16, "Adaptif", "Bit"}};
    _cl_pidPageList::Page page;
    page.cl_vPIDNo = number;
    // This name decides who runs the loop: a module takes the page only if it equals the value tag
    // of one of its switched-on channels.
    page.cl_vOperands.insert(1, p().operand(processValue, QStringLiteral("Integer")));
    // The page number is added to each stem, so page 3 gets Ayar3, Kp3 and so on, and two pages do
    // not share an operand.
    for (const auto &row : rows)
        page.cl_vOperands.insert(
            row.key, p().operand(QLatin1String(row.stem) + QString::number(number), QLatin1String(row.type)));
    // Keys 9, 12 and 15 come back as constants in the row: cooling gives 1, "250" gives CVal(250),
    // and "Agresif" gives CONTROL_TIGHT.
    page.cl_vPowerOnTexts = {{2, "600"},     {8, "1000"}, {9, direction},
                             {10, "On/Off"}, {12, "250"}, {15, hardness}};
    p().cl_vPidPages.cl_vPages.append(page);
}

void TestUniversalBuild::modulesTakeOverTheirLoops()
{
    auto *four = new _cl_42u(1, p().cl_vOperands, 25);
    auto *two = new _cl_20u(2, p().cl_vOperands, 25);
    p().addModule(1, four);
    p().addModule(2, two);
    // Channels 1 and 3 of slot 1 and channel 0 of slot 2 are on; only these can take a loop.
    four->cl_vSecimler[1] = 1;
    four->cl_vSecimler[3] = 1;
    two->cl_vSecimler[0] = 1;
    pidPage(3, QStringLiteral("Exp01_Sen1_Val_00"), QStringLiteral("Soğutma"), QStringLiteral("Agresif"));
    // "Basinc" is no module's value tag, so page 6 must keep a driver set-up of its own, as the
    // ladder PID "Tank" must.
    pidPage(6, QStringLiteral("Basinc"), QStringLiteral("Isıtma"), QStringLiteral("Optimum"));
    pidPage(8, QStringLiteral("Exp02_Sen0_Val_00"), QStringLiteral("Isıtma"), QStringLiteral("Yumuşak"));
    _cl_layer *page = p().page();
    p().operand(QStringLiteral("Exp01_Sen3_Val_00"), QStringLiteral("Integer"));
    p().operand(QStringLiteral("Seviye"), QStringLiteral("Integer"));
    p().place(page, 152, 0, 1, {"Firin", "Exp01_Sen3_Val_00"});
    p().place(page, 152, 0, 2, {"Tank", "Seviye"});
    build();

    // Pages 3 and 8 and the ladder PID "Firin" run on the modules.
    const QString init = gen().cl_vPidInitLines.join('\n');
    QVERIFY(init.contains(QStringLiteral("Basinc")));
    QVERIFY(!init.contains(QStringLiteral("Exp01_Sen1_Val_00")));
    QVERIFY(!init.contains(QStringLiteral("Exp02_Sen0_Val_00")));
    QVERIFY(init.contains(QStringLiteral("Tank")));
    QVERIFY(!init.contains(QStringLiteral("Firin")));
    // The exact list shows that each output is declared once, both for the pages the modules took
    // and for page 6, which they did not.
    QCOMPARE(generatedVariables().filter(QStringLiteral("pidPureOut")),
             (QStringList{"pidPureOut3", "pidPureOut6", "pidPureOut8"}));

    const QStringList map = gen().cl_vModuleMapLines;
    const int first = int(map.indexOf(QStringLiteral("VRC_TYPE_40U,\t72,")));
    const int second = int(map.indexOf(QStringLiteral("VRC_TYPE_20U,\t72,")));
    // A row is one header line and 20 data lines, so the row of slot 2 starts 21 lines after that
    // of slot 1.
    QVERIFY(first > 0 && second == first + 21);
    // One PID flag per channel: 1 for the page and 3 for the ladder PID.
    QCOMPARE(map.at(first + 3), QStringLiteral("CVal(0),CVal(1),CVal(0),CVal(1),"));
    // A page gives its direction as a number, while a ladder PID gives the name of a macro that
    // the C compiler resolves later.
    QCOMPARE(map.at(first + 4), QStringLiteral("CVal(0),CVal(1),CVal(0),CVal(def_Firinpid_DirectionVal),"));
    QCOMPARE(map.at(first + 6), QStringLiteral("CVal(0),CVal(0),CVal(250),CVal(CONTROL_TIGHT),"));
    QCOMPARE(map.at(first + 15),
             QStringLiteral("(I32)(&plcvar.var_float.Kp3),(I32)(&plcvar.var_float.Ki3),"
                            "(I32)(&plcvar.var_float.Kd3),(I32)(&plcvar.var_Int.Periyot3),"));
    QCOMPARE(map.at(first + 18), QStringLiteral("DMY_Addr(),(I32)(&plcvar.var_Int.Ayar3),DMY_Addr(),"
                                                "(I32)(def_Firinpid_SetOperand_modul),"));
    QCOMPARE(map.at(first + 19), QStringLiteral("DMY_Addr(),(I32)(&plcvar.pidPureOut3),DMY_Addr(),"
                                                "(I32)(def_Firinpid_OutOperand_modul),"));
    // A VRC-20U row keeps four positions, and the ones without a loop are filled with zeros here.
    QCOMPARE(map.at(second + 13), QStringLiteral("(I32)(&plcvar.var_bit.Kaydet8),CVal(0),CVal(0),CVal(0),"));
    QCOMPARE(map.at(second + 19),
             QStringLiteral("(I32)(&plcvar.pidPureOut8),DMY_Addr(),DMY_Addr(),DMY_Addr(),"));

    // A second build starts from cleared links and gives the same row.
    const QStringList before = map;
    build();
    QCOMPARE(gen().cl_vModuleMapLines, before);
}

void TestUniversalBuild::nothingTakenWhenTheChannelIsOff()
{
    // No channel is switched on, so matching names alone must not move a loop to the module.
    auto *four = new _cl_42u(1, p().cl_vOperands, 25);
    p().addModule(1, four);
    pidPage(3, QStringLiteral("Exp01_Sen1_Val_00"), QStringLiteral("Soğutma"), QStringLiteral("Agresif"));
    p().operand(QStringLiteral("Exp01_Sen3_Val_00"), QStringLiteral("Integer"));
    p().place(p().page(), 152, 0, 1, {"Firin", "Exp01_Sen3_Val_00"});
    build();
    const QString init = gen().cl_vPidInitLines.join('\n');
    QVERIFY(init.contains(QStringLiteral("Exp01_Sen1_Val_00")));
    QVERIFY(init.contains(QStringLiteral("Firin")));
    const QStringList map = gen().cl_vModuleMapLines;
    const int first = int(map.indexOf(QStringLiteral("VRC_TYPE_40U,\t72,")));
    QVERIFY(first > 0);
    QCOMPARE(map.at(first + 3), QStringLiteral("CVal(0),CVal(0),CVal(0),CVal(0),"));
    // With no loop taken, the row must not refer to an output variable.
    QVERIFY(!map.join(QString()).contains(QStringLiteral("pidPureOut")));
}

void TestUniversalBuild::unknownSensorStopsTheBuild_data()
{
    QTest::addColumn<QString>("sensor");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("finding");
    QTest::newRow("known type") << "TC J Tipi" << true << "";
    QTest::newRow("type of another family")
        << "PT100" << true << "VRC-40TC (slot 2): 1. kanalın sensör tipi \"PT100\" tanınmıyor.";
    QTest::newRow("damaged type") << "" << true
                                  << "VRC-40TC (slot 2): 1. kanalın sensör tipi \"\" tanınmıyor.";
    // A channel that is off gets SEN_INVALID without a finding, so its unknown type does not stop
    // the build.
    QTest::newRow("channel off") << "PT100" << false << "";
}

void TestUniversalBuild::unknownSensorStopsTheBuild()
{
    QFETCH(QString, sensor);
    QFETCH(bool, on);
    QFETCH(QString, finding);
    p().cpu(0);
    auto *module = new _cl_40tc(2, p().cl_vOperands, 25);
    p().addModule(2, module);
    module->cl_vSecimler[1] = on ? 1 : 0;
    // Table 1 belongs to channel 1, and its row 0 holds the sensor type.
    module->cl_vTagTablolari[1]->cl_oSatirlar[0]->cl_vDeger = sensor;
    // The whole build: its pre-build pass empties the markers of an earlier
    // build, the module map is written, the program validated.
    p().cl_vOperands->cl_fAddUniqueName(QStringLiteral("ModulHata!left over"));
    p().generateLists();
    // The CPU stand-in writes no presence marker of its own.
    p().cl_vOperands->cl_fAddUniqueName(QStringLiteral("CPUModulvar"));
    // Validation comes after the lists are written, since it reports what the row writer found.
    const bool valid = gen().cl_fValidateProgram();
    QCOMPARE(valid, finding.isEmpty());
    QCOMPARE(p().findingTexts(), finding.isEmpty() ? QStringList() : QStringList{finding});
    const QStringList map = gen().cl_vModuleMapLines;
    const int first = int(map.indexOf(QStringLiteral("VRC_TYPE_40TC,\t72,")));
    QVERIFY(first > 0);
    QVERIFY(!map.join(QString()).contains(QStringLiteral("CVal()")));
    // Splitting at the commas makes item 1 the word of channel 1.
    QCOMPARE(map.at(first + 1).split(',').at(1), on && finding.isEmpty()
                                                     ? QStringLiteral("CVal(SEN_TC_J)")
                                                     : QStringLiteral("CVal(SEN_INVALID)"));
}

LUMERA_TEST_MAIN(TestUniversalBuild)
#include "tst_universalbuild.moc"

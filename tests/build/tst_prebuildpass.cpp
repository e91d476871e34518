// The pre-build pass over pages built from the fixture library: how rungs
// nest, what stands once per page or rung, function blocks, the lists for
// other places of the program, and where the pass stops.
#include "core/globalenv.h"
#include "ladder/scene/commandslotcheck.h"
#include "ladder/scene/connector.h"
#include "ladder/scene/object.h"
#include "tests/build/buildfixture.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

enum Command { NO = 0, OUT = 1, NC = 2, TMR = 3, SAYAC = 4, ORTAK = 5, ESIT = 6 };

} // namespace

class TestPreBuildPass : public QObject
{
    Q_OBJECT

private slots:
    void init() { cl_vProject = std::make_unique<BuildProject>(); }
    void cleanup() { cl_vProject.reset(); }

    void conditionsNestToTheRight();
    void branchesAreWalkedFromTheTop();
    void notCodeStandsOncePerPageAtTheRungStart();
    void sharedTextsOfARung_data();
    void sharedTextsOfARung();
    void functionBlockReachedTwice();
    void aRowWiredIntoARungIsPartOfIt();
    void aRungEndFollowsEveryRungThatReachesIt();
    void functionBlockNumbersAreVisitCounts();
    void timerFillsTheOtherLists();
    void startsAtOneHeightKeepTheLaterItem();
    void aPageWithoutRungsIsEmpty();
    void aMissingOperandStopsAfterItsRung();
    void aSecondPassGivesTheSameLists();
    void constantsMustBeCConstants_data();
    void constantsInNamesAreDigits_data();
    void constantsInNamesAreDigits();
    void constantsMustBeCConstants();
    void timesLongerThanTheCommandCountsAreRefused_data();
    void timesLongerThanTheCommandCountsAreRefused();
    void leadingZerosAreReadAsDecimal_data();
    void leadingZerosAreReadAsDecimal();
    void aNumberInNamesIsItsDecimal();
    void aJumpFindsItsLabelByTheNumber();
    void aWireBackIntoTheRungIsReported();
    void aRungPlacedByTheUser();

private:
    BuildProject &p() { return *cl_vProject; }
    std::unique_ptr<BuildProject> cl_vProject;
};

void TestPreBuildPass::conditionsNestToTheRight()
{
    _cl_layer *page = p().page();
    p().rung(page, {p().place(page, NO, 0, 1, {"a"}), p().place(page, NC, 1, 1, {"b"}),
                    p().place(page, OUT, 2, 1, {"c"})});
    p().cl_vGen.cl_fPreBuildPass(2);

    QVERIFY(!p().cl_vGen.cl_vEksikParametre);
    QCOMPARE(page->cl_vProgramLines,
             QStringList({"mem->var_bit.c = 0;// out", "", "if (mem->var_bit.a)", " {", "",
                          "if (!mem->var_bit.b)", " {", "mem->var_bit.c = 1;", " }", " }", ""}));
    QVERIFY(page->cl_vFunctionLines.isEmpty());
    QVERIFY(page->cl_vResetLines.isEmpty());
    QCOMPARE(p().cl_vStoreCalls, 1);
}

void TestPreBuildPass::branchesAreWalkedFromTheTop()
{
    // a feeds two coils; the lower one is listed first on the wire, the
    // upper one is still generated first.
    _cl_layer *page = p().page();
    _cl_object *a = p().place(page, NO, 0, 1, {"a"});
    _cl_object *low = p().place(page, OUT, 1, 2, {"low"});
    _cl_object *high = p().place(page, OUT, 1, 1, {"high"});
    p().rail(page, a);
    p().wire(page, {a}, {low, high});
    p().cl_vGen.cl_fPreBuildPass(2);

    QCOMPARE(
        page->cl_vProgramLines,
        QStringList({"mem->var_bit.high = 0;// out", "mem->var_bit.low = 0;// out", "", "if (mem->var_bit.a)",
                     " {", "mem->var_bit.high = 1;", "mem->var_bit.low = 1;", " }", ""}));
}

void TestPreBuildPass::notCodeStandsOncePerPageAtTheRungStart()
{
    _cl_layer *page = p().page();
    p().rung(page, {p().place(page, NO, 0, 1, {"a"}), p().place(page, OUT, 1, 1, {"c"})});
    p().rung(page, {p().place(page, NO, 0, 2, {"b"}), p().place(page, OUT, 1, 2, {"c"}),
                    p().place(page, OUT, 2, 2, {"d"})});
    p().cl_vGen.cl_fPreBuildPass(2);

    // The second rung's own reset stands at its start, the shared one not again.
    QCOMPARE(page->cl_vProgramLines,
             QStringList({"mem->var_bit.c = 0;// out", "", "if (mem->var_bit.a)", " {", "mem->var_bit.c = 1;",
                          " }", "mem->var_bit.d = 0;// out", "", "if (mem->var_bit.b)", " {",
                          "mem->var_bit.c = 1;", "mem->var_bit.d = 1;", " }", ""}));
    QCOMPARE(page->cl_vProgramLines.count("mem->var_bit.c = 0;// out"), 1);
}

void TestPreBuildPass::sharedTextsOfARung_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("four") << 4;
}

void TestPreBuildPass::sharedTextsOfARung()
{
    // Objects whose templates give one text each time: the rung-end text
    // follows the rung once, the block end closes the page once, the
    // definitions, program-end and include stand once, the main-loop header
    // comes with every object.
    QFETCH(int, count);
    _cl_layer *page = p().page();
    QList<_cl_object *> objects;
    for (int i = 0; i < count; ++i)
        objects << p().place(page, ORTAK, i, 1, {QStringLiteral("x%1").arg(i)});
    objects << p().place(page, OUT, count, 1, {"y"});
    p().rung(page, objects);
    p().rung(page, {p().place(page, NO, 0, 2, {"z"})});
    p().cl_vGen.cl_fPreBuildPass(2);

    QStringList expected{"mem->ref_degisken = 0;// out", "mem->var_bit.y = 0;// out"};
    for (int i = 0; i < count; ++i)
        expected << "" << QStringLiteral("if (mem->var_bit.x%1)").arg(i) << " {";
    expected << "mem->var_bit.y = 1;";
    for (int i = 0; i < count; ++i)
        expected << " }";
    expected << "mem->SB81Esk = 1;";
    expected << ""
             << "if (mem->var_bit.z)"
             << " {"
             << " }";
    // The block ends: ORTAK's; the empty ones of NO and OUT are already among
    // the program lines when they are met.
    expected << "mem->SB1SnEsk = 0;";
    QCOMPARE(page->cl_vProgramLines, expected);

    const _cl_codeGenerator &gen = p().cl_vGen;
    QCOMPARE(gen.cl_vMainLoopHeaderLines.count("mem->SB80Esk = 0;"), count);
    QCOMPARE(gen.cl_vMainLoopHeaderLines.size(), count + 2);
    QCOMPARE(gen.cl_vDefineCodeLines, QStringList({"#define ORTAK_SURUM 2"}));
    QCOMPARE(gen.cl_vLadderSonuLines, QStringList({"mem->SB5Esk = 0;"}));
    QCOMPARE(gen.cl_vIncludeNames, QStringList({"kybortak"}));
}

void TestPreBuildPass::functionBlockReachedTwice()
{
    // Two contacts join on one wire into a counter: one rung, whose two
    // paths set the work Bit of the joining wire; the counter is called once,
    // under it.
    _cl_layer *page = p().page();
    _cl_object *a = p().place(page, NO, 0, 1, {"a"});
    _cl_object *b = p().place(page, NO, 0, 2, {"b"});
    _cl_object *counter = p().place(page, SAYAC, 1, 1, {"n"});
    p().rail(page, a);
    p().rail(page, b);
    p().wire(page, {a, b}, {counter});
    p().cl_vGen.cl_fPreBuildPass(2);

    QCOMPARE(page->cl_vProgramLines,
             QStringList({"mem->kybjoin1=0;", "", "if (mem->var_bit.a)", " {", "mem->kybjoin1=1;", " }", "",
                          "if (mem->var_bit.b)", " {", "mem->kybjoin1=1;", " }", "if (mem->kybjoin1)", " {", "",
                          "fn3();", " }", ""}));
    QCOMPARE(page->cl_vFunctionLines,
             QStringList({"void fn3(void)", " {", " #ifdef PLC_SIM", " plcvar_t *mem = plcvar;", " #else",
                          " plcvar_t *mem = &plcvar;", " #endif //PLC_SIM", " if (mem->kybfn3) return;",
                          "mem->kybfn3=1;", "mem->var_Int.n++;", " }"}));
    QCOMPARE(page->cl_vResetLines, QStringList({"mem->kybfn3=0;"}));
    const auto &variables = p().cl_vGen.cl_vGeneratedVariables;
    QCOMPARE(int(variables.size()), 2);
    for (const char *name : {"kybfn3", "kybjoin1"}) {
        const _cl_operandDataDeger *flag = variables.at(name).get();
        QCOMPARE(flag->cl_vDataType, QStringLiteral("Bit"));
        QVERIFY(flag->cl_vHidden);
        QCOMPARE(flag->cl_vPowerOnValue, QStringLiteral("0"));
    }
}

void TestPreBuildPass::aRowWiredIntoARungIsPartOfIt()
{
    // The seal-in: a hold contact at the rail on the row below, its output
    // drawn to the input of the closed contact. The coil's reset stands once
    // before both paths, the closed contact and the coil are generated once,
    // after both.
    _cl_layer *page = p().page();
    _cl_object *start = p().place(page, NO, 0, 1, {"start"});
    _cl_object *stop = p().place(page, NC, 1, 1, {"stop"});
    _cl_object *coil = p().place(page, OUT, 2, 1, {"motor"});
    _cl_object *hold = p().place(page, NO, 0, 2, {"motor"});
    p().rail(page, start);
    p().rail(page, hold);
    p().wire(page, {start, hold}, {stop});
    p().wire(page, {stop}, {coil});
    p().cl_vGen.cl_fPreBuildPass(2);

    QVERIFY(p().findingTexts().isEmpty());
    QCOMPARE(page->cl_vProgramLines,
             QStringList({"mem->kybjoin1=0;", "mem->var_bit.motor = 0;// out", "", "if (mem->var_bit.start)", " {",
                          "mem->kybjoin1=1;", " }", "", "if (mem->var_bit.motor)", " {", "mem->kybjoin1=1;", " }",
                          "if (mem->kybjoin1)", " {", "", "if (!mem->var_bit.stop)", " {",
                          "mem->var_bit.motor = 1;", " }", " }", ""}));
}

void TestPreBuildPass::aRungEndFollowsEveryRungThatReachesIt()
{
    // A rung-end text shared by the objects of two rungs stands after each:
    // a rung between them sees what the first one wrote.
    _cl_layer *page = p().page();
    p().rung(page, {p().place(page, ORTAK, 0, 1, {"x"})});
    p().rung(page, {p().place(page, NO, 0, 2, {"y"})});
    p().rung(page, {p().place(page, ORTAK, 0, 3, {"z"})});
    p().cl_vGen.cl_fPreBuildPass(2);

    QCOMPARE(page->cl_vProgramLines,
             QStringList({"mem->ref_degisken = 0;// out", "", "if (mem->var_bit.x)", " {", " }",
                          "mem->SB81Esk = 1;", "", "if (mem->var_bit.y)", " {", " }", "", "if (mem->var_bit.z)",
                          " {", " }", "mem->SB81Esk = 1;", "mem->SB1SnEsk = 0;"}));
}

void TestPreBuildPass::functionBlockNumbersAreVisitCounts()
{
    _cl_layer *page = p().page();
    p().rung(page, {p().place(page, NO, 0, 2, {"a"}), p().place(page, SAYAC, 1, 2, {"n"})});
    p().cl_vGen.cl_fPreBuildPass(2);
    QCOMPARE(page->cl_vResetLines, QStringList({"mem->kybfn2=0;"}));

    // A rung above it makes every later function block count further.
    p().rung(page, {p().place(page, NO, 0, 1, {"b"}), p().place(page, NO, 1, 1, {"c"})});
    p().cl_vGen.cl_fPreBuildPass(2);
    QCOMPARE(page->cl_vResetLines, QStringList({"mem->kybfn4=0;"}));
    QCOMPARE(page->cl_vFunctionLines.first(), QStringLiteral("void fn4(void)"));
    QVERIFY(page->cl_vProgramLines.contains("fn4();"));
    QCOMPARE(int(p().cl_vGen.cl_vGeneratedVariables.count("kybfn2")), 0);
}

void TestPreBuildPass::timerFillsTheOtherLists()
{
    // A timer reached from two contacts on one wire has its 1 ms and
    // start-up lines once; its work variable is the generator's; it is
    // generated once, its rung-start text before both paths and its rung-end
    // text after the rung.
    _cl_layer *page = p().page();
    p().operand("t", "Integer");
    _cl_object *a = p().place(page, NO, 0, 1, {"a"});
    _cl_object *b = p().place(page, NO, 0, 2, {"b"});
    _cl_object *timer = p().place(page, TMR, 1, 1, {"t", "100", "q"});
    p().rail(page, a);
    p().rail(page, b);
    p().wire(page, {a, b}, {timer});
    p().cl_vGen.cl_fPreBuildPass(2);

    const QString work = QStringLiteral("mem->tempvar_%1_3").arg(timer->cl_vItemNo);
    const _cl_codeGenerator &gen = p().cl_vGen;
    QCOMPARE(gen.cl_vMsLines,
             QStringList({"", "", "if (" + work + " && mem->var_Int.t < (100)) mem->var_Int.t++;"}));
    QCOMPARE(gen.cl_vFnInitLines, QStringList({"", "", "mem->var_Int.t = 0;"}));
    QCOMPARE(gen.cl_vIncludeNames, QStringList({"kybtimer"}));
    QCOMPARE(page->cl_vProgramLines,
             QStringList({"mem->kybjoin1=0;", work + " = 0;// out", "", "if (mem->var_bit.a)", " {",
                          "mem->kybjoin1=1;", " }", "", "if (mem->var_bit.b)", " {", "mem->kybjoin1=1;", " }",
                          "if (mem->kybjoin1)", " {", work + " = 1;", " }",
                          "mem->var_bit.q = mem->var_Int.t >= (100);", ""}));
    const QString name = work.mid(5);
    QVERIFY(gen.cl_vGeneratedVariables.count(name) == 1);
    QCOMPARE(gen.cl_vGeneratedVariables.at(name)->cl_vDataType, QStringLiteral("Bit"));
}

void TestPreBuildPass::startsAtOneHeightKeepTheLaterItem()
{
    _cl_layer *page = p().page();
    _cl_object *first = p().place(page, OUT, 0, 1, {"first"});
    _cl_object *second = p().place(page, OUT, 3, 1, {"second"});
    QCOMPARE(first->pos().y(), second->pos().y());
    p().rail(page, first);
    p().rail(page, second);
    p().cl_vGen.cl_fPreBuildPass(2);
    QCOMPARE(page->cl_vProgramLines,
             QStringList({"mem->var_bit.second = 0;// out", "mem->var_bit.second = 1;", ""}));
}

void TestPreBuildPass::aPageWithoutRungsIsEmpty()
{
    _cl_layer *page = p().page();
    p().place(page, OUT, 1, 1, {"loose"}); // not on the rail
    page->cl_vProgramLines << "from an earlier build";
    page->cl_vFunctionLines << "x";
    page->cl_vResetLines << "y";
    p().cl_vGen.cl_fPreBuildPass(2);
    QVERIFY(page->cl_vProgramLines.isEmpty());
    QVERIFY(page->cl_vFunctionLines.isEmpty());
    QVERIFY(page->cl_vResetLines.isEmpty());
}

void TestPreBuildPass::aMissingOperandStopsAfterItsRung()
{
    _cl_layer *first = p().page();
    p().rung(first, {p().place(first, ORTAK, 0, 1, {"a"}), p().place(first, OUT, 1, 1, {""})});
    p().rung(first, {p().place(first, NO, 0, 2, {"b"})});
    _cl_layer *second = p().page(_cl_layer::PageSubProgram);
    p().rung(second, {p().place(second, NO, 0, 1, {"c"})});
    second->cl_vProgramLines << "kept";

    p().cl_vGen.cl_fPreBuildPass(2);
    QVERIFY(p().cl_vGen.cl_vEksikParametre);
    // The rung with the empty slot is finished, the page's block ends are
    // added, and nothing further is walked.
    const QStringList &lines = first->cl_vProgramLines;
    QVERIFY(lines.contains("mem->SB81Esk = 1;"));
    QCOMPARE(lines.last(), QStringLiteral("mem->SB1SnEsk = 0;"));
    QVERIFY(!lines.contains("if (mem->var_bit.b)"));
    QCOMPARE(second->cl_vProgramLines, QStringList({"kept"}));

    // Filled, the next pass walks everything again.
    _cl_object *coil = first->cl_fObject(1);
    coil->cl_fSetOperand(0, p().operand("d"));
    p().cl_vGen.cl_fPreBuildPass(2);
    QVERIFY(!p().cl_vGen.cl_vEksikParametre);
    QVERIFY(first->cl_vProgramLines.contains("if (mem->var_bit.b)"));
    QCOMPARE(second->cl_vProgramLines, QStringList({"", "if (mem->var_bit.c)", " {", " }", ""}));
}

void TestPreBuildPass::aSecondPassGivesTheSameLists()
{
    _cl_layer *page = p().page();
    p().rung(page, {p().place(page, ORTAK, 0, 1, {"a"}), p().place(page, TMR, 1, 1, {"t", "5", "q"}),
                    p().place(page, SAYAC, 2, 1, {"n"})});
    p().cl_vOperands->cl_fAddUniqueName(QStringLiteral("RTCAktif"));
    p().cl_vGen.cl_vDefineLines << "#define FROM_MODULES 1";
    p().cl_vGen.cl_fPreBuildPass(2);
    QVERIFY(p().cl_vOperands->cl_vCodeNames.isEmpty());
    QVERIFY(p().cl_vGen.cl_vDefineLines.isEmpty());

    const _cl_codeGenerator &gen = p().cl_vGen;
    const auto snapshot = [&] {
        return QList<QStringList>{
            page->cl_vProgramLines, page->cl_vFunctionLines,     page->cl_vResetLines,
            gen.cl_vMsLines,        gen.cl_vFnInitLines,         gen.cl_vDefineCodeLines,
            gen.cl_vIncludeNames,   gen.cl_vMainLoopHeaderLines, gen.cl_vLadderSonuLines};
    };
    const QList<QStringList> first = snapshot();
    const int variables = int(gen.cl_vGeneratedVariables.size());
    p().cl_vGen.cl_fPreBuildPass(2);
    QCOMPARE(snapshot(), first);
    QCOMPARE(int(gen.cl_vGeneratedVariables.size()), variables);
}

void TestPreBuildPass::constantsMustBeCConstants_data()
{
    QTest::addColumn<QString>("constant");
    QTest::addColumn<bool>("realTaken"); // the slot takes a Real besides an Integer
    QTest::addColumn<QString>("refusal"); // empty when accepted
    const QString notC = QStringLiteral("sabit C'de yazılamaz");
    const QString realOnly = QStringLiteral("üslü sabit yalnız Real alan bir girişe yazılabilir");
    const QString outsideReal = QStringLiteral("sabit bir Real'e sığmıyor (en fazla ±3.4e38)");
    QTest::newRow("decimal") << "100" << false << "";
    QTest::newRow("negative real") << "-1.5" << true << "";
    // A slot that reads whole types alone takes a whole number they hold:
    // the C would store the fraction cut, the number past 32 bits cut.
    QTest::newRow("a fraction where no Real is taken")
        << "-1.5" << false << "sabit bir tam sayı değil, burası yalnızca Integer tipinde bir değer alır";
    QTest::newRow("past the Integer where no Real is taken")
        << "2147483648" << false
        << "sabit bu girişin aralığının dışında, burası -2147483648 ile 2147483647 arası bir değer alır "
           "(Integer)";
    QTest::newRow("the smallest Integer") << "-2147483648" << false << "";
    QTest::newRow("hexadecimal") << "0x1F" << false << "";
    QTest::newRow("binary of the grammar") << "#101" << false << notC;
    QTest::newRow("a name typed as a constant") << "abc" << false << notC;
    QTest::newRow("exponent") << "3e38" << true << "";
    QTest::newRow("exponent with a point and a capital E") << "1.5E-3" << true << "";
    QTest::newRow("negative with a negative exponent") << "-2e-5" << true << "";
    QTest::newRow("the largest Real") << "3.4028234e38" << true << "";
    // As the program shows the largest float: above FLT_MAX, nearer to it
    // than to any number beyond.
    QTest::newRow("the largest Real as shown") << "3.4028235e38" << true << "";
    QTest::newRow("the smallest Real as shown") << "1.4013e-45" << true << "";
    QTest::newRow("beyond the largest Real by more than half a step") << "3.4028236e38" << true << outsideReal;
    QTest::newRow("exponent where no Real is taken") << "1e5" << false << realOnly;
    QTest::newRow("beyond the Real range") << "1e39" << true << outsideReal;
    QTest::newRow("beyond the Real range, negative") << "-1e39" << true << outsideReal;
    QTest::newRow("too small for a Real") << "1e-50" << true << outsideReal;
    QTest::newRow("a point beyond the Real range")
        << QStringLiteral("4") + QString(39, QLatin1Char('0')) + QStringLiteral(".5") << true << outsideReal;
    QTest::newRow("beyond 64 bits") << "9223372036854775808" << true
                                    << "sabit 64 bitlik bir tam sayıya sığmıyor";
    QTest::newRow("the largest 64-bit number") << "9223372036854775807" << true << "";
    QTest::newRow("an exponent cut short") << "1e" << true << notC;
}

// A slot the templates write into names takes digits only.
void TestPreBuildPass::constantsInNamesAreDigits_data()
{
    QTest::addColumn<QString>("constant");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a number") << "12" << true;
    QTest::newRow("negative") << "-2147483648" << false;
    QTest::newRow("real") << "1.5" << false;
    QTest::newRow("hexadecimal") << "0x1F" << false;
}

void TestPreBuildPass::constantsInNamesAreDigits()
{
    QFETCH(QString, constant);
    QFETCH(bool, accepted);
    _cl_layer *page = p().page();
    p().operand("pv", "Integer");
    p().operand(constant, "Sbt");
    _cl_object *setup = p().place(page, 152, 0, 1, {constant, "pv"});
    p().rung(page, {setup});
    p().cl_vGen.cl_fPreBuildPass(2);
    QCOMPARE(p().cl_vGen.cl_fHasBuildErrors(), !accepted);
    if (!accepted) {
        QCOMPARE(p().findingTexts(),
                 QStringList{"Sayfa0 / satır 2 / PID kurulumu, \"PID no\": " + constant +
                             " bir C adının parçası olamaz!"});
        QCOMPARE(p().cl_vFindings.first().item, setup->cl_vItemNo);
        QCOMPARE(p().cl_vFindings.first().kind, 0);
    }
}

void TestPreBuildPass::constantsMustBeCConstants()
{
    QFETCH(QString, constant);
    QFETCH(bool, realTaken);
    QFETCH(QString, refusal);
    const bool accepted = refusal.isEmpty();
    if (realTaken)
        p().BuildProjectData::cl_vLibrary.cl_fEntry(ESIT)->cl_vOperandDefs[1].cl_vItemNames << "Real";
    _cl_layer *page = p().page();
    p().operand("i", "Integer");
    p().operand(constant, "Sbt");
    _cl_object *compare = p().place(page, ESIT, 0, 1, {"i", constant});
    p().rung(page, {compare});
    p().cl_vGen.cl_fPreBuildPass(2);

    QCOMPARE(p().cl_vGen.cl_fHasBuildErrors(), !accepted);
    if (!accepted) {
        QCOMPARE(p().cl_vFindings.size(), 1);
        const BuildProject::Finding &finding = p().cl_vFindings.first();
        // The finding names the object's page, row, command and slot.
        QCOMPARE(finding.text, "Sayfa0 / satır 2 / Eşit, \"B\": " + refusal + ": " + constant);
        QCOMPARE(finding.page, 0);
        QCOMPARE(finding.item, compare->cl_vItemNo);
        QCOMPARE(finding.kind, 0);
    } else {
        QVERIFY(p().cl_vFindings.isEmpty());
        QCOMPARE(page->cl_vProgramLines.at(1), "if (mem->var_Int.i == (" + constant + "))");
    }
}

// A constant time in a slot of the shipped timers, blinker or stable weight
// that the command could never count to is refused, read as C reads it.
void TestPreBuildPass::timesLongerThanTheCommandCountsAreRefused_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("longest"); // empty when accepted
    const QString steps = QStringLiteral("2147483647"), milliseconds = QStringLiteral("4294967295");
    QTest::newRow("on-delay timer, the largest count") << 22 << 1 << "2147483647" << "";
    QTest::newRow("on-delay timer, a step beyond") << 22 << 1 << "2147483648" << steps;
    QTest::newRow("off-delay timer in hexadecimal") << 23 << 1 << "0x80000000" << steps;
    QTest::newRow("pulse timer") << 24 << 1 << "3000000000" << steps;
    QTest::newRow("accumulating timer, 30 days in seconds") << 25 << 1 << "2592000" << "";
    QTest::newRow("accumulating timer beyond 32 bits") << 25 << 1 << "4294967296" << steps;
    QTest::newRow("leading zeros beyond, read as decimal") << 22 << 1 << "02147483648" << steps;
    QTest::newRow("leading zeros within, read as decimal") << 22 << 1 << "02147483647"
                                                           << "";
    QTest::newRow("what C would read as octal within, as decimal beyond")
        << 22 << 1 << "017777777777" << steps;
    QTest::newRow("a negative preset") << 22 << 1 << "-5" << "";
    QTest::newRow("blinker on time, the largest Double word") << 26 << 1 << "4294967295" << "";
    QTest::newRow("blinker off time beyond") << 26 << 2 << "4294967296" << milliseconds;
    QTest::newRow("stable weight time beyond") << 165 << 2 << "5000000000" << milliseconds;
    QTest::newRow("a counter's preset counts no time") << 27 << 1 << "3000000000" << "";
}

void TestPreBuildPass::timesLongerThanTheCommandCountsAreRefused()
{
    QFETCH(int, command);
    QFETCH(int, slot);
    QFETCH(QString, constant);
    QFETCH(QString, longest);
    BuildProject shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"));
    _cl_layer *page = shipped.page();
    shipped.operand(constant, "Sbt");
    QStringList operands;
    for (int s = 0; s < slot; ++s)
        operands << QString();
    operands << constant;
    _cl_object *object = shipped.place(page, command, 0, 1, operands);
    shipped.rung(page, {object});
    shipped.cl_vGen.cl_fPreBuildPass(2);

    const QString refusal = _cl_commandSlotCheck::cl_fSlotPlace(page, object, slot) +
                            QStringLiteral(": sabit süre en fazla %1 olabilir: %2").arg(longest, constant);
    QVERIFY(refusal.startsWith(QStringLiteral("Sayfa0 / satır ")));
    QStringList timeFindings;
    for (const BuildProject::Finding &finding : qAsConst(shipped.cl_vFindings))
        if (finding.text.contains(QStringLiteral("sabit süre")))
            timeFindings << finding.text;
    QVERIFY2(timeFindings == (longest.isEmpty() ? QStringList() : QStringList{refusal}),
             qPrintable(shipped.findingTexts().join(QLatin1String("; "))));
    if (!longest.isEmpty())
        QVERIFY(shipped.cl_vGen.cl_fHasBuildErrors());
}

// A whole number written with leading zeros means the decimal number it
// shows wherever it stands, however a stored project or a paste brought it:
// C would read "010" as the octal 8, and "-08" not at all. The build says so
// once for each such constant, at the first object that holds it, and goes
// on; the find list keeps the note after validation starts it afresh.
void TestPreBuildPass::leadingZerosAreReadAsDecimal_data()
{
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("noted");
    QTest::newRow("010 is ten") << "010"
                                << "10" << true;
    QTest::newRow("negative") << "-010"
                              << "-10" << true;
    QTest::newRow("a digit no octal number has") << "-08"
                                                 << "-8" << true;
    QTest::newRow("zeros alone") << "00"
                                 << "0" << true;
    QTest::newRow("zero") << "0"
                          << "0" << false;
    QTest::newRow("negative zero") << "-0"
                                   << "-0" << false;
    QTest::newRow("a point: C reads it as decimal") << "00.0"
                                                    << "00.0" << false;
    QTest::newRow("hexadecimal stays hexadecimal") << "0x10"
                                                   << "0x10" << false;
    QTest::newRow("a plain number") << "100"
                                    << "100" << false;
}

void TestPreBuildPass::leadingZerosAreReadAsDecimal()
{
    QFETCH(QString, constant);
    QFETCH(QString, written);
    QFETCH(bool, noted);
    _cl_layer *page = p().page();
    p().operand("i", "Integer");
    p().operand(constant, "Sbt");
    _cl_object *first = p().place(page, ESIT, 0, 1, {"i", constant});
    _cl_object *second = p().place(page, ESIT, 0, 2, {constant, "i"});
    p().rung(page, {first});
    p().rung(page, {second});
    p().cl_vGen.cl_fPreBuildPass(2);

    QVERIFY(!p().cl_vGen.cl_fHasBuildErrors());
    QCOMPARE(page->cl_vProgramLines.at(1), "if (mem->var_Int.i == (" + written + "))");
    QVERIFY2(page->cl_vProgramLines.contains("if ((" + written + ") == mem->var_Int.i)"),
             qPrintable(page->cl_vProgramLines.join(QLatin1Char('\n'))));
    const QString note = QStringLiteral("Sabit %1 artık ondalık okunuyor: %2").arg(constant, written);
    QCOMPARE(p().findingTexts(), noted ? QStringList{note} : QStringList());
    if (noted) {
        // It leads to the first object that holds the constant.
        QCOMPARE(p().cl_vFindings.first().page, 0);
        QCOMPARE(p().cl_vFindings.first().item, first->cl_vItemNo);
        QCOMPARE(p().cl_vFindings.first().kind, 0);
        p().cl_vGen.cl_fValidateProgram();
        QVERIFY2(p().findingTexts().count(note) == 1,
                 qPrintable(p().findingTexts().join(QLatin1String("; "))));
    }
}

// A constant also becomes part of names (a PID set-up's definitions): the
// names are those of the number, so "012" and "12" name one block.
void TestPreBuildPass::aNumberInNamesIsItsDecimal()
{
    _cl_layer *page = p().page();
    p().operand("pv", "Integer");
    p().operand("012", "Sbt");
    _cl_object *setup = p().place(page, 152, 0, 1, {"012", "pv"});
    p().rung(page, {setup});
    p().cl_vGen.cl_fPreBuildPass(2);
    QVERIFY(!p().cl_vGen.cl_fHasBuildErrors());
    const QString defines = p().cl_vGen.cl_vDefineCodeLines.join(QLatin1Char('\n'));
    QVERIFY2(defines.contains("#define def_12pid_ProsesOperand mem->var_Int.pv"), qPrintable(defines));
    QVERIFY2(!defines.contains("def_012"), qPrintable(defines));
}

// A label's number is a constant too: the jump to 010 reaches the label 10,
// in the check as in the C.
void TestPreBuildPass::aJumpFindsItsLabelByTheNumber()
{
    BuildProject shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"));
    _cl_layer *page = shipped.page();
    shipped.operand("010", "Sbt");
    shipped.operand("10", "Sbt");
    _cl_object *jump = shipped.place(page, 36, 0, 1, {"010"});
    _cl_object *label = shipped.place(page, 37, 0, 2, {"10"});
    shipped.rung(page, {jump});
    shipped.rung(page, {label});
    shipped.cl_vGen.cl_fPreBuildPass(2);
    QCOMPARE(shipped.findingTexts(), QStringList{"Sabit 010 artık ondalık okunuyor: 10"});
    QVERIFY(!shipped.cl_vGen.cl_fHasBuildErrors());
    const QString program = page->cl_vProgramLines.join(QLatin1Char('\n'));
    QVERIFY2(program.contains("goto kyb_etiket_10;") && program.contains("kyb_etiket_10: ;"),
             qPrintable(program));
}

void TestPreBuildPass::aWireBackIntoTheRungIsReported()
{
    _cl_layer *page = p().page();
    _cl_object *a = p().place(page, NO, 0, 1, {"a"});
    _cl_object *b = p().place(page, NO, 1, 1, {"b"});
    p().rail(page, a);
    p().wire(page, {a}, {b});
    // b's output leads back to a (a damaged page could hold this).
    const int back = page->cl_fFreeConnectorNumber();
    _cl_connector *wire = page->cl_fCreateConnector(back);
    wire->cl_fAddSource(b->cl_vItemNo);
    wire->cl_fAddTarget(a->cl_vItemNo);
    b->cl_vOutputConnector = back;

    p().cl_vGen.cl_fPreBuildPass(2);
    QCOMPARE(p().findingTexts(), QStringList({"Basamakta kendine dönen bağlantı var."}));
    QCOMPARE(page->cl_vProgramLines,
             QStringList({"", "if (mem->var_bit.a)", " {", "", "if (mem->var_bit.b)", " {", " }", " }", ""}));
}

void TestPreBuildPass::aRungPlacedByTheUser()
{
    // The user clicks three cells of a row and types the short names of two
    // contacts and a coil: placing joins each to its left neighbour (the
    // first to the rail), and the pass turns the rung into nested C.
    _cl_layer *page = p().page();
    p().cl_vShortNames = {{QStringLiteral("no"), NO}, {QStringLiteral("ou"), OUT}};
    PageView view(*page);
    const QStringList names{"no", "no", "ou"};
    for (int column = 0; column < names.size(); ++column) {
        view.click(QPointF(_cl_layer::cl_cFirstColumnX + 90 * column + 45, 215));
        view.keys(names.at(column));
    }
    QCOMPARE(page->cl_fObjectCount(), 3);
    const QStringList operands{"start", "ready", "motor"};
    for (int i = 0; i < 3; ++i)
        page->cl_fObject(i)->cl_fSetOperand(0, p().operand(operands.at(i)));

    p().cl_vGen.cl_fPreBuildPass(2);
    QVERIFY(!p().cl_vGen.cl_vEksikParametre);
    QCOMPARE(page->cl_vProgramLines,
             QStringList({"mem->var_bit.motor = 0;// out", "", "if (mem->var_bit.start)", " {", "",
                          "if (mem->var_bit.ready)", " {", "mem->var_bit.motor = 1;", " }", " }", ""}));
}

LUMERA_TEST_MAIN(TestPreBuildPass)

#include "tst_prebuildpass.moc"

// The C text of command objects: every placeholder rule over the fixture
// library, in both generation modes, with the error report of a missing
// operand and a replacement that contains its own placeholder.
#include "core/globalenv.h"
#include "core/operanddatadeger.h"
#include "ladder/scene/object.h"
#include "tests/ladder/scene/scenefixture.h"
#include "tests/support/testenvironment.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace lumera;
using namespace lumera::test;

namespace {

// An operand described in a table row: "name:type[:power-on[:array size]]",
// or "-" for an empty slot. "Start" is a Bit input with a system name.
struct OperandRow
{
    // The name cannot hold a colon, since parseRow splits the row text at every colon.
    QString name;
    QString type;
    QString powerOn;
    // The array size stays 0 when the row gives none.
    int arraySize = 0;
};

// Splits the row text at its colons and fills each field that is not given with its default, so
// "Start" becomes a Bit with power-on 0 and no array, and "Dizi:Word:0:12" a Word of 12 elements.
// A size that is not a number also reads as 0.
OperandRow parseRow(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    OperandRow row;
    row.name = parts.value(0);
    row.type = parts.value(1, QStringLiteral("Bit"));
    row.powerOn = parts.value(2, QStringLiteral("0"));
    row.arraySize = parts.value(3, QStringLiteral("0")).toInt();
    return row;
}

} // namespace

// Each test places one or two commands of the fixture library with make(), asks them for their
// text and compares it letter by letter. Error flags are read from the object and from the
// project's host.
class TestTemplates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void substitution_data();
    void substitution();
    void everyTemplateHasItsGetter();
    void temporaryVariable();
    void workValue_data();
    void workValue();
    void missingOperandIsReported();
    void emptyTemplateReportsNothing();
    void selfContainingReplacementEnds();
    void renamedOperandsAreWrittenUnderTheirNewName();
    void comboBeyondTheValuesUsesTheGroup();
    void comboNotFound();
    void subProgramCall();

private:
    // The default item number 57 is also the number the tests pass to cl_fCode, so it turns up in
    // generated names and in error reports.
    _cl_object *make(int commandIndex, const QStringList &operands, int itemNo = 57);

    // Declared before the page, so that it is destroyed after it.
    std::unique_ptr<SceneProject> cl_vProject;
    std::unique_ptr<_cl_layer> cl_vLayer;
};

// Runs before every test and before every data row, so no row sees the operands, groups or flags
// of another.
void TestTemplates::init()
{
    // The old page goes before the project it was made from is replaced.
    cl_vLayer.reset();
    cl_vProject = std::make_unique<SceneProject>();
    cl_vLayer = cl_vProject->newLayer();
    // The index is global and would outlive the project, so each test starts from the same value.
    cl_oGlobalEnv->cl_vLngIndex = 0;
}

// Creates the object, then fills its slots in list order. The x position follows from the item
// number: 57 gives 31.2 + 90 * 3 = 301.2 and 58 gives 391.2, so two objects of one test stand in
// different columns.
_cl_object *TestTemplates::make(int commandIndex, const QStringList &operands, int itemNo)
{
    _cl_object *object =
        cl_vLayer->cl_fCreateObject(commandIndex, QPointF(31.2 + 90 * (itemNo % 6), 50), itemNo);
    // Ends the whole run, so callers use the result without a null check.
    if (!object)
        qFatal("the test object could not be made");
    for (int slot = 0; slot < operands.size(); ++slot) {
        // The slot number still moves on, so "-" keeps the place of an empty operand.
        if (operands.at(slot) == QLatin1String("-"))
            continue;
        const OperandRow row = parseRow(operands.at(slot));
        _cl_operandDataDeger *operand = cl_vProject->operand(row.name, row.type);
        operand->cl_vPowerOnValue = row.powerOn;
        operand->cl_vArraySize = quint16(row.arraySize);
        // Only this name gets a system name; rows that need one must use "Start".
        if (row.name == QLatin1String("Start"))
            operand->cl_vSystemName = QStringLiteral("mem->IP[0]");
        object->cl_fSetOperand(slot, operand);
    }
    return object;
}

// The expected texts show two forms of a slot: its value, as in (Par1), and its plain name, as in
// [Par1]. The mode changes the way a variable's value is reached, never its plain name.
void TestTemplates::substitution_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");

    // All four arguments are filled in by one arg() call, so a percent sign inside one of them
    // would not be taken for a further place marker.
    const QString assign = QStringLiteral("x = %1; n = %2; y = %3; m = %4;");
    QTest::newRow("constant, mode 2") << 20 << QStringList{"100:Sbt", "Motor:Word"} << 2
                                      << assign.arg("(100)", "100", "mem->var_Word.Motor", "Motor");
    // Mode 1 reaches the variable through a pointer of its own name; the constant reads the same
    // as in mode 2.
    QTest::newRow("constant, mode 1")
        << 20 << QStringList{"100:Sbt", "Motor:Word"} << 1 << assign.arg("(100)", "100", "(*Motor)", "Motor");
    // The system name takes the place of the usual mem->var_ path in the value only; the name form
    // stays Start.
    QTest::newRow("input with a system name, mode 2")
        << 20 << QStringList{"5:Sbt", "Start"} << 2 << assign.arg("(5)", "5", "mem->IP[0]", "Start");
    QTest::newRow("input with a system name, mode 1")
        << 20 << QStringList{"5:Sbt", "Start"} << 1 << assign.arg("(5)", "5", "(*Start)", "Start");
    // Only the variable's value is empty; constants and names are still written.
    QTest::newRow("other modes leave values empty")
        << 20 << QStringList{"5:Sbt", "Motor:Word"} << 0 << assign.arg("(5)", "5", "", "Motor");
    // The value is the power-on value 1, without the parentheses a constant gets.
    QTest::newRow("check box") << 20 << QStringList{"Kutu:CheckBox:1", "Motor:Word"} << 2
                               << assign.arg("1", "Kutu", "mem->var_Word.Motor", "Motor");
    // The power-on value holds the name of the chosen item, and the text gets the value that
    // belongs to that item: B gives 20.
    QTest::newRow("combo by name") << 21 << QStringList{"Sec:Combo:B"} << 2 << QStringLiteral("c = 20;");
    // Alpha leads to the same 10 that the choice A gives in everyTemplateHasItsGetter.
    QTest::newRow("combo stored in another language")
        << 21 << QStringList{"Sec:Combo:Alpha"} << 2 << QStringLiteral("c = 10;");
    // In this command [Par0] is left as it stands, where command 20 would write the name.
    QTest::newRow("pointer slot, mode 2")
        << 24 << QStringList{"Level:Word"} << 2 << QStringLiteral("p = mem->var_Word.Level; q = [Par0];");
    // A system name gives no value here in mode 2, unlike in command 20.
    QTest::newRow("pointer slot with a system name, mode 2")
        << 24 << QStringList{"Start"} << 2 << QStringLiteral("p = ; q = [Par0];");
    QTest::newRow("pointer slot, mode 1")
        << 24 << QStringList{"Level:Word"} << 1 << QStringLiteral("p = (*Level); q = [Par0];");
    // Par1 of a kind-6 slot is replaced wherever the text holds it, inside (Par10)
    // too; {ParN1} does not hold it.
    QTest::newRow("element count, mode 2")
        << 23 << QStringList{"Dizi:Word:0:12", "-"} << 2
        << QStringLiteral("n = 12; v = (120); g = {ParN1}; d = mem->var_Word.Dizi;");
    // With no operand in the slot the count is 0, so (Par10) turns into (00), while (Par0) stays
    // in the text unfilled.
    QTest::newRow("element count of an empty slot, mode 2")
        << 23 << QStringList{"-", "-"} << 2 << QStringLiteral("n = 0; v = (00); g = {ParN1}; d = (Par0);");
}

// Compares the text only; the error flags have tests of their own below.
void TestTemplates::substitution()
{
    QFETCH(int, command);
    QFETCH(QStringList, operands);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    _cl_object *object = make(command, operands);
    QCOMPARE(object->cl_fCode(57, mode), expected);
}

// Command 1 has text for two getters only. The ten others must return nothing, which would show a
// getter that reads the template of another.
void TestTemplates::everyTemplateHasItsGetter()
{
    _cl_object *coil = make(1, {"Motor"});
    QCOMPARE(coil->cl_fCode(57, 2), QStringLiteral("mem->var_bit.Motor = 1;"));
    QCOMPARE(coil->cl_fNotCode(57, 2), QStringLiteral("mem->var_bit.Motor = 0;"));
    using Getter = QString (_cl_object::*)(int, int);
    const Getter empty[] = {&_cl_object::cl_fCodeWork,   &_cl_object::cl_fCodeBlokBas,
                            &_cl_object::cl_fBlokSonu,   &_cl_object::cl_fCodeMs,
                            &_cl_object::cl_fFnCode,     &_cl_object::cl_fFnInitCode,
                            &_cl_object::cl_fDefineCode, &_cl_object::cl_fMainLoopHeader,
                            &_cl_object::cl_fIfSonu,     &_cl_object::cl_fLadderSonu};
    for (Getter getter : empty)
        QCOMPARE((coil->*getter)(57, 2), QString());
    // Command 21 does have a work text, so an empty result above is not simply what cl_fCodeWork
    // gives for every command.
    _cl_object *choose = make(21, {"Sec:Combo:A"}, 58);
    QVERIFY((choose->*(&_cl_object::cl_fCodeWork))(57, 2).startsWith(QStringLiteral("c = 10;")));
}

// The 57 in the name is the item number. The 2 at its end is not the mode, as mode 1 writes the
// same name.
void TestTemplates::temporaryVariable()
{
    _cl_object *object = make(22, {"Level:Word"});
    QCOMPARE(object->cl_fCode(57, 2),
             QStringLiteral("t = mem->tempvar_57_2; n = tempvar_57_2; a = mem->var_Word.Level;"));
    QCOMPARE(object->cl_fCode(57, 1), QStringLiteral("t = tempvar_57_2; n = ; a = (*Level);"));
    QCOMPARE(object->cl_fCode(57, 0), QStringLiteral("t = ; n = ; a = ;"));

    auto &temps = cl_vProject->cl_vHost->cl_vTempVars;
    // Three generations, the first naming the variable twice, still leave a single record.
    QCOMPARE(int(temps.size()), 1);
    const _cl_operandDataDeger *record = temps.at(QStringLiteral("tempvar_57_2")).get();
    QCOMPARE(record->cl_vName, QStringLiteral("tempvar_57_2"));
    QCOMPARE(record->cl_vDataType, QStringLiteral("Word"));
    QVERIFY(record->cl_vHidden);
    QCOMPARE(record->cl_vPowerOnValue, QStringLiteral("7"));
    QVERIFY(record->cl_vRetentive);
    QCOMPARE(record->cl_vNoPowerOnReset, quint8(1));
    // A missing operand in the temporary or the element-count slot is no error.
    QVERIFY(!cl_vProject->cl_vHost->cl_vGenHata);
    QVERIFY(!object->cl_vHataVar);
}

// "{Work:name}" is the generator's work Bit of the name the operands fill
// in: one per operand, shared by every command that names it, and never one
// for two names (an element of an array and a name spelled like it).
void TestTemplates::workValue_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("shared");
    QTest::newRow("one operand") << "Motor" << "Motor" << true;
    QTest::newRow("two operands") << "Motor" << "Pompa" << false;
    // Writing the index as _i1 without marking real underscores would give both the same name.
    QTest::newRow("an element and a name spelled like it") << "A[1]" << "A_i1" << false;
    QTest::newRow("an underscore and an element") << "A_1" << "A[1]" << false;
    QTest::newRow("names with and without an underscore") << "AB" << "A_B" << false;
}

// Gives command 20 a template that uses the work Bit twice, then compares the names two objects
// get for it.
void TestTemplates::workValue()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, shared);
    // The library belongs to the project, which init replaces, so the changed template does not
    // reach other rows.
    cl_vProject->cl_vLibrary.cl_fEntry(20)->cl_vCode = QStringLiteral("{Work:[Par1]} = (Par0); w = {Work:[Par1]};");
    _cl_object *one = make(20, {"1:Sbt", first}, 57);
    _cl_object *two = make(20, {"0:Sbt", second}, 58);
    // The back reference \1 demands that both uses in one text have the same name.
    const QRegularExpression form(QStringLiteral("^mem->(kybw_\\w+) = \\((\\d)\\); w = mem->\\1;$"));
    const QRegularExpressionMatch a = form.match(one->cl_fCode(57, 2));
    const QRegularExpressionMatch b = form.match(two->cl_fCode(58, 2));
    QVERIFY2(a.hasMatch(), qPrintable(one->cl_fCode(57, 2)));
    QVERIFY2(b.hasMatch(), qPrintable(two->cl_fCode(58, 2)));
    // Checks both ways: equal names where sharing is expected, different ones everywhere else.
    QCOMPARE(a.captured(1) == b.captured(1), shared);
    // Mode 1 names the variable without the block.
    QCOMPARE(one->cl_fCode(57, 1), a.captured(1) + QStringLiteral(" = (1); w = ") + a.captured(1) + ";");

    // The generator declares each as a hidden Bit.
    const auto &temps = cl_vProject->cl_vHost->cl_vTempVars;
    QCOMPARE(int(temps.size()), shared ? 1 : 2);
    // In a shared row both names are the same, and the one record is looked at twice.
    for (const QString &name : {a.captured(1), b.captured(1)}) {
        QVERIFY2(temps.count(name) == 1, qPrintable(name));
        QCOMPARE(temps.at(name)->cl_vName, name);
        QCOMPARE(temps.at(name)->cl_vDataType, QStringLiteral("Bit"));
        QVERIFY(temps.at(name)->cl_vHidden);
    }
    QVERIFY(!cl_vProject->cl_vHost->cl_vGenHata);
}

void TestTemplates::missingOperandIsReported()
{
    _cl_object *object = make(20, {"5:Sbt", "-"});
    // The spy has to listen before the text is generated, because the report is sent during that
    // call.
    QSignalSpy spy(object, &_cl_object::cl_fSignalCompilerHataBuObjedevar);
    // Slot 1 is empty, so both of its placeholders stay in the text as they are.
    QCOMPARE(object->cl_fCode(57, 2), QStringLiteral("x = (5); n = 5; y = (Par1); m = [Par1];"));
    // Two placeholders lack their operand, yet the object reports once, with its item number.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 57);
    QVERIFY(object->cl_vHataVar);
    QVERIFY(cl_vProject->cl_vHost->cl_vGenHata);
}

void TestTemplates::emptyTemplateReportsNothing()
{
    _cl_object *object = make(20, {"-", "-"});
    QSignalSpy spy(object, &_cl_object::cl_fSignalCompilerHataBuObjedevar);
    // Both slots are empty, but the work text of this command is empty too and so asks for no
    // operand.
    QCOMPARE(object->cl_fCodeWork(57, 2), QString());
    QCOMPARE(spy.count(), 0);
    QVERIFY(!cl_vProject->cl_vHost->cl_vGenHata);
}

void TestTemplates::selfContainingReplacementEnds()
{
    // Names arrive unchecked by paste and import: one holding its own
    // placeholder is inserted once and left alone.
    _cl_object *object = make(20, {"[Par0]:Sbt", "(Par1):Sbt"});
    // A constant's value gets its own parentheses, hence ((Par1)) for y. Replacing until no
    // placeholder is left would never end here.
    QCOMPARE(object->cl_fCode(57, 2), QStringLiteral("x = ([Par0]); n = [Par0]; y = ((Par1)); m = (Par1);"));
}

void TestTemplates::renamedOperandsAreWrittenUnderTheirNewName()
{
    _cl_object *object = make(20, {"5:Sbt", "Motor:Word"});
    // The slot refers to the operand's record, so a rename after placing shows in the next
    // generation.
    cl_vProject->cl_vOperands->cl_fRenameOperand(object->cl_fOperand(1), QStringLiteral("Pompa"));
    QCOMPARE(object->cl_fCode(57, 2), QStringLiteral("x = (5); n = 5; y = mem->var_Word.Pompa; m = Pompa;"));
}

void TestTemplates::comboBeyondTheValuesUsesTheGroup()
{
    // A third choice without an item value names an operand group.
    _cl_object *object = make(21, {"Sec:Combo:Depo"});
    _cl_commandDef *entry = cl_vProject->cl_vLibrary.cl_fEntry(21);
    _cl_commandOperandDef &def = entry->cl_vOperandDefs[0];
    def.cl_vItemNames.append(QStringLiteral("Depo"));
    _cl_groupInfo group;
    group.cl_vFound = true;
    group.cl_vMemberCount = 4;
    group.cl_vVariableName = QStringLiteral("cl_vKumeNo2");
    group.cl_vSortFunctionName = QStringLiteral("bubble_sort_int");
    group.cl_vCTypeName = QStringLiteral("int ");
    cl_vProject->cl_vHost->cl_vGroups.insert(QStringLiteral("Depo"), group);
    // No item value belongs to the choice, so c stays empty, while the group's count, variable,
    // sort function and type fill the other places. The space after int comes from the type name
    // itself.
    QCOMPARE(object->cl_fCodeWork(57, 2),
             QStringLiteral("c = ; s(4,cl_vKumeNo2,bubble_sort_int,int ,4,cl_vKumeNo2,{Par0});"));
    // Has to be checked before the next generation, which sets the flag.
    QVERIFY(!cl_vProject->cl_vHost->cl_vGenHata);

    // Without group placeholders the same choice is a generation error.
    QCOMPARE(object->cl_fCode(57, 2), QStringLiteral("c = ;"));
    QVERIFY(cl_vProject->cl_vHost->cl_vGenHata);
}

void TestTemplates::comboNotFound()
{
    // The choice is neither an item name nor the name of a group.
    _cl_object *object = make(21, {"Sec:Combo:Nothing"});
    QSignalSpy spy(object, &_cl_object::cl_fSignalCompilerHataBuObjedevar);
    QCOMPARE(object->cl_fCode(57, 2), QStringLiteral("c = ;"));
    QVERIFY(cl_vProject->cl_vHost->cl_vGenHata);
    QCOMPARE(spy.count(), 0); // an error flag only, no error-list entry
}

// Generates the same call three times: with an unbound parameter, with a bound one, and for
// another page.
void TestTemplates::subProgramCall()
{
    _cl_operandManager *operands = cl_vProject->cl_vOperands;
    const QString key = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdef");
    cl_vProject->cl_vHost->cl_vSubPrograms.insert(QStringLiteral("Pompalar"), key);
    _cl_operandDataDeger *parameter = cl_vProject->operand("Hiz", "Word");
    // The owner key ties the parameter to the sub program entered above under the same key.
    parameter->cl_vOwner = key;
    parameter->cl_vParamKind = 0; // an input
    _cl_object *call = make(185, {"Secim:Combo:Alt2"});
    // The text of this operand selects the page that is called: 1 the one with the parameter, 0
    // the one tried last.
    call->cl_fOperand(0)->cl_vText = QStringLiteral("1");

    QSignalSpy spy(call, &_cl_object::cl_fSignalCompilerHataBuObjedevar);
    QCOMPARE(call->cl_fCode(57, 2), QStringLiteral("sub_call();"));
    QCOMPARE(spy.count(), 1); // the parameter is not bound yet

    cl_vProject->operand("Set", "Word");
    // value() would give a null pointer for an unknown number, so the group for item 57 must exist
    // by now; the test itself never inserts one.
    operands->cl_vParamBindings.value(57)->cl_vBindings[QStringLiteral("Hiz")].cl_vOperand =
        QStringLiteral("Set");
    const QString code = call->cl_fCode(57, 2);
    QVERIFY2(code.contains(QStringLiteral("sub_call();")), qPrintable(code));
    // An input must be handed over before the call runs.
    QVERIFY2(code.indexOf(QStringLiteral("Hiz")) < code.indexOf(QStringLiteral("sub_call")),
             qPrintable(code));
    // Still the one report from the first generation; the bound call adds none.
    QCOMPARE(spy.count(), 1);

    // A call whose page has no C name gets no copy lines and no error.
    call->cl_fOperand(0)->cl_vText = QStringLiteral("0");
    QCOMPARE(call->cl_fCode(57, 2), QStringLiteral("sub_call();"));
    QCOMPARE(spy.count(), 1);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
LUMERA_TEST_MAIN(TestTemplates)
#include "tst_templates.moc"

// The C text of single operands and the rewriting of typed C expressions in
// which operand names stand for their operands.
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "tests/support/testenvironment.h"

#include <memory>

using namespace lumera;

namespace {

// Checks how operands and typed expressions are turned into C text. The data-driven tests each
// build this fixture, a manager over its own slot array with a small set of named operands, and
// compare the manager's or the global environment's answer with a data row. A plain operand is
// expected as a mem->var_ member picked by its data type, and one with a system name as that text
// itself.
struct Project
{
    // Declared before the manager because members are built in this order and destroyed in
    // reverse: the slots must exist when the manager takes the pointer.
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};

    Project()
    {
        add("Speed", "Word");
        add("Level", "Real");
        add("Count", "Integer");
        add("Lamp", "Bit", "mem->QP[2]");
        add("Button", "Bit", "mem->IP[0]");
        add("5", "Sbt");
        add("Choice", "Combo");
        add("Arr", "Byte");
    }

    void add(const char *name, const char *type, const char *systemName = "")
    {
        // The returned record is filled in directly, so neither field passes through the manager's
        // own retype or copy functions.
        _cl_operandDataDeger *r = manager.cl_fGetOrCreateOperand(QString::fromLatin1(name));
        r->cl_vDataType = QString::fromLatin1(type);
        r->cl_vSystemName = QString::fromLatin1(systemName);
    }
};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data.
class TestOperandCExpression : public QObject
{
    Q_OBJECT

private slots:
    void operandExpressions_data();
    void operandExpressions();
    void nullOperandHasNoText();
    void expressionToC_data();
    void expressionToC();
};

void TestOperandCExpression::operandExpressions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("address");
    QTest::newRow("word") << "Speed"
                          << "mem->var_Word.Speed"
                          << "MEM_GETADDRHMI(var_Word.Speed)";
    // The member name follows the C side of the type, not always the operand's data type: Real
    // goes to var_float and Integer to var_Int.
    QTest::newRow("real") << "Level"
                          << "mem->var_float.Level"
                          << "MEM_GETADDRHMI(var_float.Level)";
    QTest::newRow("integer") << "Count"
                             << "mem->var_Int.Count"
                             << "MEM_GETADDRHMI(var_Int.Count)";
    // The system name wins over the Bit type. The address text drops mem-> and uses MEM_GETADDR in
    // place of MEM_GETADDRHMI.
    QTest::newRow("output point") << "Lamp"
                                  << "mem->QP[2]"
                                  << "MEM_GETADDR(QP[2])";
    QTest::newRow("input point") << "Button"
                                 << "mem->IP[0]"
                                 << "MEM_GETADDR(IP[0])";
    QTest::newRow("constant") << "5"
                              << ""
                              << "";
    QTest::newRow("combo") << "Choice"
                           << ""
                           << "";
}

void TestOperandCExpression::operandExpressions()
{
    QFETCH(QString, name);
    Project p;
    const _cl_operandDataDeger *r = p.manager.cl_fFindOperand(name);
    QVERIFY(r);
    // QTEST compares with the named column of the current row, so the expected text needs no
    // QFETCH.
    QTEST(cl_oGlobalEnv->cl_fOperandCExpression(r), "expression");
    QTEST(cl_oGlobalEnv->cl_fOperandAddressExpression(r), "address");
}

void TestOperandCExpression::nullOperandHasNoText()
{
    QCOMPARE(cl_oGlobalEnv->cl_fOperandCExpression(nullptr), QString());
    QCOMPARE(cl_oGlobalEnv->cl_fOperandAddressExpression(nullptr), QString());
}

void TestOperandCExpression::expressionToC_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("c");
    QTest::newRow("operand times two") << "Speed*2"
                                       << "mem->var_Word.Speed*2";
    // Names match as whole identifiers: Speed inside SpeedMax must not be replaced.
    QTest::newRow("longer identifier untouched") << "SpeedMax*2"
                                                 << "SpeedMax*2";
    QTest::newRow("prefix of a name untouched") << "Spee+1"
                                                << "Spee+1";
    QTest::newRow("comparison") << "Speed>=Count"
                                << "mem->var_Word.Speed>=mem->var_Int.Count";
    QTest::newRow("spaced comparison") << "Speed >= Count"
                                       << "mem->var_Word.Speed >= mem->var_Int.Count";
    QTest::newRow("tab becomes space") << "Speed\t+\tLevel"
                                       << "mem->var_Word.Speed + mem->var_float.Level";
    // Brackets, != and ; end a name just as spaces do, so both operands are found in an unspaced
    // statement.
    QTest::newRow("statement") << "if(Speed!=0){Lamp=1;}"
                               << "if(mem->var_Word.Speed!=0){mem->QP[2]=1;}";
    QTest::newRow("array index") << "Arr[Count]=Button;"
                                 << "mem->var_Byte.Arr[mem->var_Int.Count]=mem->IP[0];";
    QTest::newRow("keyword cut out") << "int x=(int)Level;"
                                     << "int x=(int)mem->var_float.Level;";
    QTest::newRow("constant operand stays") << "Speed=5;"
                                            << "mem->var_Word.Speed=5;";
    // Choice is replaced by nothing, while the constant 5 above keeps its text.
    QTest::newRow("combo operand vanishes") << "x=Choice;"
                                            << "x=;";
    QTest::newRow("lines") << "Speed=1;\nLevel=2;"
                           << "mem->var_Word.Speed=1;\nmem->var_float.Level=2;";
    QTest::newRow("case matters") << "speed*2"
                                  << "speed*2";
    QTest::newRow("empty") << ""
                           << "";
}

void TestOperandCExpression::expressionToC()
{
    QFETCH(QString, text);
    Project p;
    QTEST(p.manager.cl_fExpressionToC(text), "c");
}

LUMERA_TEST_MAIN(TestOperandCExpression)
#include "tst_operandcexpression.moc"

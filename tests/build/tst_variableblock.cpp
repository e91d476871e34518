// The variable block: its lines, the byte offsets it writes into the
// operands, its padding, the block length line and the retentive names.
#include "core/errorlist.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "tests/build/buildfixture.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

using namespace lumera;
using namespace lumera::test;

// Runs cl_fUpdateMainPLCDegiskenler on small projects and compares what it leaves behind: the
// generated member lines, the offset stored in each record and the length line. A test picks the
// CPU, adds operands in slot order, runs the update, then reads the results from the generator and
// the records. Expected offsets are absolute numbers, so they shift with the CPU's start offset
// and with a change to the size or order of any part before them. Array-name parsing is tested
// without a run, and the work variables' retentive names through their own sync call.
class TestVariableBlock : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so each row
    // starts with a new project. Operand pointers and references into the project must not outlive
    // the test that took them.
    void init() { cl_vProject = std::make_unique<BuildProject>(); }
    void cleanup() { cl_vProject.reset(); }

    void emptyProjectOnRlq();
    void mixedProjectOnRzv();
    void offsetsAndPadding_data();
    void offsetsAndPadding();
    void elementsTakeTheirBasesOffset_data();
    void elementsTakeTheirBasesOffset();
    void sameNameTwice();
    void operandsWithoutAMember();
    void namesThatAreNoCNames_data();
    void namesThatAreNoCNames();
    void generatedVariables();
    void arrayNames_data();
    void arrayNames();
    void retentiveNamesKeepTheirPlaces();
    void retentiveGeneratedVariables();

private:
    BuildProject &p() { return *cl_vProject; }
    // Makes the operand first and turns it into an array afterwards, so it has to be called before
    // the update run. The size is stored as quint16; a value above 65535 would wrap.
    _cl_operandDataDeger *array(const QString &name, const QString &type, int size)
    {
        _cl_operandDataDeger *operand = p().operand(name, type);
        operand->cl_vIsArray = true;
        operand->cl_vArraySize = quint16(size);
        return operand;
    }
    // The length line is expected as the first init line. value(0) yields a default string for an
    // empty list, so a run that wrote nothing fails the comparison instead of reading out of
    // range.
    QString memoryLength() const { return cl_vProject->cl_vGen.cl_vFnInitLines.value(0); }
    std::unique_ptr<BuildProject> cl_vProject;
};

// Even without operands the block is not empty. On this CPU Integers would start at 136, and four
// fixed bytes follow the Integer part, which gives 136 + 4 = 140.
void TestVariableBlock::emptyProjectOnRlq()
{
    p().cpu(1);
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();
    QCOMPARE(asLines(p().cl_vGen.cl_vPlcVarLines), golden("variableblock_empty_cpu1.txt"));
    QCOMPARE(p().cl_vGen.cl_vFnInitLines, QStringList({"plcif.MemLen  =140;"}));
}

// One operand for each of several parts plus a work variable. Integers fill 1128 to 1143 (a, then
// three elements of arr), four fixed bytes follow, b sits at 1148, w at 1152 and r at 1156. r ends
// at 1160, four padding bytes lead to 1164, and the one-byte kybfn1 makes 1165.
void TestVariableBlock::mixedProjectOnRzv()
{
    p().cpu(0);
    p().operand("a", "Integer");
    array("arr", "Integer", 3);
    p().operand("b", "Bit");
    p().operand("w", "Word");
    p().operand("r", "Real");
    p().cl_vGen.cl_fDeclareGeneratedVariable("kybfn1", "Bit");
    // A leftover line put in before the run; the update has to clear this list, which is checked
    // below.
    p().cl_vGen.cl_vModuleDeclLines << "left by the module map";
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();

    QCOMPARE(asLines(p().cl_vGen.cl_vPlcVarLines), golden("variableblock_cpu0.txt"));
    QCOMPARE(memoryLength(), QStringLiteral("plcif.MemLen  =1165;"));
    QVERIFY(p().cl_vGen.cl_vModuleDeclLines.isEmpty());
    // QMap iterates in key order, not in the order written here. That does no harm, since each
    // offset is looked up by name.
    const QMap<QString, int> offsets{{"a", 1128}, {"arr", 1132}, {"b", 1148}, {"w", 1152}, {"r", 1156}};
    for (auto it = offsets.cbegin(); it != offsets.cend(); ++it)
        QCOMPARE(p().cl_vGen.cl_fOperandByteOffset(it.key()), it.value());
}

void TestVariableBlock::offsetsAndPadding_data()
{
    // Operands as "name:type", in slot order; the offsets expected of them;
    // the padding names of the block; the block length.
    QTest::addColumn<int>("cpu");
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QStringList>("padding");
    QTest::addColumn<int>("length");

    // Both ends are included: pads(0, 2) gives three names. The numbers run on from one part to
    // the next, so the last number also tells how many padding bytes the whole block has.
    const auto pads = [](int from, int to) {
        QStringList names;
        for (int k = from; k <= to; ++k)
            names << QStringLiteral("unsigned char dummydeg_kyb_%1;").arg(k);
        return names;
    };
    // The Bit starts at 1132, not at 1128 where Integers begin, because the four fixed bytes come
    // first. One byte plus three of padding ends at 1136.
    QTest::newRow("one Bit") << 0 << QStringList({"b:Bit"}) << QList<int>({1132}) << pads(0, 2) << 1136;
    QTest::newRow("Bit then Byte") << 0 << QStringList({"b:Bit", "y:Byte"}) << QList<int>({1132, 1136})
                                   << pads(0, 5) << 1140;
    // A part that already ends on a multiple of four still gets four padding bytes, not none: the
    // Bytes end at 1136 and the length is 1140.
    QTest::newRow("four Bytes end on a multiple of four")
        << 0 << QStringList({"y0:Byte", "y1:Byte", "y2:Byte", "y3:Byte"})
        << QList<int>({1132, 1133, 1134, 1135}) << pads(0, 3) << 1140;
    // The Integer part gets no padding of its own: 136 and 140, then the fixed four bytes from 144
    // to 147, so the length is 148.
    QTest::newRow("Integers need no padding")
        << 1 << QStringList({"i:Integer", "j:Integer"}) << QList<int>({136, 140}) << QStringList() << 148;
    // Each of the two parts is padded by a full four bytes: 140 + 4 + 4 = 148 for the Real, then
    // 148 + 4 + 4 = 156. That makes eight padding names.
    QTest::newRow("Double word and Real")
        << 2 << QStringList({"d:Double word", "f:Real"}) << QList<int>({140, 148}) << pads(0, 7) << 156;
    // The offsets are listed in slot order, so they fall here. In the block b comes first at 140
    // with three padding bytes, then w at 144 with two, then f at 148 with four: nine in all.
    QTest::newRow("parts in type order, not slot order") << 1 << QStringList({"f:Real", "w:Word", "b:Bit"})
                                                         << QList<int>({148, 144, 140}) << pads(0, 8) << 156;
    QTest::newRow("no CPU has no images")
        << -1 << QStringList({"b:Bit"}) << QList<int>({12}) << pads(0, 2) << 16;
}

void TestVariableBlock::offsetsAndPadding()
{
    QFETCH(int, cpu);
    QFETCH(QStringList, operands);
    QFETCH(QList<int>, offsets);
    QFETCH(QStringList, padding);
    QFETCH(int, length);
    // A cpu of -1 means that no CPU is chosen at all; the block then starts much lower, with the
    // Bit at 12.
    if (cpu >= 0)
        p().cpu(cpu);
    QList<_cl_operandDataDeger *> records;
    // Splits at the first colon only, so type names with a blank such as "Double word" stay whole.
    // The records keep the order of the row, which is what pairs them with the expected offsets.
    for (const QString &entry : operands)
        records << p().operand(entry.section(':', 0, 0), entry.section(':', 1));
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();

    for (int i = 0; i < records.size(); ++i)
        QCOMPARE(records.at(i)->cl_vBlockOffset, offsets.at(i));
    // Collects the padding lines in block order. They are compared as whole strings, so a wrong
    // number, a gap in the numbering or an added line feed would fail.
    QStringList found;
    for (const QString &line : p().cl_vGen.cl_vPlcVarLines)
        if (line.contains("dummydeg_kyb_"))
            found << line;
    QCOMPARE(found, padding);
    QCOMPARE(memoryLength(), QStringLiteral("plcif.MemLen  =%1;").arg(length));
}

void TestVariableBlock::elementsTakeTheirBasesOffset_data()
{
    QTest::addColumn<bool>("elementFirst");
    QTest::newRow("base in an earlier slot") << false;
    QTest::newRow("element in an earlier slot") << true;
}

// Checks that the element's offset is worked out from its base after the base has been placed:
// 1132 + 2 * 4 = 1140. With the element in the earlier slot, the base has no offset yet when the
// slots are walked in order.
void TestVariableBlock::elementsTakeTheirBasesOffset()
{
    // An Integer array of five takes 20 bytes; its element [2] lies 8 bytes
    // in and is no member of its own, wherever its slot is.
    QFETCH(bool, elementFirst);
    p().cpu(0);
    _cl_operandDataDeger *element = elementFirst ? p().operand("x[2]", "Integer") : nullptr;
    _cl_operandDataDeger *before = p().operand("first", "Integer");
    _cl_operandDataDeger *base = array("x", "Integer", 5);
    if (!elementFirst)
        element = p().operand("x[2]", "Integer");
    _cl_operandDataDeger *after = p().operand("after", "Integer");
    // What an earlier build left must not matter.
    base->cl_vBlockOffset = 7;
    element->cl_vBlockOffset = 3;

    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();
    QCOMPARE(before->cl_vBlockOffset, 1128);
    QCOMPARE(base->cl_vBlockOffset, 1132);
    // x takes 1132 to 1151, so the next Integer is at 1152. It ends at 1156, and the fixed four
    // bytes give the length 1160; a member for x[2] would have moved both.
    QCOMPARE(after->cl_vBlockOffset, 1152);
    QCOMPARE(element->cl_vBlockOffset, 1140);
    const QStringList &lines = p().cl_vGen.cl_vPlcVarLines;
    // contains compares whole list entries, so the line feed is part of the expected text. The
    // scalar and padding lines compared in other tests have none.
    QVERIFY(lines.contains("int x[5];\n"));
    for (const QString &line : lines)
        QVERIFY2(!line.contains("x[2]"), qPrintable(line));
    QCOMPARE(memoryLength(), QStringLiteral("plcif.MemLen  =1160;"));

    // A second run gives the same offsets.
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();
    QCOMPARE(element->cl_vBlockOffset, 1140);
}

// Two records with one name both get a member and an offset of their own. A lookup by name returns
// the first slot's offset, and an unknown name gives 0, so 0 cannot be told from a missing
// operand.
void TestVariableBlock::sameNameTwice()
{
    p().cpu(1);
    _cl_operandDataDeger *first = p().operand("n", "Word");
    _cl_operandDataDeger *second = p().operand("m", "Word");
    // Renamed after creation, so that two separate records in different slots carry the name n.
    second->cl_vName = QStringLiteral("n");
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();
    QCOMPARE(p().cl_vGen.cl_vPlcVarLines.count("unsigned short n;"), 2);
    QCOMPARE(first->cl_vBlockOffset, 140);
    QCOMPARE(second->cl_vBlockOffset, 142);
    QCOMPARE(p().cl_vGen.cl_fOperandByteOffset("n"), 140);
    QCOMPARE(p().cl_vGen.cl_fOperandByteOffset("none"), 0);
}

// The offsets are preset to values the run would not assign here, so any write to them shows. The
// lines must equal those of an empty project, and no finding may appear: the constant's name "5"
// starts with a digit, yet it is not checked as a C name.
void TestVariableBlock::operandsWithoutAMember()
{
    // I/O points (a fixed place), constants, choices, check boxes and
    // nameless records are no members; they keep their offsets.
    p().cpu(1);
    _cl_operandDataDeger *input = p().operand("in0", "Bit");
    input->cl_vHwOffset = 3;
    input->cl_vSystemName = QStringLiteral("mem->IP[3]");
    input->cl_vBlockOffset = 3;
    _cl_operandDataDeger *constant = p().operand("5", "Sbt");
    _cl_operandDataDeger *choice = p().operand("secim", "Combo");
    _cl_operandDataDeger *box = p().operand("kutu", "CheckBox");
    _cl_operandDataDeger *nameless = p().operand("tmp", "Bit");
    nameless->cl_vName = QStringLiteral("");
    for (_cl_operandDataDeger *operand : {constant, choice, box, nameless})
        operand->cl_vBlockOffset = 77;

    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();
    QCOMPARE(input->cl_vBlockOffset, 3);
    for (_cl_operandDataDeger *operand : {constant, choice, box, nameless})
        QCOMPARE(operand->cl_vBlockOffset, 77);
    QCOMPARE(asLines(p().cl_vGen.cl_vPlcVarLines), golden("variableblock_empty_cpu1.txt"));
    QVERIFY(p().cl_vFindings.isEmpty());
}

void TestVariableBlock::namesThatAreNoCNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("isArray");
    QTest::newRow("a C keyword") << "int"
                                 << "Integer" << false;
    QTest::newRow("starts with a digit") << "2nd"
                                         << "Bit" << false;
    QTest::newRow("a blank") << "motor 1"
                             << "Word" << false;
    QTest::newRow("an operator") << "a+b"
                                 << "Real" << false;
    QTest::newRow("an array named by a keyword") << "for"
                                                 << "Integer" << true;
}

// A name that cannot be a C identifier gets a finding and no member, while the valid operand in
// the next slot is still placed. The bad operand's offset stays 0.
void TestVariableBlock::namesThatAreNoCNames()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, isArray);
    p().cpu(1);
    _cl_operandDataDeger *bad = isArray ? array(name, type, 4) : p().operand(name, type);
    _cl_operandDataDeger *good = p().operand("good", type);
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();

    // Looks for the name as a declaration would end, with ";" for a scalar or "[" for an array, so
    // that a short name like "int" does not match the type of another member.
    for (const QString &line : p().cl_vGen.cl_vPlcVarLines)
        QVERIFY2(!line.contains(" " + name + ";") && !line.contains(" " + name + "["), qPrintable(line));
    QCOMPARE(p().findingTexts(), QStringList({"Operand adı C'de kullanılamaz: " + name}));
    // It leads to the operand's name in the operand table.
    QCOMPARE(p().cl_vFindings.first().kind, int(_cl_errorList::KindOperandCell));
    // item is used as a slot index below, so a negative one has to fail here first.
    QVERIFY(p().cl_vFindings.first().item >= 0);
    QCOMPARE(p().cl_vOperands->cl_vSlots[p().cl_vFindings.first().item], bad);
    QVERIFY(p().cl_vGen.cl_fHasBuildErrors());
    QCOMPARE(bad->cl_vBlockOffset, 0);
    QVERIFY(good->cl_vBlockOffset > 0);
}

// Declaring returns the text by which generated code reaches the variable, "mem->" plus the name.
// Declaring the name again returns the same text and ignores the new type, so the first caller's
// type and settings stay.
void TestVariableBlock::generatedVariables()
{
    p().cpu(1);
    _cl_codeGenerator &gen = p().cl_vGen;
    QCOMPARE(gen.cl_fDeclareGeneratedVariable("pidPureOut3", "Integer"), QStringLiteral("mem->pidPureOut3"));
    QCOMPARE(gen.cl_fDeclareGeneratedVariable("pidAktifElde3", "Bit"), QStringLiteral("mem->pidAktifElde3"));
    // A second declaration keeps the first record.
    gen.cl_vGeneratedVariables.at("pidPureOut3")->cl_vPowerOnValue = QStringLiteral("9");
    QCOMPARE(gen.cl_fDeclareGeneratedVariable("pidPureOut3", "Real"), QStringLiteral("mem->pidPureOut3"));
    const _cl_operandDataDeger *kept = gen.cl_vGeneratedVariables.at("pidPureOut3").get();
    QCOMPARE(kept->cl_vDataType, QStringLiteral("Integer"));
    QCOMPARE(kept->cl_vPowerOnValue, QStringLiteral("9"));
    QVERIFY(kept->cl_vHidden);
    gen.cl_fDeclareGeneratedVariable("aSabit", "Sbt");

    gen.cl_fUpdateMainPLCDegiskenler();
    const QStringList &lines = gen.cl_vPlcVarLines;
    // After the typed parts, in name order, each ending in a line feed; the
    // constant is left out.
    QCOMPARE(lines.mid(lines.size() - 3),
             QStringList({"unsigned char pidAktifElde3;\n", "int pidPureOut3;\n", "\n"}));
    // The block without work variables ends at 140; the Bit adds one byte and the Integer four,
    // with no padding between them.
    QCOMPARE(memoryLength(), QStringLiteral("plcif.MemLen  =145;"));
}

void TestVariableBlock::arrayNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("index");
    QTest::newRow("element") << "x[2]"
                             << "x" << 2;
    QTest::newRow("no bracket") << "x"
                                << "" << -1;
    QTest::newRow("index is a name") << "x[i]"
                                     << "x" << -1;
    QTest::newRow("two brackets") << "x[1][2]"
                                  << "" << -1;
    QTest::newRow("no closing bracket") << "x[2"
                                        << "x" << -1;
    // Only the pieces are counted, not what follows the closing bracket.
    QTest::newRow("text after the bracket") << "x[2]y"
                                            << "x" << 2;
    QTest::newRow("two closing brackets") << "x[2]]"
                                          << "x" << -1;
}

// An index of -1 means that no usable element number was found. The base can still be found in
// that case, as for "x[i]" and "x[2", so the two results have to be checked separately.
void TestVariableBlock::arrayNames()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QFETCH(int, index);
    QCOMPARE(_cl_codeGenerator::cl_fArrayBaseName(name), base);
    QCOMPARE(_cl_codeGenerator::cl_fArrayElementIndex(name), index);
}

// A name's position in the list must not move while its operand stays retentive. "_bos_" marks a
// free place, so removing b leaves a gap that d fills and c stays third.
void TestVariableBlock::retentiveNamesKeepTheirPlaces()
{
    p().cpu(0);
    _cl_operandDataDeger *a = p().operand("a", "Integer");
    _cl_operandDataDeger *b = p().operand("b", "Integer");
    _cl_operandDataDeger *c = p().operand("c", "Integer");
    for (_cl_operandDataDeger *operand : {a, b, c})
        operand->cl_vRetentive = true;
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();
    // A reference to the project's own list, so each later run shows through it without fetching
    // it again.
    QStringList &names = p().cl_vOperands->cl_vRetentiveNames;
    QCOMPARE(names, QStringList({"a", "b", "c"}));

    // b stops being retentive: its place is freed, c keeps its place; a new
    // retentive operand takes the free place.
    b->cl_vRetentive = false;
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();
    QCOMPARE(names, QStringList({"a", "_bos_", "c"}));
    p().operand("d", "Integer")->cl_vRetentive = true;
    p().cl_vGen.cl_fUpdateMainPLCDegiskenler();
    QCOMPARE(names, QStringList({"a", "d", "c"}));
}

void TestVariableBlock::retentiveGeneratedVariables()
{
    // A retentive work variable takes a free place, else joins the list while
    // the CPU's limit allows; one that is no longer retentive gives its
    // place back.
    p().cpu(1);
    QStringList &names = p().cl_vOperands->cl_vRetentiveNames;
    // Fills 49 places, one below the limit of 50 that this CPU has. Of the two retentive work
    // variables only the first can be appended.
    for (int i = 0; i < 49; ++i)
        names << QStringLiteral("r%1").arg(i);
    _cl_codeGenerator &gen = p().cl_vGen;
    gen.cl_fDeclareGeneratedVariable("tempvar_1_3", "Bit");
    gen.cl_fDeclareGeneratedVariable("tempvar_2_3", "Bit");
    gen.cl_vGeneratedVariables.at("tempvar_1_3")->cl_vRetentive = true;
    gen.cl_vGeneratedVariables.at("tempvar_2_3")->cl_vRetentive = true;
    gen.cl_fSyncGeneratedRetentive();
    QCOMPARE(names.size(), 50);
    QCOMPARE(names.last(), QStringLiteral("tempvar_1_3"));
    QVERIFY(!names.contains("tempvar_2_3"));

    // Frees a place in the middle. The list is still at its limit, so the variable refused before
    // can only get in by reusing place 3.
    names[3] = QStringLiteral("_bos_");
    gen.cl_fSyncGeneratedRetentive();
    QCOMPARE(names.at(3), QStringLiteral("tempvar_2_3"));
    gen.cl_vGeneratedVariables.at("tempvar_1_3")->cl_vRetentive = false;
    gen.cl_fSyncGeneratedRetentive();
    // Giving up the last place leaves the marker there; the list does not shrink and keeps its 50
    // entries.
    QCOMPARE(names.last(), QStringLiteral("_bos_"));
    QCOMPARE(names.size(), 50);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it; without that the meta-object code would be missing at link time.
LUMERA_TEST_MAIN(TestVariableBlock)

#include "tst_variableblock.moc"

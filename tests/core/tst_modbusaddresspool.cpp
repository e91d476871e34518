// The three Modbus address pools of an operand manager and the manager
// operations that hand an operand to the pool of its type.
#include "core/operandmanager.h"
#include "tests/support/testenvironment.h"

#include <memory>

using namespace lumera;

namespace {

// The pools as the manager makes them, by name.
_cl_modbusAddressPool makePool(const QString &which)
{
    if (which == QLatin1String("bit"))
        return _cl_modbusAddressPool(1, 1, 1025);
    if (which == QLatin1String("word"))
        return _cl_modbusAddressPool(1, 40001, 41025);
    return _cl_modbusAddressPool(2, 42001, 44050);
}

// The system name is what makes an operand an input here; without it the pools treat the operand
// as an output. The caller owns the operand while the pools store bare pointers, so it has to live
// as long as the pool uses its entry.
std::unique_ptr<_cl_operandDataDeger> makeOperand(const QString &name, bool input = false)
{
    auto r = std::make_unique<_cl_operandDataDeger>();
    r->cl_vName = name;
    if (input)
        r->cl_vSystemName = QStringLiteral("mem->IP[3]");
    return r;
}

} // namespace

// The tests share no state: each one builds its own pool or manager, so their order does not
// matter.
class TestModbusAddressPool : public QObject
{
    Q_OBJECT

private slots:
    void validity_data();
    void validity();
    void freeAddresses_data();
    void freeAddresses();
    void nextFreeOnlyLooks();
    void takenAndOperandAt();
    void reserve();
    void tryAssign_data();
    void tryAssign();
    void enterAndRelease();
    void managerPicksThePoolOfTheType_data();
    void managerPicksThePoolOfTheType();
    void valuelessTypesHaveNoPool_data();
    void valuelessTypesHaveNoPool();
    void operandAtModbusText_data();
    void operandAtModbusText();
};

void TestModbusAddressPool::validity_data()
{
    QTest::addColumn<QString>("pool");
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dword low") << "dword" << false << 42001 << true;
    // 42001 + 1024 * 2 = 44049 is the last address on the step; 44050 lies within the range but
    // between two steps.
    QTest::newRow("dword last odd") << "dword" << false << 44049 << true;
    QTest::newRow("dword even") << "dword" << false << 42002 << false;
    QTest::newRow("dword high is even") << "dword" << false << 44050 << false;
    QTest::newRow("dword above") << "dword" << false << 44051 << false;
    QTest::newRow("dword below") << "dword" << false << 41999 << false;
    QTest::newRow("bit low") << "bit" << false << 1 << true;
    QTest::newRow("bit high") << "bit" << false << 1025 << true;
    QTest::newRow("bit above") << "bit" << false << 1026 << false;
    QTest::newRow("bit zero") << "bit" << false << 0 << false;
    // Input addresses lie 10000 above those of the outputs: 1 to 1025 becomes 10001 to 11025. The
    // two ranges do not mix, so an input is refused at 1 and an output at 10001.
    QTest::newRow("bit input 10001") << "bit" << true << 10001 << true;
    QTest::newRow("bit input 11025") << "bit" << true << 11025 << true;
    QTest::newRow("bit input 11026") << "bit" << true << 11026 << false;
    QTest::newRow("bit input 1") << "bit" << true << 1 << false;
    QTest::newRow("bit output 10001") << "bit" << false << 10001 << false;
    QTest::newRow("word low") << "word" << false << 40001 << true;
    QTest::newRow("word high") << "word" << false << 41025 << true;
    QTest::newRow("word 41026") << "word" << false << 41026 << false;
    QTest::newRow("word input 50001") << "word" << true << 50001 << true;
}

void TestModbusAddressPool::validity()
{
    QFETCH(QString, pool);
    QFETCH(bool, input);
    QFETCH(int, address);
    _cl_modbusAddressPool p = makePool(pool);
    const auto operand = makeOperand(QStringLiteral("X"), input);
    QTEST(p.cl_fIsValid(operand.get(), address), "valid");
    // The validity test leaves behind which kind of operand it saw. This is read before the call
    // with null below, so that it belongs to the call above.
    QCOMPARE(p.cl_vLastWasInput, input);
    QVERIFY(!p.cl_fIsValid(nullptr, address));
}

void TestModbusAddressPool::freeAddresses_data()
{
    QTest::addColumn<QString>("pool");
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("takenFrom"); // addresses takenFrom..takenTo (pool step) already held
    QTest::addColumn<int>("takenTo");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // A range from 0 to -1 makes the filling loop run zero times, so the pool starts empty. In the
    // result columns -1 means that no address was found.
    QTest::newRow("dword empty") << "dword" << false << 0 << -1 << 42001 << 42003;
    QTest::newRow("bit empty") << "bit" << false << 0 << -1 << 1 << 2;
    QTest::newRow("word empty") << "word" << false << 0 << -1 << 40001 << 40002;
    QTest::newRow("bit input empty") << "bit" << true << 0 << -1 << 10001 << 10002;
    // Word and double word inputs get no address from the search even when the pool is empty,
    // although a word input at 50001 counts as valid.
    QTest::newRow("word input never") << "word" << true << 0 << -1 << -1 << -1;
    QTest::newRow("dword input never") << "dword" << true << 0 << -1 << -1 << -1;
    QTest::newRow("bit gap after taken") << "bit" << false << 1 << 2 << 3 << 4;
    // The high end is valid but never handed out.
    QTest::newRow("bit near full") << "bit" << false << 1 << 1023 << 1024 << -1;
    QTest::newRow("word near full") << "word" << false << 40001 << 41023 << 41024 << -1;
    // The step is 2, so the holder has the odd addresses up to 44047 and 44049 is the last one
    // given out. The next step, 44051, is past the range.
    QTest::newRow("dword near full") << "dword" << false << 42001 << 44047 << 44049 << -1;
    // Inputs end where the pool's range ends: never an address the pool refuses.
    QTest::newRow("bit input near full") << "bit" << true << 10001 << 11023 << 11024 << -1;
}

void TestModbusAddressPool::freeAddresses()
{
    QFETCH(QString, pool);
    QFETCH(bool, input);
    QFETCH(int, takenFrom);
    QFETCH(int, takenTo);
    _cl_modbusAddressPool p = makePool(pool);
    const auto holder = makeOperand(QStringLiteral("Holder"), input);
    // cl_fEnter writes the entry without testing it, which makes it fit for filling the pool.
    // Going by the pool's own step keeps the held addresses on those the search visits.
    for (int a = takenFrom; a <= takenTo; a += p.cl_vStep)
        p.cl_fEnter(holder.get(), a);
    // The names differ from each other and from the holder's, so the three operands count as
    // separate owners.
    const auto firstOperand = makeOperand(QStringLiteral("First"), input);
    const auto secondOperand = makeOperand(QStringLiteral("Second"), input);

    // The call also enters the operand at the address it finds. That is why the same call for the
    // second operand moves on to the next address.
    QTEST(p.cl_fFirstFree(firstOperand.get()), "first");
    QTEST(p.cl_fFirstFree(secondOperand.get()), "second");
    QFETCH(int, first);
    QFETCH(int, second);
    // Inputs and outputs are held in separate maps, so the entries must be looked up in the one
    // that fits the operand.
    QMap<int, _cl_operandDataDeger *> &map = input ? p.cl_vInputMap : p.cl_vOutputMap;
    if (first != -1) {
        QCOMPARE(map.value(first), firstOperand.get());
        QVERIFY(p.cl_fIsValid(firstOperand.get(), first));
    }
    if (second != -1)
        QCOMPARE(map.value(second), secondOperand.get());
    // A search without a result must not leave an entry under the -1 it returns.
    QVERIFY(!map.contains(-1));
}

// cl_fNextFree gives the same answer twice and leaves the map empty, while cl_fFirstFree takes the
// address it returns. After that the search gives 42003 even to A itself: its own entry at 42001
// counts as occupied here, unlike in cl_fIsTaken.
void TestModbusAddressPool::nextFreeOnlyLooks()
{
    _cl_modbusAddressPool p = makePool(QStringLiteral("dword"));
    const auto a = makeOperand(QStringLiteral("A"));
    QCOMPARE(p.cl_fNextFree(a.get()), 42001);
    QCOMPARE(p.cl_fNextFree(a.get()), 42001);
    QVERIFY(p.cl_vOutputMap.isEmpty());
    QCOMPARE(p.cl_fFirstFree(a.get()), 42001);
    QCOMPARE(p.cl_fNextFree(a.get()), 42003);
    QCOMPARE(p.cl_fNextFree(nullptr), -1);
    QCOMPARE(p.cl_fFirstFree(nullptr), -1);
}

// An address is taken for an operand when one of another name holds it in the map of the same
// kind. The comparison goes by name and not by pointer, as the second operand called A shows.
void TestModbusAddressPool::takenAndOperandAt()
{
    _cl_modbusAddressPool p = makePool(QStringLiteral("bit"));
    const auto a = makeOperand(QStringLiteral("A"));
    const auto sameName = makeOperand(QStringLiteral("A"));
    const auto b = makeOperand(QStringLiteral("B"));
    const auto in = makeOperand(QStringLiteral("In"), true);
    p.cl_fEnter(a.get(), 5);
    p.cl_fEnter(in.get(), 10005);
    QVERIFY(p.cl_fIsTaken(b.get(), 5));
    QVERIFY(!p.cl_fIsTaken(a.get(), 5));
    QVERIFY(!p.cl_fIsTaken(sameName.get(), 5)); // held under the same name
    QVERIFY(!p.cl_fIsTaken(b.get(), 6));
    QVERIFY(!p.cl_fIsTaken(in.get(), 5)); // inputs have a map of their own
    // The temporary operand lives until the end of this statement. That is enough because the call
    // only asks and enters nothing.
    QVERIFY(p.cl_fIsTaken(makeOperand(QStringLiteral("In2"), true).get(), 10005));
    // This lookup gets no operand that would tell inputs from outputs, so both maps are searched:
    // 5 is found among the outputs and 10005 among the inputs.
    QCOMPARE(p.cl_fOperandAt(5), a.get());
    QCOMPARE(p.cl_fOperandAt(10005), in.get());
    QVERIFY(!p.cl_fOperandAt(6));
    // The outputs win when both maps hold the address.
    p.cl_fEnter(b.get(), 10005);
    QCOMPARE(p.cl_fOperandAt(10005), b.get());
}

// A reservation succeeds only while the address has no entry. The holder is refused a second time
// as well, so repeating a reservation is not harmless to a caller that checks the result.
void TestModbusAddressPool::reserve()
{
    _cl_modbusAddressPool p = makePool(QStringLiteral("word"));
    const auto a = makeOperand(QStringLiteral("A"));
    const auto b = makeOperand(QStringLiteral("B"));
    QVERIFY(p.cl_fReserve(a.get(), 40010));
    QVERIFY(!p.cl_fReserve(b.get(), 40010));
    QVERIFY(!p.cl_fReserve(a.get(), 40010));
    QCOMPARE(p.cl_vOutputMap.value(40010), a.get());
    QVERIFY(p.cl_fReserve(b.get(), 99999)); // no validity test
    QVERIFY(!p.cl_fReserve(nullptr, 1));
}

// The operand under test sits at 40010, if it has an entry at all, and another one holds 40030.
// Staying at the same address counts as success, but an operand without an entry is refused: this
// call moves an entry and does not create the first one.
void TestModbusAddressPool::tryAssign_data()
{
    QTest::addColumn<bool>("hasEntry");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("moved");
    QTest::newRow("moves") << true << 40020 << true;
    QTest::newRow("same address") << true << 40010 << true;
    QTest::newRow("no entry yet") << false << 40020 << false;
    QTest::newRow("invalid address") << true << 39999 << false;
    QTest::newRow("taken by another") << true << 40030 << false;
}

void TestModbusAddressPool::tryAssign()
{
    QFETCH(bool, hasEntry);
    QFETCH(int, to);
    QFETCH(bool, moved);
    _cl_modbusAddressPool p = makePool(QStringLiteral("word"));
    const auto a = makeOperand(QStringLiteral("A"));
    const auto other = makeOperand(QStringLiteral("Other"));
    p.cl_fEnter(other.get(), 40030);
    if (hasEntry)
        p.cl_fEnter(a.get(), 40010);
    // A copy of the map, to show that a refused move changes nothing: the old entry must still be
    // there afterwards.
    const auto before = p.cl_vOutputMap;
    QCOMPARE(p.cl_fTryAssign(a.get(), to), moved);
    if (moved) {
        QCOMPARE(p.cl_vOutputMap.value(to), a.get());
        // Two entries are the other operand and the moved one. A third would mean that the old
        // address was not given up.
        QCOMPARE(p.cl_vOutputMap.size(), 2);
        // QMap::key returns the lowest key holding the value, so an entry left at 40010 would be
        // found before 40020.
        QCOMPARE(p.cl_vOutputMap.key(a.get()), to);
    } else {
        QCOMPARE(p.cl_vOutputMap, before);
    }
}

// Entering B at 7 pushes A out of that address, so releasing A must remove its entry at 2000 and
// leave 7 to B. The release goes by holder, needs no address, and covers the input map too.
void TestModbusAddressPool::enterAndRelease()
{
    _cl_modbusAddressPool p = makePool(QStringLiteral("bit"));
    const auto a = makeOperand(QStringLiteral("A"));
    const auto b = makeOperand(QStringLiteral("B"));
    const auto in = makeOperand(QStringLiteral("In"), true);
    p.cl_fEnter(a.get(), 7);
    p.cl_fEnter(b.get(), 7); // replaces, no test
    QCOMPARE(p.cl_vOutputMap.value(7), b.get());
    p.cl_fEnter(a.get(), 2000); // no validity test either
    p.cl_fEnter(in.get(), 10002);
    p.cl_fReleaseAll(a.get());
    QVERIFY(!p.cl_vOutputMap.contains(2000));
    QCOMPARE(p.cl_vOutputMap.value(7), b.get());
    p.cl_fReleaseAll(in.get());
    QVERIFY(p.cl_vInputMap.isEmpty());
    // There is no result to compare; the call just has to return when given null.
    p.cl_fReleaseAll(nullptr);
}

// Six types share three pools: Byte uses the bit pool with Bit, and Integer and Real use the
// double word pool with Double word. The first free address shows which pool was chosen.
void TestModbusAddressPool::managerPicksThePoolOfTheType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("first");
    QTest::newRow("Bit") << "Bit" << 1;
    QTest::newRow("Byte") << "Byte" << 1;
    QTest::newRow("Word") << "Word" << 40001;
    QTest::newRow("Double word") << "Double word" << 42001;
    QTest::newRow("Integer") << "Integer" << 42001;
    QTest::newRow("Real") << "Real" << 42001;
}

void TestModbusAddressPool::managerPicksThePoolOfTheType()
{
    QFETCH(QString, type);
    QFETCH(int, first);
    // The manager works on an array supplied from outside. It is declared before the manager
    // because locals are destroyed in reverse order, so the array outlives it.
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray(new _cl_operandDataDeger *[cl_vOperandSlotCount]);
    _cl_operandManager m(slotArray.get());
    _cl_operandDataDeger *a = m.cl_fGetOrCreateOperand(QStringLiteral("A"));
    _cl_operandDataDeger *b = m.cl_fGetOrCreateOperand(QStringLiteral("B"));
    // The type has to be set before the first address call, since the manager picks the pool by
    // it.
    a->cl_vDataType = type;
    b->cl_vDataType = type;
    // The order matters: the first call only looks, the second takes the address. The other way
    // round the results would differ.
    QCOMPARE(m.cl_fNextFreeModbusAddress(a), first);
    QCOMPARE(m.cl_fFirstFreeModbusAddress(a), first);
    QVERIFY(m.cl_fIsModbusAddressValid(a, first));
    QVERIFY(m.cl_fIsModbusAddressTaken(b, first));
    QVERIFY(!m.cl_fIsModbusAddressTaken(a, first));
    // B is passed only to select the pool by its type; the answer is the operand that holds the
    // address, here A.
    QCOMPARE(m.cl_fOperandAtModbusAddress(b, first), a);
    QCOMPARE(a->cl_vModbusAddress, -1); // the caller stores the address

    const int later = first + 20; // same parity: valid in every pool
    // The move gives up the first address, which is what lets B reserve it below. For an Integer,
    // A goes from 42001 to 42021.
    QVERIFY(m.cl_fTryAssignModbusAddress(a, later));
    QCOMPARE(m.cl_fOperandAtModbusAddress(b, later), a);
    QVERIFY(!m.cl_fOperandAtModbusAddress(b, first));
    QVERIFY(m.cl_fReserveModbusAddress(b, first));
    QVERIFY(!m.cl_fReserveModbusAddress(a, first));
    // Releases B alone; A keeps its entry at the later address, so the pool is not empty at the
    // end.
    m.cl_fFreeModbusAddressesOf(b);
    QVERIFY(!m.cl_fOperandAtModbusAddress(b, first));
    m.cl_fEnterModbusAddress(b, first);
    QCOMPARE(m.cl_fOperandAtModbusAddress(a, first), b);

    // Only the pool of the type was touched.
    int filled = 0;
    for (const _cl_modbusAddressPool *pool : {&m.cl_oBitPool, &m.cl_oWordPool, &m.cl_oDWordPool})
        filled += pool->cl_vOutputMap.isEmpty() ? 0 : 1;
    QCOMPARE(filled, 1);
}

void TestModbusAddressPool::valuelessTypesHaveNoPool_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("Sbt") << "Sbt";
    QTest::newRow("Combo") << "Combo";
    QTest::newRow("CheckBox") << "CheckBox";
    // The empty type stands for no operand at all: the test below then leaves the pointer null.
    QTest::newRow("null operand") << "";
}

// Address 1 would be valid for an output of the bit pool, so the refusals come from the type or
// the null pointer. Searches answer -1 and the other queries false or null.
void TestModbusAddressPool::valuelessTypesHaveNoPool()
{
    QFETCH(QString, type);
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray(new _cl_operandDataDeger *[cl_vOperandSlotCount]);
    _cl_operandManager m(slotArray.get());
    _cl_operandDataDeger *a = nullptr;
    if (!type.isEmpty()) {
        a = m.cl_fGetOrCreateOperand(QStringLiteral("A"));
        a->cl_vDataType = type;
    }
    QVERIFY(!m.cl_fIsModbusAddressValid(a, 1));
    QVERIFY(!m.cl_fIsModbusAddressTaken(a, 1));
    QVERIFY(!m.cl_fOperandAtModbusAddress(a, 1));
    QVERIFY(!m.cl_fTryAssignModbusAddress(a, 1));
    QCOMPARE(m.cl_fFirstFreeModbusAddress(a), -1);
    QCOMPARE(m.cl_fNextFreeModbusAddress(a), -1);
    QVERIFY(!m.cl_fReserveModbusAddress(a, 1));
    // These two calls return nothing to check, so the loop afterwards looks into both maps of all
    // three pools to show that no entry was made.
    m.cl_fEnterModbusAddress(a, 1);
    m.cl_fFreeModbusAddressesOf(a);
    for (const _cl_modbusAddressPool *pool : {&m.cl_oBitPool, &m.cl_oWordPool, &m.cl_oDWordPool})
        QVERIFY(pool->cl_vOutputMap.isEmpty() && pool->cl_vInputMap.isEmpty());
}

void TestModbusAddressPool::operandAtModbusText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // A Real is reported 3000 above its stored address: 42005 becomes 45005. The Integer at 42007
    // comes from the same address range but keeps its number, so the type decides.
    QTest::newRow("real gets its own window") << "42005"
                                              << "45005";
    QTest::newRow("word") << "40010"
                          << "40010";
    QTest::newRow("integer") << "42007"
                             << "42007";
    // A number without an operand, a text that is no number and an empty text all give an empty
    // result.
    QTest::newRow("no operand there") << "40011"
                                      << "";
    QTest::newRow("not a number") << "abc"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestModbusAddressPool::operandAtModbusText()
{
    QFETCH(QString, text);
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray(new _cl_operandDataDeger *[cl_vOperandSlotCount]);
    _cl_operandManager m(slotArray.get());
    const struct
    {
        const char *name, *type;
        int address;
    } rows[] = {{"R", "Real", 42005}, {"W", "Word", 40010}, {"I", "Integer", 42007}};
    // The operands get their type and address as plain fields, and nothing is entered into a pool.
    // The lookup therefore has to work from the address stored in the operand, not from the pool
    // maps.
    for (const auto &row : rows) {
        _cl_operandDataDeger *r = m.cl_fGetOrCreateOperand(QString::fromLatin1(row.name));
        r->cl_vDataType = QString::fromLatin1(row.type);
        r->cl_vModbusAddress = row.address;
    }
    QTEST(m.cl_fOperandAtModbusText(text), "result");
}

LUMERA_TEST_MAIN(TestModbusAddressPool)
#include "tst_modbusaddresspool.moc"

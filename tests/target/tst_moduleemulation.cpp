// The binary interface exercised: each sample module's flat image runs in an
// emulated Cortex-M3 the way the firmware drives it (app_main with a load
// offset, app_init, app_proc, app_exit), against fake driver and library
// tables, and the words it leaves in the mailbox, in plcif and in the
// firmware calls are checked against the contract.

#include "tests/peers/moduleemulator/elffile.h"
#include "tests/peers/moduleemulator/moduleemulator.h"
#include "tests/support/testenvironment.h"

#include <QtEndian>

#include <cstring>
#include <memory>

using namespace lumera::test;

namespace {

// app_main writes four words from here, so the mailbox takes 16 bytes and ends at 0x2001F010,
// where the driver table begins. No module variable may reach this address.
constexpr quint32 cl_cMailbox = 0x2001F000u;
constexpr quint32 cl_cDriverTable = 0x2001F010u;
constexpr quint32 cl_cLibraryTable = 0x2001F030u;
constexpr quint32 cl_cScratch = 0x2001E000u; // RAM no module uses
// Written into words before a call. A word that still holds this pattern afterwards was never
// touched by the module, which a zero in fresh RAM would not show.
constexpr quint32 cl_cJunk = 0xDEADBEEFu;
// Table numbers as the emulator records them in cl_vTable and takes them in cl_fSetOpenResult.
constexpr int cl_cDriver = 0;
constexpr int cl_cLibrary = 1;

// A module loaded into the emulator at its load offset.
class LoadedModule
{
public:
    // Symbols come from the ELF file, the bytes that run come from the flat image, and the
    // emulator holds the memory both are checked against.
    _cl_elfFile elf;
    QByteArray image;
    _cl_moduleEmulator emulator;
    // Distance from the link address to the load address. Addresses in code and constants shift by
    // it, while RAM addresses stay as linked.
    quint32 offset = 0;
    quint32 blockSize = 0; // size of plcvar

    // Gives the linked address, without the load offset. For a function the Thumb bit is already
    // set in it.
    quint32 symbol(const char *name) const { return elf.cl_fAddress(QString::fromLatin1(name)); }
    quint32 word(quint32 address) const { return emulator.cl_fReadWord(address); }
    quint32 symbolWord(const char *name, int index = 0) const
    {
        // The index counts 32-bit words, so index 83 of SI reads the word 332 bytes into it.
        return word(symbol(name) + 4 * quint32(index));
    }
    quint8 byte(quint32 address) const { return quint8(emulator.cl_fRead(address, 1).at(0)); }
    bool setByte(quint32 address, quint8 value)
    {
        return emulator.cl_fWrite(address, QByteArray(1, char(value)));
    }

    // Calls a function of the loaded copy, as the firmware does.
    bool call(const char *name, const QVector<quint32> &arguments = {}, quint32 *result = nullptr)
    {
        // The offset turns the linked address into that of the loaded copy: the controller's
        // app_main, linked at 0x08010031, is called at 0x08030031 when the offset is 0x20000.
        return emulator.cl_fCall(symbol(name) + offset, arguments, result);
    }
    bool blockIs(quint8 value) const
    {
        // plcvar is in RAM, so no offset is added. The whole block is compared, and a single
        // differing byte makes this false.
        return emulator.cl_fRead(symbol("plcvar"), int(blockSize)) == QByteArray(int(blockSize), char(value));
    }
};

QString samplesFolder()
{
    // Relative to the test program, so the result does not depend on the working directory.
    return QCoreApplication::applicationDirPath() + "/compiler/samples/";
}

// Loads a sample like the firmware's loader: the image at its load offset,
// then .data and .bss set up from the ABI table's bounds when there is one.
std::unique_ptr<LoadedModule> loadModule(const QString &name, quint32 offset)
{
    auto module = std::make_unique<LoadedModule>();
    module->offset = offset;
    QFile bin(samplesFolder() + name + ".bin");
    // The ELF file has to be loaded before any symbol is looked up below. Every failure in this
    // function ends in a null pointer, which the tests catch with QVERIFY(module) before they use
    // it.
    if (!module->elf.cl_fLoad(samplesFolder() + name + ".elf") || !bin.open(QIODevice::ReadOnly) ||
        !module->emulator.cl_fIsReady())
        return nullptr;
    module->image = bin.readAll();
    module->blockSize = module->elf.cl_fSymbol("plcvar")->cl_vSize;
    // The image is linked to start at _sstart; the emulator gets that address and the offset
    // separately.
    if (!module->emulator.cl_fLoadImage(module->image, module->symbol("_sstart"), offset))
        return nullptr;
    // Of the two samples only the controller module has an ABI table. For the panel module .data
    // and .bss stay as the emulator has them until app_main runs.
    if (name == "ladder") {
        // Reads word number index of the table that opens the image. Word 0 is app_main, word 2
        // the load address of .data, and words 3 to 5 are its start, its end and the end of .bss.
        const auto abi = [&](int index) {
            return qFromLittleEndian<quint32>(module->image.constData() + 4 * index);
        };
        const quint32 dataStart = abi(3), dataEnd = abi(4), bssEnd = abi(5);
        // The order start, end, end of .bss must hold before the sizes below are computed, because
        // an unsigned difference would otherwise wrap to a huge length.
        if (abi(0) != module->symbol("app_main") || dataEnd < dataStart || bssEnd < dataEnd)
            return nullptr;
        module->emulator.cl_fWrite(dataStart, module->emulator.cl_fRead(abi(2), int(dataEnd - dataStart)));
        // Clearing starts at the end of .data and not at the start of .bss, so padding between the
        // two is zeroed as well.
        module->emulator.cl_fWrite(dataEnd, QByteArray(int(bssEnd - dataEnd), '\0'));
    }
    return module;
}

// A firmware call as text, with as many control words as the expectation
// names, so that lists of calls compare readably.
QString callText(int table, int slot, qint32 arg0, qint32 arg1, const QVector<quint32> &params)
{
    // Handles and codes are printed in decimal and control words in hexadecimal: a control with
    // code 34 on handle 110 and the words 2, 1, 115200, 0, 8, 1 becomes "drv ioctl(110, 34) [2 1
    // 1c200 0 8 1]".
    QStringList words;
    for (quint32 word : params)
        words << QString::number(word, 16);
    // Slots 0, 1 and 4 are the ones the tests expect. A call through another slot prints as
    // "slot?" and so never equals an expected line. The second argument of a close is printed as 0
    // further down, which keeps whatever was recorded there out of the comparison.
    const char *slotName = slot == 0 ? "open" : slot == 1 ? "close" : slot == 4 ? "ioctl" : "slot?";
    return QStringLiteral("%1 %2(%3, %4) [%5]")
        .arg(table == cl_cDriver ? "drv" : "lib", slotName)
        .arg(arg0)
        .arg(slot == 1 ? 0 : arg1)
        .arg(words.join(' '));
}

// One firmware call a test expects. The length of params also decides how many recorded control
// words are compared, so words beyond it go unchecked.
struct Expected
{
    int table;
    int slot;
    qint32 arg0;
    qint32 arg1;
    QVector<quint32> params;
};

// Turns recorded calls into text, each cut to the number of words its expectation at the same
// position has. Calls past the end of the expectation are still listed, without words, so a
// surplus call makes the two lists differ in length.
QStringList texts(const QVector<_cl_firmwareCall> &calls, const QVector<Expected> &expected)
{
    QStringList out;
    for (int i = 0; i < calls.size(); ++i) {
        const _cl_firmwareCall &call = calls[i];
        const int words = i < expected.size() ? expected[i].params.size() : 0;
        out << callText(call.cl_vTable, call.cl_vSlot, call.cl_vArg0, call.cl_vArg1,
                        call.cl_vParams.mid(0, words));
    }
    return out;
}

// Uses the same formatter as the recorded calls, so equal calls give equal lines and a failed
// QCOMPARE shows the first differing call as readable text.
QStringList texts(const QVector<Expected> &expected)
{
    QStringList out;
    for (const Expected &call : expected)
        out << callText(call.table, call.slot, call.arg0, call.arg1, call.params);
    return out;
}

// Builds the expected open of a driver or library number. The expectations below count on the
// emulator answering with 100 plus the number for drivers and 200 plus the number for libraries:
// driver 10 becomes handle 110, library 1 handle 201.
Expected open(int table, qint32 id)
{
    return {table, 0, id, 0, {}};
}

Expected close(int table, qint32 handle)
{
    return {table, 1, handle, 0, {}};
}

Expected ioctl(int table, qint32 handle, qint32 code, const QVector<quint32> &params)
{
    return {table, 4, handle, code, params};
}

// Copies bit patterns, four bytes a value, with no conversion, so fractions and signs arrive
// unchanged.
QByteArray floatsBytes(const QVector<float> &values)
{
    QByteArray bytes(values.size() * 4, '\0');
    std::memcpy(bytes.data(), values.constData(), size_t(bytes.size()));
    return bytes;
}

} // namespace

// Each test loads a module of its own, so no memory, handle or recorded call passes from one test
// or data row to the next. Tests of the life cycle call app_main first, because it stores the
// table pointers and the load offset; the sorting and Mem_Set tests skip it, as those functions
// work on their arguments alone.
class TestModuleEmulation : public QObject
{
    Q_OBJECT

private slots:
    void entryPublishesTheModule_data();
    void entryPublishesTheModule();
    void initialisedDataReachesRam_data();
    void initialisedDataReachesRam();
    void controllerInitHandsOverItsAreas_data();
    void controllerInitHandsOverItsAreas();
    void failedOpensSkipTheirControls();
    void controllerCycleForcesInputsAndRunsPowerOnOnce();
    void exitClosesEverythingAndClearsTheBlock_data();
    void exitClosesEverythingAndClearsTheBlock();
    void hooksAndModuleMap();
    void sorting_data();
    void sorting();
    void memSet_data();
    void memSet();
    void panelInitHandsOverItsTables();
    void panelTables();
};

void TestModuleEmulation::entryPublishesTheModule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("offset");
    // Six rows, two modules at three offsets. At offset 0 linked and loaded addresses are the
    // same, so only the other two offsets can show an address that lacks the offset or wrongly has
    // it.
    for (const char *name : {"ladder", "panelmod"})
        for (quint32 offset : {0x0u, 0x20000u, 0x100000u})
            QTest::addRow("%s at +0x%x", name, offset) << QString::fromLatin1(name) << offset;
}

void TestModuleEmulation::entryPublishesTheModule()
{
    QFETCH(QString, name);
    QFETCH(quint32, offset);
    auto module = loadModule(name, offset);
    QVERIFY(module);
    LoadedModule &m = *module;

    // Whatever RAM held before must not survive.
    const quint32 plcvar = m.symbol("plcvar");
    const quint32 plcif = m.symbol("plcif");
    QVERIFY(m.emulator.cl_fWrite(plcvar, QByteArray(int(m.blockSize), char(0xA5))));
    // 56 bytes are the fourteen words of the controller's plcif; the panel's has nine.
    QVERIFY(m.emulator.cl_fWrite(plcif, QByteArray(56, char(0xEE))));
    for (quint32 i = 0; i < 4; ++i)
        m.emulator.cl_fWriteWord(cl_cMailbox + 4 * i, cl_cJunk);
    // app_main must replace this with its argument. At offset 0 the expected value is 0, which
    // untouched RAM could also hold, hence the junk.
    m.emulator.cl_fWriteWord(m.symbol("app_entry_point"), cl_cJunk);

    QVERIFY2(m.call("app_main", {offset}), qPrintable(m.emulator.cl_fError()));

    // Entry points carry the load offset; plcif is a RAM address.
    QCOMPARE(m.word(cl_cMailbox + 0), m.symbol("app_init") + offset);
    QCOMPARE(m.word(cl_cMailbox + 4), m.symbol("app_exit") + offset);
    QCOMPARE(m.word(cl_cMailbox + 8), m.symbol("app_proc") + offset);
    QCOMPARE(m.word(cl_cMailbox + 12), plcif);
    // Bit 0 marks Thumb code. A Cortex-M3 faults on a branch through a pointer with this bit
    // clear, and the offsets are even, so adding them keeps it.
    QVERIFY(m.word(cl_cMailbox) & 1u);
    QCOMPARE(m.symbolWord("drvif"), cl_cDriverTable);
    QCOMPARE(m.symbolWord("libif"), cl_cLibraryTable);
    QCOMPARE(m.symbolWord("app_entry_point"), offset);
    // The block was filled with 0xA5 above, so zeros here are app_main's own work.
    QVERIFY(m.blockIs(0));

    // The words of plcif in order. RAM addresses appear as linked, and of the code and constant
    // addresses only the two hook functions at the end carry the offset; _abi_start does not. The
    // words that are 0 here include some that app_init fills in later.
    QVector<quint32> expected;
    if (name == "ladder") {
        expected = {plcvar + 280,
                    plcvar + 280,
                    plcvar,
                    plcvar,
                    m.symbol("IP_prev"),
                    m.symbol("IP_filt"),
                    m.symbol("SI"),
                    m.symbol("SB"),
                    plcvar,
                    0,
                    0,
                    m.symbol("_abi_start"),
                    m.symbol("SetFromPowerOn") + offset,
                    m.symbol("ReadFromFlash") + offset};
    } else {
        expected = {plcvar + 32,
                    plcvar,
                    m.symbol("IP_prev"),
                    m.symbol("IP_filt"),
                    m.symbol("SI"),
                    m.symbol("SB"),
                    plcvar,
                    0,
                    0};
        QCOMPARE(m.symbolWord("appif"), cl_cMailbox);
    }
    // Compared word by word so that a failure names the index of the wrong word.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(m.word(plcif + 4 * quint32(i)) == expected[i],
                 qPrintable(QStringLiteral("plcif word %1").arg(i)));
    // app_main only sets up memory; the first driver or library call belongs to app_init.
    QVERIFY(m.emulator.cl_vCalls.isEmpty());
}

void TestModuleEmulation::initialisedDataReachesRam_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("offset");
    for (const char *name : {"ladder", "panelmod"})
        for (quint32 offset : {0x0u, 0x20000u})
            QTest::addRow("%s at +0x%x", name, offset) << QString::fromLatin1(name) << offset;
}

// The image carries the initial values of .data; app_main puts them into RAM
// whatever RAM held, so the module's initialised variables start right also
// under a loader that leaves .data alone (a panel module has no ABI table to
// tell one where it is).
void TestModuleEmulation::initialisedDataReachesRam()
{
    QFETCH(QString, name);
    QFETCH(quint32, offset);
    auto module = loadModule(name, offset);
    QVERIFY(module);
    LoadedModule &m = *module;
    const quint32 dataStart = m.symbol("_data_start");
    const quint32 dataSize = m.symbol("_data_end") - dataStart;
    const quint32 loadAddress = m.symbol("_data_loadaddr");
    QVERIFY(dataSize >= 16);
    // The image must end with the initial values of .data. Only then does the slice taken next
    // hold all of them.
    QCOMPARE(quint32(m.image.size()), loadAddress - m.symbol("_sstart") + dataSize);
    const QByteArray initial = m.image.mid(int(loadAddress - m.symbol("_sstart")), int(dataSize));
    // Checks one known default inside the slice before the slice serves as the expected content of
    // RAM.
    QCOMPARE(qFromLittleEndian<quint32>(initial.constData() + (m.symbol("si_default_values") - dataStart)),
             502u);
    // For the controller, loadModule has already copied .data into RAM. Overwriting it here is
    // what makes the copy done by app_main itself visible.
    QVERIFY(m.emulator.cl_fWrite(dataStart, QByteArray(int(dataSize), char(0xA5))));

    QVERIFY2(m.call("app_main", {offset}), qPrintable(m.emulator.cl_fError()));
    QCOMPARE(m.emulator.cl_fRead(dataStart, int(dataSize)), initial);

    // What the module does with them: the SI defaults come from .data.
    QVERIFY2(m.call("app_init"), qPrintable(m.emulator.cl_fError()));
    // SI words 14 to 17, bytes 56 to 71, receive the four defaults from app_init.
    const quint32 si = m.symbol("SI");
    const QVector<quint32> defaults{m.word(si + 14 * 4), m.word(si + 15 * 4), m.word(si + 16 * 4),
                                    m.word(si + 17 * 4)};
    QCOMPARE(defaults, (QVector<quint32>{502, 10000, 1000, 1000}));
}

void TestModuleEmulation::controllerInitHandsOverItsAreas_data()
{
    // The second row moves the code by 0x20000 bytes, so function and table pointers in the calls
    // must differ from the linked ones while RAM pointers must not.
    QTest::addColumn<quint32>("offset");
    QTest::newRow("loaded at its link address") << 0x0u;
    QTest::newRow("loaded 128 KiB further") << 0x20000u;
}

void TestModuleEmulation::controllerInitHandsOverItsAreas()
{
    QFETCH(quint32, offset);
    auto module = loadModule("ladder", offset);
    QVERIFY(module);
    LoadedModule &m = *module;
    QVERIFY(m.call("app_main", {offset}));
    quint32 result = 0;
    QVERIFY2(m.call("app_init", {}, &result), qPrintable(m.emulator.cl_fError()));
    QCOMPARE(result, 1u);

    const quint32 plcvar = m.symbol("plcvar");
    const QVector<_cl_firmwareCall> &calls = m.emulator.cl_vCalls;
    // Checked before calls 11 and 12 are indexed below, since an index past the end of the vector
    // is not allowed.
    QCOMPARE(calls.size(), 16);
    // The math library gets three pointers to doubles per code: distinct,
    // aligned for doubles, in module RAM.
    const QVector<quint32> mathFirst = calls[11].cl_vParams.mid(0, 3);
    const QVector<quint32> mathSecond = calls[12].cl_vParams.mid(0, 3);
    const QVector<quint32> mathPointers = mathFirst + mathSecond;
    for (quint32 pointer : mathPointers) {
        QVERIFY(pointer % 8 == 0);
        QVERIFY(pointer >= 0x20008000u && pointer < m.symbol("_bss_end"));
        // A count of exactly one for each of the six pointers means that none is shared, neither
        // within a code nor between the two.
        QCOMPARE(mathPointers.count(pointer), 1);
    }

    // The order matters as much as the values: each open comes before the controls on its handle.
    // Areas in plcvar, IP_prev and IP_filt are passed as linked, whereas the callback and the
    // empty page, object, device and tag tables are passed with the offset and, for the tables, a
    // count of 0.
    const QVector<Expected> expected{
        open(cl_cDriver, 0),
        ioctl(
            cl_cDriver, 100, 0,
            {plcvar, m.symbol("IP_prev"), m.symbol("IP_filt"), 6, m.symbol("event_din_onchanged") + offset}),
        open(cl_cDriver, 1),
        ioctl(cl_cDriver, 101, 3, {plcvar + 280, 4}),
        open(cl_cLibrary, 1),
        ioctl(cl_cLibrary, 201, 3, {plcvar + 1128, 8}),
        ioctl(cl_cLibrary, 201, 4, {plcvar + 1172, 0}),
        ioctl(cl_cLibrary, 201, 5, {plcvar + 1180, 38}),
        ioctl(cl_cLibrary, 201, 6, {plcvar + 1168, 0}),
        ioctl(cl_cLibrary, 201, 9, {m.symbol("no_pages") + offset, 0, m.symbol("no_objects") + offset, 0}),
        open(cl_cLibrary, 0),
        ioctl(cl_cLibrary, 200, 13, mathFirst),
        ioctl(cl_cLibrary, 200, 14, mathSecond),
        open(cl_cDriver, 10),
        ioctl(cl_cDriver, 110, 34, {2, 1, 115200, 0, 8, 1}),
        ioctl(cl_cDriver, 110, 35, {m.symbol("no_devices") + offset, 0, m.symbol("no_tags") + offset, 0}),
    };
    QCOMPARE(texts(calls, expected), texts(expected));

    // State left for the cycle.
    const quint32 si = m.symbol("SI");
    QCOMPARE(m.word(si + 14 * 4), 502u);
    QCOMPARE(m.word(si + 15 * 4), 10000u);
    QCOMPARE(m.word(si + 16 * 4), 1000u);
    QCOMPARE(m.word(si + 17 * 4), 1000u);
    // One mask byte per input: 1 here and 0 in the next 280 bytes means not forced, so a cycle
    // leaves the inputs as they were read.
    QCOMPARE(m.emulator.cl_fRead(plcvar + 560, 280), QByteArray(280, char(1)));
    QCOMPARE(m.emulator.cl_fRead(plcvar + 840, 280), QByteArray(280, char(0)));
    // Still set after app_init; the first app_proc clears it once the power-on function has run.
    QCOMPARE(m.byte(m.symbol("cl_vrunonce")), quint8(1));
    const quint32 plcif = m.symbol("plcif");
    QCOMPARE(m.word(plcif + 8 * 4), plcvar);
    QCOMPARE(m.word(plcif + 9 * 4), 0u);
    // 1293 is the size of plcvar in bytes. app_main left this word at 0.
    QCOMPARE(m.word(plcif + 10 * 4), 1293u);
    // The module keeps the handles its opens returned, and later controls and closes use them.
    QCOMPARE(m.symbolWord("din"), 100u);
    QCOMPARE(m.symbolWord("com"), 110u);
}

void TestModuleEmulation::failedOpensSkipTheirControls()
{
    auto module = loadModule("ladder", 0x20000);
    QVERIFY(module);
    LoadedModule &m = *module;
    // The failures have to be set before app_init, which does the opening. Driver 0, driver 10 and
    // library 0 fail; driver 1 and library 1 still open.
    m.emulator.cl_fSetOpenResult(cl_cDriver, 10, -1);
    m.emulator.cl_fSetOpenResult(cl_cLibrary, 0, -1);
    m.emulator.cl_fSetOpenResult(cl_cDriver, 0, -1);
    QVERIFY(m.call("app_main", {0x20000}));
    quint32 result = 0;
    QVERIFY(m.call("app_init", {}, &result));
    // A failed open does not make app_init fail; it carries on with the other drivers and
    // libraries.
    QCOMPARE(result, 1u);

    QStringList opened;
    // Collects the controls, slot 4, as table and code, and stops at any that was sent to handle
    // -1.
    for (const _cl_firmwareCall &call : m.emulator.cl_vCalls) {
        QVERIFY2(call.cl_vSlot != 4 || call.cl_vArg0 != -1, "a control went to a handle that failed to open");
        if (call.cl_vSlot == 4)
            opened << QStringLiteral("%1:%2").arg(call.cl_vTable).arg(call.cl_vArg1);
    }
    // What remains is code 3 for driver 1 and five codes for library 1. Codes 0, 34 and 35 for the
    // drivers and 13 and 14 for the math library are gone together with their handles.
    QCOMPARE(opened, (QStringList{"0:3", "1:3", "1:4", "1:5", "1:6", "1:9"}));
    // Words are read as unsigned, so the cast is needed to see 0xFFFFFFFF as -1.
    QCOMPARE(qint32(m.symbolWord("com")), -1);
    QCOMPARE(qint32(m.symbolWord("math")), -1);
    QCOMPARE(qint32(m.symbolWord("din")), -1);
}

void TestModuleEmulation::controllerCycleForcesInputsAndRunsPowerOnOnce()
{
    const quint32 offset = 0x20000;
    auto module = loadModule("ladder", offset);
    QVERIFY(module);
    LoadedModule &m = *module;
    QVERIFY(m.call("app_main", {offset}));
    QVERIFY(m.call("app_init"));
    // Drops the sixteen calls of app_init, so that the list below holds the cycle's calls alone.
    m.emulator.cl_vCalls.clear();

    const quint32 plcvar = m.symbol("plcvar");
    // Four areas of 280 bytes each, one after another: inputs, outputs, and the two force masks.
    const quint32 ip = plcvar, qp = plcvar + 280, force0 = plcvar + 560, force1 = plcvar + 840;
    // Input 0 on and free; 1 on but forced off; 2 off but forced on; 3 off and free; 4 on, mask 0, forced on.
    const struct
    {
        // The expected value is (input and mask0) or mask1. For input 4 that is (1 and 0) or 1,
        // which gives 1: forcing on wins over a cleared mask0.
        quint8 input, mask0, mask1, expected;
    } inputs[] = {{1, 1, 0, 1}, {1, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 0}, {1, 0, 1, 1}};
    // Written after app_init, because app_init resets both masks for all 280 inputs.
    for (quint32 i = 0; i < 5; ++i) {
        m.setByte(ip + i, inputs[i].input);
        m.setByte(force0 + i, inputs[i].mask0);
        m.setByte(force1 + i, inputs[i].mask1);
    }
    // The cycle has to bring this word back to 0, checked below.
    m.emulator.cl_fWriteWord(m.symbol("flash_dummy_degisken"), cl_cJunk);

    quint32 result = 0;
    QVERIFY2(m.call("app_proc", {}, &result), qPrintable(m.emulator.cl_fError()));
    QCOMPARE(result, 1u);
    for (quint32 i = 0; i < 5; ++i)
        QVERIFY2(m.byte(ip + i) == inputs[i].expected, qPrintable(QStringLiteral("input %1").arg(i)));
    QCOMPARE(m.byte(qp), quint8(1)); // rung 1 follows input 0
    QCOMPARE(m.symbolWord("flash_dummy_degisken"), 0u);

    // The first cycle ran the power-on function: module bus, clock fields.
    const quint32 clock = plcvar + 1132; // seven words after CPU_LogStatus
    // Driver 9 answers with handle 109, and the control with code 30 receives the addresses of
    // seven consecutive words, from plcvar + 1132 to plcvar + 1156.
    const QVector<Expected> expected{
        open(cl_cDriver, 14), open(cl_cDriver, 9),
        ioctl(cl_cDriver, 109, 30,
              {clock, clock + 4, clock + 8, clock + 12, clock + 16, clock + 20, clock + 24})};
    QCOMPARE(texts(m.emulator.cl_vCalls, expected), texts(expected));
    // The power-on function gives all six input filters the value 10.
    QCOMPARE(m.emulator.cl_fRead(m.symbol("IP_filt"), 6), QByteArray(6, char(10)));
    QCOMPARE(m.byte(m.symbol("cl_vrunonce")), quint8(0));
    QCOMPARE(m.word(m.symbol("plcif") + 10 * 4), 1293u);

    // The power-on function runs once; inputs keep following their masks.
    m.emulator.cl_vCalls.clear();
    // Input 0 is not forced (mask0 is 1, mask1 is 0), so switching it off must reach both the
    // input and the output of rung 1.
    m.setByte(ip + 0, 0);
    QVERIFY(m.call("app_proc", {}, &result));
    QCOMPARE(result, 1u);
    // A second run of the power-on function would open drivers 14 and 9 again and show up here.
    QVERIFY(m.emulator.cl_vCalls.isEmpty());
    QCOMPARE(m.byte(ip + 0), quint8(0));
    QCOMPARE(m.byte(qp), quint8(0));
}

void TestModuleEmulation::exitClosesEverythingAndClearsTheBlock_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("controller") << "ladder";
    QTest::newRow("panel") << "panelmod";
}

void TestModuleEmulation::exitClosesEverythingAndClearsTheBlock()
{
    QFETCH(QString, name);
    auto module = loadModule(name, 0x20000);
    QVERIFY(module);
    LoadedModule &m = *module;
    QVERIFY(m.call("app_main", {0x20000}));
    QVERIFY(m.call("app_init"));
    QVERIFY(m.call("app_proc"));
    // Fills the block after the last cycle, so that zeros found later can only come from app_exit.
    m.emulator.cl_fWrite(m.symbol("plcvar"), QByteArray(int(m.blockSize), char(0x5A)));
    m.emulator.cl_vCalls.clear();

    quint32 result = 0;
    QVERIFY(m.call("app_exit", {}, &result));
    QCOMPARE(result, 1u);
    QVERIFY(m.blockIs(0));

    // The controller opens the clock driver in its first cycle and the math library in app_init.
    // The panel opens neither, so both handles are still 0 and are closed as 0.
    const qint32 rtc = name == "ladder" ? 109 : 0;
    const qint32 com = 110;
    const qint32 math = name == "ladder" ? 200 : 0;
    // Fifteen closes in a fixed order, thirteen for drivers and two for libraries. app_exit does
    // not skip devices that were not opened: their handles are 0 and the close is issued all the
    // same.
    QVector<Expected> expected{close(cl_cDriver, 100), close(cl_cDriver, 101)};
    for (int i = 0; i < 7; ++i)
        expected << close(cl_cDriver, 0);
    expected << close(cl_cDriver, rtc) << close(cl_cDriver, com) << close(cl_cDriver, 0)
             << close(cl_cDriver, 0) << close(cl_cLibrary, math) << close(cl_cLibrary, 201);
    QCOMPARE(texts(m.emulator.cl_vCalls, expected), texts(expected));
}

void TestModuleEmulation::hooksAndModuleMap()
{
    const quint32 offset = 0x20000;
    auto module = loadModule("ladder", offset);
    QVERIFY(module);
    LoadedModule &m = *module;
    QVERIFY(m.call("app_main", {offset}));

    // Arguments travel as unsigned words; -1234 goes over as 0xFFFFFB2E and must come back with
    // the same bits in SI word 83.
    QVERIFY(m.call("event_hso_onfinished", {3, quint32(-1234)}));
    QCOMPARE(qint32(m.symbolWord("SI", 83)), -1234);

    // The hooks plcif names are callable where they point.
    const quint32 plcif = m.symbol("plcif");
    // The words in plcif already include the load offset, so they are called directly and not
    // through call(), which would look up a name and add the offset.
    QVERIFY(m.emulator.cl_fCall(m.word(plcif + 12 * 4), {}));
    QVERIFY(m.emulator.cl_fCall(m.word(plcif + 13 * 4), {}));

    // The module map is handed over without the offset; no modules, count 0.
    QVERIFY(m.call("get_module_info", {cl_cScratch, cl_cScratch + 4}));
    QCOMPARE(m.word(cl_cScratch), m.symbol("ModuleMap"));
    QCOMPARE(m.word(cl_cScratch + 4), 0u);
    QCOMPARE(m.word(m.symbol("ModuleMap")), 0u);

    // No retentive operands: the flash table points at the dummy, up to 1023.
    QVERIFY(m.call("cl_fReadFromFlash"));
    QCOMPARE(m.symbolWord("mem_flash", 0), m.symbol("flash_dummy_degisken"));
    // Entries 0 to 1022 hold the address of the dummy, and entry 1023 stays 0, which marks where
    // the filling stops.
    QCOMPARE(m.symbolWord("mem_flash", 1022), m.symbol("flash_dummy_degisken"));
    QCOMPARE(m.symbolWord("mem_flash", 1023), 0u);

    QVERIFY(m.call("PowerOnFunction"));
    // app_init has not run in this test, so word 10 still has the 0 from app_main. The power-on
    // function does not fill it in.
    QCOMPARE(m.word(plcif + 10 * 4), 0u);
}

void TestModuleEmulation::sorting_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("elementSize");
    // Direction 1 sorts ascending, 0 descending.
    QTest::addColumn<quint32>("direction");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("sorted");

    // 2.75 appears twice so that equal values are covered. -0.125 and 0.001 would both turn into 0
    // if the values were compared or moved as integers.
    const QVector<float> floats{2.75f, -0.125f, 1.0e-3f, 2.5f, -7.0f, 2.75f};
    QTest::newRow("float ascending keeps fractions")
        << "bubble_sort_float" << 4 << 1u << floatsBytes(floats)
        << floatsBytes({-7.0f, -0.125f, 1.0e-3f, 2.5f, 2.75f, 2.75f});
    QTest::newRow("float descending") << "bubble_sort_float" << 4 << 0u << floatsBytes(floats)
                                      << floatsBytes({2.75f, 2.75f, 2.5f, 1.0e-3f, -0.125f, -7.0f});

    // Lays the integers out in the byte order of the target, whatever the host uses.
    auto words = [](const QVector<quint32> &values) {
        QByteArray bytes(values.size() * 4, '\0');
        for (int i = 0; i < values.size(); ++i)
            qToLittleEndian<quint32>(values[i], bytes.data() + 4 * i);
        return bytes;
    };
    // Compared as unsigned, -40 and -3 would be very large and land after 5.
    QTest::newRow("int is signed") << "bubble_sort_int" << 4 << 1u << words({5, quint32(-3), 0, quint32(-40)})
                                   << words({quint32(-40), quint32(-3), 0, 5});
    // Compared as signed, 0xFFFFFFFF would be -1 and come first.
    QTest::newRow("unsigned is unsigned")
        << "bubble_sort_ui" << 4 << 1u << words({5, 0xFFFFFFFFu, 0, 7}) << words({0, 5, 7, 0xFFFFFFFFu});
    // The bytes are the little-endian values 1, 65535, 2, 0, expected back as 65535, 2, 1, 0. A
    // signed comparison would put 65535 last, as -1.
    QTest::newRow("short is unsigned 16-bit")
        << "bubble_sort_short" << 2 << 0u << QByteArray::fromHex("0100ffff02000000")
        << QByteArray::fromHex("ffff020001000000");
    // 0x80 and 0xFF would come before 0 if bytes were taken as signed.
    QTest::newRow("char is unsigned 8-bit")
        << "bubble_sort_char" << 1 << 1u << QByteArray::fromHex("ff017f0080")
        << QByteArray::fromHex("00017f80ff");
    QTest::newRow("one element") << "bubble_sort_int" << 4 << 1u << words({9}) << words({9});
}

void TestModuleEmulation::sorting()
{
    QFETCH(QString, function);
    QFETCH(int, elementSize);
    QFETCH(quint32, direction);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, sorted);

    auto module = loadModule("ladder", 0x20000);
    QVERIFY(module);
    LoadedModule &m = *module;
    // Guard words on both sides show the sort stays inside the array.
    QVERIFY(m.emulator.cl_fWrite(cl_cScratch, QByteArray(4, char(0x77)) + input + QByteArray(4, char(0x77))));
    // The functions take a number of elements, not bytes: the eight bytes of the short row are
    // four elements.
    const quint32 count = quint32(input.size() / elementSize);
    QVERIFY2(m.call(function.toLatin1().constData(), {cl_cScratch + 4, count, direction}),
             qPrintable(m.emulator.cl_fError()));
    QCOMPARE(m.emulator.cl_fRead(cl_cScratch, input.size() + 8),
             QByteArray(4, char(0x77)) + sorted + QByteArray(4, char(0x77)));
}

void TestModuleEmulation::memSet_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("length");
    // The rows vary start and end separately: 4 + 12 ends on a word boundary, 5 + 12 and 4 + 7 do
    // not, and a length of 0 must write nothing.
    QTest::newRow("word-aligned, whole words") << 4u << 12u;
    QTest::newRow("unaligned start") << 5u << 12u;
    QTest::newRow("aligned start, odd length") << 4u << 7u;
    QTest::newRow("nothing") << 4u << 0u;
}

void TestModuleEmulation::memSet()
{
    QFETCH(quint32, start);
    QFETCH(quint32, length);
    auto module = loadModule("panelmod", 0);
    QVERIFY(module);
    LoadedModule &m = *module;
    // A background that differs from the fill value 0xC3 shows every byte written before the start
    // or after the end.
    QVERIFY(m.emulator.cl_fWrite(cl_cScratch, QByteArray(32, char(0x11))));
    QVERIFY(m.call("Mem_Set", {cl_cScratch + start, 0xC3, length}));
    QByteArray expected(32, char(0x11));
    // Replaces as many bytes as it removes, so the expected array stays 32 bytes long; with length
    // 0 it is unchanged.
    expected.replace(int(start), int(length), QByteArray(int(length), char(0xC3)));
    QCOMPARE(m.emulator.cl_fRead(cl_cScratch, 32), expected);
}

void TestModuleEmulation::panelInitHandsOverItsTables()
{
    const quint32 offset = 0x20000;
    auto module = loadModule("panelmod", offset);
    QVERIFY(module);
    LoadedModule &m = *module;
    QVERIFY(m.call("app_main", {offset}));
    quint32 result = 0;
    QVERIFY2(m.call("app_init", {}, &result), qPrintable(m.emulator.cl_fError()));
    QCOMPARE(result, 1u);

    const quint32 plcvar = m.symbol("plcvar");
    // Unlike the controller, the panel hands over filled tables: code 7 with 3 pages and 10
    // objects, and code 35 with 1 device and 5 tags. It opens no math library and sends no code
    // 34.
    const QVector<Expected> expected{
        open(cl_cDriver, 0),
        ioctl(
            cl_cDriver, 100, 0,
            {plcvar, m.symbol("IP_prev"), m.symbol("IP_filt"), 6, m.symbol("event_din_onchanged") + offset}),
        open(cl_cDriver, 1),
        ioctl(cl_cDriver, 101, 3, {plcvar + 32, 4}),
        open(cl_cLibrary, 1),
        ioctl(cl_cLibrary, 201, 3, {plcvar + 136, 8}),
        ioctl(cl_cLibrary, 201, 4, {plcvar + 152, 0}),
        ioctl(cl_cLibrary, 201, 5, {plcvar + 144, 4}),
        ioctl(cl_cLibrary, 201, 6, {plcvar + 152, 0}),
        ioctl(cl_cLibrary, 201, 7, {m.symbol("page_table") + offset, 3, m.symbol("obj_table") + offset, 10}),
        open(cl_cDriver, 10),
        ioctl(cl_cDriver, 110, 35, {m.symbol("dev_table") + offset, 1, m.symbol("tag_table") + offset, 5}),
    };
    QCOMPARE(texts(m.emulator.cl_vCalls, expected), texts(expected));

    const quint32 plcif = m.symbol("plcif");
    // app_main left this word at 0, and app_init points it at byte 155 of the 159-byte block. The
    // next word stays 0.
    QCOMPARE(m.word(plcif + 7 * 4), plcvar + 155);
    QCOMPARE(m.word(plcif + 8 * 4), 0u);
    // The panel has its filters set as soon as app_init returns; in the controller test they are
    // checked after the first cycle.
    QCOMPARE(m.emulator.cl_fRead(m.symbol("IP_filt"), 6), QByteArray(6, char(10)));
    QCOMPARE(m.symbolWord("SI", 14), 502u);
    QCOMPARE(m.symbolWord("SI", 15), 10000u);
    QCOMPARE(m.symbolWord("SI", 16), 1000u);
    QCOMPARE(m.symbolWord("SI", 17), 1000u);

    // The panel's cycle is the firmware's: app_proc does nothing else.
    m.emulator.cl_vCalls.clear();
    // A copy of the whole block, so that a change to any byte during app_proc is noticed.
    const QByteArray before = m.emulator.cl_fRead(plcvar, int(m.blockSize));
    QVERIFY(m.call("app_proc", {}, &result));
    QCOMPARE(result, 1u);
    QVERIFY(m.emulator.cl_vCalls.isEmpty());
    QCOMPARE(m.emulator.cl_fRead(plcvar, int(m.blockSize)), before);
}

void TestModuleEmulation::panelTables()
{
    auto module = loadModule("panelmod", 0x20000);
    QVERIFY(module);
    LoadedModule &m = *module;
    QVERIFY(m.call("app_main", {0x20000}));

    const quint32 out = cl_cScratch;
    // The four arguments are addresses for the results, in the order page table, page count,
    // object table, object count.
    QVERIFY(m.call("get_pagobj_info", {out, out + 4, out + 8, out + 12}));
    const quint32 pages = m.word(out), objects = m.word(out + 8);
    // The getters return linked addresses without the load offset, whereas app_init passed the
    // same tables to the firmware with it.
    QCOMPARE(pages, m.symbol("page_table"));
    QCOMPARE(m.word(out + 4), 3u);
    QCOMPARE(objects, m.symbol("obj_table"));
    QCOMPARE(m.word(out + 12), 10u);
    QVERIFY(m.call("get_devtag_info", {out + 16, out + 20, out + 24, out + 28}));
    const quint32 devices = m.word(out + 16), tags = m.word(out + 24);
    QCOMPARE(devices, m.symbol("dev_table"));
    QCOMPARE(m.word(out + 20), 1u);
    QCOMPARE(tags, m.symbol("tag_table"));
    QCOMPARE(m.word(out + 28), 5u);

    // Row sizes: 64-byte pages, 44-byte objects, one 28-byte device, 20-byte tags.
    QCOMPARE(m.elf.cl_fSymbol("page_table")->cl_vSize, 3u * 64);
    QCOMPARE(m.elf.cl_fSymbol("obj_table")->cl_vSize, 10u * 44);
    QCOMPARE(m.elf.cl_fSymbol("dev_table")->cl_vSize, 28u);
    QCOMPARE(m.elf.cl_fSymbol("tag_table")->cl_vSize, 5u * 20);

    // What the tables hold, read where the firmware reads them.
    const QList<QByteArray> titles{"Ana Ekran",
                                   "S\xFD"
                                   "cakl\xFD"
                                   "k",
                                   "Ayarlar"};
    for (quint32 row = 0; row < 3; ++row) {
        const quint32 base = pages + 64 * row;
        QCOMPARE(m.word(base), row);
        // The word at byte 4 of a row points to the title. One byte more than the title is read,
        // to check the terminating zero too.
        QCOMPARE(m.emulator.cl_fRead(m.word(base + 4), titles[int(row)].size() + 1), titles[int(row)] + '\0');
        // Targets 6 to 11 are the words at bytes 40 to 60, the last six of the 64-byte row, and
        // all hold -1.
        for (quint32 target = 6; target < 12; ++target)
            QCOMPARE(qint32(m.word(base + 16 + 4 * target)), -1);
    }
    QCOMPARE(m.word(pages + 8), 0xbbe0e7u);
    QCOMPARE(qint32(m.word(pages + 16)), 1); // the first screen's first button leads to screen 1

    const quint32 plcvar = m.symbol("plcvar");
    int previousPage = 0;
    for (quint32 row = 0; row < 10; ++row) {
        const quint32 base = objects + 44 * row;
        const int page = m.byte(base);
        // The objects are ordered by page, so the page number in the first byte never falls from
        // one row to the next. Pages run from 0 to 2.
        QVERIFY(page >= previousPage && page <= 2);
        previousPage = page;
        const quint32 value = m.word(base + 36);
        // An object has either no variable, 0, or the address of one inside plcvar. That is a RAM
        // address and carries no offset.
        QVERIFY(value == 0 || (value >= plcvar && value < plcvar + m.blockSize));
    }

    QCOMPARE(m.word(devices + 8), 115200u);
    const quint32 modbus[5] = {40001, 40003, 1, 2, 3};
    for (quint32 row = 0; row < 5; ++row) {
        const quint32 base = tags + 20 * row;
        QCOMPARE(m.word(base + 4), modbus[row]);
        // Here 0 is not accepted: each of the five tags must point into plcvar.
        QVERIFY(m.word(base + 8) >= plcvar && m.word(base + 8) < plcvar + m.blockSize);
        QVERIFY(m.word(base + 12) == 1 || m.word(base + 12) == 4);
    }
}

// The class is declared in a source file, so the generated meta-object code has to be included
// below. Without it the slots would not be known and the program would not link.
LUMERA_TEST_MAIN_CORE(TestModuleEmulation)
#include "tst_moduleemulation.moc"

// The sample modules as the toolchain sees them: object headers, sections and
// symbols through readelf and nm, and the linked images of every family's
// linker script.

#include "tests/peers/moduleemulator/elffile.h"
#include "tests/support/testenvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

using namespace lumera::test;

namespace {

QString samplesFolder()
{
    return QCoreApplication::applicationDirPath() + "/compiler/samples/";
}

QString linkcheckFolder()
{
    return QCoreApplication::applicationDirPath() + "/../target/linkcheck/";
}

// Runs one tool of the ARM toolchain and returns its standard output, or a
// null string when it could not run or failed.
QString runTool(const QString &tool, const QStringList &arguments)
{
    // The tool is given by its short name, so "nm" looks for arm-none-eabi-nm on the search path.
    const QString program = QStandardPaths::findExecutable("arm-none-eabi-" + tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 seconds. A program that did not start, crashed or returned a code other
    // than 0 gives a null string, which the parsers below turn into an empty result and not into
    // an error of their own.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

struct Section
{
    QString name;
    quint32 size = 0;
};

// Section index -> name and size, from readelf -S.
QMap<int, Section> sectionsOf(const QString &object)
{
    QMap<int, Section> sections;
    // Captures index, name and size and passes over type, address and file offset. A row like "[
    // 4] .data PROGBITS 00000000 000034 000010" gives index 4, name .data and size 16, as the size
    // is hexadecimal.
    static const QRegularExpression line(
        R"(\[\s*(\d+)\]\s+(\S+)\s+\S+\s+[0-9a-f]+\s+[0-9a-f]+\s+([0-9a-f]+))");
    for (const QString &text : runTool("readelf", {"-S", "-W", object}).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            sections.insert(match.captured(1).toInt(),
                            {match.captured(2), match.captured(3).toUInt(nullptr, 16)});
    }
    return sections;
}

struct Symbol
{
    QString name;
    quint32 size = 0;
    QString type;
    QString bind;
    QString section; // name, or UND / ABS
};

// Symbols of an object, from readelf -s, with their section names.
QList<Symbol> symbolsOf(const QString &object)
{
    const QMap<int, Section> sections = sectionsOf(object);
    QList<Symbol> symbols;
    // Captures size, type, binding, section and name. The size is decimal here, unlike in the
    // section list. Rows without a name do not match and are left out.
    static const QRegularExpression line(
        R"(^\s*\d+:\s+[0-9a-f]+\s+(\d+)\s+(\S+)\s+(\S+)\s+\S+\s+(\S+)\s+(\S+)\s*$)");
    for (const QString &text : runTool("readelf", {"-s", "-W", object}).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        bool numeric = false;
        // The section column holds an index for defined symbols and a word such as UND or ABS for
        // others. Only an index is replaced by the section's name.
        const int index = match.captured(4).toInt(&numeric);
        symbols.append({match.captured(5), match.captured(1).toUInt(), match.captured(2), match.captured(3),
                        numeric ? sections.value(index).name : match.captured(4)});
    }
    return symbols;
}

// Returns the first symbol of that name, or null. The pointer refers into the list passed in, so
// the list must outlive it; callers that read through it keep the list in a local variable.
const Symbol *findSymbol(const QList<Symbol> &symbols, const QString &name)
{
    for (const Symbol &symbol : symbols)
        if (symbol.name == name)
            return &symbol;
    return nullptr;
}

// The position in this list is the position in the table: entry i is the word at byte 4 * i,
// twelve words or 48 bytes in all. Both the relocation test and the linked image test rely on this
// order.
const QStringList cl_cAbiSymbols{"app_main",  "_sstart",  "_data_loadaddr", "_data_start",
                                 "_data_end", "_bss_end", "_pa_start",      "_pa_end",
                                 "_ia_start", "_ia_end",  "_fia_start",     "_fia_end"};

} // namespace

class TestModuleObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void objectHeader_data();
    void objectHeader();
    void appSectionHoldsOnlyTheEntry_data();
    void appSectionHoldsOnlyTheEntry();
    void abiTableOfTheControllerModule();
    void dataSymbols_data();
    void dataSymbols();
    void helpersLeftToTheLink();
    void linkedImage_data();
    void linkedImage();
};

void TestModuleObjects::initTestCase()
{
    // Runs before the other tests. Without the tools runTool would return empty text, and every
    // test would fail on its content without naming the cause.
    QVERIFY2(!QStandardPaths::findExecutable("arm-none-eabi-readelf").isEmpty(), "ARM binutils are missing");
    for (const QString &name : {"ladder.o", "panelmod.o", "ladder.elf", "panelmod.elf", "ladder.bin"})
        QVERIFY2(QFile::exists(samplesFolder() + name), qPrintable(samplesFolder() + name));
}

void TestModuleObjects::objectHeader_data()
{
    QTest::addColumn<QString>("object");
    QTest::newRow("ladder") << "ladder.o";
    QTest::newRow("panelmod") << "panelmod.o";
}

void TestModuleObjects::objectHeader()
{
    QFETCH(QString, object);
    const QString header = runTool("readelf", {"-h", samplesFolder() + object});
    QVERIFY(header.contains(QRegularExpression(R"(Class:\s+ELF32\n)")));
    QVERIFY(header.contains(QRegularExpression(R"(Data:\s+2's complement, little endian)")));
    QVERIFY(header.contains(QRegularExpression(R"(Type:\s+REL \(Relocatable file\))")));
    QVERIFY(header.contains(QRegularExpression(R"(Machine:\s+ARM\n)")));
    // The line break directly after EABI is part of the pattern, so a flag printed after it, such
    // as one for a float ABI, makes the check fail.
    QVERIFY(header.contains(QRegularExpression(R"(Flags:\s+0x5000000, Version5 EABI\n)")));

    // Thumb-2 for a Cortex-M without a floating-point unit.
    const QString attributes = runTool("readelf", {"-A", samplesFolder() + object});
    // The line break matters here as well: it keeps v7E-M, which begins the same way, from
    // matching.
    QVERIFY(attributes.contains("Tag_CPU_arch: v7\n"));
    QVERIFY(attributes.contains("Tag_CPU_arch_profile: Microcontroller"));
    QVERIFY(attributes.contains("Tag_THUMB_ISA_use: Thumb-2"));
    // With no floating-point unit in the target, float operations become calls to the helpers that
    // helpersLeftToTheLink looks for.
    QVERIFY(!attributes.contains("Tag_FP_arch"));
}

void TestModuleObjects::appSectionHoldsOnlyTheEntry_data()
{
    // Runs over the same two objects as the header test.
    objectHeader_data();
}

void TestModuleObjects::appSectionHoldsOnlyTheEntry()
{
    QFETCH(QString, object);
    // Names that start with $ are the mapping symbols ARM tools use to mark code and data ranges.
    // They and the section symbol are no functions or variables, so they are skipped.
    const QList<Symbol> symbols = symbolsOf(samplesFolder() + object);
    QStringList inApp;
    for (const Symbol &symbol : symbols)
        if (symbol.section == ".app" && symbol.type != "SECTION" && !symbol.name.startsWith('$'))
            inApp << symbol.name;
    // In a panel module this section opens the image, and linkedImage expects app_main at the very
    // first address. Another function placed here could push it away.
    QCOMPARE(inApp, QStringList{"app_main"});

    const Symbol *entry = findSymbol(symbols, "app_main");
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->type, QStringLiteral("FUNC"));
    QCOMPARE(entry->bind, QStringLiteral("GLOBAL"));
    // The function with its literal pool fills the section.
    quint32 appSize = 0;
    for (const Section &section : sectionsOf(samplesFolder() + object))
        if (section.name == ".app")
            appSize = section.size;
    // Equal sizes also rule out bytes that belong to no symbol, which the list of names above
    // cannot show.
    QCOMPARE(entry->size, appSize);
}

void TestModuleObjects::abiTableOfTheControllerModule()
{
    const QString object = samplesFolder() + "ladder.o";
    const QList<Symbol> symbols = symbolsOf(object);
    const Symbol *table = findSymbol(symbols, "kybplc_abi");
    QVERIFY(table != nullptr);
    QCOMPARE(table->section, QStringLiteral(".app_abi_sec"));
    QCOMPARE(table->size, quint32(48));
    QCOMPARE(table->type, QStringLiteral("OBJECT"));
    for (const Section &section : sectionsOf(object))
        if (section.name == ".app_abi_sec")
            QCOMPARE(section.size, quint32(48));

    // Twelve absolute words, filled by the link, in the order of the table.
    QStringList relocated;
    bool inTable = false;
    // Accepts R_ARM_ABS32 entries only. One of another type would be passed over, and the offset
    // check on the following entry would then fail.
    static const QRegularExpression entry(R"(^([0-9a-f]{8})\s+[0-9a-f]+\s+R_ARM_ABS32\s+[0-9a-f]+\s+(\S+))");
    for (const QString &line : runTool("readelf", {"-r", "-W", object}).split('\n')) {
        // Each heading switches the state, so entries that belong to other sections are not
        // counted.
        if (line.startsWith("Relocation section"))
            inTable = line.contains("'.rel.app_abi_sec'");
        const QRegularExpressionMatch match = entry.match(line);
        if (inTable && match.hasMatch()) {
            // The offset must equal four times the number of entries found so far: the third one
            // has to be at 8. This shows that the table has no gap and is listed in order.
            QCOMPARE(match.captured(1).toUInt(nullptr, 16), quint32(4 * relocated.size()));
            relocated << match.captured(2);
        }
    }
    QCOMPARE(relocated, cl_cAbiSymbols);

    // A panel module has no ABI table.
    QVERIFY(findSymbol(symbolsOf(samplesFolder() + "panelmod.o"), "kybplc_abi") == nullptr);
}

void TestModuleObjects::dataSymbols_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("plcvarSize");
    QTest::addColumn<int>("plcifSize");
    // The sizes are in bytes: a plcif of 56 is fourteen words, one of 36 is nine. Pointers such as
    // plcvar + 280 in the emulation test depend on the layout of this block.
    QTest::newRow("ladder") << "ladder.o" << 1293 << 56;
    QTest::newRow("panelmod") << "panelmod.o" << 159 << 36;
}

void TestModuleObjects::dataSymbols()
{
    QFETCH(QString, object);
    QFETCH(int, plcvarSize);
    QFETCH(int, plcifSize);
    const QList<Symbol> symbols = symbolsOf(samplesFolder() + object);

    const Symbol *moduleMap = findSymbol(symbols, "ModuleMap");
    QVERIFY(moduleMap != nullptr);
    QCOMPARE(moduleMap->section, QStringLiteral(".rodata"));
    QCOMPARE(moduleMap->size, quint32(4));

    const Symbol *plcvar = findSymbol(symbols, "plcvar");
    QVERIFY(plcvar != nullptr);
    QCOMPARE(int(plcvar->size), plcvarSize);
    // A prefix is enough, because a variable may sit in a section of its own such as .bss.plcvar.
    QVERIFY(plcvar->section.startsWith(".bss"));
    const Symbol *plcif = findSymbol(symbols, "plcif");
    QVERIFY(plcif != nullptr);
    QCOMPARE(int(plcif->size), plcifSize);

    // One initialised variable, the four SI defaults, in .data; every other
    // variable is in .bss.
    const Symbol *defaults = findSymbol(symbols, "si_default_values");
    QVERIFY(defaults != nullptr);
    QCOMPARE(defaults->section, QStringLiteral(".data"));
    QCOMPARE(defaults->size, quint32(16));
    // A size of exactly 16 means that si_default_values fills .data and nothing else is in it.
    for (const Section &section : sectionsOf(samplesFolder() + object))
        if (section.name == ".data")
            QCOMPARE(section.size, quint32(16));
    // Looks at variables and constants only; functions and section symbols have other types. A new
    // initialised variable would land in .data and be named in the failure.
    for (const Symbol &symbol : symbols)
        if (symbol.type == "OBJECT" && symbol.name != "si_default_values")
            QVERIFY2(symbol.section.startsWith(".bss") || symbol.section.startsWith(".rodata") ||
                         symbol.section == ".app_abi_sec",
                     qPrintable(symbol.name + " in " + symbol.section));
}

void TestModuleObjects::helpersLeftToTheLink()
{
    // nm prints one undefined name per line after a U. The letter is replaced by a space and the
    // rest split at white space, which leaves a plain list of names.
    const QStringList ladderUndefined = runTool("nm", {"-u", samplesFolder() + "ladder.o"})
                                            .replace(QRegularExpression(R"(\s+U\s+)"), " ")
                                            .split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
    // The first four are the runtime functions for comparing floats and for converting between
    // float and integer. The other three are functions the controller object calls but leaves for
    // the link to supply.
    for (const QString &name : {"__aeabi_fcmplt", "__aeabi_fcmpgt", "__aeabi_f2iz", "__aeabi_i2f",
                                "get_pagobj_info", "get_devtag_info", "modb_array_init"})
        QVERIFY2(ladderUndefined.contains(name), qPrintable(name));

    // The panel module brings its own tables.
    const QString panelDefined = runTool("nm", {"-g", "--defined-only", samplesFolder() + "panelmod.o"});
    // A capital T in the output of nm stands for a global symbol in a code section.
    QVERIFY(panelDefined.contains(QRegularExpression(R"( T get_pagobj_info\n)")));
    QVERIFY(panelDefined.contains(QRegularExpression(R"( T get_devtag_info\n)")));
    QVERIFY(!runTool("nm", {"-u", samplesFolder() + "panelmod.o"}).contains("get_"));
}

void TestModuleObjects::linkedImage_data()
{
    QTest::addColumn<QString>("elf");
    QTest::addColumn<quint32>("origin");
    QTest::addColumn<bool>("controller");
    // The rows differ in linker script and origin. The last argument says whether the image opens
    // with an ABI table, which only the panel sample lacks.
    QTest::newRow("controller sample, app.ld")
        << samplesFolder() + "ladder.elf" << quint32(0x08010000) << true;
    QTest::newRow("panel sample, app.ld") << samplesFolder() + "panelmod.elf" << quint32(0x08010000) << false;
    QTest::newRow("Cortex-M4, ladder.ld") << linkcheckFolder() + "ladder.elf" << quint32(0x08040000) << true;
    QTest::newRow("Cortex-M4, app2.ld") << linkcheckFolder() + "app2.elf" << quint32(0x08020000) << true;
    QTest::newRow("Cortex-M7, ladderM7.ld")
        << linkcheckFolder() + "ladderM7.elf" << quint32(0x08080000) << true;
}

void TestModuleObjects::linkedImage()
{
    QFETCH(QString, elf);
    QFETCH(quint32, origin);
    QFETCH(bool, controller);

    _cl_elfFile file;
    QVERIFY2(file.cl_fLoad(elf), qPrintable(file.cl_fError()));
    const _cl_elfSection *app = file.cl_fSection(".app");
    const _cl_elfSection *text = file.cl_fSection(".text");
    const _cl_elfSection *rodata = file.cl_fSection(".rodata");
    QVERIFY(app && text && rodata);
    // The three code and constant sections follow one another from the
    // family's origin.
    QCOMPARE(app->cl_vAddress, origin);
    // Exact equality leaves no room for padding between the sections, so the flat image can be
    // addressed by the difference to the origin.
    QCOMPARE(text->cl_vAddress, app->cl_vAddress + app->cl_vSize);
    QCOMPARE(rodata->cl_vAddress, text->cl_vAddress + text->cl_vSize);
    QCOMPARE(file.cl_fAddress("_sstart"), origin);

    QString binPath = elf;
    // The flat image lies beside the ELF file under the same name.
    binPath.replace(QRegularExpression(R"(\.elf$)"), ".bin");
    QFile bin(binPath);
    QVERIFY(bin.open(QIODevice::ReadOnly));
    const QByteArray image = bin.readAll();
    // The initial values of .data close the image, right after .rodata, where
    // _data_loadaddr says; they are the bytes of the .data section.
    const _cl_elfSection *data = file.cl_fSection(".data");
    QVERIFY(data != nullptr);
    QVERIFY(data->cl_vSize >= 16);
    const quint32 dataLoad = file.cl_fAddress("_data_loadaddr");
    QCOMPARE(dataLoad, rodata->cl_vAddress + rodata->cl_vSize);
    QCOMPARE(file.cl_fAddress("_data_start"), data->cl_vAddress);
    QCOMPARE(file.cl_fAddress("_data_end"), data->cl_vAddress + data->cl_vSize);
    // Since .data is the last part, the file is as long as the distance from the origin to its
    // load address plus its size. Nothing may follow it.
    QCOMPARE(quint32(image.size()), dataLoad + data->cl_vSize - origin);
    QFile elfFile(elf);
    QVERIFY(elfFile.open(QIODevice::ReadOnly));
    const QByteArray elfBytes = elfFile.readAll();
    // The section's offset within the ELF file is used, not its address, as its address is in RAM.
    // The size was checked above, so the tail of the image is exactly this section.
    QCOMPARE(image.mid(int(dataLoad - origin)), elfBytes.mid(int(data->cl_vOffset), int(data->cl_vSize)));

    const quint32 entry = file.cl_fAddress("app_main");
    QVERIFY(entry & 1u); // Thumb
    if (controller) {
        // The ABI table opens the image; its words are the linked addresses.
        QCOMPARE(file.cl_fAddress("kybplc_abi"), origin);
        // Flash and RAM addresses alike are stored as linked; the table itself knows nothing of a
        // load offset.
        for (int i = 0; i < cl_cAbiSymbols.size(); ++i)
            QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 4 * i),
                     file.cl_fAddress(cl_cAbiSymbols[i]));
        QCOMPARE(file.cl_fAddress("_abi_start"), origin);
        // app_main follows the twelve words directly. With origin 0x08010000 it is at 0x08010030,
        // and with the Thumb bit the symbol reads 0x08010031.
        QCOMPARE(entry, (origin + 48) | 1u);
    } else {
        // Without a table the entry is the first thing in the image, so a loader can start it at
        // the origin.
        QCOMPARE(entry, origin | 1u);
    }

    // RAM: plcif opens .bss, which ends below the mailbox.
    const _cl_elfSection *bss = file.cl_fSection(".bss");
    QVERIFY(bss != nullptr);
    QCOMPARE(file.cl_fAddress("plcif"), bss->cl_vAddress);
    QCOMPARE(file.cl_fAddress("_bss_end"), bss->cl_vAddress + bss->cl_vSize);
    // RAM starts at 0x20000000. The upper limit is the address of the mailbox, so a module whose
    // variables grew past it would overwrite the words it exchanges with the firmware.
    QVERIFY(bss->cl_vAddress >= 0x20000000u && bss->cl_vAddress + bss->cl_vSize <= 0x2001F000u);
    // Rounds the end of .data up to a multiple of four: an end at ...12 hexadecimal gives ...14,
    // and an end already on a boundary is kept.
    QCOMPARE(bss->cl_vAddress, (data->cl_vAddress + data->cl_vSize + 3) & ~3u);
}

LUMERA_TEST_MAIN_CORE(TestModuleObjects)
#include "tst_moduleobjects.moc"

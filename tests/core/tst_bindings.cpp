// Retentive names and call parameter bindings: their project block, the tag
// list written beside a saved project, and the binding logic behind the
// function-parameter window (load, completeness, copy lines, clean-up).
#include "core/bindinggroup.h"
#include "core/callparameters.h"
#include "core/operandmanager.h"
#include "tests/core/streambytes.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QDirIterator>
#include <QTemporaryDir>

using namespace lumera;

namespace {

// A manager over its own slot array, as a project tab makes one.
struct Project
{
    // Declared before the manager on purpose: members are built in the order of their declaration
    // and destroyed in reverse, so the array exists when the manager takes its bare pointer and is
    // still there while the manager is destroyed.
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};

    // Returns the operand so that a case can set further fields in the same statement, such as
    // cl_vModbusAddress. The fields are written directly, without a check, and a name added twice
    // ends up with the values of the second call. An owner makes the operand a parameter of the
    // sub-program with that key; the kind is then 0 for an input, 1 for an output and 2 for a
    // local variable.
    _cl_operandDataDeger *add(const QString &name, const QString &type, const QString &owner = QString(),
                              int kind = 0)
    {
        _cl_operandDataDeger *operand = manager.cl_fGetOrCreateOperand(name);
        operand->cl_vDataType = type;
        operand->cl_vOwner = owner;
        operand->cl_vParamKind = kind;
        operand->cl_vDescription = name + " description";
        return operand;
    }

    // Saves into memory, so the cases can compare the block byte by byte without a file.
    QByteArray groupsBlock() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        manager.cl_fSaveGroups(out);
        return bytes;
    }

    // Takes any bytes, cut or invented ones too, and reports no stream state: a case judges a load
    // by what the manager holds afterwards.
    void loadGroups(const QByteArray &bytes)
    {
        QDataStream in(bytes);
        manager.cl_fLoadGroups(in);
    }
};

// Files each binding under its own parameter name, so two bindings of one parameter leave one
// entry, the later. The result is a bare pointer that the cases put straight into
// cl_vParamBindings under a call number.
_cl_bindingGroup *makeGroup(const QString &key, const QList<_cl_paramBinding> &bindings)
{
    auto *group = new _cl_bindingGroup;
    group->cl_vSubProgramKey = key;
    for (const _cl_paramBinding &binding : bindings)
        group->cl_vBindings.insert(binding.cl_vParameter, binding);
    return group;
}

// A file that cannot be opened reads as empty bytes, just like an empty file, so the cases compare
// the result with content that is not empty or check its first bytes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each case builds its own Project, so no operand or binding passes from one case to the next and
// their order does not matter. Qt Test pairs a slot with the one of the same name plus _data and
// runs it once for each row that one adds.
class TestBindings : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void emptyBlock();
    void blockBytesByHand();
    void blockRoundTripIsByteIdentical();
    void versionOneLeavesTheBindings();
    void damagedBlockAddsNoGroup();
    void tagListBytes();
    void tagListWithoutAddresses();
    void tagListKeptWholeOnAFullDisk_data();
    void tagListKeptWholeOnAFullDisk();
    void tagListUnwritable_data();
    void tagListUnwritable();
    void loadMakesBindingsAndRows();
    void copyLines_data();
    void copyLines();
    void renamedOperandsKeepTheirBindings_data();
    void renamedOperandsKeepTheirBindings();
    void completenessFollowsTheOperands();
    void changedSubProgramEmptiesTheBindings();
    void callWithoutParameters();
    void forgettingCallsAndSubPrograms();
};

// The smallest block is ten bytes: 00000002 for the version, 0000 for the number of names in two
// bytes, and 00000000 for the number of groups in four.
void TestBindings::emptyBlock()
{
    Project project;
    QCOMPARE(project.groupsBlock().toHex(), QByteArray("00000002000000000000"));
}

// Pins the stored layout itself. A round trip alone would still pass if the writer and the reader
// changed together, while projects already saved could no longer be read.
void TestBindings::blockBytesByHand()
{
    Project project;
    project.manager.cl_vRetentiveNames = QStringList({"A", "_bos_"});
    _cl_paramBinding binding;
    binding.cl_vParameter = "p";
    binding.cl_vOperand = "q";
    binding.cl_vDescription = "";
    binding.cl_vType = "Word";
    binding.cl_vKind = 1;
    project.manager.cl_vParamBindings.insert(9, makeGroup("k", {binding}));
    // In order: the version, the two-byte count of names, the names, the count of groups, then for
    // each group its call number 9, its key and its count of bindings. A binding is its parameter,
    // operand, description, type and kind. Moving any field changes the format.
    const QByteArray expected = QByteArray::fromHex("00000002"
                                                    "0002") +
                                test::streamText("A") + test::streamText("_bos_") + test::be32(1) +
                                test::be32(9) + test::streamText("k") + test::be32(1) +
                                test::streamText("p") + test::streamText("q") + test::streamText("") +
                                test::streamText("Word") + test::be32(1);
    QCOMPARE(project.groupsBlock().toHex(), expected.toHex());
    // Four bytes give the length in bytes, here 2 for one character, and the character follows as
    // UTF-16 with its high byte first.
    QCOMPARE(test::streamText("A").toHex(),
             QByteArray("000000020041")); // the data-stream text form assumed above
}

// Compares the second save with the first, so a field that is lost or altered on loading shows up
// even when no line below asks for it.
void TestBindings::blockRoundTripIsByteIdentical()
{
    Project first;
    first.manager.cl_vRetentiveNames = QStringList({"Motor", "_bos_", "Speed"});
    QList<_cl_paramBinding> bindings;
    // Deliberately not in alphabetical order, since the bindings come back sorted by parameter
    // name. The text with Turkish letters below shows that descriptions survive beyond ASCII.
    for (const char *name : {"zeta", "alpha", "mid"}) {
        _cl_paramBinding binding;
        binding.cl_vParameter = name;
        binding.cl_vOperand = QString(name).toUpper();
        binding.cl_vDescription = QStringLiteral("açıklama ") + name;
        binding.cl_vType = "Real";
        // The size before the append serves as the kind, so the three differ: zeta gets 0, alpha 1
        // and mid 2, which is the value checked for mid after loading.
        binding.cl_vKind = int(bindings.size());
        bindings << binding;
    }
    // Call numbers go in as 40, 3, 7 and are expected back as 3, 7, 40. The three groups hold one,
    // three and no bindings, so a group without bindings has to survive as well.
    first.manager.cl_vParamBindings.insert(40, makeGroup("subB", bindings.mid(0, 1)));
    first.manager.cl_vParamBindings.insert(3, makeGroup("subA", bindings));
    first.manager.cl_vParamBindings.insert(7, makeGroup("", {}));
    const QByteArray bytes = first.groupsBlock();

    Project second;
    second.loadGroups(bytes);
    QCOMPARE(second.groupsBlock(), bytes);
    QCOMPARE(second.manager.cl_vRetentiveNames, first.manager.cl_vRetentiveNames);
    QCOMPARE(second.manager.cl_vParamBindings.keys(), QList<int>({3, 7, 40}));
    const _cl_bindingGroup *group = second.manager.cl_vParamBindings.value(3);
    QCOMPARE(group->cl_vSubProgramKey, QStringLiteral("subA"));
    QCOMPARE(group->cl_vBindings.keys(), QStringList({"alpha", "mid", "zeta"}));
    const _cl_paramBinding &mid = group->cl_vBindings.value("mid");
    QCOMPARE(mid.cl_vOperand, QStringLiteral("MID"));
    QCOMPARE(mid.cl_vDescription, QStringLiteral("açıklama mid"));
    QCOMPARE(mid.cl_vType, QStringLiteral("Real"));
    QCOMPARE(mid.cl_vKind, 2);

    // Reading again appends the names and replaces the groups of the same numbers.
    second.loadGroups(bytes);
    // Names are appended without a look for duplicates, so three and three make six, while groups
    // are keyed by call number and stay at three. The group pointer fetched above belongs to the
    // first load and is not used past this point.
    QCOMPARE(second.manager.cl_vRetentiveNames.size(), 6);
    QCOMPARE(second.manager.cl_vParamBindings.size(), 3);
}

void TestBindings::versionOneLeavesTheBindings()
{
    Project project;
    project.manager.cl_vRetentiveNames = QStringList({"Old"});
    project.manager.cl_vParamBindings.insert(5, makeGroup("keep", {}));
    // A version 1 block ends after its names. The 77 stands where version 2 keeps its count of
    // groups; a reader that took it for one would look for 77 groups. The group already stored for
    // call 5 has to stay untouched.
    project.loadGroups(QByteArray::fromHex("00000001"
                                           "0002") +
                       test::streamText("A") + test::streamText("B") + test::be32(77));
    QCOMPARE(project.manager.cl_vRetentiveNames, QStringList({"Old", "A", "B"}));
    QCOMPARE(project.manager.cl_vParamBindings.keys(), QList<int>({5}));
    QCOMPARE(project.manager.cl_vParamBindings.value(5)->cl_vSubProgramKey, QStringLiteral("keep"));

    // With version 3 not even the names are taken: "C" is well formed, yet the list stays at the
    // three names it had.
    project.loadGroups(test::be32(3) + QByteArray::fromHex("0001") +
                       test::streamText("C")); // unknown version
    QCOMPARE(project.manager.cl_vRetentiveNames.size(), 3);
}

// A group counts only when it was read to its end: the whole ones before the damage stay and the
// broken one is dropped, so no call receives half of its bindings.
void TestBindings::damagedBlockAddsNoGroup()
{
    Project first;
    _cl_paramBinding binding;
    binding.cl_vParameter = "p";
    first.manager.cl_vParamBindings.insert(1, makeGroup("k", {binding}));
    // Both bindings have the parameter "p", so the group holds just one. It comes last in the
    // block because groups are written by rising call number.
    first.manager.cl_vParamBindings.insert(2, makeGroup("k", {binding, binding}));
    const QByteArray bytes = first.groupsBlock();
    Project second;
    // The block ends with the four bytes of the kind. Cutting six takes that away and reaches into
    // the type text before it, so group 2 breaks off inside its binding while group 1 is complete.
    second.loadGroups(bytes.left(bytes.size() - 6));
    QCOMPARE(second.manager.cl_vParamBindings.keys(), QList<int>({1}));
    // A claimed count far beyond the data ends with the data.
    Project third;
    // The count claims 2147483647 groups with no byte behind it. The loader has to stop at the
    // first failed read; trusting the count would keep it looping or make it reserve memory for
    // groups that do not exist.
    third.loadGroups(QByteArray::fromHex("00000002"
                                         "0000"
                                         "7fffffff"));
    QVERIFY(third.manager.cl_vParamBindings.isEmpty());
}

// Pins the exact text of the list: its encoding, its column order and how an address is split.
// Rows follow the order in which the operands were added, not their names, and NoAddress gets no
// row because no address was set.
void TestBindings::tagListBytes()
{
    Project project;
    project.add("Lamp", "Bit")->cl_vModbusAddress = 7;
    project.add("NoAddress", "Word");
    project.add("Start", "Bit")->cl_vModbusAddress = 10003;
    project.add("Count", "Double word")->cl_vModbusAddress = 42005;
    project.add("Speed", "Word")->cl_vModbusAddress = 40010;
    const QString path = QDir::temp().filePath("lumera_tags_test.zpr.csv");
    // The second argument lands in the AddrPLCID column and the third in AddrHMIID, which stands
    // before it in a row. The values 3 and 2 differ so that a swap of the two would be seen.
    project.manager.cl_fExportAddrTagLib(path, 3, 2);
    const QByteArray bytes = readFile(path);
    // Removed before the first comparison, because a failing QCOMPARE leaves the function at once
    // and the file would stay in the temporary folder.
    QFile::remove(path);

    // The first line, byte by byte: U+00FF (no byte-order mark), then
    // "AddrTag Lib"<tab>"V106" and CR LF, all UTF-16LE.
    const QByteArray firstLine = QByteArray::fromHex("ff00"
                                                     "2200410064006400720054006100670020004c00690062002200"
                                                     "0900"
                                                     "220056003100300036002200"
                                                     "0d000a00");
    QCOMPARE(bytes.left(firstLine.size()).toHex(), firstLine.toHex());

    // The ten-thousands of an address become AddrType and the rest becomes Addr: 10003 gives 1 and
    // 3, 42005 gives 4 and 2005, 40010 gives 4 and 10, and 7 gives 0 and 7. The last two columns
    // carry no quotes and depend on the type: 0 and 0 for a Bit, 1 and 1 for a Word, 3 and 1 for a
    // Double word.
    const QString text = QString::fromUtf8("\"AddrTagName\"\t\"AddrHMIID\"\t\"AddrPLCID\"\t\"DataType\"\t"
                                           "\"AddrType\"\t\"Addr\"\t\"AddrCodeType\"\t\"AddrTagDataType\"\t"
                                           "\"EnableAddrTagDataType\"\r\n"
                                           "\"Lamp\"\t\"2\"\t\"3\"\t\"0\"\t\"0\"\t\"7\"\t\"0\"\t0\t0\r\n"
                                           "\"Start\"\t\"2\"\t\"3\"\t\"0\"\t\"1\"\t\"3\"\t\"0\"\t0\t0\r\n"
                                           "\"Count\"\t\"2\"\t\"3\"\t\"2\"\t\"4\"\t\"2005\"\t\"0\"\t3\t1\r\n"
                                           "\"Speed\"\t\"2\"\t\"3\"\t\"2\"\t\"4\"\t\"10\"\t\"0\"\t1\t1\r\n");
    QByteArray rest;
    // Builds UTF-16LE by hand, low byte first, so the expected bytes do not depend on the byte
    // order of the machine or on a text codec.
    for (const QChar c : text)
        rest += char(c.unicode() & 0xff), rest += char(c.unicode() >> 8);
    QCOMPARE(bytes.mid(firstLine.size()), rest);
    QVERIFY(bytes.endsWith(QByteArray::fromHex("0d000a00")));
}

// An operand without an address is left out, here Plain, which the count of lines below proves.
// Small shows the row of a type that ends early.
void TestBindings::tagListWithoutAddresses()
{
    Project project;
    project.add("Plain", "Word");
    project.add("Small", "Byte")->cl_vModbusAddress = 12;
    const QString path = QDir::temp().filePath("lumera_tags_byte.zpr.csv");
    project.manager.cl_fExportAddrTagLib(path, 1, 0);
    const QByteArray bytes = readFile(path);
    QFile::remove(path);
    QCOMPARE(bytes.left(2), QByteArray::fromHex("ff00"));
    QString decoded;
    // Starts behind the two leading bytes and joins pairs, low byte first. The uchar casts matter:
    // where char is signed, a byte of 0x80 or more would otherwise spread its sign into the upper
    // half of the character.
    for (int i = 2; i + 1 < bytes.size(); i += 2)
        decoded += QChar(ushort(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    const QStringList lines = decoded.split("\r\n");
    QCOMPARE(lines.size(), 4); // two lines, the Byte line, and nothing after the last line end
    // A Byte tag has no data-type columns: the tab after AddrCodeType ends it.
    QCOMPARE(lines.at(2), QStringLiteral("\"Small\"\t\"0\"\t\"1\"\t\"0\"\t\"0\"\t\"12\"\t\"0\"\t"));
}

// The size of the new list is not known until the test has made it, so -2 and -1 are marks that
// the test turns into half of that size and one byte less. Positive values are taken as they are.
void TestBindings::tagListKeptWholeOnAFullDisk_data()
{
    QTest::addColumn<int>("limit"); // the bytes a file may take; 0: no limit
    QTest::addColumn<bool>("written");
    QTest::newRow("room") << 0 << true;
    QTest::newRow("half the new list") << -2 << false;
    QTest::newRow("one byte short") << -1 << false;
    QTest::newRow("nothing fits") << 1 << false;
}

// The tag list beside a project is written whole or not at all: on a disk
// that fills up the previous list stays as it was and the reason is given.
void TestBindings::tagListKeptWholeOnAFullDisk()
{
    QFETCH(int, limit);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString path = folder.filePath("Pompa.zpr.csv");
    Project project;
    project.add("Lamp", "Bit")->cl_vModbusAddress = 7;
    // This first export, with one tag, is the previous list that a failed export has to leave in
    // place.
    QVERIFY(project.manager.cl_fExportAddrTagLib(path, 1, 0));
    const QByteArray old = readFile(path);
    for (int i = 0; i < 200; ++i)
        project.add(QStringLiteral("Tag%1").arg(i), "Word")->cl_vModbusAddress = 100 + i;
    const QString reference = folder.filePath("reference.csv");
    // An export without a limit gives the exact bytes of the new list, which serve both as the
    // expected content and as the measure for the limits. The file goes again at once, as the
    // folder is listed at the end.
    QVERIFY(project.manager.cl_fExportAddrTagLib(reference, 1, 0));
    const QByteArray expected = readFile(reference);
    QVERIFY(QFile::remove(reference));
    // Makes sure that the old and the new list differ clearly in size, so that one cannot pass for
    // the other in the comparison below.
    QVERIFY(expected.size() > old.size() + 1000);

    QString error;
    bool result = false;
    {
        const int bytes = limit == -2 ? expected.size() / 2 : limit == -1 ? expected.size() - 1 : limit;
        // The pointer stays empty in the row without a limit. The enclosing block ends the life of
        // the limit before the results are checked; result and error are declared outside so that
        // they outlast it.
        std::unique_ptr<test::FileSizeLimit> full;
        if (bytes > 0)
            full = std::make_unique<test::FileSizeLimit>(rlim_t(bytes));
        // Has to be announced before the call. Qt Test also fails a case whose announced message
        // does not arrive, so this checks that the failure is logged, and it must be left out in
        // the row that succeeds.
        if (!written)
            QTest::ignoreMessage(QtDebugMsg, "dosya yazılmamadı!");
        result = project.manager.cl_fExportAddrTagLib(path, 1, 0, &error);
    }
    QCOMPARE(result, written);
    QCOMPARE(readFile(path), written ? expected : old);
    QCOMPARE(error.isEmpty(), written);
    // Hidden files are listed too, so a temporary file left behind by a failed or a successful
    // export would show up here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Pompa.zpr.csv"});
}

// Three different obstacles: the parent folder does not exist, the target name is held by a
// folder, and a part of the path is a plain file, below which nothing can be created.
void TestBindings::tagListUnwritable_data()
{
    QTest::addColumn<QString>("target"); // below a fresh folder
    QTest::newRow("folder missing") << "missing/x.zpr.csv";
    QTest::newRow("name taken by a folder") << "taken.zpr.csv";
    QTest::newRow("folder is a file") << "plain.txt/x.zpr.csv";
}

// A tag list that cannot be written is reported and leaves the disk as it
// was: no file, no folder made on the way, nothing changed that was there.
void TestBindings::tagListUnwritable()
{
    QFETCH(QString, target);
    Project project;
    project.add("Lamp", "Bit")->cl_vModbusAddress = 7;
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("taken.zpr.csv"));
    QFile plain(folder.filePath("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("kept");
    plain.close();
    // Takes a picture of the whole tree as relative path and size. It is sorted because
    // QDirIterator promises no order, and two pictures of the same tree must compare equal.
    const auto listing = [&] {
        QStringList entries;
        QDirIterator it(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next().mid(folder.path().size()) + QStringLiteral(" ") +
                           QString::number(it.fileInfo().size());
        entries.sort();
        return entries;
    };
    const QStringList before = listing();

    QTest::ignoreMessage(QtDebugMsg, "dosya yazılmamadı!");
    project.manager.cl_fExportAddrTagLib(folder.filePath(target), 1, 0);
    QCOMPARE(listing(), before);
    // The picture holds sizes, not content, so the text is compared as well: four other bytes in
    // place of "kept" would go unnoticed there.
    QCOMPARE(readFile(folder.filePath("plain.txt")), QByteArray("kept"));
    QVERIFY(QFileInfo(folder.filePath("taken.zpr.csv")).isDir());
}

// Follows one call from loading through its rows to binding. The operands are chosen so that each
// reason to be left out of the candidates occurs once or more: owned by a sub-program, hidden, or
// of type Sbt.
void TestBindings::loadMakesBindingsAndRows()
{
    Project project;
    project.add("q", "Word");
    project.add("pIn", "Word", "subkey", 0);
    project.add("hiddenWord", "Word")->cl_vHidden = true;
    project.add("pOut", "Word", "subkey", 1);
    project.add("r", "Word");
    project.add("pLoc", "Word", "subkey", 2);
    project.add("flag", "Bit");
    project.add("5", "Sbt");
    project.add("other", "Word", "otherkey", 0);

    _cl_callParameters parameters(&project.manager);
    // Loading call 10 creates its group in the manager's own cl_vParamBindings, so the bindings
    // are project data and not private to the window logic. All three parameters of "subkey" get a
    // binding, the local one included; "other" has another owner and gets none.
    parameters.cl_fParametreleriYukle(10, "subkey");
    _cl_bindingGroup *group = project.manager.cl_vParamBindings.value(10);
    QVERIFY(group);
    QCOMPARE(parameters.cl_oAktifGrup, group);
    QCOMPARE(group->cl_vSubProgramKey, QStringLiteral("subkey"));
    QCOMPARE(group->cl_vBindings.keys(), QStringList({"pIn", "pLoc", "pOut"}));
    QCOMPARE(group->cl_vBindings.value("pOut").cl_vKind, 1);
    QCOMPARE(group->cl_vBindings.value("pOut").cl_vDescription, QStringLiteral("pOut description"));
    // The candidates are grouped by type, and within one type the operand added last comes first:
    // q was added before r, so r leads. The rows further down offer them in the same order.
    QCOMPARE(parameters.cl_vAdaylar.values("Word"), QStringList({"r", "q"}));
    QCOMPARE(parameters.cl_vAdaylar.values("Bit"), QStringList({"flag"}));
    QVERIFY(!parameters.cl_vAdaylar.contains("Sbt"));

    const QList<_cl_paramRow> rows = parameters.cl_fSatirlar();
    QCOMPARE(rows.size(), 2); // the local variable has no row
    QCOMPARE(rows.at(0).cl_vNumber, 1);
    QCOMPARE(rows.at(0).cl_vParameter, QStringLiteral("pIn"));
    QCOMPARE(rows.at(0).cl_vDescription, QStringLiteral("pIn description"));
    QCOMPARE(rows.at(0).cl_vType, QStringLiteral("Word"));
    QCOMPARE(rows.at(0).cl_vCandidates, QStringList({"r", "q"}));
    QCOMPARE(rows.at(1).cl_vNumber, 2);
    QCOMPARE(rows.at(1).cl_vParameter, QStringLiteral("pOut"));

    // A refused name must leave the binding as it was, here still empty, which the next line
    // checks.
    QVERIFY(!parameters.cl_fOperandAta("pIn", "nosuch"));
    QVERIFY(group->cl_vBindings.value("pIn").cl_vOperand.isEmpty());
    // The sub-program reads its Word parameter as a Word: a Bit is refused
    // with the reason.
    QString reason;
    QVERIFY(!parameters.cl_fOperandAta("pIn", "flag", &reason));
    QCOMPARE(reason, QStringLiteral("flag Bit tipinde; burası yalnızca Word tipinde bir operand alır."));
    QVERIFY(group->cl_vBindings.value("pIn").cl_vOperand.isEmpty());
    QVERIFY(parameters.cl_fOperandAta("pIn", "q"));
    QCOMPARE(group->cl_vBindings.value("pIn").cl_vOperand, QStringLiteral("q"));
    QCOMPARE(parameters.cl_fSatirlar().at(0).cl_vOperand, QStringLiteral("q"));

    // Reloading keeps the group and its bindings.
    parameters.cl_fParametreleriYukle(10, "subkey");
    QCOMPARE(project.manager.cl_vParamBindings.value(10), group);
    QCOMPARE(group->cl_vBindings.value("pIn").cl_vOperand, QStringLiteral("q"));
}

// The copy-in line lists outputs as well as inputs, so an output parameter starts the call with
// the value of its bound operand. The copy-out line lists the outputs alone.
void TestBindings::copyLines_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("copyIn");
    QTest::addColumn<QString>("copyOut");
    QTest::newRow("mode 1") << 1 << "(*pIn)=(*q);(*pOut)=(*r);"
                            << "(*r)=(*pOut);";
    // In mode 2 an operand is written as mem->var_<type>.<name>, unless it has a system name,
    // which is then used as it stands: r appears as mem->QP[2].
    QTest::newRow("mode 2") << 2 << "mem->var_Word.pIn=mem->var_Word.q;mem->var_Word.pOut=mem->QP[2];"
                            << "mem->QP[2]=mem->var_Word.pOut;";
    // Any other mode yields no expression for an operand, so just the "=;" of each copy remains:
    // twice on the way in for pIn and pOut, once on the way out for pOut.
    QTest::newRow("other mode") << 3 << "=;=;"
                                << "=;";
}

void TestBindings::copyLines()
{
    QFETCH(int, mode);
    QFETCH(QString, copyIn);
    QFETCH(QString, copyOut);
    Project project;
    project.add("pIn", "Word", "subkey", 0);
    project.add("pOut", "Word", "subkey", 1);
    project.add("pLoc", "Word", "subkey", 2);
    project.add("q", "Word");
    project.add("r", "Word")->cl_vSystemName = "mem->QP[2]";
    _cl_callParameters parameters(&project.manager);
    parameters.cl_fParametreleriYukle(4, "subkey");
    QVERIFY(parameters.cl_fOperandAta("pIn", "q"));
    QVERIFY(parameters.cl_fOperandAta("pOut", "r"));
    QVERIFY(parameters.cl_fOperandAta("pLoc", "q")); // bound, but locals are never copied
    QCOMPARE(parameters.cl_fGirisAtamaKodu(mode, 4), copyIn);
    QCOMPARE(parameters.cl_fCikisAtamaKodu(mode, 4), copyOut);
    QCOMPARE(parameters.cl_fGirisAtamaKodu(mode, 99), QString()); // no group for that call
    QCOMPARE(parameters.cl_fOperandCIfadesi("nosuch", 1), QString());
}

// A binding stores names on both sides, so a rename can hit either the bound operand or the
// parameter. Each row renames one of them to Debi and leaves the other alone.
void TestBindings::renamedOperandsKeepTheirBindings_data()
{
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("copyIn"); // the copy line of mode 1 after the rename
    QTest::newRow("the bound operand") << "q"
                                       << "(*pIn)=(*Debi);";
    QTest::newRow("the parameter") << "pIn"
                                   << "(*Debi)=(*q);";
}

// An operand renamed in any table stays bound: the call copies the same
// operands as before, under their new names.
void TestBindings::renamedOperandsKeepTheirBindings()
{
    QFETCH(QString, renamed);
    QFETCH(QString, copyIn);
    Project project;
    project.add("pIn", "Word", "subkey", 0);
    project.add("q", "Word");
    _cl_callParameters parameters(&project.manager);
    parameters.cl_fParametreleriYukle(4, "subkey");
    QVERIFY(parameters.cl_fOperandAta("pIn", "q"));
    QCOMPARE(parameters.cl_fGirisAtamaKodu(1, 4), QStringLiteral("(*pIn)=(*q);"));

    project.manager.cl_fRenameOperand(project.manager.cl_fFindOperand(renamed), QStringLiteral("Debi"));
    // Checked before any reload: the rename alone has to bring the stored names up to date, since
    // code can be produced without the window being opened in between.
    QCOMPARE(parameters.cl_fGirisAtamaKodu(1, 4), copyIn);
    QVERIFY(!parameters.cl_fEksikParametreVarmi(4));
    parameters.cl_fParametreleriYukle(4, "subkey");
    const QList<_cl_paramRow> rows = parameters.cl_fSatirlar();
    QCOMPARE(rows.size(), 1);
    // Joins both names into one text, so a single comparison shows that the renamed side changed
    // and that the other one did not.
    QCOMPARE(rows.at(0).cl_vOperand + '=' + rows.at(0).cl_vParameter,
             renamed == QLatin1String("q") ? QStringLiteral("Debi=pIn") : QStringLiteral("q=Debi"));
}

// Completeness is worked out from the operands as they are at the time of the question, so it
// changes with a deletion or a type mismatch without a reload. A call that was not loaded counts
// as incomplete.
void TestBindings::completenessFollowsTheOperands()
{
    Project project;
    project.add("pIn", "Word", "subkey", 0);
    project.add("pOut", "Real", "subkey", 1);
    project.add("pLoc", "Word", "subkey", 2);
    project.add("q", "Word");
    project.add("x", "Real");
    _cl_callParameters parameters(&project.manager);
    QVERIFY(parameters.cl_fEksikParametreVarmi(8)); // never loaded
    parameters.cl_fParametreleriYukle(8, "subkey");
    QVERIFY(parameters.cl_fEksikParametreVarmi(8));
    QVERIFY(parameters.cl_fOperandAta("pIn", "q"));
    QVERIFY(parameters.cl_fEksikParametreVarmi(8));
    QVERIFY(parameters.cl_fOperandAta("pOut", "x"));
    QVERIFY(!parameters.cl_fEksikParametreVarmi(8)); // the unbound local is not checked

    // A stored binding of another type than its parameter (a project saved
    // before the rule) leaves the call incomplete.
    project.manager.cl_vParamBindings.value(8)->cl_vBindings["pIn"].cl_vOperand = QStringLiteral("x");
    QVERIFY(parameters.cl_fEksikParametreVarmi(8));
    QVERIFY(parameters.cl_fOperandAta("pIn", "q"));
    QVERIFY(!parameters.cl_fEksikParametreVarmi(8));

    // Deleting a bound operand makes the call incomplete and empties its cell.
    project.manager.cl_fDeleteOperand("x");
    QVERIFY(parameters.cl_fEksikParametreVarmi(8));
    // The deletion already makes the call incomplete; it is this load that has to leave the stored
    // name empty, so that a later operand called x would not be bound by accident.
    parameters.cl_fParametreleriYukle(8, "subkey");
    const QList<_cl_paramRow> rows = parameters.cl_fSatirlar();
    QCOMPARE(rows.at(1).cl_vParameter, QStringLiteral("pOut"));
    QCOMPARE(rows.at(1).cl_vOperand, QString());
    QVERIFY(project.manager.cl_vParamBindings.value(8)->cl_vBindings.value("pOut").cl_vOperand.isEmpty());

    // A parameter that became local or moved to another sub-program is dropped
    // at the next load; a changed kind is taken over.
    project.manager.cl_fFindOperand("pIn")->cl_vOwner = "elsewhere";
    project.manager.cl_fFindOperand("pLoc")->cl_vParamKind = 0;
    parameters.cl_fParametreleriYukle(8, "subkey");
    const _cl_bindingGroup *group = project.manager.cl_vParamBindings.value(8);
    QCOMPARE(group->cl_vBindings.keys(), QStringList({"pLoc", "pOut"}));
    QCOMPARE(group->cl_vBindings.value("pLoc").cl_vKind, 0);
    QVERIFY(parameters.cl_fEksikParametreVarmi(8)); // pLoc is an unbound input now
}

// When a call is pointed at another sub-program, its group takes the new key and starts with empty
// bindings. The operand q bound to a1 must not slip over to b1, although the types would match.
void TestBindings::changedSubProgramEmptiesTheBindings()
{
    Project project;
    project.add("a1", "Word", "subA", 0);
    project.add("b1", "Word", "subB", 0);
    project.add("q", "Word");
    _cl_callParameters parameters(&project.manager);
    parameters.cl_fParametreleriYukle(2, "subA");
    QVERIFY(parameters.cl_fOperandAta("a1", "q"));
    parameters.cl_fParametreleriYukle(2, "subB");
    // Looked up after the second load, because a pointer from before it need not be the group that
    // now stands for call 2.
    const _cl_bindingGroup *group = project.manager.cl_vParamBindings.value(2);
    QCOMPARE(group->cl_vSubProgramKey, QStringLiteral("subB"));
    QCOMPARE(group->cl_vBindings.keys(), QStringList({"b1"}));
    QVERIFY(group->cl_vBindings.value("b1").cl_vOperand.isEmpty());
}

// A sub-program without parameters still gets a group, an empty one. That is what tells it from a
// call that was not loaded: with nothing left unbound it counts as complete and yields no copy
// lines.
void TestBindings::callWithoutParameters()
{
    Project project;
    project.add("q", "Word");
    _cl_callParameters parameters(&project.manager);
    parameters.cl_fParametreleriYukle(6, "plain");
    QVERIFY(project.manager.cl_vParamBindings.value(6)->cl_vBindings.isEmpty());
    QVERIFY(!parameters.cl_fEksikParametreVarmi(6));
    QCOMPARE(parameters.cl_fGirisAtamaKodu(1, 6), QString());
    QCOMPARE(parameters.cl_fCikisAtamaKodu(1, 6), QString());
    QVERIFY(parameters.cl_fSatirlar().isEmpty());
}

void TestBindings::forgettingCallsAndSubPrograms()
{
    Project project;
    // The manager deletes a sub-program's operands by their power-on text.
    project.add("p", "Word", "subkey", 0)->cl_vPowerOnValue = "subkey";
    project.add("q", "Word");
    _cl_callParameters parameters(&project.manager);
    // Calls 1 and 2 share a sub-program and call 3 uses another, so forgetting one call can be
    // told from forgetting all calls of a sub-program.
    parameters.cl_fParametreleriYukle(1, "subkey");
    parameters.cl_fParametreleriYukle(2, "subkey");
    parameters.cl_fParametreleriYukle(3, "other");
    parameters.cl_fParametreleriSil(1);
    QCOMPARE(project.manager.cl_vParamBindings.keys(), QList<int>({2, 3}));
    parameters.cl_fParametreleriSil(1); // nothing left to forget
    // Forgets the remaining call of "subkey", which is 2, and deletes the sub-program's own
    // operand p. The global q and call 3 stay.
    parameters.cl_fAltProgramCagrilariniSil("subkey");
    QCOMPARE(project.manager.cl_vParamBindings.keys(), QList<int>({3}));
    QVERIFY(!project.manager.cl_fFindOperand("p"));
    QVERIFY(project.manager.cl_fFindOperand("q"));
    // Call 3 was loaded last and is the active group. Removing other calls must not move or clear
    // that pointer.
    QCOMPARE(parameters.cl_oAktifGrup, project.manager.cl_vParamBindings.value(3));
}

// The class with its Q_OBJECT stands in a source file and not in a header, so the moc output has
// to be included here, after the full declaration.
LUMERA_TEST_MAIN_CORE(TestBindings)
#include "tst_bindings.moc"

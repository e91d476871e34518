// The shipped command library against what the rest of the program expects
// of it: every element has a place in the schema, the reader takes every
// entry without skipping anything, and every command index, instruction
// group, page kind, element kind and property key that other parts of the
// program use exists with the kind those parts rely on.
#include "core/commandlibrary.h"
#include "core/commandlibraryreader.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "tests/support/testenvironment.h"

#include <QXmlStreamReader>

using namespace lumera;

namespace {

// Loads the command library once, in initTestCase, and lets the later cases query the loaded
// entries through the shared cl_vLibrary and cl_vProject. The debug lines of that load are kept in
// gMessages for readerSkipsNothing. everyElementHasItsPlace walks the XML on its own and leaves
// its count of Komut elements in cl_vKomutElements, which readerSkipsNothing compares with the
// loaded map. The remaining cases look entries up by index, tag, shape or page type and hold them
// against expected values, many of them listed in the _data tables.
QString shippedLibrary()
{
    return QCoreApplication::applicationDirPath() + "/PLCData/clib_genel.xml";
}

// Debug lines written while a library is read.
QStringList gMessages;
// Stores each line and prints nothing. qInstallMessageHandler takes a plain function pointer, so
// the list has to be reachable without an object, which is why it stands at namespace scope.
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    gMessages.append(message);
}

// Keeps an operand manager together with the slot array it is built on. Members are built in the
// order of their declaration and destroyed in reverse, so slotArray must stay above manager: the
// initialiser of manager reads slotArray.get(), and the array then outlives the manager.
struct Project
{
    // The unique_ptr frees the array of pointers itself; it does not delete the objects they refer
    // to.
    std::unique_ptr<_cl_operandDataDeger *[]> slotArray { new _cl_operandDataDeger *[cl_vOperandSlotCount] };
    _cl_operandManager manager{slotArray.get()};
};

// What commandIndices expects an index to be. The first four each stand for a value of
// cl_vKomutTipi, while Template marks entries that are judged by their property template and
// hidden section instead. The data rows carry the value as int.
enum EntryKind { Ladder, Web, WebConfig, Panel, Template };

// Gives the cl_vKomutTipi text expected for a kind. Ladder yields a null string, which compares
// equal to an empty one. The text for Template is not compared, since commandIndices takes its
// other branch for that kind.
QString kindText(EntryKind kind)
{
    // There is no default label, so a compiler with switch warnings can report an enumerator that
    // has no case. The return after the switch serves values outside the enumeration.
    switch (kind) {
    case Ladder:
        return QString();
    case Web:
        return QStringLiteral("SCADA");
    case WebConfig:
        return QStringLiteral("SCADAKONFIG");
    case Panel:
        return QStringLiteral("RLQ");
    case Template:
        return QStringLiteral("template");
    }
    return QString();
}

// "slot:kind" pairs, for example "0:4 1:8".
QMap<int, int> slotKinds(const QString &text)
{
    QMap<int, int> kinds;
    // Skipping empty parts matters for rows without requirements: an empty text then gives an
    // empty map, where a plain split would give one empty part and parts.at(1) would be out of
    // range. The text "0:4 1:8" gives slot 0 with kind 4 and slot 1 with kind 8.
    for (const QString &pair : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(':');
        kinds.insert(parts.at(0).toInt(), parts.at(1).toInt());
    }
    return kinds;
}

} // namespace

class TestCommandInventory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyElementHasItsPlace();
    void readerSkipsNothing();
    void commandIndices_data();
    void commandIndices();
    void timersKeepTheirCounterInTheSixthSlot_data();
    void timersKeepTheirCounterInTheSixthSlot();
    void pidSetUpsNameTheirChannelAndProcessValue_data();
    void pidSetUpsNameTheirChannelAndProcessValue();
    void instructionGroups_data();
    void instructionGroups();
    void pageKinds();
    void sectionsAndFamilies();
    void elementKinds_data();
    void elementKinds();
    void pageTemplates_data();
    void pageTemplates();

private:
    _cl_commandDef *entry(int index) const { return cl_vLibrary.cl_fEntry(index); }
    bool hasKey(const _cl_commandDef *def, const QString &key) const;

    _cl_commandLibrary cl_vLibrary;
    Project cl_vProject;
    // Number of Komut elements found by everyElementHasItsPlace. Zero is also taken to mean that
    // this pass has not run yet.
    int cl_vKomutElements = 0;
};

// QtTest runs this before the other cases and skips them if a check fails here. One reader takes
// the settings first and then the commands, both into cl_vLibrary; the command pass also gets the
// operand manager, whose family map is checked in sectionsAndFamilies.
void TestCommandInventory::initTestCase()
{
    // The cases read what the reader writes to the debug output.
    lumera::test::showDebugOutput();
    // Checked first, so that a missing file is reported with its full path and not as a failed
    // read.
    QVERIFY2(QFileInfo::exists(shippedLibrary()), qPrintable(shippedLibrary()));
    cl_oGlobalEnv->cl_vLngIndex = 0;
    _cl_commandLibraryReader reader(&cl_vLibrary);
    reader.cl_vFilePath = shippedLibrary();
    gMessages.clear();
    // The handler is swapped only around the two reads, so gMessages holds the lines written
    // during them and no others.
    QtMessageHandler previous = qInstallMessageHandler(collect);
    const bool settings = reader.cl_fKomutKutuphanesiAyarOku();
    const bool commands = reader.cl_fKomutKutuphanesiOku(&cl_vProject.manager, 13, nullptr);
    // Restored before the checks. QVERIFY returns from the function when it fails, so a restore
    // placed after it could be skipped and the collector would go on swallowing output. For the
    // same reason the two results are first kept in variables.
    qInstallMessageHandler(previous);
    QVERIFY(settings);
    QVERIFY(commands);
}

// A structural reading of the file, independent of the reader: every element
// is one the schema knows and stands inside the element it belongs to, and
// every command declares as many operand slots as it carries.
void TestCommandInventory::everyElementHasItsPlace()
{
    // Maps an element name to the parents it may have. The root is listed with an empty parent,
    // which is what an empty stack gives. A name that is not in the map yields an empty list, so
    // an unknown element fails the same check as a misplaced one.
    const QMap<QString, QStringList> parents = {
        {"KomutKutuphanesi", {""}},
        {"SuiteAyar", {"KomutKutuphanesi"}},
        {"AltProgram", {"KomutKutuphanesi"}},
        {"Detay", {"AltProgram"}},
        {"Bolum", {"KomutKutuphanesi"}},
        {"Komut", {"KomutKutuphanesi"}},
        {"IPPort", {"Komut"}},
        {"OPPort", {"Komut"}},
        {"Hints", {"Komut"}},
        {"SCADA", {"Komut"}},
        {"Operand", {"Komut"}},
        {"Operanditem", {"Operand"}},
        {"ScadaObject", {"Komut"}},
        {"Property", {"ScadaObject"}},
        {"Comboitem", {"Property"}},
    };
    // These elements share one rule, to stand directly inside Komut and carry a ckod attribute, so
    // they are kept apart from the parent map.
    const QStringList codeBlocks = {"Code",       "CodeWork",       "CodeBlokBas", "NotCode",
                                    "BlokSonu",   "CodeMs",         "fnCode",      "fninitCode",
                                    "defineCode", "MainLoopHeader", "ifsonu",      "LAdderSonu"};
    QFile file(shippedLibrary());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Names of the elements open at the moment, outermost first, so the last one is the parent of
    // the next start element.
    QStringList stack;
    int declared = 0, operands = 0, sections = 0;
    QSet<int> indices;
    QSet<QString> names;
    QString komut;
    // Counts from zero on each run, since readerSkipsNothing can call this function as well.
    cl_vKomutElements = 0;
    // atEnd() also turns true on a parse error, so malformed XML ends the loop and is told apart
    // by the hasError() check after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            const QString parent = stack.isEmpty() ? QString() : stack.last();
            if (codeBlocks.contains(name))
                QVERIFY2(parent == "Komut" && xml.attributes().hasAttribute("ckod"),
                         qPrintable(komut + " " + name));
            else
                QVERIFY2(parents.value(name).contains(parent),
                         qPrintable(QStringLiteral("%1 inside %2 (%3)").arg(name, parent, komut)));
            const QXmlStreamAttributes a = xml.attributes();
            // Sections are counted as they pass, and commands refer to them by a number that
            // starts at zero. After three Bolum elements a Komut may use bolumno 0 to 2; a section
            // that first appears after its command makes the check fail.
            if (name == "Bolum")
                ++sections;
            if (name == "Komut") {
                ++cl_vKomutElements;
                komut = a.value("isim").toString();
                // The declared number is kept until the end tag of the command, where it is
                // compared with the Operand elements counted since this point.
                declared = a.value("operands").toInt();
                operands = 0;
                // toInt() returns 0 for a missing or malformed number, and 0 is a real index, so
                // the flag is needed to tell the two apart.
                bool ok = false;
                const int index = a.value("indexno").toInt(&ok);
                QVERIFY2(ok && !indices.contains(index), qPrintable(komut));
                QVERIFY2(!names.contains(komut), qPrintable(komut));
                indices.insert(index);
                names.insert(komut);
                QVERIFY2(a.value("bolumno").toInt() < sections, qPrintable(komut));
            }
            if (name == "Operand")
                ++operands;
            // Pushed only after the checks, which need the parent at the end of the stack and not
            // the element itself.
            stack.append(name);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("Komut"))
                QVERIFY2(operands == declared, qPrintable(komut));
            stack.removeLast();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(stack.isEmpty());
}

// Compares what was loaded with what the file holds. A dropped command can show up in two ways: as
// a debug line with one of the three words below, or as a map that is smaller than the number of
// Komut elements.
void TestCommandInventory::readerSkipsNothing()
{
    for (const QString &message : qAsConst(gMessages))
        QVERIFY2(!message.contains("skipped") && !message.contains("impossible") &&
                     !message.contains("ignored"),
                 qPrintable(message));
    // Needed when this case is run alone by name: the structural case has not run then, and the
    // count would still be zero.
    if (cl_vKomutElements == 0)
        everyElementHasItsPlace();
    QCOMPARE(cl_vLibrary.cl_vKomutMap.size(), cl_vKomutElements);
    for (const _cl_commandDef *def : qAsConst(cl_vLibrary.cl_vKomutMap)) {
        // The stated operand count must equal the number of stored slots, so code that counts up
        // to it stays inside the list.
        QVERIFY2(def->cl_vOperandDefs.size() == def->cl_vOperandCount, qPrintable(def->cl_vName));
        // Other cases use this number in cl_vBolumListesi.at(), which needs it to be in range.
        QVERIFY2(def->cl_vSectionNo >= 0 && def->cl_vSectionNo < cl_vLibrary.cl_vBolumListesi.size(),
                 qPrintable(def->cl_vName));
        QCOMPARE(def->cl_vNames.size(), 2);
        QVERIFY2(!def->cl_vNames.at(0).isEmpty() && !def->cl_vNames.at(1).isEmpty(),
                 qPrintable(def->cl_vName));
        QVERIFY2(!def->cl_vHints.at(0).isEmpty() && !def->cl_vHints.at(1).isEmpty(),
                 qPrintable(def->cl_vName));
        // Slots are held to less than commands are: two names must be there, but only the second
        // has to contain text.
        for (const _cl_commandOperandDef &slot : def->cl_vOperandDefs)
            QVERIFY2(slot.cl_vNames.size() == 2 && !slot.cl_vNames.at(1).isEmpty(),
                     qPrintable(def->cl_vName));
    }
}

// Command indices that other parts of the program use, with what they rely on.
void TestCommandInventory::commandIndices_data()
{
    // Each row gives the kind of an index, its exact tag, a lower bound for its slots and the
    // kinds of chosen slots. Slots are counted from zero, so naming slot 1 takes a minimum of 2.
    // Slots that are not named in the pairs are not checked.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("minimumSlots");
    QTest::addColumn<QString>("kinds"); // slot:kind pairs the users of the index rely on

    QTest::newRow("unknown index falls back to 0") << 0 << int(Ladder) << "" << 1 << "";
    QTest::newRow("set") << 4 << int(Ladder) << "" << 1 << "0:2";
    QTest::newRow("reset") << 5 << int(Ladder) << "" << 1 << "0:2";
    QTest::newRow("set/reset 8") << 8 << int(Ladder) << "" << 1 << "0:2";
    QTest::newRow("coil") << 6 << int(Ladder) << "" << 1 << "0:2";
    QTest::newRow("negated coil") << 7 << int(Ladder) << "" << 1 << "0:2";
    QTest::newRow("call") << 35 << int(Ladder) << "" << 1 << "0:4";
    QTest::newRow("call with parameters") << 185 << int(Ladder) << "" << 2 << "0:4 1:8";
    QTest::newRow("show screen") << 148 << int(Ladder) << "HMI" << 1 << "0:4";
    QTest::newRow("message") << 159 << int(Ladder) << "MES" << 1 << "0:4";
    QTest::newRow("data log") << 72 << int(Ladder) << "LogKomutlar" << 0 << "";
    QTest::newRow("PID block") << 113 << int(Ladder) << "PID1" << 1 << "0:4";
    // The highest slot named is 7, hence the minimum of 8. Slots 2, 3, 4 and 6 may be of any kind.
    QTest::newRow("PID block control") << 123 << int(Ladder) << "PID1" << 8 << "0:4 1:2 5:2 7:2";
    QTest::newRow("PID set-up with modules") << 162 << int(Ladder) << "PID1" << 8 << "0:2 1:2 6:2 7:2";
    // These indices share one expectation. addRow formats the index into the row name, so a
    // failure shows which of them it was.
    for (int index : {74, 75, 77, 78, 79, 80, 81, 82, 124, 125, 126, 196, 197, 198})
        QTest::addRow("group command %d", index) << index << int(Ladder) << "Dizin" << 1 << "0:4";
    QTest::newRow("group sort") << 76 << int(Ladder) << "Dizin" << 1 << "0:4";
    QTest::newRow("group copy") << 174 << int(Ladder) << "Dizin" << 3 << "0:4 2:4";
    for (int index : {186, 195, 211})
        QTest::addRow("three groups %d", index) << index << int(Ladder) << "Dizin" << 3 << "0:4 1:4 2:4";
    for (int index : {38, 39, 40, 41, 42, 43, 44, 45, 46})
        QTest::addRow("clock %d", index) << index << int(Ladder) << "RTC" << 1 << "";
    QTest::newRow("axis set-up") << 48 << int(Ladder) << "HSOBASE" << 1 << "0:2";
    for (int index : {49, 50, 51, 52, 53, 137, 139, 180, 194})
        QTest::addRow("axis %d", index) << index << int(Ladder) << "HSOBASE" << 1 << "0:2";
    for (int index : {33, 34, 54, 181})
        QTest::addRow("pulse output %d", index) << index << int(Ladder) << "HSO" << 1 << "0:2";
    for (int index : {138, 176})
        QTest::addRow("encoder following %d", index) << index << int(Ladder) << "HSOTAKIP" << 2 << "0:2 1:2";
    QTest::newRow("following 175") << 175 << int(Ladder) << "HSOTAKIP" << 1 << "0:2";
    QTest::newRow("counter channel 55") << 55 << int(Ladder) << "HSC" << 1 << "0:2";
    QTest::newRow("counter channel 178") << 178 << int(Ladder) << "HSC" << 1 << "0:2";
    // Here slot 1 is fixed and slot 0 is left open, while the rows for 55 and 178 fix slot 0.
    QTest::newRow("counter read 56") << 56 << int(Ladder) << "HSC" << 2 << "1:2";
    // Two set-ups with the same slots but different groups: 152 belongs to PID1 and 199 to PID3.
    for (int index : {152, 199})
        QTest::addRow("PID set-up %d", index)
            << index << int(Ladder) << (index == 152 ? "PID1" : "PID3") << 2 << "0:2 1:2";
    QTest::newRow("sensor PID set-up") << 205 << int(Ladder) << "PIDRLQ" << 2 << "0:2 1:2";
    for (int index : {206, 207, 208})
        QTest::addRow("sensor PID %d", index) << index << int(Ladder) << "PIDRLQ" << 1 << "0:2";
    for (int index : {153, 154, 156, 160, 161})
        QTest::addRow("PID %d", index) << index << int(Ladder) << "PID1" << 1 << "0:2";
    for (int index : {200, 201, 209})
        QTest::addRow("PID %d", index) << index << int(Ladder) << "PID3" << 1 << "0:2";
    for (int index : {187, 188, 189})
        QTest::addRow("communication %d", index) << index << int(Ladder) << "system2" << 1 << "";
    // The panel objects and templates in these rows are not asked for operand slots, so the
    // minimum is 0 and there are no pairs.
    QTest::newRow("screen variable") << 141 << int(Panel) << "" << 0 << "";
    QTest::newRow("screen value entry") << 142 << int(Panel) << "" << 0 << "";
    QTest::newRow("function key") << 145 << int(Panel) << "" << 0 << "";
    QTest::newRow("panel screen template") << 157 << int(Template) << "" << 0 << "";
    QTest::newRow("web page template") << 158 << int(Template) << "" << 0 << "";
}

// Holds the entry found under an index to its row. Templates have to lie in a hidden section;
// other kinds have to match their kind text and lie in a visible one. Tag, slot count and slot
// kinds are then compared in the same way for both.
void TestCommandInventory::commandIndices()
{
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(QString, tag);
    QFETCH(int, minimumSlots);
    QFETCH(QString, kinds);

    const _cl_commandDef *def = entry(index);
    QVERIFY2(def, qPrintable(QString::number(index)));
    // Confirms that the entry is the one asked for and not another one returned in its place.
    QCOMPARE(def->cl_vKomutIndex, index);
    if (kind == Template) {
        QVERIFY(def->cl_vPropertyTemplate);
        // Never offered for placing: its section is hidden.
        QVERIFY(cl_vLibrary.cl_vBolumListesi.at(def->cl_vSectionNo).cl_vVisibleText != "1");
    } else {
        QCOMPARE(def->cl_vKomutTipi, kindText(EntryKind(kind)));
        // Works in both directions: a ladder command must not carry a property template, and a
        // page object must have one.
        QCOMPARE(bool(def->cl_vPropertyTemplate), kind != Ladder);
        QCOMPARE(cl_vLibrary.cl_vBolumListesi.at(def->cl_vSectionNo).cl_vVisibleText, QStringLiteral("1"));
    }
    QCOMPARE(def->cl_vTag, tag);
    QVERIFY(def->cl_vOperandCount >= minimumSlots);
    const QMap<int, int> expected = slotKinds(kinds);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // at() must not be called out of range, so the size comes first; a failed QVERIFY leaves
        // the function before the next line.
        QVERIFY(it.key() < def->cl_vOperandDefs.size());
        QCOMPARE(int(def->cl_vOperandDefs.at(it.key()).cl_vKind), it.value());
    }
    // Of the ladder commands listed in the rows, only JMP may be flagged as having no output.
    if (kind == Ladder)
        QVERIFY(!def->cl_vNoOutput || def->cl_vName == "JMP");
}

void TestCommandInventory::timersKeepTheirCounterInTheSixthSlot_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("on-delay") << 22;
    QTest::newRow("off-delay") << 23;
    QTest::newRow("pulse") << 24;
}

// The program check finds a counter operand shared by two timers through the
// sixth slot, so that slot must be the user's counter variable.
void TestCommandInventory::timersKeepTheirCounterInTheSixthSlot()
{
    QFETCH(int, index);
    const _cl_commandDef *def = entry(index);
    QVERIFY(def);
    QCOMPARE(def->cl_vTag, QStringLiteral("Timer1"));
    // The sixth slot is at(5), counted from zero, so the list needs at least six entries before
    // that call.
    QVERIFY(def->cl_vOperandDefs.size() >= 6);
    const _cl_commandOperandDef &counter = def->cl_vOperandDefs.at(5);
    QVERIFY(counter.cl_vVisible);
    QCOMPARE(int(counter.cl_vKind), 2);
    QCOMPARE(counter.cl_vItemNames, QStringList{"Integer"});
    // Ties the slot to the code text: placeholders are numbered like the slots, so Par5 stands for
    // slot 5, and the code has to count it up.
    QVERIFY(def->cl_vCodeMs.contains("(Par5)++"));
}

void TestCommandInventory::pidSetUpsNameTheirChannelAndProcessValue_data()
{
    QTest::addColumn<int>("index");
    // The same four indices are rows of commandIndices, which requires slots 0 and 1 for them. The
    // calls at(0) and at(1) in the test depend on both slots being there.
    for (int index : {152, 162, 199, 205})
        QTest::addRow("%d", index) << index;
}

// The PID generator and the temperature modules refer to a ladder PID by the
// name in slot 0 and to its input by slot 1; they use the "def_" names that
// the set-up's definitions provide.
void TestCommandInventory::pidSetUpsNameTheirChannelAndProcessValue()
{
    QFETCH(int, index);
    const _cl_commandDef *def = entry(index);
    QVERIFY(def);
    QCOMPARE(def->cl_vOperandDefs.at(0).cl_vItemNames, QStringList{"Sbt"});
    QCOMPARE(def->cl_vOperandDefs.at(1).cl_vItemNames, QStringList{"Integer"});
    // The names are spelled exactly as the definitions in the library spell them, unusual
    // spellings included. A name changed only here no longer matches its definition.
    const QStringList suffixes = {"pid_ProsesOperand",
                                  "pid_SetOperand",
                                  "pid_OutOperand",
                                  "pid_Period",
                                  "pid_LimitTempOperand",
                                  "pid_guncelle",
                                  "pid_aktifpasif",
                                  "pid_StatusOperand",
                                  "pid_DirectionOpernad",
                                  "pid_OptimumMethodOpr",
                                  "pid_Kats_kP",
                                  "pid_Kats_ki",
                                  "pid_Kats_kd",
                                  "pid_AdaptifTuneOpr",
                                  "pid_DirectionVal",
                                  "pid_LimitTemp",
                                  "pid_OptimumMethodVal",
                                  "pid_guncelle_modul",
                                  "pid_Kats_kP_modul",
                                  "pid_Kats_ki_modul",
                                  "pid_Kats_kd_modul",
                                  "pid_Period_modul",
                                  "pid_SetOperand_modul",
                                  "pid_OutOperand_modul",
                                  "pid_StatusOperand_modul",
                                  "pid_autotn_modul",
                                  "pid_TunseStatus_modul",
                                  "pid_OutTip_modul",
                                  "pid_stepstatus"};
    // Split into lines so that ^ in the pattern stands for the start of a definition line.
    const QStringList lines = def->cl_vDefineCode.split('\n');
    // The brackets are escaped to match the literal text [Par0], and the space after the suffix
    // ends the name, so pid_Period does not match the line of pid_Period_modul. Exactly one line
    // has to match, so a missing definition and a doubled one both fail.
    for (const QString &suffix : suffixes)
        QVERIFY2(lines.filter(QRegularExpression("^#define def_\\[Par0\\]" + suffix + " ")).size() == 1,
                 qPrintable(suffix));
}

// Every instruction group the controllers and modules enable brings commands.
void TestCommandInventory::instructionGroups_data()
{
    QTest::addColumn<QString>("group");
    for (const char *group :
         {"Timer1",    "Counter", "Dizin",   "Analog",  "RTC",      "mat1_1",      "HMI",
          "Mat2",      "HSC",     "HSO",     "HSOBASE", "HSOTAKIP", "PID1",        "PID3",
          "PIDRMPMDL", "PIDRLQ",  "system1", "system2", "MES",      "LogKomutlar", "loadcell"})
        QTest::newRow(group) << QString(group);
}

// Counts the commands whose tag equals the group name, letter case included. One is enough, so the
// library can gain commands without a change here.
void TestCommandInventory::instructionGroups()
{
    QFETCH(QString, group);
    int count = 0;
    for (const _cl_commandDef *def : qAsConst(cl_vLibrary.cl_vKomutMap))
        if (def->cl_vTag == group)
            ++count;
    QVERIFY2(count > 0, qPrintable(group));
}

void TestCommandInventory::pageKinds()
{
    const QList<_cl_pageKindGroup> &groups = cl_vLibrary.cl_vAltProgramListesi;
    // Covers the calls at(0) to at(3) further down, which need four groups.
    QVERIFY(groups.size() >= 4);
    // The first page of a new project is kind 0 of group 0: the main program.
    QCOMPARE(groups.at(0).cl_vKinds.value(0).cl_vPageType, 0);
    // The panel screen of a CPU that drives a panel is kind 0 of group 3.
    QCOMPARE(groups.at(3).cl_vName, QStringLiteral("RUD Ekran"));
    QCOMPARE(groups.at(3).cl_vKinds.value(0).cl_vPageType, 32);
    QCOMPARE(groups.at(2).cl_vName, QStringLiteral("WQD SCADA"));
    // Collects the page types over all groups, because a type number must not occur twice even in
    // different groups.
    QSet<int> types;
    for (const _cl_pageKindGroup &group : groups)
        for (const _cl_pageKind &kind : group.cl_vKinds) {
            QVERIFY2(!types.contains(kind.cl_vPageType), qPrintable(kind.cl_vName));
            types.insert(kind.cl_vPageType);
            QCOMPARE(kind.cl_vNames.size(), 2);
        }
    // The set is closed: a page kind added to the library or taken out of it needs a change here.
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(types, (QSet<int>{0, 1, 2, 27, 28, 29, 30, 31, 32}));
    // Finds a page type at any position of a group, for the types whose place within the group
    // does not matter.
    const auto hasType = [](const _cl_pageKindGroup &group, int type) {
        for (const _cl_pageKind &kind : group.cl_vKinds)
            if (kind.cl_vPageType == type)
                return true;
        return false;
    };
    QVERIFY(hasType(groups.at(1), 27));
    QVERIFY(hasType(groups.at(2), 29) && hasType(groups.at(2), 30));
}

// The command list shows, per view mode, the sections of one family: ladder
// sections have none, the object sections the kind of their objects.
void TestCommandInventory::sectionsAndFamilies()
{
    // Counts visible sections by their kind text. Hidden sections, such as those of the page
    // templates, are left out here and in the comparison of section and command below.
    QMap<QString, int> sectionsByFamily;
    for (const _cl_commandSection &section : cl_vLibrary.cl_vBolumListesi)
        if (section.cl_vVisibleText == "1")
            ++sectionsByFamily[section.cl_vKindText];
    // Ladder sections gather under the empty key. value() gives 0 for a family without any
    // section, so a family that is absent fails these checks.
    QVERIFY(sectionsByFamily.value("") > 0);
    QCOMPARE(sectionsByFamily.value("SCADA"), 1);
    QCOMPARE(sectionsByFamily.value("SCADAKONFIG"), 1);
    QCOMPARE(sectionsByFamily.value("RLQ"), 1);
    int favourites = 0;
    QMap<QString, int> families;
    for (const _cl_commandDef *def : qAsConst(cl_vLibrary.cl_vKomutMap)) {
        const _cl_commandSection &section = cl_vLibrary.cl_vBolumListesi.at(def->cl_vSectionNo);
        if (section.cl_vVisibleText == "1")
            QVERIFY2(section.cl_vKindText == def->cl_vKomutTipi, qPrintable(def->cl_vName));
        // Adds the flag itself, so the sum is a number of favourites as long as the flag is 0 or
        // 1.
        favourites += def->cl_vFavourite;
        // The check that follows wants exactly one of two texts to be filled: a ladder command,
        // with an empty cl_vKomutTipi, needs a family, while an object of kind SCADA must have
        // none.
        ++families[def->cl_vFamily];
        // Ladder commands exchange within their family; page objects have none.
        QVERIFY2(def->cl_vFamily.isEmpty() == !def->cl_vKomutTipi.isEmpty(), qPrintable(def->cl_vName));
    }
    // The palette numbers its first nine favourites; a tenth would get no key.
    QVERIFY(favourites > 0 && favourites <= 9);
    // The operand manager keeps a family map of its own, filled during the load. Its bobin family
    // must be as large as the number of library entries counted here, so the two cannot drift
    // apart unnoticed.
    QCOMPARE(cl_vProject.manager.cl_vFamilyMap.value("bobin").size(), families.value("bobin"));
    QVERIFY(cl_vProject.manager.cl_vFamilyMap.value("kontak").contains(0));
}

// Gives false for an entry without a property template, since && stops before the pointer is used.
bool TestCommandInventory::hasKey(const _cl_commandDef *def, const QString &key) const
{
    return def->cl_vPropertyTemplate && def->cl_vPropertyTemplate->cl_vPropertyMap.contains(key);
}

// Element kinds of page objects and the property keys that painting, the
// panel compiler and the web export read from their bags.
void TestCommandInventory::elementKinds_data()
{
    // Each row lists keys that must exist, not the full set, so an entry may have more of them.
    // The lists defined first are shared parts that the rows join with the + operator.
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("keys");

    const QStringList fillBorder = {"Doldurma_tip", "Doldurma_renk", "Kenar_tip", "Kenar_renk",
                                    "Kenar_kalınlık"};
    const QStringList address = {"Adres_cihaz", "Adres_modbus adres", "Adres_tipi"};
    const QStringList webFont = {"Font_tip", "Font_renk"};
    const QStringList change = {"Değişim_miktar", "Değişim_minimum", "Değişim_maximum"};
    // Builds on the address list, so both gauges, shapes 4 and 7, ask for the address keys as
    // well.
    const QStringList gauge = address + QStringList{"Display_minimum", "Display_maximum", "Display_bölüntü",
                                                    "Format_ondalık format", "Format_arka takı"};
    QStringList messages;
    // Gives ten keys, from "Mesajlar_0 değeri" to "Mesajlar_9 değeri", which shapes 18 and 27 both
    // use.
    for (int n = 0; n < 10; ++n)
        messages << QStringLiteral("Mesajlar_%1 değeri").arg(n);
    const QStringList panelNumber = {"Adres_değişken",
                                     "Format_Takı ön",
                                     "Format_Takı arka",
                                     "Format_tamsayı adedi",
                                     "Format_ondalık adedi",
                                     "Format_tamsayı 0 doldur",
                                     "Font_tip",
                                     "Font_renk",
                                     "Doldurma_tip",
                                     "Doldurma_renk"};
    QStringList chart = {"Grafik_başlık", "Data_pencere data adet", "Data_periyot (sn)"};
    // Four series with eight keys each, from "Seri 1_aktif" to "Seri 4_cihaz modbus adres", add 32
    // keys to the three above. fromUtf8 states the encoding of the literals, some of which hold
    // letters outside ASCII.
    for (int k = 1; k <= 4; ++k)
        for (const char *suffix : {"aktif", "başlık", "marka çapı", "interpolasyon çarpanı", "çizgi rengi",
                                   "çizgi kalınlık", "cihaz", "cihaz modbus adres"})
            chart << QStringLiteral("Seri %1_%2").arg(k).arg(QString::fromUtf8(suffix));

    QTest::newRow("rectangle") << 0 << "SCADA" << fillBorder;
    QTest::newRow("ellipse") << 1 << "SCADA" << fillBorder;
    QTest::newRow("polygon") << 2 << "SCADA" << (fillBorder + QStringList{"Kenar_adet"});
    // Asks for the border keys only, without the fill keys that the three shapes before it need.
    QTest::newRow("line") << 3 << "SCADA" << QStringList{"Kenar_tip", "Kenar_renk", "Kenar_kalınlık"};
    QTest::newRow("radial gauge") << 4 << "SCADA" << (gauge + QStringList{"Dosya_Pathimaj"});
    QTest::newRow("static text") << 5 << "SCADA" << (fillBorder + webFont + QStringList{"Yazı_text"});
    QTest::newRow("numeric display") << 6 << "SCADA"
                                     << (fillBorder + webFont + address +
                                         QStringList{"Format_ondalık format", "Format_ön takı",
                                                     "Format_arka takı"});
    QTest::newRow("linear gauge") << 7 << "SCADA" << gauge;
    QTest::newRow("page button") << 8 << "SCADA" << (QStringList{"Yazı_text", "Fonksiyon_sayfa"} + webFont);
    QTest::newRow("static image") << 9 << "SCADA" << QStringList{"Dosya_Pathimaj"};
    QTest::newRow("numeric edit") << 10 << "SCADA"
                                  << (address + change + webFont +
                                      QStringList{"Değişim_onaylı değişim", "Format_ondalık format",
                                                  "Format_ön takı", "Format_arka takı"});
    // Shape numbers run through the three kinds in one sequence, 0 to 27, so elementKinds can
    // search by the number alone. Shapes 11 and 16 are the ones of kind SCADAKONFIG, and the RLQ
    // shapes start at 19.
    QTest::newRow("device status") << 11 << "SCADAKONFIG"
                                   << QStringList{"Cihaz_ad",    "Cihaz_mac adres", "Cihaz_şifre",
                                                  "Cihaz_durum", "Cihaz_index",     "Kenar_kalınlık"};
    QTest::newRow("value image") << 12 << "SCADA"
                                 << (address + QStringList{"Dosya_0 imajı", "Dosya_1 imajı"});
    QTest::newRow("image button") << 13 << "SCADA"
                                  << (webFont + QStringList{"Adres_cihaz", "Adres_okuma adresi",
                                                            "Adres_yazma adresi", "Adres_tipi",
                                                            "Adres_onaylı değişim", "Dosya_0 imajı",
                                                            "Dosya_1 imajı", "Yazı_text"});
    QTest::newRow("knob") << 14 << "SCADA"
                          << (address + change + webFont + QStringList{"Doldurma_renk", "Kalınlık_miktar"});
    QTest::newRow("slider") << 15 << "SCADA"
                            << (address + change +
                                QStringList{"Görünüm_doğrultu", "Değişim_yön",
                                            "Görünüm_numerik gösterge görünür", "Görünüm_dolu kısım renk",
                                            "Görünüm_boş kısım renk", "Dosya_Pathimaj_yatay",
                                            "Dosya_Pathimaj_dusey"});
    QTest::newRow("server settings") << 16 << "SCADAKONFIG"
                                     << QStringList{"Server_IP", "Server_port", "Server_kütüphane versiyonu",
                                                    "Server_kütüphane yeri"};
    QTest::newRow("chart") << 17 << "SCADA" << (chart + fillBorder);
    QTest::newRow("message box") << 18 << "SCADA"
                                 << (fillBorder + webFont + messages +
                                     QStringList{"Adres_cihaz", "Adres_modbus adres"});
    QTest::newRow("panel static text")
        << 19 << "RLQ"
        << QStringList{"Font_tip", "Font_renk", "Doldurma_tip", "Doldurma_renk", "Yazı_text", "Tablo_sirano"};
    QTest::newRow("panel variable") << 20 << "RLQ" << (panelNumber + QStringList{"Tablo_sirano"});
    // Shares its number keys with shape 20, but adds the change keys where that row has
    // Tablo_sirano.
    QTest::newRow("panel value entry") << 21 << "RLQ" << (panelNumber + change);
    QTest::newRow("function key") << 22 << "RLQ"
                                  << QStringList{"Yazı_text", "Buton_butonindex", "Fonksiyon_sayfa",
                                                 "Font_renk"};
    QTest::newRow("panel rectangle") << 23 << "RLQ" << QStringList{"Doldurma_tip", "Doldurma_renk"};
    QTest::newRow("panel circle") << 24 << "RLQ" << QStringList{"Doldurma_tip", "Doldurma_renk"};
    QTest::newRow("panel image") << 25 << "RLQ" << QStringList{"Dosya_Pathimaj"};
    QTest::newRow("panel two-state image")
        << 26 << "RLQ" << QStringList{"Adres_değişken", "Dosya_0 imajı", "Dosya_1 imajı"};
    QTest::newRow("panel message") << 27 << "RLQ"
                                   << (messages + QStringList{"Adres_değişken", "Font_hiza", "Font_tip",
                                                              "Font_renk", "Doldurma_tip", "Doldurma_renk"});
}

void TestCommandInventory::elementKinds()
{
    QFETCH(int, shape);
    QFETCH(QString, kind);
    QFETCH(QStringList, keys);

    // The whole map is searched, because a shape is a value inside the entry. Entries whose kind
    // text ends in SAYFA are left out even if they carry a property template with the same shape
    // number.
    QList<const _cl_commandDef *> found;
    for (const _cl_commandDef *def : qAsConst(cl_vLibrary.cl_vKomutMap))
        if (def->cl_vPropertyTemplate && def->cl_vMainShape == shape && !def->cl_vKomutTipi.endsWith("SAYFA"))
            found.append(def);
    // A shape must lead to exactly one entry. None and two both fail, and first() below needs at
    // least one.
    QCOMPARE(found.size(), 1);
    const _cl_commandDef *def = found.first();
    QCOMPARE(def->cl_vKomutTipi, kind);
    // These six keys are required of each element in the table, in addition to the keys of its
    // row.
    for (const QString &key :
         QStringList{"Boyut_en", "Boyut_boy", "Pozisyon_x", "Pozisyon_y", "Pozisyon_kilit", "Obje_tipad"} +
             keys)
        QVERIFY2(hasKey(def, key), qPrintable(key));
    const _cl_ObjeProperties &bag = *def->cl_vPropertyTemplate;
    QVERIFY(bag.cl_fGetReal("Boyut_en") > 0 && bag.cl_fGetReal("Boyut_boy") > 0);
    for (const _cl_objeProperty *p : bag.cl_vPropertyMap) {
        // Choices the exporters compare by text keep one text in every language.
        if (p->cl_vKindText == "combo" && !p->cl_vItemNames.isEmpty())
            for (int item = 0; item < p->cl_vItemNames.size(); ++item) {
                // The codes of one item, one per language. In a set, equal codes collapse to a
                // size of 1; two different codes give 2 and an empty list gives 0, and both of
                // those fail.
                const QStringList codes = p->cl_vItemCodes.value(item);
                QVERIFY2(QSet<QString>(codes.begin(), codes.end()).size() == 1, qPrintable(p->cl_vPropName));
            }
        QCOMPARE(p->cl_vMinVersion, 0);
    }
    // A round gauge and a knob keep their width equal to their height.
    if (shape == 4 || shape == 14 || shape == 24)
        QCOMPARE(def->cl_vAspectLock, 1);
}

// The page bags of new web pages and panel screens are cloned from 157 and
// 158; their keys and hidden flags match the pages' own lists of older records.
void TestCommandInventory::pageTemplates_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("keys");
    // Keys whose hidden text must be "1"; the other keys of the row must not have that text.
    QTest::addColumn<QStringList>("notStored");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("web page") << 158
                              << QStringList{"Sayfa_Ad",      "Boyut_en",   "Boyut_boy",  "Doldurma_tip",
                                             "Doldurma_renk", "Kenar_tip",  "Kenar_renk", "Kenar_kalınlık",
                                             "Ana_sayfa",     "Pozisyon_x", "Pozisyon_y"}
                              << QStringList{"Doldurma_tip", "Kenar_tip", "Pozisyon_x", "Pozisyon_y"}
                              << QSizeF(800, 600);
    QTest::newRow("panel screen")
        << 157 << QStringList{"Sayfa_Ad", "Doldurma_renk", "Sayfa_başlık",        "Doldurma_tip",
                              "Boyut_en", "Boyut_boy",     "Sayfa_başlık görünür"}
        << QStringList{"Doldurma_tip", "Boyut_en", "Boyut_boy"} << QSizeF(128, 160);
}

void TestCommandInventory::pageTemplates()
{
    QFETCH(int, index);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, notStored);
    QFETCH(QSizeF, size);
    const _cl_commandDef *def = entry(index);
    QVERIFY(def && def->cl_vPropertyTemplate);
    const QMap<QString, _cl_objeProperty *> &map = def->cl_vPropertyTemplate->cl_vPropertyMap;
    // Compares whole sets, which is stricter than elementKinds: an extra key fails just as a
    // missing one does, and the order plays no part. It also makes sure that map.value(key) in the
    // loop below finds an entry for each key.
    QCOMPARE(QSet<QString>(map.keyBegin(), map.keyEnd()), QSet<QString>(keys.begin(), keys.end()));
    // Works in both directions: a key in notStored must be hidden, and any other key must not be.
    // Boyut_en, for example, has to be hidden for 157 but not for 158.
    for (const QString &key : keys)
        QCOMPARE(map.value(key)->cl_vHiddenText == "1", notStored.contains(key));
    QCOMPARE(def->cl_vPropertyTemplate->cl_fSize(), size);
    // Both templates must start with this fill type, even though the key is among the hidden ones
    // in both rows.
    QCOMPARE(map.value("Doldurma_tip")->cl_vValue, QStringLiteral("Tam"));
    QVERIFY(map.value("Sayfa_Ad")->cl_vRawValue.endsWith("_x"));
}

LUMERA_TEST_MAIN(TestCommandInventory)
#include "tst_commandinventory.moc"

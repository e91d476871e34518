// Power-on values, the flash table of the retentive operands and the
// data-logging set-up.
#include "core/errorlist.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "core/operandvalue.h"
#include "ladder/scene/object.h"
#include "tables/logentry.h"
#include "tests/build/buildfixture.h"
#include "tests/support/catalogue.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

#include <memory>

using namespace lumera;
using namespace lumera::test;

namespace {

// Checks the C text that the code generator writes for start-up, by comparing it line by line or
// with golden files. A test fills a project's operands, retentive names, ladder page or log page,
// calls one generator function directly, then reads the lines that function returns or the
// generated code it leaves in the generator. The findings list is the second output: a value that
// C or the controller cannot take has to show up there, while its line is missing from the code.
// The project must have its CPU and operands before the generator call, and it is shared only
// within a single data row.
constexpr int kTimer = 3; // its first slot keeps what the command gives it

// Numbers the names from zero, so a stem of "v" with a count of 3 gives v0, v1, v2. A count of 0
// gives an empty list, which the "empty list" row relies on.
QStringList entries(const QString &stem, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << stem + QString::number(i);
    return names;
}

} // namespace

class TestPowerOnCode : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before every data row, so operands,
    // findings and generated code never carry over from one row to the next.
    void init() { cl_vProject = std::make_unique<BuildProject>(); }
    void cleanup() { cl_vProject.reset(); }

    // QtTest runs each private slot as a test, and a slot with the suffix _data supplies the rows
    // for the one it is named after. A new test therefore belongs in this section, a helper in the
    // one below.
    void flashTableBounds_data();
    void flashTableBounds();
    void flashEntries();
    void powerOnFunctions();
    void setFromPowerOn();
    void powerOnExclusions_data();
    void powerOnExclusions();
    void leadingZerosAreReadAsDecimal_data();
    void leadingZerosAreReadAsDecimal();
    void aRemovedCommandGivesTheValueBack();
    void aKeptGeneratedVariableStartsWithWhatWasKept();
    void dataLogging();
    void dataLoggingLeftOut_data();
    void dataLoggingLeftOut();
    void dataLoggingRecordType_data();
    void dataLoggingRecordType();
    void dataLoggingRefusals_data();
    void dataLoggingRefusals();

private:
    // Valid only between init() and cleanup(); outside them the pointer is empty.
    BuildProject &p() { return *cl_vProject; }
    // Code that ends with a line feed gives an empty last element here, so the line counts in the
    // tests are one higher than the number of written lines.
    QStringList generated() const { return cl_vProject->cl_vGen.cl_vGeneratedCode.split('\n'); }
    // Fills the project's log page with usable defaults; items are pairs of operand name and
    // label, in that order.
    void logPage(const QString &file, const QList<QPair<QString, QString>> &items);
    std::unique_ptr<BuildProject> cl_vProject;
};

void TestPowerOnCode::flashTableBounds_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("entries");
    // "lines" counts only the entry lines; what follows them, if anything, is spelled out in
    // "tail".
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("tail");
    const QString dummy = QStringLiteral("  mem_flash[prsayac] = (U32)&flash_dummy_degisken;}");
    // Six entries more than fit: v1024 to v1029 must be dropped, and a full table gets no filling
    // loop.
    QTest::newRow("1030 entries stop at the limit") << 0 << 1030 << 1024 << QStringList();
    QTest::newRow("exactly 1024") << 3 << 1024 << 1024 << QStringList();
    // The loop from 1023 to below 1023 never runs its body, yet its two lines are still expected.
    // The tail depends on the entry count being below the limit of 1024, not on the loop having
    // work to do.
    QTest::newRow("1023 leave the tail empty")
        << 0 << 1023 << 1023 << QStringList({"for (int prsayac = 1023; prsayac < 1023; prsayac++) {", dummy});
    QTest::newRow("10 entries, tail to 1023")
        << 6 << 10 << 10 << QStringList({"for (int prsayac = 10; prsayac < 1023; prsayac++) {", dummy});
    // This CPU has a smaller table: 60 names give 50 lines, v0 to v49, and nothing after them.
    QTest::newRow("RLQ-164R stops at 50") << 1 << 60 << 50 << QStringList();
    QTest::newRow("RLQ-164R tail to 50")
        << 1 << 10 << 10 << QStringList({"for (int prsayac = 10; prsayac < 50; prsayac++) {", dummy});
    // With no retentive names the loop starts at 0, so the dummy takes the places from the
    // beginning.
    QTest::newRow("empty list") << 0 << 0 << 0
                                << QStringList({"for (int prsayac = 0; prsayac < 1023; prsayac++) {", dummy});
    // A cpu of -1 means that no CPU is chosen at all. The size of the table is then unknown to the
    // generator, so the five entries are written without a loop behind them.
    QTest::newRow("no CPU, no tail") << -1 << 5 << 5 << QStringList();
}

void TestPowerOnCode::flashTableBounds()
{
    QFETCH(int, cpu);
    QFETCH(int, entries);
    QFETCH(int, lines);
    QFETCH(QStringList, tail);
    // Leaves the project without a CPU for the -1 row instead of passing the number on.
    if (cpu >= 0)
        p().cpu(cpu);
    // The leading :: is needed because the fetched int of the same name hides the helper function.
    // The names are not registered as operands, which is why the expected lines hold a bare v0 and
    // no var_ prefix.
    p().cl_vOperands->cl_vRetentiveNames = ::entries(QStringLiteral("v"), entries);
    const QStringList table = p().cl_vGen.cl_fFlashTableLines();

    // Comes before the loop on purpose: a failed QCOMPARE leaves the function, so at() below is
    // not reached with an index beyond a table that came out too short.
    QCOMPARE(table.size(), lines + tail.size());
    for (int i = 0; i < lines; ++i)
        QCOMPARE(table.at(i), QStringLiteral("mem_flash[%1] = MEM_GETADDR(v%1);").arg(i));
    // For rows without a tail, mid() starts at the end of the list and gives an empty list, which
    // equals the empty expectation.
    QCOMPARE(table.mid(lines), tail);
}

void TestPowerOnCode::flashEntries()
{
    // Free places point at the dummy, operands get their part's prefix, a
    // generator's variable (no operand of that name) none; a name C cannot
    // take is refused.
    p().cpu(0);
    p().operand("hiz", "Integer");
    p().operand("kapi", "Bit");
    // The position in this list is the flash index. "a b" stands at 4 and loses its line, but the
    // free place after it still gets index 5, and the loop starts at 6, the length of the list
    // rather than the number of lines written. Closing the gap would move kept values to other
    // addresses.
    p().cl_vOperands->cl_vRetentiveNames =
        QStringList({"hiz", "_bos_", "tempvar_4_3", "kapi", "a b", "_bos_"});
    const QStringList table = p().cl_vGen.cl_fFlashTableLines();
    QCOMPARE(
        table,
        QStringList({"mem_flash[0] = MEM_GETADDR(var_Int.hiz);", "mem_flash[1] = (U32)&flash_dummy_degisken;",
                     "mem_flash[2] = MEM_GETADDR(tempvar_4_3);", "mem_flash[3] = MEM_GETADDR(var_bit.kapi);",
                     "mem_flash[5] = (U32)&flash_dummy_degisken;",
                     "for (int prsayac = 6; prsayac < 1023; prsayac++) {",
                     "  mem_flash[prsayac] = (U32)&flash_dummy_degisken;}"}));
    QCOMPARE(p().findingTexts(), QStringList({"Operand adı C'de kullanılamaz: a b"}));
}

void TestPowerOnCode::powerOnFunctions()
{
    // The initialisation lines are set by hand instead of coming from a build, so the golden file
    // depends only on these three: an empty one, a plain one and one with uneven blanks. The
    // comparison is exact, blanks included.
    p().cl_vGen.cl_vFnInitLines = QStringList({"", "mem->var_Int.t = 0;", "plcif.MemLen  =140;"});
    p().cl_vGen.cl_fGeneratePowerOnFunctions();
    QCOMPARE(p().cl_vGen.cl_vGeneratedCode, golden("poweronfunctions.txt"));
}

void TestPowerOnCode::setFromPowerOn()
{
    p().cpu(0);
    // An operand whose power-on value is left untouched, next to the ones below that are given
    // one.
    p().operand("a", "Bit");
    p().operand("hiz", "Integer")->cl_vPowerOnValue = "1500";
    p().operand("oran", "Real")->cl_vPowerOnValue = "-0.25";
    // The array and its element are separate operands: the value 7 belongs to the one named
    // "tablo[1]", not to the array itself.
    _cl_operandDataDeger *table = p().operand("tablo", "Integer");
    table->cl_vIsArray = true;
    table->cl_vArraySize = 3;
    p().operand("tablo[1]", "Integer")->cl_vPowerOnValue = "7";
    // Retentive in both ways the generator can see it, by its flag and by its name in the flash
    // list.
    _cl_operandDataDeger *kept = p().operand("kalici", "Integer");
    kept->cl_vPowerOnValue = "5";
    kept->cl_vRetentive = true;
    p().cl_vOperands->cl_vRetentiveNames = QStringList({"kalici"});
    // Has a system name, so its place in memory is mem->IP[4] and not one built from its type and
    // own name.
    _cl_operandDataDeger *input = p().operand("giris", "Bit");
    input->cl_vSystemName = "mem->IP[4]";
    input->cl_vPowerOnValue = "1";
    // A text where a number belongs. It must not raise a finding, as the check for an empty
    // findings list below shows.
    p().operand("metin", "Integer")->cl_vPowerOnValue = "abc";
    p().operand("bos", "Word")->cl_vPowerOnValue = "";
    p().operand("12", "Sbt")->cl_vPowerOnValue = "12";
    p().operand("secim", "Combo")->cl_vPowerOnValue = "1";
    p().operand("kutu", "CheckBox")->cl_vPowerOnValue = "1";
    p().operand("t", "Integer");
    _cl_layer *page = p().page();
    // Puts t into the timer's first slot. The generator has to notice this use by itself; nothing
    // here marks the operand.
    p().place(page, kTimer, 0, 1, {"t"});

    _cl_codeGenerator &gen = p().cl_vGen;
    // Generated variables are kept apart from the operands, so they are declared on the generator.
    // They cover Integer, Bit and Sbt, plus one variable that is marked by hand on the next line
    // but one as not to be reset.
    gen.cl_fDeclareGeneratedVariable("pidPureOut1", "Integer");
    gen.cl_fDeclareGeneratedVariable("kybfn2", "Bit");
    gen.cl_fDeclareGeneratedVariable("aSabit", "Sbt");
    gen.cl_fDeclareGeneratedVariable("tempvar_0_3", "Bit");
    gen.cl_vGeneratedVariables.at("tempvar_0_3")->cl_vNoPowerOnReset = 1;
    gen.cl_fGenerateSetFromPowerOn();

    QCOMPARE(gen.cl_vGeneratedCode, golden("setfrompoweron.txt"));
    QVERIFY(p().cl_vFindings.isEmpty());
    // The mark is left on the operand by the run above, as a result of the timer holding t.
    // aRemovedCommandGivesTheValueBack() covers the way back.
    QCOMPARE(p().cl_vOperands->cl_fFindOperand("t")->cl_vNoPowerOnReset, quint8(1));
}

void TestPowerOnCode::powerOnExclusions_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");    // empty: no line
    QTest::addColumn<QString>("refusal"); // empty: no finding
    // Taken from the function that makes the message, so the rows follow its wording and do not
    // hold a second copy of it.
    const QString outside = _cl_operandValue::cl_fPowerOnOutOfRangeMessage();
    QTest::newRow("integer") << "Integer"
                             << "5"
                             << "mem->var_Int.v = 5;"
                             << "";
    QTest::newRow("double word") << "Double word"
                                 << "40000"
                                 << "mem->var_DWord.v = 40000;"
                                 << "";
    // The exponent form is valid C and is passed on as typed, not rewritten as 2000.
    QTest::newRow("exponent") << "Real"
                              << "2e3"
                              << "mem->var_float.v = 2e3;"
                              << "";
    // The blanks are trimmed before the value is written; they are neither a reason to refuse it
    // nor part of the line.
    QTest::newRow("blanks around the number") << "Word"
                                              << " 7 "
                                              << "mem->var_Word.v = 7;"
                                              << "";
    QTest::newRow("empty") << "Integer"
                           << ""
                           << ""
                           << "";
    QTest::newRow("check box") << "CheckBox"
                               << "1"
                               << ""
                               << "";
    // What the operand table shows is what the controller starts with.
    QTest::newRow("hexadecimal as its decimal") << "Word"
                                                << "0x10"
                                                << "mem->var_Word.v = 16;"
                                                << "";
    // A text is no value: a module's row keeps its setting there, and the
    // operand pages name one typed on their rows.
    QTest::newRow("a text") << "Integer"
                            << "abc"
                            << ""
                            << "";
    // Treated like a text: no line and no finding, unlike the out-of-range numbers further down.
    QTest::newRow("infinity is no C number") << "Real"
                                             << "inf"
                                             << ""
                                             << "";
    QTest::newRow("on and off of a Bit") << "Bit"
                                         << "On"
                                         << ""
                                         << "";
    // A number the controller could not start with stops the build, named
    // at the operand's row, whatever road brought it.
    QTest::newRow("a Bit of 2") << "Bit"
                                << "2"
                                << "" << outside;
    // 300 does not fit the 0 to 255 of eight bits. It is refused rather than cut to 44, which is
    // what its low eight bits would give.
    QTest::newRow("a Byte of 300") << "Byte"
                                   << "300"
                                   << "" << outside;
    QTest::newRow("a negative Word") << "Word"
                                     << "-1"
                                     << "" << outside;
    // 4294967296 is 2 to the power of 32, the first number that 32 bits cannot hold.
    QTest::newRow("a Double word past 32 bits") << "Double word"
                                                << "4294967296"
                                                << "" << outside;
    // Has its own message, since 2.5 lies within the range of an Integer and only its fraction is
    // refused.
    QTest::newRow("a fraction of an Integer") << "Integer"
                                              << "2.5"
                                              << "" << _cl_operandValue::cl_fFractionMessage("Integer");
}

void TestPowerOnCode::powerOnExclusions()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, line);
    QFETCH(QString, refusal);
    _cl_operandDataDeger *operand = p().operand("v", type);
    operand->cl_vPowerOnValue = value;
    // Kept out of the operand pages' own check: the power-on code names it.
    operand->cl_vFixed = true;
    p().cl_vGen.cl_fGenerateSetFromPowerOn();
    const QStringList lines = generated();
    // The head is 8 lines, then the values, then "}" and the last line feed.
    QCOMPARE(lines.mid(8, lines.size() - 10), line.isEmpty() ? QStringList() : QStringList({line}));
    // The value is quoted in the finding exactly as it was typed. The two-argument arg() fills
    // both places in one pass, so the inserted refusal text is not searched for markers again.
    QCOMPARE(p().findingTexts(),
             refusal.isEmpty() ? QStringList()
                               : QStringList{QStringLiteral("Operandlar, \"v\" satırı, \"Açılış değeri\" "
                                                            "sütunu: %1 \"%2\"")
                                                 .arg(refusal, value)});
    // Its line leads to the operand's row in the operand table.
    if (!refusal.isEmpty()) {
        QCOMPARE(p().cl_vFindings.first().kind, int(_cl_errorList::KindOperandCell));
        // Must hold before the next line uses the item as an index into the slots.
        QVERIFY(p().cl_vFindings.first().item >= 0);
        QCOMPARE(p().cl_vOperands->cl_vSlots[p().cl_vFindings.first().item], operand);
    }
    // Reads as: build errors are allowed only where the row expects a refusal. A value that is
    // quietly left out, such as "abc", must not stop the build.
    QVERIFY(!p().cl_vGen.cl_fHasBuildErrors() || !refusal.isEmpty());
}

// A power-on value written with leading zeros, as a project of an earlier
// version may hold it, is the decimal number the operand table shows (C
// would read "010" as the octal 8); the build says so once per operand and
// goes on.
void TestPowerOnCode::leadingZerosAreReadAsDecimal_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");
    QTest::newRow("010 is ten") << "Word"
                                << "010"
                                << "mem->var_Word.v = 10;";
    QTest::newRow("negative") << "Integer"
                              << "-010"
                              << "mem->var_Int.v = -10;";
    // Only the zeros go; the sign stays as typed, so "+07" becomes +7 and not 7.
    QTest::newRow("with a plus sign") << "Integer"
                                      << "+07"
                                      << "mem->var_Int.v = +7;";
    // 9 is not an octal digit, so C would not compile "09" at all, whereas "010" would compile
    // with another value.
    QTest::newRow("a digit no octal number has") << "Byte"
                                                 << "09"
                                                 << "mem->var_Byte.v = 9;";
    QTest::newRow("blanks around it") << "Word"
                                      << " 010 "
                                      << "mem->var_Word.v = 10;";
}

void TestPowerOnCode::leadingZerosAreReadAsDecimal()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, line);
    p().operand("v", type)->cl_vPowerOnValue = value;
    p().cl_vGen.cl_fGenerateSetFromPowerOn();
    const QStringList lines = generated();
    QCOMPARE(lines.mid(8, lines.size() - 10), QStringList({line}));
    // Cuts the written number out of the expected line: "mem->var_Word.v = 10;" gives "10;" after
    // the equals sign, and chopping one character leaves "10". The finding must name the same
    // number that stands in the code.
    const QString written = line.section(QLatin1String(" = "), 1).chopped(1);
    QCOMPARE(p().findingTexts(),
             QStringList{QStringLiteral("v operandının enerjilenme değeri %1 artık ondalık "
                                        "okunuyor: %2")
                             .arg(value.trimmed(), written)});
    // This notice is not tied to a cell of the operand table, unlike the refusals in
    // powerOnExclusions().
    QCOMPARE(p().cl_vFindings.first().kind, -1);
}

void TestPowerOnCode::aRemovedCommandGivesTheValueBack()
{
    // The operand has a value of its own, so its absence from the first run can only come from the
    // timer that uses it.
    p().operand("t", "Integer")->cl_vPowerOnValue = "3";
    _cl_layer *page = p().page();
    _cl_object *timer = p().place(page, kTimer, 0, 1, {"t"});
    p().cl_vGen.cl_fGenerateSetFromPowerOn();
    QVERIFY(!p().cl_vGen.cl_vGeneratedCode.contains("var_Int.t"));

    // The same project and generator are used again: a mark set on the operand by the first run
    // must not outlast the command that caused it.
    page->cl_fRemoveObject(timer->cl_vItemNo);
    // Empties the output so that the last check looks at the second run alone.
    p().cl_vGen.cl_vGeneratedCode.clear();
    p().cl_vGen.cl_fGenerateSetFromPowerOn();
    QVERIFY(p().cl_vGen.cl_vGeneratedCode.contains("mem->var_Int.t = 3;\n"));
}

void TestPowerOnCode::logPage(const QString &file, const QList<QPair<QString, QString>> &items)
{
    // The three settings below suit a page without findings. Tests that need others must set them
    // after this call, because it overwrites what was there.
    _cl_logtab *log = p().cl_vLogTab.get();
    log->cl_vFileName = file;
    log->cl_vRecordType = QStringLiteral("Zamana göre");
    log->cl_vPeriod = QStringLiteral("10");
    log->cl_vRecordCount = QStringLiteral("500");
    // The entries keep the order of the items, and an operand name is stored as given, whether or
    // not such an operand exists.
    for (const auto &item : items) {
        auto *entry = new _cl_logEntry;
        entry->cl_vOperand = item.first;
        entry->cl_vLabel = item.second;
        log->cl_oEntries.append(entry);
    }
}

// A generated variable the controller keeps (a command slot with a flash
// write) starts with what it kept, as a retentive operand does: the slot's
// power-on value is the command's default, not written. One that is not kept
// starts with it.
void TestPowerOnCode::aKeptGeneratedVariableStartsWithWhatWasKept()
{
    // All three variables get the same type and the same value of 5, so only the way each is kept
    // can decide which line appears.
    _cl_codeGenerator &gen = p().cl_vGen;
    for (const char *name : {"tempvar_1_0", "tempvar_1_1", "tempvar_2_0"}) {
        auto record = std::make_unique<_cl_operandDataDeger>();
        record->cl_vName = QLatin1String(name);
        record->cl_vDataType = QStringLiteral("Integer");
        record->cl_vPowerOnValue = QStringLiteral("5");
        // The record is moved into the generator here, so later changes have to go through
        // cl_vGeneratedVariables, as the next step does.
        gen.cl_fAddGeneratedVariable(QLatin1String(name), std::move(record));
    }
    gen.cl_vGeneratedVariables.at("tempvar_1_0")->cl_vRetentive = true;
    // Kept by its place in the flash table, as an earlier build listed it.
    p().cl_vOperands->cl_vRetentiveNames = QStringList({"tempvar_1_1"});
    gen.cl_fGenerateSetFromPowerOn();
    const QStringList lines = generated();
    // Only the variable that is kept in neither way is written. Its line has no var_Int part,
    // because a generated variable stands directly in mem.
    QCOMPARE(lines.mid(8, lines.size() - 10), QStringList({"mem->tempvar_2_0 = 5;"}));
    QVERIFY(p().cl_vFindings.isEmpty());
}

void TestPowerOnCode::dataLogging()
{
    // The second argument makes the CPU capable of data logging; without it no code is written, as
    // dataLoggingLeftOut() shows.
    p().cpu(0, true);
    p().operand("kapi", "Bit");
    p().operand("sayac", "Integer");
    p().operand("sicaklik", "Real");
    p().operand("enerji", "Double word");
    p().operand("giris", "Bit")->cl_vSystemName = "mem->IP[4]";
    p().operand("devir", "Word");
    // "yok" names no operand. It sits between valid entries and must not raise a finding, and the
    // golden file fixes what becomes of the entries around it.
    logPage("LOG1", {{"kapi", "KAPI"},
                     {"sayac", "SAYAC"},
                     {"yok", "SILINMIS"},
                     {"sicaklik", "SICAKLIK"},
                     {"enerji", "ENERJI"},
                     {"giris", "GIRIS"},
                     {"devir", "DEVIR"}});
    p().cl_vGen.cl_fDataLogInitCode();
    QCOMPARE(p().cl_vGen.cl_vGeneratedCode, golden("datalog.txt"));
    QVERIFY(p().cl_vFindings.isEmpty());
}

// Each row takes away one condition and leaves the other in place, so either of them alone must be
// enough to suppress the code.
void TestPowerOnCode::dataLoggingLeftOut_data()
{
    QTest::addColumn<bool>("capable");
    QTest::addColumn<QString>("file");
    QTest::newRow("CPU without data logging") << false << "LOG1";
    QTest::newRow("no file name") << true << "";
}

void TestPowerOnCode::dataLoggingLeftOut()
{
    QFETCH(bool, capable);
    QFETCH(QString, file);
    p().cpu(0, capable);
    p().operand("kapi", "Bit");
    // The page does hold a valid entry, so empty output cannot be explained by there being nothing
    // to log.
    logPage(file, {{"kapi", "KAPI"}});
    p().cl_vGen.cl_fDataLogInitCode();
    QVERIFY(p().cl_vGen.cl_vGeneratedCode.isEmpty());
}

void TestPowerOnCode::dataLoggingRecordType_data()
{
    QTest::addColumn<QString>("recordType");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("line");
    // The generated lines are compared as whole texts, so the blanks before the comment count, as
    // do the two after the equals sign in the triggered form.
    const QString periodic = "params[1] = REC_PERIODIC;                   // record type";
    const QString triggered = "params[1] =  REC_TRIGER;                   // record type";
    QTest::newRow("by time") << "Zamana göre" << false << periodic;
    QTest::newRow("triggered") << "Tetiklemeli" << false << triggered;
    // An empty line means that no params[1] line is written for this record type.
    QTest::newRow("neither") << "Her zaman" << false << "";
    // A project keeps the page's text in the language it was saved in; the
    // build runs in the language chosen now.
    QTest::newRow("by time, saved in Turkish, built in English") << "Zamana göre" << true << periodic;
    QTest::newRow("triggered, saved in Turkish, built in English") << "Tetiklemeli" << true << triggered;
    QTest::newRow("by time, saved in English, built in English") << "Periodic" << true << periodic;
    QTest::newRow("triggered, saved in English, built in Turkish") << "Triggered" << false << triggered;
    QTest::newRow("neither, in English") << "Always" << true << "";
}

void TestPowerOnCode::dataLoggingRecordType()
{
    QFETCH(QString, recordType);
    QFETCH(bool, english);
    QFETCH(QString, line);
    // Declared outside the if so that the language object lives until the end of the test and is
    // still there while the code is generated.
    std::unique_ptr<EnglishInstalled> language;
    if (english) {
        language = std::make_unique<EnglishInstalled>();
        // Ends the row if English could not be loaded; otherwise it would run in the wrong
        // language and prove nothing.
        QVERIFY(language->isLoaded());
    }
    p().cpu(5, true);
    logPage("L", {});
    // Has to follow logPage(), which sets the record type to its own default.
    p().cl_vLogTab->cl_vRecordType = recordType;
    p().cl_vGen.cl_fDataLogInitCode();
    const QStringList lines = generated();
    // The record type is the fourth line. If it is left out, the params[2] line moves up into its
    // place, which is what an empty expectation checks for.
    QCOMPARE(lines.at(3),
             line.isEmpty() ? QStringLiteral("params[2] = 10;  // periodic event time (second)") : line);
    // Nine elements with the record type line, eight without, counting the empty one after the
    // last line feed. This shows that nothing else is lost along with it.
    QCOMPARE(lines.size(), line.isEmpty() ? 8 : 9);
}

void TestPowerOnCode::dataLoggingRefusals_data()
{
    // What the page holds that C cannot take as it is: the line is left out
    // and the build stops with a finding; texts become C string literals.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("label");
    // A line that must be present in full, mostly a neighbour of the refused one, which proves
    // that the generator goes on after a refusal.
    QTest::addColumn<QString>("expectedLine");
    QTest::addColumn<QString>("finding");
    // A piece of text that must not occur anywhere in the generated code.
    QTest::addColumn<QString>("absent");
    // Text that starts with a number is still not a number. Copied as it is, "10; x = 1" would add
    // a statement of its own to the C code.
    QTest::newRow("period no number") << "L"
                                      << "10; x = 1"
                                      << "500"
                                      << "Integer"
                                      << "A"
                                      << "params[3] = 500;  // maximum record count for one file"
                                      << "Veri kaydı: kayıt periyodu bir tam sayı olmalı: \"10; x = 1\""
                                      << "periodic event time";
    // An empty count is refused too; no default takes its place.
    QTest::newRow("count no number") << "L"
                                     << "10"
                                     << ""
                                     << "Integer"
                                     << "A"
                                     << "params[2] = 10;  // periodic event time (second)"
                                     << "Veri kaydı: dosyadaki kayıt sayısı bir tam sayı olmalı: \"\""
                                     << "maximum record count";
    // The log is still initialised, and only the call that adds this item is missing. The trailing
    // blanks belong to the expected line.
    QTest::newRow("a Byte has no value format")
        << "L"
        << "10"
        << "500"
        << "Byte"
        << "A"
        << "DRV_IOCTL(DRIVER_LOG, IOCTL_LOG_INIT, params);        "
        << "Log ayarları, \"1\" satırı, \"Operand\" sütunu: x Byte "
           "tipinde; burası yalnızca Bit, Word, Double word, Integer, "
           "Real tipinde bir operand alır."
        << "IOCTL_LOG_ADDITEM";
    // The quote is escaped with a backslash, so the string literal does not end after the a.
    QTest::newRow("quote in the file name") << "a\"b"
                                            << "10"
                                            << "500"
                                            << "Integer"
                                            << "A"
                                            << "params[0] = APP_GET_VRADDR(\"a\\\"b\");"
                                            << ""
                                            << "(\"a\"b\")";
    // Ü is the two bytes C3 9C in UTF-8, written as the octal escapes \303 and \234, so the C
    // source itself holds no other letters.
    QTest::newRow("label of other letters") << "L"
                                            << "10"
                                            << "500"
                                            << "Integer"
                                            << "SICAKLIK_Ü"
                                            << "params[0] = APP_GET_VRADDR(\"SICAKLIK_\\303\\234\");"
                                            << ""
                                            << "Ü";
    // The period is written as 10, since C would read 010 as 8. Here no finding goes with it,
    // unlike the notice for a power-on value in leadingZerosAreReadAsDecimal().
    QTest::newRow("leading zeros in decimal") << "L"
                                              << "010"
                                              << "500"
                                              << "Integer"
                                              << "A"
                                              << "params[2] = 10;  // periodic event time (second)"
                                              << ""
                                              << "010";
}

void TestPowerOnCode::dataLoggingRefusals()
{
    QFETCH(QString, file);
    QFETCH(QString, period);
    QFETCH(QString, count);
    QFETCH(QString, type);
    QFETCH(QString, label);
    QFETCH(QString, expectedLine);
    QFETCH(QString, finding);
    QFETCH(QString, absent);
    p().cpu(0, true);
    p().operand("x", type);
    logPage(file, {{"x", label}});
    // Replaces the period and the count that logPage() has just set, so the order matters.
    p().cl_vLogTab->cl_vPeriod = period;
    p().cl_vLogTab->cl_vRecordCount = count;
    p().cl_vGen.cl_fDataLogInitCode();

    // On the list, contains() asks for an equal line, not a part of one. The full generated code
    // is printed if the line is missing.
    QVERIFY2(generated().contains(expectedLine), qPrintable(p().cl_vGen.cl_vGeneratedCode));
    QCOMPARE(p().findingTexts(), finding.isEmpty() ? QStringList() : QStringList({finding}));
    // Here contains() searches the whole text for a part, so a refused value is found even inside
    // another line.
    QVERIFY(!p().cl_vGen.cl_vGeneratedCode.contains(absent));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below for its meta-object to be built.
LUMERA_TEST_MAIN(TestPowerOnCode)

#include "tst_poweroncode.moc"

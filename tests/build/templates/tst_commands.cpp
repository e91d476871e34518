// The C of the library's ladder commands, filled by the scene's template
// substitution: every command compiles for the controllers against the
// firmware-side header, and small programs of commands run in the PC
// simulator runtime show what each kind of command does, scan by scan and
// millisecond by millisecond of the simulated clock.
#include "build/simulatoroptions.h"
#include "core/globalenv.h"
#include "core/numbertext.h"
#include "hardware/ctext.h"
#include "ladder/scene/object.h"
#include "platform/sharedmemory.h"
#include "tables/logtab.h"
#include "tests/build/templates/commandbench.h"
#include "tests/support/testenvironment.h"

#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>

using namespace lumera;
using namespace lumera::test;

namespace {

QString compilerFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/compiler");
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The compile options of the build's tool steps for a processor family.
QStringList armOptions(const QString &cpu)
{
    QStringList options = {"-mcpu=" + cpu, "-mthumb"};
    if (cpu == QLatin1String("cortex-m3"))
        options << "-mlittle-endian";
    else
        options << "-mfloat-abi=hard"
                << "-mfpu=fpv4-sp-d16";
    // The variable block is packed by design (the build pads each part to four
    // bytes, so its members are aligned); taking their addresses is intended.
    options << "-O2"
            << "-fmessage-length=0"
            << "-ffreestanding"
            << "-fsingle-precision-constant"
            << "-std=gnu99"
            << "-Wall"
            << "-Werror"
            << "-Wno-address-of-packed-member";
    return options;
}

// A rung program in the form "0(In) 6(Q) ; 22(Q,100,=ms,ET,-,C)": rungs
// separated by ";", commands by blanks, operands by commas.
QList<QList<_cl_object *>> placeProgram(CommandBench &bench, const QString &text)
{
    QList<QList<_cl_object *>> rungs;
    static const QRegularExpression command(QStringLiteral("(\\d+)(?:\\(([^)]*)\\))?"));
    for (const QString &rungText : text.split(';', Qt::SkipEmptyParts)) {
        QList<_cl_object *> rung;
        auto it = command.globalMatch(rungText);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QStringList operands = m.captured(2).isEmpty() ? QStringList() : m.captured(2).split(',');
            rung << bench.place(m.captured(1).toInt(), operands);
        }
        rungs << rung;
    }
    return rungs;
}

// Variables "Name:Type", arrays "Name:Type[n]", groups "G:Type=a,b,c".
void declare(CommandBench &bench, const QString &text)
{
    for (const QString &item : text.split(' ', Qt::SkipEmptyParts)) {
        const int colon = item.indexOf(':');
        const QString name = item.left(colon);
        QString type = item.mid(colon + 1);
        const int equals = type.indexOf('=');
        if (equals >= 0) {
            bench.group(name, type.left(equals).replace('_', ' '), type.mid(equals + 1).split(','));
            continue;
        }
        int elements = 0;
        const int bracket = type.indexOf('[');
        if (bracket >= 0) {
            elements = type.mid(bracket + 1).chopped(1).toInt();
            type = type.left(bracket);
        }
        bench.variable(name, type.replace('_', ' '), elements);
    }
}

// The element `Name[i]` or the variable `Name` as a C expression.
QString target(const CommandBench &bench, const QString &text)
{
    const int bracket = text.indexOf('[');
    if (bracket < 0)
        return bench.expression(text);
    return bench.expression(text.left(bracket)) + text.mid(bracket);
}

// Script steps: "X=v" sets a variable, "scan" runs one scan, "ms:N" lets N
// milliseconds pass (one scan each), "?X" prints a value and
// "clock:YYYY-MM-DD/hh:mm:ss" sets the simulated calendar.
QString scriptToC(const CommandBench &bench, const QString &script)
{
    QStringList c;
    for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("scan")) {
            c << "kyb_sim_scan();";
        } else if (step.startsWith(QLatin1String("ms:"))) {
            c << QStringLiteral("kyb_sim_run_ms(%1);").arg(step.mid(3).toInt());
        } else if (step.startsWith(QLatin1String("clock:"))) {
            const QStringList f = step.mid(6).split(QRegularExpression("[-/:]"));
            c << QStringLiteral("kyb_sim_set_clock(%1, %2, %3, %4, %5, %6);")
                     .arg(f.at(0).toInt())
                     .arg(f.at(1).toInt())
                     .arg(f.at(2).toInt())
                     .arg(f.at(3).toInt())
                     .arg(f.at(4).toInt())
                     .arg(f.at(5).toInt());
        } else if (step.startsWith('?')) {
            const QString name = step.mid(1);
            c << QStringLiteral("printf(\"%1=%.10g\\n\", (double)(%2));").arg(name, target(bench, name));
        } else {
            const int equals = step.indexOf('=');
            c << target(bench, step.left(equals)) + QStringLiteral(" = ") + step.mid(equals + 1) +
                     QLatin1Char(';');
        }
    }
    return c.join('\n');
}

// The set-up of a ladder PID channel as the build's PID generator writes it.
QStringList pidDriverSetUp(const QString &name, int channel)
{
    const QStringList suffixes = {"pid_ProsesOperand",    "pid_SetOperand",       "pid_OutOperand",
                                  "pid_Period",           "pid_LimitTempOperand", "pid_guncelle",
                                  "pid_aktifpasif",       "pid_StatusOperand",    "pid_DirectionOpernad",
                                  "pid_OptimumMethodOpr", "pid_Kats_kP",          "pid_Kats_ki",
                                  "pid_Kats_kd",          "pid_AdaptifTuneOpr"};
    QStringList lines = {"if ((pid = DRV_OPEN(DRIVER_PID, 0)) != DRIVER_INVALID)", "  {",
                         QStringLiteral("params[0] = %1;").arg(channel)};
    for (int k = 1; k <= 14; ++k)
        lines << QStringLiteral("params[%1] = (I32)(&def_%2%3);").arg(k).arg(name, suffixes.at(k - 1));
    lines << "DRV_IOCTL(pid, IOCTL_PID_INIT, params);"
          << "  }";
    return lines;
}

// Writes `source` into the folder and runs a compiler on it; the compiler's
// messages when it fails.
QString compile(const QString &compiler, const QStringList &arguments, const QString &folder,
                const QString &source, const QString &file)
{
    QFile out(folder + '/' + file);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + file;
    out.write(source.toUtf8());
    out.close();
    int exitCode = 0;
    const QByteArray messages = runProgram(compiler, arguments, folder, &exitCode);
    return exitCode == 0 && messages.trimmed().isEmpty() ? QString() : QString::fromUtf8(messages);
}

// Writes a bench's program for the simulator into the folder as program.c
// and builds it there into `program`; the compiler's messages when it fails.
QString compileProgram(const QString &compiler, const QString &folder, const QString &source)
{
    return compile(compiler,
                   simulatoroptions::compile() + simulatoroptions::link() +
                       QStringList{"-O0", "-Wall", "-Werror", "-Wno-address-of-packed-member",
                                   "-I" + compilerFolder(), "-o", "program", "program.c",
                                   "-L" + compilerFolder() + "/lib", "-lkyb"},
                   folder, source, "program.c");
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyCommandCompilesForTheControllers_data();
    void everyCommandCompilesForTheControllers();
    void behaviour_data();
    void behaviour();
    void aDataLogRecordHoldsTheDigitsOfItsValues_data();
    void aDataLogRecordHoldsTheDigitsOfItsValues();
    void theLogPrintsEveryRealAsTheEditorShowsIt();
    void aDataLogLabelIsKeptWholeOrRefused_data();
    void aDataLogLabelIsKeptWholeOrRefused();
    void simulatorClockKeepsTheWallsTime_data();
    void simulatorClockKeepsTheWallsTime();
    void simulatorRunsInTheEditorsMemory();

private:
    // One column of a data log: its label as C text, its format, its operand.
    struct LogColumn
    {
        QString label;
        QString format;
        QString operand;
    };
    void runDataLog(CommandBench &bench, const QList<LogColumn> &columns, const QString &script,
                    const QString &folderPrefix, QStringList *lines);

    QTemporaryDir cl_vFolder;
    QString cl_vHostCompiler;
};

void TestCommands::initTestCase()
{
    QVERIFY(cl_vFolder.isValid());
    cl_vHostCompiler = tool("gcc");
    QVERIFY2(!cl_vHostCompiler.isEmpty(), "gcc is missing");
    QVERIFY2(QFileInfo::exists(compilerFolder() + "/plcfirmware.h"), qPrintable(compilerFolder()));
    QVERIFY2(QFileInfo::exists(compilerFolder() + "/lib/libkyb.a"), "the simulator runtime is not built");
}

void TestCommands::cleanupTestCase()
{
    SharedMemory::cl_fRemove(QStringLiteral("Tgrzd\\DTY_IFA_CAJVL"));
}

void TestCommands::everyCommandCompilesForTheControllers_data()
{
    QTest::addColumn<QString>("cpu");
    QTest::newRow("Cortex-M4") << "cortex-m4";
    QTest::newRow("Cortex-M3") << "cortex-m3";
    QTest::newRow("Cortex-M7") << "cortex-m7";
}

// Every ladder command of the library, each on a rung of its own with sample
// operands, in one program compiled as the build compiles a controller
// program, with every warning an error.
void TestCommands::everyCommandCompilesForTheControllers()
{
    QFETCH(QString, cpu);
    const QString compiler = tool("arm-none-eabi-gcc");
    QVERIFY2(!compiler.isEmpty(), "arm-none-eabi-gcc is missing (scripts/install-deps.sh installs it)");

    CommandBench bench;
    // Each PID set-up names its own channel; the commands that use a channel use 3.
    const QMap<int, QString> setUps = {{152, "3"}, {162, "4"}, {199, "5"}, {205, "6"}};
    const QMap<int, QString> users = {{200, "5"}, {201, "5"}, {209, "5"}, {206, "6"}, {207, "6"}, {208, "6"}};
    QList<QList<_cl_object *>> rungs;
    QList<int> indices;
    for (const _cl_commandDef *def : bench.library().cl_vKomutMap) {
        if (!def->cl_vKomutTipi.isEmpty())
            continue;
        const int index = def->cl_vKomutIndex;
        _cl_object *object = bench.place(index);
        bench.fillWithSamples(object, setUps.value(index, users.value(index, "3")));
        rungs << QList<_cl_object *>{object};
        indices << index;
        // Every command gives the program some C.
        QVERIFY2(
            !(def->cl_vCode + def->cl_vCodeBlokBas + def->cl_vNotCode + def->cl_vIfSonu + def->cl_vDefineCode)
                 .isEmpty(),
            qPrintable(def->cl_vName));
    }
    QVERIFY(indices.size() > 100);
    const QString source = bench.program(rungs, false);
    QVERIFY2(bench.generationErrors().isEmpty(), qPrintable(bench.generationErrors().join(", ")));
    QVERIFY(!source.contains("(Par") && !source.contains("[Par") && !source.contains("{Par"));

    const QString folder = cl_vFolder.path() + '/' + cpu;
    QVERIFY(QDir().mkpath(folder));
    const QString failure = compile(compiler,
                                    armOptions(cpu) << "-I" + compilerFolder() << "-c"
                                                    << "-o"
                                                    << "commands.o"
                                                    << "commands.c",
                                    folder, source, "commands.c");
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // An independent reader of the object: the program's entry points are there.
    const QString nm = tool("arm-none-eabi-nm");
    QVERIFY(!nm.isEmpty());
    int exitCode = 0;
    const QByteArray symbols = runProgram(nm, {"commands.o"}, folder, &exitCode);
    QCOMPARE(exitCode, 0);
    for (const char *symbol : {" T app_proc", " T app_init", " T cl_f1ms"})
        QVERIFY2(symbols.contains(symbol), symbol);
}

void TestCommands::behaviour_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");    // printed values in order; "v~d" allows a difference of d
    QTest::addColumn<QStringList>("printed"); // further output lines "text*count"

    const QString bits = "In:Bit Q:Bit P:Bit A:Bit B:Bit S:Bit R:Bit En:Bit";
    const QString timer = bits + " ET:Integer C:Integer";
    // Contacts and coils.
    QTest::newRow("open contact, coil") << "0(In) 6(Q)" << bits << "In=1 scan ?Q In=0 scan ?Q"
                                        << "Q=1 Q=0" << QStringList();
    QTest::newRow("closed contact") << "1(In) 6(Q)" << bits << "In=0 scan ?Q In=1 scan ?Q"
                                    << "Q=1 Q=0" << QStringList();
    QTest::newRow("contacts in series")
        << "0(A) 1(B) 6(Q)" << bits << "A=1 B=0 scan ?Q B=1 scan ?Q A=0 B=0 scan ?Q"
        << "Q=1 Q=0 Q=0" << QStringList();
    QTest::newRow("rising edge contact")
        << "2(In) 6(P)" << bits << "In=1 scan ?P scan ?P In=0 scan ?P In=1 scan ?P"
        << "P=1 P=0 P=0 P=1" << QStringList();
    QTest::newRow("falling edge contact") << "3(In) 6(P)" << bits << "In=1 scan ?P In=0 scan ?P scan ?P"
                                          << "P=0 P=1 P=0" << QStringList();
    QTest::newRow("negated coil") << "0(In) 7(Q)" << bits << "In=0 scan ?Q In=1 scan ?Q"
                                  << "Q=1 Q=0" << QStringList();
    QTest::newRow("set and reset") << "0(S) 4(Q) ; 0(R) 5(Q)" << bits
                                   << "S=1 scan S=0 scan ?Q R=1 scan ?Q R=0 scan ?Q"
                                   << "Q=1 Q=0 Q=0" << QStringList();
    QTest::newRow("toggle coil") << "0(In) 8(Q)" << bits << "In=1 scan ?Q scan ?Q In=0 scan ?Q In=1 scan ?Q"
                                 << "Q=1 Q=1 Q=1 Q=0" << QStringList();
    QTest::newRow("rising edge coil") << "0(In) 9(P)" << bits << "In=1 scan ?P scan ?P"
                                      << "P=1 P=0" << QStringList();
    QTest::newRow("falling edge coil") << "0(In) 10(P)" << bits << "In=1 scan ?P In=0 scan ?P scan ?P"
                                       << "P=0 P=1 P=0" << QStringList();
    // Timers: one millisecond of the simulated clock is one scan.
    QTest::newRow("on-delay timer") << "0(In) 22(Q,100,=ms,ET,-,C)" << timer
                                    << "In=1 ms:100 ?Q ?ET ms:1 ?Q In=0 scan ?Q ?ET"
                                    << "Q=0 ET=99 Q=1 Q=0 ET=0" << QStringList();
    QTest::newRow("on-delay timer, 10 ms base")
        << "0(In) 22(Q,5,=10ms,ET,-,C)" << timer << "In=1 ms:50 ?Q ms:1 ?Q ?ET"
        << "Q=0 Q=1 ET=5" << QStringList();
    QTest::newRow("off-delay timer") << "0(In) 23(Q,50,=ms,ET,-,C)" << timer
                                     << "In=1 scan ?Q In=0 ms:50 ?Q ms:1 ?Q"
                                     << "Q=1 Q=1 Q=0" << QStringList();
    QTest::newRow("pulse timer") << "0(In) 24(Q,30,=ms,ET,-,C)" << timer
                                 << "In=1 scan ?Q In=0 ms:29 ?Q ms:1 ?Q"
                                 << "Q=1 Q=1 Q=0" << QStringList();
    QTest::newRow("accumulating timer")
        << "0(In) 25(Q,20,=ms,ET,-,C,R)" << timer << "In=1 ms:11 In=0 ms:5 In=1 ms:11 ?Q R=1 scan ?Q ?ET"
        << "Q=1 Q=0 ET=0" << QStringList();
    QTest::newRow("blinker") << "0(In) 26(Q,3,2)" << bits << "In=1 scan ms:2 ?Q ms:2 ?Q ms:1 ?Q"
                             << "Q=1 Q=1 Q=0" << QStringList();
    // Timers count in steps of their time base, the milliseconds of a step
    // apart: a month of seconds is reached, the counter set to its last
    // second (a count of milliseconds would have stopped at 2147483647).
    QTest::newRow("on-delay timer of 30 days in seconds")
        << "0(In) 22(Q,2592000,=s,ET,-,C)" << timer << "In=1 scan C=2591999 ms:999 ?Q ms:1 ?Q ?ET ?C"
        << "Q=0 Q=1 ET=2592000 C=2592000" << QStringList();
    QTest::newRow("off-delay timer of 30 days in seconds")
        << "0(In) 23(Q,2592000,=s,ET,-,C)" << timer << "In=1 scan In=0 scan C=2591999 ms:999 ?Q ms:1 ?Q ?ET"
        << "Q=1 Q=0 ET=2592000" << QStringList();
    QTest::newRow("pulse timer of 30 days in seconds")
        << "0(In) 24(Q,2592000,=s,ET,-,C)" << timer << "In=1 scan ?Q C=2591999 ms:999 ?Q ms:1 ?Q ?ET"
        << "Q=1 Q=1 Q=0 ET=2592000" << QStringList();
    // The milliseconds of a step stay while the rung is off.
    QTest::newRow("accumulating timer of 30 days in seconds")
        << "0(In) 25(Q,2592000,=s,ET,-,C,R)" << timer
        << "In=1 scan C=2591999 ms:500 In=0 ms:100 In=1 ms:499 ?Q ?ET ms:1 ?Q ?ET"
        << "Q=0 ET=2591999 Q=1 ET=2592000" << QStringList();
    // The blinker and the stable weight count their milliseconds in a
    // Double word: a time beyond 2^31 ms passes (their count set close).
    const QString longTime = bits + " D:Double_word F:Real";
    QTest::newRow("blinker with an on time beyond 2^31 ms")
        << "0(In) 26(Q,D,2)" << longTime
        << "D=2147483649 In=1 scan ms:2 ?Q tempvar_1_4=2147483646 ms:1 ?Q ms:1 ?Q ms:1 ?Q"
        << "Q=1 Q=1 Q=1 Q=0" << QStringList();
    QTest::newRow("stable weight with a time beyond 2^31 ms")
        << "165(F,2,D) 6(Q)" << longTime
        << "D=2147483649 F=10 scan tempvar_0_4=2147483646 ms:1 ?Q ms:1 ?Q ms:1 ?Q"
        << "Q=0 Q=0 Q=1" << QStringList();
    // A coil after a box with an output bit follows the box's output of the
    // same scan, whatever the box's input does: after an on-delay timer it
    // comes on with the output, after an accumulating timer it stays on
    // after the input drops until the reset, after an off-delay timer it
    // stays on through the delay, after a pulse timer for the whole pulse
    // of a short press, after a blinker it blinks with it.
    QTest::newRow("coil after an on-delay timer")
        << "0(In) 22(P,100,=ms,ET,-,C) 6(Q)" << timer << "In=1 ms:100 ?P ?Q ms:1 ?P ?Q In=0 scan ?P ?Q"
        << "P=0 Q=0 P=1 Q=1 P=0 Q=0" << QStringList();
    QTest::newRow("coil after an accumulating timer")
        << "0(In) 25(P,20,=ms,ET,-,C,R) 6(Q)" << timer
        << "In=1 ms:11 In=0 ms:5 ?Q In=1 ms:9 ?P ?Q ms:1 ?P ?Q In=0 scan ?P ?Q R=1 scan ?P ?Q"
        << "Q=0 P=0 Q=0 P=1 Q=1 P=1 Q=1 P=0 Q=0" << QStringList();
    QTest::newRow("coil after an off-delay timer")
        << "0(In) 23(P,50,=ms,ET,-,C) 6(Q)" << timer
        << "In=1 scan ?P ?Q In=0 ms:10 ?P ?Q ms:40 ?P ?Q ms:1 ?P ?Q"
        << "P=1 Q=1 P=1 Q=1 P=1 Q=1 P=0 Q=0" << QStringList();
    QTest::newRow("coil after a pulse timer")
        << "0(In) 24(P,30,=ms,ET,-,C) 6(Q)" << timer
        << "In=1 scan ?P ?Q In=0 scan ?P ?Q ms:28 ?P ?Q ms:1 ?P ?Q ms:1 ?P ?Q ms:20 ?P ?Q"
        << "P=1 Q=1 P=1 Q=1 P=1 Q=1 P=1 Q=1 P=0 Q=0 P=0 Q=0" << QStringList();
    QTest::newRow("coil after a blinker")
        << "0(In) 26(P,3,2) 6(Q)" << bits
        << "In=1 scan ?P ?Q ms:2 ?P ?Q ms:3 ?P ?Q ms:2 ?P ?Q In=0 scan ?P ?Q"
        << "P=0 Q=0 P=1 Q=1 P=0 Q=0 P=1 Q=1 P=0 Q=0" << QStringList();
    // Counters count rising edges of their rung.
    const QString counter = bits + " CV:Integer Dn:Bit Clr:Bit";
    QTest::newRow("up counter")
        << "0(In) 27(Q,3,CV,R)" << counter
        << "In=1 scan In=0 scan In=1 scan In=0 scan ?CV ?Q In=1 scan ?CV ?Q R=1 scan ?CV ?Q"
        << "CV=2 Q=0 CV=3 Q=1 CV=0 Q=0" << QStringList();
    QTest::newRow("down counter") << "0(In) 28(Q,2,CV,R)" << counter
                                  << "R=1 scan R=0 ?CV ?Q In=1 scan In=0 scan ?CV In=1 scan ?CV ?Q"
                                  << "CV=2 Q=0 CV=1 CV=0 Q=1" << QStringList();
    QTest::newRow("up/down counter") << "0(In) 29(Q,5,CV,R,-,Dn)" << counter
                                     << "In=1 scan In=0 scan In=1 scan In=0 scan ?CV Dn=1 In=1 scan ?CV"
                                     << "CV=2 CV=1" << QStringList();
    QTest::newRow("counter reset") << "0(In) 27(Q,3,CV,R) ; 0(Clr) 30(CV)" << counter
                                   << "In=1 scan ?CV Clr=1 scan ?CV"
                                   << "CV=1 CV=0" << QStringList();
    // Before the preset the coil stays off; it comes on with the output, in
    // the scan that reaches the preset, and stays on after the input drops,
    // until the reset (or the load) takes the output away.
    QTest::newRow("coil after an up counter")
        << "0(In) 27(P,2,CV,R) 6(Q)" << counter
        << "In=1 scan ?CV ?P ?Q In=0 scan In=1 scan ?CV ?P ?Q In=0 scan ?P ?Q R=1 scan ?CV ?P ?Q"
        << "CV=1 P=0 Q=0 CV=2 P=1 Q=1 P=1 Q=1 CV=0 P=0 Q=0" << QStringList();
    QTest::newRow("coil after a down counter")
        << "0(In) 28(P,2,CV,R) 6(Q)" << counter
        << "R=1 scan R=0 In=1 scan ?CV ?P ?Q In=0 scan In=1 scan ?CV ?P ?Q In=0 scan ?P ?Q R=1 scan ?CV ?P ?Q"
        << "CV=1 P=0 Q=0 CV=0 P=1 Q=1 P=1 Q=1 CV=2 P=0 Q=0" << QStringList();
    QTest::newRow("coil after an up/down counter")
        << "0(In) 29(P,2,CV,R,-,Dn) 6(Q)" << counter
        << "In=1 scan ?P ?Q In=0 scan In=1 scan ?CV ?P ?Q In=0 scan ?P ?Q Dn=1 In=1 scan ?CV ?P ?Q"
        << "P=0 Q=0 CV=2 P=1 Q=1 P=1 Q=1 CV=1 P=0 Q=0" << QStringList();
    // Comparisons.
    const QString numbers = bits + " X:Integer Y:Integer F:Real G:Real";
    const struct
    {
        int index;
        const char *name;
        const char *results;
    } compares[] = {{11, "equal", "Q=0 Q=1 Q=0"},   {12, "not equal", "Q=1 Q=0 Q=1"},
                    {13, "greater", "Q=1 Q=0 Q=0"}, {14, "greater or equal", "Q=1 Q=1 Q=0"},
                    {15, "less", "Q=0 Q=0 Q=1"},    {16, "less or equal", "Q=0 Q=1 Q=1"}};
    for (const auto &cmp : compares)
        QTest::addRow("compare %s", cmp.name)
            << QStringLiteral("%1(X,Y) 6(Q)").arg(cmp.index) << numbers
            << "X=5 Y=3 scan ?Q X=3 scan ?Q X=2 scan ?Q" << cmp.results << QStringList();
    QTest::newRow("compare reals") << "13(F,G) 6(Q)" << numbers << "F=2.5 G=2.25 scan ?Q G=2.75 scan ?Q"
                                   << "Q=1 Q=0" << QStringList();
    QTest::newRow("compare with a constant") << "14(X,100) 6(Q)" << numbers << "X=100 scan ?Q X=99 scan ?Q"
                                             << "Q=1 Q=0" << QStringList();
    QTest::newRow("in range") << "17(X,10,20) 6(Q)" << numbers << "X=10 scan ?Q X=21 scan ?Q X=15 scan ?Q"
                              << "Q=1 Q=0 Q=1" << QStringList();
    // Moves.
    QTest::newRow("move") << "0(En) 18(X,Y)" << numbers << "X=42 En=1 scan ?Y X=7 En=0 scan ?Y"
                          << "Y=42 Y=42" << QStringList();
    QTest::newRow("move a real into an integer") << "0(En) 18(F,X)" << numbers << "F=2.7 En=1 scan ?X"
                                                 << "X=2" << QStringList();
    QTest::newRow("move a constant") << "0(En) 18(-15,X)" << numbers << "En=1 scan ?X"
                                     << "X=-15" << QStringList();
    QTest::newRow("exchange") << "0(En) 19(X,Y)" << numbers << "X=1 Y=2 En=1 scan En=0 scan ?X ?Y"
                              << "X=2 Y=1" << QStringList();
    QTest::newRow("move on edge") << "0(En) 20(X,Y)" << numbers << "X=1 En=1 scan X=2 scan ?Y"
                                  << "Y=1" << QStringList();
    // Arithmetic.
    const struct
    {
        int index;
        const char *name, *script, *result;
    } math[] = {{84, "add", "X=7 Y=5", "Z=12"},
                {85, "subtract", "X=7 Y=5", "Z=2"},
                {86, "multiply", "X=7 Y=5", "Z=35"},
                {87, "divide", "X=7 Y=2", "Z=3"},
                {87, "divide by zero keeps the result", "Z=9 X=7 Y=0", "Z=9"},
                {88, "remainder", "X=7 Y=5", "Z=2"},
                {88, "remainder of a negative number", "X=-7 Y=5", "Z=-2"}};
    for (const auto &m : math)
        QTest::newRow(m.name) << QStringLiteral("0(En) %1(X,Y,Z)").arg(m.index) << numbers + " Z:Integer"
                              << QStringLiteral("%1 En=1 scan ?Z").arg(m.script) << m.result << QStringList();
    QTest::newRow("divide reals") << "0(En) 87(F,2,G)" << numbers << "F=7 En=1 scan ?G"
                                  << "G=3.5" << QStringList();
    QTest::newRow("increment on edges") << "0(In) 89(X)" << numbers << "In=1 scan scan In=0 scan In=1 scan ?X"
                                        << "X=2" << QStringList();
    QTest::newRow("decrement on edges") << "0(In) 90(X)" << numbers << "In=1 scan In=0 scan In=1 scan ?X"
                                        << "X=-2" << QStringList();
    QTest::newRow("absolute value") << "0(En) 91(X,Y)" << numbers << "X=-5 En=1 scan ?Y"
                                    << "Y=5" << QStringList();
    const struct
    {
        const char *name, *program, *script, *result;
    } math2[] = {{"square root", "93(F,G)", "F=2", "G=1.414214~1e-5"},
                 {"sine", "94(F,G)", "F=0.5235988", "G=0.5~1e-5"},
                 {"cosine", "95(F,G)", "F=3.1415927", "G=-1~1e-5"},
                 {"tangent", "96(F,G)", "F=0.7853982", "G=1~1e-4"},
                 {"exponential", "97(F,G)", "F=1", "G=2.718282~1e-4"},
                 {"natural logarithm", "98(F,G)", "F=10", "G=2.302585~1e-4"},
                 {"power", "99(F,10,G)", "F=2", "G=1024~0.01"},
                 {"power of a negative base", "99(F,3,G)", "F=-2", "G=-8~1e-3"},
                 {"scale", "100(X,0,10,0,100,G)", "X=5", "G=50~1e-4"},
                 {"minimum", "101(X,Y,Z)", "X=3 Y=7", "Z=3"},
                 {"maximum", "102(X,Y,Z)", "X=3 Y=7", "Z=7"},
                 {"limit", "103(0,X,100,Z)", "X=150", "Z=100"}};
    for (const auto &m : math2)
        QTest::newRow(m.name)
            << QStringLiteral("0(En) %1").arg(m.program) << numbers + " Z:Integer"
            << QStringLiteral("%1 En=1 scan ?%2").arg(m.script).arg(QString(m.result).left(1)) << m.result
            << QStringList();
    // Bit and word logic, conversions.
    const QString words = numbers + " W:Word D:Double_word Z:Integer";
    const struct
    {
        const char *name, *program, *script, *result;
    } logic[] = {{"and", "104(X,Y,Z)", "X=12 Y=10", "Z=8"},
                 {"or", "105(X,Y,Z)", "X=12 Y=10", "Z=14"},
                 {"exclusive or", "106(X,Y,Z)", "X=12 Y=10", "Z=6"},
                 {"not into a word", "107(X,W)", "X=0", "W=65535"},
                 {"shift left", "108(X,4,Z)", "X=1", "Z=16"},
                 {"shift right", "109(X,4,Z)", "X=256", "Z=16"},
                 {"rotate left", "110(D,1,D)", "D=2147483649", "D=3"},
                 {"rotate right", "111(X,1,D)", "X=1", "D=2147483648"},
                 {"write bit", "114(W,1,1)", "W=0", "W=2"},
                 {"integer to real", "115(X,F)", "X=3", "F=3"},
                 {"real to integer rounds", "116(F,X)", "F=2.5", "X=3"},
                 {"negative real to integer rounds", "116(F,X)", "F=-2.5", "X=-3"},
                 {"to BCD", "117(X,Z)", "X=1234", "Z=4660"},
                 {"from BCD", "118(X,Z)", "X=4660", "Z=1234"}};
    for (const auto &l : logic)
        QTest::newRow(l.name)
            << QStringLiteral("0(En) %1").arg(l.program) << words
            << QStringLiteral("%1 En=1 scan ?%2").arg(l.script).arg(QString(l.result).left(1)) << l.result
            << QStringList();
    QTest::newRow("bit contact") << "112(W,2) 6(Q)" << words << "W=5 scan ?Q W=3 scan ?Q"
                                 << "Q=1 Q=0" << QStringList();
    // Arrays: an index outside the array changes nothing.
    const QString arrays = numbers + " Arr:Integer[4]";
    QTest::newRow("array read") << "0(En) 121(Arr,X,Y)" << arrays
                                << "Arr[2]=7 X=2 En=1 scan ?Y X=4 Arr[3]=1 scan ?Y"
                                << "Y=7 Y=7" << QStringList();
    QTest::newRow("array write") << "0(En) 122(9,X,Arr)" << arrays
                                 << "X=1 En=1 scan ?Arr[1] X=-1 Arr[0]=3 scan ?Arr[0]"
                                 << "Arr[1]=9 Arr[0]=3" << QStringList();
    QTest::newRow("array fill") << "0(En) 127(5,Arr)" << arrays << "En=1 scan ?Arr[0] ?Arr[3]"
                                << "Arr[0]=5 Arr[3]=5" << QStringList();
    // Operand groups.
    const QString groups = numbers + " G:Integer=a,b,c H:Integer=h1,h2,h3 K:Integer=k1,k2,k3";
    const QString values = "a=3 b=1 c=2 ";
    QTest::newRow("group sum") << "0(En) 77(=G,X)" << groups << values + "En=1 scan ?X"
                               << "X=6" << QStringList();
    QTest::newRow("group average") << "0(En) 78(=G,F)" << groups << values + "En=1 scan ?F"
                                   << "F=2" << QStringList();
    QTest::newRow("group maximum") << "0(En) 79(=G,X)" << groups << values + "En=1 scan ?X"
                                   << "X=3" << QStringList();
    QTest::newRow("group minimum") << "0(En) 80(=G,X)" << groups << values + "En=1 scan ?X"
                                   << "X=1" << QStringList();
    QTest::newRow("group sort ascending") << "0(En) 76(=G,=Artan)" << groups << values + "En=1 scan ?a ?b ?c"
                                          << "a=1 b=2 c=3" << QStringList();
    QTest::newRow("group sort descending")
        << "0(En) 76(=G,=Azalan)" << groups << values + "En=1 scan ?a ?b ?c"
        << "a=3 b=2 c=1" << QStringList();
    QTest::newRow("group read") << "0(En) 75(=G,X,Y)" << groups << values + "X=2 En=1 scan ?Y X=3 Y=0 scan ?Y"
                                << "Y=2 Y=0" << QStringList();
    QTest::newRow("group write") << "0(En) 81(=G,2,9)" << groups << values + "En=1 scan ?c"
                                 << "c=9" << QStringList();
    QTest::newRow("group search") << "0(En) 124(=G,2,X)" << groups << values + "En=1 scan ?X c=5 scan ?X"
                                  << "X=2 X=-1" << QStringList();
    QTest::newRow("group shift") << "0(In) 82(=G,7)" << groups << values + "In=1 scan scan ?a ?b ?c"
                                 << "a=7 b=3 c=1" << QStringList();
    QTest::newRow("group fill and clear")
        << "0(A) 74(=G,4) ; 0(B) 126(=G)" << groups << "A=1 scan ?b A=0 B=1 scan ?b"
        << "b=4 b=0" << QStringList();
    QTest::newRow("group copy") << "0(En) 174(=G,1,=H)" << groups << values + "En=1 scan ?h1 ?h2 ?h3"
                                << "h1=0 h2=3 h3=1" << QStringList();
    QTest::newRow("group arithmetic")
        << "0(En) 195(=G,=H,=K,=+)" << groups << values + "h1=10 h2=20 h3=30 En=1 scan ?k3"
        << "k3=32" << QStringList();
    QTest::newRow("group limit") << "0(En) 198(=G,2,Q)" << groups
                                 << values + "En=1 scan ?Q c=5 b=0 a=0 scan ?Q a=2 c=0 scan ?Q"
                                 << "Q=1 Q=1 Q=0" << QStringList();
    // A coil after it follows its output: on while a member is above the
    // limit and the rung reaches it.
    QTest::newRow("coil after a group limit check")
        << "0(En) 198(=G,2,P) 6(Q)" << groups
        << values + "En=1 scan ?P ?Q a=0 c=0 scan ?P ?Q a=5 En=0 scan ?P ?Q"
        << "P=1 Q=1 P=0 Q=0 P=0 Q=0" << QStringList();
    // A number that reaches a member of a Bit group makes it 1, whatever
    // its value other than zero.
    const QString bitGroups = groups + " U:Bit=q1,q2,q3";
    QTest::newRow("group write into a Bit group") << "0(En) 81(=U,1,X)" << bitGroups << "X=256 En=1 scan ?q2"
                                                  << "q2=1" << QStringList();
    QTest::newRow("group fill of a Bit group") << "0(En) 74(=U,2)" << bitGroups << "En=1 scan ?q1 ?q3"
                                               << "q1=1 q3=1" << QStringList();
    QTest::newRow("group shift into a Bit group") << "0(En) 82(=U,X)" << bitGroups << "X=256 En=1 scan ?q1"
                                                  << "q1=1" << QStringList();
    QTest::newRow("group copy into a Bit group")
        << "0(En) 174(=G,0,=U)" << bitGroups << "a=256 b=0 c=2 En=1 scan ?q1 ?q2 ?q3"
        << "q1=1 q2=0 q3=1" << QStringList();
    QTest::newRow("group read into a Bit") << "0(En) 75(=G,X,Q)" << bitGroups << "a=256 X=0 En=1 scan ?Q"
                                           << "Q=1" << QStringList();
    const QString units = bits + " T:Integer=t1,t2,t3 U:Bit=q1,q2,q3 F:Bit=f1,f2,f3";
    QTest::newRow("alternation by running time")
        << "0(En) 186(=T,=U,=F,1)" << units
        << "t1=5 t2=2 t3=9 En=1 scan ?q1 ?q2 ?q3 f2=1 scan ?q1 ?q2 ms:1000 ?t1"
        << "q1=0 q2=1 q3=0 q1=1 q2=0 t1=6" << QStringList();
    QTest::newRow("alternation by starts")
        << "0(En) 211(=T,=U,=F,2)" << units << "t1=1 t2=0 t3=4 En=1 scan ?q1 ?q2 ?q3 ?t2 En=0 scan ?q1 ?q2"
        << "q1=1 q2=1 q3=0 t2=1 q1=0 q2=0" << QStringList();
    // Program flow.
    QTest::newRow("jump over a rung")
        << "0(S) 36(5) ; 0(In) 6(Q) ; 37(5) 6(P)" << bits << "In=1 scan ?Q ?P S=1 In=0 scan ?Q S=0 scan ?Q"
        << "Q=1 P=1 Q=1 Q=0" << QStringList();
    QTest::newRow("first scan") << "190 6(Q)" << bits << "scan ?Q scan ?Q"
                                << "Q=1 Q=0" << QStringList();
    QTest::newRow("show screen") << "0(A) 148(=Ekran1) ; 0(B) 148(=Ekran2) ; 0(En) 149(X)" << numbers
                                 << "En=1 B=1 scan scan ?X B=0 A=1 scan scan ?X"
                                 << "X=1 X=0" << QStringList();
    // Clock.
    QTest::newRow("time window") << "38(12,0,13,0) 6(Q)" << bits
                                 << "clock:2024-06-21/12:30:00 scan ?Q clock:2024-06-21/13:00:00 scan ?Q"
                                 << "Q=1 Q=0" << QStringList();
    QTest::newRow("time window across midnight")
        << "38(22,0,6,0) 6(Q)" << bits
        << "clock:2024-06-21/23:10:00 scan ?Q clock:2024-06-21/12:00:00 scan ?Q"
        << "Q=1 Q=0" << QStringList();
    QTest::newRow("weekend") << "39(=Hafta sonu) 6(Q)" << bits
                             << "clock:2024-06-22/10:00:00 scan ?Q clock:2024-06-21/10:00:00 scan ?Q"
                             << "Q=1 Q=0" << QStringList();
    QTest::newRow("date window across the new year")
        << "40(1,12,15,1) 6(Q)" << bits
        << "clock:2024-12-31/10:00:00 scan ?Q clock:2024-06-21/10:00:00 "
           "scan ?Q"
        << "Q=1 Q=0" << QStringList();
    QTest::newRow("set clock") << "0(En) 41(8,30,0,1,2,2025)" << bits
                               << "clock:2024-06-21/10:00:00 En=1 scan scan ?RTC_Saat ?RTC_Gun ?RTC_Yil"
                               << "RTC_Saat=8 RTC_Gun=1 RTC_Yil=2025" << QStringList();
    QTest::newRow("sunrise and sunset")
        << "0(En) 42(41.0,29.0,180) ; 0(En) 43(X) ; 0(En) 44(Y) ; 45(0) 6(Q)" << numbers
        << "clock:2024-06-21/12:00:00 En=1 scan scan ?X ?Y ?Q clock:2024-06-21/23:00:00 scan ?Q"
        << "X=332~4 Y=1239~4 Q=1 Q=0" << QStringList();
    QTest::newRow("a place outside the earth keeps the place set before")
        << "0(En) 42(41.0,29.0,180) ; 0(S) 42(41.0,F,Y) ; 0(En) 43(X)" << numbers
        << "clock:2024-06-21/12:00:00 F=1e30 Y=180 En=1 scan S=1 scan ?X F=29 Y=2147483647 scan ?X"
        << "X=332~4 X=332~4" << QStringList();
    // High-speed outputs and counters; the simulator's counter of a channel
    // counts the pulses of the same channel's output.
    QTest::newRow("pulse train and counter")
        << "0(S) 34(0,1000,50) ; 0(En) 181(0,X) ; 0(En) 56(Y,0) ; 0(R) 55(0)" << numbers
        << "En=1 S=1 ms:100 ?X ?Y R=1 scan scan ?Y"
        << "X=50 Y=50 Y=0" << QStringList();
    QTest::newRow("relative move") << "0(S) 51(1,200,2000) ; 0(En) 180(1,X,Q)" << numbers
                                   << "En=1 S=1 scan ms:50 ?X ?Q ms:60 ?X ?Q"
                                   << "X=100 Q=1 X=200 Q=0" << QStringList();
    // PID: the channel set up in the driver as the build does, run by its rung.
    const QString pid =
        "En:Bit PV:Integer SP:Integer OUT:Integer T:Integer SV:Bit ACT:Bit ST:Integer KP:Real "
        "KI:Real KD:Real AT:Bit";
    QTest::newRow("PID heating")
        << "0(En) 152(3,PV,SP,OUT,T,100,SV,ACT,ST,=Isitma,=Optimum,KP,KI,KD,AT,=Oransal,0) "
           "; 0(En) 153(3)"
        << pid << "PV=20 SP=50 T=100 KP=10 En=1 scan ?ACT ms:100 ?OUT"
        << "ACT=1 OUT=300" << QStringList();
    QTest::newRow("PID cooling")
        << "0(En) 152(3,PV,SP,OUT,T,100,SV,ACT,ST,=Sogutma,=Optimum,KP,KI,KD,AT,=Oransal,0) "
           "; 0(En) 153(3)"
        << pid << "PV=80 SP=50 T=100 KP=10 En=1 scan ms:100 ?OUT"
        << "OUT=300" << QStringList();
    // Messages and the serial port reach the editor on the standard output.
    QTest::newRow("message on each rising edge")
        << "0(S) 159(=Alarm)" << bits << "MsgValue=7 S=1 scan scan S=0 scan S=1 scan"
        << "" << QStringList{"MAIL> Alarm 7*2"};
    QTest::newRow("serial text") << "0(S) 187(1,X)" << numbers << "X=42 S=1 scan scan"
                                 << "" << QStringList{"COM1> 42*1"};
    // The serial text is the number the operand holds: a Real with its
    // places (at most five, trailing zeros dropped), a Double word past
    // 2147483647 as itself, a Real without digits as its word.
    QTest::newRow("serial text of a Real") << "0(S) 187(1,F)" << numbers << "F=2.5 S=1 scan"
                                           << "" << QStringList{"COM1> 2.5*1"};
    QTest::newRow("serial text of a large Real") << "0(S) 187(1,F)" << numbers << "F=5000000 S=1 scan"
                                                 << "" << QStringList{"COM1> 5000000*1"};
    QTest::newRow("serial text of a Real too wide") << "0(S) 187(1,F)" << numbers << "F=-1e38 S=1 scan"
                                                    << "" << QStringList{"COM1> -ovf*1"};
    QTest::newRow("serial text of a Double word") << "0(S) 187(1,D)" << words << "D=4294967295 S=1 scan"
                                                  << "" << QStringList{"COM1> 4294967295*1"};
    // Weighing and analog helpers.
    QTest::newRow("tare pulse") << "0(In) 163(Q)" << bits << "In=1 scan ?Q scan ?Q"
                                << "Q=1 Q=0" << QStringList();
    QTest::newRow("stable weight") << "165(F,2,50) 6(Q)" << numbers
                                   << "F=100 scan ms:49 ?Q ms:1 ?Q F=110 ms:1 ?Q"
                                   << "Q=0 Q=1 Q=0" << QStringList();
    QTest::newRow("analog filter") << "0(En) 64(X,2,G)" << numbers << "X=10 En=1 scan ?G scan ?G"
                                   << "G=5 G=7.5" << QStringList();
    QTest::newRow("analog threshold")
        << "0(En) 65(X,50,5,Q)" << numbers << "En=1 X=54 scan ?Q X=56 scan ?Q X=52 scan ?Q X=49 scan ?Q"
        << "Q=0 Q=1 Q=1 Q=0" << QStringList();
    // It is a compare: a coil after it is on while the rung reaches it and
    // its output is on. The output holds while the rung does not reach it,
    // the coil is off then.
    QTest::newRow("coil after an analog threshold")
        << "0(En) 65(X,50,5,P) 6(Q)" << numbers
        << "En=1 X=56 scan ?P ?Q En=0 scan ?P ?Q X=49 scan ?P ?Q En=1 scan ?P ?Q X=56 scan ?P ?Q"
        << "P=1 Q=1 P=1 Q=0 P=1 Q=0 P=0 Q=0 P=1 Q=1" << QStringList();
}

void TestCommands::behaviour()
{
    QFETCH(QString, program);
    QFETCH(QString, variables);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(QStringList, printed);

    CommandBench bench;
    declare(bench, variables);
    const QList<QList<_cl_object *>> rungs = placeProgram(bench, program);
    QStringList init;
    for (const QList<_cl_object *> &rung : rungs)
        for (const _cl_object *object : rung)
            if (object->cl_vCommandIndex == 152)
                init << pidDriverSetUp(object->cl_fOperand(0)->cl_vName, 0);
    const QString source = bench.program(rungs, true, init, scriptToC(bench, script));
    QVERIFY2(bench.generationErrors().isEmpty(), qPrintable(bench.generationErrors().join(", ")));

    const QString folder =
        cl_vFolder.path() + "/" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W"), "_");
    QVERIFY(QDir().mkpath(folder));
    const QString failure = compileProgram(cl_vHostCompiler, folder, source);
    QVERIFY2(failure.isEmpty(), qPrintable(failure + "\n" + source));

    int exitCode = 0;
    const QStringList output = QString::fromUtf8(runProgram(folder + "/program", {}, folder, &exitCode))
                                   .split('\n', Qt::SkipEmptyParts);
    QCOMPARE(exitCode, 0);

    QStringList values, others;
    for (const QString &line : output)
        (line.contains('=') && !line.contains('>') ? values : others) << line;
    const QStringList wanted = expected.split(' ', Qt::SkipEmptyParts);
    QCOMPARE(values.size(), wanted.size());
    for (int i = 0; i < wanted.size(); ++i) {
        const QStringList want = wanted.at(i).split(QRegularExpression("[=~]"));
        const QStringList got = values.at(i).split('=');
        QCOMPARE(got.at(0), want.at(0));
        const double tolerance = want.size() > 2 ? want.at(2).toDouble() : 0.0;
        QVERIFY2(qAbs(got.at(1).toDouble() - want.at(1).toDouble()) <= tolerance,
                 qPrintable(QStringLiteral("%1, wanted %2").arg(values.at(i), wanted.at(i))));
    }
    for (const QString &line : printed) {
        const int star = line.lastIndexOf('*');
        QCOMPARE(others.count(line.left(star)), line.mid(star + 1).toInt());
    }
}

// A record of the data log, written by the simulator when LOGRECORD's
// power comes, holds the values of its operands as the editor shows them:
// a Real with as many significant digits as tell its float (six at least,
// the shorter of fixed and exponent form), a word where it has no digits;
// a Double word and an Integer as the whole numbers they hold.
void TestCommands::aDataLogRecordHoldsTheDigitsOfItsValues_data()
{
    QTest::addColumn<QString>("real"); // the C of the Real's value
    QTest::addColumn<QString>("record");
    QTest::newRow("1234567") << "1234567"
                             << "1234567;4294967295;-5";
    QTest::newRow("pi") << "3.14159265"
                        << "3.1415927;4294967295;-5";
    QTest::newRow("0.1") << "0.1"
                         << "0.1;4294967295;-5";
    QTest::newRow("5000000") << "5000000"
                             << "5e+06;4294967295;-5";
    QTest::newRow("-1e38") << "-1e38"
                           << "-1e+38;4294967295;-5";
    QTest::newRow("not a number") << "-__builtin_nanf(\"\")"
                                  << "nan;4294967295;-5";
    QTest::newRow("infinity") << "__builtin_inff()"
                              << "inf;4294967295;-5";
    // Halves are rounded away from zero, as the editor shows a value and the
    // message printer writes one (the C library would give -2500000.2, the
    // even digit).
    QTest::newRow("-2500000.25, a half") << "-2500000.25"
                                         << "-2500000.3;4294967295;-5";
    QTest::newRow("2500000.25, a half") << "2500000.25"
                                        << "2500000.3;4294967295;-5";
    QTest::newRow("4194302.25, a half") << "4194302.25"
                                        << "4194302.3;4294967295;-5";
    QTest::newRow("the largest float") << "3.40282347e38"
                                       << "3.4028235e+38;4294967295;-5";
    QTest::newRow("the smallest float") << "1.40129846e-45"
                                        << "1.4013e-45;4294967295;-5";
    QTest::newRow("0.000125") << "0.000125"
                              << "0.000125;4294967295;-5";
    QTest::newRow("zero") << "0"
                          << "0;4294967295;-5";
}

void TestCommands::aDataLogRecordHoldsTheDigitsOfItsValues()
{
    QFETCH(QString, real);
    QFETCH(QString, record);
    CommandBench bench;
    declare(bench, "S:Bit F:Real D:Double_word X:Integer");
    QStringList lines;
    runDataLog(bench,
               {{"\"F\"", "FRMT_FLOAT", "F"}, {"\"D\"", "FRMT_UINT32", "D"}, {"\"X\"", "FRMT_INT32", "X"}},
               "F=" + real + " D=4294967295 X=-5 S=1 scan", "log_", &lines);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("time;F;D;X"));
    QCOMPARE(lines.at(1).section(';', 1), record);
    // One rule: the editor shows the float as the record holds it.
    bool number = false;
    const double value = real.toDouble(&number);
    if (number)
        QCOMPARE(lines.at(1).section(';', 1, 1), _cl_numberText::cl_fRealText(float(value)));
}

// One rule for a Real's text: the simulated logger writes each float as the
// editor shows it in a watch table, over floats of every kind: the halves
// the C library and the editor would round apart, whole numbers at the edge
// of a float's precision, the largest and the smallest, subnormal ones and
// a spread of bit patterns, of either sign.
void TestCommands::theLogPrintsEveryRealAsTheEditorShowsIt()
{
    QList<quint32> patterns;
    const auto add = [&patterns](float value) {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        patterns << bits << (bits ^ 0x80000000u);
    };
    for (float value : {2500000.25f, 4194302.25f, 8388607.5f, 16777215.0f, 1234.125f, 0.1f, 1e-10f, 123456.5f,
                        3.40282347e38f, 1.17549435e-38f, 1.40129846e-45f, 0.0f})
        add(value);
    // A spread of bit patterns over every exponent, as a fixed generator gives them.
    quint32 state = 12345;
    while (patterns.size() < 240) {
        state = state * 1103515245u + 12345u;
        const quint32 bits = state ^ (state >> 7);
        if ((bits & 0x7f800000u) != 0x7f800000u) // no infinity or nan
            patterns << bits;
    }
    CommandBench bench;
    declare(bench, "S:Bit F:Real");
    // Each value as a hexadecimal constant, which C reads exactly.
    QString script;
    for (quint32 bits : qAsConst(patterns)) {
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        char constant[40];
        std::snprintf(constant, sizeof constant, "%a", double(value));
        script += QStringLiteral("F=%1 S=1 scan S=0 scan ").arg(QLatin1String(constant));
    }
    QStringList lines;
    runDataLog(bench, {{"\"F\"", "FRMT_FLOAT", "F"}}, script, "every_", &lines);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lines.size(), patterns.size() + 1);
    for (int i = 0; i < patterns.size(); ++i) {
        float value = 0;
        std::memcpy(&value, &patterns.at(i), sizeof value);
        QVERIFY2(lines.at(i + 1).section(';', 1) == _cl_numberText::cl_fRealText(value),
                 qPrintable(QStringLiteral("value %1: %2 logged as %3")
                                .arg(i)
                                .arg(_cl_numberText::cl_fRealText(value), lines.at(i + 1))));
    }
}

// The simulated logger keeps a label of up to LOG_LABEL_BYTES bytes whole
// and refuses a longer one (its column left out), as the build never gives
// it one: it never writes a label cut short under another name.
void TestCommands::aDataLogLabelIsKeptWholeOrRefused_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("kept");
    const QChar sh(0x015E); // Ş, two bytes of UTF-8
    QTest::newRow("63 bytes") << QString(31, sh) + QLatin1Char('A') << true;
    QTest::newRow("64 bytes") << QString(32, sh) << false;
    QTest::newRow("95 letters") << QString(95, QLatin1Char('A')) << false;
}

void TestCommands::aDataLogLabelIsKeptWholeOrRefused()
{
    QFETCH(QString, label);
    QFETCH(bool, kept);
    CommandBench bench;
    declare(bench, "S:Bit X:Integer");
    QStringList lines;
    runDataLog(bench, {{"\"X\"", "FRMT_INT32", "X"}, {ctext::stringLiteral(label), "FRMT_INT32", "X"}},
               "X=7 S=1 scan", "label_", &lines);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), kept ? QStringLiteral("time;X;") + label : QStringLiteral("time;X"));
    QCOMPARE(lines.at(1).section(';', 1), kept ? QStringLiteral("7;7") : QStringLiteral("7"));
    QCOMPARE(label.toUtf8().size() <= _cl_logtab::cl_cLabelBytes, kept);
}

// A program of one data-log command whose log "Kayit" has `columns`, set up
// as the power-on code makes it, built for the simulator in a folder of the
// row's name and run through `script`: the lines of the file it wrote.
void TestCommands::runDataLog(CommandBench &bench, const QList<LogColumn> &columns, const QString &script,
                              const QString &folderPrefix, QStringList *lines)
{
    const QList<QList<_cl_object *>> rungs = placeProgram(bench, "0(S) 72()");
    QStringList labels;
    for (const LogColumn &column : columns)
        labels << column.label;
    QStringList init = {"{",
                        "static const char kyb_file[] = \"Kayit\";",
                        QStringLiteral("static const char *const kyb_labels[%1] = {%2};")
                            .arg(columns.size())
                            .arg(labels.join(QStringLiteral(", "))),
                        "I32 p[8];",
                        "DRV_OPEN(DRIVER_LOG, 0);",
                        "p[0] = APP_GET_VRADDR(kyb_file);",
                        "p[1] = REC_TRIGER;",
                        "p[2] = 1;",
                        "p[3] = 100;",
                        "p[4] = 0;",
                        "DRV_IOCTL(DRIVER_LOG, IOCTL_LOG_INIT, p);"};
    for (int i = 0; i < columns.size(); ++i)
        init << QStringLiteral("p[0] = APP_GET_VRADDR(kyb_labels[%1]);").arg(i)
             << QStringLiteral("p[1] = %1;").arg(columns.at(i).format)
             << QStringLiteral("p[2] = (I32)(&%1);").arg(bench.expression(columns.at(i).operand))
             << "DRV_IOCTL(DRIVER_LOG, IOCTL_LOG_ADDITEM, p);";
    init << "}";
    const QString source = bench.program(rungs, true, init, scriptToC(bench, script));
    QVERIFY2(bench.generationErrors().isEmpty(), qPrintable(bench.generationErrors().join(", ")));

    const QString folder = cl_vFolder.path() + "/" + folderPrefix +
                           QString(QTest::currentDataTag()).replace(QRegularExpression("\\W"), "_");
    QVERIFY(QDir().mkpath(folder));
    const QString failure = compileProgram(cl_vHostCompiler, folder, source);
    QVERIFY2(failure.isEmpty(), qPrintable(failure + "\n" + source));
    int exitCode = 0;
    runProgram(folder + "/program", {}, folder, &exitCode);
    QCOMPARE(exitCode, 0);
    QFile file(folder + "/Kayit.csv");
    QVERIFY(file.open(QIODevice::ReadOnly));
    *lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The pace of the simulator's loop: each pass runs the milliseconds the wall
// clock has moved on since the time the program has run up to (which starts
// at 0 here), so a pass that comes late loses none of them; a stall is made
// up in passes of at most 100 ms, and of a gap beyond a second (a stopped
// process) one second is made up and the rest skipped. The wall clock is the
// row's: the monotonic times at which the passes come.
void TestCommands::simulatorClockKeepsTheWallsTime_data()
{
    QTest::addColumn<QString>("passes"); // the wall clock at each pass, in ms
    QTest::addColumn<QString>("run");    // the milliseconds each pass runs
    QTest::newRow("passes on time") << "1 2 3 4"
                                    << "1 1 1 1";
    QTest::newRow("a pass 10 ms late") << "1 11 12"
                                       << "1 10 1";
    QTest::newRow("passes within a millisecond") << "5 5 5 6"
                                                 << "5 0 0 1";
    QTest::newRow("a stall of 250 ms made up in three passes") << "250 250 250 250"
                                                               << "100 100 50 0";
    QTest::newRow("time goes on while a stall is made up") << "250 260 270 270"
                                                           << "100 100 70 0";
    QTest::newRow("a gap of an hour: one second made up")
        << "3600000 3600000 3600000 3600000 3600000 3600000 3600000 3600000 3600000 3600000 3600000 3600001"
        << "100 100 100 100 100 100 100 100 100 100 0 1";
}

void TestCommands::simulatorClockKeepsTheWallsTime()
{
    QFETCH(QString, passes);
    QFETCH(QString, run);
    const QString folder = cl_vFolder.path() + QStringLiteral("/clockpace");
    if (!QFileInfo::exists(folder + QStringLiteral("/clockpace"))) {
        QVERIFY(QDir().mkpath(folder));
        const QString source =
            QStringLiteral("#include \"simulator/kybsim_internal.h\"\n"
                           "#include <stdio.h>\n"
                           "#include <stdlib.h>\n"
                           "int main(int argc, char **argv)\n"
                           "{\n"
                           "    int64_t run_to = 0;\n"
                           "    for (int a = 1; a < argc; a++)\n"
                           "        printf(\"%u\\n\", kyb_sim_due_ms(&run_to, atoll(argv[a])));\n"
                           "    return 0;\n"
                           "}\n");
        const QString failure =
            compile(cl_vHostCompiler,
                    simulatoroptions::compile() + simulatoroptions::link() +
                        QStringList{"-Wall", "-Werror", "-I" + compilerFolder(), "-o", "clockpace",
                                    "clockpace.c", "-L" + compilerFolder() + "/lib", "-lkyb"},
                    folder, source, "clockpace.c");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    int exitCode = 0;
    const QString output = QString::fromUtf8(
        runProgram(folder + QStringLiteral("/clockpace"), passes.split(' '), folder, &exitCode));
    QCOMPARE(exitCode, 0);
    QCOMPARE(output.split('\n', Qt::SkipEmptyParts).join(' '), run);
}

// The simulator program as the build makes it (the runtime's own main) runs
// in the memory the editor maps under the same name: the editor sees the
// program's variables change.
void TestCommands::simulatorRunsInTheEditorsMemory()
{
    CommandBench bench;
    declare(bench, "In:Bit Q:Bit X:Integer");
    const QList<QList<_cl_object *>> rungs = placeProgram(bench, "0(In) 6(Q) ; 0(In) 89(X)");
    QString source = bench.program(rungs, true);
    // Without a main of its own the program is linked with the runtime's loop.
    source = source.left(source.indexOf("int main(void)"));
    const QString folder = cl_vFolder.path() + "/simulator";
    QVERIFY(QDir().mkpath(folder));
    const QString failure = compile(cl_vHostCompiler,
                                    simulatoroptions::compile() + simulatoroptions::link() +
                                        QStringList{"-O0", "-Wall", "-Werror", "-Wno-address-of-packed-member",
                                                    "-I" + compilerFolder(), "-o", "ladder", "ladder.c",
                                                    "-L" + compilerFolder() + "/lib", "-lkyb"},
                                    folder, source, "ladder.c");
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    SharedMemory editor;
    QVERIFY2(editor.cl_fAttach(QStringLiteral("Tgrzd\\DTY_IFA_CAJVL"), 30720),
             qPrintable(editor.cl_fError()));
    unsigned char *block = editor.cl_fData();
    memset(block, 0, 30720);
    // The editor writes an input before the simulator starts.
    const int in = bench.offsetOf("In"), q = bench.offsetOf("Q"), x = bench.offsetOf("X");
    QVERIFY(in > 0 && q > 0 && x > 0);
    block[in] = 1;

    QProcess simulator;
    simulator.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUMERA_SIM_SCANS", "20");
    simulator.setProcessEnvironment(environment);
    simulator.start(folder + "/ladder", QStringList());
    QVERIFY(simulator.waitForStarted());
    QVERIFY(simulator.waitForFinished(60000));
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
    // The program saw the input and wrote its outputs into the shared bytes.
    QCOMPARE(int(block[q]), 1);
    qint32 count = 0;
    memcpy(&count, block + x, sizeof count);
    QCOMPARE(count, 1);
}

LUMERA_TEST_MAIN(TestCommands)
#include "tst_commands.moc"

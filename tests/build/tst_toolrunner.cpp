// The tool runner with small script tools: how a tool's end is judged (exit
// 0, exit 1, killed, missing), that arguments reach the tool one by one with
// no shell between, what the output parser makes of compiler and size-tool
// lines, and how a build driver reports its failed step.
#include "build/toolrunner.h"
#include "tests/build/pipelinefixture.h"
#include "tests/support/testenvironment.h"

#include <QtTest>

using namespace lumera;
using namespace lumera::test;

// Runs shell scripts in place of real tools, so results depend on exit status, output streams and
// arguments rather than on an installed compiler. Most tests come as a pair: the slot ending in
// _data fills a table, and Qt Test calls its partner once per row, where QFETCH reads the columns
// by name. Some tests drive a runner directly, one calls a static text function of the build
// pipeline, and the last goes through a whole driver. They share the compiler folder on disk,
// where scripts, logs and marker files are written.
class TestToolRunner : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row, not just once per test. The "missing" row needs the
    // script of the row before it gone, and the call log further down is appended to, so leftovers
    // would raise its count.
    void init() { clearCompilerFolder(); }

    void judgesTheToolsEnd_data()
    {
        QTest::addColumn<QString>("script"); // empty: no tool at that path
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("lastOutput");
        QTest::addColumn<QStringList>("errorLines");
        QTest::newRow("exit 0") << "echo 'all done'\nexit 0" << true << "all done\n" << QStringList();
        // The text goes to the error stream, so it arrives as an error line without its newline
        // while the last output stays empty.
        QTest::newRow("exit 1 with an error line")
            << "echo 'ladder.c:3:1: error: expected expression' >&2\nexit 1" << false << ""
            << QStringList{"ladder.c:3:1: error: expected expression"};
        // A failing exit alone makes no error line: the text on standard output is kept in the
        // last output, newline included.
        QTest::newRow("exit 1 with standard output")
            << "echo 'region overflow'\nexit 1" << false << "region overflow\n"
            << QStringList();
        // $$ is the script's own process id, so the shell kills itself after the echo. What was
        // written before the kill must still be in the last output.
        QTest::newRow("killed") << "echo 'half way'\nkill -KILL $$" << false << "half way\n" << QStringList();
        // The signal ends the script before its exit 0 is reached, so the run must count as
        // failed.
        QTest::newRow("ended by a signal") << "kill -TERM $$\nexit 0" << false << "" << QStringList();
        QTest::newRow("missing") << "" << false << "" << QStringList();
    }

    void judgesTheToolsEnd()
    {
        QFETCH(QString, script);
        QFETCH(bool, result);
        QFETCH(QString, lastOutput);
        QFETCH(QStringList, errorLines);
        const QString tool = compilerFolder() + QStringLiteral("tools/tool");
        if (!script.isEmpty())
            QVERIFY(writeScript(tool, script));
        // The "missing" row writes no script, so the folder is made here; it is also the working
        // directory handed to the run.
        QVERIFY(QDir().mkpath(compilerFolder()));

        _cl_toolRunner runner;
        QStringList errors;
        runner.cl_vErrorLine = [&errors](const QString &line) { errors << line; };
        // The output and the error lines are compared straight after this call, so both must be
        // complete by the time it returns.
        QCOMPARE(runner.cl_fRunTool(tool, {}, compilerFolder()), result);
        QCOMPARE(runner.cl_vLastOutput, lastOutput);
        QCOMPARE(errors, errorLines);
        // Nothing of the run is kept.
        QVERIFY(runner.cl_fCurrentProcess() == nullptr);
        // A process merely queued with deleteLater would still be a child here and fail the check.
        QVERIFY(runner.findChildren<QProcess *>().isEmpty());
    }

    void argumentsReachTheToolOneByOne()
    {
        // Blanks, quotes and shell characters stay inside their argument: no
        // shell ever reads them. The tool writes what it got and where it ran.
        const QString tool = compilerFolder() + QStringLiteral("tools/args");
        const QString got = compilerFolder() + QStringLiteral("got");
        // The braces send the loop and pwd to one file. Quoting "$@" keeps each argument whole,
        // and the brackets show where it begins and ends.
        QVERIFY(writeScript(
            tool,
            QStringLiteral("{ for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; pwd; } > '%1'").arg(got)));
        // This file would appear only if a shell expanded the $(touch ...) argument below, so its
        // absence at the end proves that none did.
        const QString marker = compilerFolder() + QStringLiteral("was-run");
        const QStringList arguments{QStringLiteral("-o"),
                                    QStringLiteral("two words"),
                                    QStringLiteral("$(touch ") + marker + QLatin1Char(')'),
                                    QStringLiteral("a;b|c"),
                                    QStringLiteral("'quoted'"),
                                    QString()};
        _cl_toolRunner runner;
        QVERIFY(runner.cl_fRunTool(tool, arguments, compilerFolder()));
        QStringList expected;
        for (const QString &argument : arguments)
            expected << QLatin1Char('[') + argument + QLatin1Char(']');
        // canonicalPath resolves symbolic links and drops the trailing slash, to match the line
        // pwd prints.
        expected << QDir(compilerFolder()).canonicalPath();
        QFile file(got);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Skipping empty parts removes only the piece after the last newline; the empty last
        // argument survives because it was written as [].
        QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts), expected);
        QVERIFY(!QFile::exists(marker));
    }

    void parsesCompilerAndSizeLines_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("errorLines");
        QTest::addColumn<int>("programSize");
        QTest::addColumn<int>("dataSize");
        // The program size comes from the first column, 2436, and the data size from the third,
        // bss, 1312. The 8 in the data column goes into neither.
        QTest::newRow("size tool") << "   text\t   data\t    bss\t    dec\t    hex\tfilename\n"
                                      "   2436\t      8\t   1312\t   3756\t    eac\tladder.elf\n"
                                   << QStringList() << 2436 << 1312;
        // No line names ladder.elf, so both sizes keep their presets of 7 and 9. The warning and
        // the capital "Error" are not reported.
        QTest::newRow("lower-case error only")
            << "ladder.c:12:5: error: 'x' undeclared\nladder.c:14:1: warning: unused\nError: capital E\n"
            << QStringList{"ladder.c:12:5: error: 'x' undeclared"} << 7 << 9;
        // Naming ladder.elf is enough to set the program size: text that is no number gives 0, and
        // without a third column the data size stays 9.
        QTest::newRow("ladder.elf without a tab") << "cannot open ladder.elf" << QStringList() << 0 << 9;
        QTest::newRow("ladder.elf, two columns") << "  100\t  2 ladder.elf" << QStringList() << 100 << 9;
        // One line can count twice: it is reported as an error and also resets the program size to
        // 0.
        QTest::newRow("error naming ladder.elf")
            << "ld: error: ladder.elf will not fit" << QStringList{"ld: error: ladder.elf will not fit"} << 0
            << 9;
    }

    void parsesCompilerAndSizeLines()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, errorLines);
        QFETCH(int, programSize);
        QFETCH(int, dataSize);
        _cl_toolRunner runner;
        // Presets other than zero tell a size left alone from one set to 0.
        runner.cl_vProgramSize = 7;
        runner.cl_vDataSize = 9;
        QStringList errors;
        runner.cl_vErrorLine = [&errors](const QString &line) { errors << line; };
        runner.cl_fParseCompilerOutput(output);
        QCOMPARE(errors, errorLines);
        QCOMPARE(runner.cl_vProgramSize, programSize);
        QCOMPARE(runner.cl_vDataSize, dataSize);
    }

    // What the find list shows of a line that names an error: a compiler's
    // error in plain words with its file and line, other lines as they are.
    void compilerErrorText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        // The column, 6 here, and the word "error:" are dropped; the line number 440 stays.
        QTest::newRow("undeclared name")
            << "ladder.c:440:6: error: 'Par0' undeclared (first use in this function)"
            << "Derleyici hatası: ladder.c:440: 'Par0' undeclared (first use in this "
               "function)";
        QTest::newRow("included file with its path")
            << "/data/kybdata_hmi/compiler/kybmesaj.c:12:1: error: expected ';' before '}' token"
            << "Derleyici hatası: kybmesaj.c:12: expected ';' before '}' token";
        QTest::newRow("without a column") << "ladder.c:7: error: stray '#'"
                                          << "Derleyici hatası: ladder.c:7: stray '#'";
        // "fatal error:" is cut like "error:", but the later colon after nothing.h belongs to the
        // message and stays.
        QTest::newRow("fatal") << "ladder.c:1:10: fatal error: nothing.h: No such file or directory"
                               << "Derleyici hatası: ladder.c:1: nothing.h: No such file or directory";
        QTest::newRow("linker") << "collect2: error: ld returned 1 exit status"
                                << "Derleyici hatası: collect2: ld returned 1 exit status";
        // Containing "error:" is not enough: with no file or tool name and colon before it, the
        // line passes unchanged.
        QTest::newRow("simulator's own line") << "scan error: watchdog"
                                              << "scan error: watchdog";
    }

    void compilerErrorText()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QCOMPARE(_cl_buildPipeline::cl_fCompilerErrorText(line), text);
    }

    void driverNamesItsFailedStep_data()
    {
        QTest::addColumn<int>("cpu");
        QTest::addColumn<QString>("failingStep"); // what the failing tool call contains
        QTest::addColumn<QString>("message");
        // A failed step must stop the build, so compile, link and copy failures leave 1, 2 and 3
        // calls.
        QTest::addColumn<int>("toolRuns");
        // The complaint went to the error stream, so the message carries no tool text, unlike the
        // link and copy rows.
        QTest::newRow("M4 compile") << 0 << " -c "
                                    << "Derleme 1 hatası!" << 1;
        QTest::newRow("M4 link") << 2 << "-nostartfiles"
                                 << "Derleme 2 hatası!compiler said no\n"
                                 << 2;
        QTest::newRow("M4 copy") << 3 << "binary"
                                 << "Link hatası!compiler said no\n"
                                 << 3;
        QTest::newRow("M7 compile") << 4 << " -c "
                                    << "Derleme 1 hatası!" << 1;
        QTest::newRow("M7 copy") << 6 << "binary"
                                 << "Link hatası!compiler said no\n"
                                 << 3;
        QTest::newRow("M3 compile") << 1 << " -c "
                                    << "PLC derleme1 hatası!" << 1;
        QTest::newRow("M3 link") << 1 << "-nostartfiles"
                                 << "PLC derleme2 hatası!compiler said no\n"
                                 << 2;
        QTest::newRow("M3 copy") << 1 << "binary"
                                 << "PLC Link hatası!compiler said no\n"
                                 << 3;
    }

    void driverNamesItsFailedStep()
    {
        QFETCH(int, cpu);
        QFETCH(QString, failingStep);
        QFETCH(QString, message);
        QFETCH(int, toolRuns);
        // Stand-in tools in compiler/gnu/bin: they log their call and fail on
        // the step named; the compile step's complaint goes to the error
        // stream only, the others' to the standard output.
        const QString bin = compilerFolder() + QStringLiteral("gnu/bin/");
        // "$*" joins a call's arguments into one log line, so lines count calls. The blanks around
        // it let " -c " match at either end as well. Both place markers are filled by one arg
        // call, so a percent sign in the folder path is not replaced again.
        const QString body = QStringLiteral("echo \"$*\" >> '%1calls'\n"
                                            "case \" $* \" in *\"%2\"*)\n"
                                            "  case \" $* \" in *\" -c \"*) echo 'compiler said no' >&2;;\n"
                                            "  *) echo 'compiler said no';; esac\n"
                                            "  exit 1;;\n"
                                            "esac\n"
                                            "exit 0")
                                 .arg(compilerFolder(), failingStep);
        // Both tools get the same body, so the failing step is recognised by its arguments alone.
        for (const char *name : {"arm-none-eabi-gcc", "arm-none-eabi-objcopy"})
            QVERIFY(writeScript(bin + QLatin1String(name), body));
        PipelineProject p;
        p.cpu(cpu);
        // Picks the driver by cpu number: 1 builds M3, 4 and above M7, the rest M4; so 6 goes to
        // M7 and 2 to M4.
        const bool built = cpu == 1   ? p.cl_vPipeline.cl_fBuildM3()
                           : cpu >= 4 ? p.cl_vPipeline.cl_fBuildM7()
                                      : p.cl_vPipeline.cl_fBuildM4();
        QVERIFY(!built);
        // Comparing the whole list also proves that exactly one warning was shown.
        QCOMPARE(p.warningTexts(), QStringList{message + QStringLiteral(" (1)")});
        QFile calls(compilerFolder() + QStringLiteral("calls"));
        QVERIFY(calls.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts).size(), toolRuns);
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in a source file, not a
// header.
LUMERA_TEST_MAIN(TestToolRunner)

#include "tst_toolrunner.moc"

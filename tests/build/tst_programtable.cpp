// A table of programs that together use every command of the shipped
// library, every CPU model, every expansion module with all its options on,
// notification messages, PID blocks, operand groups and data logging, each
// filled once with the smallest and once with the largest value its slots
// accept. A program that passes validation is compiled with the real
// toolchain, for the controller (arm-none-eabi-gcc with the options of its
// processor family) and for the PC simulator (the host compiler with the
// simulator's options), with -Wall and the two warnings that GCC 14 makes
// errors made errors here already; the warnings the text gives must all
// stand on lines of the program text the generator copies literally (the
// controller's template lines, not what the generator adds around them).
// A program that fails validation names the object and the slot.
#include "build/buildsources.h"
#include "build/simulatoroptions.h"
#include "core/globalenv.h"
#include "tests/build/programfixture.h"
#include "tests/build/programtable.h"
#include "tests/hmi/panel/panelfixture.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace lumera;
using namespace lumera::test;

namespace {

const QStringList kStrict = {QStringLiteral("-Wall"), QStringLiteral("-Werror=int-conversion"),
                             QStringLiteral("-Werror=implicit-function-declaration")};

QString compilerFolder()
{
    return cl_oGlobalEnv->cl_vAppDataPath + QStringLiteral("compiler");
}

// The controller's compile options of a CPU type, as the build runs them,
// without the dependency files.
QStringList controllerOptions(int cpu)
{
    const QStringList common = {"-O2", "-fmessage-length=0", "-ffreestanding", "-fsingle-precision-constant",
                                "-std=gnu99"};
    if (cpu == 1)
        return QStringList{"-mcpu=cortex-m3", "-mthumb", "-mlittle-endian"} + common;
    const QString mcpu = cpu >= 4 ? "-mcpu=cortex-m7" : "-mcpu=cortex-m4";
    return QStringList{mcpu, "-mthumb", "-mfloat-abi=hard", "-mfpu=fpv4-sp-d16"} + common;
}

// One compiler run of the table, started with the others and read when it ends.
struct Compile
{
    QString row, target, source;
    bool extremeValues;
    QString program;
    QStringList arguments;
    int exitCode = -1;
    QString output;
};

// Runs the compiles, `parallel` at a time.
void runAll(QList<Compile> &compiles, int parallel)
{
    struct Running
    {
        QProcess *process;
        int index;
    };
    QList<Running> running;
    int next = 0;
    const auto finish = [&](const Running &r) {
        r.process->waitForFinished(-1);
        compiles[r.index].exitCode =
            r.process->exitStatus() == QProcess::NormalExit ? r.process->exitCode() : -1;
        compiles[r.index].output = QString::fromUtf8(r.process->readAll());
        delete r.process;
    };
    while (next < compiles.size() || !running.isEmpty()) {
        while (next < compiles.size() && running.size() < parallel) {
            auto *process = new QProcess;
            process->setProcessChannelMode(QProcess::MergedChannels);
            process->setWorkingDirectory(compilerFolder());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
            process->setProcessEnvironment(environment);
            process->start(compiles.at(next).program, compiles.at(next).arguments);
            running.append({process, next});
            ++next;
        }
        finish(running.takeFirst());
    }
}

// A compiler diagnostic: the file, its line and its text.
struct Diagnostic
{
    QString file;
    int line;
    QString kind, text, flag;
};

QList<Diagnostic> diagnosticsOf(const QString &output)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(.*):(\\d+):\\d+: (warning|error): (.*?)(?: \\[(-W[^\\]]+)\\])?$"));
    QList<Diagnostic> list;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = pattern.match(line);
        if (m.hasMatch())
            list.append({QFileInfo(m.captured(1)).fileName(), m.captured(2).toInt(), m.captured(3),
                         m.captured(4), m.captured(5)});
    }
    return list;
}

} // namespace

class TestProgramTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programs();

private:
    QString cl_vFolder;
};

void TestProgramTable::initTestCase()
{
    // The generators' debug lines would bury the table's findings.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    for (const char *name : {"arm-none-eabi-gcc", "gcc"})
        QVERIFY2(!QStandardPaths::findExecutable(name).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (scripts/install-deps.sh)").arg(name)));
    QVERIFY2(installCompilerFolder(), "the compiler folder beside the test is not built");
    useProjectFolder();
    cl_vFolder = compilerFolder() + QStringLiteral("/table");
    QVERIFY(QDir().mkpath(cl_vFolder));
}

// Every row of the table is generated and validated here, one after the
// other (the generators share the global environment); the compiles of all
// rows then run side by side.
void TestProgramTable::programs()
{
    const QList<ProgramRow> rows = programRows();
    QVERIFY(!rows.isEmpty());
    QList<Compile> compiles;
    QStringList failures;
    QMap<QString, QString> texts;
    int setAside = 0;
    for (const ProgramRow &row : rows) {
        GeneratedProgram generated = generateRow(row);
        if (!generated.failure.isEmpty()) {
            failures << row.name + QStringLiteral(": ") + generated.failure;
            continue;
        }
        for (const QString &refused : qAsConst(generated.refused))
            qInfo().noquote() << row.name << QStringLiteral("set aside:") << refused;
        setAside += generated.refused.size();
        if (!generated.validated)
            continue;
        const QString file = row.fileName();
        QFile out(cl_vFolder + QLatin1Char('/') + file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(generated.text.toUtf8());
        out.close();
        texts.insert(file, generated.text);
        // A folder to keep the programs in, for a look at them after the run.
        const QString keep = qEnvironmentVariable("LUMERA_PROGRAM_TABLE_DIR");
        if (!keep.isEmpty() && QDir().mkpath(keep)) {
            QFile::remove(keep + QLatin1Char('/') + file);
            QFile::copy(cl_vFolder + QLatin1Char('/') + file, keep + QLatin1Char('/') + file);
        }
        const QString source = QStringLiteral("table/") + file;
        compiles.append({row.name, QStringLiteral("controller"), file, row.extremeValues,
                         QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")),
                         controllerOptions(generated.cpu) + kStrict +
                             QStringList{QStringLiteral("-I."), QStringLiteral("-c"), QStringLiteral("-o"),
                                         source + QStringLiteral(".o"), source}});
        compiles.append({row.name, QStringLiteral("simulator"), file, row.extremeValues,
                         QStandardPaths::findExecutable(QStringLiteral("gcc")),
                         simulatoroptions::compile() + kStrict +
                             QStringList{QStringLiteral("-I."), QStringLiteral("-O0"), QStringLiteral("-c"),
                                         QStringLiteral("-o"), source + QStringLiteral(".sim.o"), source}});
    }
    // The smallest values hold constants that cannot be part of a name:
    // validation names those objects and slots.
    QVERIFY(setAside > 0);
    runAll(compiles, 4);
    for (const Compile &compile : qAsConst(compiles)) {
        const QString label = compile.row + QStringLiteral(" (") + compile.target + QStringLiteral(")");
        // The compiler ends a line at a carriage return too.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        const QStringList lines = texts.value(compile.source).split(lineEnd);
        if (compile.exitCode != 0) {
            QStringList errors;
            for (const Diagnostic &d : diagnosticsOf(compile.output))
                if (d.kind == QLatin1String("error"))
                    errors << QStringLiteral("%1:%2: %3\n    %4")
                                  .arg(d.file)
                                  .arg(d.line)
                                  .arg(d.text,
                                       d.file == compile.source ? lines.value(d.line - 1) : QString());
            failures << label + QStringLiteral(" does not compile:\n") +
                            (errors.isEmpty() ? compile.output : errors.join(QLatin1Char('\n')));
            continue;
        }
        for (const Diagnostic &d : diagnosticsOf(compile.output)) {
            if (d.file != compile.source) {
                failures << label + QStringLiteral(": %1 line %2 of the compiler folder: %3 [%4]")
                                        .arg(d.file)
                                        .arg(d.line)
                                        .arg(d.text, d.flag);
                continue;
            }
            const QString text = lines.value(d.line - 1);
            static const QStringList valueFlags = {
                QStringLiteral("-Woverflow"), QStringLiteral("-Warray-bounds"),
                QStringLiteral("-Wshift-count-overflow"), QStringLiteral("-Wdiv-by-zero")};
            if (compile.extremeValues && valueFlags.contains(d.flag))
                continue;
            if (!isLiteralWarning(text, d.text))
                failures
                    << label +
                           QStringLiteral(" line %1: %2 [%3]\n    %4").arg(d.line).arg(d.text, d.flag, text);
        }
    }
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << failure;
    QVERIFY2(failures.isEmpty(),
             qPrintable(QStringLiteral("%1 failures (listed above)").arg(failures.size())));
}

LUMERA_TEST_MAIN(TestProgramTable)

#include "tst_programtable.moc"

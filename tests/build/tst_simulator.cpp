// The PC simulator: the program built with the host compiler and the
// simulator runtime, started as a child process that shares the simulator
// memory with the test (its own LUMERA_SHM_SUFFIX), the values it writes
// read through the shared-memory layer; its death always leaves simulation
// mode with the "C Kodu problem" message, a stop from the editor reports
// nothing, and every failure of the entry leaves the mode at 0 with its cause
// in the find list. The simulator and its runtime are native 64-bit programs.
#include "build/codegenerator.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/otumkonfig.h"
#include "ladder/scene/layer.h"
#include "platform/sharedmemory.h"
#include "tests/build/pipelinefixture.h"
#include "tests/support/testenvironment.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace lumera;
using namespace lumera::test;

namespace {

const QString kMemoryName = QStringLiteral("Tgrzd\\DTY_IFA_CAJVL");
constexpr int kMemorySize = 30720;
const QString kCodeProblem = QStringLiteral("C Kodu problem (Sıfıra bölme, yanlış pointer kullanımı vs!)");

int offsetOf(PipelineProject &p, const char *name)
{
    return p.cl_vOperands->cl_fFindOperand(QLatin1String(name))->cl_vBlockOffset;
}

} // namespace

class TestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        clearCompilerFolder();
        // The editor's view of the memory, made before the simulator starts.
        QVERIFY2(cl_vMemory.cl_fAttach(kMemoryName, kMemorySize), qPrintable(cl_vMemory.cl_fError()));
        std::fill_n(cl_vMemory.cl_fData(), kMemorySize, 0);
    }

    void cleanup() { cl_vMemory.cl_fDetach(); }

    void runsAndSharesItsValues()
    {
        PipelineProject p;
        p.smallProgram(0);
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        QCOMPARE(p.cl_vMode, 1);
        QCOMPARE(p.cl_vSimulationsStarted, 1);
        QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
        QVERIFY(simulator && simulator->state() == QProcess::Running);
        QCOMPARE(simulator->workingDirectory(), compilerFolder());
        QVERIFY(QFileInfo(compilerFolder() + "ladder").isExecutable());

        unsigned char *block = cl_vMemory.cl_fData();
        const int contact = offsetOf(p, "Basla");
        const int coil = offsetOf(p, "Calis");
        // The contact's operand set in the memory, as the editor's tick sets
        // it (the program's start-up sets operands to their power-on values
        // once): the simulator's coil follows.
        QTRY_VERIFY((block[contact] = 1, block[coil] == 1));
        block[contact] = 0;
        QTRY_COMPARE(int(block[coil]), 0);
        QVERIFY(p.cl_vWarnings.isEmpty());
    }

    // The README's rung built for the PC and run for a counted number of
    // scans (one per simulated millisecond): a contact on from the first
    // scan, a timer, a coil after it. The coil follows the timer's output one
    // scan behind, on and off: after an on-delay timer it is off until the
    // time is up, after a pulse timer it goes off with the pulse though the
    // input stays on. The counter slot holds the runtime's milliseconds. The
    // counting starts in the second scan, the first that finds the timer's
    // rung run.
    void aCoilAfterATimerFollowsItsOutput_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("timeBase"); // the time base chosen
        QTest::addColumn<int>("scans");
        QTest::addColumn<int>("counted"); // milliseconds in the timer's counter
        QTest::addColumn<int>("elapsed"); // in steps of the time base
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("coil");
        // 20 × 100 ms.
        QTest::newRow("on-delay, half its time") << 22 << "100ms" << 1001 << 1000 << 10 << 0 << 0;
        QTest::newRow("on-delay, a scan before its time") << 22 << "100ms" << 2000 << 1999 << 19 << 0 << 0;
        QTest::newRow("on-delay, its output on") << 22 << "100ms" << 2001 << 2000 << 20 << 1 << 0;
        QTest::newRow("on-delay, the coil on") << 22 << "100ms" << 2002 << 2000 << 20 << 1 << 1;
        // 20 × 10 ms.
        QTest::newRow("accumulating, a scan before its time") << 25 << "10ms" << 200 << 199 << 19 << 0 << 0;
        QTest::newRow("accumulating, its output on") << 25 << "10ms" << 201 << 200 << 20 << 1 << 0;
        QTest::newRow("accumulating, the coil on") << 25 << "10ms" << 202 << 200 << 20 << 1 << 1;
        // 20 × 10 ms of pulse from the first scan, the input held: the coil
        // follows the output a scan behind, on and off.
        QTest::newRow("pulse, its output on") << 24 << "10ms" << 1 << 0 << 0 << 1 << 0;
        QTest::newRow("pulse, the coil on") << 24 << "10ms" << 2 << 1 << 0 << 1 << 1;
        QTest::newRow("pulse, a scan before its end") << 24 << "10ms" << 200 << 199 << 19 << 1 << 1;
        QTest::newRow("pulse, its output off") << 24 << "10ms" << 201 << 200 << 20 << 0 << 1;
        QTest::newRow("pulse, the coil off") << 24 << "10ms" << 202 << 200 << 20 << 0 << 0;
        QTest::newRow("pulse, long after") << 24 << "10ms" << 1000 << 200 << 20 << 0 << 0;
    }

    void aCoilAfterATimerFollowsItsOutput()
    {
        QFETCH(int, command);
        QFETCH(QString, timeBase);
        QFETCH(int, scans);
        QFETCH(int, counted);
        QFETCH(int, elapsed);
        QFETCH(int, output);
        QFETCH(int, coil);
        // The README's controller: its CPU class runs the millisecond
        // oscillator the timers count by.
        cpusiniflari::kaydet();
        PipelineProject p(QCoreApplication::applicationDirPath() + QStringLiteral("/PLCData/clib_genel.xml"));
        QCOMPARE(p.cl_vKonfig->cl_fModulEkle(QStringLiteral("RLQ-164R"), 25), 0);
        p.cl_vKonfig->cl_fOperandDatalarUpdtae();
        p.operand(QStringLiteral("Basla"), QStringLiteral("Bit"))->cl_vPowerOnValue = QStringLiteral("1");
        p.operand(QStringLiteral("Gecen"), QStringLiteral("Integer"));
        p.operand(QStringLiteral("Sayac"), QStringLiteral("Integer"));
        // The time base as the operand pop-up keeps a choice: the item and its place.
        _cl_operandDataDeger *base = p.operand(QStringLiteral("kybcombo_1"), QStringLiteral("Combo"));
        base->cl_vPowerOnValue = timeBase;
        base->cl_vText = QString::number(QStringList{"ms", "10ms", "100ms", "s"}.indexOf(timeBase));
        base->cl_vHidden = true;
        _cl_layer *main = p.page();
        QStringList timerSlots{"Sure_doldu", "20", "kybcombo_1", "Gecen", "", "Sayac"};
        if (command == 25)
            timerSlots << QStringLiteral("0"); // never reset
        if (command == 24)
            timerSlots << QString(); // the pulse's memory of the rung
        p.rung(main, {p.place(main, 0, 0, 1, {"Basla"}), p.place(main, command, 1, 1, timerSlots),
                      p.place(main, 6, 2, 1, {"Calis"})});

        const QByteArray limit = qgetenv("LUMERA_SIM_SCANS");
        qputenv("LUMERA_SIM_SCANS", QByteArray::number(scans));
        const auto restore = qScopeGuard([&limit] { qputenv("LUMERA_SIM_SCANS", limit); });
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(),
                 qPrintable((p.warningTexts() + p.findingTexts()).join('\n')));
        QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
        QVERIFY(simulator->waitForFinished(60000));
        QCOMPARE(simulator->exitCode(), 0);

        const unsigned char *block = cl_vMemory.cl_fData();
        const auto integer = [&](const char *name) {
            qint32 value = 0;
            memcpy(&value, block + offsetOf(p, name), sizeof value);
            return int(value);
        };
        QCOMPARE(integer("Sayac"), counted);
        QCOMPARE(integer("Gecen"), elapsed);
        QCOMPARE(int(block[offsetOf(p, "Basla")]), 1);
        QCOMPARE(int(block[offsetOf(p, "Sure_doldu")]), output);
        QCOMPARE(int(block[offsetOf(p, "Calis")]), coil);
    }

    void itsDeathLeavesSimulation_data()
    {
        QTest::addColumn<bool>("byTheEditor");
        QTest::newRow("killed") << false;
        QTest::newRow("stopped by the editor") << true;
    }

    void itsDeathLeavesSimulation()
    {
        QFETCH(bool, byTheEditor);
        PipelineProject p;
        p.smallProgram(1);
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
        if (byTheEditor) {
            // The editor leaves the mode first and then closes the process.
            p.cl_fStopSimulation();
            QCOMPARE(simulator->state(), QProcess::NotRunning);
            QCoreApplication::processEvents();
            QVERIFY(p.cl_vWarnings.isEmpty());
            QCOMPARE(p.cl_vSimulationsEnded, 0);
        } else {
            simulator->kill();
            QTRY_COMPARE(p.cl_vMode, 0);
            QCOMPARE(p.warningTexts(), QStringList{kCodeProblem + " (1)"});
            QCOMPARE(p.cl_vSimulationsEnded, 1);
        }
    }

    void aSecondBuildReusesTheProcess()
    {
        PipelineProject p;
        p.smallProgram(0);
        QVERIFY(p.cl_vPipeline.cl_fCompileSimulator());
        QProcess *first = p.cl_vPipeline.cl_fSimulatorProcess();
        // A second build while the first runs: the old program is ended
        // without a report, the same process object runs the new one.
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        QCOMPARE(p.cl_vPipeline.cl_fSimulatorProcess(), first);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(p.cl_vSimulationsStarted, 2);
        QVERIFY(p.cl_vWarnings.isEmpty());
        // One set of notifications: its death is reported once.
        first->kill();
        QTRY_COMPARE(p.cl_vMode, 0);
        QCoreApplication::processEvents();
        QCOMPARE(p.warningTexts(), QStringList{kCodeProblem + " (1)"});
    }

    // The simulator the pipeline links and the runtime library are programs
    // of the host's own kind (64-bit), as told by an independent reader; the
    // simulator is linked at a fixed address, which keeps the 32-bit address
    // words of the program text valid.
    void simulatorAndRuntimeAreNativePrograms()
    {
        PipelineProject p;
        p.smallProgram(0);
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        QVERIFY(!readelf.isEmpty());
        const auto headers = [&readelf](const QString &file) {
            QProcess tool;
            tool.start(readelf, {QStringLiteral("-h"), file});
            tool.waitForFinished(30000);
            return QString::fromLatin1(tool.readAllStandardOutput());
        };
        const QString ownKind = headers(QCoreApplication::applicationFilePath());
        const QRegularExpression machine(QStringLiteral("Machine:\\s*([^\\n]+)"));
        const QString ownMachine = machine.match(ownKind).captured(1);
        QVERIFY(ownKind.contains(QRegularExpression(QStringLiteral("Class:\\s*ELF64"))));

        const QString simulator = headers(compilerFolder() + "ladder");
        QVERIFY2(simulator.contains(QRegularExpression(QStringLiteral("Class:\\s*ELF64"))), qPrintable(simulator));
        QCOMPARE(machine.match(simulator).captured(1), ownMachine);
        QVERIFY2(simulator.contains(QRegularExpression(QStringLiteral("Type:\\s*EXEC"))), qPrintable(simulator));

        // Every member of the runtime archive.
        const QString runtime = headers(compilerFolder() + "lib/libkyb.a");
        const int members = runtime.count(QStringLiteral("ELF Header:"));
        QVERIFY2(members >= 3, qPrintable(runtime));
        QCOMPARE(runtime.count(QRegularExpression(QStringLiteral("Class:\\s*ELF64"))), members);
        QCOMPARE(runtime.count(QStringLiteral("Machine:                           ") + ownMachine), members);
    }

    void outputLinesWithErrorsReachTheFindList()
    {
        // A simulator program of the test's own: what it writes up to a zero
        // byte on its standard output, and its error output, are read.
        PipelineProject p;
        p.smallProgram(0);
        QVERIFY(writeScript(compilerFolder() + "ladder",
                            "printf 'scan error: watchdog\\nrunning\\000error after the zero\\n'\n"
                            "echo 'simulator: error on the error stream' >&2\n"
                            "exec sleep 60"));
        QVERIFY(p.cl_vPipeline.cl_fStartSimulator());
        QTRY_COMPARE(p.findingTexts().size(), 2);
        QStringList texts = p.findingTexts();
        texts.sort();
        QCOMPARE(texts, (QStringList{"scan error: watchdog", "simulator: error on the error stream"}));
        for (const BuildProject::Finding &finding : p.cl_vFindings)
            QCOMPARE(finding.kind, -1);
    }

    void failuresLeaveTheModeAlone_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing parameter") << "missing"
                                           << "Eksik parametre girişi! (1)";
        QTest::newRow("51 retentive operands on CPU type 1")
            << "retentive"
            << "Kalıcı operand adedi :51, en fazla 50 olabilir. (1)";
        QTest::newRow("validation") << "validation"
                                    << "Hata var, lütfen listeyi kontrol ediniz. (1)";
        QTest::newRow("compile error") << "compile"
                                       << "Derleme hatası (1)";
        QTest::newRow("link error") << "link"
                                    << "Link hatası (1)";
        QTest::newRow("simulator does not start")
            << "start"
            << "Simülatör başlatılamadı: derlenen program bu bilgisayarda çalıştırılamıyor (";
        QTest::newRow("no host compiler")
            << "nogcc"
            << "Simülatör derlenemedi: bilgisayarda PC derleyicisi (gcc) bulunamadı. Çevrimdışı simülasyon "
               "için gcc kurulu olmalıdır. (1)";
        QTest::newRow("no CPU") << "nocpu"
                                << "Donanım yapılandırmasında CPU yok: program derlenemez! (1)";
    }

    void failuresLeaveTheModeAlone()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        PipelineProject p;
        if (fault == "nocpu")
            p.page();
        else
            p.smallProgram(1);
        if (fault == "missing")
            p.rung(p.cl_vPages.front().get(), {p.place(p.cl_vPages.front().get(), 1, 0, 3, {""})});
        if (fault == "retentive") {
            for (int i = 0; i < 51; ++i)
                p.operand(QStringLiteral("Kalici%1").arg(i), QStringLiteral("Integer"))->cl_vRetentive = true;
        }
        if (fault == "validation")
            static_cast<RecordingModule *>(p.cl_vKonfig->cl_oSlotlar.value(0).cl_oModul)->cl_vMarkers.clear();
        int program = -1;
        if (fault == "compile")
            program = p.cProgram(QStringLiteral("Calis = ;"));
        // Stand-in compilers that compile for real and fail the link, or
        // leave a simulator that cannot be started.
        const QString realCompile = QStringLiteral("case \" $* \" in *\" -c \"*) exec gcc \"$@\";; esac\n");
        if (fault == "link")
            QVERIFY(writeScript(compilerFolder() + "gnu/bin/gcc",
                                realCompile + "echo 'cannot find -lkyb' >&2\nexit 1"));
        if (fault == "start")
            QVERIFY(writeScript(compilerFolder() + "gnu/bin/gcc",
                                realCompile + "echo 'not a program' > ladder\nchmod a-x ladder\nexit 0"));
        QTemporaryDir emptyPath;
        const QByteArray path = qgetenv("PATH");
        if (fault == "nogcc")
            qputenv("PATH", emptyPath.path().toLocal8Bit());
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });

        QVERIFY(!p.cl_vPipeline.cl_fCompileSimulator());
        QCOMPARE(p.cl_vMode, 0);
        QCOMPARE(p.cl_vSimulationsStarted, 0);
        QVERIFY(!p.cl_vWarnings.isEmpty());
        const QString last =
            QStringLiteral("%1 (%2)").arg(p.cl_vWarnings.last().text).arg(p.cl_vWarnings.last().level);
        QVERIFY2(last.startsWith(message), qPrintable(p.warningTexts().join('\n')));
        // The simulator entry never touches the busy flag or the build state.
        QVERIFY(!p.cl_vBusy);
        QCOMPARE(p.cl_vStatus, QString());
        const QProcess *simulator = p.cl_vPipeline.cl_fSimulatorProcess();
        QVERIFY(!simulator || simulator->state() == QProcess::NotRunning);
        // A simulator that could not be built or started says why in the
        // find list too, where it stays after the banner has gone.
        if (fault == "start" || fault == "nogcc")
            QVERIFY2(p.findingTexts().contains(p.cl_vWarnings.last().text), qPrintable(p.findingTexts().join('\n')));
        if (fault == "compile") {
            QVERIFY(!QFileInfo::exists(compilerFolder() + "ladder"));
            bool found = false;
            for (const BuildProject::Finding &finding : p.cl_vFindings)
                found = found || (finding.kind == 1 && finding.page == program);
            QVERIFY2(found, qPrintable(p.findingTexts().join('\n')));
        }
    }

    // A runtime that cannot place the shared memory (here: a name the
    // system refuses) ends at once; the user reads that the simulator did
    // not start and why, not that the program's C code failed, and the
    // simulation is left.
    void aRuntimeThatCannotStartSaysWhy()
    {
        PipelineProject p;
        p.smallProgram(0);
        const QByteArray suffix = qgetenv("LUMERA_SHM_SUFFIX");
        qputenv("LUMERA_SHM_SUFFIX", QByteArray(250, 'x'));
        const auto restore = qScopeGuard([&suffix] { qputenv("LUMERA_SHM_SUFFIX", suffix); });
        QVERIFY2(p.cl_vPipeline.cl_fCompileSimulator(), qPrintable(p.warningTexts().join('\n')));
        QTRY_COMPARE(p.cl_vMode, 0);
        QCOMPARE(p.cl_vSimulationsEnded, 1);
        const QString cause = QStringLiteral("Simülatör başlatılamadı: simülasyon belleği bu bilgisayarda ayrılamadı "
                                             "(paylaşılan bellek açılamadı ya da 2 GB altında yer yok).");
        QCOMPARE(p.warningTexts(), QStringList{cause + " (1)"});
        QVERIFY2(p.findingTexts().contains(cause), qPrintable(p.findingTexts().join('\n')));
    }

private:
    SharedMemory cl_vMemory;
};

LUMERA_TEST_MAIN(TestSimulator)

#include "tst_simulator.moc"

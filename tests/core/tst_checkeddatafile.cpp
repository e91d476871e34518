// Safe save: the trailer, the backup, the temporary file, a failure injected
// into every step, large projects, and a child process killed while it saves.
#include "core/checkeddatafile.h"
#include "tests/core/savepayload.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include <thread>

using namespace lumera;
using Step = _cl_checkedDataFile::Step;
Q_DECLARE_METATYPE(_cl_checkedDataFile::Step)

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes a checked file must hold for `data`, worked out independently.
QByteArray withTrailer(const QByteArray &data)
{
    return data + QByteArray::fromHex("00000010") + QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

bool save(const QString &project, const QByteArray &data, _cl_checkedDataFile::StepHook hook = {})
{
    _cl_checkedDataFile file;
    file.cl_fSetStepHook(std::move(hook));
    if (!file.cl_fOpen(project))
        return false;
    file.cl_vStream.writeRawData(data.constData(), data.size());
    return file.cl_fCommit(project);
}

} // namespace

class TestCheckedDataFile : public QObject
{
    Q_OBJECT

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void init();
    void names();
    void firstSaveEndsWithTheTrailer();
    void laterSavesKeepTheBackup();
    void aUsersFilesAreLeftAlone_data();
    void aUsersFilesAreLeftAlone();
    void failedStepKeepsTheProject_data();
    void failedStepKeepsTheProject();
    void corruptedFileFailsVerification();
    void largeProjectSaves();
    void aProjectOfAnyNameSaves_data();
    void aProjectOfAnyNameSaves();
    void aFullDiskLeavesNothingBehind_data();
    void aFullDiskLeavesNothingBehind();
    void killedWhileSaving();

private:
    QString cl_fPath(const QString &name) const { return cl_vDir->filePath(name); }
    // Every file of the test's folder, hidden ones too, sorted.
    QStringList cl_fFiles() const
    {
        return QDir(cl_vDir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    std::unique_ptr<QTemporaryDir> cl_vDir;
};

void TestCheckedDataFile::init()
{
    cl_vDir = std::make_unique<QTemporaryDir>();
    QVERIFY(cl_vDir->isValid());
}

void TestCheckedDataFile::names()
{
    QCOMPARE(_cl_checkedDataFile::cl_fBackupName("/p/a.b.zpr"), QStringLiteral("/p/a_bck.zvb"));
    QCOMPARE(_cl_checkedDataFile::cl_fBackupName("/p/demo.zpr"), QStringLiteral("/p/demo_bck.zvb"));
    QCOMPARE(_cl_checkedDataFile::cl_fTemporaryName("/p/demo.zpr"), QStringLiteral("/p/.lumera-save-XXXXXX.tmp"));
}

void TestCheckedDataFile::firstSaveEndsWithTheTrailer()
{
    const QString project = cl_fPath("demo.zpr");
    const QByteArray data("project data \x00\x01\x02", 16);
    QTest::ignoreMessage(QtDebugMsg, "chksum ok");
    QVERIFY(save(project, data));
    QCOMPARE(readAll(project).toHex(), withTrailer(data).toHex());
    QVERIFY(!QFile::exists(cl_fPath("demo_bck.zvb")));
    QVERIFY(!QFile::exists(cl_fPath("datatmp.dat")));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(project));
}

void TestCheckedDataFile::laterSavesKeepTheBackup()
{
    const QString project = cl_fPath("a.b.zpr");
    QVERIFY(save(project, "first"));
    QVERIFY(save(project, "second"));
    QCOMPARE(readAll(project), withTrailer("second"));
    QCOMPARE(readAll(cl_fPath("a_bck.zvb")), withTrailer("first"));
    QVERIFY(save(project, "third"));
    QCOMPARE(readAll(project), withTrailer("third"));
    QCOMPARE(readAll(cl_fPath("a_bck.zvb")), withTrailer("second"));
    // The backup is a file of its own: changing the project leaves it alone.
    QVERIFY(save(project, "fourth"));
    QCOMPARE(readAll(cl_fPath("a_bck.zvb")), withTrailer("third"));
}

void TestCheckedDataFile::aUsersFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("datatmp.dat") << "datatmp.dat";
    QTest::newRow("named like the temporary files") << ".lumera-save-XXXXXX.tmp";
    QTest::newRow("a former temporary file's form") << ".lumera-save-abc123.tmp";
}

// A file of the user's in the project's folder, whatever its name, is
// neither replaced nor removed by a save, a failed one included.
void TestCheckedDataFile::aUsersFilesAreLeftAlone()
{
    QFETCH(QString, name);
    const QString project = cl_fPath("demo.zpr");
    QFile own(cl_fPath(name));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write(QByteArray(5000, 'x'));
    own.close();
    QVERIFY(save(project, "fresh"));
    QCOMPARE(readAll(project), withTrailer("fresh"));
    QTest::ignoreMessage(QtDebugMsg, "chksum yanlış!!");
    QVERIFY(!save(project, "failed", [](Step s) { return s != Step::Verify; }));
    QCOMPARE(readAll(cl_fPath(name)), QByteArray(5000, 'x'));
    QCOMPARE(cl_fFiles(), (QStringList{name, "demo.zpr"}));
}

void TestCheckedDataFile::failedStepKeepsTheProject_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("message");
    QTest::newRow("create") << Step::Create << "Dosya oluşturulamadı!";
    QTest::newRow("trailer") << Step::WriteTrailer << "chksum yanlış!!";
    QTest::newRow("verify") << Step::Verify << "chksum yanlış!!";
    QTest::newRow("remove old backup") << Step::RemoveOldBackup << "Yedek dosyası oluşturulamadı!";
    QTest::newRow("make backup") << Step::MakeBackup << "Yedek dosyası oluşturulamadı!";
    QTest::newRow("replace") << Step::Replace << "Proje dosyası yerine konulamadı!";
}

void TestCheckedDataFile::failedStepKeepsTheProject()
{
    QFETCH(Step, step);
    QFETCH(QString, message);
    const QString project = cl_fPath("demo.zpr");
    QVERIFY(save(project, "one"));
    QVERIFY(save(project, "two")); // now a backup exists too
    // What a save that died while making the new backup left behind.
    QFile leftover(cl_fPath("demo_bck.zvb.new"));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("half a backu");
    leftover.close();

    QStringList steps;
    QTest::ignoreMessage(QtDebugMsg, message.toUtf8().constData());
    const bool saved = save(project, "three", [&](Step s) {
        steps << QString::number(int(s));
        return s != step;
    });
    QVERIFY(!saved);
    QVERIFY(steps.contains(QString::number(int(step))));
    QCOMPARE(readAll(project), withTrailer("two"));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(project));
    // A whole backup is there whatever step failed: the old one, or a copy of
    // the project still in place.
    const QByteArray backup = readAll(cl_fPath("demo_bck.zvb"));
    QVERIFY2(backup == withTrailer("one") || backup == withTrailer("two"), backup.toHex().constData());
    QVERIFY(_cl_checkedDataFile::cl_fVerify(cl_fPath("demo_bck.zvb")));

    // The failed save left no temporary file.
    for (const QString &file : cl_fFiles())
        QVERIFY2(file.startsWith(QLatin1String("demo")), qPrintable(file));

    // The next save works and removes what the failed one left behind.
    QVERIFY(save(project, "four"));
    QCOMPARE(readAll(project), withTrailer("four"));
    QCOMPARE(readAll(cl_fPath("demo_bck.zvb")), withTrailer("two"));
    QVERIFY(!QFileInfo::exists(cl_fPath("demo_bck.zvb.new")));
}

void TestCheckedDataFile::corruptedFileFailsVerification()
{
    const QString project = cl_fPath("demo.zpr");
    QVERIFY(save(project, "intact data"));
    QByteArray bytes = readAll(project);
    bytes[3] = bytes[3] ^ 0x40;
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(!_cl_checkedDataFile::cl_fVerify(project));
    QFile shortFile(cl_fPath("short.zpr"));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(19, 0));
    shortFile.close();
    QVERIFY(!_cl_checkedDataFile::cl_fVerify(cl_fPath("short.zpr")));
    QVERIFY(!_cl_checkedDataFile::cl_fVerify(cl_fPath("missing.zpr")));
}

// Projects larger than a single read of the old scheme (9,728,000 bytes).
void TestCheckedDataFile::largeProjectSaves()
{
    const QString project = cl_fPath("big.zpr");
    QByteArray data(20 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
    QVERIFY(save(project, data));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(project));
    const QByteArray bytes = readAll(project);
    QCOMPARE(bytes.size(), data.size() + 20);
    QCOMPARE(bytes.right(16), QCryptographicHash::hash(data, QCryptographicHash::Md5));
    QVERIFY(bytes.left(data.size()) == data);
}

void TestCheckedDataFile::aProjectOfAnyNameSaves_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("datatmp.dat") << "datatmp.dat";
    QTest::newRow("hidden") << ".demo.zpr";
    QTest::newRow("named like the temporary files") << ".lumera-save-XXXXXX.tmp";
}

// A project named like the temporary file of the former scheme, or like
// the temporary files now, is saved like any other.
void TestCheckedDataFile::aProjectOfAnyNameSaves()
{
    QFETCH(QString, name);
    const QString project = cl_fPath(name);
    QVERIFY(save(project, "precious"));
    QVERIFY(save(project, "more precious"));
    QCOMPARE(readAll(project), withTrailer("more precious"));
    QCOMPARE(cl_fFiles().size(), 2); // the project and its backup
}

void TestCheckedDataFile::aFullDiskLeavesNothingBehind_data()
{
    QTest::addColumn<int>("limit"); // the bytes a file may take
    QTest::newRow("nothing fits") << 1;
    QTest::newRow("half the project") << 50000;
    QTest::newRow("all but the trailer") << 100000;
}

// A disk that fills up while the project is written: the save fails, the
// project and its backup stay as they were and no temporary file is left.
void TestCheckedDataFile::aFullDiskLeavesNothingBehind()
{
    QFETCH(int, limit);
    const QString project = cl_fPath("demo.zpr");
    QVERIFY(save(project, "one"));
    QVERIFY(save(project, "two"));
    const QByteArray data(100000, 'd');
    {
        test::FileSizeLimit full{rlim_t(limit)};
        QVERIFY(full.cl_fActive());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Dosya oluşturulamadı!|chksum yanlış!!"));
        QVERIFY(!save(project, data));
    }
    QCOMPARE(readAll(project), withTrailer("two"));
    QCOMPARE(readAll(cl_fPath("demo_bck.zvb")), withTrailer("one"));
    QCOMPARE(cl_fFiles(), (QStringList{"demo.zpr", "demo_bck.zvb"}));
}

// A child saves generation after generation and is killed at random moments
// (or just before each step in turn). After every run the file under the
// project's name must read back whole and hold the last or the new
// generation, and the backup must be there, whole, holding the generation
// before the last or the last one. CI runs a short version; run with
// LUMERA_CRASH_RUNS=300 for the full one.
void TestCheckedDataFile::killedWhileSaving()
{
    const QString saver = QCoreApplication::applicationDirPath() + "/checkedfile_saver";
    QVERIFY2(QFileInfo(saver).isExecutable(), qPrintable(saver));
    const int runs = qEnvironmentVariableIsSet("LUMERA_CRASH_RUNS")
                         ? qEnvironmentVariableIntValue("LUMERA_CRASH_RUNS")
                         : 20;
    const QString project = cl_fPath("crash.zpr");
    quint32 generation = 1;
    QVERIFY(save(project, test::savePayload(generation)));

    const auto runChild = [&](const QStringList &args, qint64 killAfterUs) {
        QProcess child;
        child.start(saver, args);
        if (!child.waitForStarted())
            return -2;
        if (killAfterUs >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs));
            child.kill();
        }
        child.waitForFinished(30000);
        return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    };

    // How long one whole save takes, to spread the kills over it.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(runChild({project, QString::number(++generation)}, -1), 0);
    const qint64 saveUs = qMax<qint64>(timer.nsecsElapsed() / 1000, 1000);

    QRandomGenerator random(QRandomGenerator::global()->generate());
    int completed = 0, killed = 0;
    for (int run = 0; run < runs; ++run) {
        const quint32 next = generation + 1;
        QStringList args{project, QString::number(next)};
        qint64 killAfter = -1;
        if (run % 2)
            args << QString::number((run / 2) % 6); // dies just before that step
        else
            killAfter = qint64(random.bounded(double(saveUs) * 1.5));
        const int result = runChild(args, killAfter);
        result == 0 ? ++completed : ++killed;

        QVERIFY2(_cl_checkedDataFile::cl_fVerify(project), qPrintable(QString("run %1").arg(run)));
        const QByteArray bytes = readAll(project);
        const QByteArray data = bytes.left(bytes.size() - 20);
        QDataStream in(data);
        quint32 held = 0;
        in >> held;
        QVERIFY2(held == generation || held == next,
                 qPrintable(QString("run %1 holds %2").arg(run).arg(held)));
        QVERIFY2(data == test::savePayload(held), qPrintable(QString("run %1").arg(run)));

        const QString backup = _cl_checkedDataFile::cl_fBackupName(project);
        QVERIFY2(_cl_checkedDataFile::cl_fVerify(backup),
                 qPrintable(QString("run %1: backup lost").arg(run)));
        const QByteArray kept = readAll(backup);
        QDataStream keptIn(kept);
        quint32 keptGeneration = 0;
        keptIn >> keptGeneration;
        QVERIFY2(keptGeneration == generation - 1 || keptGeneration == generation,
                 qPrintable(QString("run %1: backup holds %2").arg(run).arg(keptGeneration)));
        QVERIFY(kept.left(kept.size() - 20) == test::savePayload(keptGeneration));
        generation = held;
    }
    qInfo("%d runs: %d saves completed, %d children killed", runs, completed, killed);
}

LUMERA_TEST_MAIN_CORE(TestCheckedDataFile)
#include "tst_checkeddatafile.moc"

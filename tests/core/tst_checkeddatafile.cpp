// Safe save: the trailer, the backup, the temporary file, a failure injected
// into every step with its reason, large projects, a child process killed
// while it saves, and the temporary files killed saves leave, which later
// saves remove while they leave every other file alone. The saved state a
// save leaves, by the digest its trailer holds, and the record of that
// state a recovery copy carries.
#include "core/checkeddatafile.h"
#include "core/lastprojectsitem.h"
#include "core/projectfilestate.h"
#include "platform/systemreason.h"
#include "tests/core/savepayload.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/heldlock.h"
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

// Saves `data` as the project; the reason of a failure goes to `error`.
bool save(const QString &project, const QByteArray &data, _cl_checkedDataFile::StepHook hook = {},
          QString *error = nullptr)
{
    _cl_checkedDataFile file;
    file.cl_fSetStepHook(std::move(hook));
    bool saved = file.cl_fOpen(project);
    if (saved) {
        file.cl_vStream.writeRawData(data.constData(), data.size());
        saved = file.cl_fCommit(project);
    }
    if (error)
        *error = file.cl_fErrorString();
    return saved;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A project's stream as a save writes it: the format, a header naming the
// project file `named`, then a piece of work named `work`.
QByteArray projectStream(const QString &named, const QString &work)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << qint32(13);
    _clLastProjectsitem header;
    header.cl_vDosyaYolu = named;
    header.cl_vProjeAdi = QFileInfo(named).baseName();
    header.cl_fYaz(out);
    out << work;
    return data;
}

// The temporary files of saves in a folder.
QStringList temporariesIn(const QString &folder)
{
    QStringList found;
    for (const QString &name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (name.startsWith(QLatin1String(".lumera-save-")))
            found << name;
    }
    return found;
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
    void aSaveOntoALinkWritesTheFileItLeadsTo();
    void aUsersFilesAreLeftAlone_data();
    void aUsersFilesAreLeftAlone();
    void whatEndedSavesLeftGoesAtTheNextSave_data();
    void whatEndedSavesLeftGoesAtTheNextSave();
    void failedStepKeepsTheProject_data();
    void failedStepKeepsTheProject();
    void corruptedFileFailsVerification();
    void largeProjectSaves();
    void aProjectOfAnyNameSaves_data();
    void aProjectOfAnyNameSaves();
    void aFullDiskLeavesNothingBehind_data();
    void aFullDiskLeavesNothingBehind();
    void killedWhileSaving();
    void killedSavesLeaveNoTemporaryBehind();
    void aSaveInProgressKeepsItsTemporaryFile();
    void aFailedOpenTellsTheSystemsReason_data();
    void aFailedOpenTellsTheSystemsReason();
    void aSavedStateIsNamedByItsDigest();
    void aCopysRecordReadsBack_data();
    void aCopysRecordReadsBack();
    void aKilledSaveLeftWholeIsNeverRemovedUnoffered_data();
    void aKilledSaveLeftWholeIsNeverRemovedUnoffered();
    void aHalfMadeBackupGoesOnlyWhenItsWorkIsInAFile_data();
    void aHalfMadeBackupGoesOnlyWhenItsWorkIsInAFile();
    void aBackupIsTheFilesOfItsOwnFolder_data();
    void aBackupIsTheFilesOfItsOwnFolder();
    void aCopyReplacesItsOwnEarlierFileAlone_data();
    void aCopyReplacesItsOwnEarlierFileAlone();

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

// A project's name that is a link (to a project kept in another folder) is
// saved as every writer saves through a link: into the file it leads to,
// whose backup lies beside it; the link stays a link, and nothing is left
// beside it.
void TestCheckedDataFile::aSaveOntoALinkWritesTheFileItLeadsTo()
{
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath(QStringLiteral("Kazan.zpr"));
    QVERIFY(save(real, "first"));
    const QString link = cl_fPath("Kazan.zpr");
    QVERIFY(QFile::link(real, link));
    QVERIFY(save(link, "second"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    QCOMPARE(readAll(real), withTrailer("second"));
    QCOMPARE(readAll(elsewhere.filePath(QStringLiteral("Kazan_bck.zvb"))), withTrailer("first"));
    QCOMPARE(QDir(cl_vDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Kazan.zpr")});
}

void TestCheckedDataFile::aUsersFilesAreLeftAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("datatmp.dat") << "datatmp.dat";
    // Near the temporaries' name form, but not of it.
    QTest::newRow("not hidden") << "lumera-save-abc123.tmp";
    QTest::newRow("five letters") << ".lumera-save-abc12.tmp";
    QTest::newRow("seven letters") << ".lumera-save-abc1234.tmp";
    QTest::newRow("a blank among them") << ".lumera-save-ab 123.tmp";
    QTest::newRow("another extension after it") << ".lumera-save-abc123.tmp.bak";
    QTest::newRow("another extension") << ".lumera-save-abc123.zpr";
}

// A file of the user's in the project's folder, whatever its name outside
// the temporaries' own form, is neither replaced nor removed by a save, a
// failed one included.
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
    QStringList expected{name, "demo.zpr"};
    expected.sort();
    QCOMPARE(cl_fFiles(), expected);
}

void TestCheckedDataFile::whatEndedSavesLeftGoesAtTheNextSave_data()
{
    QTest::addColumn<QString>("kind"); // what lies under the temporary's name
    QTest::addColumn<bool>("removed");
    QTest::newRow("a temporary file no save holds") << "file" << true;
    QTest::newRow("one named like the template") << "template" << true;
    QTest::newRow("one a save in progress holds") << "held" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a link to a file of the user's") << "link" << false;
}

// A file of the temporaries' name form that no save holds locked is what a
// save that was killed left behind: the next save in the folder removes it,
// and nothing else, whether that save works or fails after its start.
void TestCheckedDataFile::whatEndedSavesLeftGoesAtTheNextSave()
{
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    const QString project = cl_fPath("demo.zpr");
    QVERIFY(save(project, "one"));
    const QString name =
        kind == QLatin1String("template") ? ".lumera-save-XXXXXX.tmp" : ".lumera-save-Ab3dE9.tmp";
    const QString left = cl_fPath(name);
    const QByteArray half(5000, 'h'); // half a project
    const QString users = cl_fPath("notes.txt");
    QVERIFY(writeFile(users, "the user's notes"));
    std::unique_ptr<test::HeldLock> lock;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(left));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(users, left));
    } else {
        QVERIFY(writeFile(left, half));
        if (kind == QLatin1String("held")) {
            lock = std::make_unique<test::HeldLock>(left);
            QVERIFY(lock->held());
        }
    }
    const QStringList before =
        QDir(cl_vDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // A save that fails once it has begun clears the folder all the same.
    QTest::ignoreMessage(QtDebugMsg, "chksum yanlış!!");
    QVERIFY(!save(project, "failed", [](Step s) { return s != Step::Verify; }));
    QStringList expected = before;
    if (removed)
        expected.removeAll(name);
    QCOMPARE(QDir(cl_vDir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             expected);
    QCOMPARE(readAll(project), withTrailer("one"));
    QCOMPARE(readAll(users), QByteArray("the user's notes"));
    if (kind == QLatin1String("held"))
        QCOMPARE(readAll(left), half);

    // Once its save has ended (here: its lock is let go) it goes at the next save.
    lock.reset();
    QVERIFY(save(project, "two"));
    QCOMPARE(readAll(project), withTrailer("two"));
    QCOMPARE(QFileInfo::exists(left) || QFileInfo(left).isSymLink(),
             !removed && kind != QLatin1String("held"));
    QCOMPARE(readAll(users), QByteArray("the user's notes"));
}

void TestCheckedDataFile::failedStepKeepsTheProject_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("message"); // the debug line
    QTest::addColumn<QString>("reason");  // what the save tells its caller
    QTest::newRow("create") << Step::Create << "Dosya oluşturulamadı!"
                            << "geçici dosya oluşturulamadı";
    QTest::newRow("trailer") << Step::WriteTrailer << "chksum yanlış!!"
                             << "dosya yazılamadı";
    QTest::newRow("verify") << Step::Verify << "chksum yanlış!!"
                            << "yazılan dosya geri okunduğunda doğrulanamadı";
    QTest::newRow("remove old backup") << Step::RemoveOldBackup << "Yedek dosyası oluşturulamadı!"
                                       << "yedek dosyası oluşturulamadı";
    QTest::newRow("make backup") << Step::MakeBackup << "Yedek dosyası oluşturulamadı!"
                                 << "yedek dosyası oluşturulamadı";
    QTest::newRow("replace") << Step::Replace << "Proje dosyası yerine konulamadı!"
                             << "proje dosyası yerine konulamadı";
}

void TestCheckedDataFile::failedStepKeepsTheProject()
{
    QFETCH(Step, step);
    QFETCH(QString, message);
    QFETCH(QString, reason);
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
    QString error;
    const bool saved = save(
        project, "three",
        [&](Step s) {
            steps << QString::number(int(s));
            return s != step;
        },
        &error);
    QVERIFY(!saved);
    QCOMPARE(error, reason);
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

    // The next save works, tells no reason and removes what the failed one
    // left behind.
    QVERIFY(save(project, "four", {}, &error));
    QCOMPARE(error, QString());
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
    QTest::newRow("named like the template") << ".lumera-save-XXXXXX.tmp";
    QTest::newRow("named like a temporary file") << ".lumera-save-abc123.tmp";
}

// A project named like the temporary file of the former scheme, or like
// the temporary files now, is saved like any other: it is the file being
// saved, which a save never takes for a temporary file an ended save left.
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
    // Whatever the killed saves left, the next save leaves no temporary file.
    QVERIFY(save(project, test::savePayload(generation + 1)));
    QCOMPARE(temporariesIn(cl_vDir->path()), QStringList());
}

namespace {

// Runs the saver child to its end, or to its death.
struct SaverRun
{
    bool killed = false;
    int exitCode = -1;
};

SaverRun runSaver(const QStringList &args)
{
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + "/checkedfile_saver", args);
    SaverRun run;
    if (!child.waitForStarted() || !child.waitForFinished(30000))
        return run;
    run.killed = child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    return run;
}

} // namespace

// Saves killed at each step after their temporary file was made (twice
// over; clearing a half-made backup is a step only when one is there): each
// killed save leaves its own temporary file, the next save takes away what
// the one before left, and a save that ends leaves none at all.
void TestCheckedDataFile::killedSavesLeaveNoTemporaryBehind()
{
    const QString project = cl_fPath("crash.zpr");
    quint32 generation = 1;
    QVERIFY(save(project, test::savePayload(generation)));
    for (int round = 0; round < 2; ++round) {
        for (const Step step : {Step::WriteTrailer, Step::Verify, Step::MakeBackup, Step::Replace}) {
            const SaverRun run =
                runSaver({project, QString::number(++generation), QString::number(int(step))});
            QVERIFY2(run.killed, qPrintable(QString("step %1").arg(int(step))));
            const QStringList left = temporariesIn(cl_vDir->path());
            QVERIFY2(left.size() == 1,
                     qPrintable(QString("step %1: %2").arg(int(step)).arg(left.join(", "))));
            // The project under its name stays whole whatever the step.
            QVERIFY(_cl_checkedDataFile::cl_fVerify(project));
        }
    }
    QCOMPARE(runSaver({project, QString::number(++generation)}).exitCode, 0);
    QCOMPARE(temporariesIn(cl_vDir->path()), QStringList());
    QCOMPARE(readAll(project), withTrailer(test::savePayload(generation)));
}

// A save that is still going on (another program's, stopped while it holds
// its temporary file) keeps its file through the saves of others in the
// folder, and ends well.
void TestCheckedDataFile::aSaveInProgressKeepsItsTemporaryFile()
{
    const QString project = cl_fPath("shared.zpr");
    QVERIFY(save(project, test::savePayload(1)));
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + "/checkedfile_saver",
                {project, "2", QString::number(int(Step::Verify)), "hold"});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine() && child.waitForReadyRead(30000)) {
    }
    const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
    QVERIFY2(line.startsWith(QLatin1String("holding ")), qPrintable(line));
    const QString held = line.mid(8);
    QCOMPARE(temporariesIn(cl_vDir->path()), QStringList{QFileInfo(held).fileName()});

    QVERIFY(save(cl_fPath("other.zpr"), "another project"));
    QVERIFY(save(project, test::savePayload(3)));
    QCOMPARE(_cl_checkedDataFile::cl_fRemoveEndedSaves(cl_vDir->path()), 0);
    QCOMPARE(readAll(held), withTrailer(test::savePayload(2)));

    child.write("go on\n");
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(readAll(project), withTrailer(test::savePayload(2)));
    QCOMPARE(readAll(_cl_checkedDataFile::cl_fBackupName(project)), withTrailer(test::savePayload(3)));
    QCOMPARE(temporariesIn(cl_vDir->path()), QStringList());
}

void TestCheckedDataFile::aFailedOpenTellsTheSystemsReason_data()
{
    QTest::addColumn<QString>("project"); // below the test's folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "missing/demo.zpr"
                                    << "geçici dosya oluşturulamadı: " + SystemReason::cl_fText(ENOENT);
    QTest::newRow("a file in the folder's place")
        << "plain.txt/demo.zpr"
        << "geçici dosya oluşturulamadı: " + SystemReason::cl_fText(ENOTDIR);
    QTest::newRow("a folder in the project's place")
        << "taken.zpr"
        << "proje dosyası yerine konulamadı: " + SystemReason::cl_fText(EISDIR);
}

// The system's reason for what stopped a save reaches the caller, in the
// program's words.
void TestCheckedDataFile::aFailedOpenTellsTheSystemsReason()
{
    QFETCH(QString, project);
    QFETCH(QString, reason);
    QVERIFY(writeFile(cl_fPath("plain.txt"), "a file"));
    QVERIFY(QDir().mkdir(cl_fPath("taken.zpr")));
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("Dosya oluşturulamadı!|Proje dosyası yerine konulamadı!"));
    QString error;
    QVERIFY(!save(cl_fPath(project), "data", {}, &error));
    QCOMPARE(error, reason);
    QCOMPARE(temporariesIn(cl_vDir->path()), QStringList());
}

// A save's state is the digest its trailer holds, whoever reads it: the
// file as it lies, read anew; a file without a trailer is named by the MD5
// of all its bytes; a file that is not there has no file's state, and one
// that is no file cannot be told.
void TestCheckedDataFile::aSavedStateIsNamedByItsDigest()
{
    const QString project = cl_fPath(QStringLiteral("Pompa.zpr"));
    const QByteArray data = QByteArrayLiteral("a project's stream, whatever it holds");
    _cl_checkedDataFile file;
    QVERIFY(file.cl_fOpen(project));
    file.cl_vStream.writeRawData(data.constData(), data.size());
    QVERIFY(file.cl_fCommit(project));
    QCOMPARE(file.cl_fDigest(), QCryptographicHash::hash(data, QCryptographicHash::Md5));
    QByteArray bytes;
    const _cl_projectFileState state = _cl_projectFileState::cl_fOfFile(project, &bytes);
    QCOMPARE(int(state.cl_vKind), int(_cl_projectFileState::Kind::File));
    QCOMPARE(state.cl_vDigest, file.cl_fDigest());
    QCOMPARE(bytes, withTrailer(data));
    QVERIFY(_cl_projectFileState::cl_fEndsWithTrailer(bytes));
    QVERIFY(state.cl_fLooksUnchanged(project));

    const QString plain = cl_fPath(QStringLiteral("Eski.zpr"));
    QVERIFY(writeFile(plain, data));
    QVERIFY(!_cl_projectFileState::cl_fEndsWithTrailer(data));
    QCOMPARE(_cl_projectFileState::cl_fOfFile(plain).cl_vDigest,
             QCryptographicHash::hash(data, QCryptographicHash::Md5));
    // Changed in place (the same size): another state.
    QByteArray changed = withTrailer(data);
    changed[0] = 'A';
    QVERIFY(writeFile(project, changed));
    QVERIFY(!state.cl_fSameSave(_cl_projectFileState::cl_fOfFile(project)));

    QCOMPARE(int(_cl_projectFileState::cl_fOfFile(cl_fPath(QStringLiteral("Yok.zpr"))).cl_vKind),
             int(_cl_projectFileState::Kind::NoFile));
    QVERIFY(QDir().mkdir(cl_fPath(QStringLiteral("Klasor.zpr"))));
    QString why;
    const _cl_projectFileState folder =
        _cl_projectFileState::cl_fOfFile(cl_fPath(QStringLiteral("Klasor.zpr")), nullptr, &why);
    QCOMPARE(int(folder.cl_vKind), int(_cl_projectFileState::Kind::Unknown));
    QVERIFY(!why.isEmpty());
    QVERIFY(!folder.cl_fSameSave(folder));
}

void TestCheckedDataFile::aCopysRecordReadsBack_data()
{
    QTest::addColumn<int>("kind");   // _cl_projectFileState::Kind of the base
    QTest::addColumn<int>("stored"); // the kind read back
    using K = _cl_projectFileState::Kind;
    QTest::newRow("made from a saved file") << int(K::File) << int(K::File);
    QTest::newRow("of a project that had no file") << int(K::NoFile) << int(K::NoFile);
    QTest::newRow("from a copy that could not tell") << int(K::Unknown) << int(K::Unknown);
    QTest::newRow("of a project never read or saved") << int(K::None) << int(K::Unknown);
}

// A copy's stream carries the state it was made from after it; whoever
// reads the copy takes it off and finds the stream as written. A stream
// without it (an earlier version's copy) stays as it is, and so does one
// whose end only looks like a record.
void TestCheckedDataFile::aCopysRecordReadsBack()
{
    QFETCH(int, kind);
    QFETCH(int, stored);
    const QByteArray stream = QByteArrayLiteral("\x00\x00\x00\x0d a project's stream");
    _cl_projectFileState base;
    base.cl_vKind = _cl_projectFileState::Kind(kind);
    if (base.cl_vKind == _cl_projectFileState::Kind::File)
        base.cl_vDigest = QCryptographicHash::hash(QByteArrayLiteral("the file"), QCryptographicHash::Md5);
    base.cl_vSavedAt = QStringLiteral("10:05:40 02/03/26");
    base.cl_vRevision = 7;
    QByteArray data = stream + base.cl_fCopyRecord();
    _cl_projectFileState read;
    QVERIFY(_cl_projectFileState::cl_fTakeCopyRecord(&data, &read));
    QCOMPARE(data, stream);
    QCOMPARE(int(read.cl_vKind), stored);
    QCOMPARE(read.cl_vDigest, base.cl_vDigest);
    QCOMPARE(read.cl_vSavedAt, base.cl_vSavedAt);
    QCOMPARE(read.cl_vRevision, 7);
    QCOMPARE(read.cl_fSameSave(base), base.cl_vKind == _cl_projectFileState::Kind::File ||
                                          base.cl_vKind == _cl_projectFileState::Kind::NoFile);

    // No record, or one cut short: nothing taken, the data as it was.
    for (QByteArray other : {stream, stream + base.cl_fCopyRecord().mid(3), QByteArray("LMRKOPYA"),
                             QByteArray(4, '\xff') + QByteArray("LMRKOPYA")}) {
        const QByteArray before = other;
        _cl_projectFileState none;
        QVERIFY(!_cl_projectFileState::cl_fTakeCopyRecord(&other, &none));
        QCOMPARE(other, before);
    }
}

void TestCheckedDataFile::aKilledSaveLeftWholeIsNeverRemovedUnoffered_data()
{
    QTest::addColumn<QString>("kind"); // what the killed save left
    QTest::addColumn<bool>("spare");   // nothing is lost with it: it goes at the next save
    QTest::newRow("cut short") << "cut" << true;
    QTest::newRow("whole, with work no file holds") << "work" << false;
    QTest::newRow("whole, the project's file as it lies") << "project" << true;
    QTest::newRow("whole, the project's backup") << "backup" << true;
    QTest::newRow("whole, another name of a copy's file") << "link" << true;
    QTest::newRow("whole, but no project") << "noproject" << true;
}

// A save killed after its last byte and before its rename leaves its
// temporary file whole: the newest work, in no other file. The next save in
// the folder never removes it; only the program's copies take it (the
// keeper), and without one it stays. What a killed save left cut short,
// what holds no project, and what a file holds already go.
void TestCheckedDataFile::aKilledSaveLeftWholeIsNeverRemovedUnoffered()
{
    QFETCH(QString, kind);
    QFETCH(bool, spare);
    const QString project = cl_fPath("Pompa.zpr");
    QVERIFY(save(project, projectStream(project, "Motor1")));
    QVERIFY(save(project, projectStream(project, "Motor2")));
    const QString copy = cl_fPath("Pompa.zpr.recovery");
    QVERIFY(writeFile(copy, withTrailer(projectStream(project, "Motor3"))));
    const QString left = cl_fPath(".lumera-save-Kx81Qa.tmp");
    QByteArray bytes;
    if (kind == QLatin1String("link")) {
        QVERIFY(::link(QFile::encodeName(copy).constData(), QFile::encodeName(left).constData()) == 0);
        bytes = readAll(copy);
    } else {
        const QByteArray work = withTrailer(projectStream(project, "Kill2"));
        bytes = kind == QLatin1String("cut")         ? work.left(work.size() - 7)
                : kind == QLatin1String("project")   ? readAll(project)
                : kind == QLatin1String("backup")    ? readAll(_cl_checkedDataFile::cl_fBackupName(project))
                : kind == QLatin1String("noproject") ? withTrailer("no project at all")
                                                     : work;
        QVERIFY(writeFile(left, bytes));
    }

    // The next write in the folder: another project's first save.
    QVERIFY(save(cl_fPath("Fan.zpr"), projectStream(cl_fPath("Fan.zpr"), "Fan1")));
    QCOMPARE(QFileInfo::exists(left), !spare);
    if (!spare)
        QCOMPARE(readAll(left), bytes);
    QCOMPARE(readAll(copy), withTrailer(projectStream(project, "Motor3")));

    // The program's copies take what stays, once, with its bytes.
    QStringList handed;
    const int gone = _cl_checkedDataFile::cl_fSettleEndedSaves(
        cl_vDir->path(), QString(), [&](const QString &temporary, const QByteArray &held) {
            handed << temporary;
            return held == bytes && QFile::rename(temporary, cl_fPath("Kill2.kept"));
        });
    QCOMPARE(handed, spare ? QStringList() : QStringList{left});
    QCOMPARE(gone, spare ? 0 : 1);
    QCOMPARE(temporariesIn(cl_vDir->path()), QStringList());
    if (!spare)
        QCOMPARE(readAll(cl_fPath("Kill2.kept")), bytes);
}

void TestCheckedDataFile::aHalfMadeBackupGoesOnlyWhenItsWorkIsInAFile_data()
{
    QTest::addColumn<QString>("kind"); // what lies under "<backup>.new"
    QTest::addColumn<bool>("kept");    // its work is kept under a temporary's name
    QTest::newRow("cut short") << "cut" << false;
    QTest::newRow("the project's state (a copy of it)") << "copy" << false;
    QTest::newRow("the project's state (its second name)") << "link" << false;
    QTest::newRow("the backup's state") << "backup" << false;
    QTest::newRow("another state, in no file") << "other" << true;
}

// A save killed while it made the new backup leaves "Pompa_bck.zvb.new":
// the project's state at that moment, which its file still holds. The next
// save clears it and makes its backup; one that holds a state no file holds
// (the project's file replaced since by other means) joins what killed saves
// left, whole, for the program's copies to take.
void TestCheckedDataFile::aHalfMadeBackupGoesOnlyWhenItsWorkIsInAFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, kept);
    const QString project = cl_fPath("Pompa.zpr");
    QVERIFY(save(project, projectStream(project, "Motor1")));
    QVERIFY(save(project, projectStream(project, "Motor2")));
    const QByteArray before = readAll(project);
    const QString staged = cl_fPath("Pompa_bck.zvb.new");
    QByteArray bytes;
    if (kind == QLatin1String("link")) {
        QVERIFY(::link(QFile::encodeName(project).constData(), QFile::encodeName(staged).constData()) == 0);
    } else {
        const QByteArray other = withTrailer(projectStream(project, "Kill3"));
        bytes = kind == QLatin1String("cut")      ? before.left(before.size() / 2)
                : kind == QLatin1String("copy")   ? before
                : kind == QLatin1String("backup") ? readAll(_cl_checkedDataFile::cl_fBackupName(project))
                                                  : other;
        QVERIFY(writeFile(staged, bytes));
    }

    QString error;
    QVERIFY2(save(project, projectStream(project, "Motor3"), {}, &error), qPrintable(error));
    QCOMPARE(readAll(project), withTrailer(projectStream(project, "Motor3")));
    QCOMPARE(readAll(_cl_checkedDataFile::cl_fBackupName(project)), before);
    QVERIFY(!QFileInfo::exists(staged));
    const QStringList left = temporariesIn(cl_vDir->path());
    QCOMPARE(left.size(), kept ? 1 : 0);
    if (kept)
        QCOMPARE(readAll(cl_fPath(left.first())), bytes);
}

void TestCheckedDataFile::aBackupIsTheFilesOfItsOwnFolder_data()
{
    // The file the old backup's header names ("%1": the folder it was made
    // in), the file saved now beside the backup, and whose backup the save
    // says it replaced, by its name in the folder (empty: its own).
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("told");
    // clang-format off
    QTest::newRow("a folder copied whole: the same file") << "%1/A/Pompa.zpr" << "Pompa.zpr" << "";
    QTest::newRow("a folder copied whole: another file of the name")
        << "%1/A/Pompa.zpr" << "Pompa.v2.zpr" << "Pompa.zpr";
    QTest::newRow("made on another system") << "C:\\Projeler\\Pompa.zpr" << "Pompa.v2.zpr" << "Pompa.zpr";
    QTest::newRow("the same folder: another file") << "%1/B/Pompa.zpr" << "Pompa.v2.zpr" << "Pompa.zpr";
    QTest::newRow("another first name, copied in") << "%1/A/Kopya.zpr" << "Pompa.v2.zpr" << "";
    // clang-format on
}

// Whose backup "Pompa_bck.zvb" is, is told by the name of the file it was
// made from in the backup's own folder: a folder copied or moved whole (its
// headers still name the old place) keeps each backup its own file's, and
// a save that replaces the backup another file of the folder made names
// that file as it lies beside it now.
void TestCheckedDataFile::aBackupIsTheFilesOfItsOwnFolder()
{
    QFETCH(QString, named);
    QFETCH(QString, saved);
    QFETCH(QString, told);
    const QString folder = cl_fPath("B");
    QVERIFY(QDir().mkpath(folder));
    const QString old = named.contains(QLatin1String("%1")) ? named.arg(cl_vDir->path()) : named;
    const QString backup = folder + QStringLiteral("/Pompa_bck.zvb");
    QVERIFY(writeFile(backup, withTrailer(projectStream(old, "Motor1"))));
    const QString file = folder + QLatin1Char('/') + saved;
    QVERIFY(writeFile(file, withTrailer(projectStream(file, "Motor2"))));

    _cl_checkedDataFile checked;
    QVERIFY(checked.cl_fOpen(file));
    const QByteArray next = projectStream(file, "Motor3");
    checked.cl_vStream.writeRawData(next.constData(), next.size());
    QVERIFY(checked.cl_fCommit(file));
    QCOMPARE(checked.cl_fReplacedBackupOf(), told.isEmpty() ? QString() : folder + QLatin1Char('/') + told);
    QCOMPARE(readAll(backup), withTrailer(projectStream(file, "Motor2")));
}

void TestCheckedDataFile::aCopyReplacesItsOwnEarlierFileAlone_data()
{
    QTest::addColumn<QString>("there"); // what the name holds as the copy is put in place
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing") << "none" << true;
    QTest::newRow("its own earlier copy") << "own" << true;
    QTest::newRow("another writer's copy") << "other" << false;
    QTest::newRow("another writer's copy, put there after the check") << "between" << false;
    QTest::newRow("a link to its own earlier copy") << "link" << false;
}

// A copy of its own replaces the name only where that holds the writer's
// own earlier copy, checked on the very file the rename takes away;
// anything else there (put there by another writer even after the writer
// looked) stays whole, the write fails as one whose name is taken, and no
// temporary file is left.
void TestCheckedDataFile::aCopyReplacesItsOwnEarlierFileAlone()
{
    QFETCH(QString, there);
    QFETCH(bool, written);
    const QString copy = cl_fPath("Pompa.zpr.recovery");
    const QByteArray ownBytes = withTrailer(projectStream(cl_fPath("Pompa.zpr"), "Motor1"));
    const QByteArray otherBytes = withTrailer(projectStream(cl_fPath("Pompa.zpr"), "Motor9"));
    const QByteArray own = _cl_projectFileState::cl_fContentDigest(ownBytes);
    const QString elsewhere = cl_fPath("own.keep");
    if (there == QLatin1String("own") || there == QLatin1String("between"))
        QVERIFY(writeFile(copy, ownBytes));
    else if (there == QLatin1String("other"))
        QVERIFY(writeFile(copy, otherBytes));
    else if (there == QLatin1String("link"))
        QVERIFY(writeFile(elsewhere, ownBytes) && QFile::link(elsewhere, copy));

    _cl_checkedDataFile file;
    if (there == QLatin1String("between"))
        file.cl_fSetStepHook([&](Step step) {
            // Another window's copy takes the name in one rename.
            return step != Step::Replace || (writeFile(cl_fPath("other.tmp"), otherBytes) &&
                                             ::rename(QFile::encodeName(cl_fPath("other.tmp")).constData(),
                                                      QFile::encodeName(copy).constData()) == 0);
        });
    QVERIFY(file.cl_fOpen(copy));
    const QByteArray next = projectStream(cl_fPath("Pompa.zpr"), "Motor2");
    file.cl_vStream.writeRawData(next.constData(), next.size());
    QCOMPARE(
        file.cl_fCommit(copy, _cl_checkedDataFile::Backup::None, _cl_checkedDataFile::Placing::OverOwn, own),
        written);
    QCOMPARE(file.cl_fNameTaken(), !written);
    if (written) {
        QCOMPARE(readAll(copy), withTrailer(next));
    } else {
        QVERIFY(!file.cl_fErrorString().isEmpty());
        QCOMPARE(readAll(copy), there == QLatin1String("link") ? ownBytes : otherBytes);
        QCOMPARE(QFileInfo(copy).isSymLink(), there == QLatin1String("link"));
    }
    QCOMPARE(temporariesIn(cl_vDir->path()), QStringList());
    QVERIFY(!QFileInfo::exists(_cl_checkedDataFile::cl_fBackupName(copy)));
}

LUMERA_TEST_MAIN_CORE(TestCheckedDataFile)
#include "tst_checkeddatafile.moc"

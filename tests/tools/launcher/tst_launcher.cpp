// The launcher window and its sequence, run in process over fake programs in
// a temporary program folder, and the launcher program itself.
#include "platform/chosenlanguage.h"
#include "platform/settingsstore.h"
#include "platform/singleinstancesegment.h"
#include "tests/support/languagecheck.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/sessiondisplay.h"
#include "tests/support/testenvironment.h"
#include "tests/tools/launcher/chosenlanguagescope.h"
#include "tests/tools/launcher/launcherfixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

using namespace lumera;
using namespace lumera::test;
using launcher::MainWindow;

namespace {

// The sequence test compares the check's whole argument list with this one, so order counts too.
// None of the three is -skipinfo, so the fake update program takes them for a check and ends with
// its check code, not its install code.
const QStringList kCheckArguments{QStringLiteral("-quickcheck"), QStringLiteral("-justcheck"),
                                  QStringLiteral("-noerr")};

// Without an argument the main program must be started with an empty list, not with one empty
// string: the two differ in size and would not compare equal.
QStringList argumentList(const QString &argument)
{
    return argument.isEmpty() ? QStringList() : QStringList{argument};
}

// What the fake main program received, once it has run.
QStringList fakeMainArguments(const QString &folder)
{
    // The script writes to LumeraDesk.args.tmp and renames it at the end, so this file is either
    // absent or complete and can be polled while the script still runs.
    QFile file(folder + QStringLiteral("/LumeraDesk.args"));
    // A marker instead of an empty list keeps "has not run yet" apart from "ran without
    // arguments". No test expects the marker, so a QTRY_COMPARE on this goes on polling until the
    // file is there.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<not started>")};
    // The script ends each argument with a newline, so a path with spaces stays one entry, and the
    // empty piece after the last newline is dropped. Started without arguments it leaves an empty
    // file, which gives an empty list.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A file that is absent or cannot be opened reads as empty bytes, so a contains() on the result
// fails like one on wrong content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a test once for each row of its
// _data slot. Each test makes its own LauncherFixture, so no row finds files, starts or warnings
// of the one before; what outlives a fixture, such as the settings, the language, PATH and the
// current folder, a test has to put back itself. The class is defined in a .cpp with Q_OBJECT,
// hence the .moc included at the end.
class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void argumentOfTheCommandLine_data();
    void argumentOfTheCommandLine();
    void versionLine_data();
    void versionLine();
    void sequence_data();
    void sequence();
    void handOverToRunningProgram_data();
    void handOverToRunningProgram();
    void deadProgramGetsNoFile();
    void plantedProgramsAreNeverStarted();
    void answerTheQuestion_data();
    void answerTheQuestion();
    void theQuestionNamesTheVersionInTheLanguageChosen_data();
    void theQuestionNamesTheVersionInTheLanguageChosen();
    void aPackageThatIsNoArchiveIsToldInTheUsersWords_data();
    void aPackageThatIsNoArchiveIsToldInTheUsersWords();
    void everyWindowReads_data();
    void everyWindowReads();
    void launcherProgram_data();
    void launcherProgram();
};

// Runs once, before the first test, so that each window made later finds the resource registered.
// The macro declares a function at global scope and must therefore stay out of a namespace.
void TestLauncher::initTestCase()
{
    // The splash picture, as the launcher's main() loads it.
    Q_INIT_RESOURCE(launcher);
}

// The first entry of each list is the program's own name, as in QCoreApplication::arguments(), so
// the argument proper is the second one.
void TestLauncher::argumentOfTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // Read when the test runs, because a relative path is resolved against whatever folder the
    // test was started in.
    const QString here = QDir::currentPath();
    QTest::newRow("none") << QStringList{QStringLiteral("launcher")} << QString();
    QTest::newRow("absolute") << QStringList{QStringLiteral("launcher"), QStringLiteral("/srv/p/a b.zpr")}
                              << QStringLiteral("/srv/p/a b.zpr");
    // The expected path is built from the text alone: with /tmp as the current folder, p/x.zpr
    // becomes /tmp/p/x.zpr. The file does not exist and need not.
    QTest::newRow("relative to the current folder")
        << QStringList{QStringLiteral("launcher"), QStringLiteral("p/x.zpr")}
        << here + QStringLiteral("/p/x.zpr");
    QTest::newRow("only the first counts")
        << QStringList{QStringLiteral("launcher"), QStringLiteral("/a.zpr"), QStringLiteral("/b.zpr")}
        << QStringLiteral("/a.zpr");
}

// The function is static, so it is checked on plain lists without a window or a command line.
void TestLauncher::argumentOfTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QCOMPARE(MainWindow::cl_fArgumanOku(arguments), expected);
}

void TestLauncher::versionLine_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no version file
    QTest::addColumn<QString>("shown");
    // The file's second line is there to be left out: the label has to show the first one alone,
    // without its line end.
    QTest::newRow("first line") << QByteArray("Version 0.6.1\nbuilt today\n")
                                << QStringLiteral("Version 0.6.1");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("Versiyon dosyası bulunamıyor!");
}

// The version line must be on the label as soon as the window is made, since no step of the
// sequence runs here.
void TestLauncher::versionLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    LauncherFixture fixture;
    // The file is made only for a row that has content. The block also closes it, and so flushes
    // it to disk, before the window is made and reads it.
    if (!file.isEmpty()) {
        QFile version(fixture.program(QStringLiteral("lumeraver.dat")));
        QVERIFY(version.open(QIODevice::WriteOnly));
        version.write(file);
    }
    MainWindow *window = fixture.make(QString(), 1000000); // no tick during the test
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("label_2"))->text(), shown);
    // Asks isHidden() and not isVisible(): the window itself is never shown, so isVisible() would
    // be false for each of its children, whether the question was hidden or not.
    QVERIFY(window->findChild<QFrame *>(QStringLiteral("uyarframe"))->isHidden());
    QCOMPARE(fixture.progress(), 0);
}

// Each row is one outcome of the network probe, the update check or the start of the main program,
// with the log it must leave, line by line. A check that fails in whatever way must not keep the
// main program from starting: those rows go on to the same 20 and 50 as "up to date".
void TestLauncher::sequence_data()
{
    QTest::addColumn<QByteArray>("updater"); // exit code, "crash" or "missing"
    QTest::addColumn<bool>("mainPresent");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("mainStartAt"); // progress at the start attempt, -1: none
    QTest::addColumn<int>("endAt");       // progress at the end, -1: still waiting
    QTest::addColumn<int>("updateChecks");

    // The space in the name shows that the path reaches the main program as one argument: split in
    // two, it would come out of the fake as two lines.
    const QString arg = QStringLiteral("/home/u/Projeler/Tank 2.zpr");
    const QString ping = QStringLiteral("ping..");
    const QString update = QStringLiteral("run update");
    const QString loading = QStringLiteral("Program yükleniyor..");
    const QString running = QStringLiteral("Lumera ana program çalışıyor..");
    QTest::newRow("up to date") << QByteArray("0") << true << true << arg
                                << QStringList{ping, update, QStringLiteral("Lumera Güncel"), loading,
                                               running}
                                << 20 << 50 << 1;
    QTest::newRow("update server unreachable")
        << QByteArray("1") << true << true << arg
        << QStringList{ping, update, QStringLiteral("Update server'a bağlanılamıyor!"), loading,
                       running}
        << 20 << 50 << 1;
    // A code without a meaning of its own is named in the log, here the 7, and the sequence goes
    // on as after the other failures.
    QTest::newRow("unknown exit code 7")
        << QByteArray("7") << true << true << arg
        << QStringList{ping, update, QStringLiteral("Update programı beklenmeyen bir kodla bitti: 7"),
                       loading, running}
        << 20 << 50 << 1;
    // The fake sends itself SIGSEGV, so the launcher sees a program that crashed and not one that
    // ended with an exit code. The log tells the two apart.
    QTest::newRow("update program crashes")
        << QByteArray("crash") << true << true << arg
        << QStringList{ping, update, QStringLiteral("Update programı hata verdi!"), loading, running}
        << 20 << 50 << 1;
    // One check is still expected, because the recording starter notes an attempt even when
    // nothing could be started.
    QTest::newRow("update program missing")
        << QByteArray("missing") << true << true << arg
        << QStringList{ping, update, QStringLiteral("Update programı çalıştırılamadı!"), loading, running}
        << 20 << 50 << 1;
    // The start is still attempted at 20 and recorded with started false; the launcher then logs
    // the two lines and ends at 50 all the same.
    QTest::newRow("main program missing")
        << QByteArray("0") << false << true << arg
        << QStringList{ping, update, QStringLiteral("Lumera Güncel"),
                       QStringLiteral("Lumera ana program dosyası bulunamıyor!"),
                       QStringLiteral("Lumera ana program başlatılamıyor!")}
        << 20 << 50 << 1;
    // Without network the update step is left out: no check is made, and the main program starts
    // at progress 2, where the launcher also ends.
    QTest::newRow("no network") << QByteArray("0") << true << false << arg
                                << QStringList{ping, QStringLiteral("Internet yok!"), loading} << 2 << 2 << 0;
    QTest::newRow("no argument") << QByteArray("0") << true << true << QString()
                                 << QStringList{ping, update, QStringLiteral("Lumera Güncel"), loading,
                                                running}
                                 << 20 << 50 << 1;
    // Exit code 2 means a newer version. The question comes up and the launcher waits for an
    // answer, so there is neither a start of the main program nor an end, hence the two -1.
    QTest::newRow("update available")
        << QByteArray("2") << true << true << arg
        << QStringList{ping, update, QStringLiteral("Lumera Update ediliyor..")} << -1 << -1 << 1;
}

// Runs the whole sequence without delays between the ticks and then compares three records with
// the row: the log, the end and the starts the recording starter noted.
void TestLauncher::sequence()
{
    QFETCH(QByteArray, updater);
    QFETCH(bool, mainPresent);
    QFETCH(bool, network);
    QFETCH(QString, argument);
    QFETCH(QStringList, log);
    QFETCH(int, mainStartAt);
    QFETCH(int, endAt);
    QFETCH(int, updateChecks);

    LauncherFixture fixture;
    // For "missing" no file is written at all, so the start itself fails, which is another case
    // than a program that starts and then ends badly.
    if (updater != "missing")
        QVERIFY(writeFakeUpdater(fixture.folder(), updater));
    if (mainPresent)
        QVERIFY(writeFakeMainProgram(fixture.folder()));
    // Set before the window is made, so that the sequence probes this port. For a row without
    // network the port is opened to get a free number and closed again, so a connection to it is
    // refused. The object has to live until the sequence has settled, or a listening port would
    // close under it.
    ProbeTarget probe(network);
    fixture.make(argument);
    // Turns the event loop until the launcher has either ended or put its question, so rows of
    // both kinds finish here without a fixed wait.
    QTRY_VERIFY(fixture.settled());

    QCOMPARE(fixture.log(), log);
    // Counts the ends instead of asking whether there was one, so that ending twice fails as well.
    QCOMPARE(fixture.cl_vEnds, endAt < 0 ? 0 : 1);
    QCOMPARE(fixture.cl_vEndedAt, endAt);
    QCOMPARE(!fixture.question()->isHidden(), endAt < 0);
    // While the question waits there has been no end to note the progress, so the bar itself is
    // read.
    if (endAt < 0)
        QCOMPARE(fixture.progress(), 50);

    // starts() matches by file name only; that the program came from the program folder is checked
    // on its full path below.
    const auto checks = fixture.starts(QStringLiteral("lumera-update"));
    QCOMPARE(checks.size(), updateChecks);
    for (const auto &check : checks) {
        // "run" is the start that waits for the program, which the launcher needs in order to read
        // its exit code.
        QCOMPARE(check.kind, QStringLiteral("run"));
        QCOMPARE(check.program, fixture.program(QStringLiteral("lumera-update")));
        QCOMPARE(check.arguments, kCheckArguments);
        QCOMPARE(check.progress, 5);
    }

    const auto mains = fixture.starts(QStringLiteral("LumeraDesk"));
    // Attempts are counted, also failed ones: a missing main program still gives 1 here, and its
    // started flag tells the difference.
    QCOMPARE(mains.size(), mainStartAt < 0 ? 0 : 1);
    if (mainStartAt >= 0) {
        QCOMPARE(mains.first().kind, QStringLiteral("detached"));
        QCOMPARE(mains.first().program, fixture.program(QStringLiteral("LumeraDesk")));
        QCOMPARE(mains.first().arguments, argumentList(argument));
        QCOMPARE(mains.first().progress, mainStartAt);
        QCOMPARE(mains.first().started, mainPresent);
        // A detached start returns before the script has written its arguments, so the file is
        // polled. With no main program there is nothing to wait for.
        if (mainPresent)
            QTRY_COMPARE(fakeMainArguments(fixture.folder()), argumentList(argument));
    }
}

void TestLauncher::handOverToRunningProgram_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QStringList>("log");
    // A letter outside ASCII and a space, so a hand-over that narrowed the text to bytes of
    // another encoding would not give the path back.
    const QString path = QStringLiteral("/home/u/Proje ş.zpr");
    // The slash and 253 letters make 254 characters, the longest path still handed over; one more
    // letter makes 255. In Qt's stream form a string is a 4-byte length and two bytes a character,
    // so these take 4 + 508 = 512 and 514 bytes.
    const QString longest = QLatin1Char('/') + QString(253, QLatin1Char('d'));
    const QString tooLong = longest + QLatin1Char('x');
    QTest::newRow("a path") << path << true << QStringList{path};
    QTest::newRow("254 characters") << longest << true << QStringList{longest};
    // The message and the path after its line break are one entry of the log, not two.
    QTest::newRow("255 characters")
        << tooLong << false
        << QStringList{
               QStringLiteral("Dosya yolu çok uzun (en fazla 254 karakter), açık programa aktarılamadı:\n") +
               tooLong};
    // With no file to hand over, the launcher starts the main program again, without probing the
    // network or checking for an update: neither line is in the log.
    QTest::newRow("no argument") << QString() << false
                                 << QStringList{QStringLiteral("Tekrar çalıştırılıyor"),
                                                QStringLiteral("Program yükleniyor..")};
}

// The test plays the running program by holding the segment itself. The launcher then has three
// ways to go: deliver the path, warn that it is too long, or, without a path, start the main
// program once more.
void TestLauncher::handOverToRunningProgram()
{
    QFETCH(QString, argument);
    QFETCH(bool, delivered);
    QFETCH(QStringList, log);

    SingleInstanceSegment running;
    QCOMPARE(running.create(), SingleInstanceSegment::CreateResult::Created);
    LauncherFixture fixture;
    // Both fakes are in place and the network answers, so an empty list of starts shows that the
    // launcher chose to start nothing, not that it could not.
    QVERIFY(writeFakeUpdater(fixture.folder(), "0"));
    QVERIFY(writeFakeMainProgram(fixture.folder()));
    ProbeTarget probe(true);
    fixture.make(argument);
    QTRY_VERIFY(fixture.settled());

    QCOMPARE(fixture.log(), log);
    // All three ways end on the first step, at progress 1, before the sequence gets to its network
    // probe.
    QCOMPARE(fixture.cl_vEndedAt, 1);
    // The raw block is taken once and decoded from that copy, so that its bytes and the text in it
    // are judged on the same content.
    const QByteArray block = running.takeBlock();
    const QString taken = SingleInstanceSegment::deserialise(block);
    if (delivered) {
        // Qt stream form at the start, zeros after it, and nothing started.
        const QByteArray form = SingleInstanceSegment::serialise(argument);
        // Compared as hex so that a failure prints readable bytes: the form has zero bytes in it,
        // at which a plain print could stop.
        QCOMPARE(block.left(form.size()).toHex(), form.toHex());
        // The filler is as long as the segment less the form, so this line also checks the size of
        // the block, besides that nothing is left behind the path.
        QCOMPARE(block.mid(form.size()), QByteArray(SingleInstanceSegment::cl_vSize - form.size(), '\0'));
        QCOMPARE(taken, argument);
        QVERIFY(fixture.cl_oStarter.cl_vStarts.isEmpty());
    } else {
        // The running program must find the marker for "nothing sent", even after a path that was
        // refused: no cut-off path may reach it.
        QCOMPARE(taken, SingleInstanceSegment::emptyMarker());
    }
    // The row without an argument is not delivered either, but it is no error, so it must bring no
    // warning.
    const bool tooLong = !argument.isEmpty() && !delivered;
    QCOMPARE(fixture.cl_vWarnings.size(), tooLong ? 1 : 0);
    if (tooLong) {
        // The user has to see which file was meant, so the whole path must be in the warning,
        // however long it is.
        QVERIFY(fixture.cl_vWarnings.first().contains(argument));
        QVERIFY(fixture.cl_oStarter.cl_vStarts.isEmpty());
    }
    if (argument.isEmpty()) {
        const auto mains = fixture.starts(QStringLiteral("LumeraDesk"));
        QCOMPARE(mains.size(), 1);
        QCOMPARE(mains.first().arguments, QStringList());
        // Started on the very step that found the running program, not at the 20 that follows an
        // update check.
        QCOMPARE(mains.first().progress, 1);
        QTRY_COMPARE(fakeMainArguments(fixture.folder()), QStringList());
    }
}

void TestLauncher::deadProgramGetsNoFile()
{
    // A main program that crashed leaves its segment behind with an unread path.
    QProcess holder;
    // A helper program takes the part of the dead main program, because the segment has to be left
    // by a process that is really gone.
    holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/segmentholder"),
                 {QStringLiteral("crash"), QStringLiteral("/old.zpr")});
    QVERIFY(holder.waitForFinished(10000));
    // Only a real crash will do here: a helper that ended normally could have cleared its segment
    // away, and the test would pass without its case.
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);

    LauncherFixture fixture;
    QVERIFY(writeFakeMainProgram(fixture.folder()));
    // Without network the launcher leaves out the update check, so the fixture needs no update
    // program and the log stays at three lines.
    ProbeTarget probe(false);
    const QString path = QStringLiteral("/home/u/new.zpr");
    fixture.make(path);
    QTRY_VERIFY(fixture.settled());

    // The ping shows that the launcher took the normal way: had it held the dead program for a
    // running one, it would have handed the path over and started nothing.
    QCOMPARE(fixture.log(),
             (QStringList{QStringLiteral("ping.."), QStringLiteral("Internet yok!"),
                          QStringLiteral("Program yükleniyor..")}));
    const auto mains = fixture.starts(QStringLiteral("LumeraDesk"));
    QCOMPARE(mains.size(), 1);
    QCOMPARE(mains.first().arguments, QStringList{path});
    QTRY_COMPARE(fakeMainArguments(fixture.folder()), QStringList{path});
    // The new main program gets the segment, without the dead one's path.
    SingleInstanceSegment next;
    // Created, although the crashed program had made a segment before: what it left must not make
    // the next main program believe that another one is running.
    QCOMPARE(next.create(), SingleInstanceSegment::CreateResult::Created);
    QCOMPARE(next.take(), QString());
}

// Programs of the right names lie where a start by bare name would look, in the current folder and
// first in PATH, while the program folder is empty. The launcher has to fail there instead of
// finding these.
void TestLauncher::plantedProgramsAreNeverStarted()
{
    QTemporaryDir planted;
    // Each planted script leaves a file beside itself when it runs, so one check at the end covers
    // both, whatever the launcher's log says.
    const QByteArray marker = "touch \"$(dirname \"$0\")/planted-started\"";
    QVERIFY(writeScript(planted.filePath(QStringLiteral("LumeraDesk")), marker));
    QVERIFY(writeScript(planted.filePath(QStringLiteral("lumera-update")), marker + "\nexit 0"));
    const QString savedFolder = QDir::currentPath();
    const QByteArray savedPath = qgetenv("PATH");
    QDir::setCurrent(planted.path());
    // The planted folder goes in front of the old PATH, not in its place: the scripts need touch
    // and dirname from there, or a script that ran would leave no trace.
    qputenv("PATH", QFile::encodeName(planted.path()) + ':' + savedPath);

    LauncherFixture fixture; // an empty program folder
    // The network answers, so the launcher goes on to try the update program too; without it only
    // the main program would be tried.
    ProbeTarget probe(true);
    fixture.make(QStringLiteral("/p.zpr"));
    QTRY_VERIFY(fixture.settled());
    // Put back only after the sequence has settled, because the attempts to start happen while the
    // event loop turns above.
    QDir::setCurrent(savedFolder);
    qputenv("PATH", savedPath);

    QCOMPARE(fixture.log(), (QStringList{QStringLiteral("ping.."),
                                         QStringLiteral("run update"),
                                         QStringLiteral("Update programı çalıştırılamadı!"),
                                         QStringLiteral("Lumera ana program dosyası bulunamıyor!"),
                                         QStringLiteral("Lumera ana program başlatılamıyor!")}));
    for (const auto &start : fixture.cl_oStarter.cl_vStarts) {
        // Each attempt has to name a file in the program folder by its full path, also when no
        // such file is there.
        QCOMPARE(QFileInfo(start.program).absolutePath(), fixture.folder());
        QVERIFY(!start.started);
    }
    // One attempt for each program. Without this count the loop above would also pass over an
    // empty list.
    QCOMPARE(fixture.cl_oStarter.cl_vStarts.size(), 2);
    QVERIFY(!QFile::exists(planted.filePath(QStringLiteral("planted-started"))));
}

void TestLauncher::answerTheQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("installCode");
    QTest::addColumn<QByteArray>("reason"); // what the update program says on failing
    QTest::addColumn<QString>("warning");   // what the user is told; empty: nothing
    QTest::addColumn<QString>("lastLine");  // the log's line before the main program starts
    // The fake script holds this text between single quotes, so a reason used here must have no
    // apostrophe in it. It is kept as UTF-8 bytes, as the script writes it to its error channel.
    const QByteArray mismatch =
        "indirilen paketin SHA-256 özeti (00) sürüm bildirimindekiyle (ff) aynı değil";
    // Nothing is installed on "Hayır", so the install code of this row is never used.
    QTest::newRow("Hayır starts the main program")
        << QStringLiteral("Hayır") << QByteArray("0") << QByteArray() << QString()
        << QStringLiteral("Lumera Update ediliyor..");
    QTest::newRow("Evet installs the update, then starts it")
        << QStringLiteral("Evet") << QByteArray("0") << QByteArray() << QString()
        << QStringLiteral("Güncelleme yüklendi.");
    // The fake writes "lumera-update: " before the reason; the warning the user gets has the
    // reason without that name, then an empty line and what happens next.
    QTest::newRow("Evet, a package that fails its check: told why, the installed version starts")
        << QStringLiteral("Evet") << QByteArray("1") << mismatch
        << QStringLiteral("Güncelleme yüklenemedi: ") + QString::fromUtf8(mismatch) +
               QStringLiteral("\n\nYüklü sürüm başlatılıyor.")
        << QStringLiteral("Güncelleme yüklenemedi!");
    // A program that crashed gave no reason, so the launcher puts words of its own in that place.
    QTest::newRow("Evet, the update program crashes")
        << QStringLiteral("Evet") << QByteArray("crash") << QByteArray()
        << QStringLiteral("Güncelleme yüklenemedi: güncelleme "
                          "programı çöktü\n\nYüklü sürüm başlatılıyor.")
        << QStringLiteral("Güncelleme yüklenemedi!");
}

// An update is offered: the question shows whole at progress 50. "Hayır"
// starts the installed program; "Evet" runs the update program to install
// and waits for it, then starts the program: the one installed now, or,
// when nothing was installed, the one there was, after the user is told why.
void TestLauncher::answerTheQuestion()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, installCode);
    QFETCH(QByteArray, reason);
    QFETCH(QString, warning);
    QFETCH(QString, lastLine);

    LauncherFixture fixture;
    // The first code, 2, brings the question. The helper puts the install code after "exit", where
    // "crash" would be no number, so 0 stands in until the script is written anew just below.
    QVERIFY(writeFakeUpdater(fixture.folder(), "2", installCode == "crash" ? "0" : installCode, reason));
    // Writing to the same path replaces the script whole. This one still offers an update, but
    // kills itself when asked to install.
    if (installCode == "crash")
        QVERIFY(writeScript(fixture.program(QStringLiteral("lumera-update")),
                            "printf '%s\\n' \"$*\" >> \"$0.calls\"\n"
                            "case \"$*\" in *-skipinfo*) kill -SEGV $$;; esac\nexit 2"));
    QVERIFY(writeFakeMainProgram(fixture.folder()));
    ProbeTarget probe(true);
    const QString path = QStringLiteral("/home/u/Proje.zpr");
    // The window is really shown in this test, unlike in the sequence test, because sizes,
    // visibility and mouse clicks only mean something on a window that is on the screen.
    MainWindow *window = fixture.make(path, 1, 1);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QFrame *question = fixture.question();
    QTRY_VERIFY(question->isVisible());
    QCOMPARE(fixture.progress(), 50);
    // The launcher must do nothing of its own accord while the question is open.
    QVERIFY(fixture.starts(QStringLiteral("LumeraDesk")).isEmpty());
    QCOMPARE(fixture.cl_vEnds, 0);
    QStringList texts;
    for (const QLabel *label : question->findChildren<QLabel *>()) {
        texts << label->text();
        // The whole text shows, in whatever font the system gives for Verdana.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
        QVERIFY(question->rect().contains(label->geometry()));
    }
    // Sorted, so the check does not depend on the order in which the labels were made in the form.
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("Güncelleme yapılsın mı?"),
                                 QStringLiteral("Yeni bir sürüm mevcut")}));
    QVERIFY(window->rect().contains(question->geometry()));
    // Where the form places it, over the log and the progress bar.
    QVERIFY(qAbs(question->geometry().center().x() - 245) <= 1);
    // One pixel of play, because QRect::center() rounds: a frame from 0 to 489 is 490 wide, yet
    // its centre comes out as 244.
    QVERIFY(qAbs(question->geometry().center().y() - 245) <= 1);

    // Found by the text the user reads. If no button has it, the pointer stays null and the test
    // stops before the click.
    QPushButton *answer = nullptr;
    for (QPushButton *candidate : question->findChildren<QPushButton *>()) {
        if (candidate->text() == button)
            answer = candidate;
    }
    QVERIFY(answer);
    QTest::mouseClick(answer, Qt::LeftButton);
    QTRY_COMPARE(fixture.cl_vEnds, 1);
    // The answer carries on from 50: the main program starts at 51 and the launcher ends one step
    // later, at 52, for "Hayır" and "Evet" alike.
    QCOMPARE(fixture.cl_vEndedAt, 52);
    QVERIFY(!question->isVisible());
    // Compares the whole list, so a second warning, or one where none is due, fails as well.
    QCOMPARE(fixture.cl_vWarnings, warning.isEmpty() ? QStringList() : QStringList{warning});

    const auto mains = fixture.starts(QStringLiteral("LumeraDesk"));
    const auto updates = fixture.starts(QStringLiteral("lumera-update"));
    QCOMPARE(mains.size(), 1);
    // Also after "Evet" the bar stands at 51 here: the install is waited for within the same step.
    QCOMPARE(mains.first().progress, 51);
    QCOMPARE(mains.first().arguments, QStringList{path});
    QTRY_COMPARE(fakeMainArguments(fixture.folder()), QStringList{path});
    const QStringList log = fixture.log();
    const int started = log.indexOf(QStringLiteral("Program yükleniyor.."));
    // indexOf() gives -1 when the line is absent and 0 when nothing comes before it; both must
    // stop here, since the next check reads the entry before.
    QVERIFY2(started > 0, qPrintable(log.join('|')));
    QCOMPARE(log.at(started - 1), lastLine);
    if (button == QStringLiteral("Hayır")) {
        // After "Hayır" the update program must not have been started a second time, and the
        // checks of the install below do not apply.
        QCOMPARE(updates.size(), 1); // the check only
        return;
    }
    // The check before the question and the install after it.
    QCOMPARE(updates.size(), 2);
    QCOMPARE(updates.last().kind, QStringLiteral("run")); // waited for
    QCOMPARE(updates.last().arguments, QStringList{QStringLiteral("-skipinfo")});
    QCOMPARE(updates.last().program, fixture.program(QStringLiteral("lumera-update")));
    // The script's own note that it was asked to install. It writes this before it looks at its
    // arguments, so the line is there even in the row where it crashes.
    QVERIFY(readFile(fixture.program(QStringLiteral("lumera-update.calls"))).contains("-skipinfo"));
    QVERIFY(log.contains(QStringLiteral("Güncelleme yükleniyor..")));
}

namespace {

// The texts of the launcher's window, as a user reads them.
QStringList windowTexts(QWidget *window)
{
    QStringList texts;
    // Hidden labels are left out because the user does not see them, and labels without text have
    // nothing to read. The log's lines are list items, not labels, so a caller who wants them adds
    // fixture.log().
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    for (const QPushButton *button : window->findChildren<QPushButton *>())
        if (button->isVisible())
            texts << button->text();
    return texts;
}

// Gives the first button with exactly this text, shown or not, or null when none has it, so the
// caller has to check before it clicks.
QPushButton *buttonOf(QWidget *window, const QString &text)
{
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// The version in the question's first line is the one the fake update program prints, 0.6.0; the
// rest of each row is what the launcher says itself.
void TestLauncher::theQuestionNamesTheVersionInTheLanguageChosen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("offered");  // the question's first line
    QTest::addColumn<QString>("question"); // its second
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("logged"); // the log's line of the version found
    QTest::newRow("Türkçe") << QStringLiteral("Türkçe") << QStringLiteral("Yeni bir sürüm mevcut: 0.6.0")
                            << QStringLiteral("Güncelleme yapılsın mı?") << QStringLiteral("Evet")
                            << QStringLiteral("Hayır") << QStringLiteral("Lumera Update ediliyor..");
    QTest::newRow("English") << QStringLiteral("English")
                             << QStringLiteral("A new version is available: 0.6.0")
                             << QStringLiteral("Install the update?") << QStringLiteral("Yes")
                             << QStringLiteral("No") << QStringLiteral("Updating Lumera..");
}

// The launcher speaks the language chosen for the program under "Ayarlar"
// (the data folder's general settings), in its log, its question and its
// buttons; the question names the version the update program offers.
void TestLauncher::theQuestionNamesTheVersionInTheLanguageChosen()
{
    QFETCH(QString, language);
    QFETCH(QString, offered);
    QFETCH(QString, question);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, logged);
    LauncherFixture fixture;
    // Declared after the fixture, so it goes first: the settings file and the language are taken
    // away while the program folder still stands.
    std::unique_ptr<ChosenLanguageScope> chosen;
    // Turkish is the language the texts are written in, so that row needs neither settings nor a
    // catalogue.
    if (language != QStringLiteral("Türkçe")) {
        chosen = std::make_unique<ChosenLanguageScope>(language, fixture.folder());
        QVERIFY(chosen->ok());
    }
    // As the launcher's main() does before its window.
    QCOMPARE(ChosenLanguage::cl_fInstall(fixture.folder()), bool(chosen));
    // A failing check returns from the test at once; the guard still takes the language away, so
    // the rows and tests after this one start in Turkish.
    const auto turkishAgain = qScopeGuard([] { ChosenLanguage::cl_fRemove(); });
    // Code 2 for the check, with the version printed on the output, and 0 for an install, which
    // this test does not ask for.
    QVERIFY(writeFakeUpdater(fixture.folder(), "2", "0", QByteArray(), "0.6.0"));
    QVERIFY(writeFakeMainProgram(fixture.folder()));
    ProbeTarget probe(true);
    MainWindow *window = fixture.make(QStringLiteral("/home/u/Proje.zpr"), 1, 1);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(fixture.question()->isVisible());

    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("label_3"))->text(), offered);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("label_5"))->text(), question);
    QVERIFY(buttonOf(window, yes) && buttonOf(window, no));
    QVERIFY2(fixture.log().contains(logged), qPrintable(fixture.log().join(QLatin1Char('|'))));
    // Every text of the window and its log in the language chosen.
    if (chosen) {
        LUMERA_VERIFY_ENGLISH(window, QStringList(), QStringLiteral("launcher"));
        // English does without these letters, so one of them in the log, a label or a button gives
        // away a text that stayed Turkish.
        for (const QString &line : fixture.log() + windowTexts(window))
            QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("[çğıİöşüÇĞÖŞÜ]"))), qPrintable(line));
    }
    // The whole question shows, the version in it.
    for (const QLabel *label : fixture.question()->findChildren<QLabel *>())
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
    // Answers the question and waits for the end, so that the answer is shown to work under its
    // translated text as well.
    QTest::mouseClick(buttonOf(window, no), Qt::LeftButton);
    QTRY_COMPARE(fixture.cl_vEnds, 1);
    QCOMPARE(fixture.starts(QStringLiteral("LumeraDesk")).size(), 1);
}

void TestLauncher::aPackageThatIsNoArchiveIsToldInTheUsersWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("told");
    // The text is compared whole, so a line of the archiver added anywhere in the message would
    // fail the row.
    QTest::newRow("Türkçe") << QStringLiteral("Türkçe") << QStringLiteral("Evet")
                            << QStringLiteral("Güncelleme yüklenemedi: indirilen paket açılabilen bir arşiv "
                                              "değil (bozuk ya da başka bir dosya); hiçbir şey yüklenmedi\n\n"
                                              "Yüklü sürüm başlatılıyor.");
    QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("Yes")
                             << QStringLiteral(
                                    "The update could not be installed: the package downloaded is "
                                    "not an archive that can be unpacked (it is damaged or another "
                                    "file); nothing was installed\n\nThe installed version starts.");
}

// The update offered is a file that is no archive, its digest the
// manifest's: the real update program, asked by "Evet", fails to unpack it,
// and the user reads why in their words (the language chosen), never the
// archiver's line; the installed version starts.
void TestLauncher::aPackageThatIsNoArchiveIsToldInTheUsersWords()
{
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, told);
    LauncherFixture fixture;
    // The real program is copied into the fixture's folder, where the launcher looks for it.
    // QFile::copy() takes the permissions along, so the copy can be run.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/lumera-update"),
                        fixture.program(QStringLiteral("lumera-update"))));
    QFile version(fixture.program(QStringLiteral("lumeraver.dat")));
    // Older than the 0.6.0 of the manifest, so the update program has something to offer.
    QVERIFY(version.open(QIODevice::WriteOnly) && version.write("Version 0.5.0\n") > 0);
    version.close();
    QVERIFY(writeFakeMainProgram(fixture.folder()));
    // The server: a package that is no archive, and its manifest.
    QTemporaryDir server;
    const QByteArray garbage = "this is no archive";
    QFile package(server.filePath(QStringLiteral("lumera-0.6.0.tar.gz")));
    QVERIFY(package.open(QIODevice::WriteOnly) && package.write(garbage) == garbage.size());
    package.close();
    QFile manifest(server.filePath(QStringLiteral("manifest.json")));
    QVERIFY(manifest.open(QIODevice::WriteOnly));
    // The digest is worked out from the very bytes of the package, so the digest check passes and
    // the failure can only come later, at unpacking.
    manifest.write("{\"version\": \"0.6.0\", \"package\": \"lumera-0.6.0.tar.gz\", \"sha256\": \"" +
                   QCryptographicHash::hash(garbage, QCryptographicHash::Sha256).toHex() + "\"}");
    manifest.close();
    {
        // The update program is another process and reads the address from the stored settings, so
        // it has to be written out before the launcher starts it. A file address stands in for a
        // server.
        SettingsStore::Settings settings;
        settings.setValue(QStringLiteral("update/manifestAddress"),
                          QUrl::fromLocalFile(manifest.fileName()).toString());
        settings.sync();
    }
    // The setting outlives the test, so it is removed even when a check fails and returns early;
    // otherwise later runs would find this manifest's address.
    const auto noUpdateAgain = qScopeGuard([] {
        SettingsStore::Settings settings;
        settings.remove(QStringLiteral("update/manifestAddress"));
        settings.sync();
    });
    std::unique_ptr<ChosenLanguageScope> chosen;
    if (language != QStringLiteral("Türkçe")) {
        chosen = std::make_unique<ChosenLanguageScope>(language, fixture.folder());
        QVERIFY(chosen->ok());
    }
    ChosenLanguage::cl_fInstall(fixture.folder());
    const auto turkishAgain = qScopeGuard([] { ChosenLanguage::cl_fRemove(); });
    ProbeTarget probe(true);
    MainWindow *window = fixture.make(QStringLiteral("/home/u/Proje.zpr"), 1, 1);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A real program starts, reads the manifest and ends before the question can come, so this
    // waits up to a minute instead of the usual five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.question()->isVisible(), 60000);
    // Only the end is compared, because both languages close the line with the version.
    QVERIFY(
        window->findChild<QLabel *>(QStringLiteral("label_3"))->text().endsWith(QLatin1String(": 0.6.0")));
    QPushButton *install = buttonOf(window, yes);
    QVERIFY(install);
    QTest::mouseClick(install, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.cl_vEnds, 1, 60000);
    // Equal to a list of one: the user is told once, in exactly these words.
    QCOMPARE(fixture.cl_vWarnings, QStringList{told});
    // The installed version starts; nothing of the package was laid.
    QCOMPARE(fixture.starts(QStringLiteral("LumeraDesk")).size(), 1);
    // Still the old version line, byte for byte, after the failed install.
    QFile after(fixture.program(QStringLiteral("lumeraver.dat")));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), QByteArray("Version 0.5.0\n"));
}

// One row for each thing that can come up: the splash with its question, and the two causes of a
// message box.
void TestLauncher::everyWindowReads_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message"); // the start of the message box's text; empty: none comes
    QTest::newRow("the splash and the update question") << QStringLiteral("question") << QString();
    QTest::newRow("a failed update's message")
        << QStringLiteral("failed update") << QStringLiteral("Güncelleme yüklenemedi: yazılacak yer kalmadı");
    QTest::newRow("a path too long for the running program")
        << QStringLiteral("long path") << QStringLiteral("Dosya yolu çok uzun");
}

// Everything the launcher shows reads as the program's windows do (the same
// contrast check): the splash with its log and the update question; and the
// message box a failed update or a path too long for the running program
// brings, shown as the program shows it, its text and its button, which the
// user reads and clicks.
void TestLauncher::everyWindowReads()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    LauncherFixture fixture;
    // Has to be set before make(), which reads it to decide whether warnings go into the fixture's
    // list or are left to the launcher's own box.
    fixture.cl_vRealWarnings = true;
    // Offers an update and then fails to install it, with a reason for the message. Only the row
    // that clicks "Evet" gets as far as the install.
    QVERIFY(writeFakeUpdater(fixture.folder(), "2", "1", "yazılacak yer kalmadı"));
    QVERIFY(writeFakeMainProgram(fixture.folder()));
    ProbeTarget probe(true);
    std::unique_ptr<SingleInstanceSegment> running;
    QString argument = QStringLiteral("/home/u/Proje.zpr");
    if (what == QStringLiteral("long path")) {
        // Held only in this row: with a running program present, the launcher would hand the path
        // over or refuse it, and the question of the other rows would not come.
        running = std::make_unique<SingleInstanceSegment>();
        QCOMPARE(running->create(), SingleInstanceSegment::CreateResult::Created);
        // 261 characters with the slash, above the 254 that can be handed over.
        argument = QLatin1Char('/') + QString(260, QLatin1Char('d'));
    }

    // The message box, read and answered where it comes.
    QString boxText;
    QStringList boxProblems;
    QTimer user;
    user.setInterval(10);
    // A modal box runs an event loop of its own, and the test's next line has to wait until it is
    // closed. The timer goes on firing inside that loop, so it can read the box and click it,
    // where code after the click on "Evet" would come too late.
    connect(&user, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the box is read and clicked, since those steps can handle events and
        // would let the timer call this again for the same box.
        user.stop();
        boxText = box->text();
        // Only collected here: a failing check inside the lambda would return from the lambda, not
        // from the test, and leave the box open.
        boxProblems = contrastProblems(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // Running before the window is made, as the box for a path that is too long comes without any
    // click.
    user.start();

    MainWindow *window = fixture.make(argument, 1, 1);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (what == QStringLiteral("long path")) {
        // In this row the launcher ends without a question, once the box has been answered.
        QTRY_COMPARE(fixture.cl_vEnds, 1);
    } else {
        QTRY_VERIFY(fixture.question()->isVisible());
        LUMERA_VERIFY_CONTRAST(window, QStringLiteral("launcher"));
        if (what == QStringLiteral("failed update")) {
            QPushButton *yes = nullptr;
            for (QPushButton *button : fixture.question()->findChildren<QPushButton *>())
                if (button->text() == QStringLiteral("Evet"))
                    yes = button;
            QVERIFY(yes);
            QTest::mouseClick(yes, Qt::LeftButton);
            QTRY_COMPARE(fixture.cl_vEnds, 1);
            // The installed version starts after the user has read why.
            QCOMPARE(fixture.starts(QStringLiteral("LumeraDesk")).size(), 1);
        }
    }
    // The row without a message must have brought no box at all; the others are compared by their
    // start, as the rest holds the path or what happens next.
    QVERIFY2(message.isEmpty() ? boxText.isEmpty() : boxText.startsWith(message), qPrintable(boxText));
    LUMERA_VERIFY_NO_PROBLEMS(boxProblems, QStringLiteral("launcher message"), "hard to read");
}

// The hand-over depends on the display: a running program counts only when it is on the launcher's
// own one. In an X display name the part after the dot is the screen, so ":31.0" is screen 0 of
// ":31", while ":32" is another display.
void TestLauncher::launcherProgram_data()
{
    QTest::addColumn<QString>("mainDisplay"); // the running program's display; none runs when null
    QTest::addColumn<QString>("launcherDisplay");
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("hands the file to the running program") << ":31" << ":31" << true;
    QTest::newRow("its display's first screen is the same display") << ":31" << ":31.0" << true;
    QTest::newRow("starts the main program without network") << QString() << ":31" << false;
    QTest::newRow("starts its own main program on another display") << ":31" << ":32" << false;
}

// Runs the built launcher as a process of its own, so that its main(), its command line and its
// environment take part, which the tests on the window leave out.
void TestLauncher::launcherProgram()
{
    QFETCH(QString, mainDisplay);
    QFETCH(QString, launcherDisplay);
    QFETCH(bool, handedOver);
    // The launcher program in a program folder of its own, beside fakes.
    LauncherFixture fixture;
    // Copied next to the fakes, so that the program folder it starts from is the fixture's and not
    // the build's.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/launcher"),
                        fixture.program(QStringLiteral("launcher"))));
    QVERIFY(writeFakeUpdater(fixture.folder(), "0"));
    QVERIFY(writeFakeMainProgram(fixture.folder()));
    // The port refuses, so the rows that start the main program do it without an update check.
    ProbeTarget probe(false);
    SingleInstanceSegment running;
    // The segment is created while the display of the row is set, as a main program on that
    // display would do it. Without a display in the row it is not created, and no program counts
    // as running.
    if (!mainDisplay.isNull()) {
        SessionDisplay display(mainDisplay.toLocal8Bit());
        QCOMPARE(running.create(), SingleInstanceSegment::CreateResult::Created);
    }

    QTemporaryDir work;
    QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("p"))));
    QProcess launcherProcess;
    // A folder apart from the program folder, so a relative path resolved against the wrong one of
    // the two would show.
    launcherProcess.setWorkingDirectory(work.path());
    launcherProcess.setProcessEnvironment(
        SessionDisplay::inEnvironment(QProcessEnvironment::systemEnvironment(), launcherDisplay));
    launcherProcess.start(fixture.program(QStringLiteral("launcher")), {QStringLiteral("p/Proje 1.zpr")});
    QVERIFY(launcherProcess.waitForFinished(30000));
    QCOMPARE(launcherProcess.exitStatus(), QProcess::NormalExit);
    // Handing a file over and starting the main program are both a success to whoever called the
    // launcher.
    QCOMPARE(launcherProcess.exitCode(), 0);

    // What the main program must receive: the relative path made absolute by the launcher, because
    // the receiving program may stand in another folder.
    const QString absolute = QDir(work.path()).absoluteFilePath(QStringLiteral("p/Proje 1.zpr"));
    if (handedOver) {
        const QByteArray form = SingleInstanceSegment::serialise(absolute);
        QCOMPARE(running.takeBlock().left(form.size()).toHex(), form.toHex());
        // Each fake leaves a file when it runs, so the absence of both shows that the launcher
        // only passed the file on.
        QVERIFY(!QFile::exists(fixture.program(QStringLiteral("lumera-update.calls"))));
        QVERIFY(!QFile::exists(fixture.program(QStringLiteral("LumeraDesk.args"))));
    } else {
        // The main program was started detached and can outlive the launcher, so its file may come
        // after the launcher has ended and is waited for.
        QTRY_COMPARE(fakeMainArguments(fixture.folder()), QStringList{absolute});
        QVERIFY(!QFile::exists(fixture.program(QStringLiteral("lumera-update.calls"))));
        // A program running on another display was handed nothing.
        if (running.isOwner())
            QCOMPARE(running.take(), QString());
    }
}

LUMERA_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"

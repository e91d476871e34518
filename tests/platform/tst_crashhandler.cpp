// The crash handler: a process that dies of a fatal signal leaves a dump
// naming the signal, and the recovery hook runs; the handler's time arithmetic
// against Qt's calendar.
#include "platform/crashhandler.h"
#include "tests/support/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTimeZone>

#include <sys/stat.h>

using namespace lumera;

namespace {

// The crashing runs in a separate program, so the signal kills that child and the test lives on to
// inspect what was left. It is looked for beside the test binary, which needs the application
// object to exist already.
QString childProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/crashchild");
}

// A file that cannot be opened reads as an empty string, so a missing dump or marker shows up as a
// failed comparison in the caller and not as an error here.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestCrashHandler : public QObject
{
    Q_OBJECT

private slots:
    void stampArithmetic_data();
    void stampArithmetic();
    void crashLeavesDump_data();
    void crashLeavesDump();
    void missingFolderStillRecovers();
    void withoutRecoveryHook();
    void aDumpNeverReplacesAnotherOfItsSecond();
};

void TestCrashHandler::stampArithmetic_data()
{
    // The moments are built as UTC so that toSecsSinceEpoch() counts their fields as they stand,
    // with no zone offset mixed in: 1970-01-01 00:00:00 gives 0.
    QTest::addColumn<QDateTime>("moment"); // taken as local civil time
    QTest::newRow("documented example") << QDateTime(QDate(2025, 3, 14), QTime(8, 15, 2), Qt::UTC);
    QTest::newRow("epoch") << QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0), Qt::UTC);
    // This moment is -1 second. Division that rounds toward zero would put it on day 0, so the
    // arithmetic has to round down to day -1 and take 86399 as the second of that day.
    QTest::newRow("before epoch") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC);
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC);
    // One second after the row above: the step has to go from 29 February to 1 March.
    QTest::newRow("after leap day") << QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0), Qt::UTC);
    // 2000 divides by 400 and keeps its leap day; 2100 in the next row divides by 100 but not by
    // 400, so there 1 March directly follows 28 February.
    QTest::newRow("century leap year") << QDateTime(QDate(2000, 2, 29), QTime(12, 0, 0), Qt::UTC);
    QTest::newRow("century without leap day") << QDateTime(QDate(2100, 3, 1), QTime(0, 0, 1), Qt::UTC);
    QTest::newRow("new year's eve") << QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59), Qt::UTC);
}

// Two routes to one name are compared: from the calendar fields of a QDateTime, and from a bare
// count of seconds. The first row should give the stamp 20250314_081502 by both.
void TestCrashHandler::stampArithmetic()
{
    QFETCH(QDateTime, moment);
    const QString expected = CrashHandler::cl_fDumpName(moment);
    QCOMPARE(QStringLiteral("crashdump_") + CrashHandler::cl_fStampOf(moment.toSecsSinceEpoch()) +
                 QStringLiteral(".dmp"),
             expected);
}

void TestCrashHandler::crashLeavesDump_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("signalLine");
    QTest::newRow("raised SIGSEGV") << "raise-segv"
                                    << "signal 11 SIGSEGV";
    // Here the processor faults for real, where the row above sends the signal by a call. Both
    // have to end in the same signal line.
    QTest::newRow("null pointer write") << "null-write"
                                        << "signal 11 SIGSEGV";
    QTest::newRow("abort") << "abort"
                           << "signal 6 SIGABRT";
    QTest::newRow("raised SIGFPE") << "raise-fpe"
                                   << "signal 8 SIGFPE";
}

// Each row runs the child once with the kind of crash, the dump folder and the marker file its
// recovery hook writes. The checks then go from the way it died to the dump's name, its
// permissions, its contents and the marker.
void TestCrashHandler::crashLeavesDump()
{
    QFETCH(QString, how);
    QFETCH(QString, signalLine);
    QTemporaryDir dir;
    const QString dumps = dir.path() + QStringLiteral("/Dumps");
    // The folder has to be there before the crash, because the handler writes no dump into a
    // missing one; missingFolderStillRecovers() covers that case.
    QVERIFY(QDir().mkpath(dumps));
    const QString marker = dir.path() + QStringLiteral("/marker");

    // A second of slack on either side of the run keeps the check of the dump's time from failing
    // at a border between seconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QProcess child;
    child.start(childProgram(), {how, dumps, marker});
    QVERIFY(child.waitForStarted(30000));
    // The id has to be read while the child is known as running: QProcess reports 0 once it has
    // noticed the end, and the dump's pid line is compared with this number below.
    const qint64 pid = child.processId();
    QVERIFY(child.waitForFinished(30000));
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    // CrashExit means that a signal ended the child. A handler that finished with a plain exit
    // would hide the crash from the parent process and fail here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QStringList files = QDir(dumps).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QRegularExpression form(QStringLiteral("^crashdump_(\\d{8}_\\d{6})\\.dmp$"));
    const QRegularExpressionMatch match = form.match(files.first());
    QVERIFY2(match.hasMatch(), qPrintable(files.first()));
    // The stamp carries no zone and is parsed as local time, which makes it comparable with the
    // two local moments taken around the run.
    const QDateTime named = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd_HHmmss"));
    // The name holds whole seconds, so the lower bound loses its milliseconds too: with before at
    // 10:00:04.700, a dump named 10:00:04 is still accepted.
    QVERIFY2(named >= before.addMSecs(-before.time().msec()) && named <= after,
             qPrintable(named.toString(Qt::ISODate)));

    const QString path = dumps + QLatin1Char('/') + files.first();
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: the owner may read and write,
    // nobody else may do anything, since a dump tells about the user's running program.
    QCOMPARE(int(info.st_mode & 0777), 0600);

    const QString dump = readAll(path);
    QVERIFY2(dump.startsWith(QStringLiteral("Crash dump of crashchild\n")), qPrintable(dump));
    // The newline in front ties the text to the start of a line, and the blank behind it ends the
    // signal's name.
    QVERIFY2(dump.contains(QLatin1Char('\n') + signalLine + QLatin1Char(' ')), qPrintable(dump));
    // With a newline on both sides the number must match whole; pid 123 is not found in a line for
    // 1234.
    QVERIFY(dump.contains(QStringLiteral("\npid ") + QString::number(pid) + QLatin1Char('\n')));
    // The stack: at least one frame line of the child after the heading.
    const int frames = dump.indexOf(QStringLiteral("\nbacktrace:\n"));
    // indexOf() gives -1 when the heading is missing. The position also serves below to prove the
    // order of the dump's parts.
    QVERIFY(frames > 0);
    // The search starts at the heading because the dump's first line already names crashchild and
    // would satisfy it without any stack.
    QVERIFY2(dump.mid(frames).contains(QStringLiteral("crashchild")), qPrintable(dump));
    // The hook ran after the dump was complete, and returned.
    QVERIFY(dump.indexOf(QStringLiteral("recovery: started\n")) > frames);
    QVERIFY(dump.endsWith(QStringLiteral("recovery: finished\n")));
    QCOMPARE(readAll(marker), QStringLiteral("recovered"));
}

// The fourth argument has the child remove the dump folder, so the handler finds nowhere to write.
// The process must still run its hook and die of the signal.
void TestCrashHandler::missingFolderStillRecovers()
{
    QTemporaryDir dir;
    const QString dumps = dir.path() + QStringLiteral("/Dumps");
    QVERIFY(QDir().mkpath(dumps));
    const QString marker = dir.path() + QStringLiteral("/marker");
    QProcess child;
    child.start(childProgram(),
                {QStringLiteral("raise-segv"), dumps, marker, QStringLiteral("remove-folder")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // The handler does not make the folder: no dump, but the recovery ran.
    QVERIFY(!QFileInfo::exists(dumps));
    QCOMPARE(readAll(marker), QStringLiteral("recovered"));
}

// A marker argument of "-" stands for no hook. The dump is still written, but without any recovery
// line.
void TestCrashHandler::withoutRecoveryHook()
{
    QTemporaryDir dir;
    const QString dumps = dir.path() + QStringLiteral("/Dumps");
    QVERIFY(QDir().mkpath(dumps));
    QProcess child;
    child.start(childProgram(), {QStringLiteral("raise-segv"), dumps, QStringLiteral("-")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList files = QDir(dumps).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString dump = readAll(dumps + QLatin1Char('/') + files.first());
    QVERIFY(dump.contains(QStringLiteral("signal 11 SIGSEGV")));
    QVERIFY(!dump.contains(QStringLiteral("recovery:")));
}

// Another program of the user's crashed in the same second and left its
// dump under the second's name: a crash now keeps that dump as it is and
// writes its own under the next number ("-2"). The other program's dumps
// lie under every second the crash may fall in.
void TestCrashHandler::aDumpNeverReplacesAnotherOfItsSecond()
{
    QTemporaryDir dir;
    const QString dumps = dir.path() + QStringLiteral("/Dumps");
    QVERIFY(QDir().mkpath(dumps));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList others;
    // The child starts after now was read and is given 30 seconds to finish, so 120 seconds ahead
    // cover its crash with room to spare; the two seconds behind allow for a clock set back
    // slightly.
    for (int second = -2; second <= 120; ++second) {
        const QString name = CrashHandler::cl_fDumpName(now.addSecs(second));
        // The file object ends with each round of the loop, which closes it and puts its text on
        // disk before the child starts.
        QFile other(dumps + QLatin1Char('/') + name);
        QVERIFY(other.open(QIODevice::WriteOnly));
        QVERIFY(other.write("another program's dump\n") > 0);
        others << name;
    }
    QProcess child;
    child.start(childProgram(), {QStringLiteral("raise-segv"), dumps, QStringLiteral("-")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QStringList own;
    for (const QString &name : QDir(dumps).entryList(QDir::Files)) {
        // A name from the prepared list must still hold the other program's text; whatever is not
        // in the list can only have come from the child.
        if (!others.contains(name))
            own << name;
        else
            QCOMPARE(readAll(dumps + QLatin1Char('/') + name), QStringLiteral("another program's dump\n"));
    }
    QCOMPARE(own.size(), 1);
    QVERIFY2(
        QRegularExpression(QStringLiteral("^crashdump_\\d{8}_\\d{6}-2\\.dmp$")).match(own.first()).hasMatch(),
        qPrintable(own.first()));
    // The last six characters are "-2.dmp". Cutting them from crashdump_20250314_081502-2.dmp and
    // adding ".dmp" gives the plain name, which must be one of those taken: the number was used
    // because the second was occupied.
    QVERIFY(others.contains(own.first().left(own.first().size() - 6) + QStringLiteral(".dmp")));
    QVERIFY(readAll(dumps + QLatin1Char('/') + own.first())
                .startsWith(QStringLiteral("Crash dump of crashchild\n")));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// meta-object code has to be included after it.
LUMERA_TEST_MAIN_CORE(TestCrashHandler)
#include "tst_crashhandler.moc"

// The program as separate processes: however it is started it starts once,
// as itself, with its arguments and its heap's huge pages; a second start
// hands its file to the running one on its display and ends (in another
// session it opens its own window), a crashed owner never blocks the next
// start, a crashing main window leaves a dump and recovery copies, so does a
// program ended by a signal.
#include "core/checkeddatafile.h"
#include "core/globalenv.h"
#include "core/lastprojectsitem.h"
#include "platform/sharedmemory.h"
#include "platform/singleinstancesegment.h"
#include "platform/systemreason.h"
#include "tests/app/recentprojects.h"
#include "tests/app/sessionmanagerpeer.h"
#include "tests/support/projectformat.h"
#include "tests/support/sessiondisplay.h"
#include "tests/support/testenvironment.h"
#include "tests/support/virtualscreen.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumera;
using lumera::test::SessionDisplay;
using lumera::test::SessionManager;
using lumera::test::VirtualScreen;
using lumera::test::withFormat;

namespace {

// The data folder of the programs this test starts: they are new processes,
// whose environment puts it below XDG_DATA_HOME.
QString childDataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/kybdata_hmi/");
}

QString program(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// A project made by the program's editor.
bool makeProject(const QString &path)
{
    QProcess maker;
    maker.start(program(QStringLiteral("projectmaker")), {path, QStringLiteral("RZV-196R")});
    return maker.waitForFinished(60000) && maker.exitStatus() == QProcess::NormalExit &&
           maker.exitCode() == 0;
}

// A path of exactly `length` characters to a project file below `base`.
QString pathOfLength(const QString &base, int length, const QString &tag)
{
    const QString tail = QLatin1Char('/') + tag + QStringLiteral(".zpr");
    const int folder = length - base.size() - 1 - tail.size();
    if (folder < 1)
        return QString();
    return base + QLatin1Char('/') + QString(folder, QLatin1Char('d')) + tail;
}

// The running program, started the way a user starts it.
class Program
{
public:
    // The main window's debug line about each project handed over is what
    // nextOpened() reads: its category is switched on for this program. A
    // program given a display runs in that desktop session (with its own data
    // folder when one is given); without one it runs in the test's.
    explicit Program(const QString &display = QString(), const QString &dataHome = QString())
        : cl_vDisplay(display)
    {
        cl_oProcess.setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lumera.app.debug=true"));
        if (!display.isNull())
            environment = SessionDisplay::inEnvironment(environment, display);
        if (!dataHome.isEmpty())
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        cl_oProcess.setProcessEnvironment(environment);
    }
    ~Program() { kill(); }

    // `readOnly`: folders the program finds read-only, as a read-only
    // mount would be (bound over themselves in a mount namespace of the
    // program's own; the rest of the machine sees them as they are).
    bool start(const QStringList &arguments = {}, const QStringList &readOnly = {})
    {
        if (readOnly.isEmpty()) {
            cl_oProcess.start(program(QStringLiteral("LumeraDesk")), arguments);
        } else {
            QString script;
            for (int i = 1; i <= readOnly.size(); ++i)
                script += QStringLiteral("mount --bind \"$%1\" \"$%1\" && mount -o remount,bind,ro \"$%1\" "
                                         "\"$%1\" && ")
                              .arg(i);
            script += QStringLiteral("shift %1 && exec \"$@\"").arg(readOnly.size());
            cl_oProcess.start(QStringLiteral("unshare"),
                              QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                          QStringLiteral("private"), QStringLiteral("sh"),
                                          QStringLiteral("-c"), script, QStringLiteral("sh")}
                                  << readOnly << program(QStringLiteral("LumeraDesk")) << arguments);
        }
        cl_vStartFailure.clear();
        if (!cl_oProcess.waitForStarted(30000)) {
            cl_vStartFailure = QStringLiteral("not started: ") + cl_oProcess.errorString();
            return false;
        }
        // Ready once it owns the single-instance segment of its display. A
        // busy machine may take long to start it: the wait counts time, with
        // room to spare, and ends at once when the program ends.
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            if (ownsSegment() && cl_oProcess.state() == QProcess::Running)
                return true;
            if (cl_oProcess.state() != QProcess::Running) {
                cl_vErrors += QString::fromUtf8(cl_oProcess.readAllStandardError());
                cl_vStartFailure =
                    QStringLiteral("ended (status %1, code %2) before it owned its segment: %3")
                        .arg(int(cl_oProcess.exitStatus()))
                        .arg(cl_oProcess.exitCode())
                        .arg(cl_vErrors.right(2000));
                return false;
            }
            cl_oProcess.waitForFinished(50);
        }
        cl_vErrors += QString::fromUtf8(cl_oProcess.readAllStandardError());
        cl_vStartFailure = QStringLiteral("running without its segment after 120 s: ") +
                           cl_vErrors.right(2000) + QStringLiteral(" | where its threads wait: ") +
                           threadsWaiting();
        return false;
    }

    // What each thread of the running program waits in (kernel wait
    // channel and system call), for a start that does not get ready.
    QString threadsWaiting() const
    {
        QStringList threads;
        const QString task = QStringLiteral("/proc/%1/task").arg(cl_oProcess.processId());
        for (const QString &id : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const auto read = [&](const char *what) {
                QFile file(task + QLatin1Char('/') + id + QLatin1Char('/') + QLatin1String(what));
                return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(200)).trimmed()
                                                      : QString();
            };
            threads << QStringLiteral("%1 %2 [%3]")
                           .arg(read("comm"), read("wchan"), read("syscall").section(QLatin1Char(' '), 0, 0));
        }
        return threads.join(QStringLiteral("; "));
    }

    // Why the last start() said false, for the test's message.
    QString startFailure() const { return cl_vStartFailure; }

    // The next path the program reports it opened from a hand-over.
    QString nextOpened()
    {
        for (;;) {
            while (cl_oProcess.canReadLine()) {
                // "lumera.app: sharedopen:<path>": the category names itself.
                const QString line = QString::fromUtf8(cl_oProcess.readLine()).trimmed();
                const QLatin1String mark("lumera.app: sharedopen:");
                if (line.startsWith(mark))
                    return line.mid(mark.size());
            }
            cl_oProcess.setReadChannel(QProcess::StandardError);
            if (cl_oProcess.state() != QProcess::Running || !cl_oProcess.waitForReadyRead(60000))
                return QStringLiteral("<ended>");
        }
    }

    bool running() const { return cl_oProcess.state() == QProcess::Running; }

    // Whether the program writes `text` on its error output (where its
    // warnings go) before it ends or falls silent for a minute.
    bool says(const QString &text)
    {
        for (;;) {
            cl_vErrors += QString::fromUtf8(cl_oProcess.readAllStandardError());
            if (cl_vErrors.contains(text))
                return true;
            if (cl_oProcess.state() != QProcess::Running)
                return false;
            cl_oProcess.setReadChannel(QProcess::StandardError);
            if (!cl_oProcess.waitForReadyRead(60000))
                return false;
        }
    }
    QString errors() const { return cl_vErrors; }

    // A variable of the program's environment.
    void setVariable(const QString &name, const QString &value)
    {
        QProcessEnvironment environment = cl_oProcess.processEnvironment();
        environment.insert(name, value);
        cl_oProcess.setProcessEnvironment(environment);
    }

    // Draws on the X server of its display (the tests' own programs run
    // off screen).
    void onScreen()
    {
        QProcessEnvironment environment = cl_oProcess.processEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        cl_oProcess.setProcessEnvironment(environment);
    }

    // Waits for the program to end by itself; its exit code, or -1 when it
    // did not end normally.
    int ended()
    {
        if (!cl_oProcess.waitForFinished(120000) || cl_oProcess.exitStatus() != QProcess::NormalExit)
            return -1;
        return cl_oProcess.exitCode();
    }

    // Whether a program holds the single-instance segment of this program's display.
    bool ownsSegment() const
    {
        if (cl_vDisplay.isNull())
            return SingleInstanceSegment().isRunning();
        SessionDisplay display(cl_vDisplay.toLocal8Bit());
        return SingleInstanceSegment().isRunning();
    }

    qint64 id() const { return cl_oProcess.processId(); }

    void killHard()
    {
        if (running()) {
            ::kill(pid_t(cl_oProcess.processId()), SIGKILL);
            cl_oProcess.waitForFinished(30000);
        }
    }

    void kill()
    {
        if (running()) {
            cl_oProcess.terminate();
            if (!cl_oProcess.waitForFinished(30000))
                killHard();
        }
    }

private:
    QProcess cl_oProcess;
    QString cl_vDisplay;
    QString cl_vErrors;
    QString cl_vStartFailure;
};

// A second start of the program; its exit code, or -1 when it did not end
// normally. A start given a display runs in that desktop session.
int secondStart(const QStringList &arguments, const QString &folder = QString(),
                const QString &display = QString())
{
    QProcess second;
    if (!folder.isEmpty())
        second.setWorkingDirectory(folder);
    if (!display.isNull())
        second.setProcessEnvironment(
            SessionDisplay::inEnvironment(QProcessEnvironment::systemEnvironment(), display));
    second.start(program(QStringLiteral("LumeraDesk")), arguments);
    if (!second.waitForFinished(60000) || second.exitStatus() != QProcess::NormalExit)
        return -1;
    return second.exitCode();
}

// What the segment holds without taking it: empty for nothing or "bos".
QString waitingHandOver()
{
    SharedMemory peek;
    if (!peek.cl_fAttach(SingleInstanceSegment::defaultKey(), SingleInstanceSegment::cl_vSize,
                         SharedMemory::Open::ExistingOnly, SharedMemory::Scope::Session))
        return QStringLiteral("<no segment>");
    const QByteArray block(reinterpret_cast<const char *>(peek.cl_fData()), SingleInstanceSegment::cl_vSize);
    const QString text = SingleInstanceSegment::deserialise(block);
    return SingleInstanceSegment::isHandOver(text) ? text : QString();
}

// The recent list of the programs started with the data folder below
// `dataHome` (the test's own by default).
QStringList recentPaths(const QString &dataHome = QString())
{
    const QString folder = dataHome.isEmpty() ? childDataFolder() : dataHome + QStringLiteral("/kybdata_hmi/");
    return test::recentProjectPaths(folder + QStringLiteral("PLCData/"));
}

// The recent list, once it holds `path` (the program writes it as it opens a project).
QStringList recentPathsWith(const QString &path, const QString &dataHome = QString())
{
    QStringList paths;
    for (int i = 0; i < 600 && !paths.contains(path); ++i) {
        QThread::msleep(50);
        paths = recentPaths(dataHome);
    }
    return paths;
}

// The kernel's transparent huge page mode: "always", "madvise" or "never",
// or empty when the kernel does not say.
QByteArray hugePageMode()
{
    QFile file(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray line = file.readLine();
    const int open = line.indexOf('[');
    const int close = line.indexOf(']', open + 1);
    return open < 0 || close < 0 ? QByteArray() : line.mid(open + 1, close - open - 1);
}

// The share of a process's anonymous memory that lies in areas advised for
// huge pages (the "hg" flag of its memory map), in percent; -1 when unknown.
int hugePageAdvisedShare(qint64 id)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(id));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    qint64 all = 0, advised = 0, area = 0;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.startsWith("Anonymous:")) {
            area = line.mid(10).trimmed().split(' ').value(0).toLongLong();
            all += area;
        } else if (line.startsWith("VmFlags:") && line.split(' ').contains("hg")) {
            advised += area;
        }
    }
    return all > 0 ? int(advised * 100 / all) : -1;
}

QByteArray procFile(qint64 id, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(id).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The pages of a project and the number of objects on each, as the
// program's editor reads it ("<page> <count>" a line), or empty.
QStringList objectsOn(const QString &project)
{
    QProcess reader;
    reader.start(program(QStringLiteral("projectmaker")), {QStringLiteral("--objects"), project});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The temporary files of killed saves and copies in a folder.
QStringList temporariesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".lumera-save-*.tmp")}, QDir::Files | QDir::Hidden);
}

// The objects on the one page of a project's copy, read as the program reads
// a copy beside its project (in a folder of its own); -1 when it cannot be.
int objectsOfCopy(const QByteArray &copy, const QString &folder, const QByteArray &project)
{
    if (!QDir().mkpath(folder) || !writeBytes(folder + QStringLiteral("/Kontrol.zpr"), project) ||
        !writeBytes(folder + QStringLiteral("/Kontrol.zpr.recovery"), copy))
        return -1;
    const QStringList objects = objectsOn(folder + QStringLiteral("/Kontrol.zpr.recovery"));
    return objects.size() == 1 ? objects.first().section(QLatin1Char(' '), 1).toInt() : -1;
}

// The main window of the program running as `id` on the screen; empty
// until it shows.
QString mainWindowOf(const VirtualScreen &screen, qint64 id)
{
    const QString found =
        screen
            .xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(id), QStringLiteral("--name"),
                      QStringLiteral("^Lumera ver ")})
            .trimmed();
    return found.contains(QLatin1Char('\n')) ? QString() : found;
}

// The user clicks into the page of the project in front (the middle of the
// window's left half lies on it).
bool clickIntoPage(const VirtualScreen &screen, const QString &window)
{
    int width = -1, height = -1;
    for (const QString &line :
         screen.xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
             .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("WIDTH=")))
            width = line.mid(6).toInt();
        if (line.startsWith(QLatin1String("HEIGHT=")))
            height = line.mid(7).toInt();
    }
    return width > 0 && height > 0 &&
           !screen.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).isNull() &&
           !screen
                .xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                          QString::number(width * 3 / 10), QString::number(height / 2),
                          QStringLiteral("click"), QStringLiteral("1")})
                .isNull();
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsOnceAsItself_data();
    void startsOnceAsItself();
    void handOver_data();
    void handOver();
    void handOverStaysOnItsDisplay();
    void crashedOwnerDoesNotBlockTheNextStart();
    void crashingWindowLeavesDumpAndRecoveryCopies();
    void endedBySignalItLeavesRecoveryCopies_data();
    void endedBySignalItLeavesRecoveryCopies();
    void aSessionEndWithWorkInNoFileIsCalledOff_data();
    void aSessionEndWithWorkInNoFileIsCalledOff();
    void aCopyKilledBeforeItsNameIsOfferedAtTheNextStart();
    void cleanupTestCase();

private:
    QTemporaryDir cl_oProjects;
    Program cl_oFirst;
    QString cl_vMarker;
};

void TestProgram::initTestCase()
{
    QVERIFY(cl_oProjects.isValid());
    cl_vMarker = cl_oProjects.path() + QStringLiteral("/Marker/Marker.zpr");
    QVERIFY(makeProject(cl_vMarker));
    QVERIFY2(cl_oFirst.start(), qPrintable(cl_oFirst.startFailure()));
}

void TestProgram::startsOnceAsItself_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("tunables"); // the C library's settings it is given; "-" for none
    QTest::newRow("straight") << QStringLiteral("straight") << QStringLiteral("-");
    QTest::newRow("with the C library's settings")
        << QStringLiteral("straight") << QStringLiteral("glibc.malloc.arena_max=2");
    QTest::newRow("through the loader") << QStringLiteral("loader") << QStringLiteral("-");
    QTest::newRow("a set-group-id copy") << QStringLiteral("setgid") << QStringLiteral("-");
}

// However it is started, the program comes up once, as itself: under its own
// name (a program that starts itself again through /proc/self/exe is named
// "exe" from then on, in ps, pidof and killall), with the arguments and the
// environment it was given, and with its heap in areas advised for huge
// pages wherever the kernel hands them out on request, without a restart. A
// set-group-id copy runs under secure execution, where the C library drops
// its settings from the environment; through the loader /proc/self/exe is
// the loader. Each start gets a single-instance segment of its own, beside
// the program the other tests share.
void TestProgram::startsOnceAsItself()
{
    QFETCH(QString, how);
    QFETCH(QString, tunables);
    QString path = program(QStringLiteral("LumeraDesk"));
    QTemporaryDir copyFolder;
    if (how == QStringLiteral("setgid")) {
        // Secure execution: the effective group differs from the real one.
        QVERIFY(copyFolder.isValid());
        const QString copy = copyFolder.path() + QStringLiteral("/LumeraDesk");
        QVERIFY(QFile::copy(path, copy));
        if (::chown(QFile::encodeName(copy).constData(), uid_t(-1), gid_t(65534)) != 0 ||
            ::chmod(QFile::encodeName(copy).constData(), 02755) != 0 || ::getgid() == 65534)
            QSKIP("no copy of the program can run under another group here");
        path = copy;
    }
    QStringList arguments{cl_vMarker};
    QString command = path;
    if (how == QStringLiteral("loader")) {
        command = QStringLiteral("/lib64/ld-linux-x86-64.so.2");
        if (!QFileInfo::exists(command))
            QSKIP("no dynamic loader at the usual place");
        arguments.prepend(path);
    }
    static int starts = 0;
    const QString suffix = qEnvironmentVariable("LUMERA_SHM_SUFFIX") + QStringLiteral("-start") +
                           QString::number(++starts);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMERA_SHM_SUFFIX"), suffix);
    environment.remove(QStringLiteral("GLIBC_TUNABLES"));
    if (tunables != QStringLiteral("-"))
        environment.insert(QStringLiteral("GLIBC_TUNABLES"), tunables);

    QProcess started;
    started.setProcessEnvironment(environment);
    started.setStandardOutputFile(QProcess::nullDevice());
    started.setStandardErrorFile(QProcess::nullDevice());
    started.start(command, arguments);
    QVERIFY(started.waitForStarted(30000));
    const qint64 id = started.processId();
    const QByteArray ownSuffix = qgetenv("LUMERA_SHM_SUFFIX");
    qputenv("LUMERA_SHM_SUFFIX", suffix.toUtf8());
    bool up = false;
    for (int i = 0; i < 600 && !up && started.state() == QProcess::Running; ++i) {
        up = SingleInstanceSegment().isRunning();
        if (!up)
            started.waitForFinished(50);
    }
    qputenv("LUMERA_SHM_SUFFIX", ownSuffix);
    const QByteArray name = procFile(id, "comm").trimmed();
    const QList<QByteArray> commandLine = procFile(id, "cmdline").split('\0');
    const QList<QByteArray> environ = procFile(id, "environ").split('\0');
    const int advised = hugePageAdvisedShare(id);
    started.terminate();
    if (!started.waitForFinished(30000)) {
        started.kill();
        started.waitForFinished(30000);
    }

    QVERIFY2(up, qPrintable(QStringLiteral("not up; named %1").arg(QString::fromUtf8(name))));
    if (how == QStringLiteral("loader"))
        QVERIFY2(name.startsWith("ld-linux"), name.constData());
    else
        QCOMPARE(name, QByteArray("LumeraDesk"));
    QStringList given{command};
    given << arguments;
    QStringList seen;
    for (const QByteArray &argument : commandLine.mid(0, commandLine.size() - 1))
        seen << QString::fromLocal8Bit(argument);
    QCOMPARE(seen, given);
    QByteArrayList tunablesSeen;
    for (const QByteArray &variable : environ) {
        if (variable.startsWith("GLIBC_TUNABLES="))
            tunablesSeen << variable.mid(15);
    }
    QCOMPARE(tunablesSeen, tunables == QStringLiteral("-") ? QByteArrayList()
                                                             : QByteArrayList{tunables.toUtf8()});
#ifdef LUMERA_PROGRAM_HEAP_JEMALLOC
    const QByteArray mode = hugePageMode();
    if (mode == "madvise" || mode == "always")
        QVERIFY2(advised >= 50, qPrintable(QStringLiteral("%1% of the heap advised").arg(advised)));
#else
    Q_UNUSED(advised)
#endif
}

void TestProgram::handOver_data()
{
    QTest::addColumn<QString>("argument"); // "" for none
    QTest::addColumn<QString>("folder");   // where the second start runs
    QTest::addColumn<QString>("opened");   // what the first opens; "" for nothing
    const QString base = cl_oProjects.path();
    const QString fits = pathOfLength(base, 254, QStringLiteral("F"));
    const QString tooLong = pathOfLength(base, 255, QStringLiteral("L"));
    QVERIFY(!fits.isEmpty() && !tooLong.isEmpty());
    QTest::newRow("a project path") << base + "/Pump/Pump.zpr" << QString() << base + "/Pump/Pump.zpr";
    QTest::newRow("254 characters") << fits << QString() << fits;
    QTest::newRow("255 characters: dropped") << tooLong << QString() << QString();
    QTest::newRow("no argument") << QString() << QString() << QString();
    QTest::newRow("relative to the second start") << "Tank.zpr" << base + "/Tank" << base + "/Tank/Tank.zpr";
}

void TestProgram::handOver()
{
    QFETCH(QString, argument);
    QFETCH(QString, folder);
    QFETCH(QString, opened);
    QVERIFY(cl_oFirst.running());
    const QString project = opened.isEmpty() ? argument : opened;
    if (!project.isEmpty())
        QVERIFY(makeProject(project));
    QCOMPARE(secondStart(argument.isEmpty() ? QStringList() : QStringList{argument}, folder), 0);
    if (!opened.isEmpty()) {
        QCOMPARE(cl_oFirst.nextOpened(), opened);
    } else {
        // Nothing waits in the segment...
        QCOMPARE(waitingHandOver(), QString());
    }
    // ...and a marker handed over now is the next thing opened.
    QCOMPARE(secondStart({cl_vMarker}), 0);
    QCOMPARE(cl_oFirst.nextOpened(), cl_vMarker);
    QVERIFY(cl_oFirst.running());
}

// Two desktop sessions of one user: a program on display :57, and a start on
// :58 with a data folder of its own. The start on :57.0 (the same display)
// hands its project over and ends; the start on :58 opens its own window with
// its project, and the program on :57 is handed nothing.
void TestProgram::handOverStaysOnItsDisplay()
{
    QTemporaryDir otherSession;
    QVERIFY(otherSession.isValid());
    const QString here = cl_oProjects.path() + QStringLiteral("/Here/Here.zpr");
    const QString there = cl_oProjects.path() + QStringLiteral("/There/There.zpr");
    QVERIFY(makeProject(here));
    QVERIFY(makeProject(there));

    Program onThisDisplay(QStringLiteral(":57"));
    QVERIFY2(onThisDisplay.start(), qPrintable(onThisDisplay.startFailure()));
    QCOMPARE(secondStart({here}, QString(), QStringLiteral(":57.0")), 0);
    QCOMPARE(onThisDisplay.nextOpened(), here);

    Program onAnotherDisplay(QStringLiteral(":58"), otherSession.path());
    QVERIFY2(onAnotherDisplay.start({there}),
             qPrintable(onAnotherDisplay.startFailure())); // it stays, owning the segment of its own display
    const QStringList openedThere = recentPathsWith(there, otherSession.path());
    QVERIFY2(openedThere.contains(there), qPrintable(openedThere.join(QLatin1Char(';'))));
    QVERIFY(onAnotherDisplay.running());

    // The program on :57 still waits for its own session's hand-overs: the
    // next thing it opens is the marker handed to it now, not the other project.
    QCOMPARE(secondStart({cl_vMarker}, QString(), QStringLiteral(":57")), 0);
    QCOMPARE(onThisDisplay.nextOpened(), cl_vMarker);
    QVERIFY(!recentPaths().contains(there));
    onAnotherDisplay.kill();
    onThisDisplay.kill();
}

void TestProgram::crashedOwnerDoesNotBlockTheNextStart()
{
    cl_oFirst.killHard();
    QVERIFY(!cl_oFirst.running());
    Program next;
    QVERIFY2(next.start(),
             qPrintable(next.startFailure())); // becomes the owner instead of handing over and ending
    const QString project = cl_oProjects.path() + QStringLiteral("/After/After.zpr");
    QVERIFY(makeProject(project));
    QCOMPARE(secondStart({project}), 0);
    QCOMPARE(next.nextOpened(), project);
    // What the two instances opened reached the recent list; the dropped path never did.
    const QStringList recent = recentPathsWith(project);
    next.kill();
    QVERIFY(recent.contains(project));
    QVERIFY(recent.contains(pathOfLength(cl_oProjects.path(), 254, QStringLiteral("F"))));
    QVERIFY(!recent.contains(pathOfLength(cl_oProjects.path(), 255, QStringLiteral("L"))));
}

void TestProgram::crashingWindowLeavesDumpAndRecoveryCopies()
{
    const QString changed = cl_oProjects.path() + QStringLiteral("/Changed/Changed.zpr");
    const QString clean = cl_oProjects.path() + QStringLiteral("/Clean/Clean.zpr");
    const QString dumps = childDataFolder() + QStringLiteral("Dumps");
    QDir(dumps).removeRecursively();

    QProcess child;
    child.start(program(QStringLiteral("crashingwindow")), {changed, clean});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, qPrintable(QString::number(child.exitCode())));
    QVERIFY2(child.readAllStandardOutput().contains("crashing"),
             "the window did not get as far as the crash");

    const QStringList files = QDir(dumps).entryList({QStringLiteral("crashdump_*.dmp")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^crashdump_\\d{8}_\\d{6}\\.dmp$"))
                .match(files.first())
                .hasMatch());
    QFile dump(dumps + QLatin1Char('/') + files.first());
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QByteArray text = dump.readAll();
    QVERIFY(text.contains("\nsignal 11 SIGSEGV"));
    QVERIFY(text.endsWith("recovery: finished\n"));

    QVERIFY(QFileInfo::exists(changed + QStringLiteral(".recovery")));
    QVERIFY(_cl_checkedDataFile::cl_fVerify(changed + QStringLiteral(".recovery")));
    QVERIFY(!QFileInfo::exists(clean + QStringLiteral(".recovery")));
}

void TestProgram::endedBySignalItLeavesRecoveryCopies_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM: logout, shutdown") << int(SIGTERM);
    QTest::newRow("SIGHUP: the terminal or session went away") << int(SIGHUP);
    QTest::newRow("SIGINT: Ctrl+C in its terminal") << int(SIGINT);
    QTest::newRow("the desktop session's end (no signal)") << 0;
}

// The program on a screen with three projects, each opened its own way: its
// file given at start, one handed over whose recovery copy lay beside it
// (the offer's default button opens the copy), an older version's backup
// handed over; the first two stay behind the third. The user clicks into
// each one's main page as it comes and types "na": a contact. The session
// ends (the signal a logout, a shutdown, a closed terminal or Ctrl+C sends;
// or the desktop's session manager asks every program of the session to
// save itself for the logout): the program writes each project's recovery
// copy, with the contact, and ends (after a signal) or goes on until the
// session ends it; the projects themselves are as they were, and the copy a
// project was opened from is replaced by the newer one. Started again with
// the project, it offers that copy, and the copy is what opens.
void TestProgram::endedBySignalItLeavesRecoveryCopies()
{
    QFETCH(int, signal);
    if (!VirtualScreen::available())
        QSKIP("needs Xvfb and xdotool (scripts/install-deps.sh installs them)");
    const QString base = cl_oProjects.path() + QStringLiteral("/Oturum%1/").arg(signal);
    const QString project = base + QStringLiteral("Oturum.zpr");
    const QString recovered = base + QStringLiteral("Kurtarilan.zpr");
    const QString older = base + QStringLiteral("Eski_bck11.zpr");
    // Three copies of one project made by the program's editor: one as it
    // is, one with the recovery copy an earlier run left, one of an older
    // format.
    QVERIFY(QDir().mkpath(base));
    const QByteArray made = fileBytes(cl_vMarker);
    QVERIFY(!made.isEmpty());
    QVERIFY(writeBytes(project, made));
    QVERIFY(writeBytes(recovered, made));
    QVERIFY(writeBytes(recovered + QStringLiteral(".recovery"), made));
    QVERIFY(writeBytes(older, withFormat(made, 11)));
    const QStringList objects = objectsOn(cl_vMarker);
    QCOMPARE(objects.size(), 1);
    const QByteArray recoveredProject = fileBytes(recovered);
    const QStringList tabs{project, recovered + QStringLiteral(".recovery"), older};
    QList<QByteArray> saved;
    for (const QString &tab : tabs)
        saved << fileBytes(tab);
    QTemporaryDir session;
    VirtualScreen screen;
    QVERIFY(screen.start());

    SessionManager desktop;
    QString desktopAddress;
    if (signal == 0) {
        desktopAddress = desktop.start();
        QVERIFY(!desktopAddress.isEmpty());
    }

    Program first(screen.display(), session.path());
    first.onScreen();
    if (signal == 0)
        first.setVariable(QStringLiteral("SESSION_MANAGER"), desktopAddress);
    QVERIFY2(first.start({project}), qPrintable(first.startFailure()));
    QVERIFY(recentPathsWith(project, session.path()).contains(project)); // its tab is open
    const QString client = signal == 0 ? desktop.nextLine(QStringLiteral("registered ")).mid(11) : QString();
    QVERIFY(signal != 0 || !client.isEmpty());
    // The main window (the favourites palette floats beside it).
    const QStringList shown = screen.windowsOf(first.id(), 1);
    QVERIFY(!shown.isEmpty());
    const QString window =
        screen
            .xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(first.id()), QStringLiteral("--name"),
                      QStringLiteral("^Lumera ver ")})
            .trimmed();
    QVERIFY(!window.isEmpty() && !window.contains(QLatin1Char('\n')));
    const QStringList geometry =
        screen.xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto value = [&geometry](const QString &name) {
        for (const QString &line : geometry)
            if (line.startsWith(name + QLatin1Char('=')))
                return line.mid(name.size() + 1).toInt();
        return -1;
    };
    QVERIFY(value(QStringLiteral("WIDTH")) > 0 && value(QStringLiteral("HEIGHT")) > 0);
    // "Farklı kaydet" of the project in front, when it shows.
    const auto saveAsWindow = [&]() {
        return screen
            .xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(first.id()), QStringLiteral("--name"),
                      QStringLiteral("^Farkl.* kaydet$")})
            .trimmed();
    };
    // A click into the page in front (the middle of the window's left half
    // lies on it), then the two letters of a normally open contact, then
    // "Farklı kaydet" (Ctrl+Shift+S): its window shows once the keys before
    // it are handled.
    const auto addContact = [&]() {
        QVERIFY(!screen.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).isNull());
        QVERIFY(!screen
                     .xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                               QString::number(value(QStringLiteral("WIDTH")) * 3 / 10),
                               QString::number(value(QStringLiteral("HEIGHT")) / 2), QStringLiteral("click"),
                               QStringLiteral("1")})
                     .isNull());
        QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("n"), QStringLiteral("a")}).isNull());
        QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+s")}).isNull());
        QString dialog = saveAsWindow();
        for (int i = 0; i < 1200 && dialog.isEmpty(); ++i) {
            QThread::msleep(50);
            dialog = saveAsWindow();
        }
        QVERIFY(!dialog.isEmpty());
    };
    // Escape closes it again (a first one may only close the list of names
    // its field offers).
    const auto closeDialog = [&]() {
        for (int press = 0; press < 10 && !saveAsWindow().isEmpty(); ++press) {
            const QString dialog = saveAsWindow();
            if (!dialog.isEmpty() && !dialog.contains(QLatin1Char('\n')))
                screen.xdotool({QStringLiteral("windowfocus"), dialog});
            QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}).isNull());
            for (int i = 0; i < 100 && !saveAsWindow().isEmpty(); ++i)
                QThread::msleep(50);
        }
        QVERIFY(saveAsWindow().isEmpty());
    };
    // The user answers the recovery offer with its default button.
    const auto answerOffer = [&]() {
        const QString offer =
            screen
                .xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), QStringLiteral("^Kurtarma Dosyası Bulundu$")})
                .trimmed();
        QVERIFY(!offer.isEmpty());
        QVERIFY(!screen.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), offer}).isNull());
        QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull());
    };

    addContact();
    if (QTest::currentTestFailed())
        return;
    closeDialog();
    // A second start hands the next project over: the offer of its copy.
    QCOMPARE(secondStart({recovered}, QString(), screen.display()), 0);
    answerOffer();
    // Opened from its copy, the project is listed as itself.
    QVERIFY(recentPathsWith(recovered, session.path()).contains(recovered));
    addContact();
    if (QTest::currentTestFailed())
        return;
    closeDialog();
    QCOMPARE(secondStart({older}, QString(), screen.display()), 0);
    QVERIFY(recentPathsWith(older, session.path()).contains(older));
    // The session ends while "Farklı kaydet" of the last is open.
    addContact();
    if (QTest::currentTestFailed())
        return;
    if (signal == 0) {
        // The logout asks the program to save itself; it says it has, goes on
        // until the session is over, and is then ended as a session ends
        // what is left of it.
        desktop.tell("end");
        QCOMPARE(desktop.nextLine(QStringLiteral("saved ")), QStringLiteral("saved ") + client);
        QVERIFY(first.running());
        first.killHard();
    } else {
        QVERIFY(::kill(pid_t(first.id()), signal) == 0);
        QCOMPARE(first.ended(), 128 + signal);
    }

    for (int t = 0; t < tabs.size(); ++t) {
        const QString copy = t == 1 ? tabs.at(t) : tabs.at(t) + QStringLiteral(".recovery");
        if (t != 1)
            QCOMPARE(fileBytes(tabs.at(t)), saved.at(t));
        QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
        QVERIFY(_cl_checkedDataFile::cl_fVerify(copy));
        const QStringList after = objectsOn(copy);
        QCOMPARE(after.size(), 1);
        const QString page = objects.first().section(QLatin1Char(' '), 0, 0);
        QCOMPARE(after.first().section(QLatin1Char(' '), 0, 0), page);
        QCOMPARE(after.first().section(QLatin1Char(' '), 1).toInt(),
                 objects.first().section(QLatin1Char(' '), 1).toInt() + 1);
    }
    QCOMPARE(fileBytes(recovered), recoveredProject);

    // Started again with the project whose copy it was opened from: the
    // offer of that copy, now the newer one; its default button opens it.
    Program again(screen.display(), session.path());
    again.onScreen();
    QVERIFY2(again.start({recovered}), qPrintable(again.startFailure()));
    answerOffer();
    // The project, opened from that copy, is the newest of the recent list.
    QString newest;
    for (int i = 0; i < 600 && newest != recovered; ++i) {
        QThread::msleep(50);
        newest = recentPaths(session.path()).value(recentPaths(session.path()).size() - 1);
    }
    QCOMPARE(newest, recovered);
    again.kill();
}

void TestProgram::aSessionEndWithWorkInNoFileIsCalledOff_data()
{
    QTest::addColumn<QByteArray>("end");   // the session manager's command
    QTest::addColumn<QString>("answer");   // the key the user gives the question; empty: none comes
    QTest::addColumn<QString>("expected"); // what the session manager hears
    QTest::newRow("no question allowed: called off") << QByteArray("end") << QString() << "not saved";
    QTest::newRow("asked, the session kept")
        << QByteArray("end-ask") << QStringLiteral("Escape") << "not saved";
    QTest::newRow("asked, the work let go") << QByteArray("end-ask") << QStringLiteral("alt+k") << "saved";
}

// A project recovered from its copy holds work its file does not. Its
// folder and the data folder's "Recovery" take no file (read-only), and the
// desktop session ends: no copy can be written anywhere. The session is
// not told the program saved: its end is called off, the warning names the
// project and why, and the program goes on. Where the session lets the
// program ask, the user is asked first: keeping the session calls its end
// off, letting the work go lets it end.
void TestProgram::aSessionEndWithWorkInNoFileIsCalledOff()
{
    QFETCH(QByteArray, end);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    if (!VirtualScreen::available())
        QSKIP("needs Xvfb and xdotool (scripts/install-deps.sh installs them)");
    QTemporaryDir session;
    const QString folder = cl_oProjects.path() + QStringLiteral("/Kapali") + QString::fromLatin1(end) +
                           answer + QLatin1Char('/');
    const QString project = folder + QStringLiteral("Kapali.zpr");
    const QString copy = project + QStringLiteral(".recovery");
    const QString recovery = session.path() + QStringLiteral("/kybdata_hmi/Recovery");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(recovery));
    const QByteArray made = fileBytes(cl_vMarker);
    QVERIFY(writeBytes(project, made));
    QVERIFY(writeBytes(copy, made));
    VirtualScreen screen;
    QVERIFY(screen.start());
    SessionManager desktop;
    const QString address = desktop.start();
    QVERIFY(!address.isEmpty());

    Program first(screen.display(), session.path());
    first.onScreen();
    first.setVariable(QStringLiteral("SESSION_MANAGER"), address);
    // The copy opened itself: the project opens from it, recovered.
    QVERIFY2(first.start({copy}, {folder, recovery}), qPrintable(first.startFailure()));
    const QString client = desktop.nextLine(QStringLiteral("registered ")).mid(11);
    QVERIFY(!client.isEmpty());
    QVERIFY(recentPathsWith(project, session.path()).contains(project));

    desktop.tell(end);
    if (!answer.isEmpty()) {
        // The question, on the screen, answered with the key given.
        const auto find = [&screen, &first] {
            return screen
                .xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(first.id()), QStringLiteral("--name"),
                          QStringLiteral("^Oturum kapan.*yor$")})
                .trimmed();
        };
        QString question;
        QTRY_VERIFY2_WITH_TIMEOUT(!(question = find()).isEmpty(), qPrintable(first.errors()), 60000);
        QVERIFY2(!question.contains(QLatin1Char('\n')), qPrintable(question));
        QVERIFY(
            !screen.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question}).isNull());
        QVERIFY(!screen.xdotool({QStringLiteral("key"), answer}).isNull());
    }
    QCOMPARE(desktop.nextSave(), expected + QLatin1Char(' ') + client);
    QVERIFY(first.running());
    if (expected == QStringLiteral("not saved")) {
        // Told at the warning level, with the project and the reason.
        QVERIFY2(first.says(QStringLiteral("Oturumun kapanması durduruldu")), qPrintable(first.errors()));
        QVERIFY2(
            first.says(QDir::toNativeSeparators(project) + QStringLiteral(": kurtarma dosyası yazılamadı")),
            qPrintable(first.errors()));
        QVERIFY2(first.says(SystemReason::cl_fText(EROFS)), qPrintable(first.errors()));
    }
    QCOMPARE(fileBytes(project), made);
    QCOMPARE(fileBytes(copy), made);
    QVERIFY(QDir(recovery).isEmpty());
    first.kill();
}

// The program on a screen with "Pompa"; the user adds a contact. The logout
// sends SIGTERM, and the kill that follows it lands as the recovery copy's
// file is whole but not yet renamed (killatcopyrename stands in for that
// moment): the work lies whole, under the copy's temporary name only, newer
// than every file. Started again with the project, the program offers it in
// the copies window; its default button recovers it, and Ctrl+S puts the
// contact into the project's file, nothing left behind.
void TestProgram::aCopyKilledBeforeItsNameIsOfferedAtTheNextStart()
{
    if (!VirtualScreen::available())
        QSKIP("needs Xvfb and xdotool (scripts/install-deps.sh installs them)");
    const QString base = cl_oProjects.path() + QStringLiteral("/Kill");
    const QString project = base + QStringLiteral("/Pompa.zpr");
    QVERIFY(QDir().mkpath(base));
    const QByteArray made = fileBytes(cl_vMarker);
    QVERIFY(writeBytes(project, made));
    const QStringList objects = objectsOn(project);
    QCOMPARE(objects.size(), 1);
    const int before = objects.first().section(QLatin1Char(' '), 1).toInt();
    QTemporaryDir session;
    VirtualScreen screen;
    QVERIFY(screen.start());

    {
        Program first(screen.display(), session.path());
        first.onScreen();
        first.setVariable(QStringLiteral("LD_PRELOAD"), QStringLiteral(LUMERA_KILL_AT_COPY_RENAME));
        // A program built with AddressSanitizer lets the stand-in come first.
        first.setVariable(QStringLiteral("ASAN_OPTIONS"),
                          qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
        QVERIFY2(first.start({project}), qPrintable(first.startFailure()));
        QVERIFY(recentPathsWith(project, session.path()).contains(project));
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(!(window = mainWindowOf(screen, first.id())).isEmpty(), 60000);
        // The two letters of a normally open contact.
        QVERIFY(clickIntoPage(screen, window));
        QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("n"), QStringLiteral("a")}).isNull());
        // The keys are handled once the program answers the next one: its
        // "Farklı kaydet" window shows, and Escape closes it again.
        QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+s")}).isNull());
        const auto saveAs = [&] {
            return screen
                .xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(first.id()), QStringLiteral("--name"),
                          QStringLiteral("^Farkl.* kaydet$")})
                .trimmed();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!saveAs().isEmpty(), 60000);
        for (int press = 0; press < 10 && !saveAs().isEmpty(); ++press) {
            screen.xdotool({QStringLiteral("windowfocus"), saveAs().section(QLatin1Char('\n'), 0, 0)});
            QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}).isNull());
            (void)QTest::qWaitFor([&] { return saveAs().isEmpty(); }, 5000);
        }
        QVERIFY(saveAs().isEmpty());

        QVERIFY(::kill(pid_t(first.id()), SIGTERM) == 0);
        QCOMPARE(first.ended(), -1); // killed, not ended by itself
    }
    const QStringList left = temporariesIn(base);
    QCOMPARE(left.size(), 1);
    const QString temporary = base + QLatin1Char('/') + left.first();
    QVERIFY(_cl_checkedDataFile::cl_fVerify(temporary));
    QVERIFY(!QFileInfo::exists(project + QStringLiteral(".recovery")));
    QCOMPARE(fileBytes(project), made);
    QCOMPARE(objectsOfCopy(fileBytes(temporary), cl_oProjects.path() + QStringLiteral("/Kontrol"), made),
             before + 1);

    Program again(screen.display(), session.path());
    again.onScreen();
    QVERIFY2(again.start({project}), qPrintable(again.startFailure()));
    // The copies window, as the user sees it; its default button recovers.
    const auto copiesWindow = [&] {
        return screen
            .xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(again.id()), QStringLiteral("--name"),
                      QStringLiteral("^Kurtarma Dosyas")})
            .trimmed();
    };
    QString offer;
    QTRY_VERIFY_WITH_TIMEOUT(!(offer = copiesWindow()).isEmpty(), 60000);
    QVERIFY2(!offer.contains(QLatin1Char('\n')), qPrintable(offer));
    QCOMPARE(temporariesIn(base), QStringList());
    QVERIFY(_cl_checkedDataFile::cl_fVerify(project + QStringLiteral(".recovery")));
    QVERIFY(!screen.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), offer}).isNull());
    QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("Return")}).isNull());
    QVERIFY(recentPathsWith(project, session.path()).contains(project));
    QString window;
    QTRY_VERIFY_WITH_TIMEOUT(!(window = mainWindowOf(screen, again.id())).isEmpty(), 60000);
    QVERIFY(clickIntoPage(screen, window));
    QVERIFY(!screen.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")}).isNull());
    // Saved: the contact is in the project's file, and the copy is gone.
    QTRY_VERIFY_WITH_TIMEOUT(
        fileBytes(project) != made && !QFileInfo::exists(project + QStringLiteral(".recovery")), 60000);
    const QStringList after = objectsOn(project);
    QCOMPARE(after.size(), 1);
    QCOMPARE(after.first().section(QLatin1Char(' '), 1).toInt(), before + 1);
    QCOMPARE(temporariesIn(base), QStringList());
    again.kill();
}

void TestProgram::cleanupTestCase()
{
    cl_oFirst.kill();
}

LUMERA_TEST_MAIN_CORE(TestProgram)
#include "tst_program.moc"

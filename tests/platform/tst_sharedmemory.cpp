// The shared-memory layer: the names it forms (per user, and per desktop
// session for what belongs to one display), two users of one name meeting on
// the same bytes (also a plain C program using the name function, as the PC
// simulator does), owner-only access and the per-test suffix.
#include "platform/sharedmemory.h"
#include "platform/shmname.h"
#include "tests/support/sessiondisplay.h"
#include "tests/support/testenvironment.h"

#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

using namespace lumera;
using lumera::test::SessionDisplay;

namespace {

// The C++ escape stands for a single backslash in the mapping name. A backslash is replaced by an
// underscore in the system name, as the first row of formsNames_data shows.
const QString kSimulatorMemory = QStringLiteral("Tgrzd\\DTY_IFA_CAJVL");

// The helper program is looked up beside the test binary, so both have to be built into the same
// directory.
QString peer()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/shm_peer");
}

// Runs the C stand-in of the simulator; its output, or "exit N" on failure.
QString runPeer(const QStringList &arguments)
{
    // A local process: if the wait below gives up, its destructor kills a peer that is still
    // running.
    QProcess process;
    // The peer gets the mapping name and the size first and the command after them, so callers
    // pass only the command, its offset and, for a write, the value.
    process.start(peer(), QStringList{kSimulatorMemory, QStringLiteral("30720")} + arguments);
    if (!process.waitForFinished(10000))
        return QStringLiteral("timeout");
    // Failures come back as text, so a caller compares one string and a mismatch shows the exit
    // code in the test log.
    if (process.exitCode() != 0)
        return QStringLiteral("exit %1").arg(process.exitCode());
    // Trimming drops the line end. A command that prints nothing gives an empty string, which
    // compares equal to QString().
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The slots attach real shared memory under the test's own suffix. Those that succeed in attaching
// remove the name at their end, since two of them use the simulator's name and should not meet
// each other's bytes.
class TestSharedMemory : public QObject
{
    Q_OBJECT

private slots:
    void formsNames_data()
    {
        QTest::addColumn<QString>("mapping");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QString>("expected"); // after "/lumera.<uid>."
        QTest::newRow("simulator memory") << kSimulatorMemory << QByteArray() << "Tgrzd_DTY_IFA_CAJVL";
        QTest::newRow("with a suffix") << kSimulatorMemory << QByteArray("t42") << "Tgrzd_DTY_IFA_CAJVL.t42";
        // Slashes and dots inside either part become underscores, so the dot that joins the suffix
        // stays a separator: "../x" turns into "___x" and is appended after ".".
        QTest::newRow("slashes and dots") << "a/b.c" << QByteArray("../x") << "a_b_c.___x";
        // The letter takes two bytes in UTF-8 and each is replaced by itself, hence two
        // underscores for one character.
        QTest::newRow("not ASCII") << "ş" << QByteArray() << "__";
        // An empty expectation stands for a refused name: 300 characters give no name at all, not
        // a shortened one that could collide with another.
        QTest::newRow("too long") << QString(300, QLatin1Char('a')) << QByteArray() << QString();
    }

    void formsNames()
    {
        QFETCH(QString, mapping);
        QFETCH(QByteArray, suffix);
        QFETCH(QString, expected);
        // The slot changes the process-wide suffix that the other slots rely on, so it keeps the
        // old value to put back.
        const QByteArray saved = qgetenv(LUMERA_SHM_SUFFIX_VARIABLE);
        qputenv(LUMERA_SHM_SUFFIX_VARIABLE, suffix);
        const QString name = SharedMemory::cl_fSystemName(mapping);
        // Restored before the first check, because a failing QVERIFY or QCOMPARE returns from the
        // slot at once and would leave the row's suffix in force.
        qputenv(LUMERA_SHM_SUFFIX_VARIABLE, saved);
        // For a refused mapping the whole name must be empty, without even the "/lumera.<uid>."
        // head.
        if (expected.isEmpty())
            QVERIFY(name.isEmpty());
        else
            QCOMPARE(name, QStringLiteral("/lumera.%1.").arg(getuid()) + expected);
    }

    // A session's name carries its display: the X display without its screen
    // number, or the Wayland display, which goes first; the user's names (the
    // simulator memory, which generated C names) never do.
    void sessionNames_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QString>("expected"); // after "/lumera.<uid>.<mapping>", before the suffix
        // The display part is joined with a dot and its colon replaced, so ":0" becomes "._0".
        QTest::newRow("X display") << QByteArray(":0") << QByteArray() << "._0";
        QTest::newRow("its first screen is the same display") << QByteArray(":0.0") << QByteArray() << "._0";
        QTest::newRow("another screen is the same display") << QByteArray(":0.1") << QByteArray() << "._0";
        QTest::newRow("another display") << QByteArray(":1") << QByteArray() << "._1";
        // Only the ".0" after the display number is dropped; the host stays in the name, and its
        // colon becomes an underscore.
        QTest::newRow("a remote display with its screen")
            << QByteArray("localhost:10.0") << QByteArray() << ".localhost_10";
        // The part after the dot is dropped only when it is a number. Here "a" is not, so it stays
        // and the dot becomes an underscore.
        QTest::newRow("not a screen number") << QByteArray(":0.a") << QByteArray() << "._0_a";
        QTest::newRow("Wayland first") << QByteArray(":0") << QByteArray("wayland-0") << ".wayland-0";
        // The screen rule does not apply to Wayland: the final ".0" is kept as "_0". Slashes are
        // replaced, while hyphens pass unchanged.
        QTest::newRow("Wayland display as a path")
            << QByteArray() << QByteArray("/run/user/7/wayland-1.0") << "._run_user_7_wayland-1_0";
        // With neither display set, the session's name has no extra part and equals the user's
        // name.
        QTest::newRow("no display") << QByteArray() << QByteArray() << "";
    }

    void sessionNames()
    {
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, wayland);
        QFETCH(QString, expected);
        const QString suffix = QLatin1Char('.') + qEnvironmentVariable(LUMERA_SHM_SUFFIX_VARIABLE);
        const QString head = QStringLiteral("/lumera.%1.segment").arg(getuid());
        QString session;
        QString user;
        {
            // Both names are formed while this object lives and compared after it has gone, so a
            // failing check cannot return with the row's display still in place.
            SessionDisplay display(x, wayland);
            session = SharedMemory::cl_fSystemName(QStringLiteral("segment"), SharedMemory::Scope::Session);
            // Without a scope argument the name is the user's, which must be the same for every
            // row whatever the display.
            user = SharedMemory::cl_fSystemName(QStringLiteral("segment"));
        }
        QCOMPARE(session, head + expected + suffix);
        QCOMPARE(user, head + suffix);
    }

    void testsRunUnderTheirOwnSuffix()
    {
        const QByteArray suffix = qgetenv(LUMERA_SHM_SUFFIX_VARIABLE);
        // An empty suffix would let the tests work on the same names as programs started without
        // one.
        QVERIFY(!suffix.isEmpty());
        QVERIFY(SharedMemory::cl_fSystemName(kSimulatorMemory)
                    .endsWith(QLatin1Char('.') + QString::fromLatin1(suffix)));
    }

    void twoUsersShareTheBytes()
    {
        SharedMemory first;
        QVERIFY2(first.cl_fAttach(kSimulatorMemory, 30720), qPrintable(first.cl_fError()));
        QCOMPARE(first.cl_fSize(), 30720);
        // Index 30719 is the last of the 30720 bytes, so this also reads at the very end of the
        // mapping.
        QCOMPARE(int(first.cl_fData()[30719]), 0); // made zero-filled
        SharedMemory second;
        QVERIFY(second.cl_fAttach(kSimulatorMemory, 30720));
        // Two different addresses prove that there are two mappings; otherwise the comparison
        // below would only read back the same pointer.
        QVERIFY(first.cl_fData() != second.cl_fData());
        first.cl_fData()[100] = 0x5a;
        QCOMPARE(int(second.cl_fData()[100]), 0x5a);

        // The simulator's side, in plain C through the same name function.
        QCOMPARE(runPeer({QStringLiteral("read"), QStringLiteral("100")}), QStringLiteral("90"));
        // A successful write prints nothing, so an empty answer means success; a failure would
        // read "exit N" or "timeout".
        QCOMPARE(runPeer({QStringLiteral("write"), QStringLiteral("30719"), QStringLiteral("7")}), QString());
        QCOMPARE(int(first.cl_fData()[30719]), 7);
        // Removal goes by name and has to succeed while both objects are still attached.
        QVERIFY(SharedMemory::cl_fRemove(kSimulatorMemory));
    }

    void onlyTheOwnerMayUseIt()
    {
        SharedMemory memory;
        QVERIFY(memory.cl_fAttach(QStringLiteral("eigen"), 64));
        struct stat info = {};
        // The system name starts with a slash, so it can be appended directly to the directory
        // where Linux shows POSIX shared memory as files.
        const QByteArray path = "/dev/shm" + SharedMemory::cl_fSystemName(QStringLiteral("eigen")).toLatin1();
        QCOMPARE(stat(path.constData(), &info), 0);
        // The mask strips the file type bits and leaves the permissions: read and write for the
        // owner, nothing for group and others.
        QCOMPARE(int(info.st_mode & 0777), 0600);
        QCOMPARE(info.st_uid, geteuid());
        QVERIFY(SharedMemory::cl_fRemove(QStringLiteral("eigen")));
    }

    void anotherSuffixIsAnotherMemory()
    {
        SharedMemory mine;
        QVERIFY(mine.cl_fAttach(kSimulatorMemory, 30720));
        // The peer looks at this same offset, so if it reached this memory it would print 9 and
        // exit normally instead of failing.
        mine.cl_fData()[5] = 9;
        QProcess process;
        // The changed suffix goes only into the child's environment, and this process keeps its
        // own. Starting from the system environment leaves the child everything else it needs to
        // run.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral(LUMERA_SHM_SUFFIX_VARIABLE), QStringLiteral("andere"));
        process.setProcessEnvironment(environment);
        process.start(
            peer(), {kSimulatorMemory, QStringLiteral("30720"), QStringLiteral("read"), QStringLiteral("5")});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 2); // nothing by that name
        QVERIFY(SharedMemory::cl_fRemove(kSimulatorMemory));
    }

    void refusesWhatCannotBeMapped()
    {
        SharedMemory memory;
        // The same length that formsNames shows to give an empty name; attaching must then fail
        // with an error text.
        QVERIFY(!memory.cl_fAttach(QString(300, QLatin1Char('x')), 64));
        QVERIFY(!memory.cl_fError().isEmpty());
        QVERIFY(!memory.cl_fAttach(QStringLiteral("leer"), 0));
        // Checked after both refusals: a failed attach must leave no pointer behind that a caller
        // could use.
        QVERIFY(!memory.cl_fData());
    }
};

// The test class is declared in this source file and not in a header, so the generated moc code
// has to be included below it.
LUMERA_TEST_MAIN_CORE(TestSharedMemory)
#include "tst_sharedmemory.moc"

// The heap's huge pages: reading the kernel's mode, adding the setting to the
// C library's tunables without overriding a decided one, and a program that
// restarts itself once in place, keeping its arguments.
#include "platform/hugepageheap.h"

#include <QProcess>
#include <QtTest>

using namespace lumera;

class TestHugePageHeap : public QObject
{
    Q_OBJECT

private slots:
    void selectedMode_data();
    void selectedMode();
    void tunables_data();
    void tunables();
    void programRestartsOnceInPlace_data();
    void programRestartsOnceInPlace();
};

// The kernel lists all its modes on one line and puts the selected one in brackets. Rows come with
// and without the final newline, and without a complete pair of brackets the answer is empty.
void TestHugePageHeap::selectedMode_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("on request") << QByteArray("always [madvise] never\n") << QByteArray("madvise");
    QTest::newRow("always") << QByteArray("[always] madvise never\n") << QByteArray("always");
    QTest::newRow("never") << QByteArray("always madvise [never]") << QByteArray("never");
    QTest::newRow("nothing selected") << QByteArray("always madvise never") << QByteArray();
    // An opening bracket alone must not make the rest of the line the mode.
    QTest::newRow("unclosed") << QByteArray("always [madvise never") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestHugePageHeap::selectedMode()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, mode);
    QCOMPARE(HugePageHeap::cl_fSelectedMode(line), mode);
}

// The variable is a list of name=value entries joined by colons. An empty result means that the
// list already decides about huge pages and is to be left alone, whichever value it gives.
void TestHugePageHeap::tunables_data()
{
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("none") << QByteArray() << QByteArray("glibc.malloc.hugetlb=1");
    QTest::newRow("others kept") << QByteArray("glibc.malloc.arena_max=2")
                                 << QByteArray("glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1");
    // A user's 0 counts as a decision just as 1 or 2 does, so nothing is added that would overrule
    // it.
    QTest::newRow("switched off") << QByteArray("glibc.malloc.hugetlb=0") << QByteArray();
    QTest::newRow("decided among others")
        << QByteArray("glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2") << QByteArray();
    // hugetlbx starts with the same letters as hugetlb. Only the whole name up to the equals sign
    // may count as a match, or this entry would wrongly pass for a decision.
    QTest::newRow("a longer name is another tunable")
        << QByteArray("glibc.malloc.hugetlbx=0") << QByteArray("glibc.malloc.hugetlbx=0:glibc.malloc.hugetlb=1");
}

void TestHugePageHeap::tunables()
{
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, result);
    QCOMPARE(HugePageHeap::cl_fTunablesWithHugePages(current), result);
}

void TestHugePageHeap::programRestartsOnceInPlace_data()
{
    QTest::addColumn<QString>("given"); // the tunables the program is started with; "-" for none
    QTest::addColumn<QString>("expected"); // when a restart helps
    QTest::newRow("nothing decided") << QStringLiteral("-") << QStringLiteral("glibc.malloc.hugetlb=1");
    QTest::newRow("other tunables") << QStringLiteral("glibc.malloc.arena_max=4")
                                    << QStringLiteral("glibc.malloc.arena_max=4:glibc.malloc.hugetlb=1");
    QTest::newRow("switched off") << QStringLiteral("glibc.malloc.hugetlb=0")
                                  << QStringLiteral("glibc.malloc.hugetlb=0");
}

// The C library reads its tunables when a program starts, so a setting added later takes effect
// only through a restart. The child prints its process id, its tunables and its arguments, which
// shows what the restarted program sees.
void TestHugePageHeap::programRestartsOnceInPlace()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test's own environment could already carry this variable and settle the matter, so it is
    // removed before the row's value goes in.
    environment.remove(QStringLiteral("GLIBC_TUNABLES"));
    if (given != QStringLiteral("-"))
        environment.insert(QStringLiteral("GLIBC_TUNABLES"), given);
    QProcess child;
    child.setProcessEnvironment(environment);
    // One argument contains a blank and the other looks like an option; both have to come through
    // the restart unsplit and in order.
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/hugepagechild"),
                {QStringLiteral("a file.zpr"), QStringLiteral("--x")});
    QVERIFY(child.waitForStarted(30000));
    // Taken before the wait for the end, after which QProcess no longer gives the id.
    const qint64 id = child.processId();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5); // id, tunables, two arguments, and the last newline
    // The same process all along: a restart replaces the program in place.
    QCOMPARE(lines.at(0).toLongLong(), id);
    // On a machine where a restart would bring nothing, the child must show the variable just as
    // it was given, or "(none)" when it was not set.
    if (!HugePageHeap::cl_fRestartHelps())
        expected = given == QStringLiteral("-") ? QStringLiteral("(none)") : given;
    // The exact comparison also catches a second restart that adds the setting again, which would
    // show as a doubled entry.
    QCOMPARE(lines.at(1), expected);
    QCOMPARE(lines.mid(2, 2), (QStringList{QStringLiteral("a file.zpr"), QStringLiteral("--x")}));
}

// A main function with a core application but no window system; applicationDirPath() above depends
// on that object.
QTEST_GUILESS_MAIN(TestHugePageHeap)
#include "tst_hugepageheap.moc"

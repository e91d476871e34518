// The USB console's lines: a reply cut anywhere into chunks is handed on
// whole; a line without a line end is kept only up to a bound far beyond
// any reply, then dropped up to its end (with a log line), and a reply that
// was awaited meanwhile fails as damaged; input of any length costs work in
// proportion to its length.
#include "link/linklog.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "tests/support/boundedchild.h"
#include "tests/support/testenvironment.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTimer>

using namespace lumera;

namespace {

constexpr int kBound = PLCComm::cl_cLongestSerialLine;

// The chunks of a hostile input file: its first byte chooses the medium,
// the rest is cut at every 0xFF byte.
QList<QByteArray> fixtureChunks()
{
    QFile file(test::fixturePath(QStringLiteral("link/serial-line-without-end.bin")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().mid(1).split('\xff');
}

QList<QByteArray> cut(const QByteArray &bytes, int size)
{
    QList<QByteArray> chunks;
    for (int i = 0; i < bytes.size(); i += size)
        chunks << bytes.mid(i, size);
    return chunks;
}

// A USB console link that is not connected anywhere; the lines it hands on
// are collected.
struct SerialLink
{
    SerialLink() : link(1, nullptr, 25, 23, QString())
    {
        QObject::connect(&link, &PLCComm::PLCTCPResponce,
                         [this](const QByteArray &) { lines << link.cl_vReplyText; });
    }
    // Feeds the chunks; the largest pending line seen on the way.
    int feed(const QList<QByteArray> &chunks)
    {
        int largest = 0;
        for (const QByteArray &chunk : chunks) {
            link.cl_fSerialBytesArrived(chunk);
            largest = qMax(largest, link.cl_fPendingSerialLineSize());
        }
        return largest;
    }
    PLCComm link;
    QStringList lines;
};

} // namespace

class TestSerialLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { LinkSettings::cl_fSetTimeScale(0.1); }
    void linesOfAnyCut_data();
    void linesOfAnyCut();
    void awaitedReplyFailsAsDamaged();
    void workFollowsTheInputsLength_data();
    void workFollowsTheInputsLength();
};

void TestSerialLines::initTestCase()
{
    // The line about dropped input is off unless switched on.
    QVERIFY(!cl_vLinkInputLog().isDebugEnabled());
    QLoggingCategory::setFilterRules(QStringLiteral("lumera.link.input.debug=true"));
}

void TestSerialLines::linesOfAnyCut_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("dropped"); // a line was dropped (the log says so)

    QTest::newRow("two lines in one chunk") << QList<QByteArray>{"Firmware: 520\r\nName: Kazan\r\n"}
                                            << QStringList{"Firmware: 520\r\n", "Name: Kazan\r\n"} << false;
    QTest::newRow("cut inside the line end") << QList<QByteArray>{"Firmware: 520\r", "\nName: Ka", "zan\r\n"}
                                             << QStringList{"Firmware: 520\r\n", "Name: Kazan\r\n"} << false;
    QTest::newRow("one character a chunk")
        << cut("rdmem 2a00 0100 OK\r\nok\r\n", 1) << QStringList{"rdmem 2a00 0100 OK\r\n", "ok\r\n"} << false;
    QTest::newRow("a line as long as the bound, its line end included")
        << cut(QByteArray(kBound - 2, 'x') + "\r\nok\r\n", 100)
        << QStringList{QString(kBound - 2, QLatin1Char('x')) + "\r\n", "ok\r\n"} << false;
    QTest::newRow("one character beyond the bound")
        << cut(QByteArray(kBound + 1, 'x') + "yyyy\r\nok\r\n", 100) << QStringList{"ok\r\n"} << true;
    QTest::newRow("dropped line ends inside its line end")
        << (cut(QByteArray(kBound + 50, 'x'), 1000) + QList<QByteArray>{"yy\r", "\nok\r\n"})
        << QStringList{"ok\r\n"} << true;
    QTest::newRow("dropped line ends with a carriage return alone")
        << (cut(QByteArray(kBound + 50, 'x'), 1000) + QList<QByteArray>{"yy\r", "zz\r\n", "ok\r\n"})
        << QStringList{"ok\r\n"} << true;
    QTest::newRow("a whole line before the long one is handed on")
        << QList<QByteArray>{"ok\r\n" + QByteArray(kBound + 10, 'x'), "\r\nnext\r\n"}
        << QStringList{"ok\r\n", "next\r\n"} << true;
    QTest::newRow("hostile file: 60 KB in 50-byte chunks, no line end")
        << fixtureChunks() << QStringList{} << true;
}

void TestSerialLines::linesOfAnyCut()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);
    QFETCH(bool, dropped);
    QVERIFY(!chunks.isEmpty());
    if (dropped)
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("serial line longer than \\d+ characters")));
    SerialLink serial;
    const int largest = serial.feed(chunks);
    QCOMPARE(serial.lines, lines);
    // What waits for a line end never grows much beyond the bound: one chunk.
    int largestChunk = 0;
    for (const QByteArray &chunk : chunks)
        largestChunk = qMax(largestChunk, chunk.size());
    QVERIFY2(largest <= kBound + largestChunk, qPrintable(QString::number(largest)));
    QCOMPARE(serial.link.cl_fPendingSerialLineSize(), 0);
}

// A command waits for its reply; a line beyond the bound comes instead. The
// wait ends at once as failed (no reply text, the time-out flag set) without
// the reply's time-out running out, so no late reply is owed; the rest of
// the long line is dropped and the next command gets its own reply.
void TestSerialLines::awaitedReplyFailsAsDamaged()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("serial line longer than")));
    SerialLink serial;
    serial.link.cl_vWaitMs = 600000; // a time-out that would stop the test if it ran out
    QTimer::singleShot(0, &serial.link, [&] { serial.feed(cut(QByteArray(kBound + 100, 'A'), 512)); });
    const QString reply = serial.link.cl_fCommand(QStringLiteral("info\r\n"));
    QVERIFY(reply.isEmpty());
    QVERIFY(serial.link.cl_vTimedOut);
    QVERIFY(!serial.link.cl_fLateReplyOwed());
    QVERIFY(serial.lines.isEmpty());

    QTimer::singleShot(0, &serial.link, [&] { serial.feed({"AAAA\r\nFirmware: 520\r\n"}); });
    QCOMPARE(serial.link.cl_fCommand(QStringLiteral("info\r\n")), QStringLiteral("Firmware: 520\r\n"));
    QVERIFY(!serial.link.cl_vTimedOut);
}

void TestSerialLines::workFollowsTheInputsLength_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    // The hostile file sixteen times over (about 1 MB in 19,200 chunks): a
    // scan of the whole pending line at every chunk took minutes of
    // processor time for this; a scan of each character once takes
    // milliseconds.
    QList<QByteArray> repeated;
    for (int i = 0; i < 16; ++i)
        repeated += fixtureChunks();
    QTest::newRow("hostile file sixteen times") << repeated;
    QTest::newRow("1 MB in 64-byte chunks") << cut(QByteArray(1 << 20, 'A'), 64);
    // Many short lines in one large chunk.
    QByteArray many;
    for (int i = 0; i < 100000; ++i)
        many += "ok\r\n";
    QTest::newRow("100,000 lines in one chunk") << QList<QByteArray>{many};
}

void TestSerialLines::workFollowsTheInputsLength()
{
    QFETCH(QList<QByteArray>, chunks);
    QVERIFY(chunks.size() > 0);
    // The work takes milliseconds (about two seconds under the sanitizers,
    // which unwind the whole stack at every allocation); a scan of the whole
    // pending line at every chunk needed minutes for a megabyte. A minute of
    // processor time tells the two apart on the slowest machine: a child
    // that needs more is stopped and the case fails.
    const test::BoundedChildResult result = test::cl_fRunBounded(
        [&] {
            QLoggingCategory::setFilterRules(QStringLiteral("lumera.link.input.debug=false"));
            SerialLink serial;
            const int largest = serial.feed(chunks);
            return QByteArray::number(serial.lines.size()) + ' ' + QByteArray::number(largest);
        },
        512, 60);
    QVERIFY2(result.cl_vFinished, qPrintable(result.cl_fHowItEnded()));
}

LUMERA_TEST_MAIN_CORE(TestSerialLines)
#include "tst_seriallines.moc"

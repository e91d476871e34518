// Console replies on every medium against the simulated controller (TCP on
// 127.0.0.60, a pseudo-terminal, and a broker on 127.0.0.61): a reply that
// comes after its command timed out is never taken for the next command's,
// the serial command and its line gap, reading a reply, lines cut across two
// reads, raw sends, a wrong serial password, and an unanswered poll query on
// each medium.

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <vector>

using namespace lumera;
using lumera::test::BrokerPeer;
using lumera::test::SimctlPeer;

namespace {
const QString tcpAddress = QStringLiteral("127.0.0.60");
const QString brokerAddress = QStringLiteral("127.0.0.61");
const QString mac = QStringLiteral("12:34:56:78:9a:60");
} // namespace

class TestConsoleReplies : public QObject
{
    Q_OBJECT

private slots:
    void init() { LinkSettings::cl_fSetTimeScale(0.1); }
    void cleanup();

    void lateReplyIsNotTheNextCommandsReply_data();
    void lateReplyIsNotTheNextCommandsReply();
    void serialCommandCollectsLinesUntilTheGap_data();
    void serialCommandCollectsLinesUntilTheGap();
    void readingTheNextReply();
    void rawSends();
    void wrongSerialPassword();
    void unansweredPollOnEveryMedium_data();
    void unansweredPollOnEveryMedium();
    void inputThatNeverFallsQuietHoldsNothingBackForGood();

private:
    // Starts the peers of a medium ("tcp", "serial" or "remote") and logs a
    // console link in to them.
    bool startConsole(const QString &medium, const QString &password = QStringLiteral("1234"));

    QScopedPointer<BrokerPeer> cl_oBroker;
    QScopedPointer<SimctlPeer> cl_oPeer;
    QScopedPointer<PLCComm> cl_oLink;
};

void TestConsoleReplies::cleanup()
{
    cl_oLink.reset();
    cl_oPeer.reset();
    cl_oBroker.reset();
    LinkSettings::cl_fSetTimeScale(1.0);
}

bool TestConsoleReplies::startConsole(const QString &medium, const QString &password)
{
    if (medium == QLatin1String("tcp")) {
        cl_oPeer.reset(new SimctlPeer({QStringLiteral("--address"), tcpAddress}));
        if (!cl_oPeer->cl_fStart())
            return false;
        cl_oLink.reset(new PLCComm(0, nullptr, 25, 23, QString()));
        cl_oLink->cl_vAddress = tcpAddress;
    } else if (medium == QLatin1String("serial")) {
        cl_oPeer.reset(new SimctlPeer({QStringLiteral("--no-tcp"), QStringLiteral("--pty")}));
        if (!cl_oPeer->cl_fStart())
            return false;
        cl_oLink.reset(new PLCComm(1, nullptr, 25, 0, QString()));
        cl_oLink->cl_vSerialPortName = cl_oPeer->cl_fPtyPath();
    } else {
        cl_oBroker.reset(new BrokerPeer(brokerAddress));
        if (!cl_oBroker->cl_fStart())
            return false;
        cl_oPeer.reset(new SimctlPeer({QStringLiteral("--no-tcp"), QStringLiteral("--broker"), brokerAddress,
                                       QStringLiteral("--mac"), mac}));
        if (!cl_oPeer->cl_fStart())
            return false;
        cl_oLink.reset(new PLCComm(2, nullptr, 25, 23, brokerAddress));
        cl_oLink->cl_vMac = mac;
        cl_oLink->cl_vClientIdSuffix = QStringLiteral("ABCD6060");
    }
    cl_oLink->cl_vPassword = password;
    // The network and remote consoles are logged in once the info they ask
    // for has come; the serial one when the password is accepted.
    QSignalSpy info(cl_oLink.data(), &PLCComm::cl_sPLCInfo);
    const bool asksInfo = medium != QLatin1String("serial");
    cl_oLink->cl_fOpen();
    return test::cl_fWaitUntil([&] {
               return cl_oLink->cl_vStatus == 4 || (cl_oLink->cl_vStatus == 7 && cl_oLink->cl_vLoggedIn &&
                                                    (!asksInfo || info.count() > 0));
           }) &&
           cl_oLink->cl_vStatus == 7;
}

void TestConsoleReplies::lateReplyIsNotTheNextCommandsReply_data()
{
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("fault"); // what keeps the first reply from coming in time
    for (const char *medium : {"tcp", "serial", "remote"}) {
        QTest::addRow("%s, reply comes during the next command", medium) << medium << "delay";
        QTest::addRow("%s, reply waits unread when the next command starts", medium) << medium << "late";
        QTest::addRow("%s, first command never answered", medium) << medium << "mute 1";
    }
}

// A command that timed out still owes its reply; when that reply comes, it
// is dropped, and the next command gets its own reply (or times out), never
// the earlier one with the time-out flag clear.
void TestConsoleReplies::lateReplyIsNotTheNextCommandsReply()
{
    QFETCH(QString, medium);
    QFETCH(QString, fault);
    QVERIFY(startConsole(medium));
    // A reply that comes comes 600 ms after its command: 400 ms after the
    // command's 200 ms time-out, and well inside the 3 s a late reply is
    // waited for, however slowly the machine runs (the time scale is 1 here).
    const bool replies = fault != QLatin1String("mute 1");
    if (replies)
        LinkSettings::cl_fSetTimeScale(1.0);
    cl_oPeer->cl_fControl(replies ? QStringLiteral("delay 600") : fault);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok ")).isEmpty());

    QCOMPARE(cl_oLink->cl_fCommand(QStringLiteral("chks\r\n"), replies ? 200 : 2000), QString());
    QVERIFY(cl_oLink->cl_vTimedOut);
    QVERIFY(cl_oLink->cl_fLateReplyOwed());
    if (fault == QLatin1String("late")) {
        // The late reply arrives while nothing reads the link: its bytes are
        // waited for without turning the event loop.
        QDeadlineTimer bound(20000);
        while (!cl_oLink->cl_fInputWaiting() && !bound.hasExpired())
            QThread::msleep(2);
        QVERIFY(cl_oLink->cl_fInputWaiting());
        QVERIFY(cl_oLink->cl_fLateReplyOwed());
    }
    if (fault == QLatin1String("mute 1")) {
        cl_oPeer->cl_fControl(QStringLiteral("mute 0"));
        QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
    }
    const QString reply = cl_oLink->cl_fCommand(QStringLiteral("ifconfig\r\n"));
    QVERIFY2(!reply.contains(QLatin1String("3000000001")), qPrintable(reply));
    QVERIFY(reply.startsWith(QLatin1String("IP 0x0501A8C0")));
    QVERIFY(!cl_oLink->cl_vTimedOut);
    QVERIFY(!cl_oLink->cl_fLateReplyOwed());
    // And the command after that is in step too.
    QCOMPARE(cl_oLink->cl_fCommand(QStringLiteral("chks\r\n")), QStringLiteral("> 3000000001\r\n"));
}

void TestConsoleReplies::serialCommandCollectsLinesUntilTheGap_data()
{
    QTest::addColumn<bool>("split");
    QTest::newRow("reply in one write") << false;
    QTest::newRow("reply cut across two reads") << true;
}

// The serial command gathers every line until no line came for the line gap;
// a line cut across two reads is joined, and no line is lost or broken.
void TestConsoleReplies::serialCommandCollectsLinesUntilTheGap()
{
    QFETCH(bool, split);
    // The line gap at its real length, well above the pause between the two
    // parts of a cut reply.
    LinkSettings::cl_fSetTimeScale(1.0);
    QVERIFY(startConsole(QStringLiteral("serial")));
    if (split) {
        cl_oPeer->cl_fControl(QStringLiteral("split 1"));
        QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok split")).isEmpty());
    }
    cl_oLink->cl_vRawMode = false;
    cl_oLink->cl_fSerialCommand(QStringLiteral("info\r\n"));
    QVERIFY(!cl_oLink->cl_vTimedOut);
    const QStringList lines = cl_oLink->cl_fSerialLines();
    const QStringList keys = {"Sysclock", "Firmware", "Loader",   "Revision",  "User App",
                              "Run Stat", "Name",     "WQD Stat", "PLC Model", "CPU Freq"};
    QCOMPARE(lines.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QVERIFY2(lines.at(i).startsWith(keys.at(i) + QStringLiteral(": ")), qPrintable(lines.at(i)));
        QCOMPARE(lines.at(i).indexOf(QLatin1String("\r\n")), lines.at(i).size() - 2);
    }
    QCOMPARE(lines.last(), QStringLiteral("CPU Freq: 168\r\n"));
    if (split)
        QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("split reply")).isEmpty());

    // No line within the gap: the command says it timed out.
    cl_oPeer->cl_fControl(QStringLiteral("mute 1"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
    cl_oLink->cl_fSerialCommand(QStringLiteral("chks\r\n"));
    QVERIFY(cl_oLink->cl_vTimedOut);
    QVERIFY(cl_oLink->cl_fSerialLines().isEmpty());
}

// Reading the next reply sends nothing: over the network console there is
// none to read; over the serial link it is the next line, and one that does
// not come is a time-out that leaves nothing owed.
void TestConsoleReplies::readingTheNextReply()
{
    {
        QVERIFY(startConsole(QStringLiteral("tcp")));
        QCOMPARE(cl_oLink->cl_fReadReply(60000), QString());
    }
    QVERIFY(startConsole(QStringLiteral("serial")));
    cl_oPeer->cl_fControl(QStringLiteral("split 1"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok split")).isEmpty());
    // The first read holds the first lines of the info and half of another;
    // the command returns with the first read, the rest is the next reply.
    const QString first = cl_oLink->cl_fCommand(QStringLiteral("info\r\n"));
    QVERIFY(first.endsWith(QLatin1String("\r\n")));
    const QString next = cl_oLink->cl_fReadReply();
    QVERIFY(!cl_oLink->cl_vTimedOut);
    QVERIFY(next.endsWith(QLatin1String("\r\n")));
    QVERIFY(next.contains(QLatin1Char(':')));
    QVERIFY(next != first);
    QCOMPARE(cl_oLink->cl_fReadReply(1000), QString());
    QVERIFY(cl_oLink->cl_vTimedOut);
    QVERIFY(!cl_oLink->cl_fLateReplyOwed());
    // (The info's closing prompt has no line end; it stays in front of the next line.)
    QVERIFY(cl_oLink->cl_fCommand(QStringLiteral("chks\r\n")).endsWith(QLatin1String("> 3000000001\r\n")));
}

// Raw sends write the bytes as they are: one returns at once and the reply
// arrives as a signal, the other waits for it. Only the network console has
// them.
void TestConsoleReplies::rawSends()
{
    QVERIFY(startConsole(QStringLiteral("tcp")));
    QSignalSpy replies(cl_oLink.data(), &PLCComm::PLCTCPResponce);
    QCOMPARE(cl_oLink->cl_fSendRaw("chks\r\n"), QString());
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("rx tcp chks")).isEmpty());
    QVERIFY(test::cl_fWaitUntil([&] { return replies.count() == 1; }));
    QCOMPARE(replies.at(0).at(0).toByteArray(), QByteArray("> 3000000001\r\n"));
    QCOMPARE(cl_oLink->cl_fSendRawWait("ifconfig\r\n").left(13), QStringLiteral("IP 0x0501A8C0"));
    QVERIFY(!cl_oLink->cl_vTimedOut);

    QVERIFY(startConsole(QStringLiteral("serial")));
    QCOMPARE(cl_oLink->cl_fSendRaw("chks\r\n"), QString());
    QCOMPARE(cl_oLink->cl_fSendRawWait("chks\r\n"), QString());
    QVERIFY(cl_oPeer->cl_fLinesStartingWith(QStringLiteral("rx serial chks")).isEmpty());
}

// A serial console that refuses the password: status 4, nothing logged in,
// and the controller heard the wrong password.
void TestConsoleReplies::wrongSerialPassword()
{
    QVERIFY(!startConsole(QStringLiteral("serial"), QStringLiteral("wrong")));
    QCOMPARE(int(cl_oLink->cl_vStatus), 4);
    QVERIFY(!cl_oLink->cl_vLoggedIn);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("login wrong serial")).isEmpty());
    QVERIFY(cl_oPeer->cl_fLinesStartingWith(QStringLiteral("login ok")).isEmpty());
}

void TestConsoleReplies::unansweredPollOnEveryMedium_data()
{
    QTest::addColumn<QString>("medium");
    QTest::newRow("network") << "tcp";
    QTest::newRow("serial") << "serial";
    QTest::newRow("remote") << "remote";
}

// A poll query the controller leaves unanswered marks its operand "?" on
// every medium, the link stays, and the next query brings the value.
void TestConsoleReplies::unansweredPollOnEveryMedium()
{
    QFETCH(QString, medium);
    // The poll's own time-outs at their real length: at a tenth of them a
    // reply through the broker on a busy machine came after its query had
    // timed out, was dropped as late, and three such ended the link.
    LinkSettings::cl_fSetTimeScale(1.0);
    if (medium == QLatin1String("remote")) {
        cl_oBroker.reset(new BrokerPeer(brokerAddress));
        QVERIFY(cl_oBroker->cl_fStart());
        cl_oPeer.reset(new SimctlPeer({QStringLiteral("--no-tcp"), QStringLiteral("--broker"), brokerAddress,
                                       QStringLiteral("--mac"), mac}));
    } else if (medium == QLatin1String("serial")) {
        cl_oPeer.reset(new SimctlPeer({QStringLiteral("--no-tcp"), QStringLiteral("--pty")}));
    } else {
        cl_oPeer.reset(new SimctlPeer({QStringLiteral("--address"), tcpAddress}));
    }
    QVERIFY(cl_oPeer->cl_fStart());
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 2a00"));
    cl_oPeer->cl_fControl(QStringLiteral("drop 1"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok drop")).isEmpty());

    std::vector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
    _cl_operandManager manager(slotArray.data());
    _cl_operandDataDeger *word = manager.cl_fGetOrCreateOperand(QStringLiteral("Seviye"));
    word->cl_vDataType = QStringLiteral("Word");
    word->cl_vHwOffset = 0x0100;
    word->cl_vSystemName = QStringLiteral("mem->QP[0]");

    _cl_DeviceObject device;
    device.cl_vPassword = QStringLiteral("1234");
    if (medium == QLatin1String("tcp")) {
        device.cl_vIp = tcpAddress;
    } else if (medium == QLatin1String("serial")) {
        device.cl_vLinkType = 3;
        device.cl_vPortText = cl_oPeer->cl_fPtyPath();
    } else {
        device.cl_vLinkType = 2;
        device.cl_vBrokerHost = brokerAddress;
        device.cl_vMac = mac;
    }
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(1); }));
    device.cl_vConnected = true;
    device.cl_oOperandManager = &manager;
    device.cl_vIOOffset = 32;
    device.cl_vQueryItemMax = 2;
    QSignalSpy online(&device, &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged);

    device.cl_fSetLink(true);
    word->cl_vLinkRequest = 1;
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("dropped rdmem")).isEmpty());
    QVERIFY(test::cl_fWaitUntil([&] { return word->cl_vLiveValue == QLatin1String("?"); }));
    QCOMPARE(word->cl_vLinkRequest, quint8(3));
    QVERIFY(device.cl_vLinkActive);
    word->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return word->cl_vLiveValue == QLatin1String("42"); }));
    QVERIFY(device.cl_vConnected);
    QCOMPARE(online.count(), 0);
    device.cl_fSetLink(false);
}

// A poll reply that made no sense leaves the console waiting for quiet,
// so that the query's own reply, if it still comes, is dropped. A line that
// never falls quiet is dropped for a while only: then it is read as what it
// is and the poll and the commands may go ahead.
void TestConsoleReplies::inputThatNeverFallsQuietHoldsNothingBackForGood()
{
    PLCComm link(0, nullptr, 25, 23, QString());
    QSignalSpy handedOn(&link, &PLCComm::PLCTCPResponce);
    const QByteArray noise("\x1b[?%#@ ~~ 0xZZ\r\n");
    link.cl_fWaitForQuiet();
    link.cl_fConsoleBytesArrived(noise);
    QVERIFY(link.cl_fExchangeBusy());
    QCOMPARE(handedOn.count(), 0);
    // Noise with no pause in it, far longer than any reply takes.
    QElapsedTimer clock;
    clock.start();
    while (link.cl_fExchangeBusy() && clock.elapsed() < LinkSettings::cl_fMs(30000)) {
        link.cl_fConsoleBytesArrived(noise);
        QCoreApplication::processEvents();
    }
    QVERIFY(!link.cl_fExchangeBusy());
    link.cl_fConsoleBytesArrived(noise);
    QVERIFY(handedOn.count() > 0);
}

LUMERA_TEST_MAIN(TestConsoleReplies)
#include "tst_consolereplies.moc"

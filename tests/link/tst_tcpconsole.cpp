// The network console against the simulated controller on 127.0.0.2: the
// login dialogue, time-outs, keep-alive, acknowledged packets on the data port,
// the device's connect events and its console commands.

#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QSignalSpy>
#include <QTimer>

using namespace lumera;
using lumera::test::SimctlPeer;

namespace {
// One address for both ends: the simulated controller listens on it, and links and devices dial
// it. It must stay the same on both sides or no test gets a connection.
const QString address = QStringLiteral("127.0.0.2");

// The extra options go after the address, so a test names only what differs from a plain
// controller, such as "--silent" or ports of its own.
QStringList peerArguments(const QStringList &extra = {})
{
    return QStringList{QStringLiteral("--address"), address} + extra;
}

// Builds a link that is set up but not opened, so a test can still change the wait or attach spies
// first. The caller owns the returned object and puts it in a QScopedPointer. It then either calls
// cl_fOpen and waits for a status, or calls cl_fConnectWait, which returns the final status. The
// default port is the console's; the download tests pass the data port instead.
PLCComm *consoleLink(const QString &password, quint16 port = 23)
{
    auto *link = new PLCComm(0, nullptr, 25, port, QString());
    link->cl_vAddress = address;
    link->cl_vPassword = password;
    return link;
}
} // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data fills the rows for
// the slot of the same name, and init and cleanup run around each row. Tests start a controller of
// their own, mostly on the same ports, so it must be gone when the test returns. It is a local
// declared before the links and devices, which therefore close first. Link status codes checked
// here: 7 logged in, 4 password refused, 8 timed out. The device's event codes are a separate
// numbering.
class TestTcpConsole : public QObject
{
    Q_OBJECT

private slots:
    // The scale is static and shared by the links of the whole process: at 0.1 a wait of 3000 ms
    // lasts 300 ms. Tests that need another scale set it again in their own body.
    void init() { LinkSettings::cl_fSetTimeScale(0.1); }
    // Runs after a failed test too, so a scale set inside a test does not leak into the next one.
    void cleanup() { LinkSettings::cl_fSetTimeScale(1.0); }

    void loginDialogue();
    void wrongPasswordDropsTheLink();
    void silenceTimesOut();
    void unansweredInfoTimesOut();
    void keepAliveOnlyWhenLoggedIn();
    void packetsOf512AreAcknowledged_data();
    void packetsOf512AreAcknowledged();
    void downloadCutByTheController_data();
    void downloadCutByTheController();
    void cancelledDownload();
    void pauseLetsEventsRun();
    void deviceConnectEvents();
    void deviceWrongPassword();
    void deviceSilence();
    void deviceOnOwnPort();
    void deviceCommands();
    void consoleLinesRefuseControlCharacters();
    void theServerSettingGoesOnlyAsAHostAndAPort_data();
    void theServerSettingGoesOnlyAsAHostAndAPort();
    void lostLinkIsReported_data();
    void lostLinkIsReported();
};

// The complete good login: the link answers the password prompt, asks for the info text by itself,
// and reports 7 at the end. The spies are attached before cl_fOpen so that the first status is not
// missed.
void TestTcpConsole::loginDialogue()
{
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    QScopedPointer<PLCComm> link(consoleLink(QStringLiteral("1234")));
    QSignalSpy status(link.data(), &PLCComm::PLCConnectionStatus);
    QSignalSpy replies(link.data(), &PLCComm::PLCTCPResponce);
    QSignalSpy info(link.data(), &PLCComm::cl_sPLCInfo);
    link->cl_fOpen();
    // cl_fOpen does not wait for the login, so the test runs events until the link's own status
    // says it is done.
    QVERIFY(test::cl_fWaitUntil([&] { return link->cl_vStatus == 7; }));
    // The whole list is compared, so a status reported twice or an extra one in between fails as
    // well.
    QCOMPARE(test::cl_fIntArguments(status), (QList<int>{2, 7}));
    QVERIFY(link->cl_vLoggedIn);
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp info")).isEmpty());
    QCOMPARE(info.count(), 1);
    QVERIFY(info.at(0).at(0).toString().contains(QLatin1String("Sysclock")));
    QVERIFY(info.at(0).at(0).toString().contains(QLatin1String("Revision")));
    // "Password accepted" sends the info request and is not handed on.
    for (const QList<QVariant> &call : replies)
        QVERIFY(!call.at(0).toByteArray().contains("Password accepted"));
    // An ordinary command on the same link hands back the controller's reply as it came, with
    // prompt and line end.
    QCOMPARE(link->cl_fCommand(QStringLiteral("chks\r\n")), QStringLiteral("> 3000000001\r\n"));
    QVERIFY(!link->cl_vTimedOut);
}

// A refused password ends in status 4 after the dialogue started with 2, the same first step as a
// good login.
void TestTcpConsole::wrongPasswordDropsTheLink()
{
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    QScopedPointer<PLCComm> link(consoleLink(QStringLiteral("wrong")));
    QSignalSpy status(link.data(), &PLCComm::PLCConnectionStatus);
    QSignalSpy lost(link.data(), &PLCComm::PLCBaglantiKoptu);
    link->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return link->cl_vStatus == 4; }));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("login wrong tcp")).isEmpty());
    QCOMPARE(test::cl_fIntArguments(status), (QList<int>{2, 4}));
    QVERIFY(!link->cl_vLoggedIn);
    // A refusal is told by the status alone. The lost-connection signal is kept for links that
    // drop, so a listener does not get two reports for one wrong password.
    QCOMPARE(lost.count(), 0);
}

// The controller takes the connection but says nothing. No prompt comes, so status 2 is never
// reported and 8 is the only entry.
void TestTcpConsole::silenceTimesOut()
{
    SimctlPeer peer(peerArguments({QStringLiteral("--silent")}));
    QVERIFY(peer.cl_fStart());
    QScopedPointer<PLCComm> link(consoleLink(QStringLiteral("1234")));
    // Scaled by init's 0.1, this makes the login give up after 300 ms.
    link->cl_vWaitMs = 3000;
    QSignalSpy status(link.data(), &PLCComm::PLCConnectionStatus);
    // Unlike cl_fOpen this call comes back only when the login has ended, and its result is the
    // final status, here the time-out.
    QCOMPARE(link->cl_fConnectWait(), 8);
    QCOMPARE(test::cl_fIntArguments(status), QList<int>{8});
    QVERIFY(!link->cl_vLoggedIn);

    // A command that gets no reply returns empty and says it timed out.
    QCOMPARE(link->cl_fCommand(QStringLiteral("chks\r\n"), 300), QString());
    QVERIFY(link->cl_vTimedOut);
}

// The password is accepted but the info text is held back. The list goes from 2 to 8 without a 7
// between them, which shows that an accepted password alone does not count as a finished login.
void TestTcpConsole::unansweredInfoTimesOut()
{
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    peer.cl_fControl(QStringLiteral("delay 60000"));
    // The controller's "ok" line is awaited before the link opens; otherwise the login could
    // overtake the setting and be answered normally.
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok delay")).isEmpty());
    QScopedPointer<PLCComm> link(consoleLink(QStringLiteral("1234")));
    link->cl_vWaitMs = 3000;
    QSignalSpy status(link.data(), &PLCComm::PLCConnectionStatus);
    link->cl_fOpen();
    // The info request is sent on "Password accepted", so seeing it here proves that the time-out
    // below falls in the info step and not in the password step.
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp info")).isEmpty());
    QVERIFY(test::cl_fWaitUntil([&] { return link->cl_vStatus == 8; }));
    QCOMPARE(test::cl_fIntArguments(status), (QList<int>{2, 8}));
}

// Two links run under the same short keep-alive period: one logged in, which must send "live", and
// one held at a silent controller, which must not.
void TestTcpConsole::keepAliveOnlyWhenLoggedIn()
{
    // 240000 ms become 240 ms. The login's own wait would become 30 ms: it
    // is lengthened, so a busy machine does not time the login out.
    LinkSettings::cl_fSetTimeScale(0.001);
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    QScopedPointer<PLCComm> link(consoleLink(QStringLiteral("1234")));
    // 30000000 ms times 0.001 leaves 30 seconds of real time for the login.
    link->cl_vWaitMs = 30000000;
    link->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return link->cl_vStatus == 7; }));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp live")).isEmpty());

    // The first controller is still running on the same address, so the second one needs its
    // console, download and upload ports moved out of the way.
    SimctlPeer silent(
        peerArguments({QStringLiteral("--silent"), QStringLiteral("--console-port"), QStringLiteral("2324"),
                       QStringLiteral("--download-port"), QStringLiteral("2325"),
                       QStringLiteral("--upload-port"), QStringLiteral("2326")}));
    QVERIFY(silent.cl_fStart());
    QScopedPointer<PLCComm> idle(consoleLink(QStringLiteral("1234"), 2324));
    // 600 ms at this scale: the login stays pending through two keep-alive periods of 240 ms.
    idle->cl_vWaitMs = 600000;
    idle->cl_fOpen();
    // This link never reaches status 7, so the controller's own log has to tell when the
    // connection stands.
    QVERIFY(test::cl_fWaitUntil([&] { return silent.cl_fCount(QStringLiteral("console connected")) == 1; }));
    // A line sent by hand proves that this controller logs what it hears. Without it, a count of
    // zero for "live" could also mean that nothing arrives at all. cl_fSend writes cl_vCommand
    // without waiting for a reply, which would not come.
    idle->cl_vCommand = "hello\r\n";
    idle->cl_fSend();
    QVERIFY(!silent.cl_fWaitFor(QStringLiteral("heard hello")).isEmpty());
    // 700 ms covers two full keep-alive periods (480 ms), so a link that sent them before login
    // would have been heard.
    QTest::qWait(700);
    // The silent controller writes "heard", not "rx tcp", in front of a line, so the text searched
    // for differs from the one above.
    QCOMPARE(silent.cl_fCount(QStringLiteral("heard live")), 0);
}

void TestTcpConsole::packetsOf512AreAcknowledged_data()
{
    // How many acknowledgements the controller sends beyond one per packet.
    QTest::addColumn<int>("extraAcks");
    QTest::newRow("one ack per packet") << 0;
    // Acknowledgements past the end never report more than the whole image.
    QTest::newRow("two acks too many") << 2;
}

// A whole download over two links: the console announces size and checksum, then a second link
// logs in on the data port and sends the image in packets of 512 bytes. The controller's log at
// the end confirms the size and checksum it took in.
void TestTcpConsole::packetsOf512AreAcknowledged()
{
    QFETCH(int, extraAcks);
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    peer.cl_fControl(QStringLiteral("extraacks %1").arg(extraAcks));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok extraacks")).isEmpty());
    QScopedPointer<PLCComm> console(consoleLink(QStringLiteral("1234")));
    console->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return console->cl_vStatus == 7; }));

    // 1300 bytes make two full packets and a short one of 276, so the last, incomplete packet is
    // covered too.
    QByteArray image(1300, '\0');
    // 7 and 256 have no common factor, so each run of 256 bytes holds every byte value once, line
    // ends and zeros included. An image treated as text on its way would fail the checksum.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    const quint32 crc = _cl_DeviceObject::cl_fCrc32(image);
    // The size and checksum given here must be those of the image sent later, since the controller
    // judges the download by them.
    const QString reply = console->cl_fCommand(QStringLiteral("program enable 1300 %1 5\r\n").arg(crc));
    QVERIFY(reply.contains(QLatin1String("enabled")));

    // A refused data-port login ends the wait at once.
    QScopedPointer<PLCComm> refused(consoleLink(QStringLiteral("4321"), 61163));
    QCOMPARE(refused->cl_fConnectWait(), 4);
    QVERIFY(!refused->cl_vLoggedIn);

    // The data port has a login of its own, separate from the console's, and the console link
    // stays open beside it.
    QScopedPointer<PLCComm> data(consoleLink(QStringLiteral("1234"), 61163));
    QCOMPARE(data->cl_fConnectWait(), 7);
    // Attached after the login and before the send, so the list holds only this image's reports.
    QSignalSpy sent(data.data(), &PLCComm::cl_sPaketSend);
    const QString result = data->cl_fSendPackets(image);
    QVERIFY2(result.contains(QLatin1String("Programmed.")), qPrintable(result));
    // One report per packet, in order. The acknowledgements past the end
    // come one by one or, on a busy machine, together with each other or
    // with "Programmed.": however they are read, none reports more than the
    // whole image.
    const QList<int> reported = test::cl_fIntArguments(sent);
    // Each report is the share already sent before its packet, rounded down: 0 of 1300 is 0, 512 *
    // 100 / 1300 is 39, 1024 * 100 / 1300 is 78.
    QCOMPARE(reported.mid(0, 3), (QList<int>{0, 39, 78}));
    for (int each : reported.mid(3))
        QCOMPARE(each, 100);
    // An upper limit instead of an exact count, because acknowledgements read together give fewer
    // reports. With no extra ones the limit is 3, so 100 is not reported at all.
    QVERIFY2(reported.size() <= 3 + extraAcks, qPrintable(QString::number(reported.size())));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("program 1300 %1 ok").arg(crc)).isEmpty());
}

// Two firmwares times three cut points give six rows. With packets, a cut at 0 falls before any
// image data, 600 inside the second packet (512 to 1023) and 1100 inside the third.
void TestTcpConsole::downloadCutByTheController_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("cutAt");
    for (const char *firmware : {"480", "300"}) {
        // Wrapped in a QByteArray so that the text is compared; == on two char pointers would
        // compare addresses.
        const char *kind = QByteArray(firmware) == "480" ? "packets" : "single write";
        for (int cutAt : {0, 600, 1100})
            QTest::addRow("%s, cut at %d bytes", kind, cutAt) << QString::fromLatin1(firmware) << cutAt;
    }
}

// A controller that drops the data connection in the middle of a download:
// the send returns without "Programmed.", says it timed out, and reports the
// lost connection once, whether the image went as packets or in one write.
void TestTcpConsole::downloadCutByTheController()
{
    QFETCH(QString, firmware);
    QFETCH(int, cutAt);
    SimctlPeer peer(peerArguments({QStringLiteral("--firmware"), firmware}));
    QVERIFY(peer.cl_fStart());
    QScopedPointer<PLCComm> console(consoleLink(QStringLiteral("1234")));
    console->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return console->cl_vStatus == 7; }));
    const QByteArray image(2000, '\x5a');
    const quint32 crc = _cl_DeviceObject::cl_fCrc32(image);
    QVERIFY(console->cl_fCommand(QStringLiteral("program enable 2000 %1 5\r\n").arg(crc))
                .contains(QLatin1String("enabled")));
    // Armed after the image was announced and before the data link opens. The cut counts image
    // bytes, not the login's: with cutAt 0 the login below must still reach 7.
    peer.cl_fControl(QStringLiteral("disconnect %1").arg(cutAt));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok disconnect")).isEmpty());

    QScopedPointer<PLCComm> data(consoleLink(QStringLiteral("1234"), 61163));
    QCOMPARE(data->cl_fConnectWait(), 7);
    // The spy starts after the login, so the single loss counted below belongs to the send.
    QSignalSpy lost(data.data(), &PLCComm::PLCBaglantiKoptu);
    // The firmware row decides the way of sending: packets for "480", one write for "300". Both
    // must end the same way.
    const QString result =
        firmware == QLatin1String("480") ? data->cl_fSendPackets(image) : data->cl_fSendRawWait(image);
    QVERIFY2(!result.contains(QLatin1String("Programmed")), qPrintable(result));
    QVERIFY(data->cl_vTimedOut);
    // A lost connection also takes back the login, unlike a command that merely got no answer.
    QVERIFY(!data->cl_vLoggedIn);
    QCOMPARE(lost.count(), 1);
    const QString dropped = peer.cl_fWaitFor(QStringLiteral("data dropped at "));
    QVERIFY(!dropped.isEmpty());
    // 16 is the length of "data dropped at ", so the rest is the byte count. The controller may
    // have read past the cut point in one go, hence "at least" and not "equal".
    QVERIFY(dropped.mid(16).toInt() >= cutAt);
    // No "program" line means the controller never came to judge the cut image, neither as good
    // nor as bad.
    QVERIFY(peer.cl_fLinesStartingWith(QStringLiteral("program ")).isEmpty());
    // The failed send must leave the link free: a flag left standing would make it look busy for
    // good.
    QVERIFY(!data->cl_fExchangeBusy());
}

// The device cancels a running packet send: the send returns at once, not by
// its time-out, and without the controller's "Programmed.".
void TestTcpConsole::cancelledDownload()
{
    SimctlPeer peer(peerArguments({QStringLiteral("--firmware"), QStringLiteral("480")}));
    QVERIFY(peer.cl_fStart());
    QScopedPointer<PLCComm> console(consoleLink(QStringLiteral("1234")));
    console->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return console->cl_vStatus == 7; }));
    // 3000 bytes are six packets, so there are still packets to send when the cancel comes after
    // the fourth report.
    const QByteArray image(3000, '\x33');
    QVERIFY(console
                ->cl_fCommand(
                    QStringLiteral("program enable 3000 %1 5\r\n").arg(_cl_DeviceObject::cl_fCrc32(image)))
                .contains(QLatin1String("enabled")));
    // The controller waits for one byte more than the image: no "Programmed." comes.
    peer.cl_fControl(QStringLiteral("wrongcount 1"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok wrongcount")).isEmpty());

    QScopedPointer<PLCComm> data(consoleLink(QStringLiteral("1234"), 61163));
    QCOMPARE(data->cl_fConnectWait(), 7);
    _cl_DeviceObject device;
    // The device's cancel acts on the link stored here. The device only borrows it: the
    // QScopedPointer remains the owner, and the pointer is cleared again after the send.
    device.cl_oUpdatePort = data.data();
    QList<int> progress;
    // The signal comes while cl_fSendPackets is still running, so the cancel is called from inside
    // the send it has to end. That is the same situation as a user pressing cancel during a
    // download.
    connect(data.data(), &PLCComm::cl_sPaketSend, this, [&](int percent) {
        progress.append(percent);
        if (percent >= 50)
            device.cl_fDownloadIptal();
    });
    const QString result = data->cl_fSendPackets(image);
    device.cl_oUpdatePort = nullptr;
    QVERIFY2(!result.contains(QLatin1String("Programmed")), qPrintable(result));
    // Tells a cancel from a controller that stopped answering: both return without "Programmed.",
    // but only the latter sets the time-out flag.
    QVERIFY(!data->cl_vTimedOut);
    // 512, 1024 and 1536 of 3000 bytes are 17, 34 and 51 percent. 51 is the first value to reach
    // 50, so the list must end there.
    QCOMPARE(progress, (QList<int>{0, 17, 34, 51}));
    QVERIFY(!data->cl_fExchangeBusy());
}

// The device's pause lets the program run while it waits and returns once
// its time is up.
void TestTcpConsole::pauseLetsEventsRun()
{
    _cl_DeviceObject device;
    int ran = 0;
    // Zero timers only fire when events are processed, and nothing between here and the check does
    // so except the pause itself.
    QTimer::singleShot(0, this, [&] { ++ran; });
    QTimer::singleShot(0, this, [&] { ++ran; });
    device.cl_fPause(500);
    QCOMPARE(ran, 2);
    // A pause inside a pause ends in its turn.
    QTimer::singleShot(0, this, [&] {
        // Runs inside the outer pause below. The counter goes up only after this inner pause has
        // returned, so the 3 expected at the end proves that it did, and before the outer one.
        device.cl_fPause(10);
        ++ran;
    });
    device.cl_fPause(300);
    QCOMPARE(ran, 3);
}

// Follows a good login one level up: the device turns the link's statuses and the info text into
// its own events and fields.
void TestTcpConsole::deviceConnectEvents()
{
    SimctlPeer peer(peerArguments({QStringLiteral("--user-app"), QStringLiteral("4711")}));
    QVERIFY(peer.cl_fStart());
    _cl_DeviceObject device;
    device.cl_vIp = address;
    device.cl_vPassword = QStringLiteral("1234");
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    // Waits for four events, then a little longer, so that a fifth would still arrive and break
    // the exact comparison.
    QVERIFY(test::cl_fWaitUntil([&] { return events.count() >= 4; }));
    QTest::qWait(50);
    // Logging in; the info text's run state; connected; the run state again.
    QCOMPARE(test::cl_fStatusCodes(events), (QList<int>{4, 7, 1, 7}));
    QCOMPARE(device.cl_vFirmware, QStringLiteral("520"));
    QCOMPARE(device.cl_vLoader, QStringLiteral("14"));
    // The number given to the controller with "--user-app" comes back through the login into the
    // device's field.
    QCOMPARE(device.cl_vUserApp, QStringLiteral("4711"));
    QCOMPARE(device.cl_vName, QStringLiteral("simctl"));
    QCOMPARE(device.cl_vPlcModel, 164);
    // The stored status agrees with the last event in the list.
    QCOMPARE(int(device.cl_vCommStatus), 7);
    QVERIFY(device.cl_oTCPTelnet->cl_vLoggedIn);
}

// The same refusal that is status 4 on the link is event 2 on the device. The device's own 4 means
// logging in, so the two sets of codes must not be mixed.
void TestTcpConsole::deviceWrongPassword()
{
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    _cl_DeviceObject device;
    device.cl_vIp = address;
    device.cl_vPassword = QStringLiteral("nope");
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(2); }));
    QTest::qWait(50);
    QCOMPARE(test::cl_fStatusCodes(events), (QList<int>{4, 2}));
}

void TestTcpConsole::deviceSilence()
{
    // Replaces init's 0.1: the login's wait of 30000 ms shrinks to 300 ms. cleanup puts the scale
    // back.
    LinkSettings::cl_fSetTimeScale(0.01);
    SimctlPeer peer(peerArguments({QStringLiteral("--silent")}));
    QVERIFY(peer.cl_fStart());
    _cl_DeviceObject device;
    device.cl_vIp = address;
    // Set by hand so that the failed login is a change from connected to not connected; the online
    // signal below is expected exactly once for it.
    device.cl_vConnected = true;
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    QSignalSpy online(&device, &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return !events.isEmpty(); }));
    QCOMPARE(int(device.cl_vCommStatus), 0);
    // Only event 0: without a prompt the device never gets to its "logging in" event 4.
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{0});
    QCOMPARE(online.count(), 1);
    QVERIFY(!device.cl_vConnected);
}

// With cl_vLinkType set to 1 the device dials the port written in cl_vPortText. The controller's
// console is moved to 2323, so falling back to the usual port would fail.
void TestTcpConsole::deviceOnOwnPort()
{
    SimctlPeer peer(peerArguments({QStringLiteral("--console-port"), QStringLiteral("2323")}));
    QVERIFY(peer.cl_fStart());
    _cl_DeviceObject device;
    device.cl_vIp = address;
    device.cl_vPassword = QStringLiteral("1234");
    device.cl_vLinkType = 1;
    device.cl_vPortText = QStringLiteral("2323");
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(1); }));
    QVERIFY(device.cl_vConnected);

    // A port out of range opens nothing.
    events.clear();
    // Over the limit of 65535. The device is still connected from the first part, so the checks
    // also show that the refused attempt leaves no old console behind.
    device.cl_vPortText = QStringLiteral("70000");
    device.cl_fConnect();
    QVERIFY(!device.cl_oTCPTelnet);
    QVERIFY(!device.cl_vConnected);
    // The attempt ends before any login starts, hence 0 without a 4 in front.
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{0});
}

namespace {
// Logs a device in for tests that are about something else, and returns once event 1 was seen. The
// spy is local, so a caller that attaches its own afterwards does not find the events counted here
// in its list.
void connectDevice(_cl_DeviceObject &device)
{
    device.cl_vIp = address;
    device.cl_vPassword = QStringLiteral("1234");
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(1); }));
}
} // namespace

// Runs the device's console commands one after another on one connection and checks each against
// the line the controller logged. The order matters: the network settings written are those just
// read, and the event list at the end follows the calls.
void TestTcpConsole::deviceCommands()
{
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    _cl_DeviceObject device;
    connectDevice(device);
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);

    // Above 2^31: read as the unsigned number the editor compares with.
    const _cl_programChecksum checksum = device.cl_fGetPLCProgramChksum();
    // Whether a checksum was read is kept apart from its value, so a failed read need not be
    // disguised as some number.
    QVERIFY(checksum.cl_fIsKnown());
    // As a signed 32-bit number this would be -1294967295 and never match.
    QCOMPARE(checksum.cl_fValue(), quint32(3000000001u));

    device.cl_fReadNetSettings();
    // Each part of an address is filled up with blanks to three characters. The write below must
    // cope with these blanks.
    QCOMPARE(device.cl_vNetIp, QStringLiteral("192.168.  1.  5"));
    QCOMPARE(device.cl_vNetMask, QStringLiteral("255.255.255.  0"));
    QCOMPARE(device.cl_vNetGateway, QStringLiteral("192.168.  1.  1"));
    QCOMPARE(device.cl_vNetDns, QStringLiteral("  8.  8.  8.  8"));
    QVERIFY(device.cl_vDnsDefault);
    QVERIFY(!device.cl_vDhcp);

    device.cl_fWriteNetSettings();
    QVERIFY(
        !peer.cl_fWaitFor(QStringLiteral("rx tcp ifconfig 0501A8C0 00FFFFFF 0101A8C0 08080808")).isEmpty());

    // The label is one word of a console line, so its blanks are sent as underscores.
    device.cl_fSetLabel(QStringLiteral("line 1 pump"));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp label line_1_pump")).isEmpty());

    // Blanks around the password are cut off before it is sent.
    device.cl_fSetPassword(QStringLiteral(" 5678 "));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp passwd 5678")).isEmpty());

    QVERIFY(device.cl_fSetServer(QStringLiteral("remote.example"), QStringLiteral("1883"), true));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp cfgsrv -h remote.example -p 1883 -e 1")).isEmpty());
    device.cl_vFirmware = QStringLiteral("486");
    QVERIFY(device.cl_fSetServer(QStringLiteral("remote.example"), QStringLiteral("1883"), false));
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp cfgsrv -h remote.example -p 1883")).isEmpty());

    // One event for each of the first four commands: 26 settings read, 27 settings written, 36
    // label, 30 password. cl_fSetServer adds none and answers with its return value.
    QCOMPARE(test::cl_fStatusCodes(events), (QList<int>{26, 27, 36, 30}));

    // 300 does not fit in a byte of the address. The write is refused with 28 in place of the 27
    // of a successful one.
    device.cl_vNetIp = QStringLiteral("192.168.1.300");
    events.clear();
    device.cl_fWriteNetSettings();
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{28});
}

// A console command ends at its line end, so a line end inside a value would start a second
// command: the label here would become "label pump" followed by "reboot". Such values must be
// refused whole, not cut short.
void TestTcpConsole::consoleLinesRefuseControlCharacters()
{
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    _cl_DeviceObject device;
    connectDevice(device);
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);

    device.cl_fSetLabel(QStringLiteral("pump\r\nreboot"));
    device.cl_fSetPassword(QStringLiteral("pw\nrun"));
    QVERIFY(!device.cl_fSetServer(QStringLiteral("host\r\nstop"), QStringLiteral("1883"), true));
    // No line end here, but the blanks would turn the rest of the host into options of the
    // command.
    QVERIFY(!device.cl_fSetServer(QStringLiteral("host -e 0"), QStringLiteral("1883"), true));
    // 0 and 65536 are the two numbers just outside the valid ports.
    QVERIFY(!device.cl_fSetServer(QStringLiteral("host"), QStringLiteral("0"), true));
    QVERIFY(!device.cl_fSetServer(QStringLiteral("host"), QStringLiteral("65536"), true));
    // Label and password report their refusals as events 37 and 31; the four server calls only
    // return false.
    QCOMPARE(test::cl_fStatusCodes(events), (QList<int>{37, 31}));

    // Nothing of it reached the controller.
    QCOMPARE(device.cl_fConsoleCommand(QStringLiteral("chks\r\n")), QStringLiteral("> 3000000001\r\n"));
    // The "chks" above travelled on the same connection after the refused calls. Its answer shows
    // that anything sent before it would already be in the log.
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp reboot")), 0);
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp label")), 0);
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp passwd")), 0);
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp cfgsrv")), 0);
}

// The remote-access setting goes into the console line: only a host name or
// an address and a port in decimal digits are sent (numbers as the decimal
// numbers they read as, without the zeros that pad them), the rest is refused
// with its reason before a line is written (a stored project may hold what no
// cell takes now). A sent setting counts as taken once the controller
// answered without saying it refused; silence and noise are told as such.
void TestTcpConsole::theServerSettingGoesOnlyAsAHostAndAPort_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("control"); // simctl's, before the setting ("" none)
    QTest::addColumn<QString>("sent");    // the line the controller got ("" none)
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("why");
    // The reasons are compared word for word with what cl_fSetServer gives back, so a change to
    // the wording there has to be made here as well.
    const QString name =
        QStringLiteral("Sunucu adresi yalnız harf, rakam, tire ve noktadan oluşan bir ad ya da "
                       "bir IP adresi olabilir.");
    const QString port = QStringLiteral("Port numarası 1 ... 65535 arasında bir tam sayı olmalıdır.");
    QTest::newRow("a host name") << "uzak.ornek"
                                 << "1883"
                                 << ""
                                 << "cfgsrv -h uzak.ornek -p 1883 -e 1" << true << "";
    QTest::newRow("an IPv4 address") << "127.0.5.9"
                                     << "8883"
                                     << ""
                                     << "cfgsrv -h 127.0.5.9 -p 8883 -e 1" << true << "";
    QTest::newRow("an IPv6 address") << "2001:db8::1"
                                     << "8883"
                                     << ""
                                     << "cfgsrv -h 2001:db8::1 -p 8883 -e 1" << true << "";
    // Zero-padded numbers are the decimal numbers they read as, and go
    // without the zeros: no controller reads them as octal.
    QTest::newRow("a zero-padded address and port") << "192.168.001.010"
                                                    << "01883"
                                                    << ""
                                                    << "cfgsrv -h 192.168.1.10 -p 1883 -e 1" << true << "";
    QTest::newRow("an IPv6 address ending in a zero-padded IPv4 one")
        << "::ffff:010.000.000.001"
        << "8883"
        << ""
        << "cfgsrv -h ::ffff:10.0.0.1 -p 8883 -e 1" << true << "";
    // Blanks at the ends are cut off; the rows further down show that blanks inside a host or port
    // are refused.
    QTest::newRow("blanks around") << " uzak.ornek "
                                   << " 1883 "
                                   << ""
                                   << "cfgsrv -h uzak.ornek -p 1883 -e 1" << true << "";
    // An empty host returns false but leaves the reason empty: nothing was sent, and there is no
    // mistake to tell the user about.
    QTest::newRow("no host: nothing to send") << ""
                                              << "1883"
                                              << ""
                                              << "" << false << "";
    // A row's name shows a line end as its escape.
    const auto rowName = [](const char *what, const QString &text) {
        return QByteArray(what) + ' ' +
               QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n")).toUtf8();
    };
    // The port is valid in all these rows, so the reason can only come from the host.
    for (const char *hostile :
         {"x;y", "a|b", "$(id)", "`id`", "h\"x", "h'x", "a b", "host -e 0", "a&&b", "host\r\nstop", "a>b"})
        QTest::newRow(rowName("host", hostile).constData()) << hostile << "1883"
                                                            << ""
                                                            << "" << false << name;
    QTest::newRow("host of two dots")
        << "a..b"
        << "1883"
        << ""
        << "" << false
        << "Sunucu adresinde boş bir bölüm var: iki nokta yan yana, ya da başta "
           "veya sonda nokta.";
    // Digits and dots alone would pass as a name. Text in this form is judged as an IPv4 address
    // instead, and 999 is above 255.
    QTest::newRow("host beyond an address")
        << "999.1.1.1"
        << "1883"
        << ""
        << "" << false << "Geçersiz IPv4 adresi: dört bölüm, her biri 0...255 arasında.";
    // Padding is accepted up to three digits, as in 001 and 010 above. 0010 has four and is
    // refused although it would read as 10.
    QTest::newRow("host of a four-digit byte")
        << "192.168.0010.1"
        << "1883"
        << ""
        << "" << false << "Geçersiz IPv4 adresi: dört bölüm, her biri 0...255 arasında.";
    // The host is good here. "0065536" shows that zeros do not hide a number out of range, while
    // "+1883" and "0x75B", which is 1883 in hexadecimal, are refused because only decimal digits
    // count.
    for (const char *hostile : {"70000", "65536", "0", "000", "abc", "-1", "+1883", "0065536", "18 83",
                                "1883;reboot", "1883\r\nstop", "0x75B"})
        QTest::newRow(rowName("port", hostile).constData()) << "uzak.ornek" << hostile << ""
                                                            << "" << false << port;
    QTest::newRow("no port") << "uzak.ornek"
                             << ""
                             << ""
                             << "" << false << "Port numarası boş.";
    // The controller's reply, in its own words: a refusal only where it
    // says so, no answer as such, noise as noise, any other reply taken.
    const QString sent = QStringLiteral("cfgsrv -h uzak.ornek -p 1883 -e 1");
    // From here on the setting does go out, so "sent" is filled even where "taken" is false: these
    // rows differ only in how the controller answers.
    QTest::newRow("the controller refuses it")
        << "uzak.ornek"
        << "1883"
        << "cfgsrvfails 1" << sent << false << "PLC işlemi kabul etmedi: cfgsrv error";
    QTest::newRow("the controller says nothing") << "uzak.ornek"
                                                 << "1883"
                                                 << "hold cfgsrv" << sent << false << "PLC cevap vermedi.";
    QTest::newRow("answered OK") << "uzak.ornek"
                                 << "1883"
                                 << "answer cfgsrv OK" << sent << true << "";
    QTest::newRow("answered saved") << "uzak.ornek"
                                    << "1883"
                                    << "answer cfgsrv saved" << sent << true << "";
    QTest::newRow("answered error") << "uzak.ornek"
                                    << "1883"
                                    << "answer cfgsrv error" << sent << false
                                    << "PLC işlemi kabul etmedi: error";
    // A refusal is recognised in capitals too, and the reason repeats the reply as the controller
    // wrote it.
    QTest::newRow("answered FAILED") << "uzak.ornek"
                                     << "1883"
                                     << "answer cfgsrv cfgsrv FAILED" << sent << false
                                     << "PLC işlemi kabul etmedi: cfgsrv FAILED";
    QTest::newRow("a controller that knows no such command")
        << "uzak.ornek"
        << "1883"
        << "answer cfgsrv Unknown command" << sent << false << "PLC işlemi kabul etmedi: Unknown command";
    // The reply starts with an escape character. The reason shows it as the four visible
    // characters \x1B and not as the raw byte.
    QTest::newRow("noise") << "uzak.ornek"
                           << "1883"
                           << "garbage 1" << sent << false
                           << "PLC'nin cevabı anlaşılamadı: \\x1B[?%#@ ~~ 0xZZ";
}

// Runs one row: prepares the controller's answer, makes the setting, then compares the return
// value, the reason and the exact lines that arrived.
void TestTcpConsole::theServerSettingGoesOnlyAsAHostAndAPort()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, control);
    QFETCH(QString, sent);
    QFETCH(bool, taken);
    QFETCH(QString, why);
    SimctlPeer peer(peerArguments());
    QVERIFY(peer.cl_fStart());
    _cl_DeviceObject device;
    connectDevice(device);
    if (!control.isEmpty()) {
        peer.cl_fControl(control);
        QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok ")).isEmpty());
    }
    // Taken after the login and the control line, so that only what follows is looked at.
    const int before = peer.cl_fLines().size();
    // Filled beforehand so that an untouched reason is noticed: an accepted setting has to empty
    // it.
    QString reason = QStringLiteral("not set");
    QCOMPARE(device.cl_fSetServer(host, port, true, &reason), taken);
    QCOMPARE(reason, why);
    // What reached the controller, up to a command sent after it.
    QVERIFY(
        device.cl_fConsoleCommand(QStringLiteral("chks\r\n"), 30000).contains(QLatin1String("3000000001")));
    QStringList heard;
    // The controller logs other things as well; only the "rx" lines are commands it received.
    for (const QString &line : peer.cl_fLines().mid(before))
        if (line.startsWith(QLatin1String("rx ")))
            heard << line;
    QStringList expected;
    // A refused row expects nothing but the closing "chks", so a line that slipped out in spite of
    // the refusal fails the comparison.
    if (!sent.isEmpty())
        expected << QStringLiteral("rx tcp ") + sent;
    expected << QStringLiteral("rx tcp chks");
    QCOMPARE(heard, expected);
}

void TestTcpConsole::lostLinkIsReported_data()
{
    QTest::addColumn<bool>("unanswered");
    QTest::newRow("a console that answered") << false;
    // A command's time-out says nothing of the login: the loss that comes
    // after it is told all the same.
    QTest::newRow("after a command that got no answer") << true;
}

// Ends the controller under a connected device and expects one event 0 and one online change, with
// or without an unanswered command before it.
void TestTcpConsole::lostLinkIsReported()
{
    QFETCH(bool, unanswered);
    // Held by pointer so that the controller can be ended in the middle of the test while the
    // device lives on.
    QScopedPointer<SimctlPeer> peer(new SimctlPeer(peerArguments()));
    QVERIFY(peer->cl_fStart());
    _cl_DeviceObject device;
    connectDevice(device);
    device.cl_vConnected = true;
    if (unanswered) {
        peer->cl_fControl(QStringLiteral("mute 1"));
        QVERIFY(!peer->cl_fWaitFor(QStringLiteral("ok mute")).isEmpty());
        QCOMPARE(device.cl_fConsoleCommand(QStringLiteral("chks\r\n"), 300), QString());
        // The time-out flag belongs to the last command. The login stands beside it untouched, and
        // it is the login that makes the later loss worth reporting.
        QVERIFY(device.cl_oTCPTelnet->cl_vTimedOut);
        QVERIFY(device.cl_oTCPTelnet->cl_vLoggedIn);
    }
    // The spies start here so that neither the login nor the unanswered command is counted with
    // the loss.
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    QSignalSpy online(&device, &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged);
    // Destroying the controller object closes its end of the connection, which is the loss the
    // device has to notice without sending anything.
    peer.reset();
    QVERIFY(test::cl_fWaitUntil([&] { return online.count() == 1; }));
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{0});
    QVERIFY(!device.cl_vConnected);
}

// The class has Q_OBJECT in a .cpp file, so the moc include after this line must stay; without it
// the test's slots have no meta-object code to be found by.
LUMERA_TEST_MAIN_CORE(TestTcpConsole)
#include "tst_tcpconsole.moc"

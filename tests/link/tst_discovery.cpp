// Finding controllers: the network discovery on loopback addresses of its own
// (the pass socket on 127.0.0.24 and 127.0.0.27, the simulated controller on
// 127.0.0.25, hand-made answers from 127.0.0.26) with a sender that records
// every destination, and the USB serial scan over an injected port list.

#include "link/deviceholds.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plc_upd_liste.h"
#include "link/sericihazlistesi.h"
#include "link/udp_objects.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QSignalSpy>
#include <QUdpSocket>

using namespace lumera;
using lumera::test::SimctlPeer;

namespace {
// The pass sockets bind and send on these addresses, so each needs to be a local one; different
// addresses also let a test tell from the sender's address who spoke.
const QString own = QStringLiteral("127.0.0.24");
const QString second = QStringLiteral("127.0.0.27");
const QString controllerAddress = QStringLiteral("127.0.0.25");
const QString stranger = QStringLiteral("127.0.0.26");
// The key a discovered device has in cl_oDeviceMap: the six raw bytes as lower-case hex with
// colons. It has to spell the same bytes that answer() puts in front of its text.
const QString mac = QStringLiteral("0a:1b:2c:3d:4e:5f");

// Builds a datagram in the form the discovery reads: six raw MAC bytes, then the text lines, with
// nothing between them.
QByteArray answer(const QByteArray &text)
{
    return QByteArray::fromHex("0a1b2c3d4e5f") + text;
}

// The destinations the pass sent to, and what.
struct SentDatagram
{
    // The local address of the socket that sent, which tells the passes of two interfaces apart.
    QString from;
    QString to;
    quint16 port;
    QByteArray bytes;
};
} // namespace

// The tests work in two ways. Most hand a datagram straight to udpObjecevapgeldi, which needs no
// socket and no waiting; the others run a real pass over loopback sockets. Both leave their result
// in the global cl_oDeviceMap, so every test relies on cleanup() having emptied it.
class TestDiscovery : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each row of a data-driven test too, so no row sees
    // the devices of the row before.
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void knownDevices_data();
    void knownDevices();
    void answerForms_data();
    void answerForms();
    void aFloodGivesWayToNewControllers_data();
    void aFloodGivesWayToNewControllers();
    void silentDevicesAreForgotten_data();
    void silentDevicesAreForgotten();
    void passAgainstTheController();
    void socketsDropTheirOwnAndBarePings();
    void usbScan_data();
    void usbScan();
    void usbDeviceUnplugged();
    void scannedPortLogsIn();

private:
    // A discovery whose passes go from the given addresses to the target,
    // through a sender that records every datagram.
    _plc_upd_liste *discovery(const QList<QList<QHostAddress>> &interfaces, const QString &target);
    // Runs one pass to its end and returns whether the end was seen; callers wrap it in QVERIFY.
    bool runPass(_plc_upd_liste *pass);

    // Grows over all the passes of a test; only init() empties it.
    QList<SentDatagram> cl_vSent;
    // Owns the discovery; the pointer that discovery() returns is borrowed and ends with the next
    // call or with cleanup().
    QScopedPointer<_plc_upd_liste> cl_oDiscovery;
};

void TestDiscovery::init()
{
    // The time scale is static and so outlasts a test, which is why cleanup() sets it back to 1.0.
    LinkSettings::cl_fSetTimeScale(0.1);
    cl_vSent.clear();
}

void TestDiscovery::cleanup()
{
    // The discovery goes before the devices, so it is never left alive beside a map of deleted
    // objects.
    cl_oDiscovery.reset();
    // qDeleteAll deletes the objects but leaves their pointers in the map, so the clear() has to
    // follow.
    qDeleteAll(cl_oDeviceMap);
    cl_oDeviceMap.clear();
    LinkSettings::cl_fSetTimeScale(1.0);
}

// Each inner list holds the addresses of one interface. With an empty outer list there is no
// address to send from, which suits the tests that hand in their datagrams themselves.
_plc_upd_liste *TestDiscovery::discovery(const QList<QList<QHostAddress>> &interfaces, const QString &target)
{
    cl_oDiscovery.reset(new _plc_upd_liste);
    // Captured by value, because the lister is called during later passes, when the caller's list
    // is gone.
    cl_oDiscovery->cl_fSetAddressLister([interfaces] { return interfaces; });
    cl_oDiscovery->cl_fSetTarget(QHostAddress(target));
    cl_oDiscovery->cl_fSetDatagramSender(
        [this](QUdpSocket *socket, const QByteArray &bytes, const QHostAddress &to, quint16 port) -> qint64 {
            // Recorded before the loopback check, so a destination that is refused below still
            // shows up in cl_vSent.
            cl_vSent.append({socket->localAddress().toString(), to.toString(), port, bytes});
            // Nothing but loopback ever leaves.
            if (!to.isLoopback())
                return -1;
            return socket->writeDatagram(bytes, to, port);
        });
    return cl_oDiscovery.data();
}

bool TestDiscovery::runPass(_plc_upd_liste *pass)
{
    // The spy has to exist before the scan starts, or an early signal would be missed. It is new
    // for each call, so it counts this pass alone.
    QSignalSpy done(pass, &_plc_upd_liste::cl_fsScanOK);
    pass->cl_fScan();
    return test::cl_fWaitUntil([&] { return done.count() == 1; });
}

void TestDiscovery::answers_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firmware");

    // The name is sent as "Pump " and expected as "Pump": blanks at the end of a value are
    // dropped.
    QTest::newRow("well-formed")
        << answer("Sysclock: 12:00:00\r\nFirmware: 401\r\nName: Pump \r\nHost: h1\r\nCPU Freq: 168\r\n")
        << true << "Pump"
        << "401";
    // The zero byte is appended as a character of its own, since a plain literal would be cut at
    // it. Firmware stands before it and is read, Name stands after it and stays empty.
    QTest::newRow("text after the zero byte is not read")
        << answer(QByteArray("Firmware: 402\r\nSysclock: x\r\n") + '\0' + "Name: Hidden\r\n") << true << ""
        << "402";
    // Only the one line is lost: the name stays empty while the firmware on the next line is still
    // read.
    QTest::newRow("a value holding a colon is skipped")
        << answer("Sysclock: 1\r\nName: a:b\r\nFirmware: 403\r\n") << true << ""
        << "403";
    // The Sysclock line is what admits an answer; Firmware and Name alone do not.
    QTest::newRow("without Sysclock: not entered") << answer("Firmware: 401\r\nName: Pump\r\n") << false << ""
                                                   << "";
    QTest::newRow("shorter than a MAC address") << QByteArray("\x0a\x1b\x2c") << false << ""
                                                << "";
    // These are forward slashes, so the ping is eight plain characters without a line break. It is
    // long enough to hold a MAC address, so length alone does not keep it out.
    QTest::newRow("another computer's ping") << QByteArray("PING/r/n") << false << ""
                                             << "";
    QTest::newRow("sysclock in lower case") << answer("sysclock: 1\r\nName: Pump\r\n") << false << ""
                                            << "";
    // A name in the user's language comes in UTF-8: it is read as text,
    // bounded as every value the controller tells, and the controller is
    // entered all the same when a byte does not decode.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    // The emoji takes two UTF-16 units, so the name is 78 + 2 = 80 units long and is kept whole.
    QTest::newRow("a name beyond ASCII, an emoji at its end")
        << answer("Sysclock: 1\r\nName: " + QByteArray(78, 'A') + "\xf0\x9f\x98\x80\r\nFirmware: 404\r\n")
        << true << QString(78, QLatin1Char('A')) + emoji << "404";
    QTest::newRow("a name in Turkish") << answer("Sysclock: 1\r\nName: Pompa \xc4\x9f\xc3\xbc\xc5\x9f\r\n")
                                       << true << QString::fromUtf8("Pompa \xc4\x9f\xc3\xbc\xc5\x9f") << "";
    // One letter more makes 79 + 2 = 81 units. The emoji is dropped as a whole, not cut between
    // its two units, and the ellipsis takes its place: 79 + 1 = 80.
    QTest::newRow("a name longer than a value is shown")
        << answer("Sysclock: 1\r\nName: " + QByteArray(79, 'A') + "\xf0\x9f\x98\x80\r\n") << true
        << QString(79, QLatin1Char('A')) + QChar(0x2026) << "";
    // The lone byte becomes a question mark, and the line break after it still ends the value.
    QTest::newRow("a byte that is no UTF-8") << answer("Sysclock: 1\r\nName: Pomp\xe4\r\n") << true
                                             << "Pomp?"
                                             << "";
}

void TestDiscovery::answers()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, entered);
    QFETCH(QString, name);
    QFETCH(QString, firmware);
    _plc_upd_liste *pass = discovery({}, own);
    // The sender's address is passed in as text, and it becomes the device's address below.
    pass->udpObjecevapgeldi(stranger, datagram);
    QCOMPARE(cl_oDeviceMap.size(), entered ? 1 : 0);
    if (!entered)
        return;
    // value() gives a null pointer for a missing key, so the check has to come before the first
    // use.
    _cl_DeviceObject *device = cl_oDeviceMap.value(mac);
    QVERIFY(device);
    QCOMPARE(device->cl_vMac, mac);
    QCOMPARE(device->cl_vIp, stranger);
    QCOMPARE(device->cl_vInterface, QStringLiteral("Ethernet"));
    QCOMPARE(device->cl_vLinkType, 0);
    QCOMPARE(device->cl_vName, name);
    QCOMPARE(device->cl_vFirmware, firmware);
    QVERIFY(device->cl_vSeen);
}

void TestDiscovery::knownDevices_data()
{
    // An empty "pending" means that no address change waits for the user, and the test then
    // expects no signal either.
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("knownIp");
    QTest::addColumn<QString>("ipAfter");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("nameAfter");

    // Neither the name nor the address may change, although the answer carries this device's MAC
    // address.
    QTest::newRow("remote device: untouched") << 2 << "pw"
                                              << ""
                                              << ""
                                              << ""
                                              << "Old";
    QTest::newRow("USB device: untouched") << 3 << ""
                                           << ""
                                           << ""
                                           << ""
                                           << "Old";
    QTest::newRow("no password: follows the new address") << 0 << "" << own << stranger << ""
                                                          << "New";
    QTest::newRow("with a password: the move waits") << 0 << "pw" << own << own << stranger << "Old";
    QTest::newRow("with a password, same address") << 0 << "pw" << stranger << stranger << ""
                                                   << "New";
    // With no earlier address there is no move to confirm: the address is filled in at once,
    // password or not.
    QTest::newRow("with a password, no address yet") << 0 << "pw"
                                                     << "" << stranger << ""
                                                     << "New";
}

void TestDiscovery::knownDevices()
{
    QFETCH(int, linkType);
    QFETCH(QString, password);
    QFETCH(QString, knownIp);
    QFETCH(QString, ipAfter);
    QFETCH(QString, pending);
    QFETCH(QString, nameAfter);
    auto *device = new _cl_DeviceObject;
    device->cl_vLinkType = linkType;
    device->cl_vPassword = password;
    device->cl_vIp = knownIp;
    device->cl_vName = QStringLiteral("Old");
    // Stored under the MAC address that the answers carry, so they meet this device and do not
    // enter a second one.
    cl_oDeviceMap.insert(mac, device);
    QSignalSpy moves(device, &_cl_DeviceObject::cl_sAddressChangePending);

    _plc_upd_liste *pass = discovery({}, own);
    // The same answer comes twice: a move that already waits must not be announced again, so the
    // spy expects one signal and not two.
    for (int i = 0; i < 2; ++i)
        pass->udpObjecevapgeldi(stranger, answer("Sysclock: 1\r\nName: New\r\n"));
    QCOMPARE(cl_oDeviceMap.size(), 1);
    QCOMPARE(device->cl_vIp, ipAfter);
    QCOMPARE(device->cl_vPendingIp, pending);
    QCOMPARE(device->cl_vName, nameAfter);
    QCOMPARE(moves.count(), pending.isEmpty() ? 0 : 1);
    if (pending.isEmpty())
        return;
    // Confirmed, the move is taken over and later answers update the device.
    device->cl_fConfirmAddress();
    QCOMPARE(device->cl_vIp, stranger);
    QVERIFY(device->cl_vPendingIp.isEmpty());
    pass->udpObjecevapgeldi(stranger, answer("Sysclock: 1\r\nName: New\r\n"));
    QCOMPARE(device->cl_vName, QStringLiteral("New"));
}

void TestDiscovery::answerForms_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<bool>("entered");
    const QByteArray text("Sysclock: 1\r\nName: Pump\r\n");
    QTest::newRow("well-formed") << answer(text) << true;
    // Tab is the control character that a value may hold; the rows with 0x07 and 0x7f show others
    // being refused.
    QTest::newRow("tab in a value") << answer("Sysclock: 1\r\nName:\tPump\r\n") << true;
    // The text check ends at the zero byte: 0x01 would be refused before it but does no harm after
    // it.
    QTest::newRow("anything after the zero byte") << answer(text + '\0' + "\x01\xff\x80") << true;
    // The datagram comes to exactly cl_cLongestAnswer bytes: 6 for the MAC address, 25 for the
    // text, 6 for "Host: ", the filler and 2 for the line break. The 8 in the sum is "Host: " and
    // the line break together.
    QTest::newRow("as long as a datagram may be")
        << answer(text + "Host: " + QByteArray(_plc_upd_liste::cl_cLongestAnswer - 6 - text.size() - 8, 'h') +
                  "\r\n")
        << true;
    // Taking off 7 in place of 8 adds one filler byte, so the datagram is just over the bound.
    QTest::newRow("one byte longer")
        << answer(text + "Host: " + QByteArray(_plc_upd_liste::cl_cLongestAnswer - 6 - text.size() - 7, 'h') +
                  "\r\n")
        << false;
    QTest::newRow("64 KB") << answer(text + QByteArray(65000, 'x')) << false;
    // The lowest bit of the first byte marks a group address. 0x01 has it set, while the 0x0a of
    // the accepted rows does not.
    QTest::newRow("group MAC address") << QByteArray::fromHex("011b2c3d4e5f") + text << false;
    QTest::newRow("broadcast MAC address") << QByteArray::fromHex("ffffffffffff") + text << false;
    QTest::newRow("zero MAC address") << QByteArray::fromHex("000000000000") + text << false;
    QTest::newRow("control byte in the text") << answer("Sysclock: 1\r\nName: P\x07ump\r\n") << false;
    QTest::newRow("bytes beyond ASCII") << answer("Sysclock: 1\r\nName: Pomp\xc3\xa4\r\n") << true;
    QTest::newRow("delete byte in the text") << answer("Sysclock: 1\r\nName: P\x7fump\r\n") << false;
    QTest::newRow("another computer's ping") << QByteArray("PING/r/n") << false;
}

// Only a datagram of an answer's form enters a device.
void TestDiscovery::answerForms()
{
    QFETCH(QByteArray, datagram);
    QFETCH(bool, entered);
    _plc_upd_liste *pass = discovery({}, own);
    pass->udpObjecevapgeldi(stranger, datagram);
    QCOMPARE(cl_oDeviceMap.size(), entered ? 1 : 0);
}

void TestDiscovery::aFloodGivesWayToNewControllers_data()
{
    QTest::addColumn<QString>("held"); // what else holds the first forged device
    QTest::addColumn<bool>("stays");
    QTest::newRow("nothing") << "none" << false;
    QTest::newRow("linked") << "linked" << true;
    QTest::newRow("a procedure runs") << "busy" << true;
    // Having answered lately is no claim to a place: being connected alone does not keep a device
    // when the list is full.
    QTest::newRow("shown as present") << "present" << false;
    QTest::newRow("a holder needs it") << "holder" << true;
    QTest::newRow("its holder is gone") << "gone holder" << false;
}

// Twenty thousand forged answers, each of another MAC address: discovery
// keeps its bound of devices and no more. A full list gives way to a new
// answer by letting go the device that answered longest ago and that nobody
// needs, so a real controller that answers during the flood is entered at
// once; the devices of the user's list, and those something needs, stay and
// still take their answers.
void TestDiscovery::aFloodGivesWayToNewControllers()
{
    QFETCH(QString, held);
    QFETCH(bool, stays);
    qint64 now = 1000;
    auto *kept = new _cl_DeviceObject;
    // A device of the user's list is not counted among the discovered ones, which is why the map
    // is expected to hold cl_cMostDiscovered + 1 entries after the flood.
    kept->cl_vKeepInList = true;
    kept->cl_vMac = QStringLiteral("02:00:00:00:00:01");
    kept->cl_vInterface = QStringLiteral("Ethernet");
    cl_oDeviceMap.insert(kept->cl_vMac, kept);
    _plc_upd_liste *pass = discovery({}, own);
    // The clock reads "now" by reference, so raising the variable makes the devices older without
    // any waiting.
    pass->cl_fSetClock([&now] { return now; });
    const auto forged = [](int i) {
        return QByteArray::fromHex("0600") + QByteArray::number(i + 100000).right(4) +
               "Sysclock: 1\r\nName: Forged\r\n";
    };
    pass->udpObjecevapgeldi(stranger, forged(0));
    // The raw MAC bytes are turned into the map's key form. The QPointer turns null when the
    // device is deleted, which is how the test later learns its fate.
    const QPointer<_cl_DeviceObject> first = cl_oDeviceMap.value(QString::fromLatin1(forged(0).left(6).toHex(':')));
    QVERIFY(first);
    first->cl_vLinkActive = held == QLatin1String("linked");
    first->cl_vBusy = held == QLatin1String("busy");
    first->cl_vConnected = held == QLatin1String("present");
    QScopedPointer<QObject> holder(new QObject);
    // Matches both "holder" and "gone holder"; the need is registered for the one forged device
    // only.
    if (held.contains(QLatin1String("holder")))
        _cl_deviceHolds::cl_fAdd(holder.data(), [first](const _cl_DeviceObject *device) { return device == first; });
    // Destroying the holder before the flood has to end its need as well, so the device may go
    // like one that nobody holds.
    if (held == QLatin1String("gone holder"))
        holder.reset();

    for (int i = 1; i < 20000; ++i) {
        // Time moves on with each answer, so the first forged device is the one that answered
        // longest ago and the first to go, unless something holds it.
        ++now;
        pass->udpObjecevapgeldi(stranger, forged(i));
    }
    QCOMPARE(_plc_upd_liste::cl_fDiscoveredCount(), _plc_upd_liste::cl_cMostDiscovered);
    QCOMPARE(cl_oDeviceMap.size(), _plc_upd_liste::cl_cMostDiscovered + 1);
    // A turn of the event loop lets a deferred deletion take place before the QPointer is read.
    QTest::qWait(0);
    QCOMPARE(!first.isNull(), stays);
    // The newest forged answers are all there.
    for (int i = 19999; i > 19999 - 100; --i)
        QVERIFY(cl_oDeviceMap.contains(QString::fromLatin1(forged(i).left(6).toHex(':'))));

    // A real controller answers in the middle of the flood: it is in the list
    // at once, and stays there while it goes on answering.
    ++now;
    pass->udpObjecevapgeldi(stranger, answer("Sysclock: 1\r\nName: Real\r\n"));
    QVERIFY(cl_oDeviceMap.contains(mac));
    QCOMPARE(cl_oDeviceMap.value(mac)->cl_vName, QStringLiteral("Real"));
    for (int i = 20000; i < 20500; ++i) {
        ++now;
        pass->udpObjecevapgeldi(stranger, forged(i));
    }
    ++now;
    pass->udpObjecevapgeldi(stranger, answer("Sysclock: 1\r\nName: Renamed\r\n"));
    QCOMPARE(cl_oDeviceMap.value(mac)->cl_vName, QStringLiteral("Renamed"));
    // These six bytes are the MAC address of the kept device, 02:00:00:00:00:01. Its name changes,
    // and the count of discovered devices below does not.
    pass->udpObjecevapgeldi(stranger, QByteArray::fromHex("020000000001") + "Sysclock: 1\r\nName: Kept\r\n");
    QCOMPARE(kept->cl_vName, QStringLiteral("Kept"));
    QCOMPARE(_plc_upd_liste::cl_fDiscoveredCount(), _plc_upd_liste::cl_cMostDiscovered);
}

void TestDiscovery::silentDevicesAreForgotten_data()
{
    QTest::addColumn<QString>("device"); // what else holds the device
    QTest::addColumn<qint64>("silentMs");
    QTest::addColumn<bool>("forgotten");
    // The rows stay 2000 ms to either side of the limit, so they do not depend on what happens
    // exactly at it.
    const qint64 limit = _plc_upd_liste::cl_cForgetAfterMs;
    QTest::newRow("discovered, silent past the limit") << "none" << limit + 2000 << true;
    QTest::newRow("discovered, silent a day") << "none" << qint64(24) * 3600 * 1000 << true;
    QTest::newRow("discovered, silent not quite long enough") << "none" << limit - 2000 << false;
    QTest::newRow("kept in the user's list") << "kept" << limit + 2000 << false;
    QTest::newRow("answered again half-way") << "answering" << limit + 2000 << false;
    QTest::newRow("linked") << "linked" << limit + 2000 << false;
    QTest::newRow("a procedure runs") << "busy" << limit + 2000 << false;
}

// A device that discovery found answers once, then stays silent while the
// passes go on and the injected clock moves: once silent for the limit it
// leaves the map and is deleted, unless the user keeps it, something is
// linked to it or it answered again meanwhile. A forgotten device that
// answers again is entered afresh.
void TestDiscovery::silentDevicesAreForgotten()
{
    QFETCH(QString, device);
    QFETCH(qint64, silentMs);
    QFETCH(bool, forgotten);
    qint64 now = 1000;
    _plc_upd_liste *pass = discovery({}, own);
    pass->cl_fSetClock([&now] { return now; });
    pass->udpObjecevapgeldi(stranger, answer("Sysclock: 1\r\nName: Pump\r\n"));
    // A QPointer, because the device may be deleted during the passes and must then read as null.
    QPointer<_cl_DeviceObject> found = cl_oDeviceMap.value(mac);
    QVERIFY(found);
    found->cl_vKeepInList = device == QLatin1String("kept");
    found->cl_vLinkActive = device == QLatin1String("linked");
    found->cl_vBusy = device == QLatin1String("busy");
    QVERIFY(runPass(pass));
    QVERIFY(found);
    // Passes go on, the clock moves in steps; the presence logic takes the
    // silent device offline after three of them.
    for (int step = 1; step <= 4; ++step) {
        // The silence grows by quarters and reaches silentMs at step 4. A device that answers at
        // step 2 has by then been silent for only half of it, which is below the limit.
        now = 1000 + silentMs * step / 4;
        if (step == 2 && device == QLatin1String("answering"))
            pass->udpObjecevapgeldi(stranger, answer("Sysclock: 1\r\nName: Pump\r\n"));
        QVERIFY(runPass(pass));
    }
    // The device may already be gone here, so null is tested first. The one that answered half-way
    // is left out, since it has missed fewer passes.
    QVERIFY(!found || !found->cl_vConnected || device == QLatin1String("answering"));
    // A device released with deleteLater() lives until its deferred delete event is handled.
    // Sending those events now makes the QPointer check below reliable.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(cl_oDeviceMap.contains(mac), !forgotten);
    QCOMPARE(found.isNull(), forgotten);
    if (!forgotten) {
        // The flags were set by hand with no link or procedure behind them, so they are taken back
        // before cleanup() deletes the device.
        found->cl_vLinkActive = false;
        found->cl_vBusy = false;
        return;
    }
    pass->udpObjecevapgeldi(stranger, answer("Sysclock: 1\r\nName: Back\r\n"));
    QVERIFY(cl_oDeviceMap.contains(mac));
    QCOMPARE(cl_oDeviceMap.value(mac)->cl_vName, QStringLiteral("Back"));
}

// A pass from two local addresses (an IPv6 one beside the first is passed
// over) against simctl's responder; three missed passes take the controller
// offline once.
void TestDiscovery::passAgainstTheController()
{
    SimctlPeer peer({QStringLiteral("--address"), controllerAddress, QStringLiteral("--no-tcp"),
                     QStringLiteral("--discovery"), QStringLiteral("--name"), QStringLiteral("Mixer")});
    QVERIFY(peer.cl_fStart());
    // Three interfaces, but only two datagrams: the IPv6 address is passed over and the empty
    // interface has nothing to send from.
    _plc_upd_liste *pass =
        discovery({{QHostAddress(own), QHostAddress(QStringLiteral("::1"))}, {}, {QHostAddress(second)}},
                  controllerAddress);
    QVERIFY(runPass(pass));

    QCOMPARE(cl_vSent.size(), 2);
    for (const SentDatagram &sent : qAsConst(cl_vSent)) {
        QVERIFY(QHostAddress(sent.to).isLoopback());
        QCOMPARE(sent.to, controllerAddress);
        QCOMPARE(sent.port, quint16(3802));
        QCOMPARE(sent.bytes, QByteArray("PING/r/n"));
    }
    QCOMPARE(cl_vSent.at(0).from, own);
    QCOMPARE(cl_vSent.at(1).from, second);
    // Both pings were answered with the same MAC address, so the two answers make one device.
    QCOMPARE(peer.cl_fCount(QStringLiteral("discovery answered")), 2);

    _cl_DeviceObject *device = cl_oDeviceMap.value(mac);
    QVERIFY(device);
    QCOMPARE(device->cl_vIp, controllerAddress);
    QCOMPARE(device->cl_vName, QStringLiteral("Mixer"));
    QCOMPARE(device->cl_vFirmware, QStringLiteral("520"));
    QCOMPARE(device->cl_vCpuFreq, QStringLiteral("168"));
    // A new device follows its first sighting at once.
    QVERIFY(device->cl_vConnected);
    // The sockets belong to a running pass and are gone once it has ended.
    QVERIFY(pass->cl_oSockets.isEmpty());

    QSignalSpy online(device, &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged);
    peer.cl_fControl(QStringLiteral("discovery 0"));
    // The peer's confirmation is awaited first, or the next pass might still get an answer and the
    // count of missed passes would be off by one.
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("ok discovery")).isEmpty());
    for (int missed = 1; missed <= 3; ++missed) {
        QVERIFY(runPass(pass));
        // Passes one and two without an answer change nothing; the third reports the device
        // offline.
        QCOMPARE(online.count(), missed == 3 ? 1 : 0);
    }
    QCOMPARE(online.at(0).at(0).toBool(), false);
    QVERIFY(!device->cl_vConnected);
    // A fourth missed pass must not report the same state again.
    QVERIFY(runPass(pass));
    QCOMPARE(online.count(), 1);
    for (const SentDatagram &sent : qAsConst(cl_vSent))
        QVERIFY(QHostAddress(sent.to).isLoopback());
}

void TestDiscovery::socketsDropTheirOwnAndBarePings()
{
    // The pass pings itself: its own datagram comes back and is dropped.
    _plc_upd_liste *pass = discovery({{QHostAddress(own)}}, own);
    QSignalSpy done(pass, &_plc_upd_liste::cl_fsScanOK);
    // Started by hand and not through runPass(), because the socket has to be reached while the
    // pass is still running.
    pass->cl_fScan();
    QCOMPARE(pass->cl_oSockets.size(), 1);
    QSignalSpy heard(pass->cl_oSockets.first(), &_udp_objects::cevapgeldi);

    QUdpSocket other;
    // Port 0 takes any free port. The fixed address is what the test recognises the sender by.
    QVERIFY(other.bind(QHostAddress(stranger), 0));
    // Three datagrams reach the pass socket: its own ping, this bare one and the answer after it.
    // Only the answer may be passed on, so the spy counts one.
    other.writeDatagram("PING", QHostAddress(own), 3802);
    other.writeDatagram(answer("Sysclock: 1\r\nName: Other\r\n"), QHostAddress(own), 3802);
    QVERIFY(test::cl_fWaitUntil([&] { return done.count() == 1; }));
    QCOMPARE(heard.count(), 1);
    QCOMPARE(heard.at(0).at(0).toString(), stranger);
    QCOMPARE(cl_oDeviceMap.size(), 1);
    QCOMPARE(cl_oDeviceMap.value(mac)->cl_vName, QStringLiteral("Other"));
}

void TestDiscovery::usbScan_data()
{
    QTest::addColumn<bool>("identifiers");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("model"); // -1: not entered

    // The rows that are entered share vendor and product; the serial number alone picks the model.
    QTest::newRow("model 3") << true << 0x0483 << 0x5740 << "DEADBEEFCAFC" << 3;
    QTest::newRow("model 1") << true << 0x0483 << 0x5740 << "DEADBEEFCAFE" << 1;
    QTest::newRow("model 0") << true << 0x0483 << 0x5740 << "CAFEABABDEAD" << 0;
    QTest::newRow("model 6") << true << 0x0483 << 0x5740 << "DEADBEAFCABE" << 6;
    // Serial numbers are compared with regard to case.
    QTest::newRow("serial number in lower case") << true << 0x0483 << 0x5740 << "deadbeefcafc" << -1;
    QTest::newRow("unknown serial number") << true << 0x0483 << 0x5740 << "0123456789AB" << -1;
    QTest::newRow("another vendor") << true << 0x0484 << 0x5740 << "DEADBEEFCAFC" << -1;
    QTest::newRow("another product") << true << 0x0483 << 0x5741 << "DEADBEEFCAFC" << -1;
    // The numbers are those of a known device, but the port says it has no identifiers, so they
    // must not be used.
    QTest::newRow("no USB identifiers") << false << 0x0483 << 0x5740 << "DEADBEEFCAFC" << -1;
}

void TestDiscovery::usbScan()
{
    QFETCH(bool, identifiers);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QString, serial);
    QFETCH(int, model);
    _cl_sericihazlistesi scan(nullptr);
    scan.cl_fSetPortLister([&] {
        _cl_serialPortListing port;
        port.cl_vPortName = QStringLiteral("ttyACM7");
        port.cl_vHasIdentifiers = identifiers;
        port.cl_vVendorId = quint16(vendor);
        port.cl_vProductId = quint16(product);
        port.cl_vSerialNumber = serial;
        // A plain serial port without identifiers is listed first. It must not be entered, so the
        // map holds at most one device in all rows.
        _cl_serialPortListing plain;
        plain.cl_vPortName = QStringLiteral("ttyS0");
        return QList<_cl_serialPortListing>{plain, port};
    });
    QSignalSpy done(&scan, &_cl_sericihazlistesi::cl_fPortTaramaOK);
    scan.cl_fPortScan();
    // Checked without waiting: the scan has finished by the time cl_fPortScan() returns.
    QCOMPARE(done.count(), 1);
    QCOMPARE(cl_oDeviceMap.size(), model < 0 ? 0 : 1);
    if (model < 0)
        return;
    _cl_DeviceObject *device = cl_oDeviceMap.value(QStringLiteral("ttyACM7"));
    QVERIFY(device);
    QCOMPARE(device->cl_vUsbModel, model);
    QCOMPARE(device->cl_vLinkType, 3);
    // A USB device is entered under its port name, which also stands in the MAC field.
    QCOMPARE(device->cl_vMac, QStringLiteral("ttyACM7"));
    QCOMPARE(device->cl_vPortText, QStringLiteral("ttyACM7"));
    QCOMPARE(device->cl_vInterface, QStringLiteral("USB"));
    QVERIFY(device->cl_vConnected);
    QVERIFY(device->cl_vIp.isEmpty());

    // A second scan finds and updates the same object.
    scan.cl_fPortScan();
    QCOMPARE(cl_oDeviceMap.size(), 1);
    // The pointers are compared, so a device replaced by an equal new one would fail here.
    QCOMPARE(cl_oDeviceMap.value(QStringLiteral("ttyACM7")), device);
}

void TestDiscovery::usbDeviceUnplugged()
{
    QList<_cl_serialPortListing> ports{_cl_serialPortListing()};
    ports[0].cl_vPortName = QStringLiteral("ttyACM0");
    ports[0].cl_vHasIdentifiers = true;
    ports[0].cl_vVendorId = 0x0483;
    ports[0].cl_vProductId = 0x5740;
    ports[0].cl_vSerialNumber = QStringLiteral("DEADBEEFCAFE");
    // The copy keeps the serial number and differs only in its port name. Two entries are still
    // expected, because the port name is the key.
    ports.append(ports[0]);
    ports[1].cl_vPortName = QStringLiteral("ttyACM1");
    _cl_sericihazlistesi scan(nullptr);
    // Captured by reference, so clearing the list below acts as pulling both plugs.
    scan.cl_fSetPortLister([&ports] { return ports; });
    scan.cl_fPortScan();
    QCOMPARE(cl_oDeviceMap.size(), 2);

    // Both unplugged; the one whose console is open stays connected.
    cl_oDeviceMap.value(QStringLiteral("ttyACM1"))->cl_vSerialOpen = true;
    ports.clear();
    QSignalSpy done(&scan, &_cl_sericihazlistesi::cl_fPortTaramaOK);
    scan.cl_fPortScan();
    QCOMPARE(done.count(), 1);
    // An unplugged device is not removed from the map, only marked as no longer connected.
    QVERIFY(!cl_oDeviceMap.value(QStringLiteral("ttyACM0"))->cl_vConnected);
    QVERIFY(cl_oDeviceMap.value(QStringLiteral("ttyACM1"))->cl_vConnected);
}

// A scanned port of a known model is a device that logs in on that port with
// the models' fixed console password.
void TestDiscovery::scannedPortLogsIn()
{
    // Replaces the 0.1 from init() for this test, giving the serial login more time; cleanup()
    // sets it back.
    LinkSettings::cl_fSetTimeScale(0.25);
    SimctlPeer peer({QStringLiteral("--no-tcp"), QStringLiteral("--pty")});
    QVERIFY(peer.cl_fStart());
    _cl_sericihazlistesi scan(nullptr);
    scan.cl_fSetPortLister([&peer] {
        _cl_serialPortListing port;
        // The port name is the full path of the peer's pseudo-terminal, so that path is also the
        // device's key in the map.
        port.cl_vPortName = peer.cl_fPtyPath();
        port.cl_vHasIdentifiers = true;
        port.cl_vVendorId = 0x0483;
        port.cl_vProductId = 0x5740;
        port.cl_vSerialNumber = QStringLiteral("DEADBEEFCAFA");
        return QList<_cl_serialPortListing>{port};
    });
    scan.cl_fPortScan();
    _cl_DeviceObject *device = cl_oDeviceMap.value(peer.cl_fPtyPath());
    QVERIFY(device);
    QCOMPARE(device->cl_vUsbModel, 2);
    // The spy is set before connecting, so a status sent at once is not lost.
    QSignalSpy events(device, &_cl_DeviceObject::cl_fDeviceStatus);
    device->cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(1); }));
    // The login is checked from the peer's side as well, which also tells that the fixed password
    // was used.
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("login ok serial fixed")).isEmpty());
    QCOMPARE(device->cl_vFirmware, QStringLiteral("520"));
    // Its console is open: a scan that does not see the port keeps it.
    scan.cl_fSetPortLister([] { return QList<_cl_serialPortListing>(); });
    scan.cl_fPortScan();
    QVERIFY(device->cl_vConnected);
}

// The class with Q_OBJECT stands in a source file, so moc's output has to be included after it;
// without that its meta-object would be undefined at link time.
LUMERA_TEST_MAIN_CORE(TestDiscovery)
#include "tst_discovery.moc"

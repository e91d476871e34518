// The remote link through a real mosquitto broker on 127.0.0.3: client id,
// topics and message texts, the login, console commands and both packet
// sends, and the device's events.

#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/mqttclient.h"
#include "link/plccomm.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QSignalSpy>

using namespace lumera;
using lumera::test::BrokerPeer;
using lumera::test::SimctlPeer;

namespace {
// Runs the controller's remote link against a broker peer and a simulated device, both on this one
// address. A new broker is started before each test; tests that need a device then call
// startPeers, open a PLCComm or a device object, and wait on signals instead of fixed delays.
// Where the wire format matters, a TopicWatcher listens beside the link and its recorded messages
// are compared byte for byte. The topic base is the MAC with its colons turned into underscores
// behind "/P", so both constants must change together.
const QString broker = QStringLiteral("127.0.0.3");
const QString mac = QStringLiteral("12:34:56:78:9a:bc");
const QString base = QStringLiteral("/P12_34_56_78_9a_bc");

// Watches every message of the controller's topics, as a third client.
class TopicWatcher : public QObject
{
public:
    TopicWatcher()
    {
        // The handlers are connected before cl_fConnectToHost is called, so no signal can be
        // missed. Subscribing waits for the connection, and cl_vReady waits for the subscription:
        // a message published earlier would not reach the watcher, so tests wait for cl_vReady
        // before opening the link.
        cl_oClient = new MqttClient(broker, 1883, this);
        cl_oClient->cl_fSetClientId(QStringLiteral("watcher"));
        connect(cl_oClient, &MqttClient::cl_sConnected, this,
                [this] { cl_oClient->cl_fSubscribe(base + QStringLiteral("/#"), 0); });
        connect(cl_oClient, &MqttClient::cl_sSubscribed, this, [this] { cl_vReady = true; });
        connect(cl_oClient, &MqttClient::cl_sReceived, this,
                [this](const MqttMessage &m) { cl_vMessages.append(m); });
        cl_oClient->cl_fConnectToHost();
    }
    QList<QByteArray> cl_fPayloads(const QString &topic) const
    {
        QList<QByteArray> result;
        // Arrival order is kept, so at(0) is the first message seen on that topic.
        for (const MqttMessage &m : cl_vMessages)
            if (m.cl_vTopic == topic)
                result.append(m.cl_vPayload);
        return result;
    }
    MqttClient *cl_oClient;
    bool cl_vReady = false;
    QList<MqttMessage> cl_vMessages;
};

// Returns an unopened link that the caller owns. The fixed suffix makes the client id and the
// prefix of each sent command predictable; a device object picks its own.
PLCComm *remoteLink(const QString &password)
{
    auto *link = new PLCComm(2, nullptr, 25, 23, broker);
    link->cl_vMac = mac;
    link->cl_vPassword = password;
    link->cl_vClientIdSuffix = QStringLiteral("ABCD1234");
    return link;
}
} // namespace

class TestRemoteLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loginAndCommands();
    void loginRefusals_data();
    void loginRefusals();
    void numberedPackets();
    void plainPacketsOnOlderFirmware();
    void deviceConnectsTwice();
    void unknownBrokerHost();

private:
    bool startPeers(const QStringList &extra = {});

    QScopedPointer<BrokerPeer> cl_oBroker;
    QScopedPointer<SimctlPeer> cl_oPeer;
};

void TestRemoteLink::init()
{
    // The scale is set through a static call and outlives the test, so cleanup puts it back to
    // 1.0.
    LinkSettings::cl_fSetTimeScale(0.1);
    cl_oBroker.reset(new BrokerPeer(broker));
    QVERIFY(cl_oBroker->cl_fStart());
}

void TestRemoteLink::cleanup()
{
    // The device goes before the broker it is connected to. The pointer is still null when a test
    // never called startPeers, and reset accepts that.
    cl_oPeer.reset();
    cl_oBroker.reset();
    LinkSettings::cl_fSetTimeScale(1.0);
}

// Returns the result instead of checking it here, because a failed QVERIFY leaves only the
// function it stands in; the caller's QVERIFY ends the test.
bool TestRemoteLink::startPeers(const QStringList &extra)
{
    cl_oPeer.reset(new SimctlPeer(QStringList{QStringLiteral("--no-tcp"), QStringLiteral("--broker"), broker,
                                              QStringLiteral("--mac"), mac} +
                                  extra));
    return cl_oPeer->cl_fStart();
}

void TestRemoteLink::loginAndCommands()
{
    QVERIFY(startPeers());
    TopicWatcher watcher;
    QVERIFY(test::cl_fWaitUntil([&] { return watcher.cl_vReady; }));

    QScopedPointer<PLCComm> link(remoteLink(QStringLiteral("1234")));
    QSignalSpy status(link.data(), &PLCComm::PLCConnectionStatus);
    QSignalSpy replies(link.data(), &PLCComm::PLCTCPResponce);
    QSignalSpy info(link.data(), &PLCComm::cl_sPLCInfo);
    link->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return status.count() >= 2; }));
    // The whole list is compared, so an extra or reordered status fails. A refused login reports
    // its single code without a 9 before it.
    QCOMPARE(test::cl_fIntArguments(status), (QList<int>{9, 7}));
    QVERIFY(link->cl_vLoggedIn);
    QCOMPARE(link->cl_vTopicBase, base);
    QCOMPARE(info.count(), 1);
    // The answer to the login is used up by the link and must not surface as a console reply.
    for (const QList<QVariant> &call : replies)
        QVERIFY(!call.at(0).toByteArray().contains("passwordok"));

    // The number lies above 2147483647, so a detour through a signed 32-bit integer would show
    // here.
    QCOMPARE(link->cl_fCommand(QStringLiteral("chks\r\n")), QStringLiteral("> 3000000001\r\n"));

    // The trailing space marks the end of the id; a longer suffix would not match.
    QVERIFY(cl_oBroker->cl_fLog().contains(QLatin1String("as suitABCD1234 ")));
    // The watcher is a separate client and may hear a message after the link already has its
    // reply. Three are due: the login, the info request that follows it, and chks.
    QVERIFY(
        test::cl_fWaitUntil([&] { return watcher.cl_fPayloads(base + QStringLiteral("/inp")).size() == 3; }));
    const QList<QByteArray> sent = watcher.cl_fPayloads(base + QStringLiteral("/inp"));
    QCOMPARE(sent.at(0), QByteArray("ABCD1234 newcomm 1234"));
    QCOMPARE(sent.at(1), QByteArray("ABCD1234 telnet 1234 info\r\n"));
    QCOMPARE(sent.at(2), QByteArray("ABCD1234 telnet 1234 chks\r\n"));
    QVERIFY(
        test::cl_fWaitUntil([&] { return watcher.cl_fPayloads(base + QStringLiteral("/out")).size() >= 3; }));
    const QList<QByteArray> answers = watcher.cl_fPayloads(base + QStringLiteral("/out"));
    QCOMPARE(answers.at(0), QByteArray("passwordok"));
    for (const MqttMessage &m : watcher.cl_vMessages) {
        QCOMPARE(m.cl_vQos, quint8(0));
        QVERIFY(!m.cl_vRetain);
    }
    link->cl_fClose();
    QVERIFY(!link->cl_vLoggedIn);
}

void TestRemoteLink::loginRefusals_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::newRow("wrong password") << QStringList() << QStringLiteral("4321") << 4;
    // The password is the right one here, so the refusal comes from the option alone.
    QTest::newRow("not supported") << QStringList{QStringLiteral("--unsupported")} << QStringLiteral("1234")
                                   << 13;
}

void TestRemoteLink::loginRefusals()
{
    QFETCH(QStringList, options);
    QFETCH(QString, password);
    QFETCH(int, status);
    QVERIFY(startPeers(options));
    QScopedPointer<PLCComm> link(remoteLink(password));
    QSignalSpy statuses(link.data(), &PLCComm::PLCConnectionStatus);
    link->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return !statuses.isEmpty(); }));
    QCOMPARE(test::cl_fIntArguments(statuses), QList<int>{status});
    QVERIFY(!link->cl_vLoggedIn);
}

void TestRemoteLink::numberedPackets()
{
    QVERIFY(startPeers());
    TopicWatcher watcher;
    QVERIFY(test::cl_fWaitUntil([&] { return watcher.cl_vReady; }));
    QScopedPointer<PLCComm> link(remoteLink(QStringLiteral("1234")));
    link->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return link->cl_vStatus == 7 && link->cl_vLoggedIn; }));

    // 600 bytes make packets of 256, 256 and 88. The pattern repeats every 256 bytes, so the first
    // two packets differ only in their number.
    QByteArray image(600, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i);
    const quint32 crc = _cl_DeviceObject::cl_fCrc32(image);
    QVERIFY(link->cl_fCommand(QStringLiteral("program enable 600 %1 9\r\n").arg(crc))
                .contains(QLatin1String("Access granted")));
    QSignalSpy progress(link.data(), &PLCComm::cl_sPaketSend);
    QCOMPARE(link->cl_fSendPackets256(image), QStringLiteral("Programmed."));
    // Steps count as full 256-byte packets against 600 bytes, rounded down: 25600/600 is 42,
    // 51200/600 is 85, 76800/600 is 128 and 102400/600 is 170. Values above 100 are therefore
    // expected.
    QCOMPARE(test::cl_fIntArguments(progress), (QList<int>{42, 85, 128, 170}));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("program 600 %1 ok").arg(crc)).isEmpty());

    // The watcher hears the packets on its own time.
    QVERIFY(test::cl_fWaitUntil(
        [&] { return watcher.cl_fPayloads(base + QStringLiteral("/datainp")).size() >= 3; }));
    // Leaves time for a surplus packet to arrive, since the wait above ends at three and the count
    // below must be exact.
    QTest::qWait(50);
    const QList<QByteArray> packets = watcher.cl_fPayloads(base + QStringLiteral("/datainp"));
    QCOMPARE(packets.size(), 3);
    // Each packet starts with its number, counted from 1, as four bytes with the lowest first. The
    // last one carries just the remaining 88 bytes, without padding.
    QCOMPARE(packets.at(0), QByteArray::fromHex("01000000") + image.mid(0, 256));
    QCOMPARE(packets.at(1), QByteArray::fromHex("02000000") + image.mid(256, 256));
    QCOMPARE(packets.at(2), QByteArray::fromHex("03000000") + image.mid(512));
}

void TestRemoteLink::plainPacketsOnOlderFirmware()
{
    QVERIFY(startPeers({QStringLiteral("--firmware"), QStringLiteral("476")}));
    QScopedPointer<PLCComm> link(remoteLink(QStringLiteral("1234")));
    link->cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return link->cl_vStatus == 7 && link->cl_vLoggedIn; }));
    QByteArray image(1300, 'z');
    const quint32 crc = _cl_DeviceObject::cl_fCrc32(image);
    QVERIFY(link->cl_fCommand(QStringLiteral("program enable 1300 %1 9\r\n").arg(crc))
                .contains(QLatin1String("Access granted")));
    QSignalSpy progress(link.data(), &PLCComm::cl_sPaketSend);
    QVERIFY(link->cl_fSendPackets(image).contains(QLatin1String("Programmed.")));
    // Here the steps are 512 bytes and the first value is 0: 51200/1300 gives 39 and 102400/1300
    // gives 78.
    QCOMPARE(test::cl_fIntArguments(progress), (QList<int>{0, 39, 78}));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("program 1300 %1 ok").arg(crc)).isEmpty());
}

void TestRemoteLink::deviceConnectsTwice()
{
    QVERIFY(startPeers({QStringLiteral("--run-state"), QStringLiteral("2")}));
    _cl_DeviceObject device;
    device.cl_vLinkType = 2;
    device.cl_vBrokerHost = broker;
    device.cl_vMac = mac;
    device.cl_vPassword = QStringLiteral("1234");
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).count(1) == 2; }));
    // The closing run state follows the second 1, so the wait above can end before it has arrived.
    QTest::qWait(50);
    // Info requested (closed, logging in), the info's run state, then
    // connected twice and the run state.
    QCOMPARE(test::cl_fStatusCodes(events), (QList<int>{0, 4, 5, 1, 1, 5}));
    QVERIFY(device.cl_vConnected);
    QCOMPARE(device.cl_vFirmware, QStringLiteral("520"));
    // No suffix was set on the device, so this one was generated, as long as the fixed one in
    // remoteLink.
    QCOMPARE(device.cl_oTCPTelnet->cl_vClientIdSuffix.size(), 8);
}

void TestRemoteLink::unknownBrokerHost()
{
    // cl_vBrokerHost is left unset, so the broker started by init plays no part. Code 49 must come
    // alone, without the 0 and 4 that open a normal connection.
    _cl_DeviceObject device;
    device.cl_vLinkType = 2;
    device.cl_vMac = mac;
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return !events.isEmpty(); }));
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{49});
    QVERIFY(!device.cl_vConnected);
}

LUMERA_TEST_MAIN_CORE(TestRemoteLink)
#include "tst_remotelink.moc"

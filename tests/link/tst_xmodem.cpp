// The USB serial console and XMODEM over a pseudo-terminal whose other end
// is the simulated controller: sizes and padding, checksum modes, damaged,
// refused, repeated and cancelled blocks, the serial login.

#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QFile>
#include <QSignalSpy>

using namespace lumera;
using lumera::test::SimctlPeer;

namespace {
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + 7) & 0xff);
    return data;
}

} // namespace

class TestXmodem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendPadsTheLastBlock_data();
    void sendPadsTheLastBlock();
    void sendWithChecksumWhenAskedByNak();
    void refusedBlockIsSentAgain();
    void cancelledSend();
    void sendTriesAndFailures_data();
    void sendTriesAndFailures();
    void receive_data();
    void receive();
    void repeatedBlockCancelsReceive();
    void deviceLogsInOverSerial();
    void fixedPasswordForKnownModels();
    void promptIsAnsweredWithFixedPassword();
    void portThatDoesNotOpen();
    void silentSerialConsoleTimesOut();

private:
    bool startPeer(const QStringList &extra = {});
    QByteArray receivedFile();

    QScopedPointer<SimctlPeer> cl_oPeer;
    QScopedPointer<PLCComm> cl_oLink;
};

void TestXmodem::init()
{
    // The serial console ends a reply when no line came for its line gap,
    // and XMODEM waits for blocks by time: the link keeps its real times
    // unless a test needs a time-out to pass quickly, so a busy machine makes
    // no gap inside a reply.
    LinkSettings::cl_fSetTimeScale(1.0);
}

void TestXmodem::cleanup()
{
    cl_oLink.reset();
    cl_oPeer.reset();
    LinkSettings::cl_fSetTimeScale(1.0);
}

// Starts simctl on a pseudo-terminal and logs a serial link in to it.
bool TestXmodem::startPeer(const QStringList &extra)
{
    cl_oPeer.reset(new SimctlPeer(QStringList{QStringLiteral("--no-tcp"), QStringLiteral("--pty")} + extra));
    if (!cl_oPeer->cl_fStart())
        return false;
    cl_oLink.reset(new PLCComm(1, nullptr, 25, 0, QString()));
    cl_oLink->cl_vSerialPortName = cl_oPeer->cl_fPtyPath();
    cl_oLink->cl_vPassword = QStringLiteral("1234");
    cl_oLink->cl_fOpen();
    if (!test::cl_fWaitUntil([this] { return cl_oLink->cl_vStatus == 7; }))
        return false;
    cl_oLink->cl_vRawMode = true;
    return true;
}

QByteArray TestXmodem::receivedFile()
{
    QFile file(cl_oPeer->cl_fOutDir() + QStringLiteral("/xmodem.bin"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestXmodem::sendPadsTheLastBlock_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("result");
    QTest::newRow("1 byte") << 1 << 128;
    QTest::newRow("128 bytes: one more block of padding") << 128 << 256;
    QTest::newRow("129 bytes") << 129 << 256;
    QTest::newRow("10000 bytes") << 10000 << 10112;
    QTest::newRow("nothing") << 0 << 128;
    QTest::newRow("256 bytes") << 256 << 384;
    QTest::newRow("300 bytes") << 300 << 384;
}

void TestXmodem::sendPadsTheLastBlock()
{
    QFETCH(int, size);
    QFETCH(int, result);
    // The byte count below holds only while no block is sent again: the
    // acknowledgement wait keeps its full length (init's real times), so a
    // slow run (the sanitizer pass) does not time a block out.
    QVERIFY(startPeer());
    const QByteArray data = pattern(size);
    cl_oPeer->cl_fControl(QStringLiteral("xrecv"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok xrecv")).isEmpty());
    QSignalSpy bytes(cl_oLink.data(), &PLCComm::cl_sByteSend);
    QCOMPARE(cl_oLink->cl_fXmodemSend(data.constData(), data.size()), result);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("xrecv-done %1").arg(result)).isEmpty());

    // The file, one SUB, then zeros to the end of the block.
    QByteArray expected = data;
    expected.append('\x1a');
    expected.append(QByteArray(result - expected.size(), '\0'));
    QCOMPARE(receivedFile(), expected);
    QCOMPARE(bytes.count(), result / 128 * 133);
}

void TestXmodem::sendWithChecksumWhenAskedByNak()
{
    QVERIFY(startPeer({QStringLiteral("--xmodem-checksum")}));
    const QByteArray data = pattern(700);
    cl_oPeer->cl_fControl(QStringLiteral("xrecv"));
    QSignalSpy bytes(cl_oLink.data(), &PLCComm::cl_sByteSend);
    QCOMPARE(cl_oLink->cl_fXmodemSend(data.constData(), data.size()), 768);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("xrecv-done 768")).isEmpty());
    QCOMPARE(receivedFile().left(700), data);
    QCOMPARE(bytes.count(), 6 * 132);
}

void TestXmodem::refusedBlockIsSentAgain()
{
    QVERIFY(startPeer());
    const QByteArray data = pattern(500);
    cl_oPeer->cl_fControl(QStringLiteral("xnak 2"));
    cl_oPeer->cl_fControl(QStringLiteral("xrecv"));
    QCOMPARE(cl_oLink->cl_fXmodemSend(data.constData(), data.size()), 512);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("xmodem refused 2")).isEmpty());
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("xrecv-done 512")).isEmpty());
    QCOMPARE(receivedFile().left(500), data);
}

void TestXmodem::cancelledSend()
{
    QVERIFY(startPeer());
    const QByteArray data = pattern(1000);
    cl_oPeer->cl_fControl(QStringLiteral("xcancel 3"));
    cl_oPeer->cl_fControl(QStringLiteral("xrecv"));
    QCOMPARE(cl_oLink->cl_fXmodemSend(data.constData(), data.size()), -1);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("xmodem cancel at 3")).isEmpty());
    // The link is usable afterwards.
    QVERIFY(!cl_oLink->cl_fExchangeBusy());
}

void TestXmodem::sendTriesAndFailures_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("peerEnd"); // the receiver's last event
    // The sender waits out its time-outs (on a shortened clock); otherwise
    // it keeps its own, which no answer of a loaded machine comes near: a
    // refusal that came late would be taken for a try that went unanswered.
    QTest::addColumn<bool>("timesOut");
    // The start: sixteen reads, each taking one byte of noise.
    QTest::newRow("fifteen bytes of noise, then asked")
        << QStringList{"xjunk 15"} << 384 << "xrecv-done 384" << false;
    QTest::newRow("never asked") << QStringList{"xjunk 16"} << -2 << "" << true;
    // A block: two tries.
    QTest::newRow("block refused once") << QStringList{"xnak 2 1"} << 384 << "xrecv-done 384" << false;
    QTest::newRow("block refused twice") << QStringList{"xnak 2 2"} << -4 << "" << false;
    // The end: ten EOTs.
    QTest::newRow("end never acknowledged") << QStringList{"xnoend 1"} << -5 << "xmodem end ignored" << true;
}

// The sender's counted tries and its failure codes: -2 when the receiver
// never asks for the transfer, -4 when a block is refused twice, -5 when the
// end is never acknowledged.
void TestXmodem::sendTriesAndFailures()
{
    QFETCH(QStringList, faults);
    QFETCH(int, result);
    QFETCH(QString, peerEnd);
    QFETCH(bool, timesOut);
    LinkSettings::cl_fSetTimeScale(timesOut ? 0.1 : 1.0);
    QVERIFY(startPeer());
    for (const QString &fault : faults)
        cl_oPeer->cl_fControl(fault);
    cl_oPeer->cl_fControl(QStringLiteral("xrecv"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok xrecv")).isEmpty());
    const QByteArray data = pattern(300);
    QCOMPARE(cl_oLink->cl_fXmodemSend(data.constData(), data.size()), result);
    if (!peerEnd.isEmpty())
        QVERIFY(!cl_oPeer->cl_fWaitFor(peerEnd).isEmpty());
    if (result > 0)
        QCOMPARE(receivedFile().left(300), data);
    // The link is free for the next exchange either way.
    QVERIFY(!cl_oLink->cl_fExchangeBusy());
}

void TestXmodem::receive_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("blockSize");
    QTest::newRow("plain") << QString() << 300 << 384 << 128;
    QTest::newRow("damaged block sent again") << QStringLiteral("xcorrupt 2") << 300 << 384 << 128;
    QTest::newRow("1024-byte blocks") << QString() << 1500 << 2048 << 1024;
    QTest::newRow("cancelled by the sender") << QStringLiteral("xcancel 2") << 300 << -1 << 128;
    QTest::newRow("damaged nine times, then whole") << QStringLiteral("xcorrupt 2 9") << 300 << 384 << 128;
    // The receiver gives up and cancels with the code of a transfer it ended.
    QTest::newRow("damaged ten times in a row") << QStringLiteral("xcorrupt 2 10") << 300 << -3 << 128;
    QTest::newRow("damaged for ever") << QStringLiteral("xcorrupt 3 1000") << 300 << -3 << 128;
}

void TestXmodem::receive()
{
    QFETCH(QString, control);
    QFETCH(int, size);
    QFETCH(int, result);
    QFETCH(int, blockSize);
    // Each damaged block costs the receiver a flush of the line.
    LinkSettings::cl_fSetTimeScale(0.1);
    QVERIFY(startPeer());
    const QByteArray data = pattern(size);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/file.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    file.close();

    if (!control.isEmpty())
        cl_oPeer->cl_fControl(control);
    cl_oPeer->cl_fControl((blockSize == 1024 ? QStringLiteral("xsend1k ") : QStringLiteral("xsend ")) + path);
    QSignalSpy blocks(cl_oLink.data(), &PLCComm::cl_sByteReceive);
    QByteArray target;
    QCOMPARE(cl_oLink->cl_fXmodemReceive(&target), result);
    if (result < 0) {
        QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("xsend-done -1")).isEmpty());
        return;
    }
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("xsend-done 0")).isEmpty());
    QCOMPARE(target.size(), result);
    QCOMPARE(target.left(size), data);
    // The padding of the last block stays in the data.
    QCOMPARE(target.mid(size), QByteArray(result - size, '\x1a'));
    QCOMPARE(blocks.count(), result / blockSize);
    QCOMPARE(blocks.first().at(0).toInt(), blockSize);
}

void TestXmodem::repeatedBlockCancelsReceive()
{
    QVERIFY(startPeer());
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/file.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pattern(400));
    file.close();
    cl_oPeer->cl_fControl(QStringLiteral("xrepeat 1"));
    cl_oPeer->cl_fControl(QStringLiteral("xsend ") + path);
    QByteArray target;
    QCOMPARE(cl_oLink->cl_fXmodemReceive(&target), -3);
    // The first block is kept once; its repeat is acknowledged, not stored.
    QCOMPARE(target.size(), 128);
}

void TestXmodem::deviceLogsInOverSerial()
{
    cl_oPeer.reset(new SimctlPeer({QStringLiteral("--no-tcp"), QStringLiteral("--pty")}));
    QVERIFY(cl_oPeer->cl_fStart());
    _cl_DeviceObject device;
    device.cl_vLinkType = 3;
    device.cl_vPortText = cl_oPeer->cl_fPtyPath();
    device.cl_vPassword = QStringLiteral("1234");
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    // The info request's run state, then connected and the run state again.
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).size() >= 3; }, 30000));
    QCOMPARE(test::cl_fStatusCodes(events), (QList<int>{7, 1, 7}));
    QVERIFY(device.cl_vConnected);
    QVERIFY(device.cl_vSerialOpen);
    QVERIFY(device.cl_vSerialReady);
    QCOMPARE(device.cl_vFirmware, QStringLiteral("520"));
    QCOMPARE(device.cl_vCpuFreq, QStringLiteral("168"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("login ok serial")).isEmpty());
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("rx serial info")).isEmpty());
}

void TestXmodem::fixedPasswordForKnownModels()
{
    cl_oPeer.reset(new SimctlPeer({QStringLiteral("--no-tcp"), QStringLiteral("--pty")}));
    QVERIFY(cl_oPeer->cl_fStart());
    _cl_DeviceObject device;
    device.cl_vLinkType = 3;
    device.cl_vUsbModel = 164;
    device.cl_vPortText = cl_oPeer->cl_fPtyPath();
    device.cl_vPassword = QStringLiteral("not the console's");
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(1); }));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("login ok serial fixed")).isEmpty());
}

void TestXmodem::promptIsAnsweredWithFixedPassword()
{
    cl_oPeer.reset(new SimctlPeer(
        {QStringLiteral("--no-tcp"), QStringLiteral("--pty"), QStringLiteral("--serial-prompt")}));
    QVERIFY(cl_oPeer->cl_fStart());
    PLCComm link(1, nullptr, 25, 0, QString());
    link.cl_vSerialPortName = cl_oPeer->cl_fPtyPath();
    link.cl_vPassword = QStringLiteral("wrong");
    QSignalSpy status(&link, &PLCComm::PLCConnectionStatus);
    link.cl_fOpen();
    QVERIFY(test::cl_fWaitUntil([&] { return link.cl_vStatus == 7; }));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("login prompt serial")).isEmpty());
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("login ok serial fixed")).isEmpty());
    QCOMPARE(test::cl_fIntArguments(status), (QList<int>{2, 7}));
    QVERIFY(link.cl_vLoggedIn);
    QCOMPARE(link.cl_fConnectWait(), 1);
}

void TestXmodem::portThatDoesNotOpen()
{
    _cl_DeviceObject device;
    device.cl_vLinkType = 3;
    device.cl_vPortText = QStringLiteral("/dev/lumera-no-such-port");
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{53});
}

void TestXmodem::silentSerialConsoleTimesOut()
{
    LinkSettings::cl_fSetTimeScale(0.01);
    cl_oPeer.reset(
        new SimctlPeer({QStringLiteral("--no-tcp"), QStringLiteral("--pty"), QStringLiteral("--silent")}));
    QVERIFY(cl_oPeer->cl_fStart());
    _cl_DeviceObject device;
    device.cl_vLinkType = 3;
    device.cl_vPortText = cl_oPeer->cl_fPtyPath();
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    QSignalSpy online(&device, &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged);
    device.cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return online.count() == 1; }));
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{0});
    QVERIFY(!device.cl_vConnected);
    QVERIFY(!device.cl_vSerialOpen);
}

LUMERA_TEST_MAIN_CORE(TestXmodem)
#include "tst_xmodem.moc"

// The online value query against the simulated controller's memory on
// 127.0.0.4: read batches, writes before reads, force images, typed values,
// time-outs, malformed replies, and commands in the middle of polling.

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QSignalSpy>
#include <vector>

using namespace lumera;
using lumera::test::SimctlPeer;

namespace {
const QString address = QStringLiteral("127.0.0.4");
} // namespace

class TestOnlineQuery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsInBatchesOfItemMax();
    void valuesArriveWithTheirTypes();
    void inputReadsItsForceImages();
    void forceAndValueWritesGoFirst();
    void droppedReplyMarksQuestionAndResumes();
    void threeUnansweredQueriesLoseTheLink();
    void replyWithWrongTokenCountIsAskedAgain();
    void commandsDuringPollingGetTheirOwnReplies();
    void stepWithNothingWanted();
    void noManagerNoPolling();

private:
    _cl_operandDataDeger *operandInSlot(int slot, const QString &type, int hwOffset,
                                        const QString &system = {});
    QStringList rdmemLines() const;

    std::vector<_cl_operandDataDeger *> cl_vSlots;
    QScopedPointer<_cl_operandManager> cl_oManager;
    QScopedPointer<SimctlPeer> cl_oPeer;
    QScopedPointer<_cl_DeviceObject> cl_oDevice;
};

void TestOnlineQuery::init()
{
    LinkSettings::cl_fSetTimeScale(0.1);
    cl_oGlobalEnv->cl_vIOOffset = 32;
    cl_oGlobalEnv->cl_vQueryItemMax = 2;
    cl_vSlots.assign(cl_vOperandSlotCount, nullptr);
    cl_oManager.reset(new _cl_operandManager(cl_vSlots.data()));
    cl_oPeer.reset(new SimctlPeer({QStringLiteral("--address"), address}));
    QVERIFY(cl_oPeer->cl_fStart());
    cl_oDevice.reset(new _cl_DeviceObject);
    cl_oDevice->cl_vIp = address;
    cl_oDevice->cl_vPassword = QStringLiteral("1234");
    QSignalSpy events(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus);
    cl_oDevice->cl_fConnect();
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(1); }));
    // On the network the discovery says the controller is there.
    cl_oDevice->cl_vConnected = true;
    cl_oDevice->cl_oOperandManager = cl_oManager.data();
}

void TestOnlineQuery::cleanup()
{
    if (cl_oDevice)
        cl_oDevice->cl_fSetLink(false);
    cl_oDevice.reset();
    cl_oPeer.reset();
    cl_oManager.reset();
    LinkSettings::cl_fSetTimeScale(1.0);
}

// Fills slots up to the given one with spare operands and returns the record
// in that slot.
_cl_operandDataDeger *TestOnlineQuery::operandInSlot(int slot, const QString &type, int hwOffset,
                                                     const QString &system)
{
    _cl_operandDataDeger *operand = nullptr;
    while (!cl_vSlots[slot])
        operand = cl_oManager->cl_fGetOrCreateOperand(QString());
    operand = cl_vSlots[slot];
    operand->cl_vDataType = type;
    operand->cl_vHwOffset = hwOffset;
    operand->cl_vBlockOffset = 0x0400 + slot * 4;
    operand->cl_vSystemName = system;
    return operand;
}

QStringList TestOnlineQuery::rdmemLines() const
{
    return cl_oPeer->cl_fLinesStartingWith(QStringLiteral("rx tcp rdmem"));
}

void TestOnlineQuery::readsInBatchesOfItemMax()
{
    _cl_operandDataDeger *a = operandInSlot(5, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->QP[0]"));
    _cl_operandDataDeger *b = operandInSlot(9, QStringLiteral("Word"), 0x0102, QStringLiteral("mem->QP[1]"));
    _cl_operandDataDeger *c = operandInSlot(12, QStringLiteral("Word"), 0x0104, QStringLiteral("mem->QP[2]"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 3412ffff0100"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());

    QSignalSpy received(cl_oDevice.data(), &_cl_DeviceObject::PLCLinkDataReceived);
    cl_oDevice->cl_fSetLink(true);
    for (auto *operand : {a, b, c})
        operand->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return c->cl_vLinkRequest == 0 && received.count() >= 2; }));
    QCOMPARE(a->cl_vLiveValue, QStringLiteral("4660"));
    QCOMPARE(b->cl_vLiveValue, QStringLiteral("65535"));
    QCOMPARE(c->cl_vLiveValue, QStringLiteral("1"));
    QTest::qWait(200);
    QCOMPARE(rdmemLines(), (QStringList{QStringLiteral("rx tcp rdmem 010002 010202"),
                                        QStringLiteral("rx tcp rdmem 010402")}));
    QVERIFY(cl_oDevice->cl_vQueryCount >= 2);
}

void TestOnlineQuery::valuesArriveWithTheirTypes()
{
    cl_oGlobalEnv->cl_vQueryItemMax = 16;
    _cl_operandDataDeger *real = operandInSlot(0, QStringLiteral("Real"), -1);
    _cl_operandDataDeger *integer = operandInSlot(1, QStringLiteral("Integer"), -1);
    _cl_operandDataDeger *dword = operandInSlot(2, QStringLiteral("Double word"), -1);
    _cl_operandDataDeger *byte = operandInSlot(3, QStringLiteral("Byte"), -1);
    // Values live at the block offsets 0x0400, 0x0404, 0x0408, 0x040C.
    cl_oPeer->cl_fControl(QStringLiteral("set 0400 00005040fbffffff00286beec8"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());
    cl_oDevice->cl_fSetLink(true);
    for (auto *operand : {real, integer, dword, byte})
        operand->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return byte->cl_vLinkRequest == 0; }));
    QCOMPARE(real->cl_vLiveValue, QStringLiteral("3.25"));
    QCOMPARE(integer->cl_vLiveValue, QStringLiteral("-5"));
    QCOMPARE(dword->cl_vLiveValue, QStringLiteral("4000000000"));
    QCOMPARE(byte->cl_vLiveValue, QStringLiteral("200"));
    QCOMPARE(rdmemLines(), QStringList{QStringLiteral("rx tcp rdmem 040004 040404 040804 040C01")});
}

void TestOnlineQuery::inputReadsItsForceImages()
{
    _cl_operandDataDeger *input =
        operandInSlot(0, QStringLiteral("Word"), 0x0010, QStringLiteral("mem->IP[8]"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0010 0700"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0050 0100"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0070 0200"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());
    cl_oDevice->cl_fSetLink(true);
    input->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return input->cl_vLinkRequest == 0; }));
    QCOMPARE(rdmemLines(), QStringList{QStringLiteral("rx tcp rdmem 001002 005002 007002")});
    QCOMPARE(input->cl_vLiveValue, QStringLiteral("7"));
    QCOMPARE(input->cl_vStreamText1, QStringLiteral("0100"));
    QCOMPARE(input->cl_vStreamText2, QStringLiteral("0200"));
}

void TestOnlineQuery::forceAndValueWritesGoFirst()
{
    _cl_operandDataDeger *input =
        operandInSlot(0, QStringLiteral("Bit"), 0x0010, QStringLiteral("mem->IP[0]"));
    _cl_operandDataDeger *output =
        operandInSlot(1, QStringLiteral("Word"), 0x0120, QStringLiteral("mem->QP[0]"));
    _cl_operandDataDeger *variable = operandInSlot(2, QStringLiteral("Integer"), -1);
    _cl_operandDataDeger *watched =
        operandInSlot(3, QStringLiteral("Word"), 0x0130, QStringLiteral("mem->QP[8]"));
    cl_oDevice->cl_fSetLink(true);
    QTest::qWait(20);

    watched->cl_vLinkRequest = 1;
    // "F1" on the input: force image 0 and force image 1 to 1.
    input->cl_vSetRequest = true;
    input->cl_vForce1Request = true;
    input->cl_vWritePending = true;
    output->cl_vWriteValue = QStringLiteral("258");
    output->cl_vWriteRequest = true;
    output->cl_vWritePending = true;
    variable->cl_vWriteValue = QStringLiteral("-2");
    variable->cl_vWriteRequest = true;
    variable->cl_vWritePending = true;

    QVERIFY(test::cl_fWaitUntil([&] { return watched->cl_vLinkRequest == 0; }));
    QStringList sent;
    for (const QString &line : cl_oPeer->cl_fLines())
        if (line.startsWith(QLatin1String("rx tcp wrmem")) || line.startsWith(QLatin1String("rx tcp rdmem")))
            sent.append(line);
    QCOMPARE(
        sent,
        (QStringList{QStringLiteral("rx tcp wrmem 00500101"), QStringLiteral("rx tcp wrmem 00700101"),
                     QStringLiteral("rx tcp wrmem 01200202"
                                    "01"),
                     QStringLiteral("rx tcp wrmem 040804feffffff"), QStringLiteral("rx tcp rdmem 013002")}));
    QVERIFY(!input->cl_vWritePending);
    QVERIFY(!output->cl_vWritePending && !output->cl_vWriteRequest);
    cl_oPeer->cl_fControl(QStringLiteral("get 0408 4"));
    QCOMPARE(cl_oPeer->cl_fWaitFor(QStringLiteral("mem ")), QStringLiteral("mem feffffff"));
}

void TestOnlineQuery::droppedReplyMarksQuestionAndResumes()
{
    _cl_operandDataDeger *word =
        operandInSlot(0, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->QP[0]"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 2a00"));
    cl_oPeer->cl_fControl(QStringLiteral("drop 1"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok drop")).isEmpty());
    QSignalSpy events(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus);
    cl_oDevice->cl_fSetLink(true);
    word->cl_vLinkRequest = 1;
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("dropped rdmem")).isEmpty());
    QVERIFY(test::cl_fWaitUntil([&] { return word->cl_vLiveValue == QLatin1String("?"); }));
    QCOMPARE(word->cl_vLinkRequest, quint8(3));
    QVERIFY(cl_oDevice->cl_vLinkActive);
    QVERIFY(cl_oDevice->cl_vConnected);
    QVERIFY(!test::cl_fStatusCodes(events).contains(0));

    // The cycle goes on: a view asks again and gets the value.
    const int steps = test::cl_fStatusCodes(events).count(29);
    word->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return word->cl_vLiveValue == QLatin1String("42"); }));
    QVERIFY(test::cl_fStatusCodes(events).count(29) > steps);
}

void TestOnlineQuery::threeUnansweredQueriesLoseTheLink()
{
    _cl_operandDataDeger *word =
        operandInSlot(0, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->QP[0]"));
    cl_oPeer->cl_fControl(QStringLiteral("drop 3"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok drop")).isEmpty());
    // A view that keeps asking.
    connect(cl_oDevice.data(), &_cl_DeviceObject::PLCLinkDataReceived, this,
            [word] { word->cl_vLinkRequest = 1; });
    connect(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus, this, [word](DeviceStatus status) {
        if (status == cl_eLinkStepDone && word->cl_vLinkRequest == 3)
            word->cl_vLinkRequest = 1;
    });
    QSignalSpy online(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged);
    QSignalSpy events(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus);
    cl_oDevice->cl_fSetLink(true);
    word->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return online.count() == 1; }));
    QCOMPARE(cl_oPeer->cl_fCount(QStringLiteral("dropped rdmem")), 3);
    QVERIFY(test::cl_fStatusCodes(events).contains(0));
    QVERIFY(!cl_oDevice->cl_vConnected);
    QVERIFY(!cl_oDevice->cl_vLinkActive);
    QCOMPARE(word->cl_vLiveValue, QStringLiteral("?"));
}

void TestOnlineQuery::replyWithWrongTokenCountIsAskedAgain()
{
    _cl_operandDataDeger *word =
        operandInSlot(0, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->QP[0]"));
    _cl_operandDataDeger *other =
        operandInSlot(1, QStringLiteral("Word"), 0x0102, QStringLiteral("mem->QP[1]"));
    word->cl_vLiveValue = QStringLiteral("old");
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 05000600"));
    cl_oPeer->cl_fControl(QStringLiteral("badtokens 1"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok badtokens")).isEmpty());
    QSignalSpy received(cl_oDevice.data(), &_cl_DeviceObject::PLCLinkDataReceived);
    cl_oDevice->cl_fSetLink(true);
    word->cl_vLiveValue = QStringLiteral("old");
    word->cl_vLinkRequest = 1;
    other->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return word->cl_vLiveValue == QLatin1String("5"); }));
    QCOMPARE(other->cl_vLiveValue, QStringLiteral("6"));
    // The short reply was parsed into nothing but still counted as a step.
    QVERIFY(received.count() >= 2);
    QCOMPARE(rdmemLines().size(), 2);
}

void TestOnlineQuery::commandsDuringPollingGetTheirOwnReplies()
{
    cl_oGlobalEnv->cl_vQueryItemMax = 16;
    QList<_cl_operandDataDeger *> operands;
    for (int i = 0; i < 8; ++i) {
        _cl_operandDataDeger *operand =
            operandInSlot(i, QStringLiteral("Word"), 0x0200 + 2 * i, QStringLiteral("mem->QP[%1]").arg(i));
        operands.append(operand);
        cl_oPeer->cl_fControl(
            QStringLiteral("set %1 %2")
                .arg(0x0200 + 2 * i, 4, 16, QLatin1Char('0'))
                .arg(QString::number(i + 1, 16).rightJustified(2, QLatin1Char('0')) + QStringLiteral("00")));
    }
    cl_oPeer->cl_fControl(QStringLiteral("delay 20"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok delay")).isEmpty());
    // A view that keeps asking for its operands after every reply.
    connect(cl_oDevice.data(), &_cl_DeviceObject::PLCLinkDataReceived, this, [&operands] {
        for (auto *operand : operands)
            if (operand->cl_vLinkRequest == 0)
                operand->cl_vLinkRequest = 1;
    });
    cl_oDevice->cl_fSetLink(true);
    for (auto *operand : operands)
        operand->cl_vLinkRequest = 1;
    for (int round = 0; round < 10; ++round) {
        QCOMPARE(cl_oDevice->cl_fGetPLCProgramChksum(), quint32(3000000001u));
        QTest::qWait(7);
    }
    QVERIFY(test::cl_fWaitUntil([&] { return rdmemLines().size() >= 5; }));
    for (int i = 0; i < operands.size(); ++i)
        QCOMPARE(operands.at(i)->cl_vLiveValue, QString::number(i + 1));
    QVERIFY(cl_oDevice->cl_vConnected);
    QVERIFY(cl_oDevice->cl_vLinkActive);
}

void TestOnlineQuery::stepWithNothingWanted()
{
    QSignalSpy empty(cl_oDevice.data(), &_cl_DeviceObject::cl_sSorguBos);
    QSignalSpy events(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus);
    cl_oDevice->cl_fSetLink(true);
    QVERIFY(test::cl_fWaitUntil([&] { return empty.count() >= 3; }));
    QVERIFY(test::cl_fStatusCodes(events).count(29) >= 3);
    QVERIFY(rdmemLines().isEmpty());
    cl_oDevice->cl_fSetLink(false);
    QTest::qWait(120);
    const int after = empty.count();
    QTest::qWait(120);
    QCOMPARE(empty.count(), after);
}

void TestOnlineQuery::noManagerNoPolling()
{
    cl_oDevice->cl_oOperandManager = nullptr;
    QSignalSpy events(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus);
    cl_oDevice->cl_fSetLink(true);
    QVERIFY(!cl_oDevice->cl_vLinkActive);
    QVERIFY(!cl_oDevice->cl_fSingleQuery(false) || !cl_oDevice->cl_vSingleQuery);
    cl_oDevice->cl_vConnected = false;
    cl_oDevice->cl_oOperandManager = cl_oManager.data();
    QVERIFY(!cl_oDevice->cl_fSingleQuery(true));
    QVERIFY(events.isEmpty());
}

LUMERA_TEST_MAIN(TestOnlineQuery)
#include "tst_onlinequery.moc"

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

#include <QDataStream>
#include <QFile>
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
    void garbledRepliesAreDroppedAndThePollGoesOn_data();
    void garbledRepliesAreDroppedAndThePollGoesOn();
    void refusedWriteDoesNotStopThePoll();
    void everyValueWriteTellsWhetherItWasTaken();
    void blocksOfMemoryGoInItemsOfTheLine();
    void commandsDuringPollingGetTheirOwnReplies();
    void stepWithNothingWanted();
    void noManagerNoPolling();
    void valuesMissingFromAReplyAreAskedAgain_data();
    void valuesMissingFromAReplyAreAskedAgain();
    void recordsDeletedWhileAskedLeaveTheQuery_data();
    void recordsDeletedWhileAskedLeaveTheQuery();
    void answersGoToTheRecordsAsAsked_data();
    void answersGoToTheRecordsAsAsked();

private:
    _cl_operandDataDeger *operandInSlot(int slot, const QString &type, int hwOffset,
                                        const QString &system = {});
    QStringList rdmemLines() const;
    // The next poll query gets this reply from the controller.
    void answerNextPollWith(const QByteArray &reply);
    // For the tests that wait for a time-out: a tenth of the link's own.
    static void shortTimeOuts() { LinkSettings::cl_fSetTimeScale(0.1); }
    // Starts polling with the records wanted and returns once the controller
    // holds back its answer to the first query: the query is out until
    // releaseAnswer().
    void pollWithAnswerHeld(std::initializer_list<_cl_operandDataDeger *> wanted);
    void releaseAnswer();

    std::vector<_cl_operandDataDeger *> cl_vSlots;
    QScopedPointer<_cl_operandManager> cl_oManager;
    QScopedPointer<SimctlPeer> cl_oPeer;
    QScopedPointer<_cl_DeviceObject> cl_oDevice;
};

void TestOnlineQuery::init()
{
    // The link's own time-outs (a poll query is given up after 3 s): a reply
    // that a loaded machine delivers late is still an answer, never a time-out
    // that leaves the asked records marked "?". The tests that are about a
    // time-out shorten them for themselves (shortTimeOuts()).
    LinkSettings::cl_fSetTimeScale(1.0);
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
    // The project polled, with its CPU type's poll geometry.
    cl_oDevice->cl_oOperandManager = cl_oManager.data();
    cl_oDevice->cl_vIOOffset = 32;
    cl_oDevice->cl_vQueryItemMax = 2;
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

void TestOnlineQuery::answerNextPollWith(const QByteArray &reply)
{
    const QString path = cl_oPeer->cl_fOutDir() + QStringLiteral("/pollreply.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reply);
    file.close();
    cl_oPeer->cl_fControl(QStringLiteral("pollreply ") + path);
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok pollreply")).isEmpty());
}

void TestOnlineQuery::pollWithAnswerHeld(std::initializer_list<_cl_operandDataDeger *> wanted)
{
    cl_oPeer->cl_fControl(QStringLiteral("hold rdmem"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok hold")).isEmpty());
    cl_oDevice->cl_fSetLink(true);
    for (_cl_operandDataDeger *operand : wanted)
        operand->cl_vLinkRequest = 1;
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("held rdmem")).isEmpty());
}

void TestOnlineQuery::releaseAnswer()
{
    cl_oPeer->cl_fControl(QStringLiteral("release"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("released")).isEmpty());
}

void TestOnlineQuery::readsInBatchesOfItemMax()
{
    _cl_operandDataDeger *a = operandInSlot(5, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->QP[0]"));
    _cl_operandDataDeger *b = operandInSlot(9, QStringLiteral("Word"), 0x0102, QStringLiteral("mem->QP[1]"));
    _cl_operandDataDeger *c = operandInSlot(12, QStringLiteral("Word"), 0x0104, QStringLiteral("mem->QP[2]"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 3412ffff0100"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());

    QSignalSpy received(cl_oDevice.data(), &_cl_DeviceObject::PLCLinkDataReceived);
    QSignalSpy idle(cl_oDevice.data(), &_cl_DeviceObject::cl_sSorguBos);
    cl_oDevice->cl_fSetLink(true);
    for (auto *operand : {a, b, c})
        operand->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return c->cl_vLinkRequest == 0 && received.count() >= 2; }));
    QCOMPARE(a->cl_vLiveValue, QStringLiteral("4660"));
    QCOMPARE(b->cl_vLiveValue, QStringLiteral("65535"));
    QCOMPARE(c->cl_vLiveValue, QStringLiteral("1"));
    // The poll goes on without asking again: two rounds find nothing to read.
    const int idleBefore = idle.count();
    QVERIFY(test::cl_fWaitUntil([&] { return idle.count() >= idleBefore + 2; }));
    // The controller answers the test after every line it logged before.
    cl_oPeer->cl_fControl(QStringLiteral("get 0100 2"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("mem ")).isEmpty());
    QCOMPARE(rdmemLines(), (QStringList{QStringLiteral("rx tcp rdmem 010002 010202"),
                                        QStringLiteral("rx tcp rdmem 010402")}));
    QVERIFY(cl_oDevice->cl_vQueryCount >= 2);
}

void TestOnlineQuery::valuesArriveWithTheirTypes()
{
    cl_oDevice->cl_vQueryItemMax = 16;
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
    const auto saved = [input] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        input->cl_fSave(out, false);
        return bytes;
    };
    const QByteArray declared = saved();
    cl_oDevice->cl_fSetLink(true);
    input->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return input->cl_vLinkRequest == 0; }));
    QCOMPARE(rdmemLines(), QStringList{QStringLiteral("rx tcp rdmem 001002 005002 007002")});
    QCOMPARE(input->cl_vLiveValue, QStringLiteral("7"));
    QCOMPARE(input->cl_vForce0Text, QStringLiteral("0100"));
    QCOMPARE(input->cl_vForce1Text, QStringLiteral("0200"));
    // The force images are live, as the value is: a save writes the record
    // as it was declared.
    QCOMPARE(saved(), declared);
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
    input->cl_vForce0Set = true;
    input->cl_vForce1Set = true;
    input->cl_vWritePending = true;
    output->cl_vWriteValue = QStringLiteral("258");
    output->cl_vWriteRequest = true;
    output->cl_vWritePending = true;
    variable->cl_vWriteValue = QStringLiteral("-2");
    variable->cl_vWriteRequest = true;
    variable->cl_vWritePending = true;

    QVERIFY(test::cl_fWaitUntil([&] { return watched->cl_vLinkRequest == 0; }));
    // The controller answers the test after every line it logged before.
    cl_oPeer->cl_fControl(QStringLiteral("get 0408 4"));
    QCOMPARE(cl_oPeer->cl_fWaitFor(QStringLiteral("mem ")), QStringLiteral("mem feffffff"));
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
}

void TestOnlineQuery::droppedReplyMarksQuestionAndResumes()
{
    shortTimeOuts();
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
    shortTimeOuts();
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

void TestOnlineQuery::garbledRepliesAreDroppedAndThePollGoesOn_data()
{
    QTest::addColumn<int>("garbled");
    QTest::addColumn<bool>("linkLost");
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two in a row") << 2 << false;
    QTest::newRow("three in a row") << 3 << true;
}

// Noise in place of a reply changes no value and the poll goes on; noise
// that keeps coming ends the link as silence does, for all to see.
void TestOnlineQuery::garbledRepliesAreDroppedAndThePollGoesOn()
{
    QFETCH(int, garbled);
    QFETCH(bool, linkLost);
    _cl_operandDataDeger *word =
        operandInSlot(0, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->QP[0]"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 2a00"));
    cl_oPeer->cl_fControl(QStringLiteral("garbage %1").arg(garbled));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok garbage")).isEmpty());
    // A view that keeps asking, and what it is shown after each step.
    QStringList shown;
    connect(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus, this, [&](DeviceStatus status) {
        if (status != cl_eLinkStepDone)
            return;
        shown.append(word->cl_vLiveValue);
        word->cl_vLinkRequest = 1;
    });
    QSignalSpy online(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged);
    QSignalSpy events(cl_oDevice.data(), &_cl_DeviceObject::cl_fDeviceStatus);
    cl_oDevice->cl_fSetLink(true);
    word->cl_vLinkRequest = 1;

    if (linkLost) {
        QVERIFY(test::cl_fWaitUntil([&] { return online.count() == 1; }));
        QCOMPARE(cl_oPeer->cl_fCount(QStringLiteral("garbled rdmem")), 3);
        QVERIFY(test::cl_fStatusCodes(events).contains(int(cl_eLinkClosed)));
        QVERIFY(!cl_oDevice->cl_vConnected);
        QVERIFY(!cl_oDevice->cl_vLinkActive);
        // No read went out after the link ended, and no value was made up.
        QCOMPARE(rdmemLines().size(), 3);
        QVERIFY(word->cl_vLiveValue.isEmpty());
        return;
    }
    QVERIFY(test::cl_fWaitUntil([&] { return word->cl_vLiveValue == QLatin1String("42"); }));
    QCOMPARE(cl_oPeer->cl_fCount(QStringLiteral("garbled rdmem")), garbled);
    // And the poll goes on reading the controller.
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 2b00"));
    QVERIFY(test::cl_fWaitUntil([&] { return word->cl_vLiveValue == QLatin1String("43"); }));
    // Nothing was read from the noise: the record showed no value until the
    // controller's came.
    for (const QString &value : qAsConst(shown))
        QVERIFY2(value.isEmpty() || value == QLatin1String("42") || value == QLatin1String("43"),
                 qPrintable(value));
    QVERIFY(cl_oDevice->cl_vLinkActive);
    QVERIFY(cl_oDevice->cl_vConnected);
    QCOMPARE(online.count(), 0);
    QVERIFY(!test::cl_fStatusCodes(events).contains(int(cl_eLinkClosed)));
}

// A write the controller refuses ("wrmem error", an address beyond its
// memory) is not answered with "wrmem OK"; the reads of the others go on.
void TestOnlineQuery::refusedWriteDoesNotStopThePoll()
{
    _cl_operandDataDeger *beyond =
        operandInSlot(0, QStringLiteral("Word"), 0xffff, QStringLiteral("mem->QP[0]"));
    _cl_operandDataDeger *word =
        operandInSlot(1, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->QP[1]"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 2a00"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());
    cl_oDevice->cl_fSetLink(true);
    beyond->cl_vWriteValue = QStringLiteral("7");
    beyond->cl_vWriteRequest = true;
    beyond->cl_vWritePending = true;
    word->cl_vLinkRequest = 1;
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("rx tcp wrmem FFFF020700")).isEmpty());
    QVERIFY(test::cl_fWaitUntil([&] { return word->cl_vLiveValue == QLatin1String("42"); }));
    QVERIFY(cl_oDevice->cl_vLinkActive);
    QCOMPARE(cl_oPeer->cl_fCount(QStringLiteral("rx tcp wrmem")), 1);
}

// A value write is written only when the controller says so: the device
// tells, for each, whether it was taken; one refused is not.
void TestOnlineQuery::everyValueWriteTellsWhetherItWasTaken()
{
    _cl_operandDataDeger *beyond =
        operandInSlot(0, QStringLiteral("Word"), 0xffff, QStringLiteral("mem->QP[0]"));
    _cl_operandDataDeger *word =
        operandInSlot(1, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->QP[1]"));
    QSignalSpy answers(cl_oDevice.data(), &_cl_DeviceObject::cl_sWriteAnswered);
    cl_oDevice->cl_fSetLink(true);
    for (auto *operand : {beyond, word}) {
        operand->cl_vWriteValue = QStringLiteral("7");
        operand->cl_vWriteRequest = true;
        operand->cl_vWritePending = true;
    }
    QVERIFY(test::cl_fWaitUntil([&] { return answers.count() == 2; }));
    QCOMPARE(answers.at(0).at(0).value<_cl_operandDataDeger *>(), beyond);
    QCOMPARE(answers.at(0).at(1).toBool(), false);
    QCOMPARE(answers.at(1).at(0).value<_cl_operandDataDeger *>(), word);
    QCOMPARE(answers.at(1).at(1).toBool(), true);
    cl_oPeer->cl_fControl(QStringLiteral("get 0100 2"));
    QCOMPARE(cl_oPeer->cl_fWaitFor(QStringLiteral("mem ")), QStringLiteral("mem 0700"));

    // A write whose reply is noise is not known to be written.
    cl_oPeer->cl_fControl(QStringLiteral("garbage 1"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok garbage")).isEmpty());
    word->cl_vWriteValue = QStringLiteral("9");
    word->cl_vWriteRequest = true;
    word->cl_vWritePending = true;
    QVERIFY(test::cl_fWaitUntil([&] { return answers.count() == 3; }));
    QCOMPARE(answers.at(2).at(0).value<_cl_operandDataDeger *>(), word);
    QCOMPARE(answers.at(2).at(1).toBool(), false);
}

// A block of memory (an array's elements) is read in items of at most 96
// bytes, as many to a line as a poll step asks for, and written in pieces of
// 96 bytes; a block the controller cannot give is no block at all.
void TestOnlineQuery::blocksOfMemoryGoInItemsOfTheLine()
{
    QByteArray bytes(200, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + 1);
    QVERIFY(cl_oDevice->cl_fWriteMemoryBlock(0x0100, bytes));
    QCOMPARE(
        cl_oPeer->cl_fLinesStartingWith(QStringLiteral("rx tcp wrmem")),
        (QStringList{QStringLiteral("rx tcp wrmem 010096") + QString::fromLatin1(bytes.mid(0, 96).toHex()),
                     QStringLiteral("rx tcp wrmem 016096") + QString::fromLatin1(bytes.mid(96, 96).toHex()),
                     QStringLiteral("rx tcp wrmem 01C008") + QString::fromLatin1(bytes.mid(192).toHex())}));
    QByteArray read;
    QVERIFY(cl_oDevice->cl_fReadMemoryBlock(0x0100, 200, &read));
    QCOMPARE(read, bytes);
    QCOMPARE(rdmemLines(), (QStringList{QStringLiteral("rx tcp rdmem 010096 016096"),
                                        QStringLiteral("rx tcp rdmem 01C008")}));
    // An answer that is noise, or a block beyond the controller's memory: nothing.
    cl_oPeer->cl_fControl(QStringLiteral("garbage 1"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok garbage")).isEmpty());
    QVERIFY(!cl_oDevice->cl_fReadMemoryBlock(0x0100, 200, &read));
    QVERIFY(read.isEmpty());
    QVERIFY(!cl_oDevice->cl_fReadMemoryBlock(0xfff0, 32, &read));
    QVERIFY(read.isEmpty());
    QVERIFY(!cl_oDevice->cl_fWriteMemoryBlock(0xfff0, QByteArray(32, '\1')));
}

void TestOnlineQuery::commandsDuringPollingGetTheirOwnReplies()
{
    cl_oDevice->cl_vQueryItemMax = 16;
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
        QVERIFY(cl_oDevice->cl_fGetPLCProgramChksum().cl_fMatches(_cl_programChecksum::cl_fKnown(3000000001u)));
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
    // Switching one-shot polling off needs neither a manager nor a link: it
    // answers true and the flag is down.
    cl_oDevice->cl_vSingleQuery = true;
    QCOMPARE(cl_oDevice->cl_fSingleQuery(false), true);
    QCOMPARE(cl_oDevice->cl_vSingleQuery, false);
    cl_oDevice->cl_vConnected = false;
    cl_oDevice->cl_oOperandManager = cl_oManager.data();
    QVERIFY(!cl_oDevice->cl_fSingleQuery(true));
    QVERIFY(events.isEmpty());
}

namespace {

// What the records held when the poll said a reply was parsed.
struct Seen
{
    QString value;
    int request = -1;
    QString force0;
    QString force1;
};

} // namespace

void TestOnlineQuery::valuesMissingFromAReplyAreAskedAgain_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("firstSeen"); // value and request at the first parse
    QFile missing(test::fixturePath("link/poll-reply-missing-value.txt"));
    QVERIFY(missing.open(QIODevice::ReadOnly));
    QTest::newRow("value missing") << false << missing.readAll() << "? 1";
    QTest::newRow("value not hex") << false << QByteArray("rdmem zz00 1 OK\r\n") << "? 1";
    QTest::newRow("value one byte short") << false << QByteArray("rdmem 2a 1 OK\r\n") << "? 1";
    QTest::newRow("odd digit count") << false << QByteArray("rdmem 2a000 1 OK\r\n") << "? 1";
    QTest::newRow("sign in the value") << false << QByteArray("rdmem -2a0 1 OK\r\n") << "? 1";
    QTest::newRow("force image missing") << true << QByteArray("rdmem 2a00  0200 3 OK\r\n") << "? 1";
    QTest::newRow("force image garbled") << true << QByteArray("rdmem 2a00 0100 02g0 3 OK\r\n") << "? 1";
    QTest::newRow("sound reply") << false << QByteArray("rdmem 0700 1 OK\r\n") << "7 0";
    QTest::newRow("sound input reply") << true << QByteArray("rdmem 0700 0100 0200 3 OK\r\n") << "7 0";
}

// A value the reply does not hold is never made up: the operand shows "?"
// and the next read asks for it again, which then brings the real value.
void TestOnlineQuery::valuesMissingFromAReplyAreAskedAgain()
{
    QFETCH(bool, input);
    QFETCH(QByteArray, reply);
    QFETCH(QString, firstSeen);
    _cl_operandDataDeger *word =
        operandInSlot(0, QStringLiteral("Word"), 0x0010,
                      input ? QStringLiteral("mem->IP[8]") : QStringLiteral("mem->QP[8]"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0010 2a00"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());
    answerNextPollWith(reply);
    QList<Seen> seen;
    connect(cl_oDevice.data(), &_cl_DeviceObject::PLCLinkDataReceived, this, [&] {
        seen.append({word->cl_vLiveValue, word->cl_vLinkRequest});
    });
    word->cl_vLiveValue = QStringLiteral("old");
    cl_oDevice->cl_fSetLink(true);
    word->cl_vLinkRequest = 1;
    QVERIFY(test::cl_fWaitUntil([&] { return !seen.isEmpty(); }));
    QCOMPARE(QStringLiteral("%1 %2").arg(seen.first().value).arg(seen.first().request), firstSeen);
    if (firstSeen.startsWith(QLatin1Char('?'))) {
        // Asked again at once, and answered from the controller's memory.
        QVERIFY(test::cl_fWaitUntil([&] { return seen.size() >= 2; }));
        QCOMPARE(QStringLiteral("%1 %2").arg(seen.at(1).value).arg(seen.at(1).request),
                 QStringLiteral("42 0"));
        QCOMPARE(rdmemLines().size(), 2);
    }
}

void TestOnlineQuery::recordsDeletedWhileAskedLeaveTheQuery_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted by name") << "name";
    QTest::newRow("deleted with its owner") << "owner";
    QTest::newRow("manager closed") << "manager";
}

// A record the manager frees while its query is out leaves the query list
// before it is freed; the late reply fills the records that still exist.
void TestOnlineQuery::recordsDeletedWhileAskedLeaveTheQuery()
{
    QFETCH(QString, how);
    _cl_operandDataDeger *gone =
        operandInSlot(0, QStringLiteral("Word"), 0x0100, QStringLiteral("mem->IP[0]"));
    _cl_operandDataDeger *kept =
        operandInSlot(1, QStringLiteral("Word"), 0x0102, QStringLiteral("mem->QP[1]"));
    gone->cl_vPowerOnValue = QStringLiteral("AltProgram1");
    cl_oDevice->cl_vQueryItemMax = 16;
    cl_oPeer->cl_fControl(QStringLiteral("set 0100 01000500"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());
    QSignalSpy received(cl_oDevice.data(), &_cl_DeviceObject::PLCLinkDataReceived);
    pollWithAnswerHeld({gone, kept});
    QCOMPARE(cl_oDevice->cl_oQueryList.size(), 4);

    const _cl_operandDataDeger *freed = gone;
    if (how == QLatin1String("name"))
        cl_oManager->cl_fDeleteOperand(gone->cl_vName);
    else if (how == QLatin1String("owner"))
        cl_oManager->cl_fDeleteOperandsOfOwner(QStringLiteral("AltProgram1"));
    else
        cl_oManager.reset();
    QVERIFY(!cl_oDevice->cl_oQueryList.contains(const_cast<_cl_operandDataDeger *>(freed)));
    if (how == QLatin1String("manager")) {
        QVERIFY(cl_oDevice->cl_oQueryList.isEmpty());
        QCOMPARE(cl_oDevice->cl_oOperandManager, nullptr);
        QVERIFY(!cl_oDevice->cl_vLinkActive);
        // The late reply comes and finds nothing to fill.
        QSignalSpy replies(cl_oDevice->cl_oTCPTelnet, &PLCComm::PLCTCPResponce);
        releaseAnswer();
        QVERIFY(test::cl_fWaitUntil([&] { return replies.count() >= 1; }));
        QCOMPARE(received.count(), 0);
        return;
    }
    QCOMPARE(cl_oDevice->cl_oQueryList.size(), 4); // the places stay, empty
    releaseAnswer();
    QVERIFY(test::cl_fWaitUntil([&] { return received.count() >= 1; }));
    QCOMPARE(kept->cl_vLiveValue, QStringLiteral("5"));
    QCOMPARE(kept->cl_vLinkRequest, quint8(0));
}

void TestOnlineQuery::answersGoToTheRecordsAsAsked_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("output renamed to an input") << "mem->QP[0]"
                                                << "mem->IP[0]";
    QTest::newRow("input renamed to an output") << "mem->IP[0]"
                                                << "mem->QP[0]";
    QTest::newRow("name kept") << "mem->IP[0]"
                               << "mem->IP[0]";
}

// An operand whose I/O name changes while its query is out still gets the
// answers to what was asked, and so do the records after it; none is left
// waiting.
void TestOnlineQuery::answersGoToTheRecordsAsAsked()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    cl_oDevice->cl_vQueryItemMax = 16;
    _cl_operandDataDeger *changing = operandInSlot(0, QStringLiteral("Word"), 0x0010, before);
    _cl_operandDataDeger *next =
        operandInSlot(1, QStringLiteral("Word"), 0x0012, QStringLiteral("mem->QP[1]"));
    // Values at 0x10 and 0x12, force image 0 at 0x50, force image 1 at 0x70.
    cl_oPeer->cl_fControl(QStringLiteral("set 0010 07000900"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0050 0100"));
    cl_oPeer->cl_fControl(QStringLiteral("set 0070 0200"));
    QVERIFY(!cl_oPeer->cl_fWaitFor(QStringLiteral("ok set")).isEmpty());
    QList<QList<Seen>> seen;
    connect(cl_oDevice.data(), &_cl_DeviceObject::PLCLinkDataReceived, this, [&] {
        QList<Seen> now;
        for (const _cl_operandDataDeger *operand : {changing, next})
            now.append({operand->cl_vLiveValue, operand->cl_vLinkRequest, operand->cl_vForce0Text,
                        operand->cl_vForce1Text});
        seen.append(now);
    });
    pollWithAnswerHeld({changing, next});
    // The name changes while the query is out: its answer is still to come.
    QVERIFY(seen.isEmpty());
    changing->cl_vSystemName = after;
    releaseAnswer();
    QVERIFY(test::cl_fWaitUntil([&] { return !seen.isEmpty(); }));
    const bool askedAsInput = before.contains(QLatin1String("IP["));
    QCOMPARE(rdmemLines().first(), askedAsInput ? QStringLiteral("rx tcp rdmem 001002 005002 007002 001202")
                                                : QStringLiteral("rx tcp rdmem 001002 001202"));
    const QList<Seen> &first = seen.first();
    QCOMPARE(first.at(0).value, QStringLiteral("7"));
    QCOMPARE(first.at(0).request, 0);
    QCOMPARE(first.at(0).force0, askedAsInput ? QStringLiteral("0100") : QString());
    QCOMPARE(first.at(0).force1, askedAsInput ? QStringLiteral("0200") : QString());
    QCOMPARE(first.at(1).value, QStringLiteral("9"));
    QCOMPARE(first.at(1).request, 0);
}

LUMERA_TEST_MAIN(TestOnlineQuery)
#include "tst_onlinequery.moc"

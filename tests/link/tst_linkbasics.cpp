// The parts of the controller link that need no controller: event codes,
// console text checks, settings, checksums, the device record, info parsing,
// link-status handling, presence, progress and the procedure guard.

#include "link/consoletext.h"
#include "link/deviceobject.h"
#include "link/deviceprocedureguard.h"
#include "link/firmwareimagecheck.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "tests/link/linkpeers.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QDataStream>
#include <QSignalSpy>

using namespace lumera;

// Exercises link helpers and the device record in memory and on temporary files, without a
// controller answering. Most checks feed a text, status or byte array into one call and compare
// the returned value or the fields it left on a fresh device object. Where the result is a signal,
// a spy is attached first and the status codes are compared as an ordered list, so an extra,
// missing or swapped event fails. Password, time scale and program folder are static settings
// shared by the whole process, so a test that changes one puts it back at its end.
class TestLinkBasics : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each
    // row; renaming one half alone breaks the pair.
    void deviceStatusCodes_data();
    void deviceStatusCodes();
    void consoleText_data();
    void consoleText();
    void readableReply_data();
    void readableReply();
    void fixedPasswordIsASetting();
    void timeScale();
    void crc32_data();
    void crc32();
    void crc16AndBlockCheck();
    void recordVersion111BecomesVersion112();
    void recordOfUnknownVersionKeepsDefaults();
    void infoTextFillsFields();
    void runStateEvents_data();
    void runStateEvents();
    void linkStatusEvents_data();
    void linkStatusEvents();
    void serverStatChangeIsSignalledOnce();
    void presenceNeedsThreePasses();
    void progressNeverDividesByZero();
    void commandsWithoutConsole();
    void procedureGuardReleasesOnEveryExit();
    void imageFileIsPaddedTo128();
    void imageFileOnAFullDisk_data();
    void imageFileOnAFullDisk();
    void updateImageProblems_data();
    void updateImageProblems();
    void updateImageModelMarks_data();
    void updateImageModelMarks();
};

// Pins enumerators to their numbers. The event tests further down compare bare numbers such as 43,
// 5 and 7, so renumbering the enum would change what those lists mean.
void TestLinkBasics::deviceStatusCodes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("code");
    QTest::newRow("closed") << int(cl_eLinkClosed) << 0;
    QTest::newRow("connected") << int(cl_eConnected) << 1;
    QTest::newRow("running") << int(cl_eRunning) << 7;
    QTest::newRow("link step") << int(cl_eLinkStepDone) << 29;
    QTest::newRow("hardware mismatch") << int(cl_eHardwareMismatch) << 43;
    QTest::newRow("remote server not found") << int(cl_eRemoteServerNotFound) << 49;
    QTest::newRow("after the gap at 50") << int(cl_eRemoteLinkNotSupported) << 51;
    QTest::newRow("serial port") << int(cl_eSerialPortNotOpened) << 53;
    QTest::newRow("last") << int(cl_ePackageFileMissing) << 57;
}

void TestLinkBasics::deviceStatusCodes()
{
    QFETCH(int, value);
    QFETCH(int, code);
    QCOMPARE(value, code);
}

void TestLinkBasics::consoleText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << QStringLiteral("line 1 pump") << true;
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Pompa Ç") << true;
    QTest::newRow("carriage return") << QStringLiteral("name\rrun") << false;
    QTest::newRow("line feed") << QStringLiteral("name\nreboot") << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false;
    QTest::newRow("delete") << QStringLiteral("a\x7f") << false;
    QTest::newRow("C1 control") << QString(QChar(0x85)) << false;
    QTest::newRow("line separator") << QString(QChar(0x2028)) << false;
}

void TestLinkBasics::consoleText()
{
    QFETCH(QString, text);
    QFETCH(bool, safe);
    QCOMPARE(ConsoleText::cl_fIsSafe(text), safe);

    // These port checks do not depend on the row and simply run again with each text. Both ends of
    // the range, 1 and 65535, are accepted, and their outer neighbours 0 and 65536 are refused.
    QVERIFY(ConsoleText::cl_fIsPort(QStringLiteral("1")));
    QVERIFY(ConsoleText::cl_fIsPort(QStringLiteral("65535")));
    QVERIFY(!ConsoleText::cl_fIsPort(QStringLiteral("0")));
    QVERIFY(!ConsoleText::cl_fIsPort(QStringLiteral("65536")));
    QVERIFY(!ConsoleText::cl_fIsPort(QStringLiteral("70000")));
    // The whole text has to be digits, not just convertible to a number: a line end, a leading
    // blank or a plus sign is refused even though 80 itself is a valid port.
    QVERIFY(!ConsoleText::cl_fIsPort(QStringLiteral("80\r\n")));
    QVERIFY(!ConsoleText::cl_fIsPort(QStringLiteral(" 80")));
    QVERIFY(!ConsoleText::cl_fIsPort(QStringLiteral("+80")));
}

// The limit counts UTF-16 units of the text after blanks are folded and control characters
// escaped. The ellipsis comes on top of it, so a cut text can be 21 units long.
void TestLinkBasics::readableReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("shown"); // with a limit of 20 characters
    QTest::newRow("plain") << QStringLiteral("cfgsrv error") << QStringLiteral("cfgsrv error");
    QTest::newRow("blanks and line ends as one blank")
        << QStringLiteral("  run \r\n\t error \r\n") << QStringLiteral("run error");
    // Only the escape byte itself is replaced, by the four characters \x1B; the printable "[2J"
    // after it stays as it is.
    QTest::newRow("control bytes escaped") << QStringLiteral("a\x1b[2Jb") << QStringLiteral("a\\x1B[2Jb");
    QTest::newRow("just the limit") << QStringLiteral("12345678901234567890")
                                    << QStringLiteral("12345678901234567890");
    // Trailing blanks are dropped before the length is judged: 23 characters come in, 20 remain,
    // and no ellipsis is added.
    QTest::newRow("the limit and trailing blanks")
        << QStringLiteral("12345678901234567890 \r\n") << QStringLiteral("12345678901234567890");
    QTest::newRow("more than the limit says it was cut")
        << QStringLiteral("server name could not be resolved")
        << QStringLiteral("server name could no") + QChar(0x2026);
    // The escape is written out before the cut: 19 digits and four characters make 23, so the cut
    // at 20 keeps only the backslash. An escape may be split, unlike the characters in the rows
    // below.
    QTest::newRow("an escape across the limit") << QStringLiteral("1234567890123456789\x1b")
                                                << QStringLiteral("1234567890123456789\\") + QChar(0x2026);
    // Cut before a character of two halves, not through it.
    QTest::newRow("an emoji across the limit") << QStringLiteral("1234567890123456789\U0001F600 ok")
                                               << QStringLiteral("1234567890123456789") + QChar(0x2026);
    // Cut before a character as the user sees it, which the limit runs into:
    // not after one member of a family, half a flag or a letter without its
    // accent.
    QTest::newRow("a family across the limit")
        << QStringLiteral("12345678901234\U0001F468\u200D\U0001F469\u200D\U0001F467 ok")
        << QStringLiteral("12345678901234") + QChar(0x2026);
    // Each half of the flag takes two units, so 17 digits and the flag make 21. The limit falls
    // inside the second half, and the whole flag goes, leaving 17 digits.
    QTest::newRow("a flag across the limit") << QStringLiteral("12345678901234567\U0001F1F9\U0001F1F7 ok")
                                             << QStringLiteral("12345678901234567") + QChar(0x2026);
    // The letter e is unit 20 and would fit alone, but its combining accent is unit 21, so both
    // are left out and 19 digits remain.
    QTest::newRow("an accent across the limit") << QStringLiteral("1234567890123456789e\u0301 ok")
                                                << QStringLiteral("1234567890123456789") + QChar(0x2026);
}

void TestLinkBasics::readableReply()
{
    QFETCH(QString, reply);
    QFETCH(QString, shown);
    QCOMPARE(ConsoleText::cl_fReadable(reply, 20), shown);
}

void TestLinkBasics::fixedPasswordIsASetting()
{
    QCOMPARE(LinkSettings::cl_fFixedConsolePassword(), QStringLiteral("rKz@5863"));
    LinkSettings::cl_fSetFixedConsolePassword(QStringLiteral("other"));
    QCOMPARE(LinkSettings::cl_fFixedConsolePassword(), QStringLiteral("other"));
    // The setting is static and outlives this test, so without this line later tests in the same
    // process would see the changed value.
    LinkSettings::cl_fSetFixedConsolePassword(QStringLiteral("rKz@5863"));
}

void TestLinkBasics::timeScale()
{
    LinkSettings::cl_fSetTimeScale(0.01);
    QCOMPARE(LinkSettings::cl_fMs(30000), 300);
    // 10 ms at a scale of 0.01 would be 0.1 ms; the result is 1 and not 0, so a short interval
    // does not vanish when time is scaled down.
    QCOMPARE(LinkSettings::cl_fMs(10), 1);
    // Goes back to real time for the tests that follow, and shows that a scale of 1 leaves a value
    // unchanged.
    LinkSettings::cl_fSetTimeScale(1.0);
    QCOMPARE(LinkSettings::cl_fMs(240000), 240000);
}

void TestLinkBasics::crc32_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<quint32>("crc");
    QTest::newRow("01 02 03 04") << QByteArray::fromHex("01020304") << quint32(0x1DABE74F);
    // Zeros do not give a checksum of zero, because the calculation starts from 0xFFFFFFFF, the
    // value the empty row returns untouched.
    QTest::newRow("four zeros") << QByteArray(4, '\0') << quint32(0xC704DD7B);
    QTest::newRow("empty") << QByteArray() << quint32(0xFFFFFFFF);
    // The expected value comes from the same function, so this row checks only the padding: 01 02
    // 03 has to give the same result as 01 02 03 00.
    QTest::newRow("short tail counts as zeros")
        << QByteArray::fromHex("010203") << _cl_DeviceObject::cl_fCrc32(QByteArray::fromHex("01020300"));
}

void TestLinkBasics::crc32()
{
    QFETCH(QByteArray, data);
    QFETCH(quint32, crc);
    QCOMPARE(_cl_DeviceObject::cl_fCrc32(data), crc);
    // The image checksum has to agree with the plain CRC on each row, the empty and the short one
    // included.
    QCOMPARE(_cl_DeviceObject::cl_fImageChecksum(data), crc);
}

void TestLinkBasics::crc16AndBlockCheck()
{
    // The XMODEM CRC of "123456789" is 0x31C3.
    QCOMPARE(PLCComm::cl_fCrc16("123456789", 9), quint16(0x31C3));
    QByteArray block(128, 'x');
    const quint16 crc = PLCComm::cl_fCrc16(block.constData(), 128);
    // The CRC follows the data with its high byte first, so the buffer holds 130 bytes while the
    // length passed on is still 128. The check reads past the given length, and a caller must
    // supply those bytes.
    QByteArray withCrc = block + char(crc >> 8) + char(crc & 0xff);
    QVERIFY(PLCComm::cl_fCheckBlock(true, withCrc.constData(), 128));
    // One data byte changes while the CRC stays as it was, so the block must now be refused.
    withCrc[5] = 'y';
    QVERIFY(!PLCComm::cl_fCheckBlock(true, withCrc.constData(), 128));
    // The simple check is the sum of the bytes modulo 256. Here 128 times 'x' (120) is 15360,
    // exactly 60 times 256, so the expected check byte is 0 and the wrong one set below is 1.
    quint8 sum = 0;
    for (char c : block)
        sum = quint8(sum + quint8(c));
    QByteArray withSum = block + char(sum);
    QVERIFY(PLCComm::cl_fCheckBlock(false, withSum.constData(), 128));
    withSum[128] = char(sum + 1);
    QVERIFY(!PLCComm::cl_fCheckBlock(false, withSum.constData(), 128));
}

// Reads a record of version 111, which has no ports, and expects it to be written back as version
// 112 with both ports added at the end.
void TestLinkBasics::recordVersion111BecomesVersion112()
{
    QByteArray stored;
    {
        QDataStream out(&stored, QIODevice::WriteOnly);
        // QDataStream writes each value by its C++ type, so the order and the qint32 casts are the
        // stored format. Changing either here would describe a different record.
        out << qint32(111) << QStringLiteral("Pump") << QStringLiteral("0a:1b:2c:3d:4e:5f")
            << QStringLiteral("pw") << QStringLiteral("Ethernet") << QStringLiteral("2323")
            << QStringLiteral("192.168.1.5") << true << qint32(1) << QStringLiteral("broker.example");
    }
    _cl_DeviceObject device;
    // Both ports are set to wrong values first. A new object already has 61163 as its download
    // port, so only a preset value shows that reading the old record fills the port in.
    device.cl_vDownloadPort = 1;
    device.cl_vUploadPort = 2;
    QDataStream in(stored);
    device.cl_fReadRecord(in);
    QCOMPARE(device.cl_vName, QStringLiteral("Pump"));
    QCOMPARE(device.cl_vMac, QStringLiteral("0a:1b:2c:3d:4e:5f"));
    QCOMPARE(device.cl_vPortText, QStringLiteral("2323"));
    QCOMPARE(device.cl_vLinkType, 1);
    QVERIFY(device.cl_vKeepInList);
    QCOMPARE(device.cl_vBrokerHost, QStringLiteral("broker.example"));
    QCOMPARE(device.cl_vDownloadPort, 61163);
    QCOMPARE(device.cl_vUploadPort, 61164);

    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        device.cl_fWriteRecord(out);
    }
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        out << qint32(112) << QStringLiteral("Pump") << QStringLiteral("0a:1b:2c:3d:4e:5f")
            << QStringLiteral("pw") << QStringLiteral("Ethernet") << QStringLiteral("2323")
            << QStringLiteral("192.168.1.5") << true << qint32(1) << QStringLiteral("broker.example")
            << qint32(61163) << qint32(61164);
    }
    // Compares the bytes, not the fields, so a change of order, width or version number in the
    // writer shows up even if its own reader could still follow it.
    QCOMPARE(written, expected);

    _cl_DeviceObject again;
    QDataStream reread(written);
    again.cl_fReadRecord(reread);
    QCOMPARE(again.cl_vDownloadPort, 61163);
    QCOMPARE(again.cl_vUploadPort, 61164);
    QCOMPARE(again.cl_vIp, QStringLiteral("192.168.1.5"));
}

// Version 113 is not known, so nothing after the version number is taken: the name in the stream
// is ignored and the object keeps port text 23 and download port 61163.
void TestLinkBasics::recordOfUnknownVersionKeepsDefaults()
{
    QByteArray stored;
    {
        QDataStream out(&stored, QIODevice::WriteOnly);
        out << qint32(113) << QStringLiteral("Pump");
    }
    _cl_DeviceObject device;
    QDataStream in(stored);
    device.cl_fReadRecord(in);
    QVERIFY(device.cl_vName.isEmpty());
    QCOMPARE(device.cl_vPortText, QStringLiteral("23"));
    QCOMPARE(device.cl_vDownloadPort, 61163);
}

void TestLinkBasics::infoTextFillsFields()
{
    _cl_DeviceObject device;
    device.cl_fCPUParse(
        QStringLiteral("Sysclock: 12:00:00\r\nFirmware: 401\r\nLoader:  14 \r\nRevision: 7\r\n"
                       "User App: 4711\r\nName: Line 1\r\nPLC Model: x64\r\nCPU Freq: 168\r\n>"));
    QCOMPARE(device.cl_vFirmware, QStringLiteral("401"));
    // The value is trimmed: the text has two blanks before 14 and one after it.
    QCOMPARE(device.cl_vLoader, QStringLiteral("14"));
    QCOMPARE(device.cl_vRevision, QStringLiteral("7"));
    QCOMPARE(device.cl_vUserApp, QStringLiteral("4711"));
    QCOMPARE(device.cl_vName, QStringLiteral("Line 1"));
    // "x64" is not a number, so the model stays 0, whereas the 164 parsed further down is taken.
    QCOMPARE(device.cl_vPlcModel, 0);
    // The clock line splits into four parts and is skipped; the network
    // console's info text leaves the discovery values alone.
    QVERIFY(device.cl_vCpuFreq.isEmpty());
    device.cl_fCPUParse(QStringLiteral("PLC Model: 164\r\n"));
    QCOMPARE(device.cl_vPlcModel, 164);
}

// A run state of 0 or 1 gives the same event, 43. An unknown state such as 9 is still stored on
// the device but signals nothing.
void TestLinkBasics::runStateEvents_data()
{
    QTest::addColumn<QString>("runState");
    QTest::addColumn<QList<int>>("events");
    QTest::newRow("no program") << QStringLiteral("0") << QList<int>{43};
    QTest::newRow("mismatch") << QStringLiteral("1") << QList<int>{43};
    QTest::newRow("stopped") << QStringLiteral("2") << QList<int>{5};
    QTest::newRow("running") << QStringLiteral("3") << QList<int>{7};
    QTest::newRow("other") << QStringLiteral("9") << QList<int>{};
}

void TestLinkBasics::runStateEvents()
{
    QFETCH(QString, runState);
    QFETCH(QList<int>, events);
    _cl_DeviceObject device;
    // The spy has to exist before the parse, because the event is expected during that call; no
    // event loop runs before the comparison.
    QSignalSpy spy(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fCPUParse(QStringLiteral("Run Stat: ") + runState + QStringLiteral("\r\n"));
    QCOMPARE(device.cl_vRunState, runState);
    QCOMPARE(test::cl_fStatusCodes(spy), events);
}

// Status numbers and event codes are separate scales: TCP status 2 gives event 4, while status 4
// gives event 2. The same number can also mean something else on another link type, so each row
// names both.
void TestLinkBasics::linkStatusEvents_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<bool>("connected");
    QTest::newRow("tcp logged in, running") << 0 << 7 << QList<int>{1, 7} << false;
    QTest::newRow("tcp password sent") << 0 << 2 << QList<int>{4} << false;
    QTest::newRow("tcp wrong password") << 0 << 4 << QList<int>{2} << false;
    QTest::newRow("serial port not opened") << 3 << 14 << QList<int>{53} << false;
    // The remote login reports 1 twice before the run state and marks the device connected. The
    // TCP login in the first row reports 1 once and leaves that flag alone.
    QTest::newRow("remote logged in") << 2 << 7 << QList<int>{1, 1, 7} << true;
    QTest::newRow("remote info requested") << 2 << 9 << QList<int>{0, 4} << false;
    QTest::newRow("remote host not found") << 2 << 11 << QList<int>{49} << false;
    QTest::newRow("remote not supported") << 2 << 13 << QList<int>{51} << false;
    QTest::newRow("other status") << 0 << 5 << QList<int>{} << false;
}

void TestLinkBasics::linkStatusEvents()
{
    QFETCH(int, linkType);
    QFETCH(int, status);
    QFETCH(QList<int>, events);
    QFETCH(bool, connected);
    _cl_DeviceObject device;
    device.cl_vLinkType = linkType;
    // A login also reports the run state. With 3 stored beforehand it adds event 7, the last entry
    // in both login rows.
    device.cl_vRunState = QStringLiteral("3");
    QSignalSpy spy(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fTelnetStatusChanged(char(status));
    QCOMPARE(test::cl_fStatusCodes(spy), events);
    QCOMPARE(device.cl_vConnected, connected);
    // The status is stored in every case, even for the row whose status raises no event.
    QCOMPARE(int(device.cl_vCommStatus), status);
}

void TestLinkBasics::serverStatChangeIsSignalledOnce()
{
    _cl_DeviceObject device;
    QSignalSpy spy(&device, &_cl_DeviceObject::cl_sServerConnectionChanged);
    // The leading blank does not matter: " 1" counts as connected. Repeating it changes nothing
    // and therefore gives no second signal.
    device.cl_fSetServerStat(QStringLiteral(" 1"));
    device.cl_fSetServerStat(QStringLiteral(" 1"));
    QCOMPARE(spy.count(), 1);
    QVERIFY(device.cl_vServerConnected);
    device.cl_fSetServerStat(QStringLiteral("0"));
    QCOMPARE(spy.count(), 2);
    QVERIFY(!device.cl_vServerConnected);
}

void TestLinkBasics::presenceNeedsThreePasses()
{
    _cl_DeviceObject device;
    QSignalSpy online(&device, &_cl_DeviceObject::cl_fDeviceOnlineStatusChanged);
    // One discovery pass: the call with true opens it, a device that answers is marked in between,
    // and the call with false closes it and judges the result. Marking outside these two calls
    // would not model a pass.
    const auto pass = [&device](bool seen) {
        device.cl_fPresenceCheck(true);
        if (seen)
            device.cl_fMarkSeen();
        device.cl_fPresenceCheck(false);
    };
    // A new object follows the first change at once.
    pass(true);
    QCOMPARE(online.count(), 1);
    QVERIFY(device.cl_vConnected);
    // Missing twice changes nothing, the third time reports it gone, once.
    pass(false);
    pass(false);
    QCOMPARE(online.count(), 1);
    pass(false);
    QCOMPARE(online.count(), 2);
    QCOMPARE(online.last().at(0).toBool(), false);
    pass(false);
    pass(false);
    QCOMPARE(online.count(), 2);
    // Seen again: reachable after three passes.
    pass(true);
    pass(true);
    QCOMPARE(online.count(), 2);
    pass(true);
    QCOMPARE(online.count(), 3);
    QCOMPARE(online.last().at(0).toBool(), true);
    // A busy device is left alone.
    device.cl_vBusy = true;
    // Four missed passes are one more than the three that reported the device gone above, so only
    // the busy flag can be keeping it connected.
    for (int i = 0; i < 4; ++i)
        pass(false);
    QVERIFY(device.cl_vConnected);
}

void TestLinkBasics::progressNeverDividesByZero()
{
    _cl_DeviceObject device;
    QSignalSpy spy(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    // The total is still 0 here, so there is nothing to divide by: the percentage stays 0, yet the
    // progress event is sent all the same.
    device.cl_fgidenByte(1);
    QCOMPARE(device.cl_vSendPercent, 0);
    device.cl_fGelenByte(128);
    QCOMPARE(device.cl_vReceivePercent, 0);
    device.cl_vBytesTotal = 200;
    // More bytes than the total of 200 are reported, and the percentage stops at 100.
    device.cl_fgidenByte(299);
    QCOMPARE(device.cl_vSendPercent, 100);
    device.cl_vUploadSize = 512;
    // Received bytes add up, including those that came before the size was known: 128 and 128 are
    // 256 of 512, hence 50.
    device.cl_fGelenByte(128);
    QCOMPARE(device.cl_vReceivePercent, 50);
    // The numbered sends count a packet ahead (600 bytes: 42, 85, 128, 170).
    for (int percent : {42, 128, 170})
        device.cl_fgidenPaketyYuzdesi(percent);
    QCOMPARE(device.cl_vSendPercent, 100);
    // Each of the seven calls gives exactly one event, 48 for sending and 21 for receiving,
    // whether or not the percentage could be worked out.
    QCOMPARE(test::cl_fStatusCodes(spy), (QList<int>{48, 21, 48, 21, 48, 48, 48}));
}

void TestLinkBasics::commandsWithoutConsole()
{
    _cl_DeviceObject device;
    QSignalSpy spy(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    // Without a console the checksum is unknown, and says why: never a 0.
    const _cl_programChecksum checksum = device.cl_fGetPLCProgramChksum();
    QVERIFY(!checksum.cl_fIsKnown());
    QCOMPARE(checksum.cl_fReason(), _cl_DeviceObject::cl_fNoConsoleText());
    // An unknown checksum does not match a known one of 0, so a lost console cannot pass for an
    // empty program.
    QVERIFY(!checksum.cl_fMatches(_cl_programChecksum::cl_fKnown(0)));
    device.cl_fReadNetSettings();
    device.cl_fSetLabel(QStringLiteral("x"));
    device.cl_fSetPassword(QStringLiteral("x"));
    QVERIFY(!device.cl_fSetServer(QStringLiteral("h"), QStringLiteral("80"), true));
    QVERIFY(spy.isEmpty());
    device.cl_vNetIp = QStringLiteral("192.168.1.5");
    device.cl_vNetMask = QStringLiteral("255.255.255.0");
    device.cl_vNetGateway = QStringLiteral("192.168.1.1");
    device.cl_vDnsDefault = true;
    // Unlike the commands above, which stay silent, writing the network settings reports event 28
    // even without a console.
    device.cl_fWriteNetSettings();
    QCOMPARE(test::cl_fStatusCodes(spy), QList<int>{28});
}

void TestLinkBasics::procedureGuardReleasesOnEveryExit()
{
    _cl_DeviceObject device;
    // The QPointer turns null when the port is destroyed, which is how the test sees the deletion
    // without owning the object.
    QPointer<PLCComm> port = new PLCComm(0, &device, 25, 61163, QString());
    const auto procedure = [&](bool failEarly) {
        DeviceProcedureGuard guard(&device);
        // The guard takes over the port and hands it back for the device to use. Leaving the
        // lambda by any return destroys the guard, which has to clear the busy flag and the
        // device's pointer.
        device.cl_oDataPort = guard.cl_fAdopt(port);
        if (!device.cl_vBusy)
            return false;
        if (failEarly)
            return false;
        return true;
    };
    QVERIFY(!procedure(true));
    QVERIFY(!device.cl_vBusy);
    QVERIFY(!device.cl_oDataPort);
    // The port may be deleted later from the event loop, so the test waits up to a second instead
    // of checking at once.
    QVERIFY(QTest::qWaitFor([&port] { return port.isNull(); }, 1000));
}

void TestLinkBasics::imageFileIsPaddedTo128()
{
    QTemporaryDir folder;
    // The folder is joined to the file name as plain text, so it has to end in a slash.
    _cl_DeviceObject::cl_vProgramFolder = folder.path() + QLatin1Char('/');
    QByteArray image(1000, '\x11');
    // The image is padded in place: 1000 bytes grow to 1024, eight blocks of 128, with 24 bytes of
    // 0xFF.
    _cl_DeviceObject::cl_fWriteImageFile(image);
    QCOMPARE(image.size(), 1024);
    QCOMPARE(image.mid(1000), QByteArray(24, '\xff'));
    QFile file(folder.path() + QStringLiteral("/compiler/ladder.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), image);
    // A size that is already a multiple of 128 gets no extra block.
    QByteArray whole(1024, '\x22');
    _cl_DeviceObject::cl_fWriteImageFile(whole);
    QCOMPARE(whole.size(), 1024);
    _cl_DeviceObject::cl_vProgramFolder.clear();
}

// A disk that takes only part of the image: the last image file stays as it
// was (or there is none), never a cut one, and the caller hears of it. The
// image in memory is padded all the same, for the download goes on from it.
void TestLinkBasics::imageFileOnAFullDisk_data()
{
    // With the limit of 16384 bytes set below, the 1000-byte image fits as 1024, while 40000 bytes
    // become 40064 and do not.
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("written");
    QTest::newRow("room for it") << 1000 << true << true;
    QTest::newRow("no room: the old image stays") << 40000 << true << false;
    QTest::newRow("no room and no old image: no file") << 40000 << false << false;
}

void TestLinkBasics::imageFileOnAFullDisk()
{
    QFETCH(int, imageSize);
    QFETCH(bool, oldFile);
    QFETCH(bool, written);
    QTemporaryDir folder;
    _cl_DeviceObject::cl_vProgramFolder = folder.path() + QLatin1Char('/');
    const QString path = folder.path() + QStringLiteral("/compiler/ladder.bin");
    QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("/compiler")));
    const QByteArray before(640, '\x5a');
    if (oldFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
    }
    QByteArray image(imageSize, '\x11');
    bool result = false;
    {
        // The limit lives only for this block, so the checks afterwards work with files under
        // normal conditions.
        const test::FileSizeLimit full(16384);
        QVERIFY(full.cl_fActive());
        result = _cl_DeviceObject::cl_fWriteImageFile(image);
    }
    // Cleared before the comparisons, since a failing one returns from the test at once and would
    // leave the static folder pointing at a deleted directory.
    _cl_DeviceObject::cl_vProgramFolder.clear();
    QCOMPARE(image.size() % 128, 0);
    QCOMPARE(image.left(imageSize), QByteArray(imageSize, '\x11'));
    QFile file(path);
    if (written || oldFile) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), written ? image : before);
    } else {
        QVERIFY(!file.exists());
    }
    // Nothing of the failed write is left beside it.
    QCOMPARE(QDir(folder.path() + QStringLiteral("/compiler")).entryList(QDir::Files),
             written || oldFile ? QStringList{QStringLiteral("ladder.bin")} : QStringList());
    QCOMPARE(result, written);
}

// What an update file must be before any of it goes to a controller, and the
// words that say what is wrong.
void TestLinkBasics::updateImageProblems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<int>("nameVersion");
    // A plain string literal in a row is read as UTF-8 into this QString column, so the Turkish
    // letters depend on this source being saved as UTF-8.
    QTest::addColumn<QString>("problem");

    QByteArray payload(1000, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7 + 3);
    const QByteArray firmware = test::cl_fSealedImage(0x4000, 453, payload);
    const QByteArray bootloader = test::cl_fSealedImage(1, 107, payload);
    QByteArray damaged = firmware;
    // Flips one bit well behind the 64-byte header. Length, kind and version still fit, so only
    // the checksum can tell.
    damaged[500] = char(damaged.at(500) ^ 0x01);

    QTest::newRow("firmware") << firmware << true << 453 << "";
    QTest::newRow("bootloader") << bootloader << false << 107 << "";
    // Kind 0x10000 seals a bootloader whose header holds kind 0.
    QTest::newRow("bootloader of header kind 0")
        << test::cl_fSealedImage(0, 107, payload) << false << 107 << "";
    QTest::newRow("empty firmware") << test::cl_fSealedImage(0x4000, 12, QByteArray()) << true << 12 << "";
    // The missing header is reported before anything else; the version 999 in the name plays no
    // part.
    QTest::newRow("a program image") << payload << true << 999 << "güncelleme imajı değil, imaj başlığı yok";
    QTest::newRow("shorter than a header")
        << firmware.left(63) << true << 453 << "güncelleme imajı değil, imaj başlığı yok";
    // Header and payload make 64 + 1000 = 1064 bytes. Without the last 8 there are 1056, and the
    // length is reported rather than the checksum, which could not fit either.
    QTest::newRow("cut short") << firmware.chopped(8) << true << 453
                               << "boyu 1056 bayt, başlığına göre 1064 bayt olmalı";
    QTest::newRow("longer than its header says")
        << firmware + QByteArray(4, '\0') << true << 453 << "boyu 1068 bayt, başlığına göre 1064 bayt olmalı";
    QTest::newRow("damaged") << damaged << true << 453 << "imaj bozuk, sağlaması tutmuyor";
    QTest::newRow("bootloader picked as firmware") << bootloader << true << 107 << "firmware imajı değil";
    QTest::newRow("firmware picked as bootloader")
        << firmware << false << 453 << "bootloader değil, firmware imajı";
    QTest::newRow("renamed to another version")
        << firmware << true << 520 << "imajın sürümü 453, dosya adındaki 520";
    // A version of 0 from the file name is not a wildcard: it is compared like any other and
    // reported as different from 453.
    QTest::newRow("no version in the name") << firmware << true << 0 << "imajın sürümü 453, dosya adındaki 0";
}

void TestLinkBasics::updateImageProblems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, firmware);
    QFETCH(int, nameVersion);
    QFETCH(QString, problem);
    QCOMPARE(FirmwareImageCheck::cl_fImageProblem(bytes, firmware, nameVersion), problem);
}

// The model a file name is held against: the USB scan's code, else the
// family of the model the controller reported.
void TestLinkBasics::updateImageModelMarks_data()
{
    QTest::addColumn<int>("usbModel");
    QTest::addColumn<int>("plcModel");
    QTest::addColumn<QString>("mark");
    QTest::newRow("USB code 1") << 1 << 0 << "164";
    // Model 36 alone gives 164, as the next row shows, so the result 2108 can only come from USB
    // code 3.
    QTest::newRow("USB code wins over the model") << 3 << 36 << "2108";
    QTest::newRow("RLQ-164R on the network") << 0 << 36 << "164";
    QTest::newRow("RLQ-2118R on the network") << 0 << 37 << "2118";
    QTest::newRow("RLQ-286UA") << 0 << 39 << "286";
    QTest::newRow("RLQ-276TC") << 0 << 40 << "276";
    QTest::newRow("RLQ-244L") << 0 << 41 << "244";
    // Code 9 is not in use, so it is passed over and model 38 decides, with the same mark as USB
    // code 3.
    QTest::newRow("unknown USB code, known model") << 9 << 38 << "2108";
    QTest::newRow("RZV series: no mark") << 0 << 30 << "";
    QTest::newRow("no model known") << 0 << 0 << "";
}

void TestLinkBasics::updateImageModelMarks()
{
    QFETCH(int, usbModel);
    QFETCH(int, plcModel);
    QFETCH(QString, mark);
    // Two steps: the first call picks one code from the USB code or the reported model, the second
    // turns it into the text looked for in a file name. An empty mark means there is nothing to
    // hold the name against.
    QCOMPARE(FirmwareImageCheck::cl_fModelMark(FirmwareImageCheck::cl_fModelCode(usbModel, plcModel)), mark);
}

LUMERA_TEST_MAIN_CORE(TestLinkBasics)
#include "tst_linkbasics.moc"

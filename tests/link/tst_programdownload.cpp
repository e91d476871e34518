// The program download against the simulated controller, over the console
// and data port on 127.0.0.20, through a broker on 127.0.0.21 and over USB
// serial: what the controller is told and gets, the events, the memory reset
// after another project's program, the panel image files, and the downloaded
// sample module running in the controller so that online values come from it.

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>

#include <vector>

using namespace lumera;
using lumera::test::LinkedController;

namespace {
// The project copy test in tests/link/tst_projectfile.cpp listens on two other loopback addresses,
// so both test programs can hold the same port numbers at the same time.
const QString address = QStringLiteral("127.0.0.20");
const QString broker = QStringLiteral("127.0.0.21");

// Since 37 is odd, every byte value occurs once in each 256 bytes, and then the sequence repeats:
// 11, 48, 85 and so on. A shorter pattern is always the beginning of a longer one.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 37 + 11) & 0xff);
    return data;
}

// Fills the image with 0xff up to the next multiple of 128, the form in which the controller is
// expected to get it: 1000 bytes become 1024, 1300 become 1408, 700 become 768.
QByteArray padded(const QByteArray &image)
{
    QByteArray bytes = image;
    // An image that already ends on a block boundary must stay as it is. Without this test 1024
    // bytes would grow by a whole block, because 128 - 0 is 128.
    if (bytes.size() % 128)
        bytes.append(QByteArray(128 - bytes.size() % 128, '\xff'));
    return bytes;
}

// A file that cannot be opened gives an empty array, the same as an empty file. Comparing the
// result with non-empty bytes therefore also checks that the file exists.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces a file that is already there and returns the path, so that a call can stand inside an
// initializer list. A failed open is not reported here and shows up later as a missing file.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}
} // namespace

// Qt Test runs each private slot as a test, once per row of the _data slot with the same name,
// with init() before and cleanup() after every row. The rows share the temporary folder and the
// static settings of the link, so a test sets up or removes what it depends on.
class TestProgramDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadTable_data();
    void downloadTable();
    void ownDownloadPort();
    void notConnectedAndNoConsole();
    void byteCount_data();
    void byteCount();
    void panelFilesOverSerial_data();
    void panelFilesOverSerial();
    void panelFileThatCannotBeSentStopsFirst_data();
    void panelFileThatCannotBeSentStopsFirst();
    void downloadedModuleRuns();

private:
    // One folder for the whole run: files written by one test are still there for the next one,
    // and the folder goes away with the test object.
    QTemporaryDir cl_vFolder;
};

void TestProgramDownload::initTestCase()
{
    QVERIFY(cl_vFolder.isValid());
    // A static setting, so it holds for every device made later in this program. downloadTable()
    // looks below this folder for compiler/ladder.bin, the local copy of what was sent.
    _cl_DeviceObject::cl_vProgramFolder = cl_vFolder.path() + QLatin1Char('/');
}

void TestProgramDownload::init()
{
    // Shortens the link's waiting times to a tenth. Tests that use the USB console set the scale
    // back to 1.0 themselves, after this has run.
    LinkSettings::cl_fSetTimeScale(0.1);
}

void TestProgramDownload::cleanup()
{
    // Runs after a failed row as well, so a test that returns early from a QVERIFY does not leave
    // its time scale behind.
    LinkSettings::cl_fSetTimeScale(1.0);
}

void TestProgramDownload::downloadTable_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("stampChanged");
    // Selects the branch at the end of downloadTable(); a value that is none of the four tested
    // there is handled as XMODEM.
    QTest::addColumn<QString>("sent"); // what the controller saw of the transfer

    QTest::newRow("console, firmware 373: one write") << 0 << "373" << 1000 << false << "single";
    // The 1300 bytes are padded to 1408, which takes three packets: 512, 512 and a shorter one of
    // 384.
    QTest::newRow("console, firmware 374: 512-byte packets") << 0 << "374" << 1300 << false << "packets";
    // The 1024 bytes need no padding, so this row also covers an image that is sent just as it was
    // given.
    QTest::newRow("console, another project's program") << 0 << "374" << 1024 << true << "packets";
    QTest::newRow("broker, firmware 476: 512-byte packets") << 2 << "476" << 1000 << false << "plain";
    QTest::newRow("broker, firmware 477: numbered 256-byte packets")
        << 2 << "477" << 1000 << true << "numbered";
    QTest::newRow("USB serial: XMODEM") << 3 << "520" << 1000 << false << "xmodem";
    QTest::newRow("USB serial, another project's program") << 3 << "520" << 700 << true << "xmodem";
}

// Compares one download from several sides: the announcement in the controller's log, the bytes it
// saved, the local copy, the device's events and the way the transfer was split up.
void TestProgramDownload::downloadTable()
{
    QFETCH(int, linkType);
    QFETCH(QString, firmware);
    QFETCH(int, size);
    QFETCH(bool, stampChanged);
    QFETCH(QString, sent);
    // The USB console ends a reply at a pause between its lines: only the
    // link's own pause tells a busy machine's slow reply from its end.
    if (linkType == 3)
        LinkSettings::cl_fSetTimeScale(1.0);
    LinkedController controller(linkType, address, broker);
    const quint16 stamp = 4711;
    // The controller starts out holding a program with stamp 4711, the one about to be sent, or
    // with 815. Only the second makes the device treat it as another project's program.
    QVERIFY(controller.cl_fStart({QStringLiteral("--firmware"), firmware, QStringLiteral("--user-app"),
                                  QString::number(stampChanged ? 815 : stamp)}));
    _cl_DeviceObject &device = controller.device();
    // The way of sending depends on the firmware number, so the row means something only if the
    // device has read the number the controller was started with.
    QCOMPARE(device.cl_vFirmware, firmware);

    const QByteArray image = pattern(size);
    const QByteArray expected = padded(image);
    // The checksum covers the padded bytes, not the image as passed in; the size in the
    // announcement is the padded one too.
    const quint32 crc = _cl_DeviceObject::cl_fCrc32(expected);
    // Attached after the connection is up, so the events of connecting are not in the list
    // compared below.
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fDownloadProgram(image, stamp, nullptr, 0);

    QVERIFY(!device.cl_vBusy);
    QCOMPARE(device.cl_vTransferKind, 1);
    const QString medium = controller.cl_fMedium();
    // Over USB with 1000 bytes this gives "rx serial xprogram enable 1024", then the checksum and
    // 4711. On the other links the x is left out.
    const QString announce = QStringLiteral("rx %1 %2program enable %3 %4 %5")
                                 .arg(medium, linkType == 3 ? QStringLiteral("x") : QString())
                                 .arg(expected.size())
                                 .arg(crc)
                                 .arg(stamp);
    QCOMPARE(controller.peer().cl_fCount(announce), 1);
    // The controller's own result line has to be there before its program.bin is read; until then
    // the file may be missing or incomplete.
    QVERIFY(!controller.peer()
                 .cl_fWaitFor(QStringLiteral("program %1 %2 ok").arg(expected.size()).arg(crc))
                 .isEmpty());
    QCOMPARE(fileBytes(controller.peer().cl_fOutDir() + QStringLiteral("/program.bin")), expected);
    QCOMPARE(fileBytes(cl_vFolder.path() + QStringLiteral("/compiler/ladder.bin")), expected);

    // The events, progress aside: stopped, (logic loading), (stamp changed), 9, 32.
    QList<int> outcome;
    // Over USB code 5 comes three times, followed by 39. With a changed stamp the whole list is 5,
    // 5, 5, 39, 46, 9, 32.
    if (linkType == 3)
        outcome << 5 << 5 << 5 << 39;
    else
        outcome << 5;
    if (stampChanged)
        outcome << 46;
    outcome << 9 << 32;
    QCOMPARE(test::cl_fOutcomeCodes(events), outcome);
    const int memoryResets = controller.peer().cl_fCount(QStringLiteral("rx %1 plcmemrst").arg(medium));
    // Through the broker a changed stamp is still reported with 46, but no plcmemrst is sent. The
    // row with firmware 477 covers that case.
    QCOMPARE(memoryResets, stampChanged && linkType != 2 ? 1 : 0);

    // Code 48 is the progress event. It is counted from the full list of codes, because
    // cl_fOutcomeCodes leaves progress out.
    const int progress = test::cl_fStatusCodes(events).count(48);
    if (sent == QLatin1String("single")) {
        QCOMPARE(progress, 0);
    } else if (sent == QLatin1String("packets")) {
        // One progress event per packet, with a last short packet counted too: (1408 + 511) / 512
        // is 3, and (1024 + 511) / 512 is 2.
        QCOMPARE(progress, (expected.size() + 511) / 512);
    } else if (sent == QLatin1String("plain")) {
        QCOMPARE(controller.peer().cl_fCount(QStringLiteral("packet - 512")), expected.size() / 512);
    } else if (sent == QLatin1String("numbered")) {
        // 1024 / 256 makes four packets. The line below checks that the last one carries number 4,
        // where counting from 0 would have ended at 3.
        QCOMPARE(controller.peer().cl_fCount(QStringLiteral("packet ")), expected.size() / 256);
        QCOMPARE(controller.peer().cl_fCount(QStringLiteral("packet 4 256")), 1);
    } else {
        // The controller's log line can reach us after the last answer did.
        QTRY_VERIFY_WITH_TIMEOUT(!controller.peer().cl_fLinesStartingWith(QStringLiteral("xrecv-done")).isEmpty(),
                                 10000);
        // How many progress events XMODEM gives is left open; what is fixed is that there are some
        // and that the percentage ends at 100.
        QVERIFY(progress > 0);
        QCOMPARE(device.cl_vSendPercent, 100);
    }
}

void TestProgramDownload::ownDownloadPort()
{
    // A link-type-1 device takes the console and download ports of its record.
    test::SimctlPeer peer({QStringLiteral("--address"), address, QStringLiteral("--console-port"),
                           QStringLiteral("2323"), QStringLiteral("--download-port"), QStringLiteral("2324"),
                           QStringLiteral("--upload-port"), QStringLiteral("2325")});
    QVERIFY(peer.cl_fStart());
    _cl_DeviceObject device;
    device.cl_vLinkType = 1;
    device.cl_vIp = address;
    device.cl_vPassword = QStringLiteral("1234");
    device.cl_vPortText = QStringLiteral("2323");
    // The console port is held as text and the download port as a number. Both differ from each
    // other and have to match the options the peer was started with.
    device.cl_vDownloadPort = 2324;
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fConnect();
    // The connection comes up through the event loop, so the test waits for status 1 before it
    // downloads.
    QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(1); }));
    // Drops the events of connecting; otherwise they would stand before 5, 9, 32 in the
    // comparison.
    events.clear();
    device.cl_fDownloadProgram(pattern(200), 0, nullptr, 0);
    QCOMPARE(test::cl_fOutcomeCodes(events), (QList<int>{5, 9, 32}));
    // Exactly one connection to the data port: the whole image went over it in one go.
    QCOMPARE(peer.cl_fCount(QStringLiteral("download connected")), 1);
    // Link type 1 follows the controller's run state itself.
    QCOMPARE(device.cl_vRunState, QStringLiteral("2"));
}

void TestProgramDownload::notConnectedAndNoConsole()
{
    _cl_DeviceObject device;
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fDownloadProgram(pattern(10), 1, nullptr, 0);
    // Without a connection the call returns without any event, so a caller waiting for a final
    // code would not get one.
    QVERIFY(events.isEmpty());
    // Setting the flag by hand gives a device that counts as connected but has no console. The
    // download then reports 10 and clears the busy mark again.
    device.cl_vConnected = true;
    device.cl_fDownloadProgram(pattern(10), 1, nullptr, 0);
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{10});
    QVERIFY(!device.cl_vBusy);
}

void TestProgramDownload::byteCount_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<bool>("panelFiles");
    QTest::addColumn<int>("total");
    // Image 1024; static files of 300 and 128 bytes and a missing one; dynamic
    // files: one of 50 bytes twice under one name, one with flag 1.
    const int files = (128 + 256) + (128 + 128) + (128 + 0);
    // Panel files are passed in here but must not count, since only the USB link carries them.
    QTest::newRow("network: the image only") << 0 << true << 1024;
    QTest::newRow("USB without panel files") << 3 << false << 1024;
    // The expected size of a file is 128 bytes plus its whole 128-byte blocks: 300 bytes give 128
    // + 256 and 128 bytes give 128 + 128. One more 128 covers all the other entries together, so
    // the files add 768 and the total is 1792.
    QTest::newRow("USB with panel files") << 3 << true << 1024 + files;
}

void TestProgramDownload::byteCount()
{
    QFETCH(int, linkType);
    QFETCH(bool, panelFiles);
    QFETCH(int, total);
    const QString folder = cl_vFolder.path() + QLatin1Char('/');
    _cl_panelResources panel;
    panel.cl_vImages = {
        {writeFile(folder + QStringLiteral("a.img"), pattern(300)), QStringLiteral("a.img"), {}, 0, {}},
        {writeFile(folder + QStringLiteral("b.img"), pattern(128)), QStringLiteral("b.img"), {}, 0, {}},
        {folder + QStringLiteral("missing.img"), QStringLiteral("missing.img"), {}, 0, {}},
    };
    const _cl_panelImageEntry small{writeFile(folder + QStringLiteral("c.img"), pattern(50)),
                                    QStringLiteral("c.img"),
                                    QStringLiteral("x"),
                                    0,
                                    {}};
    // Has its own name but the same readable file on disk as c.img, so the flag is the only thing
    // that can keep it out of the total.
    _cl_panelImageEntry flagged = small;
    flagged.cl_vFileName = QStringLiteral("d.img");
    flagged.cl_vFlag = 1;
    panel.cl_vImageMap.insert(QStringLiteral("g1"), {small, flagged});
    // The same name in a second group: a file used by several groups is counted once.
    panel.cl_vImageMap.insert(QStringLiteral("g2"), {small});

    _cl_DeviceObject device;
    device.cl_vLinkType = linkType;
    QByteArray image = pattern(1024);
    // The device is never connected here; the count needs only the link type, the image and the
    // panel's entries.
    QCOMPARE(device.cl_fDownloadByteCount(image, panelFiles ? &panel : nullptr), total);
}

void TestProgramDownload::panelFilesOverSerial_data()
{
    QTest::addColumn<int>("usbModel");
    QTest::newRow("a panel model takes the files") << 3;
    QTest::newRow("model 0 takes none") << 0;
}

void TestProgramDownload::panelFilesOverSerial()
{
    QFETCH(int, usbModel);
    // Every step waits for the USB console's answers (see downloadTable).
    LinkSettings::cl_fSetTimeScale(1.0);
    const QString folder = cl_vFolder.path() + QLatin1Char('/');
    _cl_panelResources panel;
    panel.cl_vImages = {
        {writeFile(folder + QStringLiteral("s1.img"), pattern(300)), QStringLiteral("s1.img"), {}, 0, {}},
    };
    const _cl_panelImageEntry shared{writeFile(folder + QStringLiteral("d1.img"), pattern(40)),
                                     QStringLiteral("d1.img"),
                                     QStringLiteral("x"),
                                     0,
                                     {}};
    // The file exists and can be read, so if it is not sent, the flag is the reason.
    _cl_panelImageEntry flagged{writeFile(folder + QStringLiteral("d2.img"), pattern(20)),
                                QStringLiteral("d2.img"),
                                QStringLiteral("x"),
                                1,
                                {}};
    panel.cl_vImageMap.insert(QStringLiteral("k1"), {shared, flagged});
    panel.cl_vImageMap.insert(QStringLiteral("k2"), {shared});

    LinkedController controller(3, address);
    QVERIFY(controller.cl_fStart({}, usbModel));
    QSignalSpy events(&controller.device(), &_cl_DeviceObject::cl_fDeviceStatus);
    // Another project's stamp: the memory reset comes with the program.
    controller.device().cl_fDownloadProgram(pattern(256), 77, &panel, 0);
    // Only the last two codes are compared; what comes before them over USB is covered by
    // downloadTable().
    QCOMPARE(test::cl_fOutcomeCodes(events).mid(test::cl_fOutcomeCodes(events).size() - 2),
             (QList<int>{9, 32}));

    test::SimctlPeer &peer = controller.peer();
    // For model 0 the program goes through as usual, but the images in the controller are neither
    // erased nor replaced.
    if (usbModel == 0) {
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx serial rm")), 0);
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx serial xsendfile")), 0);
        return;
    }
    // The program and the memory reset before the images are erased, then
    // the static file, then the dynamic one once; nothing flagged.
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx serial rm -a img")), 1);
    const QStringList lines = peer.cl_fLines();
    // Gives the index of the first line with this beginning, or -1 if there is none, so that the
    // order of commands can be checked by comparing indexes.
    const auto at = [&lines](const QString &prefix) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).startsWith(prefix))
                return i;
        return -1;
    };
    // This check has to come first: if the program line were missing, its -1 would let the next
    // comparison pass for any memory reset. From here on a missing line fails by itself, as -1 is
    // not greater than a valid index.
    QVERIFY(at(QStringLiteral("rx serial xprogram enable")) >= 0);
    QVERIFY(at(QStringLiteral("rx serial plcmemrst")) > at(QStringLiteral("rx serial xprogram enable")));
    QVERIFY(at(QStringLiteral("rx serial rm -a img")) > at(QStringLiteral("rx serial plcmemrst")));
    // The announced sizes are the true file sizes, 300 and 40, not rounded up to blocks. d1.img
    // stands in both groups but appears once.
    QCOMPARE(peer.cl_fLinesStartingWith(QStringLiteral("rx serial xsendfile")),
             (QStringList{QStringLiteral("rx serial xsendfile s1.img 300"),
                          QStringLiteral("rx serial xsendfile d1.img 40")}));
    QCOMPARE(peer.cl_fLinesStartingWith(QStringLiteral("file ")),
             (QStringList{QStringLiteral("file s1.img 300 ok"), QStringLiteral("file d1.img 40 ok")}));
}

// A panel file that cannot be read, or whose name cannot go into the
// "xsendfile" line, is found before the controller is told anything: the
// controller keeps its program and its images, and the reason is told. A
// controller that takes no panel files is not held up by one.
void TestProgramDownload::panelFileThatCannotBeSentStopsFirst_data()
{
    QTest::addColumn<int>("usbModel");
    QTest::addColumn<QString>("staticName"); // the second static entry
    QTest::addColumn<bool>("staticExists");
    QTest::addColumn<bool>("dynamicExists");
    QTest::addColumn<QString>("reason"); // empty: the download goes through

    const QString gone = QStringLiteral("böyle bir dosya yok");
    QTest::newRow("a static file is gone") << 3 << "gone.img" << false << true << "gone.img: " + gone;
    QTest::newRow("a dynamic file is gone") << 3 << "s2.img" << true << false << "d1.img: " + gone;
    // This file exists and is readable, so only its name can stop the download: in "xsendfile bad
    // name.img 30" the blank would split the name into two words.
    QTest::newRow("a name with a blank")
        << 3 << "bad name.img" << true << true << "bad name.img: PLC bu dosya adını alamaz";
    // The static file is missing here as well, but the model takes no panel files, so the reason
    // stays empty and the program is loaded.
    QTest::newRow("model 0 takes no files") << 0 << "gone.img" << false << true << "";
}

void TestProgramDownload::panelFileThatCannotBeSentStopsFirst()
{
    QFETCH(int, usbModel);
    QFETCH(QString, staticName);
    QFETCH(bool, staticExists);
    QFETCH(bool, dynamicExists);
    QFETCH(QString, reason);
    // The listings wait for the USB console's answers (see downloadTable).
    LinkSettings::cl_fSetTimeScale(1.0);
    const QString folder = cl_vFolder.path() + QLatin1Char('/');
    // The folder is shared, and earlier rows and panelFilesOverSerial() leave a d1.img in it.
    // Without removing both files first, a row that needs one to be gone would find the old one.
    QFile::remove(folder + staticName);
    QFile::remove(folder + QStringLiteral("d1.img"));
    _cl_panelResources panel;
    panel.cl_vImages = {
        {writeFile(folder + QStringLiteral("s1.img"), pattern(300)), QStringLiteral("s1.img"), {}, 0, {}},
        {staticExists ? writeFile(folder + staticName, pattern(30)) : folder + staticName,
         staticName,
         {},
         0,
         {}},
    };
    const QString dynamicPath = folder + QStringLiteral("d1.img");
    if (dynamicExists)
        writeFile(dynamicPath, pattern(40));
    // The entry is added whether or not the file was written, since a listed file that is missing
    // is just what one of the rows needs.
    panel.cl_vImageMap.insert(QStringLiteral("k1"),
                              {{dynamicPath, QStringLiteral("d1.img"), QStringLiteral("x"), 0, {}}});

    LinkedController controller(3, address);
    QVERIFY(controller.cl_fStart({}, usbModel));
    test::SimctlPeer &peer = controller.peer();
    _cl_DeviceObject &device = controller.device();
    // The controller's files as its console lists them.
    const auto listing = [&device] {
        // Asks over the device's own console connection, so each call also adds an "rx serial ls
        // img" line to the controller's log.
        device.cl_oTCPTelnet->cl_fSerialCommand(QStringLiteral("ls img \r"));
        QStringList listed;
        for (const QString &line : device.cl_oTCPTelnet->cl_fSerialLines())
            if (line.contains(QLatin1Char('\t')))
                listed.append(line.trimmed());
        return listed;
    };
    // Puts a file of two bytes, 01 and 02, into the controller. If the download erased the images,
    // it would be missing from the later listing.
    peer.cl_fControl(QStringLiteral("file old.img 0102"));
    QTRY_COMPARE(listing(), QStringList{QStringLiteral("old.img\t2")});
    // Taken after the listing has shown the file, so that the commands of the preparation lie
    // before this mark.
    const int linesBefore = peer.cl_fLines().size();
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fDownloadProgram(pattern(256), 0, &panel, 0);
    QVERIFY(!device.cl_vBusy);
    QCOMPARE(device.cl_vFailureReason, reason);
    if (reason.isEmpty()) {
        QCOMPARE(test::cl_fOutcomeCodes(events).mid(test::cl_fOutcomeCodes(events).size() - 2),
                 (QList<int>{9, 32}));
        return;
    }
    // Compared with the full list of codes, progress included: the refusal is the only event, and
    // there is no 5 for a stopped controller.
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{int(cl_eProgramNotLoaded)});

    // Nothing reached the controller up to the listing asked now, and its
    // image is still there.
    QCOMPARE(listing(), QStringList{QStringLiteral("old.img\t2")});
    // Reads the log anew on each call, so that a repeated comparison sees lines that came in
    // meanwhile. Lines other than received commands, files and programs are filtered out.
    const auto heard = [&] {
        return peer.cl_fLines()
            .mid(linesBefore)
            .filter(QRegularExpression(QStringLiteral("^(rx |file |program )")));
    };
    // The only command after the mark is the test's own listing: no rm, no xsendfile and no
    // xprogram. It is retried because the log line can arrive later than the console's answer.
    QTRY_COMPARE(heard(), QStringList{QStringLiteral("rx serial ls img")});
}

// The sample module downloaded over the network runs in the controller: an
// input set in the controller's input image turns the first rung's coil on,
// and the online values read back show it.
void TestProgramDownload::downloadedModuleRuns()
{
    // Taken from beside the test program; if the sample was not put there, the next check fails
    // before a controller is started.
    const QByteArray module =
        fileBytes(QCoreApplication::applicationDirPath() + QStringLiteral("/compiler/samples/ladder.bin"));
    QVERIFY(!module.isEmpty());
    LinkedController controller(0, address);
    QVERIFY(controller.cl_fStart({QStringLiteral("--run-state"), QStringLiteral("2")}));
    _cl_DeviceObject &device = controller.device();
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fDownloadProgram(module, 12, nullptr, 0);
    QCOMPARE(test::cl_fOutcomeCodes(events), (QList<int>{5, 46, 9, 32}));
    // Code 32 ends the download for the device, but the controller loads the module on its own
    // time. The run command waits until the log reports it as loaded.
    QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("module loaded 1293")).isEmpty());
    device.cl_fRun();
    QCOMPARE(test::cl_fStatusCodes(events).last(), 7);

    // The sample's block: inputs at 0, outputs at 280, the bits at 1168.
    device.cl_vIOOffset = 280;
    device.cl_vQueryItemMax = 16;
    // The manager works on this array through a plain pointer. The vector is declared first, so it
    // is destroyed after the manager, and it must not be resized in between.
    std::vector<_cl_operandDataDeger *> table(cl_vOperandSlotCount, nullptr);
    _cl_operandManager manager(table.data());
    const auto operand = [&manager](const QString &name, int hwOffset, int blockOffset,
                                    const QString &system) {
        _cl_operandDataDeger *record = manager.cl_fGetOrCreateOperand(name);
        record->cl_vDataType = QStringLiteral("Bit");
        record->cl_vHwOffset = hwOffset;
        record->cl_vBlockOffset = blockOffset;
        record->cl_vSystemName = system;
        return record;
    };
    _cl_operandDataDeger *start = operand(QStringLiteral("Start"), 0, 0, QStringLiteral("mem->IP[0]"));
    _cl_operandDataDeger *coil = operand(QStringLiteral("Coil"), 280, 0, QStringLiteral("mem->QP[0]"));
    // Has no place in the input or output image, hence -1 and no system name. It is read from the
    // block at 1170, two bytes into the bits that begin at 1168.
    _cl_operandDataDeger *motor = operand(QStringLiteral("Motor"), -1, 1170, QString());
    device.cl_oOperandManager = &manager;
    const QList<_cl_operandDataDeger *> shown{start, coil, motor};
    for (_cl_operandDataDeger *record : shown)
        record->cl_vLinkRequest = 1;
    device.cl_fSetLink(true);
    // A view asks again for every value that arrived.
    const auto valuesAre = [&](const QString &wanted) {
        // The loop goes on after a mismatch, so that every record whose request was answered is
        // asked for again. Stopping early would leave the later ones with old values.
        bool all = true;
        for (_cl_operandDataDeger *record : shown) {
            if (record->cl_vLinkRequest == 0)
                record->cl_vLinkRequest = 1;
            all = all && record->cl_vLiveValue == wanted;
        }
        return all;
    };
    // Waiting for 0 in all three first proves that values really arrive, so the later 1 is a
    // change and not a first reading.
    QVERIFY(test::cl_fWaitUntil([&] { return valuesAre(QStringLiteral("0")); }));

    // Sets the lowest bit of the first input byte. Start shows the input itself, while Coil and
    // Motor become 1 only if the downloaded logic runs.
    controller.peer().cl_fControl(QStringLiteral("input 01"));
    QVERIFY(test::cl_fWaitUntil([&] { return valuesAre(QStringLiteral("1")); }));
    QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("outputs 01")).isEmpty());
    // The input's force images as the module's start-up left them: free.
    QCOMPARE(start->cl_vForce0Text, QStringLiteral("01"));
    QCOMPARE(start->cl_vForce1Text, QStringLiteral("00"));

    // Taking the input away must bring all three back to 0, which shows that the values follow the
    // controller and do not merely keep their last state.
    controller.peer().cl_fControl(QStringLiteral("input 00"));
    QVERIFY(test::cl_fWaitUntil([&] { return valuesAre(QStringLiteral("0")); }));
    device.cl_fSetLink(false);
    // The manager is declared after the controller and so is destroyed before it. Without this
    // line the device would hold a pointer to a destroyed object while it is being closed.
    device.cl_oOperandManager = nullptr;
}

// The moc file is included after this because a class with Q_OBJECT that is defined in a .cpp file
// needs its meta-object code compiled where the class definition is visible.
LUMERA_TEST_MAIN_CORE(TestProgramDownload)
#include "tst_programdownload.moc"

// The compiled-file package download against the simulated controller on
// 127.0.0.31 (and over USB serial). The packages are written byte by byte,
// big-endian as the package format lays them out, without the program's own
// stream code (test::cl_fPackageBytes): the CPU type and firmware checks, the
// firmware file offered, the panel image files and a disk too full for them,
// the project copy or the marker, and damaged packages.

#include "core/globalenv.h"
#include "core/packagemarker.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "link/plccomm.h"
#include "platform/systemreason.h"
#include "tests/link/linkpeers.h"
#include "tests/support/fullfilesystem.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QSignalSpy>
#include <QtEndian>

#include <cerrno>
#include <cstring>

using namespace lumera;
using lumera::test::LinkedController;

namespace {
const QString address = QStringLiteral("127.0.0.31");

using Entry = test::PackageImage;

QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * seed + 1) & 0xff);
    return bytes;
}

QByteArray projectCopy()
{
    QByteArray copy = qCompress(pattern(2000, 3), 9);
    copy.append(QByteArray((4 - copy.size() % 4) % 4, '\0'));
    return copy;
}

// A package for the CPU type, needing the firmware, with the identity text;
// CPU types 1 to 6 carry the panel entries.
QByteArray package(qint32 cpuType, qint32 firmware, const QString &identity, const QList<Entry> &statics = {},
                   const QList<QPair<QString, QList<Entry>>> &groups = {})
{
    // The stamp's low 16 bits are 0x1234 = 4660.
    return test::cl_fPackageBytes(0x00031234, projectCopy(), identity, cpuType, statics, groups, firmware,
                                  pattern(900, 7));
}

QString save(const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = folder.path() + QStringLiteral("/program.lin");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The controller's files as its USB console lists them: name, tab, size.
QStringList controllerFiles(_cl_DeviceObject &device)
{
    if (!device.cl_oTCPTelnet)
        return {QStringLiteral("no console")};
    device.cl_oTCPTelnet->cl_fSerialCommand(QStringLiteral("ls img \r"));
    QStringList lines;
    for (const QString &line : device.cl_oTCPTelnet->cl_fSerialLines())
        if (line.contains(QLatin1Char('\t')))
            lines.append(line.trimmed());
    return lines;
}

bool hasFinal(const QSignalSpy &events)
{
    for (int code : test::cl_fStatusCodes(events))
        if (code == 10 || code == 12 || code == 15 || code == 55 || code == 56 || code == 57)
            return true;
    return false;
}
} // namespace

class TestPackageDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void packages_data();
    void packages();
    void panelEntries();
    void panelFilesReachAUsbController();
    void imagesThatDoNotFitSendNothing_data();
    void imagesThatDoNotFitSendNothing();

private:
    QTemporaryDir cl_vProgramFolder;
};

void TestPackageDownload::initTestCase()
{
    QVERIFY(cl_vProgramFolder.isValid());
    _cl_DeviceObject::cl_vProgramFolder = cl_vProgramFolder.path() + QLatin1Char('/');
}

void TestPackageDownload::init()
{
    LinkSettings::cl_fSetTimeScale(0.1);
}

void TestPackageDownload::cleanup()
{
    LinkSettings::cl_fSetTimeScale(1.0);
}

void TestPackageDownload::packages_data()
{
    QTest::addColumn<QString>("model");      // the controller's PLC model id
    QTest::addColumn<QString>("firmware");   // the controller's firmware number
    QTest::addColumn<QByteArray>("package"); // empty: no file at all
    QTest::addColumn<QList<int>>("outcome"); // progress aside
    QTest::addColumn<QString>("firmwareFile");
    QTest::addColumn<bool>("copied"); // the project copy went to the controller

    const QString marker = QLatin1String(cl_cPackageMarker);
    const QString offered = QStringLiteral("plcfirmware/Archive/RLQ_X/RLQ_164core_V520.bin");
    QTest::newRow("another CPU type") << "36"
                                      << "520" << package(2, 520, marker) << QList<int>{56} << "" << false;
    QTest::newRow("firmware mismatch: the firmware file is offered")
        << "36"
        << "512" << package(1, 520, marker) << QList<int>{55} << offered << false;
    QTest::newRow("firmware mismatch on CPU type 0")
        << "26"
        << "512" << package(0, 521, marker) << QList<int>{55}
        << "plcfirmware/Archive/RZV_X96/PLCcore_V521.bin" << false;
    QTest::newRow("firmware mismatch, no archive for CPU type 5")
        << "41"
        << "512" << package(5, 520, marker) << QList<int>{55} << "" << false;
    QTest::newRow("marker: the program, then loaded")
        << "36"
        << "520" << package(1, 520, marker) << QList<int>{5, 46, 9, 32, 12} << "" << false;
    QTest::newRow("firmware 600 takes any package")
        << "36"
        << "600" << package(1, 512, marker) << QList<int>{5, 46, 9, 32, 12} << "" << false;
    QTest::newRow("restore password: the project copy follows")
        << "36"
        << "520" << package(1, 520, QStringLiteral("pw")) << QList<int>{5, 46, 9, 32, 12} << "" << true;
    QTest::newRow("CPU type 0 package")
        << "26"
        << "520" << package(0, 520, marker) << QList<int>{5, 46, 9, 32, 12} << "" << false;
    QTest::newRow("no package file") << "36"
                                     << "520" << QByteArray() << QList<int>{57} << "" << false;
    QTest::newRow("truncated package")
        << "36"
        << "520" << package(1, 520, marker).left(40) << QList<int>{57} << "" << false;
    QTest::newRow("package cut in its image")
        << "36"
        << "520" << package(1, 520, marker).chopped(100) << QList<int>{57} << "" << false;
    QByteArray negative = package(1, 520, marker);
    // The static image count (after stamp, copy, marker and CPU type) says -1.
    const int countAt = 4 + 4 + projectCopy().size() + 4 + marker.size() * 2 + 4;
    qToBigEndian(qint32(-1), negative.data() + countAt);
    QTest::newRow("negative image count") << "36"
                                          << "520" << negative << QList<int>{57} << "" << false;
}

void TestPackageDownload::packages()
{
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(QByteArray, package);
    QFETCH(QList<int>, outcome);
    QFETCH(QString, firmwareFile);
    QFETCH(bool, copied);
    LinkedController controller(0, address);
    QVERIFY(
        controller.cl_fStart({QStringLiteral("--plc-model"), model, QStringLiteral("--firmware"), firmware}));
    _cl_DeviceObject &device = controller.device();
    device.cl_vFirmwareFile = QStringLiteral("left from before");
    QTemporaryDir folder;
    const QString path =
        package.isEmpty() ? folder.path() + QStringLiteral("/none.lin") : save(folder, package);

    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fDownloadPackage(path);
    QVERIFY(test::cl_fWaitUntil([&] { return hasFinal(events); }));
    if (copied)
        QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(12); }));
    QList<int> codes = test::cl_fOutcomeCodes(events);
    // The copy's own erase and write reports.
    codes.removeAll(11);
    codes.removeAll(13);
    codes.removeAll(14);
    QCOMPARE(codes, outcome);
    QVERIFY(!device.cl_vBusy);

    test::SimctlPeer &peer = controller.peer();
    const bool downloaded = outcome.contains(9);
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp program enable 1024 ")), downloaded ? 1 : 0);
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp filecopy enable")), copied ? 1 : 0);
    if (copied)
        QCOMPARE(peer.cl_fCount(QStringLiteral("rx tcp filecopy enable %1 %2 pw~~~~~~")
                                    .arg(projectCopy().size())
                                    .arg(_cl_DeviceObject::cl_fCrc32(projectCopy()))),
                 1);
    if (outcome == QList<int>{55}) {
        QCOMPARE(device.cl_vFirmwareFile, firmwareFile.isEmpty()
                                              ? QString()
                                              : cl_vProgramFolder.path() + QLatin1Char('/') + firmwareFile);
        QVERIFY(device.cl_vPackageFirmware > 0);
    } else {
        QCOMPARE(device.cl_vFirmwareFile, QStringLiteral("left from before"));
    }
    if (downloaded)
        QCOMPARE(
            peer.cl_fCount(QStringLiteral("rx tcp program enable 1024 %1 4660")
                               .arg(_cl_DeviceObject::cl_fCrc32(pattern(900, 7) + QByteArray(124, '\xff')))),
            1);
}

// The panel entries of a package become the device's lists for its
// download, their files unpacked below compiler/temp/ under their last path
// element only.
void TestPackageDownload::panelEntries()
{
    LinkedController controller(0, address);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36")}));
    const QList<Entry> statics{
        {QStringLiteral("a.img"), QStringLiteral("s"), 0, QStringLiteral("f"), pattern(30, 5)},
        {QStringLiteral("../../b.img"), QString(), 2, QString(), pattern(12, 9)},
        {QStringLiteral("bad name.img"), QString(), 0, QString(), pattern(3, 1)}};
    const QList<Entry> group{{QStringLiteral("c.img"), QString(), 0, QStringLiteral("first"), pattern(7, 2)},
                             {QStringLiteral("d.img"), QString(), 1, QString(), QByteArray()}};
    QTemporaryDir folder;
    const QString path = save(
        folder, package(1, 1, QLatin1String(cl_cPackageMarker), statics, {{QStringLiteral("key1"), group}}));
    // The controller's firmware does not fit: the files stay for the update.
    QSignalSpy events(&controller.device(), &_cl_DeviceObject::cl_fDeviceStatus);
    controller.device().cl_fDownloadPackage(path);
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{55});

    const QString temp = cl_vProgramFolder.path() + QStringLiteral("/compiler/temp/");
    const _cl_panelImageList &images = controller.device().cl_vPackagePanel.cl_vImages;
    QCOMPARE(images.size(), 2);
    QCOMPARE(images.at(0).cl_vFileName, QStringLiteral("a.img"));
    QCOMPARE(images.at(0).cl_vSecondText, QStringLiteral("s"));
    QCOMPARE(images.at(0).cl_vFirstText, QStringLiteral("f"));
    QCOMPARE(images.at(1).cl_vFileName, QStringLiteral("b.img"));
    QCOMPARE(images.at(1).cl_vFlag, 2);
    QCOMPARE(images.at(1).cl_vFilePath, temp + QStringLiteral("b.img"));
    QFile b(images.at(1).cl_vFilePath);
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), pattern(12, 9));
    QVERIFY(!QFile::exists(cl_vProgramFolder.path() + QStringLiteral("/b.img")));

    const _cl_panelImageMap &tables = controller.device().cl_vPackagePanel.cl_vImageMap;
    QCOMPARE(tables.keys(), QStringList{QStringLiteral("key1")});
    const _cl_panelImageList dynamic = tables.value(QStringLiteral("key1"));
    QCOMPARE(dynamic.size(), 2);
    QCOMPARE(dynamic.at(0).cl_vFilePath, temp + QStringLiteral("c.img"));
    // An entry without data has no file of its own.
    QVERIFY(dynamic.at(1).cl_vFilePath.isEmpty());
    QCOMPARE(QDir(temp).entryList(QDir::Files),
             (QStringList{QStringLiteral("a.img"), QStringLiteral("b.img"), QStringLiteral("c.img")}));
}

void TestPackageDownload::panelFilesReachAUsbController()
{
    // The USB console ends a reply at a pause between its lines: only the
    // link's own pause tells a busy machine's slow reply from its end.
    LinkSettings::cl_fSetTimeScale(1.0);
    LinkedController controller(3, address);
    QVERIFY(controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36")}, 1));
    const QList<Entry> statics{{QStringLiteral("a.img"), QString(), 0, QString(), pattern(30, 5)}};
    const QList<Entry> group{{QStringLiteral("c.img"), QString(), 0, QStringLiteral("x"), pattern(7, 2)}};
    QTemporaryDir folder;
    const QString path = save(
        folder, package(1, 520, QLatin1String(cl_cPackageMarker), statics, {{QStringLiteral("g"), group}}));
    QSignalSpy events(&controller.device(), &_cl_DeviceObject::cl_fDeviceStatus);
    controller.device().cl_fDownloadPackage(path);
    QCOMPARE(test::cl_fOutcomeCodes(events).mid(test::cl_fOutcomeCodes(events).size() - 3),
             (QList<int>{9, 32, 12}));
    QCOMPARE(controller.peer().cl_fLinesStartingWith(QStringLiteral("file ")),
             (QStringList{QStringLiteral("file a.img 30 ok"), QStringLiteral("file c.img 7 ok")}));
    // The unpacked files served the download and are gone.
    QCOMPARE(QDir(cl_vProgramFolder.path() + QStringLiteral("/compiler/temp")).entryList(QDir::Files),
             QStringList());
}

// A disk that takes only 16 KB of a file: the package's images cannot all be
// unpacked whole. The download stops before the controller is told anything,
// its images stay as they were, and the reason names the image and says what
// the system said.
void TestPackageDownload::imagesThatDoNotFitSendNothing_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QList<int>>("staticSizes"); // logo.img, pompa.img
    QTest::addColumn<int>("groupSize");          // c.img in a group, 0 for none
    QTest::addColumn<QString>("refused");

    QTest::newRow("USB: the first image does not fit") << 3 << QList<int>{60000, 20000} << 0 << "logo.img";
    QTest::newRow("USB: the second image does not fit") << 3 << QList<int>{10000, 20000} << 0 << "pompa.img";
    QTest::newRow("USB: a group's image does not fit") << 3 << QList<int>{100, 200} << 30000 << "c.img";
    QTest::newRow("network: the package is refused all the same")
        << 0 << QList<int>{60000, 20000} << 0 << "logo.img";
}

void TestPackageDownload::imagesThatDoNotFitSendNothing()
{
    QFETCH(int, linkType);
    QFETCH(QList<int>, staticSizes);
    QFETCH(int, groupSize);
    QFETCH(QString, refused);
    // Over USB at the link's own pause between reply lines (see above).
    LinkSettings::cl_fSetTimeScale(linkType == 3 ? 1.0 : 0.25);
    LinkedController controller(linkType, address);
    QVERIFY(
        controller.cl_fStart({QStringLiteral("--plc-model"), QStringLiteral("36")}, linkType == 3 ? 1 : 0));
    _cl_DeviceObject &device = controller.device();
    test::SimctlPeer &peer = controller.peer();
    peer.cl_fControl(QStringLiteral("file logo.img 0102030405"));
    peer.cl_fControl(QStringLiteral("file pompa.img 0a0b"));
    const QStringList before{QStringLiteral("logo.img\t5"), QStringLiteral("pompa.img\t2")};
    if (linkType == 3)
        QTRY_COMPARE(controllerFiles(device), before);

    const QList<Entry> statics{
        {QStringLiteral("logo.img"), QString(), 0, QString(), pattern(staticSizes.at(0), 5)},
        {QStringLiteral("pompa.img"), QString(), 0, QString(), pattern(staticSizes.at(1), 9)}};
    QList<QPair<QString, QList<Entry>>> groups;
    if (groupSize > 0)
        groups.append(
            {QStringLiteral("g"),
             {{QStringLiteral("c.img"), QString(), 0, QStringLiteral("x"), pattern(groupSize, 2)}}});
    QTemporaryDir folder;
    const QString path = save(folder, package(1, 520, QLatin1String(cl_cPackageMarker), statics, groups));
    const int linesBefore = peer.cl_fLines().size();

    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    {
        const test::FileSizeLimit full(16384);
        QVERIFY(full.cl_fActive());
        device.cl_fDownloadPackage(path);
    }
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{int(cl_eProgramNotLoaded)});
    QCOMPARE(device.cl_vFailureReason, refused + QStringLiteral(": ") + SystemReason::cl_fText(EFBIG));
    QVERIFY(!device.cl_vBusy);

    // The controller heard nothing of it (up to the command asked now) and
    // keeps its images.
    const QString marker = QStringLiteral("rx %1 chks").arg(controller.cl_fMedium());
    device.cl_fConsoleCommand(QStringLiteral("chks\r\n"));
    QVERIFY(!peer.cl_fWaitFor(marker).isEmpty());
    QStringList heard;
    for (const QString &line : peer.cl_fLines().mid(linesBefore)) {
        if (line.startsWith(marker))
            break;
        if (line.startsWith(QLatin1String("rx ")) || line.startsWith(QLatin1String("file ")) ||
            line.startsWith(QLatin1String("program ")))
            heard.append(line);
    }
    QCOMPARE(heard, QStringList());
    // The listing's answer waits on the scaled console time-out, which a busy
    // machine can outlast: ask again rather than read one late answer as none.
    if (linkType == 3)
        QTRY_COMPARE(controllerFiles(device), before);
    // What was unpacked is gone again.
    QCOMPARE(QDir(cl_vProgramFolder.path() + QStringLiteral("/compiler/temp")).entryList(QDir::Files),
             QStringList());
}

LUMERA_TEST_MAIN_CORE(TestPackageDownload)
#include "tst_packagedownload.moc"

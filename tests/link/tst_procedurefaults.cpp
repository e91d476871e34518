// The fault table: every controller procedure against a simulated controller
// that falls silent, answers noise, acknowledges or announces the wrong
// count, or drops the transfer in its middle (console and data ports on
// 127.0.0.32, a broker on 127.0.0.33, USB serial). Each must end with its
// failure event, never with success, with the busy flag down and no data
// connection left.

#include "core/packagemarker.h"
#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QSignalSpy>
#include <QtEndian>

using namespace lumera;
using lumera::test::LinkedController;

namespace {
const QString address = QStringLiteral("127.0.0.32");
const QString broker = QStringLiteral("127.0.0.33");

QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 29 + 3) & 0xff);
    return bytes;
}

// A copy that does not shrink when compressed, so that the transfer is long
// enough to be cut in its middle.
QByteArray projectCopy()
{
    QByteArray noise(9000, '\0');
    quint32 state = 12345;
    for (char &byte : noise) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    return qCompress(noise, 9);
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A package of CPU type 0 for firmware 480 that carries no project copy,
// written field by field (big-endian lengths, UTF-16 text).
QByteArray markerPackage(const QByteArray &image)
{
    QByteArray bytes;
    const auto number = [&bytes](qint32 value) {
        char b[4];
        qToBigEndian(value, b);
        bytes.append(b, 4);
    };
    number(7);
    number(0);
    const QString marker = QLatin1String(cl_cPackageMarker);
    number(marker.size() * 2);
    for (const QChar c : marker)
        bytes.append('\0').append(char(c.unicode()));
    number(0);
    number(480);
    number(image.size());
    bytes.append(image);
    return bytes;
}

struct Procedure
{
    const char *name;
    int success;
    QList<int> failures;
};

const Procedure procedures[] = {
    {"program", 32, {10}},      {"store", 12, {15}},      {"restore", 17, {16, 47}},
    {"firmware", 33, {34, 10}}, {"bootloader", 35, {38}}, {"package", 12, {10}},
};
} // namespace

class TestProcedureFaults : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void faults_data();
    void faults();
    void firmwareDataPortClosed_data();
    void firmwareDataPortClosed();
};

void TestProcedureFaults::cleanup()
{
    LinkSettings::cl_fSetTimeScale(1.0);
}

void TestProcedureFaults::faults_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("fault");

    const QStringList everyFault{QStringLiteral("mute 1"), QStringLiteral("garbage 1"),
                                 QStringLiteral("wrongcount 1"), QStringLiteral("disconnect 600")};
    const struct
    {
        int linkType;
        const char *link;
        QStringList procedures;
        QStringList faults;
    } plan[] = {
        {0, "network", {"program", "store", "restore", "firmware", "bootloader", "package"}, everyFault},
        {2, "broker", {"program", "store", "firmware", "bootloader"}, everyFault},
        // XMODEM carries no count of its own.
        {3,
         "USB",
         {"program", "store", "restore", "firmware", "bootloader", "package"},
         {QStringLiteral("mute 1"), QStringLiteral("garbage 1"), QStringLiteral("disconnect 600")}},
    };
    for (const auto &row : plan)
        for (const QString &procedure : row.procedures)
            for (const QString &fault : row.faults)
                QTest::addRow("%s %s, %s", row.link, qPrintable(procedure), qPrintable(fault))
                    << row.linkType << procedure << fault;
}

void TestProcedureFaults::faults()
{
    QFETCH(int, linkType);
    QFETCH(QString, procedure);
    QFETCH(QString, fault);
    const double faultScale = linkType == 3 ? 0.1 : 0.02;
    QTemporaryDir folder;
    _cl_DeviceObject::cl_vProgramFolder = folder.path() + QLatin1Char('/');
    LinkedController controller(linkType, address, broker);
    // Firmware 480: packets on the network and numbered packets on the broker.
    QVERIFY(controller.cl_fStart({QStringLiteral("--firmware"), QStringLiteral("480")}));
    _cl_DeviceObject &device = controller.device();
    // The copy a restore reads back is stored at the real time-outs, so a busy
    // machine cannot fail the preparation; only the faulted step runs scaled.
    if (procedure == QLatin1String("restore")) {
        QSignalSpy stored(&device, &_cl_DeviceObject::cl_fDeviceStatus);
        device.cl_fDownloadProjectFile(projectCopy(), QStringLiteral("pw"));
        QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(stored).contains(12); }));
    }
    LinkSettings::cl_fSetTimeScale(faultScale);
    controller.peer().cl_fControl(fault);
    QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok ")).isEmpty());

    const Procedure *chosen = nullptr;
    for (const Procedure &p : procedures)
        if (procedure == QLatin1String(p.name))
            chosen = &p;
    QVERIFY(chosen);
    // Every code that can end a procedure, so that a wrong outcome fails fast.
    const QList<int> ends = QList<int>{10, 12, 15, 32, 16, 17, 18, 19, 33, 34, 35, 38, 47, 55, 56, 57};
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    const QByteArray image = pattern(2000);
    const QString imagePath = writeFile(folder.path() + QStringLiteral("/image.bin"), image);
    if (procedure == QLatin1String("program"))
        device.cl_fDownloadProgram(image, 7, nullptr, 0);
    else if (procedure == QLatin1String("store"))
        device.cl_fDownloadProjectFile(projectCopy(), QStringLiteral("pw"));
    else if (procedure == QLatin1String("restore"))
        device.cl_fUploadProjectFile(folder.path() + QStringLiteral("/restored.zpr"), QStringLiteral("pw"));
    else if (procedure == QLatin1String("firmware"))
        device.cl_fDownloadFirmware(imagePath, true);
    else if (procedure == QLatin1String("bootloader"))
        device.cl_fDownloadBootloader(imagePath);
    else
        device.cl_fDownloadPackage(writeFile(folder.path() + QStringLiteral("/p.lin"), markerPackage(image)));

    // The network copy transfers end from the data port, after the call.
    QVERIFY(test::cl_fWaitUntil(
        [&] {
            for (int code : test::cl_fStatusCodes(events))
                if (ends.contains(code))
                    return true;
            return false;
        },
        20000));
    const QList<int> codes = test::cl_fOutcomeCodes(events);
    QVERIFY2(!codes.contains(chosen->success),
             qPrintable(QStringLiteral("events %1").arg(QString::number(codes.size()))));
    int failuresTold = 0;
    for (int code : codes)
        failuresTold += chosen->failures.contains(code) ? 1 : 0;
    QCOMPARE(failuresTold, 1);
    QVERIFY(!device.cl_vBusy);
    QVERIFY(!device.cl_oDataPort);
    QVERIFY(!device.cl_oUpdatePort);
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/restored.zpr")));
    // Nothing more comes later either.
    QTest::qWait(50);
    QCOMPARE(test::cl_fOutcomeCodes(events), codes);
    _cl_DeviceObject::cl_vProgramFolder.clear();
}

void TestProcedureFaults::firmwareDataPortClosed_data()
{
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<int>("code");
    QTest::newRow("firmware") << false << 10;
    QTest::newRow("bootloader") << true << 38;
}

// The record names a download port nobody listens on: the update ends before
// it is announced, so the controller is not stopped for it.
void TestProcedureFaults::firmwareDataPortClosed()
{
    QFETCH(bool, bootloader);
    QFETCH(int, code);
    LinkSettings::cl_fSetTimeScale(0.02);
    LinkedController controller(0, address);
    QVERIFY(controller.cl_fStart());
    _cl_DeviceObject &device = controller.device();
    device.cl_vLinkType = 1;
    device.cl_vDownloadPort = 2399;
    QTemporaryDir folder;
    const QString path = writeFile(folder.path() + QStringLiteral("/fw.bin"), pattern(500));
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    if (bootloader)
        device.cl_fDownloadBootloader(path);
    else
        device.cl_fDownloadFirmware(path, true);
    QCOMPARE(test::cl_fOutcomeCodes(events), (QList<int>{code}));
    QVERIFY(!device.cl_vBusy);
    QVERIFY(!device.cl_oUpdatePort);
    device.cl_fConsoleCommand(QStringLiteral("chks\r\n"));
    QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("rx tcp chks")).isEmpty());
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx tcp firmware enable")) +
                 controller.peer().cl_fCount(QStringLiteral("rx tcp bootload enable")),
             0);
}

LUMERA_TEST_MAIN_CORE(TestProcedureFaults)
#include "tst_procedurefaults.moc"

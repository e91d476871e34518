// The fault table: every controller procedure against a simulated controller
// that falls silent, answers noise, acknowledges or announces the wrong
// count, or drops the transfer in its middle (console and data ports on
// 127.0.0.32, a broker on 127.0.0.33, USB serial). Each must end with its
// failure event, never with success, with the busy flag down and no data
// connection left.

#include "core/packagemarker.h"
#include "link/consoletext.h"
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
const QString stopAddress = QStringLiteral("127.0.0.164");
const QString stopBroker = QStringLiteral("127.0.0.165");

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

const Procedure *procedureNamed(const QString &name)
{
    for (const Procedure &p : procedures)
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

// Every code that can end a procedure, so that a wrong outcome fails fast.
const QList<int> endCodes{10, 12, 15, 32, 16, 17, 18, 19, 33, 34, 35, 38, 47, 55, 56, 57};

// Starts the procedure on the device, with files of its own in the folder.
void startProcedure(_cl_DeviceObject &device, const QString &procedure, const QString &folder)
{
    const QByteArray image = pattern(2000);
    const QString imagePath = writeFile(folder + QStringLiteral("/image.bin"), image);
    if (procedure == QLatin1String("program"))
        device.cl_fDownloadProgram(image, 7, nullptr, 0);
    else if (procedure == QLatin1String("store"))
        device.cl_fDownloadProjectFile(projectCopy(), QStringLiteral("pw"));
    else if (procedure == QLatin1String("restore"))
        device.cl_fUploadProjectFile(folder + QStringLiteral("/restored.zpr"), QStringLiteral("pw"));
    else if (procedure == QLatin1String("firmware"))
        device.cl_fDownloadFirmware(imagePath, true);
    else if (procedure == QLatin1String("bootloader"))
        device.cl_fDownloadBootloader(imagePath);
    else
        device.cl_fDownloadPackage(writeFile(folder + QStringLiteral("/p.lin"), markerPackage(image)));
}

bool endedIn(const QSignalSpy &events, int ms)
{
    return test::cl_fWaitUntil(
        [&] {
            for (int code : test::cl_fStatusCodes(events))
                if (endCodes.contains(code))
                    return true;
            return false;
        },
        ms);
}

// The procedures by link kind: all of them on the network and the USB
// console; through the broker there is no restore and no package.
QList<QPair<int, QStringList>> procedurePlan()
{
    const QStringList all{QStringLiteral("program"),    QStringLiteral("store"),
                          QStringLiteral("restore"),    QStringLiteral("firmware"),
                          QStringLiteral("bootloader"), QStringLiteral("package")};
    return {{0, all},
            {2,
             {QStringLiteral("program"), QStringLiteral("store"), QStringLiteral("firmware"),
              QStringLiteral("bootloader")}},
            {3, all}};
}

const char *linkName(int linkType)
{
    return linkType == 0 ? "network" : linkType == 2 ? "broker" : "USB";
}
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
    void theUsersStopEndsEveryProcedure_data();
    void theUsersStopEndsEveryProcedure();
    void aStepThatDidNotHappenIsTold_data();
    void aStepThatDidNotHappenIsTold();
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

    const Procedure *chosen = procedureNamed(procedure);
    QVERIFY(chosen);
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    startProcedure(device, procedure, folder.path());

    // The network copy transfers end from the data port, after the call.
    QVERIFY(endedIn(events, 20000));
    const QList<int> codes = test::cl_fOutcomeCodes(events);
    QVERIFY2(!codes.contains(chosen->success),
             qPrintable(QStringLiteral("events %1").arg(QString::number(codes.size()))));
    int failuresTold = 0;
    for (int code : codes)
        failuresTold += chosen->failures.contains(code) ? 1 : 0;
    QCOMPARE(failuresTold, 1);
    // The user is told why, beyond the failure itself (a refused restore
    // password is its own reason).
    if (!codes.contains(47))
        QVERIFY2(!device.cl_vFailureReason.isEmpty(), qPrintable(QString::number(codes.last())));
    // Readable: noise the controller sent is never shown as raw bytes.
    QVERIFY2(ConsoleText::cl_fIsSafe(device.cl_vFailureReason),
             qPrintable(device.cl_vFailureReason.toUtf8().toHex()));
    QVERIFY(!device.cl_vStopRequested);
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

void TestProcedureFaults::theUsersStopEndsEveryProcedure_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("procedure");
    for (const auto &row : procedurePlan())
        for (const QString &procedure : row.second)
            QTest::addRow("%s %s", linkName(row.first), qPrintable(procedure)) << row.first << procedure;
}

// The user's stop, pressed once the procedure is under way (the controller
// stopped for it, the copy's area being erased, the upload begun, or the
// first bytes out): the procedure ends at once with its failure and says that
// the user stopped it, the device is free, and the console goes on answering.
// On the network and the broker the controller never takes the whole
// transfer, so that nothing but the stop ends it soon.
void TestProcedureFaults::theUsersStopEndsEveryProcedure()
{
    QFETCH(int, linkType);
    QFETCH(QString, procedure);
    QTemporaryDir folder;
    _cl_DeviceObject::cl_vProgramFolder = folder.path() + QLatin1Char('/');
    LinkedController controller(linkType, stopAddress, stopBroker);
    QVERIFY(controller.cl_fStart({QStringLiteral("--firmware"), QStringLiteral("480")}));
    _cl_DeviceObject &device = controller.device();
    if (procedure == QLatin1String("restore")) {
        QSignalSpy stored(&device, &_cl_DeviceObject::cl_fDeviceStatus);
        device.cl_fDownloadProjectFile(projectCopy(), QStringLiteral("pw"));
        QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(stored).contains(12); }));
    }
    // Time-outs with room for a busy machine: only the stop is to end it.
    LinkSettings::cl_fSetTimeScale(0.5);
    if (linkType != 3) {
        controller.peer().cl_fControl(QStringLiteral("wrongcount 1"));
        QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok wrongcount")).isEmpty());
    }
    const Procedure *chosen = procedureNamed(procedure);
    QVERIFY(chosen);

    // The stop comes as a click does: from the event loop, at the first sign
    // that the procedure is under way.
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    bool pressed = false;
    connect(&device, &_cl_DeviceObject::cl_fDeviceStatus, this, [&](DeviceStatus status) {
        const QList<DeviceStatus> underWay{cl_eStopped, cl_eErasing, cl_eProjectAreaErased, cl_eUploadStarted,
                                           cl_eSendProgress};
        if (pressed || !underWay.contains(status))
            return;
        pressed = true;
        QMetaObject::invokeMethod(
            &device, [&device] { device.cl_fDownloadIptal(); }, Qt::QueuedConnection);
    });
    startProcedure(device, procedure, folder.path());
    QVERIFY(endedIn(events, 30000));
    QVERIFY(pressed);
    const QList<int> codes = test::cl_fOutcomeCodes(events);
    QVERIFY(!codes.contains(chosen->success));
    int failuresTold = 0;
    for (int code : codes)
        failuresTold += chosen->failures.contains(code) ? 1 : 0;
    QCOMPARE(failuresTold, 1);
    QCOMPARE(device.cl_vFailureReason, _cl_DeviceObject::cl_fStoppedText());
    QVERIFY(device.cl_vStopRequested);
    QVERIFY(!device.cl_vBusy);
    QVERIFY(!device.cl_oDataPort);
    QVERIFY(!device.cl_oUpdatePort);
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/restored.zpr")));

    // The console goes on: the clock is read.
    events.clear();
    device.cl_fReadClock();
    QVERIFY2(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(events).contains(int(cl_eClockRead)); }),
             qPrintable(controller.peer().cl_fLines().join(QLatin1Char('\n'))));
    QVERIFY(!test::cl_fStatusCodes(events).contains(int(cl_eClockNotRead)));
    _cl_DeviceObject::cl_vProgramFolder.clear();
}

void TestProcedureFaults::aStepThatDidNotHappenIsTold_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    const QString notErased = QStringLiteral("PLC işlemi kabul etmedi: Flash erase error!");
    for (int linkType : {0, 2, 3})
        QTest::addRow("%s store, the copy's area not erased", linkName(linkType))
            << linkType << "store"
            << "erasefails 1" << 15 << notErased;
    // An upload asked for and never answered, which the controller goes on
    // serving: the copy is not taken, and that is told at once.
    QTest::newRow("network store, the old copy served instead") << 0 << "store"
                                                                << "keepupload 1" << 15
                                                                << "PLC kopyayı almadı: kendi kopyasını "
                                                                   "göndermeye başladı.";
    QTest::newRow("network store, a copy that does not unpack")
        << 0 << "store broken"
        << "" << 15 << "Proje dosyası okunamadı; kopyası PLC'ye gönderilmedi.";
    QTest::newRow("network restore, no copy kept") << 0 << "restore"
                                                   << "" << 16 << "PLC'de proje kopyası yok.";
    // The program goes in; the memory reset after another project's program
    // does not happen: the download succeeds and says so beside it.
    for (int linkType : {0, 3})
        QTest::addRow("%s program, memory not reset", linkName(linkType))
            << linkType << "program"
            << "memrstfails 1" << 32 << "PLC işlemi kabul etmedi: plcmemrst error";
}

// Each step of a procedure that did not happen is told with its reason: the
// copy's area the controller could not erase, an old copy served instead of
// the new one taken, a copy that would not unpack (nothing is sent), no copy
// to restore, and a memory reset the controller refused after a program it
// took.
void TestProcedureFaults::aStepThatDidNotHappenIsTold()
{
    QFETCH(int, linkType);
    QFETCH(QString, procedure);
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    _cl_DeviceObject::cl_vProgramFolder = folder.path() + QLatin1Char('/');
    LinkedController controller(linkType, address, broker);
    QVERIFY(controller.cl_fStart({QStringLiteral("--firmware"), QStringLiteral("480")}));
    _cl_DeviceObject &device = controller.device();
    test::SimctlPeer &peer = controller.peer();
    const auto control = [&peer](const QString &line) {
        peer.cl_fControl(line);
        return !peer.cl_fWaitFor(QStringLiteral("ok ") + line.section(QLatin1Char(' '), 0, 0)).isEmpty();
    };
    if (fault == QLatin1String("keepupload 1")) {
        // A copy to serve, and the upload asked for while the controller
        // answered nothing.
        QSignalSpy stored(&device, &_cl_DeviceObject::cl_fDeviceStatus);
        device.cl_fDownloadProjectFile(projectCopy(), QStringLiteral("pw"));
        QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(stored).contains(12); }));
        QVERIFY(control(QStringLiteral("mute 1")));
        LinkSettings::cl_fSetTimeScale(0.05);
        QSignalSpy asked(&device, &_cl_DeviceObject::cl_fDeviceStatus);
        device.cl_fUploadProjectFile(folder.filePath(QStringLiteral("never.zpr")), QStringLiteral("pw"));
        QVERIFY(test::cl_fWaitUntil([&] { return test::cl_fStatusCodes(asked).contains(16); }));
        LinkSettings::cl_fSetTimeScale(1.0);
        QVERIFY(control(QStringLiteral("mute 0")));
    }
    if (!fault.isEmpty())
        QVERIFY(control(fault));
    const int linesBefore = peer.cl_fLines().size();

    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    if (procedure == QLatin1String("store broken"))
        device.cl_fDownloadProjectFile(QByteArray(8, '\0'), QStringLiteral("pw"));
    else
        startProcedure(device, procedure, folder.path());
    QVERIFY(endedIn(events, 60000));
    const QList<int> codes = test::cl_fOutcomeCodes(events);
    QCOMPARE(codes.last(), code);
    if (code == 32) {
        QVERIFY(codes.contains(int(cl_eProjectStampChanged)));
        QCOMPARE(device.cl_vMemoryNotReset, reason);
        QVERIFY(device.cl_vFailureReason.isEmpty());
    } else {
        QCOMPARE(device.cl_vFailureReason, reason);
    }
    QVERIFY(!device.cl_vBusy);
    QVERIFY(!device.cl_oDataPort);
    if (procedure == QLatin1String("store broken")) {
        // Nothing went to the controller in the place of its copy.
        device.cl_fConsoleCommand(QStringLiteral("chks\r\n"));
        QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx tcp chks")).isEmpty());
        for (const QString &line : peer.cl_fLines().mid(linesBefore))
            QVERIFY2(!line.contains(QLatin1String("filecopy")), qPrintable(line));
    }
    _cl_DeviceObject::cl_vProgramFolder.clear();
}

LUMERA_TEST_MAIN_CORE(TestProcedureFaults)
#include "tst_procedurefaults.moc"

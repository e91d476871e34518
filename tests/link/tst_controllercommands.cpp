// Firmware and bootloader updates and the run, stop, reboot, memory-reset and
// clock commands, against the simulated controller on 127.0.0.29 (through a
// broker on 127.0.0.30, and over USB serial).

#include "link/deviceobject.h"
#include "link/linksettings.h"
#include "tests/link/linkpeers.h"
#include "tests/support/testenvironment.h"

#include <QSignalSpy>

using namespace lumera;
using lumera::test::LinkedController;

namespace {
const QString address = QStringLiteral("127.0.0.29");
const QString broker = QStringLiteral("127.0.0.30");

QString imageFile(const QTemporaryDir &folder, int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 13 + 5) & 0xff);
    const QString path = folder.path() + QStringLiteral("/image.bin");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    return path;
}

quint32 crcOfFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? _cl_DeviceObject::cl_fCrc32(file.readAll()) : 0;
}
} // namespace

class TestControllerCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void updates_data();
    void updates();
    void updateRefusals_data();
    void updateRefusals();
    void runControl_data();
    void runControl();
    void commandsNeedAConnectedDevice();
};

void TestControllerCommands::init()
{
    LinkSettings::cl_fSetTimeScale(0.1);
}

void TestControllerCommands::cleanup()
{
    LinkSettings::cl_fSetTimeScale(1.0);
}

void TestControllerCommands::updates_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<QList<int>>("outcome"); // progress aside
    QTest::addColumn<int>("progress");       // send-progress events, -1: some
    QTest::addColumn<bool>("quickStart");

    // The controller reboots after an update: its link is let go and the
    // loss told (0), over every link.
    QTest::newRow("network firmware, 373: one write")
        << 0 << "373" << false << QList<int>{5, 33, 0} << 0 << true;
    QTest::newRow("network firmware, 374: packets")
        << 0 << "374" << false << QList<int>{5, 33, 0} << 2 << true;
    QTest::newRow("network bootloader: no progress")
        << 0 << "374" << true << QList<int>{5, 35, 0} << 0 << true;
    QTest::newRow("broker firmware, 476") << 2 << "476" << false << QList<int>{5, 33, 0} << -1 << true;
    QTest::newRow("broker bootloader, 477") << 2 << "477" << true << QList<int>{5, 35, 0} << -1 << true;
    // Over USB the console is closed after the reboot command.
    QTest::newRow("USB firmware, quick start") << 3 << "520" << false << QList<int>{33, 0} << -1 << true;
    QTest::newRow("USB firmware, waiting for the erase")
        << 3 << "520" << false << QList<int>{33, 0} << -1 << false;
    QTest::newRow("USB bootloader") << 3 << "520" << true << QList<int>{35, 0} << -1 << true;
}

// A 1000-byte file is announced as 1000 bytes, unpadded, and arrives whole;
// the update ends with "firmware disable" and a reboot.
void TestControllerCommands::updates()
{
    QFETCH(int, linkType);
    QFETCH(QString, firmware);
    QFETCH(bool, bootloader);
    QFETCH(QList<int>, outcome);
    QFETCH(int, progress);
    QFETCH(bool, quickStart);
    if (linkType == 3)
        LinkSettings::cl_fSetTimeScale(0.25);
    LinkedController controller(linkType, address, broker);
    QVERIFY(controller.cl_fStart({QStringLiteral("--firmware"), firmware}));
    QTemporaryDir folder;
    const QString path = imageFile(folder, 1000);
    const quint32 crc = crcOfFile(path);

    _cl_DeviceObject &device = controller.device();
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    if (bootloader)
        device.cl_fDownloadBootloader(path);
    else
        device.cl_fDownloadFirmware(path, quickStart);
    QCOMPARE(test::cl_fOutcomeCodes(events), outcome);
    QVERIFY(!device.cl_vBusy);
    QVERIFY(!device.cl_oUpdatePort);
    const int sent = test::cl_fStatusCodes(events).count(48);
    if (progress >= 0)
        QCOMPARE(sent, progress);
    else
        QVERIFY(sent > 0 || linkType == 2);

    test::SimctlPeer &peer = controller.peer();
    const QString medium = controller.cl_fMedium();
    const QString keyword = QStringLiteral("%1%2")
                                .arg(linkType == 3 ? QStringLiteral("x") : QString())
                                .arg(bootloader ? QStringLiteral("bootload") : QStringLiteral("firmware"));
    QVERIFY(!peer.cl_fWaitFor(
                     QStringLiteral("%1 1000 %2 ok").arg(bootloader ? "bootloader" : "firmware").arg(crc))
                 .isEmpty());
    QVERIFY(!peer.cl_fWaitFor(QStringLiteral("rx %1 reboot").arg(medium)).isEmpty());
    // The controller's lines come in order: with its last one here, so are
    // the ones before it.
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx %1 %2 enable 1000 %3").arg(medium, keyword).arg(crc)), 1);
    QCOMPARE(peer.cl_fCount(QStringLiteral("rx %1 firmware disable").arg(medium)), linkType == 3 ? 0 : 1);
    if (linkType == 3)
        QVERIFY(!device.cl_vSerialOpen);
}

void TestControllerCommands::updateRefusals_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<int>("code");
    for (int linkType : {0, 2}) {
        const char *link = linkType == 0 ? "network" : "broker";
        QTest::addRow("%s firmware: no \"disabled\"", link)
            << linkType << false << "disablefails 1" << true << 34;
        QTest::addRow("%s bootloader: no \"disabled\"", link)
            << linkType << true << "disablefails 1" << true << 38;
    }
    QTest::newRow("firmware file missing") << 0 << false << "" << false << 34;
    QTest::newRow("bootloader file missing") << 0 << true << "" << false << 38;
    QTest::newRow("firmware not enabled") << 0 << false << "garbage 1" << true << 34;
    QTest::newRow("bootloader not enabled") << 0 << true << "garbage 1" << true << 38;
}

void TestControllerCommands::updateRefusals()
{
    QFETCH(int, linkType);
    QFETCH(bool, bootloader);
    QFETCH(QString, control);
    QFETCH(bool, fileThere);
    QFETCH(int, code);
    LinkedController controller(linkType, address, broker);
    QVERIFY(controller.cl_fStart({QStringLiteral("--firmware"), QStringLiteral("480")}));
    if (!control.isEmpty()) {
        controller.peer().cl_fControl(control);
        QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok ")).isEmpty());
    }
    QTemporaryDir folder;
    const QString path = fileThere ? imageFile(folder, 700) : folder.path() + QStringLiteral("/none.bin");
    QSignalSpy events(&controller.device(), &_cl_DeviceObject::cl_fDeviceStatus);
    if (bootloader)
        controller.device().cl_fDownloadBootloader(path);
    else
        controller.device().cl_fDownloadFirmware(path, false);
    QCOMPARE(test::cl_fOutcomeCodes(events).last(), code);
    QCOMPARE(test::cl_fOutcomeCodes(events).count(code), 1);
    QVERIFY(!test::cl_fStatusCodes(events).contains(bootloader ? 35 : 33));
    QVERIFY(!controller.device().cl_vBusy);
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx %1 reboot").arg(controller.cl_fMedium())), 0);
}

void TestControllerCommands::runControl_data()
{
    QTest::addColumn<int>("linkType");
    QTest::newRow("network") << 0;
    QTest::newRow("USB serial") << 3;
}

// One controller, a table of commands, each with the fault simctl has while
// it runs: the events the views are told (not those that come while a run or
// stop waits for its reply), the run state and the clock text afterwards.
// A reply that cannot be read, or none at all, is no refusal: after a run or
// stop the controller is asked for its state, which is told with the failure
// (and whether it shows the command done) and then as the state it is. A memory reset reboots the controller
// and lets it go.
void TestControllerCommands::runControl()
{
    QFETCH(int, linkType);
    // The link's own time-outs, where the answer must come in time: on a busy
    // machine a scaled one would end the wait (or, on the USB console, the
    // gap that ends a reply of several lines) before the controller's answer.
    // Only where the time-out is the outcome (a controller that does not
    // answer) is it shortened, so that the test does not wait for it.
    LinkSettings::cl_fSetTimeScale(1.0);
    LinkedController controller(linkType, address);
    QVERIFY(controller.cl_fStart());
    _cl_DeviceObject &device = controller.device();
    const bool ownsRunState = linkType != 0;
    const QString noise = QStringLiteral("\\x1B[?%#@ ~~ 0xZZ");

    struct Step
    {
        const char *command;
        const char *fault; // control line while the command runs
        QList<int> events;
        const char *runState;  // "" when the command leaves it
        const char *stateSaid; // the run state the controller gave when asked again, "" not asked
        const char *reason;    // why the command failed ("%1": the noise as shown), "" it did not
        // What the state asked again shows of a run or stop whose answer was
        // lost: 'D' done, 'N' not done, 'U' not known (or not asked).
        char effect = 'U';
    };
    const char *const unread = "PLC'nin cevabı anlaşılamadı: %1";
    const Step steps[] = {
        {"stop", "", {5}, "2", "", ""},
        {"run", "", {7}, "3", "", ""},
        {"stop", "garbage 1", {6, 5}, "", "2", unread, 'D'},
        {"run", "garbage 1", {8, 7}, "", "3", unread, 'D'},
        {"stop", "garbage 2", {6}, "", "", unread},
        {"stop", "answer stop stop error", {6}, "", "", "PLC işlemi kabul etmedi: stop error"},
        {"run", "answer run run error", {8}, "", "", "PLC işlemi kabul etmedi: run error"},
        {"run", "mute 1", {8}, "", "", "PLC cevap vermedi."},
        {"stop", "mute 1", {6}, "", "", "PLC cevap vermedi."},
        {"time", "", {22}, "", "", ""},
        {"time", "clockfails 1", {23}, "", "", "PLC işlemi kabul etmedi: FAIL"},
        {"time", "garbage 1", {23}, "", "", unread},
        {"time", "mute 1", {23}, "", "", "PLC cevap vermedi."},
        {"settime", "", {24}, "", "", ""},
        {"settime", "clockfails 1", {25}, "", "", "PLC işlemi kabul etmedi: FAIL"},
        {"settime", "mute 1", {25}, "", "", "PLC cevap vermedi."},
        // The controller restarts: the link is let go and made again.
        {"memreset", "rebootdown 0", {44, 0}, "", "", ""},
        {"memreset", "garbage 1", {45}, "", "", unread},
        {"memreset", "mute 1", {45}, "", "", "PLC cevap vermedi."},
        {"memreset quietly", "", {}, "", "", ""},
        {"reboot", "", {}, "", "", ""},
    };
    for (const Step &step : steps) {
        const QString command = QLatin1String(step.command);
        const QString fault = QLatin1String(step.fault);
        const QString where = command + QLatin1Char('/') + fault;
        // A reboot let the controller go: it is linked again.
        if (device.cl_vCommStatus != 7 || !device.cl_oTCPTelnet || !device.cl_vConnected) {
            LinkSettings::cl_fSetTimeScale(1.0);
            QVERIFY2(controller.cl_fLogIn(), qPrintable(where));
        }
        if (!fault.isEmpty()) {
            controller.peer().cl_fControl(fault);
            QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok ")).isEmpty());
        }
        const bool unanswered = fault.startsWith(QLatin1String("mute"));
        LinkSettings::cl_fSetTimeScale(unanswered ? 0.03 : 1.0);
        device.cl_vRunState = QStringLiteral("x");
        device.cl_vClockText.clear();
        // What the views act on: nothing while a run or stop waits for its reply.
        QList<int> told;
        const QMetaObject::Connection listening =
            QObject::connect(&device, &_cl_DeviceObject::cl_fDeviceStatus, [&](DeviceStatus status) {
                if (!device.cl_fRunCommandOut())
                    told << int(status);
            });
        if (command == QLatin1String("run"))
            device.cl_fRun();
        else if (command == QLatin1String("stop"))
            device.cl_fStop();
        else if (command == QLatin1String("time"))
            device.cl_fReadClock();
        else if (command == QLatin1String("settime"))
            device.cl_fSetClock(QStringLiteral("12:34:56 05-06-24 3"));
        else if (command == QLatin1String("memreset"))
            device.cl_fMemoryReset(true);
        else if (command == QLatin1String("memreset quietly"))
            device.cl_fMemoryReset(false);
        else
            device.cl_fReboot();
        QObject::disconnect(listening);
        QVERIFY2(told == step.events,
                 qPrintable(where + QStringLiteral(": ") + QString::number(told.size())));
        const QString runState = QLatin1String(step.runState);
        const QString stateSaid = QLatin1String(step.stateSaid);
        QVERIFY2(device.cl_vRunState == (!stateSaid.isEmpty()                  ? stateSaid
                                         : ownsRunState && !runState.isEmpty() ? runState
                                                                               : QStringLiteral("x")),
                 qPrintable(where + QStringLiteral(": ") + device.cl_vRunState));
        const bool clockShown = step.events == QList<int>{22} || step.events == QList<int>{24};
        QVERIFY2(device.cl_vClockText.isEmpty() != clockShown, qPrintable(where));
        const QString reason = QString::fromUtf8(step.reason).replace(QLatin1String("%1"), noise);
        // The USB console's prompt after an information text (">") leads
        // the reply that comes next.
        const QString failure =
            QString(device.cl_vFailureReason).replace(QStringLiteral(": >"), QStringLiteral(": "));
        if (command != QLatin1String("memreset quietly") && command != QLatin1String("reboot"))
            QVERIFY2(failure == reason, qPrintable(where + QStringLiteral(": ") + device.cl_vFailureReason));
        QVERIFY2(device.cl_vReplyUnread == reason.startsWith(QStringLiteral("PLC'nin cevabı")),
                 qPrintable(where));
        // The state is asked again only after a run or stop whose reply was
        // noise, or never came while the console held.
        const bool askedAgain = (command == QLatin1String("run") || command == QLatin1String("stop")) &&
                                (device.cl_vReplyUnread || unanswered);
        if (askedAgain) {
            const QString medium = controller.cl_fMedium();
            QVERIFY(
                !controller.peer().cl_fWaitFor(QStringLiteral("rx %1 %2").arg(medium, command)).isEmpty());
            QVERIFY2(!controller.peer().cl_fWaitFor(QStringLiteral("rx %1 info").arg(medium)).isEmpty(),
                     qPrintable(where));
        }
        const QString readAgain =
            !askedAgain                       ? QString()
            : stateSaid == QLatin1String("3") ? QStringLiteral("PLC'nin şimdiki durumu: RUN")
            : stateSaid == QLatin1String("2") ? QStringLiteral("PLC'nin şimdiki durumu: STOP")
                                              : QStringLiteral("PLC'nin şimdiki durumu okunamadı: ") + reason;
        QVERIFY2(QString(device.cl_vStateReadAgain).replace(QStringLiteral(": >"), QStringLiteral(": ")) ==
                     readAgain,
                 qPrintable(where + QStringLiteral(": ") + device.cl_vStateReadAgain));
        using Effect = _cl_DeviceObject::CommandEffect;
        const Effect effect = step.effect == 'D'   ? Effect::Done
                              : step.effect == 'N' ? Effect::NotDone
                                                   : Effect::Unknown;
        QVERIFY2(device.cl_vCommandEffect == effect, qPrintable(where));
        if (!fault.isEmpty()) {
            const QString word = fault.section(QLatin1Char(' '), 0, 0);
            const QString reset = word == QLatin1String("answer")
                                      ? QStringLiteral("answer ") + fault.section(QLatin1Char(' '), 1, 1)
                                  : word == QLatin1String("rebootdown") ? QStringLiteral("rebootdown -1")
                                                                        : word + QStringLiteral(" 0");
            controller.peer().cl_fControl(reset);
            QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("ok ")).isEmpty());
        }
    }
    LinkSettings::cl_fSetTimeScale(1.0);
    // The clock set is the clock read.
    device.cl_fReadClock();
    QVERIFY2(device.cl_vClockText.startsWith(QLatin1String("12:3")), qPrintable(device.cl_vClockText));
    QVERIFY(device.cl_vClockText.contains(QLatin1String("05-06-24 3")));
    const QString medium = controller.cl_fMedium();
    // The controller logged the clock read before it answered; the lines
    // before it are here once it is.
    QVERIFY(!controller.peer().cl_fWaitFor(QStringLiteral("rx %1 time").arg(medium)).isEmpty());
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx %1 plcmemrst").arg(medium)), 4);
    // The memory reset asked to reboot reboots; the explicit reboot too.
    QCOMPARE(controller.peer().cl_fCount(QStringLiteral("rx %1 reboot").arg(medium)), 2);
}

void TestControllerCommands::commandsNeedAConnectedDevice()
{
    _cl_DeviceObject device;
    QSignalSpy events(&device, &_cl_DeviceObject::cl_fDeviceStatus);
    device.cl_fRun();
    device.cl_fStop();
    device.cl_fReadClock();
    device.cl_fSetClock(QStringLiteral("12:00:00 01-01-24 1"));
    device.cl_fMemoryReset(true);
    QVERIFY(events.isEmpty());
    // Connected, but without a console: every command fails.
    device.cl_vConnected = true;
    device.cl_fRun();
    device.cl_fStop();
    device.cl_fReadClock();
    device.cl_fSetClock(QStringLiteral("12:00:00 01-01-24 1"));
    device.cl_fMemoryReset(true);
    QCOMPARE(test::cl_fStatusCodes(events), (QList<int>{8, 6, 23, 25, 45}));
    // A clock text that would end the line early is not sent.
    events.clear();
    device.cl_fSetClock(QStringLiteral("12:00:00\r\nplcmemrst"));
    QCOMPARE(test::cl_fStatusCodes(events), QList<int>{25});
}

LUMERA_TEST_MAIN_CORE(TestControllerCommands)
#include "tst_controllercommands.moc"

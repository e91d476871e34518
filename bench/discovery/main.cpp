// Forged network discovery against the real main window (offscreen, 1280 x 800, the start page's
// device window open), the way any host on a network can do it: every discovery ping is answered
// with N controllers of the bench's own making, from the loopback addresses 127.0.0.3 to
// 127.0.0.254 (this program started with --forge N does the answering, in a process of its own).
// A run takes the program, with the heap the program has, through the passes that find the
// controllers and a few more, and prints the resident memory before the first pass, at the end of
// the passes and at its peak, the longest stall of the event loop (the longest gap between the ticks
// of a 5 ms timer), and the cards alive; then the forger falls silent, discovery's clock is moved
// past its ten minutes of ageing, and the same figures are taken once the controllers are forgotten.
// Started without a size, it runs 100 and 1024 forged controllers (1024 is the most discovery
// keeps), each run a fresh program, and prints the medians:
//   unshare -rn sh -c 'ip link set lo up; out/bench/bench_discovery [--runs N]'
// One size alone: out/bench/bench_discovery <N>.
#include "app/discoveryscanner.h"
#include "app/kybpixelfontfilter.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "app/usbscanner.h"
#include "app/widgets/botonformitem.h"
#include "app/widgets/frmtaban.h"
#include "bench/support/growth.h"
#include "bench/support/peakmemory.h"
#include "core/globalenv.h"
#include "core/shippeddata.h"
#include "hardware/cpu/cpusiniflari.h"
#include "hardware/io/iosiniflari.h"
#include "hardware/temperature/sicakliksiniflari.h"
#include "hmi/propertygrid/libraryview.h"
#include "link/linksettings.h"
#include "link/plc_upd_liste.h"
#include "link/views/plc_item.h"
#include "tests/support/testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTimer>
#include <QToolButton>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

using namespace lumera;
using namespace lumera::bench;

namespace {

const QString pingerAddress = QStringLiteral("127.0.0.1");
const QString forgerAddress = QStringLiteral("127.0.0.2");
// Passes after the controllers count as present (discovery wants three
// answers in a row before it shows one).
constexpr int kPassesFound = 3;
constexpr int kPassesAfter = 5;
// A pass is 1.5 s of answers; a stalled program takes longer, the bench
// gives up only far beyond that.
constexpr qint64 kGiveUpMs = 15 * 60 * 1000;

// Answers every ping with `count` controllers. The answers go out in small
// groups, so that the pinger's receive buffer takes them all while its
// event loop runs, spread over less than the pass's window.
class Forger : public QObject
{
public:
    explicit Forger(int count) : cl_vCount(count)
    {
        for (int last = 3; last <= 254; ++last) {
            auto *sender = new QUdpSocket(this);
            if (sender->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(last)), 0))
                cl_oSenders << sender;
        }
        connect(&cl_oListener, &QUdpSocket::readyRead, this, &Forger::read);
        connect(&cl_oGroupTimer, &QTimer::timeout, this, &Forger::sendGroup);
        cl_oGroupTimer.setInterval(10);
    }

    bool listen() { return !cl_oSenders.isEmpty() && cl_oListener.bind(QHostAddress(forgerAddress), 3802); }

private:
    void read()
    {
        while (cl_oListener.hasPendingDatagrams()) {
            const QNetworkDatagram ping = cl_oListener.receiveDatagram();
            if (ping.data() != QByteArrayLiteral("PING/r/n") || cl_oGroupTimer.isActive())
                continue;
            cl_vTo = ping.senderAddress();
            cl_vPort = quint16(ping.senderPort());
            cl_vNext = 0;
            cl_oGroupTimer.start();
        }
    }

    void sendGroup()
    {
        for (int i = 0; i < 32 && cl_vNext < cl_vCount; ++i, ++cl_vNext)
            cl_oSenders.at(cl_vNext % cl_oSenders.size())->writeDatagram(answer(cl_vNext), cl_vTo, cl_vPort);
        if (cl_vNext >= cl_vCount)
            cl_oGroupTimer.stop();
    }

    // A controller of the maker's kind: a unicast MAC address of its own and
    // the identity text a real one sends.
    static QByteArray answer(int n)
    {
        QByteArray bytes;
        bytes.append(char(0x02)).append(char(0x4c)).append(char(0x44)).append(char(0));
        bytes.append(char((n >> 8) & 0xff)).append(char(n & 0xff));
        bytes.append(
            QStringLiteral("Name: Forged%1\r\nRevision: 3\r\nLoader: 14\r\nFirmware: 520\r\nUser App: 0\r\n"
                           "Run Stat: 3\r\nPLC Model: 36\r\nCPU Freq: 1000\r\nSysclock: 72\r\n")
                .arg(n)
                .toLatin1());
        return bytes;
    }

    int cl_vCount;
    QUdpSocket cl_oListener;
    QList<QUdpSocket *> cl_oSenders;
    QTimer cl_oGroupTimer;
    QHostAddress cl_vTo;
    quint16 cl_vPort = 0;
    int cl_vNext = 0;
};

int forge(int argc, char *argv[], int count)
{
    QCoreApplication app(argc, argv);
    Forger forger(count);
    if (!forger.listen()) {
        std::fputs("the forger found no loopback addresses to use\n", stderr);
        return 1;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

// The longest gap between two ticks of a 5 ms timer: how long the event loop
// was kept from running.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        connect(&cl_oTick, &QTimer::timeout, this, [this] {
            const qint64 now = cl_oClock.nsecsElapsed();
            cl_vLongestNs = qMax(cl_vLongestNs, now - cl_vLast);
            cl_vLast = now;
        });
        cl_oTick.setTimerType(Qt::PreciseTimer);
        cl_oClock.start();
        cl_vLast = cl_oClock.nsecsElapsed();
        cl_oTick.start(5);
    }
    void restart()
    {
        cl_vLast = cl_oClock.nsecsElapsed();
        cl_vLongestNs = 0;
    }
    double longestMs() const { return cl_vLongestNs / 1e6; }

private:
    QTimer cl_oTick;
    QElapsedTimer cl_oClock;
    qint64 cl_vLast = 0;
    qint64 cl_vLongestNs = 0;
};

void settle(int ms)
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QToolButton *startPageButton(MainWindow *window, const QString &text)
{
    for (_botonformitem *item : window->cl_fStartPage()->cl_fItems()) {
        if (item->cl_oButon && item->cl_oButon->text() == text)
            return item->cl_oButon;
    }
    return nullptr;
}

double mib(qint64 bytes)
{
    return bytes / (1024.0 * 1024.0);
}

int measure(int argc, char *argv[], int count)
{
    lumera::test::prepareProcess();
    _cl_startup::cl_fSetAttributes();
    QApplication app(argc, argv);
    _cl_startup::cl_fInstallFontFallbacks();
    QApplication::setFont(_cl_startup::cl_fApplicationFont());
    app.installEventFilter(new KybPixelFontFilter(&app));
    lumera::test::TestEnvironment environment;
    LinkSettings::cl_fSetDiscoveryTarget(forgerAddress);
    LinkSettings::cl_fSetDiscoveryAddresses({pingerAddress});
    QTextStream out(stdout);

    QProcess forger;
    forger.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    forger.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--forge"), QString::number(count)});
    if (!forger.waitForReadyRead(10000) || !forger.readAllStandardOutput().startsWith("ready")) {
        out << "the forger did not start\n";
        return 1;
    }

    // The program as main() sets it up, with a data folder of its own.
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    for (const QString &folder :
         {QStringLiteral("PLCData"), QStringLiteral("styles"), QStringLiteral("scada_data")})
        ShippedData::cl_fInstallMissing(bin + QLatin1Char('/') + folder,
                                        cl_oGlobalEnv->cl_vAppDataPath + folder);
    cpusiniflari::kaydet();
    iosiniflari::kaydet();
    sicakliksiniflari::kaydet();
    _cl_libraryview::cl_fRegister();
    MainWindow window{QString()};
    window.cl_vQuit = [] {};
    window.resize(1280, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        out << "the main window was not exposed\n";
        return 1;
    }

    // The main window's own scanners, with a discovery whose clock the bench
    // can move on.
    QElapsedTimer steady;
    steady.start();
    qint64 clockShift = 0;
    auto udp = std::make_unique<_cl_discoveryScanner>();
    _cl_discoveryScanner *scanner = udp.get();
    scanner->cl_fDiscovery()->cl_fSetClock([&] { return steady.elapsed() + clockShift; });
    int passes = 0;
    QObject::connect(scanner, &_cl_deviceScanner::cl_sFinished, [&] { ++passes; });
    window.cl_fSetScanners(std::move(udp), std::make_unique<_cl_usbScanner>());

    QToolButton *devices = startPageButton(&window, QStringLiteral("Cihazlar"));
    if (!devices) {
        out << "no \"Cihazlar\" on the start page\n";
        return 1;
    }
    QTest::mouseClick(devices, Qt::LeftButton);
    settle(1500);

    const auto cardsAlive = [&window] { return window.findChildren<_plc_item *>().size(); };
    const auto runPasses = [&](int wanted, const std::function<bool()> &done) {
        const int until = passes + wanted;
        QElapsedTimer bound;
        bound.start();
        while ((passes < until || (done && !done())) && bound.elapsed() < kGiveUpMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return passes >= until && (!done || done());
    };

    const qint64 residentBefore = residentBytes();
    StallMeter stalls;
    scanner->cl_fStart();
    QElapsedTimer passing;
    passing.start();
    const bool found = runPasses(kPassesFound + kPassesAfter,
                                 [count] { return _plc_upd_liste::cl_fDiscoveredCount() >= count; });
    const int passesFound = passes;
    const double secondsFound = passing.elapsed() / 1000.0;
    settle(200);
    const double longestStall = stalls.longestMs();
    const qint64 residentFound = residentBytes();
    const int discovered = _plc_upd_liste::cl_fDiscoveredCount();
    const int cardsFound = cardsAlive();
    const long peakFound = peakResidentMiB();

    // Silence, and the ageing: after three unanswered passes the controllers
    // are no longer shown; discovery forgets them once ten minutes passed.
    // The answers to a ping the forger took before it fell silent are taken
    // in one more pass at the old time: taken after the clock moved, they
    // would count as fresh and keep their controllers ten minutes more.
    forger.kill();
    forger.waitForFinished();
    runPasses(1, nullptr);
    const int passesSilent = passes;
    clockShift = _plc_upd_liste::cl_cForgetAfterMs + 60 * 1000;
    stalls.restart();
    passing.restart();
    const bool forgotten =
        runPasses(kPassesFound + 1, [] { return _plc_upd_liste::cl_fDiscoveredCount() == 0; });
    const int passesForgetting = passes - passesSilent;
    const double secondsForgetting = passing.elapsed() / 1000.0;
    settle(500);
    const double longestStallForgetting = stalls.longestMs();
    const qint64 residentForgotten = residentBytes();
    const int cardsForgotten = cardsAlive();

    out << count << " forged controllers, " << discovered << " in the device map after " << passesFound
        << " passes (" << QString::number(secondsFound, 'f', 1) << " s); forgotten after " << passesForgetting
        << " more (" << QString::number(secondsForgetting, 'f', 1) << " s)\n";
    out << "  resident memory " << QString::number(mib(residentBefore), 'f', 0) << " MiB before, "
        << QString::number(mib(residentFound), 'f', 0) << " MiB after the passes, peak " << peakFound
        << " MiB; " << cardsFound << " cards alive\n";
    out << "  longest stall of the event loop " << QString::number(longestStall, 'f', 1) << " ms\n";
    out << "  forgotten: resident " << QString::number(mib(residentForgotten), 'f', 0) << " MiB, "
        << cardsForgotten << " cards alive, longest stall " << QString::number(longestStallForgetting, 'f', 1)
        << " ms" << (forgotten ? "" : " (NOT ALL FORGOTTEN)") << "\n";
    out << "peak resident memory " << peakResidentMiB() << " MiB\n";
    reportFigure(out, QStringLiteral("stall"), longestStall);
    reportFigure(out, QStringLiteral("grown"), mib(residentFound - residentBefore));
    reportFigure(out, QStringLiteral("peak"), peakFound);
    reportFigure(out, QStringLiteral("cards"), cardsFound);
    reportFigure(out, QStringLiteral("forgottenResident"), mib(residentForgotten - residentBefore));
    out.flush();
    return found && forgotten ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--forge")
        return forge(argc, argv, QByteArray(argv[2]).toInt());
    const int size = sizeArgument(argc, argv);
    if (size > 0)
        return measure(argc, argv, size);
    return runGrowth(
        argc, argv, {100, 1024}, QStringLiteral("controllers"),
        {{QStringLiteral("stall"), QStringLiteral("longest stall of the event loop")},
         {QStringLiteral("grown"), QStringLiteral("resident memory grown by the passes"), 0,
          QStringLiteral("MiB")},
         {QStringLiteral("peak"), QStringLiteral("peak resident memory"), 0, QStringLiteral("MiB")},
         {QStringLiteral("cards"), QStringLiteral("cards alive"), 0, QStringLiteral("cards")},
         {QStringLiteral("forgottenResident"),
          QStringLiteral("resident memory above the start once forgotten"), 0, QStringLiteral("MiB")}});
}

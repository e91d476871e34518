// online_poll: how fast the online value query keeps 1000 operands fresh.
//
// Starts the simulated controller (simctl, built with the tests) on a loopback
// address, links a device to it and polls 1000 Word operands the way a view
// does: every operand whose value arrived is asked for again at once. Prints
// the operands refreshed per second and the time of one full cycle over all
// of them.
//
// Usage: bench_online_poll [seconds] [items per query]   (defaults 5 and 16)
// Run it inside a loopback-only namespace:
//   unshare -n sh -c 'ip link set lo up; out/bench/bench_online_poll'

#include "bench/support/peakmemory.h"
#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "link/deviceobject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace lumera;

namespace {
const char *const address = "127.0.0.5";
const int operandCount = 1000;

bool waitUntil(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}
// The read lines the poll sends for Word operands 0 .. count - 1 at byte
// offsets 2i, itemMax to a line.
QList<QByteArray> readLines(int count, int itemMax)
{
    QList<QByteArray> lines;
    QByteArray line;
    int items = 0;
    for (int i = 0; i < count; ++i) {
        line += QString::asprintf("%04X%02d ", 2 * i, 2).toLatin1();
        if (++items >= itemMax || i == count - 1) {
            lines.append("rdmem " + line + "\r\n");
            line.clear();
            items = 0;
        }
    }
    return lines;
}

struct BareRun
{
    int cycles = 0;
    double cycleMs = 0;
    bool ok = false;
};

// A client with nothing behind it: logs in on the console, then sends the
// lines one after another, each when the reply to the last one is complete.
BareRun bareClient(int seconds, int itemMax, int pauseUs)
{
    BareRun run;
    QTcpSocket socket;
    socket.connectToHost(QLatin1String(address), 2300);
    if (!socket.waitForConnected(5000))
        return run;
    QByteArray in;
    const auto readLine = [&]() -> QByteArray {
        while (!in.contains("\r\n")) {
            if (!socket.waitForReadyRead(5000))
                return QByteArray();
            in += socket.readAll();
        }
        const int end = in.indexOf("\r\n") + 2;
        const QByteArray line = in.left(end);
        in.remove(0, end);
        return line;
    };
    if (!readLine().startsWith("Password:"))
        return run;
    socket.write("1234\r\n");
    if (!readLine().startsWith("Password accepted"))
        return run;
    const QList<QByteArray> lines = readLines(operandCount, itemMax);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        for (const QByteArray &line : lines) {
            socket.write(line);
            const QByteArray reply = readLine();
            if (!reply.startsWith("rdmem ")) {
                fprintf(stderr, "bare client: unexpected reply \"%s\"\n", reply.trimmed().constData());
                return run;
            }
            if (pauseUs > 0)
                QThread::usleep(pauseUs);
        }
        ++run.cycles;
    }
    run.cycleMs = clock.nsecsElapsed() / 1e6 / run.cycles;
    run.ok = true;
    return run;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 5;
    const int queryItemMax = args.size() > 2 ? qMax(1, args.at(2).toInt()) : 16;

    QProcess simctl;
    simctl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simctl.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/simctl"),
                 {QStringLiteral("--address"), QLatin1String(address), QStringLiteral("--console-port"),
                  QStringLiteral("2300"), QStringLiteral("--download-port"), QStringLiteral("2301"),
                  QStringLiteral("--upload-port"), QStringLiteral("2302")});
    QByteArray output;
    QObject::connect(&simctl, &QProcess::readyReadStandardOutput, [&] { output.append(simctl.readAll()); });
    if (!waitUntil([&] { return output.contains("ready"); }, 5000)) {
        fprintf(stderr, "simctl did not start (is it built? run inside a loopback-only namespace)\n");
        return 1;
    }
    // Give every operand a value of its own in the controller's memory.
    QByteArray script;
    for (int i = 0; i < operandCount; i += 64) {
        QString bytes;
        for (int j = i; j < qMin(operandCount, i + 64); ++j)
            bytes += QString::asprintf("%02x%02x", j & 0xff, (j >> 8) & 0xff);
        script += QStringLiteral("set %1 %2\n").arg(i * 2, 4, 16, QLatin1Char('0')).arg(bytes).toUtf8();
    }
    simctl.write(script);

    std::vector<_cl_operandDataDeger *> operandSlots(cl_vOperandSlotCount, nullptr);
    _cl_operandManager manager(operandSlots.data());
    QList<_cl_operandDataDeger *> operands;
    for (int i = 0; i < operandCount; ++i) {
        _cl_operandDataDeger *operand = manager.cl_fGetOrCreateOperand(QStringLiteral("W%1").arg(i));
        operand->cl_vDataType = QStringLiteral("Word");
        operand->cl_vBlockOffset = 2 * i;
        operands.append(operand);
    }

    _cl_DeviceObject device;
    device.cl_vIp = QLatin1String(address);
    device.cl_vPassword = QStringLiteral("1234");
    device.cl_vLinkType = 1;
    device.cl_vPortText = QStringLiteral("2300");
    bool loggedIn = false;
    QObject::connect(&device, &_cl_DeviceObject::cl_fDeviceStatus, [&](DeviceStatus s) {
        if (s == cl_eConnected)
            loggedIn = true;
    });
    device.cl_fConnect();
    if (!waitUntil([&] { return loggedIn; }, 5000)) {
        fprintf(stderr, "could not log in to simctl\n");
        return 1;
    }
    device.cl_oOperandManager = &manager;
    device.cl_vIOOffset = 280;
    device.cl_vQueryItemMax = queryItemMax;

    // A view that asks again for every operand whose value came in.
    qint64 refreshed = 0;
    std::vector<int> refreshCount(operandCount, 0);
    int fullCycles = 0;
    qint64 firstCycleMs = -1;
    QElapsedTimer clock;
    QObject::connect(&device, &_cl_DeviceObject::PLCLinkDataReceived, [&] {
        bool cycleDone = true;
        for (int i = 0; i < operandCount; ++i) {
            _cl_operandDataDeger *operand = operands.at(i);
            if (operand->cl_vLinkRequest == 0) {
                ++refreshed;
                ++refreshCount[i];
                operand->cl_vLinkRequest = 1;
            }
            cycleDone = cycleDone && refreshCount[i] > fullCycles;
        }
        if (cycleDone) {
            ++fullCycles;
            if (firstCycleMs < 0)
                firstCycleMs = clock.elapsed();
        }
    });

    device.cl_fSetLink(true);
    for (_cl_operandDataDeger *operand : operands)
        operand->cl_vLinkRequest = 1;
    clock.start();
    waitUntil([&] { return clock.elapsed() >= seconds * 1000; }, seconds * 1000 + 1000);
    const double elapsed = clock.elapsed() / 1000.0;
    device.cl_fSetLink(false);

    bool valuesRight = true;
    for (int i = 0; i < operandCount; ++i)
        valuesRight = valuesRight && operands.at(i)->cl_vLiveValue == QString::number(i);

    printf("operands polled:              %d (Word, %d items per query, TCP console on loopback)\n",
           operandCount, queryItemMax);
    printf("operands refreshed per second: %.0f\n", refreshed / elapsed);
    printf("one full cycle:                %lld ms (first), %.1f ms (average over %d)\n",
           static_cast<long long>(firstCycleMs), fullCycles > 0 ? elapsed * 1000.0 / fullCycles : 0.0,
           fullCycles);
    printf("poll queries answered:         %d\n", device.cl_vQueryCount);
    printf("values match the controller:   %s\n", valuesRight ? "yes" : "NO");

    // Let the last query of the poll be answered before the bare client talks.
    waitUntil([] { return false; }, 100);
    // The client runs on a thread of its own, so that this one keeps reading
    // what simctl writes (a full pipe would stop it).
    const auto onThread = [&](int pauseUs) {
        BareRun run;
        const int itemMax = queryItemMax;
        std::unique_ptr<QThread> thread(QThread::create(
            [&run, seconds, itemMax, pauseUs] { run = bareClient(seconds, itemMax, pauseUs); }));
        thread->start();
        waitUntil([&] { return thread->isFinished(); }, seconds * 1000 + 20000);
        thread->wait();
        return run;
    };
    const BareRun bare = onThread(0);
    const BareRun paused = onThread(1000);
    const double pollCycleMs = fullCycles > 0 ? elapsed * 1000.0 / fullCycles : 0.0;
    printf("bare client, same exchanges:   %.1f ms a cycle (average over %d)%s\n", bare.cycleMs, bare.cycles,
           bare.ok ? "" : " FAILED");
    printf("  with a 1 ms pause per reply: %.1f ms a cycle (average over %d)%s\n", paused.cycleMs,
           paused.cycles, paused.ok ? "" : " FAILED");
    if (pollCycleMs > 0) {
        printf("poll against the bare client:  %.0f%% of its rate (%.0f%% of the paused one)\n",
               100.0 * bare.cycleMs / pollCycleMs, 100.0 * paused.cycleMs / pollCycleMs);
    }
    printf("peak resident memory:          %ld MiB\n", lumera::bench::peakResidentMiB());

    simctl.closeWriteChannel();
    simctl.waitForFinished(2000);
    return valuesRight && bare.ok && paused.ok ? 0 : 2;
}

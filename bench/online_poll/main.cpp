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

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "link/deviceobject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <cstdio>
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
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 5;
    cl_oGlobalEnv->cl_vQueryItemMax = args.size() > 2 ? qMax(1, args.at(2).toInt()) : 16;
    cl_oGlobalEnv->cl_vIOOffset = 280;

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
           operandCount, cl_oGlobalEnv->cl_vQueryItemMax);
    printf("operands refreshed per second: %.0f\n", refreshed / elapsed);
    printf("one full cycle:                %lld ms (first), %.1f ms (average over %d)\n",
           static_cast<long long>(firstCycleMs), fullCycles > 0 ? elapsed * 1000.0 / fullCycles : 0.0,
           fullCycles);
    printf("poll queries answered:         %d\n", device.cl_vQueryCount);
    printf("values match the controller:   %s\n", valuesRight ? "yes" : "NO");

    simctl.closeWriteChannel();
    simctl.waitForFinished(2000);
    return valuesRight ? 0 : 2;
}

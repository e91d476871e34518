// download: how close a program download over the network comes to what
// its protocol allows.
//
// Starts the simulated controller (simctl, built with the tests) on a loopback
// address, links a device to it and downloads a 1 MiB image the way the editor
// does, once with acknowledged 512-byte packets (firmware 374 and later) and
// once as one write (older firmware). The packet protocol cannot be faster
// than one round trip per packet, so the download time is compared with the
// packet count times the console's measured round trip.
//
// Usage: bench_download [runs]   (default 3; the median run is printed too)
// Run it inside a loopback-only namespace:
//   unshare -n sh -c 'ip link set lo up; out/bench/bench_download'

#include "link/deviceobject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace lumera;

namespace {
const char *const address = "127.0.0.6";
constexpr int imageSize = 1024 * 1024;
constexpr int warmUps = 50;
constexpr int roundTrips = 500;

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

struct Run
{
    double downloadMs = 0;
    double roundTripMs = 0;
    bool loaded = false;
};

// One controller with the given firmware number: the console's round trip
// (median of many short commands), then one download.
Run runOnce(const QString &firmware, const QByteArray &image)
{
    Run run;
    QProcess simctl;
    simctl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simctl.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/simctl"),
                 {QStringLiteral("--address"), QLatin1String(address), QStringLiteral("--console-port"),
                  QStringLiteral("2310"), QStringLiteral("--download-port"), QStringLiteral("2311"),
                  QStringLiteral("--upload-port"), QStringLiteral("2312"), QStringLiteral("--firmware"),
                  firmware, QStringLiteral("--user-app"), QStringLiteral("1")});
    QByteArray output;
    QObject::connect(&simctl, &QProcess::readyReadStandardOutput, [&] { output.append(simctl.readAll()); });
    if (!waitUntil([&] { return output.contains("ready"); }, 5000)) {
        fprintf(stderr, "simctl did not start (is it built? run inside a loopback-only namespace)\n");
        return run;
    }

    _cl_DeviceObject device;
    device.cl_vIp = QLatin1String(address);
    device.cl_vPassword = QStringLiteral("1234");
    device.cl_vLinkType = 1;
    device.cl_vPortText = QStringLiteral("2310");
    device.cl_vDownloadPort = 2311;
    bool loggedIn = false;
    QObject::connect(&device, &_cl_DeviceObject::cl_fDeviceStatus, [&](DeviceStatus s) {
        if (s == cl_eConnected)
            loggedIn = true;
        if (s == cl_eDownloadFinished)
            run.loaded = true;
    });
    device.cl_fConnect();
    if (!waitUntil([&] { return loggedIn; }, 5000)) {
        fprintf(stderr, "could not log in to simctl\n");
        return run;
    }
    device.cl_vConnected = true;

    std::vector<double> trips;
    QElapsedTimer clock;
    for (int i = 0; i < warmUps; ++i)
        device.cl_fConsoleCommand(QStringLiteral("chks\r\n"));
    for (int i = 0; i < roundTrips; ++i) {
        clock.start();
        const QString reply = device.cl_fConsoleCommand(QStringLiteral("chks\r\n"));
        trips.push_back(clock.nsecsElapsed() / 1e6);
        if (!reply.contains(QLatin1String("> "))) {
            fprintf(stderr, "no round trip: %s\n", qPrintable(reply));
            return run;
        }
    }
    std::sort(trips.begin(), trips.end());
    run.roundTripMs = trips[trips.size() / 2];

    clock.start();
    device.cl_fDownloadProgram(image, 1, nullptr, 0);
    run.downloadMs = clock.nsecsElapsed() / 1e6;
    simctl.closeWriteChannel();
    simctl.waitForFinished(5000);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QByteArray image(imageSize, '\0');
    quint32 state = 1;
    for (char &byte : image) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    const int packets = imageSize / 512;
    // The procedure's own pauses: 100 ms after "enabled", 100 ms before it reports.
    const double pausesMs = 200.0;

    bool allLoaded = true;
    for (const char *firmware : {"520", "373"}) {
        const bool packetMode = QLatin1String(firmware) == QLatin1String("520");
        std::vector<double> times, ratios, trips;
        printf("%s (firmware %s), %d bytes:\n", packetMode ? "512-byte acknowledged packets" : "one write",
               firmware, imageSize);
        for (int i = 0; i < runs; ++i) {
            const Run run = runOnce(QLatin1String(firmware), image);
            allLoaded = allLoaded && run.loaded;
            const double limit = packets * run.roundTripMs;
            const double ratio = (run.downloadMs - pausesMs) / limit;
            times.push_back(run.downloadMs);
            trips.push_back(run.roundTripMs);
            ratios.push_back(ratio);
            if (packetMode)
                printf("  run %d: %7.1f ms, round trip %.3f ms, limit %d x %.3f = %.1f ms, ratio %.2f%s\n",
                       i + 1, run.downloadMs, run.roundTripMs, packets, run.roundTripMs, limit, ratio,
                       run.loaded ? "" : "  (NOT LOADED)");
            else
                printf("  run %d: %7.1f ms%s\n", i + 1, run.downloadMs, run.loaded ? "" : "  (NOT LOADED)");
        }
        if (packetMode)
            printf("  median: %.1f ms, round trip %.3f ms, ratio %.2f (download time less the procedure's "
                   "%.0f ms of pauses, over packets x round trip)\n",
                   median(times), median(trips), median(ratios), pausesMs);
        else
            printf("  median: %.1f ms (%.1f ms without the procedure's pauses)\n", median(times),
                   median(times) - pausesMs);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    printf("peak resident memory: %ld KiB\n", usage.ru_maxrss);
    return allLoaded ? 0 : 2;
}

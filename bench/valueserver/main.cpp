// valueserver: how long the editor's event loop waits while web pages keep
// its value server busy.
//
// The server runs in the main thread, as in the editor, over 15000 used
// operand slots with the PC simulator's values live, and with the heap the
// program has (platform/programheap.cpp). Its clients run in a process of
// their own, as browsers do, each in a thread on a blocking loopback socket,
// and bring the page key:
//   busy: sends a request of about 1.9 MB, reads the reply, sends the next at
//         once (a page with the largest request there is, polling without rest);
//   page: sends a request of 16 slots 1900 times a second and reads the
//         replies as they come (under every bound of the server).
// A probe thread posts an event to the main thread every 2 ms; the time until
// the event is handled is the event loop's delay, as a key or a paint would
// wait. Each case prints the delay's median, 99th percentile and maximum, the
// same for the processor time the main thread spent in that delay (its own
// work, which does not grow when other programs load the machine), the
// replies and the operands served a second, and the clients the server
// dropped.
//
// Usage: bench_valueserver [--seconds N] [--short] [--case N]...
//   --seconds: per case (default 5); --short: the busy clients name one-digit
//   slots, the most operands a request of that size can name (otherwise slot
//   numbers of every length); --case: only those cases (1 to 4).
// Run it inside a loopback-only namespace:
//   unshare -rn sh -c 'ip link set lo up; out/bench/bench_valueserver'

#include "bench/support/peakmemory.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "web/websocketserver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

using namespace lumera;
using Clock = std::chrono::steady_clock;

namespace {

const char *const kKey = "0123456789abcdef0123456789abcdef";
const size_t kBusyRequestBytes = 1900 * 1000;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the main thread, readable from any thread.
clockid_t mainThreadClock;

double mainThreadMs()
{
    timespec now = {};
    clock_gettime(mainThreadClock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A masked client frame (a mask of zeros leaves the payload as it is).
std::string textFrame(const std::string &payload)
{
    std::string frame;
    frame += char(0x81);
    const uint64_t length = payload.size();
    if (length < 126) {
        frame += char(0x80 | length);
    } else if (length < 65536) {
        frame += char(0x80 | 126);
        frame += char(length >> 8);
        frame += char(length & 0xff);
    } else {
        frame += char(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += char((length >> shift) & 0xff);
    }
    frame += std::string(4, '\0');
    frame += payload;
    return frame;
}

// One web-socket connection of a client thread.
class Connection
{
public:
    ~Connection() { close(); }

    bool open(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0)
            return false;
        const int one = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            return false;
        const std::string request =
            std::string("GET /?t=") + kKey +
            " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (!send(request))
            return false;
        size_t end;
        while ((end = m_input.find("\r\n\r\n")) == std::string::npos)
            if (!fill(-1))
                return false;
        const bool upgraded = m_input.compare(0, 12, "HTTP/1.1 101") == 0;
        m_input.erase(0, end + 4);
        return upgraded;
    }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // Wakes a thread blocked on the connection (from another thread).
    void shutdown()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
    }

    bool send(const std::string &bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += size_t(n);
        }
        return true;
    }

    // Reads what comes within timeoutMs (-1: until something comes); false
    // when the connection is gone.
    bool fill(int timeoutMs)
    {
        pollfd waiting{m_fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, timeoutMs);
        if (ready == 0)
            return true;
        if (ready < 0)
            return false;
        char buffer[1 << 16];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        m_input.append(buffer, size_t(got));
        return true;
    }

    // Takes the complete text frames received; false when the server closed.
    bool takeFrames(int *frames)
    {
        for (;;) {
            if (m_input.size() < 2)
                return true;
            const int opcode = quint8(m_input[0]) & 0x0f;
            uint64_t length = quint8(m_input[1]) & 0x7f;
            size_t header = 2;
            if (length == 126) {
                if (m_input.size() < 4)
                    return true;
                length = (uint64_t(quint8(m_input[2])) << 8) | quint8(m_input[3]);
                header = 4;
            } else if (length == 127) {
                if (m_input.size() < 10)
                    return true;
                length = 0;
                for (int i = 2; i < 10; ++i)
                    length = (length << 8) | quint8(m_input[size_t(i)]);
                header = 10;
            }
            if (m_input.size() < header + length)
                return true;
            m_input.erase(0, header + length);
            if (opcode == 8)
                return false;
            if (opcode == 1)
                ++*frames;
        }
    }

private:
    int m_fd = -1;
    std::string m_input;
};

struct Counts
{
    std::atomic<long> replies{0};
    std::atomic<long> drops{0};
};

// A client thread: keeps its connection open (a new one after a drop) and
// sends, until told to stop.
class ClientThread
{
public:
    ClientThread(quint16 port, std::string frame, double perSecond, Counts *counts)
        : m_port(port), m_frame(std::move(frame)), m_perSecond(perSecond), m_counts(counts)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~ClientThread() { stop(); }

    void stop()
    {
        m_stop = true;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_connection)
                m_connection->shutdown();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void run()
    {
        while (!m_stop) {
            auto connection = std::make_unique<Connection>();
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_connection = connection.get();
            }
            const bool served =
                connection->open(m_port) && (m_perSecond > 0 ? pace(*connection) : busy(*connection));
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_connection = nullptr;
            }
            if (!served && !m_stop) {
                ++m_counts->drops;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }

    // Each request when the last reply has come; false when dropped.
    bool busy(Connection &connection)
    {
        while (!m_stop) {
            if (!connection.send(m_frame))
                return m_stop;
            int frames = 0;
            while (frames == 0) {
                if (!connection.fill(-1) || !connection.takeFrames(&frames))
                    return m_stop;
            }
            m_counts->replies += frames;
        }
        return true;
    }

    // Requests at a steady rate, the replies read as they come.
    bool pace(Connection &connection)
    {
        const auto interval = std::chrono::duration<double>(1.0 / m_perSecond);
        auto next = Clock::now();
        while (!m_stop) {
            const auto now = Clock::now();
            if (now >= next) {
                if (!connection.send(m_frame))
                    return m_stop;
                // A page that fell behind does not catch up in a burst.
                next = std::max(next + std::chrono::duration_cast<Clock::duration>(interval), now);
                continue;
            }
            const int wait = int(std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count());
            int frames = 0;
            if (!connection.fill(std::max(wait, 0)) || !connection.takeFrames(&frames))
                return m_stop;
            m_counts->replies += frames;
        }
        return true;
    }

    quint16 m_port;
    std::string m_frame;
    double m_perSecond;
    Counts *m_counts;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    Connection *m_connection = nullptr;
    std::thread m_thread;
};

// Posted from the probe thread; its delay is measured when handled.
class ProbeEvent : public QEvent
{
public:
    static QEvent::Type type()
    {
        static const QEvent::Type registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }
    ProbeEvent() : QEvent(type()), posted(Clock::now()), postedWork(mainThreadMs()) {}
    Clock::time_point posted;
    double postedWork;
};

class ProbeReceiver : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() != ProbeEvent::type())
            return QObject::event(event);
        if (recording) {
            const auto *probe = static_cast<ProbeEvent *>(event);
            delays.push_back(msSince(probe->posted));
            work.push_back(mainThreadMs() - probe->postedWork);
        }
        return true;
    }
    std::vector<double> delays;
    std::vector<double> work;
    bool recording = false;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5))];
}

std::string busyRequest(bool shortPieces)
{
    std::string request = "rdmem";
    for (int slot = 0; request.size() < kBusyRequestBytes; ++slot)
        request += ' ' + std::to_string(shortPieces ? slot % 10 : slot % cl_vOperandSlotCount);
    return request;
}

// The client process: its clients until "stop" or the end of its input;
// each "report" line is answered with the replies and drops so far.
int runClients(quint16 port, int busyClients, int pages, bool shortPieces)
{
    const std::string busyFrame = textFrame(busyRequest(shortPieces));
    std::string pageRequest = "rdmem";
    for (int slot = 100; slot < 116; ++slot)
        pageRequest += ' ' + std::to_string(slot);
    const std::string pageFrame = textFrame(pageRequest);
    Counts busyCounts;
    Counts pageCounts;
    std::vector<std::unique_ptr<ClientThread>> clients;
    for (int i = 0; i < busyClients; ++i)
        clients.push_back(std::make_unique<ClientThread>(port, busyFrame, 0, &busyCounts));
    for (int i = 0; i < pages; ++i)
        clients.push_back(std::make_unique<ClientThread>(port, pageFrame, 1900, &pageCounts));
    std::string line;
    while (std::getline(std::cin, line) && line != "stop") {
        std::printf("%ld %ld %ld %ld\n", busyCounts.replies.load(), busyCounts.drops.load(),
                    pageCounts.replies.load(), pageCounts.drops.load());
        std::fflush(stdout);
    }
    for (auto &client : clients)
        client->stop();
    return 0;
}

struct Report
{
    long busyReplies = 0;
    long busyDrops = 0;
    long pageReplies = 0;
    long pageDrops = 0;
};

Report askForReport(QProcess &clients)
{
    clients.write("report\n");
    while (!clients.canReadLine() && clients.waitForReadyRead(10000)) {
    }
    Report report;
    std::sscanf(clients.readLine().constData(), "%ld %ld %ld %ld", &report.busyReplies, &report.busyDrops,
                &report.pageReplies, &report.pageDrops);
    return report;
}

void runCase(const char *name, _cl_websocket_server &server, int busyClients, int pages, bool shortPieces,
             int seconds)
{
    ProbeReceiver receiver;
    std::atomic<bool> probing{true};
    std::thread probe([&] {
        while (probing) {
            QCoreApplication::postEvent(&receiver, new ProbeEvent);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    QProcess clients;
    clients.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments = {QStringLiteral("--clients"), QString::number(server.cl_fPort()),
                             QString::number(busyClients), QString::number(pages)};
    if (shortPieces)
        arguments << QStringLiteral("--short");
    clients.start(QCoreApplication::applicationFilePath(), arguments);
    clients.waitForStarted();

    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    const Report before = askForReport(clients);
    const qint64 receivedBefore = server.cl_fRequestsReceived();
    const qint64 sentBefore = server.cl_fRepliesSent();
    receiver.recording = true;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    receiver.recording = false;
    const Report after = askForReport(clients);
    const qint64 received = server.cl_fRequestsReceived() - receivedBefore;
    const qint64 sent = server.cl_fRepliesSent() - sentBefore;
    const double busyPerSecond = double(after.busyReplies - before.busyReplies) / seconds;
    const double pagePerSecond = double(after.pageReplies - before.pageReplies) / seconds;
    const long busyDropped = after.busyDrops - before.busyDrops;
    const long pageDropped = after.pageDrops - before.pageDrops;

    clients.write("stop\n");
    clients.closeWriteChannel();
    // The server sees the clients go while the event loop turns.
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    clients.waitForFinished(10000);
    probing = false;
    probe.join();
    QCoreApplication::removePostedEvents(&receiver);

    const double operandsPerRequest =
        shortPieces ? double(kBusyRequestBytes) / 2 : double(kBusyRequestBytes) / 5.9;
    std::printf("%-44s loop delay median %6.2f ms  p99 %7.2f ms  max %7.2f ms (%zu probes)\n", name,
                percentile(receiver.delays, 0.5), percentile(receiver.delays, 0.99),
                percentile(receiver.delays, 1.0), receiver.delays.size());
    std::printf(
        "%-44s its work   median %6.2f ms  p99 %7.2f ms  max %7.2f ms (main thread's processor time)\n", "",
        percentile(receiver.work, 0.5), percentile(receiver.work, 0.99), percentile(receiver.work, 1.0));
    std::printf("%-44s busy: %.1f replies/s (%.2f M operands/s), %ld dropped;", "", busyPerSecond,
                busyPerSecond * operandsPerRequest / 1e6, busyDropped);
    if (pages > 0)
        std::printf(" pages: %.0f replies/s each, %ld dropped", pagePerSecond / pages, pageDropped);
    std::printf("\n");
    const _cl_websocket_server::DropCounts drops = server.cl_fDropCounts();
    std::printf(
        "%-44s server: %.0f requests/s in, %.0f replies/s out; dropped so far: %d too fast, %d too much "
        "text, %d too far ahead, %d slow readers, %d too large\n",
        "", double(received) / seconds, double(sent) / seconds, drops.tooFast, drops.tooMuchText,
        drops.tooFarAhead, drops.slowReader, drops.tooLarge);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 5 && std::string(argv[1]) == "--clients")
        return runClients(quint16(std::atoi(argv[2])), std::atoi(argv[3]), std::atoi(argv[4]),
                          argc > 5 && std::string(argv[5]) == "--short");
    QCoreApplication app(argc, argv);
    pthread_getcpuclockid(pthread_self(), &mainThreadClock);
    int seconds = 5;
    bool shortPieces = false;
    std::vector<int> cases;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--seconds" && i + 1 < argc)
            seconds = std::max(1, std::atoi(argv[++i]));
        else if (option == "--short")
            shortPieces = true;
        else if (option == "--case" && i + 1 < argc)
            cases.push_back(std::atoi(argv[++i]));
    }
    const auto chosen = [&cases](int number) {
        return cases.empty() || std::find(cases.begin(), cases.end(), number) != cases.end();
    };

    std::vector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
    _cl_operandManager manager(slotArray.data());
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        auto *record = new _cl_operandDataDeger;
        record->cl_vName = QStringLiteral("W%1").arg(slot);
        record->cl_vDataType = QStringLiteral("Word");
        record->cl_vSlot = quint16(slot);
        record->cl_vLiveValue = QString::number((slot * 37) % 65536);
        manager.cl_vSlots[slot] = record;
    }
    _cl_websocket_server server(&manager, 0);
    server.cl_fSetKeySource([] { return QString::fromLatin1(kKey); });
    server.cl_fSetLinkActive(1);
    if (!server.cl_fIsListening()) {
        std::fprintf(stderr, "bench_valueserver: no port: %s\n", qPrintable(server.cl_fListenError()));
        return 1;
    }
    std::printf("value server, %d s a case, busy requests of %zu bytes with %s slot numbers\n", seconds,
                kBusyRequestBytes, shortPieces ? "one-digit" : "all");
    if (chosen(1))
        runCase("1 busy client", server, 1, 0, shortPieces, seconds);
    if (chosen(2))
        runCase("30 busy clients", server, 30, 0, shortPieces, seconds);
    if (chosen(3))
        runCase("10 pages at 1900 requests/s, 1 busy client", server, 1, 10, shortPieces, seconds);
    if (chosen(4))
        runCase("10 pages at 1900 requests/s, 20 busy clients", server, 20, 10, shortPieces, seconds);
    std::printf("peak resident memory %ld MiB\n", lumera::bench::peakResidentMiB());
    return 0;
}

/*
 * Speaks the web-socket protocol by hand over a non-blocking socket, so that client and server can
 * share one thread. open() comes first and once; after it, send() takes ready-made bytes, usually
 * from frame(), and poll() takes the replies apart. Both reading methods collect into m_input,
 * which keeps an incomplete frame until more arrives. send() does not read, so replies pile up
 * until poll() or one of the waits is called.
 */
#include "tests/web/rawwebsocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumera::test {

namespace {

// Handles waiting events for at most 5 ms, then sleeps 0.2 ms so that the loops calling it do not
// take a whole processor.
void turn()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::usleep(200);
}

} // namespace

RawWebSocket::RawWebSocket()
{
    // If no socket can be made, m_fd is -1: connect() then fails, open() returns false and the
    // destructor closes nothing.
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // Small before the connection is made, so the window stays small.
    const int small = 4096;
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
}

RawWebSocket::~RawWebSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RawWebSocket::open(quint16 port, const QString &pathAndQuery)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A non-blocking connect usually reports EINPROGRESS; the connection is completed while send()
    // below keeps trying.
    if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 && errno != EINPROGRESS)
        return false;
    const QByteArray request = "GET " + pathAndQuery.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                               QByteArray::number(port) +
                               "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    if (!send(request))
        return false;
    QElapsedTimer limit;
    limit.start();
    // Ends at the blank line after the headers, when the server closes, or after 20 seconds.
    while (!m_input.contains("\r\n\r\n") && !m_closed && limit.elapsed() < 20000) {
        char buffer[4096];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got > 0)
            m_input.append(buffer, int(got));
        else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            m_closed = true;
        else
            turn();
    }
    const int end = m_input.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const bool upgraded = m_input.startsWith("HTTP/1.1 101");
    // Frames may have come in the same read as the headers. Only the headers and their blank line
    // go (blank line at 125: 129 bytes), the rest stays for poll().
    m_input.remove(0, end + 4);
    return upgraded;
}

// The announced length alone picks the header form; the payload is appended whole whatever it
// says. Three bytes announced as 100000 leave the server waiting for 99997 more. An announced 0
// counts, only a negative value means the payload's own size.
QByteArray RawWebSocket::frame(int opcode, const QByteArray &payload, bool final, qint64 announced)
{
    const quint64 length = announced >= 0 ? quint64(announced) : quint64(payload.size());
    QByteArray bytes;
    bytes.append(char((final ? 0x80 : 0) | (opcode & 0x0f)));
    if (length < 126) {
        bytes.append(char(0x80 | length));
    } else if (length < 65536) {
        // Two length bytes follow, high byte first: 300 gives 0xFE, 0x01, 0x2C, the mask bit being
        // part of the first.
        bytes.append(char(0x80 | 126));
        bytes.append(char(length >> 8));
        bytes.append(char(length & 0xff));
    } else {
        bytes.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes.append(char((length >> shift) & 0xff));
    }
    // A mask of zeros leaves the payload as it is.
    bytes.append(QByteArray(4, '\0'));
    bytes.append(payload);
    return bytes;
}

// Also false after 60 seconds without finishing; part of the bytes may be out by then.
bool RawWebSocket::send(const QByteArray &bytes)
{
    qint64 sent = 0;
    QElapsedTimer limit;
    limit.start();
    while (sent < bytes.size() && limit.elapsed() < 60000) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end
        // the whole program.
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINPROGRESS && errno != ENOTCONN)
            return false;
        turn();
    }
    return sent == bytes.size();
}

// Empties the socket first and counts afterwards, so frames that came just before a close are
// still counted.
bool RawWebSocket::poll()
{
    for (;;) {
        char buffer[65536];
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            m_input.append(buffer, int(got));
            continue;
        }
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            m_closed = true;
        break;
    }
    // Server frames are not masked.
    for (;;) {
        if (m_input.size() < 2)
            break;
        const quint8 first = quint8(m_input.at(0));
        quint64 length = quint8(m_input.at(1)) & 0x7f;
        int header = 2;
        if (length == 126) {
            if (m_input.size() < 4)
                break;
            // The bytes 0x01 and 0x2C give 300; with the header of 4 the frame is complete at 304
            // bytes.
            length = (quint64(quint8(m_input.at(2))) << 8) | quint8(m_input.at(3));
            header = 4;
        } else if (length == 127) {
            if (m_input.size() < 10)
                break;
            length = 0;
            for (int i = 2; i < 10; ++i)
                length = (length << 8) | quint8(m_input.at(i));
            header = 10;
        }
        // The frame is still incomplete: nothing is removed, and the next call starts again at its
        // first byte.
        if (quint64(m_input.size()) < header + length)
            break;
        const int opcode = first & 0x0f;
        // Continuation frames have opcode 0, so a message sent in pieces counts once.
        if (opcode == 1)
            ++m_textFrames;
        if (opcode == 8)
            m_closed = true;
        m_input.remove(0, int(header + length));
    }
    return !m_closed;
}

bool RawWebSocket::waitClosed(int limitMs)
{
    QElapsedTimer limit;
    limit.start();
    // poll() stands first, so the socket is read at least once even with a limit of 0.
    while (poll() && limit.elapsed() < limitMs)
        turn();
    return m_closed;
}

// n is the total since the object was made, as the count is never reset: to wait for two more,
// pass textFrames() + 2. A close ends the wait early, yet the result is true if enough frames came
// before it.
bool RawWebSocket::waitTextFrames(int n, int limitMs)
{
    QElapsedTimer limit;
    limit.start();
    while (poll() && m_textFrames < n && limit.elapsed() < limitMs)
        turn();
    return m_textFrames >= n;
}

} // namespace lumera::test

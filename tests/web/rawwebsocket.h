#pragma once

#include <QByteArray>
#include <QString>

namespace lumera::test {

// A web-socket client made by hand over a plain loopback socket, for what a
// well-behaved client never does: frames of any announced length, messages
// left unfinished, and replies never read (its receive buffer is kept small,
// so what it does not read stays with the server). Every wait turns the
// program's event loop, so a server in the same process goes on serving.
class RawWebSocket
{
public:
    RawWebSocket();
    ~RawWebSocket();
    RawWebSocket(const RawWebSocket &) = delete;
    RawWebSocket &operator=(const RawWebSocket &) = delete;

    // Connects and makes the handshake for the path (with its query); true
    // when the server answered "101".
    bool open(quint16 port, const QString &pathAndQuery);

    // A client frame (masked) with the opcode; announced: the payload length
    // written in the header, when it is to differ from the payload's.
    static QByteArray frame(int opcode, const QByteArray &payload, bool final = true, qint64 announced = -1);

    // Writes all the bytes, turning the event loop while the socket is full;
    // false when the connection went first.
    bool send(const QByteArray &bytes);

    // Reads what has come and counts the server's text frames in it; false
    // once the server has closed the connection (or reset it).
    bool poll();
    int textFrames() const { return m_textFrames; }
    bool closed() const { return m_closed; }

    // Turns the event loop until the server has closed the connection (true)
    // or the safety limit is reached.
    bool waitClosed(int limitMs = 20000);
    // The same until n text frames have come.
    bool waitTextFrames(int n, int limitMs = 20000);

private:
    int m_fd = -1;
    QByteArray m_input;
    int m_textFrames = 0;
    bool m_closed = false;
};

} // namespace lumera::test

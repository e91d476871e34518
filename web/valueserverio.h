#pragma once

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

class QWebSocket;
class QWebSocketCorsAuthenticator;
class QWebSocketServer;

namespace lumera {

// The network side of the value server, in a thread of its own: the listening
// socket, the handshakes with their Origin check, and the frames of every
// client, read, decoded, encoded and written there. A page's request can be
// close to 2 MiB and its reply longer; taking such a message off the socket or
// putting its reply on it is one piece of work that cannot be split, and with
// many busy pages those pieces would queue up in the editor's event loop.
//
// It decides nothing about its clients. Every connection, message and
// departure goes to the server in the GUI thread (_cl_websocket_server),
// which lets clients in, answers, refuses and drops them through the calls
// below, which are queued to this thread. Messages are stamped with the
// arrival clock as they come off the socket.
class ValueServerIo : public QObject
{
    Q_OBJECT

public:
    ValueServerIo(quint64 maxMessageBytes, qint64 maxBacklogBytes);
    ~ValueServerIo() override;

    // The clock the messages are stamped with; called in this object's
    // thread, so it must be safe to call from there.
    void cl_fSetClock(std::function<qint64()> clock);

    // The most reply bytes one client had waiting after a reply was written.
    qint64 cl_fPeakBacklog() const { return cl_vPeakBacklog.load(); }

    // In this object's thread (queued or blocking calls from the server):
    // listens at the address and port; false with the reason when it cannot.
    bool cl_fListen(const QHostAddress &address, quint16 port, quint16 *boundPort, QString *error);
    // Closes a connection that was not let in, telling why.
    void cl_fRefuse(quint64 client, const QString &reason);
    // Drops a client at once, without a closing exchange it could hold up.
    void cl_fDrop(quint64 client);
    // Sends a reply, unless the client's earlier replies are still waiting
    // beyond the bound: then it is dropped instead (cl_sSlowReader).
    void cl_fSend(quint64 client, const QString &reply);
    // Stops listening and closes every connection.
    void cl_fShutDown();

signals:
    // A client has made its handshake with the address it asked for.
    void cl_sConnected(quint64 client, const QUrl &address);
    void cl_sText(quint64 client, const QString &message, qint64 arrival);
    void cl_sBinary(quint64 client, qint64 bytes, qint64 arrival);
    // A client went; tooLarge: closed for a frame or message over the bound.
    void cl_sGone(quint64 client, bool tooLarge);
    // A client was dropped for leaving its replies unread.
    void cl_sSlowReader(quint64 client);

private:
    void cl_fNewConnections();
    void cl_fCheckOrigin(QWebSocketCorsAuthenticator *authenticator);
    qint64 cl_fNow();

    quint64 cl_vMaxMessageBytes;
    qint64 cl_vMaxBacklogBytes;
    QWebSocketServer *cl_oServer = nullptr;
    QHash<quint64, QWebSocket *> cl_oClients;
    quint64 cl_vNextClient = 1;
    QMutex cl_vClockMutex;
    std::function<qint64()> cl_vClock;
    std::atomic<qint64> cl_vPeakBacklog{0};
};

} // namespace lumera

#include "web/valueserverio.h"

#include "web/websocketserver.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include <memory>

namespace lumera {

ValueServerIo::ValueServerIo(quint64 maxMessageBytes, qint64 maxBacklogBytes)
    : cl_vMaxMessageBytes(maxMessageBytes), cl_vMaxBacklogBytes(maxBacklogBytes)
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    cl_vClock = [started] { return started->elapsed(); };
}

ValueServerIo::~ValueServerIo()
{
    cl_fShutDown();
}

void ValueServerIo::cl_fSetClock(std::function<qint64()> clock)
{
    QMutexLocker lock(&cl_vClockMutex);
    cl_vClock = std::move(clock);
}

qint64 ValueServerIo::cl_fNow()
{
    QMutexLocker lock(&cl_vClockMutex);
    return cl_vClock();
}

bool ValueServerIo::cl_fListen(const QHostAddress &address, quint16 port, quint16 *boundPort, QString *error)
{
    cl_oServer = new QWebSocketServer(QStringLiteral("Chat Server"), QWebSocketServer::NonSecureMode, this);
    // A page of another site open in a browser here could otherwise read
    // every value: only pages of this computer get through the handshake.
    connect(cl_oServer, &QWebSocketServer::originAuthenticationRequired, this,
            &ValueServerIo::cl_fCheckOrigin);
    if (!cl_oServer->listen(address, port)) {
        *error = cl_oServer->errorString();
        return false;
    }
    *boundPort = cl_oServer->serverPort();
    connect(cl_oServer, &QWebSocketServer::newConnection, this, &ValueServerIo::cl_fNewConnections);
    return true;
}

void ValueServerIo::cl_fCheckOrigin(QWebSocketCorsAuthenticator *authenticator)
{
    authenticator->setAllowed(_cl_websocket_server::cl_fOriginAllowed(authenticator->origin()));
}

void ValueServerIo::cl_fNewConnections()
{
    while (QWebSocket *socket = cl_oServer->nextPendingConnection()) {
        // Bounded before any of its messages is read.
        socket->setMaxAllowedIncomingFrameSize(cl_vMaxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(cl_vMaxMessageBytes);
        const quint64 client = cl_vNextClient++;
        cl_oClients.insert(client, socket);
        // Told first: the server has decided about the client before its
        // first message reaches it.
        emit cl_sConnected(client, socket->requestUrl());
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, client](const QString &message) { emit cl_sText(client, message, cl_fNow()); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, client](const QByteArray &message) {
            emit cl_sBinary(client, message.size(), cl_fNow());
        });
        connect(socket, &QWebSocket::disconnected, this, [this, client, socket] {
            if (cl_oClients.value(client) != socket)
                return;
            cl_oClients.remove(client);
            emit cl_sGone(client, socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData);
            socket->deleteLater();
        });
    }
}

void ValueServerIo::cl_fRefuse(quint64 client, const QString &reason)
{
    QWebSocket *socket = cl_oClients.take(client);
    if (!socket)
        return;
    // It only goes: nothing more of it is passed on, and it goes with this
    // object at the latest.
    socket->disconnect(this);
    socket->setParent(this);
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
}

void ValueServerIo::cl_fDrop(quint64 client)
{
    QWebSocket *socket = cl_oClients.take(client);
    if (!socket)
        return;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void ValueServerIo::cl_fSend(quint64 client, const QString &reply)
{
    QWebSocket *socket = cl_oClients.value(client);
    if (!socket)
        return;
    // A client that does not take its replies is not given more to keep.
    if (socket->bytesToWrite() > cl_vMaxBacklogBytes) {
        cl_fDrop(client);
        emit cl_sSlowReader(client);
        return;
    }
    socket->sendTextMessage(reply);
    const qint64 backlog = socket->bytesToWrite();
    qint64 peak = cl_vPeakBacklog.load();
    while (backlog > peak && !cl_vPeakBacklog.compare_exchange_weak(peak, backlog)) {
    }
}

void ValueServerIo::cl_fShutDown()
{
    if (cl_oServer)
        cl_oServer->close();
    // The clients go without telling the server, which is going.
    for (QWebSocket *socket : qAsConst(cl_oClients)) {
        socket->disconnect(this);
        delete socket;
    }
    cl_oClients.clear();
}

} // namespace lumera

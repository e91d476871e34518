#include "web/websocketserver.h"

#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "web/websettings.h"

#include <QDebug>
#include <QHostAddress>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

namespace lumera {

namespace {

const QString replyHead = QStringLiteral("RdMemRp ");

} // namespace

bool cl_fIsLoopbackHost(const QString &host)
{
    QString text = host.trimmed();
    if (text.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);
    QHostAddress address;
    return address.setAddress(text) && address.isLoopback();
}

_cl_websocket_server::_cl_websocket_server(_cl_operandManager *manager, quint16 port, QObject *parent)
    : QObject(parent), cl_vManager(manager)
{
    cl_oServer = new QWebSocketServer(QStringLiteral("Chat Server"), QWebSocketServer::NonSecureMode, this);
    // A page of another site open in a browser here could otherwise read
    // every value: only pages of this computer get through the handshake.
    connect(cl_oServer, &QWebSocketServer::originAuthenticationRequired, this,
            &_cl_websocket_server::cl_fCheckOrigin);
    const QHostAddress address = WebSettings::cl_fValueServerAllAddresses()
                                     ? QHostAddress(QHostAddress::Any)
                                     : QHostAddress(QHostAddress::LocalHost);
    if (cl_oServer->listen(address, port))
        connect(cl_oServer, &QWebSocketServer::newConnection, this, &_cl_websocket_server::onNewConnection);
    else
        cl_vListenError = cl_oServer->errorString();
}

_cl_websocket_server::~_cl_websocket_server()
{
    cl_oServer->close();
    // The clients go without calling back into a server that is going.
    for (QWebSocket *client : qAsConst(cl_oClients)) {
        client->disconnect(this);
        delete client;
    }
    cl_oClients.clear();
}

void _cl_websocket_server::cl_fSetLinkActive(quint8 state)
{
    cl_vLinkState = state;
}

bool _cl_websocket_server::cl_fIsListening() const
{
    return cl_oServer->isListening();
}

quint16 _cl_websocket_server::cl_fPort() const
{
    return cl_oServer->isListening() ? cl_oServer->serverPort() : 0;
}

QString _cl_websocket_server::cl_fReadMemReply(const QString &request) const
{
    return cl_fReply(request, cl_vManager ? cl_vManager->cl_vSlots : nullptr, cl_vLinkState == 1);
}

QString _cl_websocket_server::cl_fReply(const QString &request, _cl_operandDataDeger *const *slotArray,
                                        bool live)
{
    QString reply = replyHead;
    // Split at every single blank: two blanks in a row give an empty piece.
    const QVector<QStringRef> pieces = request.splitRef(QLatin1Char(' '));
    if (pieces.first() != QLatin1String("rdmem"))
        return reply;
    bool malformed = false;
    for (int i = 1; i < pieces.size(); ++i) {
        bool number = false;
        const int slot = pieces.at(i).toInt(&number, 10);
        if (!number) {
            malformed = true;
            continue;
        }
        if (slot < 0 || slot >= cl_vOperandSlotCount || !slotArray || !slotArray[slot])
            continue;
        reply += live ? slotArray[slot]->cl_vLiveValue : QStringLiteral("0");
        reply += QLatin1Char(' ');
    }
    // One line per request, however many of its pieces were bad.
    if (malformed)
        qDebug().noquote() << QStringLiteral("iç hata websocket kyb protokol hatası!");
    return reply;
}

bool _cl_websocket_server::cl_fOriginAllowed(const QString &origin)
{
    // Browsers always send an Origin; a client without one is no web page.
    if (origin.isEmpty() || origin == QLatin1String("null"))
        return true;
    const QUrl url(origin, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return !url.host().isEmpty() && url.userInfo().isEmpty() && cl_fIsLoopbackHost(url.host());
}

void _cl_websocket_server::cl_fCheckOrigin(QWebSocketCorsAuthenticator *authenticator)
{
    authenticator->setAllowed(cl_fOriginAllowed(authenticator->origin()));
}

void _cl_websocket_server::onNewConnection()
{
    while (QWebSocket *client = cl_oServer->nextPendingConnection()) {
        // Frames of bytes are not part of the protocol: only text is answered.
        connect(client, &QWebSocket::textMessageReceived, this, &_cl_websocket_server::processMessage);
        connect(client, &QWebSocket::disconnected, this, &_cl_websocket_server::socketDisconnected);
        cl_oClients.append(client);
    }
}

void _cl_websocket_server::processMessage(const QString &message)
{
    auto *client = qobject_cast<QWebSocket *>(sender());
    if (!client)
        return;
    client->sendTextMessage(cl_fReadMemReply(message));
}

void _cl_websocket_server::socketDisconnected()
{
    auto *client = qobject_cast<QWebSocket *>(sender());
    if (!client)
        return;
    cl_oClients.removeAll(client);
    client->deleteLater();
}

} // namespace lumera

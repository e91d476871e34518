#include "web/websocketserver.h"

#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "web/webpagekey.h"
#include "web/websettings.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include <memory>

namespace lumera {

namespace {

const QString replyHead = QStringLiteral("RdMemRp ");
// The query item of the address a page opens that carries its key.
const QString keyItem = QStringLiteral("t");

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
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    cl_vClock = [started] { return started->elapsed(); };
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
        // Without the simulator there is no live value to give: "?", the
        // link's own text for a value it does not have, so that a page never
        // shows a stand-in 0 as if it came from a controller.
        reply += live ? slotArray[slot]->cl_vLiveValue : QStringLiteral("?");
        reply += QLatin1Char(' ');
    }
    // One line per request, however many of its pieces were bad.
    if (malformed)
        qCDebug(cl_vWebLog).noquote() << QStringLiteral("iç hata websocket kyb protokol hatası!");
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
        // Bounded before any of its messages is read.
        client->setMaxAllowedIncomingFrameSize(cl_cMaxMessageBytes);
        client->setMaxAllowedIncomingMessageSize(cl_cMaxMessageBytes);
        const QString key = cl_vKeySource ? cl_vKeySource() : QString();
        const QString given = QUrlQuery(client->requestUrl()).queryItemValue(keyItem, QUrl::FullyDecoded);
        if (!WebPageKey::cl_fMatches(key, given)) {
            ++cl_vDrops.noKey;
            cl_fRefuse(client, QStringLiteral("page key"));
            continue;
        }
        if (cl_oClients.size() >= cl_cMaxClients) {
            ++cl_vDrops.tooMany;
            cl_fRefuse(client, QStringLiteral("too many clients"));
            continue;
        }
        // Frames of bytes are not part of the protocol: only text is answered,
        // but every message counts against the client's requests.
        connect(client, &QWebSocket::textMessageReceived, this, &_cl_websocket_server::processMessage);
        connect(client, &QWebSocket::binaryMessageReceived, this, &_cl_websocket_server::cl_fBinaryMessage);
        connect(client, &QWebSocket::disconnected, this, &_cl_websocket_server::socketDisconnected);
        cl_oClients.append(client);
    }
}

void _cl_websocket_server::cl_fRefuse(QWebSocket *client, const QString &reason)
{
    // Not among the clients: it only goes, and the server's end takes it along.
    client->setParent(this);
    connect(client, &QWebSocket::disconnected, client, &QObject::deleteLater);
    client->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
}

void _cl_websocket_server::cl_fDrop(QWebSocket *client)
{
    // Aborting emits the disconnect, which takes it off the list.
    client->abort();
}

bool _cl_websocket_server::cl_fCountRequest(QWebSocket *client)
{
    if (!cl_oClients.contains(client))
        return false;
    RequestCount &requests = cl_vRequests[client];
    const qint64 now = cl_vClock();
    if (requests.count == 0 || now - requests.windowStart >= 1000 || now < requests.windowStart) {
        requests.windowStart = now;
        requests.count = 0;
    }
    if (++requests.count > cl_cMaxRequestsPerSecond) {
        ++cl_vDrops.tooFast;
        cl_fDrop(client);
        return false;
    }
    return true;
}

void _cl_websocket_server::cl_fBinaryMessage()
{
    if (auto *client = qobject_cast<QWebSocket *>(sender()))
        cl_fCountRequest(client);
}

void _cl_websocket_server::processMessage(const QString &message)
{
    auto *client = qobject_cast<QWebSocket *>(sender());
    if (!client || !cl_fCountRequest(client))
        return;
    // A client that does not take its replies is not given more to keep.
    if (client->bytesToWrite() > cl_cMaxBacklogBytes) {
        ++cl_vDrops.slowReader;
        cl_fDrop(client);
        return;
    }
    client->sendTextMessage(cl_fReadMemReply(message));
    cl_vPeakBacklog = qMax(cl_vPeakBacklog, client->bytesToWrite());
}

void _cl_websocket_server::socketDisconnected()
{
    auto *client = qobject_cast<QWebSocket *>(sender());
    if (!client || !cl_oClients.contains(client))
        return;
    if (client->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
        ++cl_vDrops.tooLarge;
    cl_oClients.removeAll(client);
    cl_vRequests.remove(client);
    client->deleteLater();
}

} // namespace lumera

#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWebSocket;
class QWebSocketCorsAuthenticator;
class QWebSocketServer;

namespace lumera {

class _cl_operandDataDeger;
class _cl_operandManager;

// The value server of the exported web pages: a small web-socket server each
// editor runs for its project. A page sends "rdmem" followed by operand slot
// numbers and gets back "RdMemRp " followed by the live value text of every
// used slot it named, while the editor runs the PC simulator (link state 1);
// in any other link state every such slot is answered with "0". It only reads
// the operand records and never asks a controller for anything.
//
// Every editor makes one on the same port: only the first that binds the port
// serves, the others stay silent (cl_fIsListening tells which). It listens on
// the loopback address unless the settings open it to every address, and it
// accepts only connections from pages of this computer: local files, and
// pages of localhost or a loopback address.
class _cl_websocket_server : public QObject
{
    Q_OBJECT

public:
    // Starts listening at once; the operand manager is not owned.
    _cl_websocket_server(_cl_operandManager *manager, quint16 port, QObject *parent = nullptr);
    ~_cl_websocket_server() override;

    // The editor's link state: 0 no link, 1 PC simulator running, 2 link to a
    // controller. Values are served only in state 1.
    void cl_fSetLinkActive(quint8 state);
    quint8 cl_fLinkState() const { return cl_vLinkState; }

    // The reply to one text message.
    QString cl_fReadMemReply(const QString &request) const;

    // The reply to a request over an array of cl_vOperandSlotCount operand
    // slots; live: whether the slots' value texts are sent, or "0" for each.
    static QString cl_fReply(const QString &request, _cl_operandDataDeger *const *slotArray, bool live);

    // Whether a browser page with that Origin header may connect: no header
    // (not a browser), a local file page ("null" or a file address), or a page
    // of localhost or a loopback address on any port.
    static bool cl_fOriginAllowed(const QString &origin);

    // Whether the server got its port, the port it serves (0 when it does
    // not), and why it could not bind.
    bool cl_fIsListening() const;
    quint16 cl_fPort() const;
    QString cl_fListenError() const { return cl_vListenError; }

    // The connected clients, in connection order.
    int cl_fClientCount() const { return cl_oClients.size(); }

public slots:
    void onNewConnection();
    void processMessage(const QString &message);
    void socketDisconnected();

private:
    void cl_fCheckOrigin(QWebSocketCorsAuthenticator *authenticator);

    _cl_operandManager *cl_vManager = nullptr;
    quint8 cl_vLinkState = 0;
    QWebSocketServer *cl_oServer = nullptr;
    QList<QWebSocket *> cl_oClients;
    QString cl_vListenError;
};

// Whether a host text names this computer: "localhost", an address of
// 127.0.0.0/8 or ::1 (with or without brackets).
bool cl_fIsLoopbackHost(const QString &host);

} // namespace lumera

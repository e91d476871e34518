#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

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
// in any other link state every such slot is answered with "?" (no value). It only reads
// the operand records and never asks a controller for anything.
//
// Every editor makes one on the same port: only the first that binds the port
// serves, the others stay silent (cl_fIsListening tells which). It listens on
// the loopback address unless the settings open it to every address. A client
// is let in only with the project's page key (WebPageKey) in the query of the
// address it opens ("?t=<key>"); browser pages of another computer's sites
// are refused at the handshake as well.
//
// The server runs in the editor's GUI thread, so no client may hold it up or
// fill its memory: a message or frame larger than the largest request a page
// can make closes the connection, a client whose unread replies pile up or
// that sends more requests a second than a page does is dropped, and the
// number of clients is bounded.
class _cl_websocket_server : public QObject
{
    Q_OBJECT

public:
    // The largest request a page makes names every value it reads from one
    // device: at most four per object (a chart's series) of the 40000 of a
    // page, each a slot number of at most five digits and its blank, under
    // 1 MB. Twice that is let in.
    static constexpr quint64 cl_cMaxMessageBytes = 2 * 1024 * 1024;
    // Replies a client has not taken yet; one more reply may go on top.
    static constexpr qint64 cl_cMaxBacklogBytes = 4 * 1024 * 1024;
    // A page asks each of its at most 255 devices in turn and rests 200 ms
    // after the last: fewer than 1300 requests a second.
    static constexpr int cl_cMaxRequestsPerSecond = 2000;
    static constexpr int cl_cMaxClients = 32;

    // The clients dropped or refused, by cause.
    struct DropCounts
    {
        int tooLarge = 0;   // a message or frame over cl_cMaxMessageBytes
        int slowReader = 0; // replies piled up beyond cl_cMaxBacklogBytes
        int tooFast = 0;    // more than cl_cMaxRequestsPerSecond in a second
        int tooMany = 0;    // cl_cMaxClients were already connected
        int noKey = 0;      // no page key, or another one
    };

    // Starts listening at once; the operand manager is not owned.
    _cl_websocket_server(_cl_operandManager *manager, quint16 port, QObject *parent = nullptr);
    ~_cl_websocket_server() override;

    // The editor's link state: 0 no link, 1 PC simulator running, 2 link to a
    // controller. Values are served only in state 1.
    void cl_fSetLinkActive(quint8 state);
    quint8 cl_fLinkState() const { return cl_vLinkState; }

    // Gives the page key a client must bring, asked at every connection (so
    // a key made by an export, or the project saved under another name, is
    // in force at once). Without one, no client is let in.
    void cl_fSetKeySource(std::function<QString()> source) { cl_vKeySource = std::move(source); }

    // The clock of the request count, in milliseconds (a monotonic clock
    // unless a test gives its own).
    void cl_fSetClock(std::function<qint64()> clock) { cl_vClock = std::move(clock); }

    // The reply to one text message.
    QString cl_fReadMemReply(const QString &request) const;

    // The reply to a request over an array of cl_vOperandSlotCount operand
    // slots; live: whether the slots' value texts are sent, or "?" for each.
    static QString cl_fReply(const QString &request, _cl_operandDataDeger *const *slotArray, bool live);

    // Whether a browser page with that Origin header may connect: no header
    // (not a browser), a local file page ("null" or a file address), or a page
    // of localhost or a loopback address on any port. It still needs the key.
    static bool cl_fOriginAllowed(const QString &origin);

    // Whether the server got its port, the port it serves (0 when it does
    // not), and why it could not bind.
    bool cl_fIsListening() const;
    quint16 cl_fPort() const;
    QString cl_fListenError() const { return cl_vListenError; }

    // The connected clients that were let in, in connection order.
    int cl_fClientCount() const { return cl_oClients.size(); }
    DropCounts cl_fDropCounts() const { return cl_vDrops; }
    // The most reply bytes one client ever had waiting, counted after each reply.
    qint64 cl_fPeakBacklog() const { return cl_vPeakBacklog; }

public slots:
    void onNewConnection();
    void processMessage(const QString &message);
    void socketDisconnected();

private:
    // A client's requests in the current second.
    struct RequestCount
    {
        qint64 windowStart = 0;
        int count = 0;
    };

    void cl_fCheckOrigin(QWebSocketCorsAuthenticator *authenticator);
    // Refuses a connection that was not let in: told why, then gone.
    void cl_fRefuse(QWebSocket *client, const QString &reason);
    // Counts a message of a client; false (and the client dropped) when it
    // is over the bound.
    bool cl_fCountRequest(QWebSocket *client);
    void cl_fBinaryMessage();
    // Drops a client at once, without a closing exchange it could hold up.
    void cl_fDrop(QWebSocket *client);

    _cl_operandManager *cl_vManager = nullptr;
    quint8 cl_vLinkState = 0;
    QWebSocketServer *cl_oServer = nullptr;
    QList<QWebSocket *> cl_oClients;
    QHash<QWebSocket *, RequestCount> cl_vRequests;
    QString cl_vListenError;
    std::function<QString()> cl_vKeySource;
    std::function<qint64()> cl_vClock;
    DropCounts cl_vDrops;
    qint64 cl_vPeakBacklog = 0;
};

// Whether a host text names this computer: "localhost", an address of
// 127.0.0.0/8 or ::1 (with or without brackets).
bool cl_fIsLoopbackHost(const QString &host);

} // namespace lumera

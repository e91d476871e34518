#pragma once

#include "web/valuereply.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>

class QThread;
class QTimer;

namespace lumera {

class _cl_operandManager;
class ValueServerIo;

// The value server of the exported web pages: a small web-socket server each
// editor runs for its project. A page sends "rdmem" followed by operand slot
// numbers and gets back "RdMemRp " followed by the live value text of every
// used slot it named, while the editor runs the PC simulator (link state 1);
// in any other link state every such slot is answered with "?" (no value).
// A page's number entry, knob, slider or button sends "wrmem <slot> <value>"
// and gets "WrMemRp ok" when the value was handed to the simulation, else
// "WrMemRp no " followed by the reason, which the page shows at the field the
// user wrote from. A page that reads nothing of a device (a configuration
// page's device card) sends "info" and gets "InfoRp 1" while values are live
// (link state 1), else "InfoRp 0": the state its reads would show. It never
// asks a controller for anything.
//
// Every editor makes one on the same port: only the first that binds the port
// serves, the others stay silent (cl_fIsListening tells which) until the one
// that serves goes: the first of them in the order they were made then takes
// the port (cl_sListening), and each may try again (cl_fTryListen). It listens on
// the loopback address unless the settings open it to every address. A client
// is let in only with the project's page key (WebPageKey) in the query of the
// address it opens ("?t=<key>"); browser pages of another computer's sites
// are refused at the handshake as well. A write is taken under the same
// admission, and only for a slot of the table of the page the client named
// with its key ("&p=<page>", WebPageMaps), only while the simulator runs, and
// only when the simulation takes the value; every other write is refused.
//
// The server answers from the operand records, which live in the editor's
// GUI thread, so no client may hold that thread up or fill its memory: a
// message or frame larger than the largest request a page can make closes
// the connection; a client whose unread replies pile up, that sends more
// requests or more request text a second than a page does, or that keeps
// sending while its earlier requests wait unanswered is dropped; and the
// number of clients is bounded. What a client sends is counted on the clock
// of its arrival, so a client is never dropped because the server was slow to
// come to its requests. The sockets are read and written in a thread of the
// server's own (ValueServerIo); here the requests are answered in short steps
// of the event loop, the clients in turn, so a long request neither holds the
// window nor keeps the other pages waiting for its whole reply.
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
    // Its requests of one round name every value of the page once, under
    // 1 MB, and it rests 200 ms after each round: under 5 MB a second. Twice
    // that is let in. (A second's worth may come at once.)
    static constexpr qint64 cl_cMaxCharactersPerSecond = 10 * 1024 * 1024;
    // A page sends its next request only once the last one is answered, so it
    // never has more than one request and a few writes unanswered. A client
    // with more request text than this unanswered sends without waiting for
    // its answers.
    static constexpr qint64 cl_cMaxWaitingCharacters = 2 * qint64(cl_cMaxMessageBytes);
    // The work of one step of the event loop, in characters of the requests
    // read and of the replies written: well under a millisecond.
    static constexpr qint64 cl_cStepWork = 64 * 1024;
    static constexpr int cl_cMaxClients = 32;

    // The clients dropped or refused, by cause.
    struct DropCounts
    {
        int tooLarge = 0;    // a message or frame over cl_cMaxMessageBytes
        int slowReader = 0;  // replies piled up beyond cl_cMaxBacklogBytes
        int tooFast = 0;     // more than cl_cMaxRequestsPerSecond in a second
        int tooMuchText = 0; // more than cl_cMaxCharactersPerSecond in a second
        int tooFarAhead = 0; // more than cl_cMaxWaitingCharacters unanswered
        int tooMany = 0;     // cl_cMaxClients were already connected
        int noKey = 0;       // no page key, or another one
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
    // Gives the slots a page of that name may write, asked once when a
    // client is let in (the page keeps the table it was loaded with). Without
    // one, every write is refused.
    void cl_fSetPageSlotSource(std::function<QSet<int>(const QString &page)> source)
    {
        cl_vPageSlotSource = std::move(source);
    }
    // Hands an admitted write of a value text to an operand slot to the
    // simulation; false, with the reason, when the simulation does not take
    // it (no operand there, a value that does not read for its type).
    // Without one, every write is refused.
    void cl_fSetWriteSink(std::function<bool(int slot, const QString &value, QString *reason)> sink)
    {
        cl_vWriteSink = std::move(sink);
    }

    // The clock that stamps each message as it arrives, in milliseconds (a
    // monotonic clock unless a test gives its own). It is called in the
    // server's network thread.
    void cl_fSetClock(std::function<qint64()> clock);
    // The work of one step (cl_cStepWork unless a test wants the requests
    // answered more slowly).
    void cl_fSetStepWork(qint64 work) { cl_vStepWork = qMax<qint64>(1, work); }

    // The reply to one text message, made at once.
    QString cl_fReadMemReply(const QString &request) const;

    // Whether a browser page with that Origin header may connect: no header
    // (not a browser), a local file page ("null" or a file address), or a page
    // of localhost or a loopback address on any port. It still needs the key.
    static bool cl_fOriginAllowed(const QString &origin);

    // Whether the server got its port, the port it serves (0 when it does
    // not), and why it could not bind.
    bool cl_fIsListening() const { return cl_vPort != 0; }
    quint16 cl_fPort() const { return cl_vPort; }
    QString cl_fListenError() const { return cl_vListenError; }
    // The port it was made for (0: any free one).
    quint16 cl_fRequestedPort() const { return cl_vRequestedPort; }
    // Whether it listens on every address of the computer (the setting as
    // it was read when it took its port); false while it does not serve.
    bool cl_fServesAllAddresses() const { return cl_fIsListening() && cl_vAllAddresses; }
    // Binds the port again when it does not serve (the port may have been let
    // go since); true when it serves now.
    bool cl_fTryListen();
    // The name of the project whose server holds the port this one wants
    // (empty when it serves, or no server of this program holds it).
    QString cl_fPortHolder() const;
    // The name of this server's project, asked when another server wants to
    // tell whose its port is.
    void cl_fSetNameSource(std::function<QString()> source) { cl_vNameSource = std::move(source); }
    QString cl_fProjectName() const { return cl_vNameSource ? cl_vNameSource() : QString(); }

    // The connected clients that were let in, in connection order.
    int cl_fClientCount() const { return cl_oClients.size(); }
    DropCounts cl_fDropCounts() const { return cl_vDrops; }
    // The most reply bytes one client ever had waiting, counted after each reply.
    qint64 cl_fPeakBacklog() const;
    // The request text of all clients not answered yet; the text messages
    // taken in and the replies sent; the most work (as cl_cStepWork counts
    // it) one step ever did.
    qint64 cl_fUnansweredCharacters() const;
    qint64 cl_fRequestsReceived() const { return cl_vRequestsReceived; }
    qint64 cl_fRepliesSent() const { return cl_vRepliesSent; }
    qint64 cl_fLongestStep() const { return cl_vLongestStep; }
    // The writes handed to the simulation and the writes refused.
    int cl_fWritesTaken() const { return cl_vWritesTaken; }
    int cl_fWritesRefused() const { return cl_vWritesRefused; }

signals:
    // The server took its port later than it was made (another project's
    // server let it go, or a try of cl_fTryListen).
    void cl_sListening(quint16 port);

public slots:
    // A client made its handshake: let in, or refused.
    void onNewConnection(quint64 client, const QUrl &address);
    // Takes a request in as it arrived; it is answered in the steps after.
    void processMessage(quint64 client, const QString &message, qint64 arrival);
    void socketDisconnected(quint64 client, bool tooLarge);

private:
    // What a client may still send in the current second, refilled as the
    // arrival clock goes on; a second's worth at most.
    struct Allowance
    {
        double cl_vLeft = -1; // below 0 before the first message
        qint64 cl_vAt = 0;
        bool cl_fTake(qint64 now, double amount, double perSecond);
    };

    struct ClientState
    {
        Allowance cl_vMessages;
        Allowance cl_vCharacters;
        std::deque<QString> cl_vWaiting; // oldest first
        qint64 cl_vWaitingCharacters = 0;
        std::optional<ValueReply> cl_vAnswering;
        QSet<int> cl_vWritable; // the slots of the client's page's table
    };

    // Refuses a connection that was not let in: told why, then gone.
    void cl_fRefuse(quint64 client, const QString &reason);
    // Counts a message of `characters` that arrived at `arrival`; false (and
    // the client dropped) when it is over a bound.
    bool cl_fAdmit(quint64 client, ClientState &state, qint64 characters, qint64 arrival);
    void cl_fBinaryMessage(quint64 client, qint64 bytes, qint64 arrival);
    void cl_fSlowReader(quint64 client);
    // One step: the clients with requests in turn, from the one after the
    // last served, until the step's work is spent.
    void cl_fServeStep();
    // Answers a client's requests until the budget is spent or none waits.
    void cl_fServe(quint64 client, qint64 &budget);
    // The answer to a write request: taken or refused.
    QString cl_fWrite(const ClientState &state, const QString &request);
    bool cl_fHasWork() const;
    // Drops a client at once, without a closing exchange it could hold up.
    void cl_fDrop(quint64 client);
    void cl_fForget(quint64 client);
    // Starts the network thread and binds the port; on failure stops it
    // again and keeps the reason.
    bool cl_fListen();
    // Closes every connection and ends the network thread.
    void cl_fStopNetwork();

    _cl_operandManager *cl_vManager = nullptr;
    quint16 cl_vRequestedPort = 0;
    std::function<QString()> cl_vNameSource;
    std::function<qint64()> cl_vClock;
    quint8 cl_vLinkState = 0;
    ValueServerIo *cl_oIo = nullptr; // lives in cl_oIoThread
    QThread *cl_oIoThread = nullptr;
    quint16 cl_vPort = 0;
    bool cl_vAllAddresses = false;
    QList<quint64> cl_oClients;
    std::unordered_map<quint64, ClientState> cl_vStates;
    QTimer *cl_oStepTimer = nullptr;
    int cl_vTurn = 0; // the client in cl_oClients served first in the next step
    QString cl_vListenError;
    std::function<QString()> cl_vKeySource;
    std::function<QSet<int>(const QString &)> cl_vPageSlotSource;
    std::function<bool(int, const QString &, QString *)> cl_vWriteSink;
    int cl_vWritesTaken = 0;
    int cl_vWritesRefused = 0;
    DropCounts cl_vDrops;
    qint64 cl_vStepWork = cl_cStepWork;
    qint64 cl_vRequestsReceived = 0;
    qint64 cl_vRepliesSent = 0;
    qint64 cl_vLongestStep = 0;
};

// Whether a host text names this computer: "localhost", an address of
// 127.0.0.0/8 or ::1 (with or without brackets).
bool cl_fIsLoopbackHost(const QString &host);

} // namespace lumera

#include "web/websocketserver.h"

#include "core/logcategories.h"
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "web/valueserverio.h"
#include "web/valueserverports.h"
#include "web/webpagekey.h"
#include "web/websettings.h"

#include <QDebug>
#include <QHostAddress>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

namespace lumera {

namespace {

// The query items of the address a page opens that carry its key and the
// file name of the page.
const QString keyItem = QStringLiteral("t");
const QString pageItem = QStringLiteral("p");
const QLatin1String writeWord("wrmem");
const QString writeTaken = QStringLiteral("WrMemRp ok");
const QString writeRefused = QStringLiteral("WrMemRp no");
// A page with nothing to read from a device (a configuration page's device
// card) asks whether the server has live values to give, as its reads would
// tell: "InfoRp 1" while it has, "InfoRp 0" while it has not.
const QString stateWord = QStringLiteral("info");
const QString stateLive = QStringLiteral("InfoRp 1");
const QString stateNotLive = QStringLiteral("InfoRp 0");

bool isWrite(const QString &request)
{
    return request.startsWith(writeWord) &&
           (request.size() == writeWord.size() || request.at(writeWord.size()) == QLatin1Char(' '));
}

void complainOfMalformed()
{
    // One line per request, however many of its pieces were bad.
    qCDebug(cl_vWebLog).noquote() << QStringLiteral("iç hata websocket kyb protokol hatası!");
}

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
    : QObject(parent), cl_vManager(manager), cl_vRequestedPort(port)
{
    cl_oStepTimer = new QTimer(this);
    cl_oStepTimer->setSingleShot(true);
    cl_oStepTimer->setInterval(0);
    connect(cl_oStepTimer, &QTimer::timeout, this, &_cl_websocket_server::cl_fServeStep);
    ValueServerPorts::cl_fAdd(this);
    cl_fListen();
}

_cl_websocket_server::~_cl_websocket_server()
{
    const bool served = cl_fIsListening();
    ValueServerPorts::cl_fRemove(this);
    cl_fStopNetwork();
    // The port is free now: a server of another project that wanted it
    // takes it over.
    if (served)
        ValueServerPorts::cl_fPortFreed(cl_vRequestedPort);
}

bool _cl_websocket_server::cl_fTryListen()
{
    if (cl_fIsListening())
        return true;
    if (!cl_fListen())
        return false;
    emit cl_sListening(cl_vPort);
    return true;
}

bool _cl_websocket_server::cl_fListen()
{
    cl_oIo = new ValueServerIo(cl_cMaxMessageBytes, cl_cMaxBacklogBytes);
    if (cl_vClock)
        cl_oIo->cl_fSetClock(cl_vClock);
    if (!cl_oIoThread) {
        cl_oIoThread = new QThread(this);
        cl_oIoThread->setObjectName(QStringLiteral("lumera value server"));
    }
    cl_oIo->moveToThread(cl_oIoThread);
    connect(cl_oIoThread, &QThread::finished, cl_oIo, &QObject::deleteLater);
    // Queued from the network thread, each in the order it happened there.
    connect(cl_oIo, &ValueServerIo::cl_sConnected, this, &_cl_websocket_server::onNewConnection);
    connect(cl_oIo, &ValueServerIo::cl_sText, this, &_cl_websocket_server::processMessage);
    connect(cl_oIo, &ValueServerIo::cl_sBinary, this, &_cl_websocket_server::cl_fBinaryMessage);
    connect(cl_oIo, &ValueServerIo::cl_sGone, this, &_cl_websocket_server::socketDisconnected);
    connect(cl_oIo, &ValueServerIo::cl_sSlowReader, this, &_cl_websocket_server::cl_fSlowReader);
    cl_oIoThread->start();

    const bool allAddresses = WebSettings::cl_fValueServerAllAddresses();
    const QHostAddress address =
        allAddresses ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
    bool listening = false;
    quint16 bound = 0;
    QString error;
    QMetaObject::invokeMethod(
        cl_oIo, [&] { listening = cl_oIo->cl_fListen(address, cl_vRequestedPort, &bound, &error); },
        Qt::BlockingQueuedConnection);
    if (listening) {
        cl_vPort = bound;
        cl_vAllAddresses = allAddresses;
        cl_vListenError.clear();
        return true;
    }
    // Another editor serves the port: this one has nothing to do until the
    // port is free.
    cl_vListenError = error;
    cl_fStopNetwork();
    return false;
}

void _cl_websocket_server::cl_fStopNetwork()
{
    if (!cl_oIo)
        return;
    QMetaObject::invokeMethod(cl_oIo, &ValueServerIo::cl_fShutDown, Qt::BlockingQueuedConnection);
    cl_oIoThread->quit();
    cl_oIoThread->wait();
    cl_oIo = nullptr;
    cl_vPort = 0;
    cl_oClients.clear();
    cl_vStates.clear();
}

QString _cl_websocket_server::cl_fPortHolder() const
{
    return cl_fIsListening() ? QString() : ValueServerPorts::cl_fHolderName(cl_vRequestedPort);
}

void _cl_websocket_server::cl_fSetClock(std::function<qint64()> clock)
{
    cl_vClock = clock;
    if (cl_oIo)
        cl_oIo->cl_fSetClock(std::move(clock));
}

qint64 _cl_websocket_server::cl_fPeakBacklog() const
{
    return cl_oIo ? cl_oIo->cl_fPeakBacklog() : 0;
}

void _cl_websocket_server::cl_fSetLinkActive(quint8 state)
{
    cl_vLinkState = state;
}

QString _cl_websocket_server::cl_fReadMemReply(const QString &request) const
{
    bool malformed = false;
    const QString reply = ValueReply::cl_fBuild(request, cl_vManager ? cl_vManager->cl_vSlots : nullptr,
                                                cl_vLinkState == 1, &malformed);
    if (malformed)
        complainOfMalformed();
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

void _cl_websocket_server::onNewConnection(quint64 client, const QUrl &address)
{
    const QString key = cl_vKeySource ? cl_vKeySource() : QString();
    const QString given = QUrlQuery(address).queryItemValue(keyItem, QUrl::FullyDecoded);
    if (!WebPageKey::cl_fMatches(key, given)) {
        ++cl_vDrops.noKey;
        cl_fRefuse(client, QStringLiteral("page key"));
        return;
    }
    if (cl_oClients.size() >= cl_cMaxClients) {
        ++cl_vDrops.tooMany;
        cl_fRefuse(client, QStringLiteral("too many clients"));
        return;
    }
    cl_oClients.append(client);
    ClientState &state = cl_vStates[client];
    const QString page = QUrlQuery(address).queryItemValue(pageItem, QUrl::FullyDecoded);
    if (cl_vPageSlotSource && !page.isEmpty())
        state.cl_vWritable = cl_vPageSlotSource(page);
}

void _cl_websocket_server::cl_fRefuse(quint64 client, const QString &reason)
{
    QMetaObject::invokeMethod(cl_oIo, [io = cl_oIo, client, reason] { io->cl_fRefuse(client, reason); });
}

void _cl_websocket_server::cl_fDrop(quint64 client)
{
    // Its requests not answered yet go with it; what it sent meanwhile is
    // not looked at.
    cl_fForget(client);
    QMetaObject::invokeMethod(cl_oIo, [io = cl_oIo, client] { io->cl_fDrop(client); });
}

void _cl_websocket_server::cl_fForget(quint64 client)
{
    const int at = cl_oClients.indexOf(client);
    if (at < 0)
        return;
    cl_oClients.removeAt(at);
    // The turn stays with the client that was next.
    if (at < cl_vTurn)
        --cl_vTurn;
    cl_vStates.erase(client);
}

bool _cl_websocket_server::Allowance::cl_fTake(qint64 now, double amount, double perSecond)
{
    if (cl_vLeft < 0 || now < cl_vAt)
        cl_vLeft = perSecond;
    else
        cl_vLeft = qMin(perSecond, cl_vLeft + double(now - cl_vAt) * perSecond / 1000.0);
    cl_vAt = now;
    if (amount > cl_vLeft)
        return false;
    cl_vLeft -= amount;
    return true;
}

bool _cl_websocket_server::cl_fAdmit(quint64 client, ClientState &state, qint64 characters, qint64 arrival)
{
    if (!state.cl_vMessages.cl_fTake(arrival, 1, cl_cMaxRequestsPerSecond)) {
        ++cl_vDrops.tooFast;
        cl_fDrop(client);
        return false;
    }
    if (!state.cl_vCharacters.cl_fTake(arrival, double(characters), double(cl_cMaxCharactersPerSecond))) {
        ++cl_vDrops.tooMuchText;
        cl_fDrop(client);
        return false;
    }
    return true;
}

void _cl_websocket_server::cl_fBinaryMessage(quint64 client, qint64 bytes, qint64 arrival)
{
    // Frames of bytes are not part of the protocol: they are not answered,
    // but they count against the client's bounds.
    const auto state = cl_vStates.find(client);
    if (state != cl_vStates.end())
        cl_fAdmit(client, state->second, bytes, arrival);
}

void _cl_websocket_server::processMessage(quint64 client, const QString &message, qint64 arrival)
{
    const auto found = cl_vStates.find(client);
    if (found == cl_vStates.end())
        return;
    ClientState &state = found->second;
    if (!cl_fAdmit(client, state, message.size(), arrival))
        return;
    // Its requests not answered yet, the one being answered included.
    const qint64 unanswered = state.cl_vWaitingCharacters + message.size() +
                              (state.cl_vAnswering ? state.cl_vAnswering->cl_fRemaining() : 0);
    if (unanswered > cl_cMaxWaitingCharacters) {
        ++cl_vDrops.tooFarAhead;
        cl_fDrop(client);
        return;
    }
    ++cl_vRequestsReceived;
    state.cl_vWaitingCharacters += message.size();
    state.cl_vWaiting.push_back(message);
    if (!cl_oStepTimer->isActive())
        cl_oStepTimer->start();
}

void _cl_websocket_server::cl_fServeStep()
{
    qint64 budget = cl_vStepWork;
    // Each client once at most, the first where the last step stopped: one
    // that spent the step's work is not served first again.
    for (int visited = 0; visited < cl_oClients.size() && budget > 0; ++visited) {
        if (cl_vTurn >= cl_oClients.size())
            cl_vTurn = 0;
        cl_fServe(cl_oClients.at(cl_vTurn), budget);
        ++cl_vTurn;
    }
    cl_vLongestStep = qMax(cl_vLongestStep, cl_vStepWork - budget);
    if (cl_fHasWork())
        cl_oStepTimer->start();
}

void _cl_websocket_server::cl_fServe(quint64 client, qint64 &budget)
{
    ClientState &state = cl_vStates[client];
    _cl_operandDataDeger *const *slotArray = cl_vManager ? cl_vManager->cl_vSlots : nullptr;
    while (budget > 0) {
        if (!state.cl_vAnswering) {
            if (state.cl_vWaiting.empty())
                return;
            if (state.cl_vWaiting.front() == stateWord) {
                // Answered at once, with the link state as it stands now.
                state.cl_vWaitingCharacters -= state.cl_vWaiting.front().size();
                state.cl_vWaiting.pop_front();
                const QString reply = cl_vLinkState == 1 ? stateLive : stateNotLive;
                budget -= stateWord.size() + reply.size();
                QMetaObject::invokeMethod(cl_oIo,
                                          [io = cl_oIo, client, reply] { io->cl_fSend(client, reply); });
                ++cl_vRepliesSent;
                continue;
            }
            if (isWrite(state.cl_vWaiting.front())) {
                // Short and answered at once, in its turn among the reads.
                const QString request = std::move(state.cl_vWaiting.front());
                state.cl_vWaiting.pop_front();
                state.cl_vWaitingCharacters -= request.size();
                budget -= request.size() + writeTaken.size();
                QMetaObject::invokeMethod(cl_oIo, [io = cl_oIo, client, reply = cl_fWrite(state, request)] {
                    io->cl_fSend(client, reply);
                });
                ++cl_vRepliesSent;
                continue;
            }
            state.cl_vAnswering.emplace(state.cl_vWaiting.front());
            state.cl_vWaitingCharacters -= state.cl_vWaiting.front().size();
            state.cl_vWaiting.pop_front();
        }
        // The link state as it stands now: a request answered over several
        // steps gives "?" from the moment the simulator stops.
        if (!state.cl_vAnswering->cl_fStep(slotArray, cl_vLinkState == 1, budget))
            return;
        if (state.cl_vAnswering->cl_fMalformed())
            complainOfMalformed();
        // Joined and sent in the network thread; the request's memory is let
        // go of there too, with the call.
        QMetaObject::invokeMethod(cl_oIo, [io = cl_oIo, client, parts = state.cl_vAnswering->cl_fTakeParts(),
                                           request = state.cl_vAnswering->cl_fTakeRequest()] {
            Q_UNUSED(request)
            io->cl_fSend(client, ValueReply::cl_fJoin(parts));
        });
        state.cl_vAnswering.reset();
        ++cl_vRepliesSent;
    }
}

QString _cl_websocket_server::cl_fWrite(const ClientState &state, const QString &request)
{
    // "wrmem <slot> <value>": the slot a decimal number of the page's own
    // table, the value one piece that the simulation reads for the type.
    // A refusal names its reason, which the page shows where the user wrote.
    const QStringList pieces = request.split(QLatin1Char(' '));
    bool number = false;
    const int slot = pieces.size() == 3 ? pieces.at(1).toInt(&number, 10) : -1;
    QString reason;
    if (!number || pieces.at(2).isEmpty())
        reason = tr("Yazma isteği eksik ya da bozuk.");
    else if (!state.cl_vWritable.contains(slot))
        reason = tr("Bu sayfa bu değeri yazamaz; sayfaları yeniden dışa aktarınız.");
    else if (cl_vLinkState != 1)
        reason = tr("Sayfalar yalnız çevrimdışı simülasyon çalışırken değer yazabilir!");
    else if (!cl_vWriteSink)
        reason = tr("Simülasyon değer almıyor.");
    else if (!cl_vWriteSink(slot, pieces.at(2), &reason) && reason.isEmpty())
        reason = tr("Simülasyon değeri almadı.");
    if (reason.isEmpty()) {
        ++cl_vWritesTaken;
        return writeTaken;
    }
    ++cl_vWritesRefused;
    return writeRefused + QLatin1Char(' ') + reason;
}

bool _cl_websocket_server::cl_fHasWork() const
{
    for (const auto &entry : cl_vStates)
        if (entry.second.cl_vAnswering || !entry.second.cl_vWaiting.empty())
            return true;
    return false;
}

qint64 _cl_websocket_server::cl_fUnansweredCharacters() const
{
    qint64 characters = 0;
    for (const auto &entry : cl_vStates) {
        characters += entry.second.cl_vWaitingCharacters;
        if (entry.second.cl_vAnswering)
            characters += entry.second.cl_vAnswering->cl_fRemaining();
    }
    return characters;
}

void _cl_websocket_server::socketDisconnected(quint64 client, bool tooLarge)
{
    if (!cl_oClients.contains(client))
        return;
    if (tooLarge)
        ++cl_vDrops.tooLarge;
    cl_fForget(client);
}

void _cl_websocket_server::cl_fSlowReader(quint64 client)
{
    if (!cl_oClients.contains(client))
        return;
    ++cl_vDrops.slowReader;
    cl_fForget(client);
}

} // namespace lumera

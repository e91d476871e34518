// The value server of the web pages, spoken to by web-socket clients over
// loopback: the replies of the request table in each link state, the state
// told to a page that asks for it, one reply per text message to the client
// that sent it, writes taken only for the slots of the client's own page
// while the simulator runs and refused in
// every other case, the page key every client must bring and the Origin check at the
// handshake, the bounds on messages, unread replies, requests and request
// text a second, requests left unanswered and clients while a well-behaved
// page is still answered, a client under every bound never dropped, a long
// request answered in short steps while another page's is answered at once,
// the port a second server cannot take, the listening address and the port
// the settings give.
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "tests/support/eventpasses.h"
#include "tests/support/testenvironment.h"
#include "tests/web/rawwebsocket.h"
#include "web/webpagekey.h"
#include "web/websettings.h"
#include "web/websocketserver.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QWebSocket>

#include <atomic>
#include <memory>

using namespace lumera;
using lumera::test::RawWebSocket;

namespace {

// The project's page key in these tests.
const QString kKey = QStringLiteral("0123456789abcdef0123456789abcdef");

QString keyQuery(const QString &key = kKey)
{
    return QStringLiteral("/?t=") + key;
}

// A request of about 1.9 MB (the largest a client may send is 2 MiB) naming
// the slot again and again: 950000 pieces.
QByteArray heavyRequest(int slot)
{
    return "rdmem" + (' ' + QByteArray::number(slot)).repeated(950000);
}

// Turns the event loop until the condition holds or the safety limit has
// passed; whether it holds.
template <typename Condition> bool waitUntil(Condition condition, int limitMs = 10000)
{
    QElapsedTimer limit;
    limit.start();
    while (!condition() && limit.elapsed() < limitMs)
        QTest::qWait(5);
    return condition();
}

// A web-socket client of the value server at a loopback address.
struct Client
{
    explicit Client(const QString &origin = QString())
        : socket(origin), replies(&socket, &QWebSocket::textMessageReceived)
    {}

    // Opens the connection with the path and query (the page key by
    // default); true once the handshake went through and the server kept the
    // connection, false when it closed it instead.
    bool open(quint16 port, const QString &host = QStringLiteral("127.0.0.1"),
              const QString &pathAndQuery = keyQuery())
    {
        QSignalSpy connected(&socket, &QWebSocket::connected);
        QSignalSpy disconnected(&socket, &QWebSocket::disconnected);
        socket.open(QUrl(QStringLiteral("ws://%1:%2").arg(host).arg(port) + pathAndQuery));
        for (int round = 0; round < 100 && connected.isEmpty() && disconnected.isEmpty(); ++round)
            connected.wait(100);
        if (connected.isEmpty() || !disconnected.isEmpty())
            return false;
        // A refused client is closed right after the handshake: a first
        // request tells.
        const int before = replies.size();
        socket.sendTextMessage(QStringLiteral("hello"));
        waitUntil([&] { return replies.size() > before || !disconnected.isEmpty(); });
        return replies.size() > before && disconnected.isEmpty();
    }

    // Sends a text message and waits for the next reply.
    QString ask(const QString &text)
    {
        const int before = replies.size();
        socket.sendTextMessage(text);
        while (replies.size() == before)
            if (!replies.wait(10000))
                return QStringLiteral("<no reply>");
        return replies.at(before).first().toString();
    }

    QWebSocket socket;
    QSignalSpy replies;
};

} // namespace

class TestValueServer : public QObject
{
    Q_OBJECT

    _cl_operandDataDeger *cl_vSlots[cl_vOperandSlotCount];
    _cl_operandManager *cl_oManager = nullptr;
    std::unique_ptr<_cl_websocket_server> cl_oServer;
    // A clock a test moves by hand; read in the server's network thread.
    std::atomic<qint64> cl_vNow{0};

    _cl_operandDataDeger *put(int slot, const QString &name, const QString &value)
    {
        auto *record = new _cl_operandDataDeger;
        record->cl_vName = name;
        record->cl_vDataType = QStringLiteral("Word");
        record->cl_vSlot = quint16(slot);
        record->cl_vLiveValue = value;
        cl_oManager->cl_vSlots[slot] = record;
        return record;
    }

private slots:
    // The cases check what the program writes to its debug output.
    void initTestCase() { lumera::test::showDebugOutput(); }
    void init();
    void cleanup();
    void replies_data();
    void replies();
    void clientsAreAnsweredInTurn();
    void theStateIsToldWhenAsked_data();
    void theStateIsToldWhenAsked();
    void writes_data();
    void writes();
    void origins_data();
    void origins();
    void pageKey_data();
    void pageKey();
    void aServerWithoutKeyLetsNoOneIn();
    void abuseLeavesOtherPagesServed_data();
    void abuseLeavesOtherPagesServed();
    void aClientUnderTheBoundsIsNeverDropped_data();
    void aClientUnderTheBoundsIsNeverDropped();
    void aLongRequestIsAnsweredInSteps();
    void clientsAreBounded();
    void aSecondServerOnThePortStaysSilent();
    void clientsComeAndGo();
    void listeningAddress_data();
    void listeningAddress();
    void port_data();
    void port();
};

void TestValueServer::init()
{
    cl_oManager = new _cl_operandManager(cl_vSlots);
    put(3, QStringLiteral("Seviye"), QStringLiteral("12"));
    put(7, QStringLiteral("Debi"), QStringLiteral("0.5"));
    put(14999, QStringLiteral("Son"), QStringLiteral("?"));
    cl_oServer = std::make_unique<_cl_websocket_server>(cl_oManager, 0);
    cl_oServer->cl_fSetKeySource([] { return kKey; });
    QVERIFY2(cl_oServer->cl_fIsListening(), qPrintable(cl_oServer->cl_fListenError()));
    QVERIFY(cl_oServer->cl_fPort() != 0);
    QCOMPARE(cl_oServer->cl_fLinkState(), quint8(0));
}

void TestValueServer::cleanup()
{
    cl_oServer.reset();
    delete cl_oManager;
    cl_oManager = nullptr;
    QSettings(QStringLiteral("KYB"), QStringLiteral("Suite")).remove(QStringLiteral("web"));
}

void TestValueServer::replies_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("complains"); // a piece that is not a number

    QTest::newRow("simulator") << 1 << "rdmem 3 7"
                               << "RdMemRp 12 0.5 " << false;
    QTest::newRow("controller link") << 2 << "rdmem 3 7"
                                     << "RdMemRp ? ? " << false;
    QTest::newRow("no link") << 0 << "rdmem 3 7"
                             << "RdMemRp ? ? " << false;
    QTest::newRow("unknown state") << 3 << "rdmem 3 7"
                                   << "RdMemRp ? ? " << false;
    QTest::newRow("bad slots, simulator") << 1 << "rdmem 3 99999 -1 x 7"
                                          << "RdMemRp 12 0.5 " << true;
    QTest::newRow("bad slots, controller") << 2 << "rdmem 3 99999 -1 x 7"
                                           << "RdMemRp ? ? " << true;
    QTest::newRow("out of range only") << 1 << "rdmem 3 99999 -1 7"
                                       << "RdMemRp 12 0.5 " << false;
    QTest::newRow("last slot") << 1 << "rdmem 3 15000 14999"
                               << "RdMemRp 12 ? " << false;
    QTest::newRow("number too large") << 1 << "rdmem 99999999999 3"
                                      << "RdMemRp 12 " << true;
    QTest::newRow("two blanks") << 1 << "rdmem  3"
                                << "RdMemRp 12 " << true;
    QTest::newRow("trailing blank") << 1 << "rdmem 3 7 "
                                    << "RdMemRp 12 0.5 " << true;
    QTest::newRow("empty slot skipped") << 1 << "rdmem 5 7"
                                        << "RdMemRp 0.5 " << false;
    QTest::newRow("order and repeats") << 1 << "rdmem 7 3 7"
                                       << "RdMemRp 0.5 12 0.5 " << false;
    QTest::newRow("bare") << 1 << "rdmem"
                          << "RdMemRp " << false;
    QTest::newRow("empty") << 1 << ""
                           << "RdMemRp " << false;
    QTest::newRow("other word") << 1 << "info 3"
                                << "RdMemRp " << false;
    QTest::newRow("capitals") << 1 << "RDMEM 3"
                              << "RdMemRp " << false;
    QTest::newRow("leading blank") << 1 << " rdmem 3"
                                   << "RdMemRp " << false;
    QTest::newRow("word glued on") << 1 << "rdmem3 7"
                                   << "RdMemRp " << false;
    QTest::newRow("hex is no number") << 1 << "rdmem 0x3 7"
                                      << "RdMemRp 0.5 " << true;
    QTest::newRow("write") << 1 << "wrmem 3 55"
                           << "RdMemRp " << false;
}

void TestValueServer::replies()
{
    QFETCH(int, state);
    QFETCH(QString, request);
    QFETCH(QString, reply);
    QFETCH(bool, complains);
    cl_oServer->cl_fSetLinkActive(quint8(state));
    if (complains)
        QTest::ignoreMessage(QtDebugMsg, "iç hata websocket kyb protokol hatası!");
    QCOMPARE(cl_oServer->cl_fReadMemReply(request), reply);
}

void TestValueServer::clientsAreAnsweredInTurn()
{
    Client first;
    Client second;
    QVERIFY(first.open(cl_oServer->cl_fPort()));
    QVERIFY(second.open(cl_oServer->cl_fPort()));
    QCOMPARE(cl_oServer->cl_fClientCount(), 2);

    cl_oServer->cl_fSetLinkActive(1);
    QTest::ignoreMessage(QtDebugMsg, "iç hata websocket kyb protokol hatası!");
    QCOMPARE(first.ask(QStringLiteral("rdmem 3 99999 -1 x 7")), QStringLiteral("RdMemRp 12 0.5 "));
    cl_oServer->cl_fSetLinkActive(2);
    QTest::ignoreMessage(QtDebugMsg, "iç hata websocket kyb protokol hatası!");
    QCOMPARE(first.ask(QStringLiteral("rdmem 3 99999 -1 x 7")), QStringLiteral("RdMemRp ? ? "));

    // A frame of bytes gets no reply; the text sent after it gets the next one.
    cl_oServer->cl_fSetLinkActive(1);
    second.socket.sendBinaryMessage(QByteArray("rdmem 3"));
    QCOMPARE(second.ask(QStringLiteral("rdmem 7")), QStringLiteral("RdMemRp 0.5 "));
    // The value texts are read when the request comes.
    cl_oManager->cl_vSlots[7]->cl_vLiveValue = QStringLiteral("0.75");
    QCOMPARE(second.ask(QStringLiteral("rdmem 7 3")), QStringLiteral("RdMemRp 0.75 12 "));

    // Each reply went to its sender only, and every message got exactly one:
    // a last request on each connection finds nothing else before its reply.
    QCOMPARE(first.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
    QCOMPARE(second.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
    // (Each client's first reply answered the probe of open().)
    QCOMPARE(first.replies.size(), 4);
    QCOMPARE(second.replies.size(), 4);
}

void TestValueServer::theStateIsToldWhenAsked_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");

    QTest::newRow("simulator") << 1 << "info"
                               << "InfoRp 1";
    QTest::newRow("no link") << 0 << "info"
                             << "InfoRp 0";
    QTest::newRow("controller link") << 2 << "info"
                                     << "InfoRp 0";
    QTest::newRow("unknown state") << 3 << "info"
                                   << "InfoRp 0";
    // Only the bare word asks; anything else stays a request of no reading.
    QTest::newRow("with more") << 1 << "info 3"
                               << "RdMemRp ";
    QTest::newRow("capitals") << 1 << "INFO"
                              << "RdMemRp ";
    QTest::newRow("trailing blank") << 1 << "info "
                                    << "RdMemRp ";
}

// A page that reads nothing of a device (a configuration page's device card)
// asks the server whether it has live values, as the page's reads would tell.
void TestValueServer::theStateIsToldWhenAsked()
{
    QFETCH(int, state);
    QFETCH(QString, request);
    QFETCH(QString, reply);
    Client page(QStringLiteral("null"));
    QVERIFY(page.open(cl_oServer->cl_fPort()));
    cl_oServer->cl_fSetLinkActive(quint8(state));
    QCOMPARE(page.ask(request), reply);
    // The answer follows the state as it stands when asked.
    cl_oServer->cl_fSetLinkActive(state == 1 ? 0 : 1);
    if (request == QLatin1String("info"))
        QCOMPARE(page.ask(request), state == 1 ? QStringLiteral("InfoRp 0") : QStringLiteral("InfoRp 1"));
    // A read after it is answered as ever.
    cl_oServer->cl_fSetLinkActive(1);
    QCOMPARE(page.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
}

void TestValueServer::writes_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer"); // a refusal says why

    const QString taken = QStringLiteral("WrMemRp ok");
    const QString notInTable =
        QStringLiteral("WrMemRp no Bu sayfa bu değeri yazamaz; sayfaları yeniden dışa aktarınız.");
    const QString noSimulation =
        QStringLiteral("WrMemRp no Sayfalar yalnız çevrimdışı simülasyon çalışırken değer yazabilir!");
    const QString malformed = QStringLiteral("WrMemRp no Yazma isteği eksik ya da bozuk.");
    QTest::newRow("own table") << 1 << "Ana"
                               << "wrmem 3 55" << taken;
    QTest::newRow("another page's slot") << 1 << "Ana"
                                         << "wrmem 7 55" << notInTable;
    QTest::newRow("the other page's own") << 1 << "Diger"
                                          << "wrmem 7 55" << taken;
    QTest::newRow("no page named") << 1 << ""
                                   << "wrmem 3 55" << notInTable;
    QTest::newRow("page without table") << 1 << "Yok"
                                        << "wrmem 3 55" << notInTable;
    QTest::newRow("no link") << 0 << "Ana"
                             << "wrmem 3 55" << noSimulation;
    QTest::newRow("controller link") << 2 << "Ana"
                                     << "wrmem 3 55" << noSimulation;
    QTest::newRow("simulation refuses the value")
        << 1 << "Ana"
        << "wrmem 3 abc" << QStringLiteral("WrMemRp no Girilen değer numerik değil!");
    QTest::newRow("no value") << 1 << "Ana"
                              << "wrmem 3" << malformed;
    QTest::newRow("empty value") << 1 << "Ana"
                                 << "wrmem 3 " << malformed;
    QTest::newRow("two values") << 1 << "Ana"
                                << "wrmem 3 5 6" << malformed;
    QTest::newRow("slot no number") << 1 << "Ana"
                                    << "wrmem x 55" << malformed;
    QTest::newRow("two blanks") << 1 << "Ana"
                                << "wrmem  3 55" << malformed;
    QTest::newRow("bare") << 1 << "Ana"
                          << "wrmem" << malformed;
}

void TestValueServer::writes()
{
    QFETCH(int, state);
    QFETCH(QString, page);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    const bool taken = answer == QLatin1String("WrMemRp ok");
    // Each page's table, as the last export left them; the simulation takes
    // numbers only.
    QStringList asked;
    cl_oServer->cl_fSetPageSlotSource([&asked](const QString &name) {
        asked << name;
        return name == QLatin1String("Ana")     ? QSet<int>{3}
               : name == QLatin1String("Diger") ? QSet<int>{7}
                                                : QSet<int>{};
    });
    QList<QPair<int, QString>> handed;
    cl_oServer->cl_fSetWriteSink([this, &handed](int slot, const QString &value, QString *reason) {
        bool number = false;
        value.toInt(&number);
        if (!number) {
            *reason = QStringLiteral("Girilen değer numerik değil!");
            return false;
        }
        handed.append(qMakePair(slot, value));
        // Asked of the simulation, as the editor asks it: carried out at its next turn.
        cl_oManager->cl_vSlots[slot]->cl_vWriteValue = value;
        cl_oManager->cl_vSlots[slot]->cl_vWriteRequest = true;
        return true;
    });
    Client client(QStringLiteral("null"));
    QVERIFY(client.open(cl_oServer->cl_fPort(), QStringLiteral("127.0.0.1"),
                        keyQuery() + (page.isEmpty() ? QString() : QStringLiteral("&p=") + page)));
    QCOMPARE(asked, page.isEmpty() ? QStringList() : QStringList{page});
    cl_oServer->cl_fSetLinkActive(quint8(state));

    QCOMPARE(client.ask(request), answer);
    const QString slot = request.section(QLatin1Char(' '), 1, 1);
    QList<QPair<int, QString>> expected;
    if (taken)
        expected.append(qMakePair(slot.toInt(), QStringLiteral("55")));
    QCOMPARE(handed, expected);
    QCOMPARE(cl_oServer->cl_fWritesTaken(), taken ? 1 : 0);
    QCOMPARE(cl_oServer->cl_fWritesRefused(), taken ? 0 : 1);
    // The reads go on in their turn; until the simulation's turn has carried
    // the write out they give the value written, not the one it replaces.
    const bool written = taken && slot == QLatin1String("3");
    QCOMPARE(client.ask(QStringLiteral("rdmem 3")), state != 1 ? QStringLiteral("RdMemRp ? ")
                                                    : written  ? QStringLiteral("RdMemRp 55 ")
                                                               : QStringLiteral("RdMemRp 12 "));
    // Carried out, the value in force is what the simulation then holds,
    // whatever its program made of the value.
    cl_oManager->cl_vSlots[3]->cl_vWriteRequest = false;
    cl_oManager->cl_vSlots[3]->cl_vLiveValue = QStringLiteral("54");
    QCOMPARE(client.ask(QStringLiteral("rdmem 3")),
             state == 1 ? QStringLiteral("RdMemRp 54 ") : QStringLiteral("RdMemRp ? "));
    cl_oServer->cl_fSetPageSlotSource(nullptr);
    cl_oServer->cl_fSetWriteSink(nullptr);
}

void TestValueServer::origins_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("no origin") << QString() << true;
    QTest::newRow("file page") << "null" << true;
    QTest::newRow("file address") << "file://" << true;
    QTest::newRow("localhost") << "http://localhost" << true;
    QTest::newRow("localhost with port") << "http://localhost:8080" << true;
    QTest::newRow("LOCALHOST") << "HTTP://LOCALHOST:8080" << true;
    QTest::newRow("loopback") << "http://127.0.0.1:5500" << true;
    QTest::newRow("other loopback") << "https://127.0.0.9" << true;
    QTest::newRow("loopback v6") << "http://[::1]:3000" << true;
    QTest::newRow("foreign site") << "https://example.com" << false;
    QTest::newRow("localhost as a prefix") << "http://localhost.example.com" << false;
    QTest::newRow("loopback as a prefix") << "http://127.0.0.1.example.com" << false;
    QTest::newRow("network address") << "http://192.168.1.5" << false;
    QTest::newRow("any address") << "http://0.0.0.0" << false;
    QTest::newRow("other scheme") << "chrome-extension://abcdef" << false;
    QTest::newRow("user part") << "http://evil@localhost" << false;
    QTest::newRow("no host") << "http://" << false;
    QTest::newRow("garbage") << "::::" << false;
}

void TestValueServer::origins()
{
    QFETCH(QString, origin);
    QFETCH(bool, allowed);
    QCOMPARE(_cl_websocket_server::cl_fOriginAllowed(origin), allowed);

    // At the handshake: a refused page never gets a connection.
    Client page(origin);
    QCOMPARE(page.open(cl_oServer->cl_fPort()), allowed);
    QCOMPARE(cl_oServer->cl_fClientCount(), allowed ? 1 : 0);
    if (allowed) {
        cl_oServer->cl_fSetLinkActive(1);
        QCOMPARE(page.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
    }
}

void TestValueServer::pageKey_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("pathAndQuery");
    QTest::addColumn<bool>("admitted");

    const QString key = kKey;
    QTest::newRow("file page with the key") << "null" << keyQuery() << true;
    QTest::newRow("file address with the key") << "file://" << keyQuery() << true;
    QTest::newRow("no origin with the key") << QString() << keyQuery() << true;
    QTest::newRow("localhost page with the key") << "http://localhost:8080" << keyQuery() << true;
    QTest::newRow("key among other items") << "null" << "/?a=1&t=" + key + "&b=2" << true;
    QTest::newRow("file page without a query") << "null"
                                               << "/" << false;
    QTest::newRow("sandboxed frame without the key") << "null"
                                                     << "/?x=1" << false;
    QTest::newRow("no origin without the key") << QString() << "/" << false;
    QTest::newRow("localhost page without the key") << "http://localhost:8080"
                                                    << "/" << false;
    QTest::newRow("another key") << "null" << keyQuery(QStringLiteral("fedcba9876543210fedcba9876543210"))
                                 << false;
    QTest::newRow("key in capitals") << "null" << keyQuery(key.toUpper()) << false;
    QTest::newRow("key cut short") << "null" << keyQuery(key.left(31)) << false;
    QTest::newRow("key with more after it") << "null" << keyQuery(key + QLatin1Char('0')) << false;
    QTest::newRow("empty key") << "null" << keyQuery(QString()) << false;
    QTest::newRow("key under another name") << "null" << "/?token=" + key << false;
    QTest::newRow("key in the path") << "null" << "/" + key << false;
    QTest::newRow("foreign site with the key") << "https://example.com" << keyQuery() << false;
}

// Origin "null" comes from a page opened from disk and from a sandboxed frame
// or data: page of any web site alike: only the project's page key tells
// them apart.
void TestValueServer::pageKey()
{
    QFETCH(QString, origin);
    QFETCH(QString, pathAndQuery);
    QFETCH(bool, admitted);
    Client page(origin);
    QCOMPARE(page.open(cl_oServer->cl_fPort(), QStringLiteral("127.0.0.1"), pathAndQuery), admitted);
    QCOMPARE(cl_oServer->cl_fClientCount(), admitted ? 1 : 0);
    if (admitted) {
        cl_oServer->cl_fSetLinkActive(1);
        QCOMPARE(page.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
    } else {
        // Refused after the handshake, before any request was answered: the
        // probe got no reply.
        QCOMPARE(page.replies.size(), 0);
        const bool originRefused = !_cl_websocket_server::cl_fOriginAllowed(origin);
        QCOMPARE(cl_oServer->cl_fDropCounts().noKey, originRefused ? 0 : 1);
    }
}

void TestValueServer::aServerWithoutKeyLetsNoOneIn()
{
    // A project that has no key yet (never exported) has no page to let in.
    for (const QString &given : {kKey, QString()}) {
        _cl_websocket_server server(cl_oManager, 0);
        server.cl_fSetKeySource([] { return QString(); });
        Client page(QStringLiteral("null"));
        QVERIFY(!page.open(server.cl_fPort(), QStringLiteral("127.0.0.1"), keyQuery(given)));
        QCOMPARE(server.cl_fDropCounts().noKey, 1);
    }
    _cl_websocket_server unset(cl_oManager, 0);
    Client page(QStringLiteral("null"));
    QVERIFY(!page.open(unset.cl_fPort(), QStringLiteral("127.0.0.1"), keyQuery(QString())));
}

void TestValueServer::abuseLeavesOtherPagesServed_data()
{
    QTest::addColumn<QString>("abuse");
    QTest::newRow("frame announcing 600 MB, left unfinished") << "huge frame";
    QTest::newRow("message of small frames past the bound") << "long message";
    QTest::newRow("client that never reads its replies") << "never reads";
    QTest::newRow("flood of requests within one second") << "flood";
    QTest::newRow("heavy requests within one second") << "heavy";
    QTest::newRow("requests sent without waiting for their answers") << "ahead";
}

// The server runs in the editor's GUI thread: one client that abuses it is
// dropped by the bound it breaks, and a page beside it is still answered.
void TestValueServer::abuseLeavesOtherPagesServed()
{
    QFETCH(QString, abuse);
    using Drops = _cl_websocket_server::DropCounts;
    // Time stands still: every request falls into the same second.
    cl_oServer->cl_fSetClock([] { return qint64(5000); });
    cl_oServer->cl_fSetLinkActive(1);
    Client page(QStringLiteral("null"));
    QVERIFY(page.open(cl_oServer->cl_fPort()));
    RawWebSocket abuser;
    QVERIFY(abuser.open(cl_oServer->cl_fPort(), keyQuery()));
    QTRY_COMPARE_WITH_TIMEOUT(cl_oServer->cl_fClientCount(), 2, 20000);
    const quint64 bound = _cl_websocket_server::cl_cMaxMessageBytes;

    if (abuse == QLatin1String("huge frame")) {
        // The header says 600 MB; 64 KB of it come. The server does not wait
        // for the rest.
        QVERIFY(abuser.send(RawWebSocket::frame(1, QByteArray(65536, '7'), true, 600LL * 1024 * 1024)));
        QVERIFY(abuser.waitClosed());
        QTRY_COMPARE_WITH_TIMEOUT(cl_oServer->cl_fDropCounts().tooLarge, 1, 20000);
        QCOMPARE(page.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
    } else if (abuse == QLatin1String("long message")) {
        // Half the bound of an unfinished message: still a client, and the
        // page beside it is answered.
        const QByteArray piece(64 * 1024, '7');
        QVERIFY(abuser.send(RawWebSocket::frame(1, "rdmem " + piece, false)));
        for (quint64 sent = piece.size(); sent < bound / 2; sent += piece.size())
            QVERIFY(abuser.send(RawWebSocket::frame(0, piece, false)));
        QCOMPARE(page.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
        QCOMPARE(cl_oServer->cl_fClientCount(), 2);
        // Past the bound the message is refused and the client goes.
        for (quint64 sent = bound / 2; sent <= bound + piece.size() && !abuser.closed(); sent += piece.size()) {
            abuser.send(RawWebSocket::frame(0, piece, false));
            abuser.poll();
        }
        QVERIFY(abuser.waitClosed());
        QTRY_COMPARE_WITH_TIMEOUT(cl_oServer->cl_fDropCounts().tooLarge, 1, 20000);
    } else if (abuse == QLatin1String("never reads")) {
        // Replies of 1 MB each: slot 3 holds a long text, asked 64 times.
        cl_oManager->cl_vSlots[3]->cl_vLiveValue = QString(16 * 1024, QLatin1Char('9'));
        const qint64 reply = 8 + 64 * (16 * 1024 + 1);
        const QByteArray request = "rdmem" + QByteArray(" 3").repeated(64);
        QVERIFY(abuser.send(RawWebSocket::frame(1, request)));
        QTRY_VERIFY_WITH_TIMEOUT(cl_oServer->cl_fPeakBacklog() >= reply, 20000);
        // The page beside it is answered while the replies pile up.
        QVERIFY(page.ask(QStringLiteral("rdmem 7")) == QStringLiteral("RdMemRp 0.5 "));
        QCOMPARE(cl_oServer->cl_fClientCount(), 2);
        // More requests, never read: the client is dropped once its unread
        // replies pass the bound, and no more than one reply lay on top.
        for (int i = 0; i < 64 && cl_oServer->cl_fClientCount() == 2; ++i) {
            if (!abuser.send(RawWebSocket::frame(1, request)))
                break;
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE_WITH_TIMEOUT(cl_oServer->cl_fDropCounts().slowReader, 1, 20000);
        QVERIFY2(cl_oServer->cl_fPeakBacklog() <= _cl_websocket_server::cl_cMaxBacklogBytes + reply,
                 qPrintable(QString::number(cl_oServer->cl_fPeakBacklog())));
        QCOMPARE(page.ask(QStringLiteral("rdmem 7")), QStringLiteral("RdMemRp 0.5 "));
    } else if (abuse == QLatin1String("flood")) {
        // Up to the bound the requests are answered and the page beside is
        // too; one more within the same second drops the client.
        const int allowed = _cl_websocket_server::cl_cMaxRequestsPerSecond;
        QByteArray requests;
        for (int i = 0; i < allowed - 1; ++i)
            requests += RawWebSocket::frame(1, "rdmem 7");
        QVERIFY(abuser.send(requests));
        QVERIFY(abuser.waitTextFrames(allowed - 1));
        QCOMPARE(page.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
        QVERIFY(abuser.send(RawWebSocket::frame(1, "rdmem 7") + RawWebSocket::frame(2, "rdmem 7") +
                            RawWebSocket::frame(1, "rdmem 7").repeated(100)));
        QVERIFY(abuser.waitClosed());
        QCOMPARE(cl_oServer->cl_fDropCounts().tooFast, 1);
        // None past the bound was answered (the reply to the one at the
        // bound may have gone down with the connection).
        QVERIFY(abuser.textFrames() <= allowed);
    } else if (abuse == QLatin1String("heavy")) {
        // Few requests, but each names close to a million slots (an empty
        // one: the replies stay short), the next sent when the last is
        // answered. As much text as a second allows is answered; the request
        // past it within the same second drops the client unanswered.
        const QByteArray request = heavyRequest(5);
        const int allowed = int(_cl_websocket_server::cl_cMaxCharactersPerSecond / request.size());
        QVERIFY(allowed >= 1 && allowed < _cl_websocket_server::cl_cMaxRequestsPerSecond);
        for (int i = 1; i <= allowed; ++i) {
            QVERIFY(abuser.send(RawWebSocket::frame(1, request)));
            QVERIFY(abuser.waitTextFrames(i));
        }
        QCOMPARE(page.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
        QVERIFY(abuser.send(RawWebSocket::frame(1, request)));
        QVERIFY(abuser.waitClosed());
        QCOMPARE(cl_oServer->cl_fDropCounts().tooMuchText, 1);
        QCOMPARE(abuser.textFrames(), allowed);
    } else if (abuse == QLatin1String("ahead")) {
        // Long requests sent one after another without waiting for their
        // answers (answered slowly here, so that none is done before the
        // next comes): the client is dropped once the text it has waiting
        // passes the bound, well under the text a second allows.
        cl_oServer->cl_fSetStepWork(1);
        const QByteArray request = heavyRequest(5);
        const qint64 most = _cl_websocket_server::cl_cMaxWaitingCharacters;
        QVERIFY(3 * request.size() > most &&
                3 * request.size() < _cl_websocket_server::cl_cMaxCharactersPerSecond);
        QVERIFY(abuser.send(RawWebSocket::frame(1, request).repeated(3)));
        QVERIFY(abuser.waitClosed());
        QCOMPARE(cl_oServer->cl_fDropCounts().tooFarAhead, 1);
        QCOMPARE(abuser.textFrames(), 0);
        QCOMPARE(cl_oServer->cl_fUnansweredCharacters(), 0);
        cl_oServer->cl_fSetStepWork(_cl_websocket_server::cl_cStepWork);
    }
    QTRY_COMPARE_WITH_TIMEOUT(cl_oServer->cl_fClientCount(), 1, 20000);
    QCOMPARE(page.ask(QStringLiteral("rdmem 7 3")).left(12), QStringLiteral("RdMemRp 0.5 "));
    // Only the bound the abuse broke was counted.
    const Drops drops = cl_oServer->cl_fDropCounts();
    QCOMPARE(drops.tooLarge + drops.slowReader + drops.tooFast + drops.tooMuchText + drops.tooFarAhead +
                 drops.tooMany + drops.noKey,
             1);
}

void TestValueServer::aClientUnderTheBoundsIsNeverDropped_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("perSecond"); // requests sent in each second of the clock
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("oneByOne");   // the next request only when the last is answered
    QTest::addColumn<bool>("answerLate"); // answered only after the clock has gone on
    const int requests = _cl_websocket_server::cl_cMaxRequestsPerSecond;
    const QByteArray heavy = heavyRequest(5);
    const int heavyAllowed = int(_cl_websocket_server::cl_cMaxCharactersPerSecond / heavy.size());

    QTest::newRow("as many requests as a second allows")
        << QByteArray("rdmem 3") << requests << 3 << false << false;
    QTest::newRow("as much request text as a second allows") << heavy << heavyAllowed << 2 << true << false;
    // What counts is when a request came, not when the server came to it:
    // a second's requests still waiting when the next second's come are
    // not counted again.
    QTest::newRow("requests answered after the second they came in")
        << QByteArray("rdmem 3") << requests << 2 << false << true;
}

// A page polls without end: spread over the seconds of the clock that stamps
// the requests as they come, as much as the bounds allow in each second is
// all answered and the client is never dropped.
void TestValueServer::aClientUnderTheBoundsIsNeverDropped()
{
    QFETCH(QByteArray, request);
    QFETCH(int, perSecond);
    QFETCH(int, seconds);
    QFETCH(bool, oneByOne);
    QFETCH(bool, answerLate);
    std::atomic<qint64> &now = cl_vNow;
    now = 0;
    cl_oServer->cl_fSetClock([&now] { return now.load(); });
    cl_oServer->cl_fSetLinkActive(1);
    if (answerLate)
        cl_oServer->cl_fSetStepWork(1);
    RawWebSocket page;
    QVERIFY(page.open(cl_oServer->cl_fPort(), keyQuery()));
    const QByteArray frame = RawWebSocket::frame(1, request);
    for (int second = 0; second < seconds; ++second) {
        const int sent = second * perSecond;
        if (oneByOne) {
            for (int i = 1; i <= perSecond; ++i) {
                QVERIFY(page.send(frame));
                QVERIFY(page.waitTextFrames(sent + i));
            }
        } else {
            QVERIFY(page.send(frame.repeated(perSecond)));
        }
        if (answerLate) {
            // All of this second's requests came, while the server had time
            // for a few steps only (one each pass of the event loop, the
            // network thread given time to pass them all on in between);
            // most wait for their answer.
            QElapsedTimer limit;
            limit.start();
            while (cl_oServer->cl_fRequestsReceived() < sent + perSecond && limit.elapsed() < 20000) {
                QThread::msleep(10);
                QCoreApplication::processEvents();
            }
            QCOMPARE(cl_oServer->cl_fRequestsReceived(), qint64(sent + perSecond));
            QVERIFY(cl_oServer->cl_fRepliesSent() < sent + perSecond / 2);
        } else {
            QVERIFY(page.waitTextFrames(sent + perSecond));
        }
        now += 1000;
    }
    cl_oServer->cl_fSetStepWork(_cl_websocket_server::cl_cStepWork);
    QVERIFY(page.waitTextFrames(seconds * perSecond, 60000));
    QCOMPARE(page.textFrames(), seconds * perSecond);
    QCOMPARE(cl_oServer->cl_fClientCount(), 1);
    const _cl_websocket_server::DropCounts drops = cl_oServer->cl_fDropCounts();
    QCOMPARE(drops.tooFast, 0);
    QCOMPARE(drops.tooMuchText, 0);
    QCOMPARE(drops.tooFarAhead, 0);
}

// A request naming close to a million slots is answered over many short
// steps of the event loop, the clients in turn: a page that asks while it is
// being answered gets its reply first, and no step does more than its share
// of work (a piece and its value are never split, so a step may end a
// little past it).
void TestValueServer::aLongRequestIsAnsweredInSteps()
{
    cl_oServer->cl_fSetLinkActive(1);
    Client busy;
    Client page;
    QVERIFY(busy.open(cl_oServer->cl_fPort()));
    QVERIFY(page.open(cl_oServer->cl_fPort()));
    const qint64 stepsBefore = cl_oServer->cl_fLongestStep();
    QVERIFY(stepsBefore < _cl_websocket_server::cl_cStepWork);

    const QString request = QString::fromLatin1(heavyRequest(3));
    const int busyBefore = busy.replies.size();
    busy.socket.sendTextMessage(request);
    // Until the server has it: a pass of the event loop at a time.
    lumera::test::passEventsUntil([&] { return cl_oServer->cl_fUnansweredCharacters() > 0; });
    QVERIFY(cl_oServer->cl_fUnansweredCharacters() > 0);
    QCOMPARE(page.ask(QStringLiteral("rdmem 7")), QStringLiteral("RdMemRp 0.5 "));
    QCOMPARE(busy.replies.size(), busyBefore);
    QVERIFY(cl_oServer->cl_fUnansweredCharacters() > 0);

    QTRY_COMPARE_WITH_TIMEOUT(busy.replies.size(), busyBefore + 1, 20000);
    const QString reply = busy.replies.at(busyBefore).first().toString();
    QCOMPARE(reply.size(), 8 + 950000 * 3);
    QVERIFY(reply.startsWith(QLatin1String("RdMemRp 12 12 ")) && reply.endsWith(QLatin1String(" 12 ")));
    QCOMPARE(reply.count(QLatin1String("12 ")), 950000);
    // Each piece "3" with its blank and its value "12" with its blank.
    QVERIFY2(cl_oServer->cl_fLongestStep() <= _cl_websocket_server::cl_cStepWork + 5,
             qPrintable(QString::number(cl_oServer->cl_fLongestStep())));
    QCOMPARE(cl_oServer->cl_fUnansweredCharacters(), 0);
}

void TestValueServer::clientsAreBounded()
{
    const int most = _cl_websocket_server::cl_cMaxClients;
    std::vector<std::unique_ptr<Client>> pages;
    for (int i = 0; i < most; ++i) {
        pages.push_back(std::make_unique<Client>(QStringLiteral("null")));
        QVERIFY(pages.back()->open(cl_oServer->cl_fPort()));
    }
    QCOMPARE(cl_oServer->cl_fClientCount(), most);
    Client oneMore(QStringLiteral("null"));
    QVERIFY(!oneMore.open(cl_oServer->cl_fPort()));
    QCOMPARE(cl_oServer->cl_fDropCounts().tooMany, 1);
    QCOMPARE(cl_oServer->cl_fClientCount(), most);
    cl_oServer->cl_fSetLinkActive(1);
    QCOMPARE(pages.front()->ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
    // When one goes, the next is let in.
    pages.back()->socket.close();
    QTRY_COMPARE_WITH_TIMEOUT(cl_oServer->cl_fClientCount(), most - 1, 20000);
    Client next(QStringLiteral("null"));
    QVERIFY(next.open(cl_oServer->cl_fPort()));
    QCOMPARE(next.ask(QStringLiteral("rdmem 7")), QStringLiteral("RdMemRp 0.5 "));
}

void TestValueServer::aSecondServerOnThePortStaysSilent()
{
    // Another project's editor comes second to the same port; its slot 3
    // holds another value.
    _cl_operandDataDeger *otherSlots[cl_vOperandSlotCount];
    _cl_operandManager other(otherSlots);
    auto *foreign = new _cl_operandDataDeger;
    foreign->cl_vSlot = 3;
    foreign->cl_vLiveValue = QStringLiteral("99");
    other.cl_vSlots[3] = foreign;
    _cl_websocket_server second(&other, cl_oServer->cl_fPort());
    QVERIFY(!second.cl_fIsListening());
    QCOMPARE(second.cl_fPort(), quint16(0));
    QVERIFY(!second.cl_fListenError().isEmpty());
    second.cl_fSetLinkActive(1);

    // The first one serves its own project.
    cl_oServer->cl_fSetLinkActive(1);
    Client page;
    QVERIFY(page.open(cl_oServer->cl_fPort()));
    QCOMPARE(page.ask(QStringLiteral("rdmem 3")), QStringLiteral("RdMemRp 12 "));
    QCOMPARE(cl_oServer->cl_fClientCount(), 1);
    QCOMPARE(second.cl_fClientCount(), 0);
}

void TestValueServer::clientsComeAndGo()
{
    Client page;
    QVERIFY(page.open(cl_oServer->cl_fPort()));
    QCOMPARE(cl_oServer->cl_fClientCount(), 1);
    page.socket.close();
    QTRY_COMPARE(cl_oServer->cl_fClientCount(), 0);

    // A server that goes closes the connections it still has.
    Client last;
    QVERIFY(last.open(cl_oServer->cl_fPort()));
    QSignalSpy closed(&last.socket, &QWebSocket::disconnected);
    cl_oServer.reset();
    QVERIFY(closed.wait(10000));
}

void TestValueServer::listeningAddress_data()
{
    QTest::addColumn<bool>("allAddresses");
    QTest::newRow("loopback address only") << false;
    QTest::newRow("every address") << true;
}

void TestValueServer::listeningAddress()
{
    QFETCH(bool, allAddresses);
    WebSettings::cl_fSetValueServerAllAddresses(allAddresses);
    _cl_websocket_server server(cl_oManager, 0);
    server.cl_fSetKeySource([] { return kKey; });
    QVERIFY(server.cl_fIsListening());
    // 127.0.0.2 is another address of this computer (the test's network has
    // no other): only a server on every address answers there.
    Client viaLoopback;
    QVERIFY(viaLoopback.open(server.cl_fPort()));
    Client viaOtherAddress;
    QCOMPARE(viaOtherAddress.open(server.cl_fPort(), QStringLiteral("127.0.0.2")), allAddresses);
}

void TestValueServer::port_data()
{
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("port");

    QTest::newRow("default") << QByteArray() << QVariant() << 1234;
    QTest::newRow("setting") << QByteArray() << QVariant(2345) << 2345;
    QTest::newRow("environment") << QByteArray("4321") << QVariant() << 4321;
    QTest::newRow("environment first") << QByteArray("4321") << QVariant(2345) << 4321;
    QTest::newRow("any free port") << QByteArray("0") << QVariant(2345) << 0;
    QTest::newRow("bad environment") << QByteArray("12ab") << QVariant(2345) << 2345;
    QTest::newRow("environment too large") << QByteArray("70000") << QVariant() << 1234;
    QTest::newRow("bad setting") << QByteArray() << QVariant(QStringLiteral("port")) << 1234;
    QTest::newRow("negative setting") << QByteArray() << QVariant(-5) << 1234;
}

void TestValueServer::port()
{
    QFETCH(QByteArray, environment);
    QFETCH(QVariant, setting);
    QFETCH(int, port);
    const QByteArray saved = qgetenv("LUMERA_WS_PORT");
    if (environment.isNull())
        qunsetenv("LUMERA_WS_PORT");
    else
        qputenv("LUMERA_WS_PORT", environment);
    if (setting.isValid())
        QSettings(QStringLiteral("KYB"), QStringLiteral("Suite"))
            .setValue(QStringLiteral("web/valueServerPort"), setting);
    const quint16 got = WebSettings::cl_fValueServerPort();
    qputenv("LUMERA_WS_PORT", saved);
    QCOMPARE(int(got), port);
}

LUMERA_TEST_MAIN(TestValueServer)
#include "tst_valueserver.moc"

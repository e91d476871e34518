// What a web page sends the value server: the first byte chooses the link
// state (its low two bits), whether the rest is a request or the Origin
// header of a handshake (bit 2), and the work of each step the server answers
// the request in (its high five bits). A reply must always begin with
// "RdMemRp ", name no more values than the request has pieces, and hold
// nothing but "? " items (no value) outside the PC simulator's state; the
// same request must give as many values in every state; the reply made in
// steps must equal the one made at once, and both the one the protocol's
// reading of the pieces (split at every blank, each read as QString reads a
// decimal number) gives. A let-in origin of a web address names this computer.
#include "core/operanddatadeger.h"
#include "core/operandmanager.h"
#include "fuzz/fuzzsupport.h"
#include "web/valuereply.h"
#include "web/websocketserver.h"

#include <QLoggingCategory>
#include <QUrl>
#include <QVector>

#include <cstdlib>

using namespace lumera;

namespace {

QVector<_cl_operandDataDeger *> slotArray(cl_vOperandSlotCount, nullptr);
_cl_operandManager *manager = nullptr;
_cl_websocket_server *server = nullptr;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Slots in use with value texts of several shapes, the first and the last slot
// among them; a value text holds no blank, as the link writes none.
void fillSlots()
{
    const QList<QPair<int, QString>> used = {{0, "1"},        {3, "12"},   {7, "0.5"},      {255, "?"},
                                             {1000, "-3.25"}, {14998, ""}, {14999, "65535"}};
    for (const auto &entry : used) {
        auto *operand = new _cl_operandDataDeger;
        operand->cl_vSlot = quint16(entry.first);
        operand->cl_vDataType = QStringLiteral("Word");
        operand->cl_vLiveValue = entry.second;
        manager->cl_vSlots[entry.first] = operand;
    }
}

int valueCount(const QString &reply)
{
    // Every value ends with one blank; an empty value text is still one item.
    return reply.mid(8).count(QLatin1Char(' '));
}

// The reply as the protocol reads a request, piece by piece, for the
// server's own reading to be held to.
QString plainReply(const QString &request, bool live)
{
    QString reply = QStringLiteral("RdMemRp ");
    const QVector<QStringRef> pieces = request.splitRef(QLatin1Char(' '));
    if (pieces.first() != QLatin1String("rdmem"))
        return reply;
    for (int i = 1; i < pieces.size(); ++i) {
        bool number = false;
        const int slot = pieces.at(i).toInt(&number, 10);
        if (!number || slot < 0 || slot >= cl_vOperandSlotCount || !slotArray.at(slot))
            continue;
        reply += live ? slotArray.at(slot)->cl_vLiveValue : QStringLiteral("?");
        reply += QLatin1Char(' ');
    }
    return reply;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::cl_fStart(false);
    // The server's own handler logs bad pieces on the debug channel: keep the
    // fuzzer's output readable.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    manager = new _cl_operandManager(slotArray.data());
    fillSlots();
    // Port 0: the server is real, but only its replies and its origin check
    // are driven here; whether it got a port does not matter.
    server = new _cl_websocket_server(manager, 0);
    if (fuzz::cl_fSeedFolder().isEmpty())
        return 0;
    fuzz::cl_fWriteSeed(QStringLiteral("simulator"), QByteArray(1, '\1') + "rdmem 3 99999 -1 x 7");
    fuzz::cl_fWriteSeed(QStringLiteral("controller"), QByteArray(1, '\2') + "rdmem 3 7 14999 15000");
    fuzz::cl_fWriteSeed(QStringLiteral("blanks"), QByteArray(1, '\1') + "rdmem  3 7 ");
    fuzz::cl_fWriteSeed(QStringLiteral("write"), QByteArray(1, '\1') + "wrmem 3 55");
    fuzz::cl_fWriteSeed(QStringLiteral("file page"), QByteArray(1, '\4') + "null");
    fuzz::cl_fWriteSeed(QStringLiteral("local page"), QByteArray(1, '\4') + "http://[::1]:8080");
    fuzz::cl_fWriteSeed(QStringLiteral("foreign page"), QByteArray(1, '\4') + "http://127.0.0.1.example.com");
    fuzz::cl_fSeedsWritten();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const quint8 options = data[0];
    const QString text = QString::fromUtf8(fuzz::cl_fBytes(data + 1, size - 1));

    if (options & 4) {
        if (!_cl_websocket_server::cl_fOriginAllowed(text))
            return 0;
        const QUrl url(text, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            check(cl_fIsLoopbackHost(url.host()));
        return 0;
    }

    const quint8 state = options & 3;
    server->cl_fSetLinkActive(state);
    const QString reply = server->cl_fReadMemReply(text);
    check(reply.startsWith(QLatin1String("RdMemRp ")));
    check(reply == plainReply(text, state == 1));
    const int values = valueCount(reply);
    check(values <= text.count(QLatin1Char(' ')));
    server->cl_fSetLinkActive(state == 1 ? 0 : 1);
    const QString other = server->cl_fReadMemReply(text);
    check(valueCount(other) == values);
    const QString dead = state == 1 ? other : reply;
    check(dead == QLatin1String("RdMemRp ") + QStringLiteral("? ").repeated(values));

    // In steps: each spends its budget (a piece is never left half done) and
    // the last one completes the reply.
    const qint64 stepWork = 1 + 7 * (options >> 3);
    ValueReply stepped(text);
    int steps = 0;
    for (;;) {
        qint64 budget = stepWork;
        const qint64 before = stepped.cl_fRemaining();
        const bool done = stepped.cl_fStep(slotArray.data(), state == 1, budget);
        check(done || budget <= 0);
        check(stepped.cl_fRemaining() <= before);
        if (done)
            break;
        check(++steps <= text.size() + 2);
    }
    check(ValueReply::cl_fJoin(stepped.cl_fParts()) == reply);
    // No part grew past its room but to take a single long value.
    for (size_t i = 1; i < stepped.cl_fParts().size(); ++i) {
        const QString &part = stepped.cl_fParts().at(i);
        check(part.size() <= ValueReply::cl_cPartSize || part.count(QLatin1Char(' ')) == 1);
    }
    return 0;
}

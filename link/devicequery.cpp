// The online value query of _cl_DeviceObject: one poll step at a time, a
// write ("wrmem") before any read, reads ("rdmem") in batches of the
// environment's item count, replies parsed into the operand records.

#include "core/globalenv.h"
#include "core/operandmanager.h"
#include "link/deviceobject.h"
#include "link/linklog.h"
#include "link/plccomm.h"

#include <QPointer>
#include <QTimer>

namespace lumera {

namespace {
constexpr int busyRetryMs = 50;

QString itemText(int address, int byteCount)
{
    return QString::asprintf("%04X%02d", address, byteCount);
}

bool isInput(const _cl_operandDataDeger *operand)
{
    return operand->cl_vSystemName.contains(QLatin1String("IP["));
}

bool isOutput(const _cl_operandDataDeger *operand)
{
    return operand->cl_vSystemName.contains(QLatin1String("QP["));
}

// The controller's memory is addressed with four hex digits.
bool isAddressable(int address, int byteCount)
{
    return address >= 0 && address <= 0xffff && byteCount > 0 && byteCount <= 99;
}

// A reply token holds the asked bytes as hex pairs; anything else (an empty
// token where a value went missing, a short or garbled one) holds no value.
bool isMemoryBytes(const QString &token, int byteCount)
{
    if (token.size() < 2 * byteCount || token.size() % 2 != 0)
        return false;
    for (const QChar c : token) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

// Shown as not read and asked for again by the next read step.
void askAgain(_cl_operandDataDeger *operand)
{
    operand->cl_vLiveValue = QStringLiteral("?");
    operand->cl_vLinkRequest = 1;
}
} // namespace

void _cl_DeviceObject::cl_fWatchManager()
{
    if (cl_oWatchedManager == cl_oOperandManager)
        return;
    disconnect(cl_vDeletionWatch);
    disconnect(cl_vDestructionWatch);
    cl_oWatchedManager = cl_oOperandManager;
    if (!cl_oOperandManager)
        return;
    cl_vDeletionWatch = connect(cl_oOperandManager, &_cl_operandManager::cl_sTumLayerObjelerindenOperandSil,
                                this, &_cl_DeviceObject::cl_fForgetQueried);
    cl_vDestructionWatch =
        connect(cl_oOperandManager, &QObject::destroyed, this, &_cl_DeviceObject::cl_fManagerGone);
}

// The place stays, empty, so that the reply's values still meet the records
// they belong to.
void _cl_DeviceObject::cl_fForgetQueried(const _cl_operandDataDeger *operand)
{
    for (_cl_operandDataDeger *&queried : cl_oQueryList)
        if (queried == operand)
            queried = nullptr;
    if (cl_oWriteOut == operand)
        cl_oWriteOut = nullptr;
}

void _cl_DeviceObject::cl_fWriteAnswered(bool taken)
{
    _cl_operandDataDeger *written = cl_oWriteOut;
    cl_oWriteOut = nullptr;
    if (written)
        emit cl_sWriteAnswered(written, taken);
}

// The manager has freed its records by now; none of them may be reached.
void _cl_DeviceObject::cl_fManagerGone(QObject *manager)
{
    if (manager != cl_oWatchedManager)
        return;
    cl_oQueryList.clear();
    cl_oWriteOut = nullptr;
    cl_oWatchedManager = nullptr;
    if (cl_oOperandManager == manager) {
        cl_oOperandManager = nullptr;
        cl_vLinkActive = false;
        cl_vSingleQuery = false;
    }
}

bool _cl_DeviceObject::cl_fSetLink(bool on)
{
    cl_fWatchManager();
    if (!on) {
        cl_vLinkActive = false;
        return false;
    }
    if (!cl_oOperandManager || !cl_vConnected || !cl_oTCPTelnet)
        return false;
    // The poll is this manager's now: a hold left by a project that closed
    // while it had the poll no longer applies.
    cl_vQueryBlocked = false;
    cl_vBadReplies = 0;
    cl_fResetLinkQueries();
    cl_vLinkActive = true;
    cl_fLinkQuery();
    return true;
}

bool _cl_DeviceObject::cl_fSingleQuery(bool on)
{
    cl_fWatchManager();
    if (!on) {
        cl_vSingleQuery = false;
        return true;
    }
    if (!cl_vConnected)
        return false;
    cl_vSingleQuery = true;
    cl_vQueryCursor = 0;
    cl_fLinkQuery();
    return true;
}

void _cl_DeviceObject::cl_fResetLinkQueries()
{
    cl_vQueryCursor = 0;
    if (!cl_oOperandManager)
        return;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *operand = cl_oOperandManager->cl_vSlots[slot];
        if (!operand)
            continue;
        operand->cl_vLinkRequest = 0;
        operand->cl_vWriteRequest = false;
        operand->cl_vWritePending = false;
        operand->cl_vForce0Clear = false;
        operand->cl_vForce0Set = false;
        operand->cl_vForce1Set = false;
        operand->cl_vForce1Clear = false;
        operand->cl_vLiveValue.clear();
        operand->cl_vForce0Text.clear();
        operand->cl_vForce1Text.clear();
    }
}

// Write phase: the first record with a pending write gives this step's line.
// The record's force requests set or clear force image 0 and force image 1
// ("F0" clears both, "F1" sets both, "Nrm" sets image 0 and clears image 1).
// They go out one per step (force image 0 at offset + 2n, force image 1 at
// offset + 3n) before its pending flag is cleared; writes of all records go
// out before the next read.
bool _cl_DeviceObject::cl_fWriteStep(QString &line)
{
    const int ioOffset = cl_vIOOffset;
    for (int slot = 0; slot < cl_vOperandSlotCount; ++slot) {
        _cl_operandDataDeger *operand = cl_oOperandManager->cl_vSlots[slot];
        if (!operand || !operand->cl_vWritePending)
            continue;
        int address = 0;
        _cl_operandDataDeger *written = nullptr;
        if (operand->cl_vForce0Clear) {
            operand->cl_vWriteValue = QStringLiteral("0");
            address = operand->cl_vHwOffset + 2 * ioOffset;
            operand->cl_vForce0Clear = false;
        } else if (operand->cl_vForce0Set) {
            operand->cl_vWriteValue = QStringLiteral("1");
            address = operand->cl_vHwOffset + 2 * ioOffset;
            operand->cl_vForce0Set = false;
        } else if (operand->cl_vForce1Set) {
            operand->cl_vWriteValue = QStringLiteral("1");
            address = operand->cl_vHwOffset + 3 * ioOffset;
            operand->cl_vForce1Set = false;
        } else if (operand->cl_vForce1Clear) {
            operand->cl_vWriteValue = QStringLiteral("0");
            address = operand->cl_vHwOffset + 3 * ioOffset;
            operand->cl_vForce1Clear = false;
        } else if (operand->cl_vWriteRequest) {
            operand->cl_vWriteRequest = false;
            operand->cl_vWritePending = false;
            address = isOutput(operand) ? operand->cl_vHwOffset : 0;
            written = operand;
        } else {
            // Nothing left to write for this record: the next pending record
            // still goes before any read.
            operand->cl_vWritePending = false;
            continue;
        }
        if (address == 0)
            address = operand->cl_vBlockOffset;
        const int byteCount = cl_fOperandByteSize(operand);
        const QString bytes = cl_fValueToHexBytes(operand);
        if (!isAddressable(address, byteCount) || bytes.isEmpty()) {
            qCWarning(cl_vLinkLog) << "no memory write for operand" << operand->cl_vName;
            if (written)
                emit cl_sWriteAnswered(written, false);
            continue;
        }
        line = QStringLiteral("wrmem ") + itemText(address, byteCount) + bytes + QStringLiteral(" \r\n");
        cl_oWriteOut = written;
        return true;
    }
    return false;
}

// Read phase: wanted records from the cursor on, until the batch is full; an
// input also reads its two force-image bytes.
void _cl_DeviceObject::cl_fReadStep(QString &line)
{
    const int ioOffset = cl_vIOOffset;
    const int itemMax = cl_vQueryItemMax;
    int items = 0;
    QString request;
    for (int looked = 0; looked < cl_vOperandSlotCount; ++looked) {
        if (cl_vQueryCursor < 0 || cl_vQueryCursor >= cl_vOperandSlotCount)
            cl_vQueryCursor = 0;
        _cl_operandDataDeger *operand = cl_oOperandManager->cl_vSlots[cl_vQueryCursor];
        if (operand && operand->cl_vLinkRequest == 1) {
            const int address =
                operand->cl_vHwOffset != -1 ? operand->cl_vHwOffset : operand->cl_vBlockOffset;
            const int byteCount = cl_fOperandByteSize(operand);
            const bool input = isInput(operand);
            if (!isAddressable(address, byteCount) ||
                (input && !isAddressable(address + 3 * ioOffset, byteCount))) {
                // Cannot be asked for: shown as not read rather than asked for ever.
                operand->cl_vLinkRequest = 3;
                operand->cl_vLiveValue = QStringLiteral("?");
            } else {
                operand->cl_vLinkRequest = 2;
                cl_oQueryList.append(operand);
                request += itemText(address, byteCount) + QLatin1Char(' ');
                ++items;
                if (input) {
                    request += itemText(address + 2 * ioOffset, byteCount) + QLatin1Char(' ');
                    request += itemText(address + 3 * ioOffset, byteCount) + QLatin1Char(' ');
                    cl_oQueryList.append(operand);
                    cl_oQueryList.append(operand);
                    items += 2;
                }
            }
        }
        cl_vQueryCursor = cl_vQueryCursor >= cl_vOperandSlotCount - 1 ? 0 : cl_vQueryCursor + 1;
        if (items >= itemMax && items > 0)
            break;
    }
    if (items > 0)
        line = QStringLiteral("rdmem ") + request;
}

void _cl_DeviceObject::cl_fLinkQuery()
{
    if (cl_vQueryBlocked || !cl_oOperandManager || !cl_oTCPTelnet)
        return;
    // A command or an earlier query is using the console: this step waits, so
    // that no two exchanges read the same reply.
    if (cl_oTCPTelnet->cl_fExchangeBusy()) {
        cl_oQueryTimer->start(busyRetryMs);
        return;
    }
    cl_fWatchManager();
    cl_oQueryList.clear();
    QString line;
    if (!cl_fWriteStep(line))
        cl_fReadStep(line);
    if (!line.isEmpty()) {
        if (!line.endsWith(QLatin1String("\r\n")))
            line += QStringLiteral("\r\n");
        cl_oTCPTelnet->cl_fSendQuery(line);
    } else {
        emit cl_sSorguBos();
        cl_oQueryTimer->start(cl_vLinkType == 0 ? 50 : 1);
    }
    cl_fEmit(cl_eLinkStepDone);
}

void _cl_DeviceObject::cl_fTcpDataGeldi(const QByteArray &reply)
{
    if (!cl_vLinkActive && !cl_vSingleQuery)
        return;
    if (!cl_oTCPTelnet || !cl_oOperandManager) {
        cl_oQueryTimer->stop();
        cl_vLinkActive = false;
        cl_vSingleQuery = false;
        return;
    }
    // Only the answer to the outstanding query belongs to the poll; the reply
    // of a command, or one that comes after its query timed out, does not.
    if (!cl_oTCPTelnet->cl_fReplyAnswersQuery())
        return;
    cl_oQueryTimer->stop();
    if (reply.contains("rdmem")) {
        cl_vBadReplies = 0;
        cl_fLinkParse(QString::fromUtf8(reply));
    } else if (reply.contains("wrmem")) {
        cl_vBadReplies = 0;
        // The controller refused the write: the views go on showing what it
        // holds, which the next read brings.
        const bool taken = reply.contains("wrmem OK");
        if (!taken)
            qCWarning(cl_vLinkLog) << "controller refused a memory write:" << reply.trimmed();
        QPointer<_cl_DeviceObject> alive(this);
        cl_fWriteAnswered(taken);
        if (alive)
            cl_fLinkQuery();
    } else {
        cl_fBadReply();
    }
}

// A reply the poll cannot read (noise, a line of something else): it
// changes no value, the records it should have answered are asked again
// and the poll goes on. Replies that keep making no sense end the link, as
// queries that keep going unanswered do, so that no view goes on showing the
// last values as if they were live.
void _cl_DeviceObject::cl_fBadReply()
{
    cl_fWriteAnswered(false);
    for (_cl_operandDataDeger *operand : qAsConst(cl_oQueryList))
        if (operand && operand->cl_vLinkRequest == 2)
            operand->cl_vLinkRequest = 1;
    cl_oQueryList.clear();
    if (++cl_vBadReplies >= cl_cBadRepliesLoseLink) {
        qCWarning(cl_vLinkLog) << "online link ended:" << cl_vBadReplies
                               << "poll replies in a row made no sense";
        cl_vBadReplies = 0;
        cl_fTelNetKoptu();
        return;
    }
    qCDebug(cl_vLinkLog) << "poll reply made no sense; asked again";
    // The reply that belongs to the query may still be on its way: the
    // console drops what comes until it has been quiet a moment, so that a
    // late reply is never taken for the next query's.
    cl_oTCPTelnet->cl_fWaitForQuiet();
    cl_oQueryTimer->start(cl_vLinkType == 0 ? 50 : 1);
}

// The reply is matched to the records as they were asked, whatever their
// names are now: an input was asked as three items in a row (its value and
// its two force images), every other record as one, and no record is asked
// twice in one read step.
void _cl_DeviceObject::cl_fLinkParse(const QString &reply)
{
    const QStringList parts = reply.split(QLatin1Char(' '));
    const int count = cl_oQueryList.size();
    if (parts.size() >= 4 && parts.size() == count + 3) {
        for (int i = 0; i < count; ++i) {
            _cl_operandDataDeger *operand = cl_oQueryList.at(i);
            if (!operand)
                continue;
            const int byteCount = cl_fOperandByteSize(operand);
            const QString &value = parts.at(i + 1);
            const bool askedAsInput =
                i + 2 < count && cl_oQueryList.at(i + 1) == operand && cl_oQueryList.at(i + 2) == operand;
            bool whole = isMemoryBytes(value, byteCount);
            if (askedAsInput) {
                whole = whole && isMemoryBytes(parts.at(i + 2), byteCount) &&
                        isMemoryBytes(parts.at(i + 3), byteCount);
            }
            if (whole) {
                operand->cl_vLinkRequest = 0;
                cl_fHexBytesToValue(operand, value);
                if (askedAsInput) {
                    operand->cl_vForce0Text = parts.at(i + 2);
                    operand->cl_vForce1Text = parts.at(i + 3);
                }
            } else {
                // Never a value made up from a missing one.
                askAgain(operand);
            }
            if (askedAsInput)
                i += 2;
        }
    }
    // A reply that does not fit the request changes no value; records it did
    // not answer are asked for again instead of waiting for ever.
    for (_cl_operandDataDeger *operand : qAsConst(cl_oQueryList))
        if (operand && operand->cl_vLinkRequest == 2)
            operand->cl_vLinkRequest = 1;
    cl_oQueryList.clear();
    emit PLCLinkDataReceived();
    if (cl_vLinkActive) {
        if (cl_oTCPTelnet) {
            cl_oQueryTimer->start(cl_vLinkType == 0 ? 50 : 1);
            ++cl_vQueryCount;
        } else {
            cl_vLinkActive = false;
        }
    }
}

void _cl_DeviceObject::cl_fSorguDelayed()
{
    if (cl_vConnected && cl_oTCPTelnet && cl_oOperandManager) {
        if (cl_vLinkActive || cl_vSingleQuery)
            cl_fLinkQuery();
        return;
    }
    cl_vLinkActive = false;
    cl_vSingleQuery = false;
    cl_oQueryList.clear();
}

// An unanswered poll query: the operands asked for show "?" and the cycle
// starts again from the first slot. Values and pending writes of the other
// operands are kept.
void _cl_DeviceObject::cl_fPLCTimeOut()
{
    cl_fWriteAnswered(false);
    for (_cl_operandDataDeger *operand : qAsConst(cl_oQueryList)) {
        if (!operand)
            continue;
        operand->cl_vLinkRequest = 3;
        operand->cl_vLiveValue = QStringLiteral("?");
    }
    cl_oQueryList.clear();
    if (!cl_vLinkActive && !cl_vSingleQuery)
        return;
    if (cl_oTCPTelnet && cl_oOperandManager) {
        cl_vQueryCursor = 0;
        cl_fLinkQuery();
        qCDebug(cl_vLinkLog) << "*****************************cl_fPLC Comm TimeOut";
    } else {
        cl_vLinkActive = false;
        cl_vSingleQuery = false;
        cl_oQueryTimer->stop();
    }
}

// ---- Blocks of memory --------------------------------------------------------------------

bool _cl_DeviceObject::cl_fReadMemoryBlock(int address, int count, QByteArray *bytes)
{
    bytes->clear();
    if (count <= 0 || !isAddressable(address, 1) || !isAddressable(address + count - 1, 1))
        return false;
    const int itemsPerLine = qMax(1, cl_vQueryItemMax);
    QByteArray read;
    for (int at = 0; at < count;) {
        QList<int> sizes;
        QString line = QStringLiteral("rdmem ");
        for (int taken = at; taken < count && sizes.size() < itemsPerLine;) {
            const int size = qMin(cl_cBlockItemBytes, count - taken);
            line += itemText(address + taken, size) + QLatin1Char(' ');
            sizes.append(size);
            taken += size;
        }
        QPointer<_cl_DeviceObject> alive(this);
        const QString reply = cl_fConsoleCommand(line + QStringLiteral("\r\n"));
        if (!alive || cl_fCommandTimedOut() || !reply.contains(QLatin1String("rdmem")))
            return false;
        // "rdmem", a token of hex pairs per item, the item count, "OK".
        const QStringList parts =
            reply.mid(reply.indexOf(QLatin1String("rdmem"))).trimmed().split(QLatin1Char(' '));
        if (parts.size() != sizes.size() + 3)
            return false;
        for (int i = 0; i < sizes.size(); ++i) {
            const QString &token = parts.at(i + 1);
            if (token.size() != 2 * sizes.at(i) || !isMemoryBytes(token, sizes.at(i)))
                return false;
            read += QByteArray::fromHex(token.toLatin1());
            at += sizes.at(i);
        }
    }
    *bytes = read;
    return true;
}

bool _cl_DeviceObject::cl_fWriteMemoryBlock(int address, const QByteArray &bytes)
{
    if (bytes.isEmpty() || !isAddressable(address, 1) || !isAddressable(address + bytes.size() - 1, 1))
        return false;
    for (int at = 0; at < bytes.size(); at += cl_cBlockItemBytes) {
        const QByteArray piece = bytes.mid(at, cl_cBlockItemBytes);
        const QString line = QStringLiteral("wrmem ") + itemText(address + at, piece.size()) +
                             QString::fromLatin1(piece.toHex()) + QStringLiteral(" \r\n");
        QPointer<_cl_DeviceObject> alive(this);
        const QString reply = cl_fConsoleCommand(line);
        if (!alive || cl_fCommandTimedOut() || !reply.contains(QLatin1String("wrmem OK")))
            return false;
    }
    return true;
}

} // namespace lumera

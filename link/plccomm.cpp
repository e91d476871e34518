#include "link/plccomm.h"

#include "link/linklog.h"
#include "link/linksettings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

#include <poll.h>

namespace lumera {

namespace {
// How long a reply that missed its time-out is still waited for, and how
// long the rest of it may take once it began to come.
constexpr int lateReplyMs = 3000;
constexpr int lateReplyGapMs = 500;
// However long input goes on coming, a console that owes a reply drops it
// for no longer than this: a line that never falls quiet must not hold the
// poll and every command back for good.
constexpr int longestDropMs = 2 * lateReplyMs;

QTimer *singleShotTimer(QObject *owner)
{
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    return timer;
}
} // namespace

PLCComm::PLCComm(int mode, QObject *parent, int unused, quint16 port, const QString &brokerHost)
    : QObject(parent), cl_vMode(mode), cl_vPort(port), cl_vBrokerHost(brokerHost)
{
    Q_UNUSED(unused)
    cl_oConnectTimer = singleShotTimer(this);
    cl_oReplyTimer = singleShotTimer(this);
    cl_oQueryTimer = singleShotTimer(this);
    cl_oLinkTimer = singleShotTimer(this);
    connect(cl_oConnectTimer, &QTimer::timeout, this, &PLCComm::cl_fTCPTimeOut);
    connect(cl_oReplyTimer, &QTimer::timeout, this, &PLCComm::cl_fTCPReceiveTimeOut);
    connect(cl_oQueryTimer, &QTimer::timeout, this, &PLCComm::cl_fSorguTimeOut);
    connect(cl_oLinkTimer, &QTimer::timeout, this, &PLCComm::cl_fLinkTimeOut);
    cl_oSettleTimer = singleShotTimer(this);
    connect(cl_oSettleTimer, &QTimer::timeout, this, &PLCComm::cl_fSettlingTimeOver);
    cl_oSilenceTimer = singleShotTimer(this);
    connect(cl_oSilenceTimer, &QTimer::timeout, this, &PLCComm::cl_fPacketSilence);

    if (cl_vMode == 0) {
        cl_oAliveTimer = singleShotTimer(this);
        connect(cl_oAliveTimer, &QTimer::timeout, this, &PLCComm::cl_fSlotAlive);
        cl_oSocket = new QTcpSocket(this);
        connect(cl_oSocket, &QTcpSocket::readyRead, this, &PLCComm::_fPLCReceived);
        connect(cl_oSocket, &QTcpSocket::disconnected, this, &PLCComm::cl_fTCPdisconnected);
        connect(cl_oSocket, &QTcpSocket::errorOccurred, this, &PLCComm::cl_fTCPError);
    } else if (cl_vMode == 1) {
        cl_oLineGapTimer = singleShotTimer(this);
        cl_oByteTimer = singleShotTimer(this);
        connect(cl_oLineGapTimer, &QTimer::timeout, this, &PLCComm::cl_fDigerSatrBekle);
        connect(cl_oByteTimer, &QTimer::timeout, this, &PLCComm::cl_ftimerdoldu);
    } else if (cl_vMode == 2) {
        cl_fCreateMqttClient();
    }
}

PLCComm::~PLCComm()
{
    cl_vAborted = true;
    if (cl_oSocket) {
        cl_oSocket->disconnect(this);
        cl_oSocket->abort();
        cl_oSocket->close();
    }
    if (cl_oSerial) {
        cl_oSerial->disconnect(this);
        cl_oSerial->close();
    }
    if (cl_oMqtt) {
        cl_oMqtt->disconnect(this);
        cl_oMqtt->cl_fDisconnectFromHost();
    }
}

void PLCComm::cl_fSetStatus(char status, bool emitIt)
{
    cl_vStatus = status;
    if (emitIt)
        emit PLCConnectionStatus(status);
}

void PLCComm::cl_fConnectSocket()
{
    cl_vLoginFailure.clear();
    cl_oConnectTimer->start(LinkSettings::cl_fMs(cl_vWaitMs));
    cl_oSocket->connectToHost(cl_vAddress, cl_vPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    cl_vStatus = 0;
}

void PLCComm::cl_fOpen()
{
    cl_vAborted = false;
    cl_vLossReason.clear();
    cl_fForgetLateReply();
    if (cl_vMode == 0) {
        cl_fConnectSocket();
        cl_vLoggedIn = false;
    } else if (cl_vMode == 1) {
        cl_fOpenSerial();
    } else if (cl_vMode == 2) {
        cl_fOpenMqtt(true);
    }
}

int PLCComm::cl_fConnectWait()
{
    if (cl_vMode == 1)
        return 1;
    cl_vAborted = false;
    cl_fForgetLateReply();
    if (cl_vMode == 0) {
        cl_fConnectSocket();
    } else if (cl_vMode == 2) {
        cl_fOpenMqtt(false);
    } else {
        return 0;
    }
    // Replies stop the connect timer, so the wait keeps a limit of its own;
    // a refused login ends it at once rather than never.
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, this, [this] {
        if (cl_vStatus == 0 || cl_vStatus == 2 || cl_vStatus == 9)
            cl_fTCPTimeOut();
    });
    limit.start(LinkSettings::cl_fMs(cl_vWaitMs));
    if (!cl_fSpinWhile(
            [this] { return !cl_vStopRequested && (cl_vStatus == 0 || cl_vStatus == 2 || cl_vStatus == 9); }))
        return 8;
    cl_oConnectTimer->stop();
    cl_vLoggedIn = cl_vStatus == 7;
    return cl_vStatus;
}

void PLCComm::cl_fClose()
{
    cl_oSilenceTimer->stop();
    cl_oReplyTimer->stop();
    cl_oConnectTimer->stop();
    cl_oQueryTimer->stop();
    cl_oLinkTimer->stop();
    cl_vQueryOutstanding = false;
    cl_fForgetLateReply();
    // A wait still on the stack would otherwise spin without a timer.
    if (cl_vReplyWait || cl_vPacketWait)
        cl_vTimedOut = true;
    cl_fEndReplyWait();
    cl_fEndPacketWait();
    if (cl_vMode == 0) {
        cl_vStatus = 0;
        cl_vLoggedIn = false;
        cl_oAliveTimer->stop();
        if (cl_oSocket->isOpen() || cl_oSocket->state() != QAbstractSocket::UnconnectedState) {
            cl_oSocket->abort();
            cl_oSocket->close();
            cl_oSocket->flush();
        }
    } else if (cl_vMode == 1) {
        cl_vLineGapWait = false;
        cl_vByteWaitActive = false;
        if (cl_oSerial) {
            cl_oSerial->disconnect(this);
            cl_oSerial->close();
            cl_oSerial->deleteLater();
            cl_oSerial = nullptr;
        }
        emit PLCConnectionStatus(0);
        cl_vLoggedIn = false;
    } else if (cl_vMode == 2) {
        if (cl_oMqtt) {
            cl_oMqtt->disconnect(this);
            cl_oMqtt->cl_fDisconnectFromHost();
            cl_oMqtt->deleteLater();
            cl_oMqtt = nullptr;
        }
        cl_vLoggedIn = false;
    }
}

QString PLCComm::cl_fReplyTextOf(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

QString PLCComm::cl_fTakeReply(const QByteArray &bytes)
{
    cl_oLinkTimer->stop();
    cl_oQueryTimer->stop();
    cl_oConnectTimer->stop();
    cl_vReceived = bytes;
    cl_vReplyText = cl_fReplyTextOf(bytes);
    cl_fQueryAnswered();
    return cl_vReplyText;
}

bool PLCComm::cl_fRefuseLogin()
{
    QPointer<PLCComm> guard(this);
    cl_fSetStatus(4, true);
    if (!guard)
        return false;
    cl_fTCPdisconnected();
    return !guard.isNull();
}

void PLCComm::cl_fAbortWaits()
{
    cl_vAborted = true;
    cl_vTimedOut = true;
    cl_fEndReplyWait();
    cl_fEndPacketWait();
    cl_vLineGapWait = false;
    cl_vByteWaitActive = false;
    cl_vQueryOutstanding = false;
    cl_fForgetLateReply();
}

void PLCComm::cl_fStopTransfer()
{
    cl_vStopRequested = true;
    cl_oSilenceTimer->stop();
    cl_fEndPacketWait();
    cl_vByteWaitActive = false;
    // A command on the USB console gets its reply, which comes within its
    // short time-out: the controller may answer it by entering a transfer,
    // which the procedure then cancels (cl_fCancelPeerTransfer). Elsewhere the
    // command's wait ends at once and its reply is owed, as after a time-out,
    // never read as the next exchange's. A packet send ends as its cancel
    // always has, owing nothing: the procedure gives its data port up.
    if (cl_vMode == 1)
        return;
    if (cl_vReplyWait)
        cl_vReplyTimerExpired = true;
    cl_fEndReplyWait();
}

// ---------------------------------------------------------------------------
// Waiting

bool PLCComm::cl_fSpin(bool PLCComm::*flag)
{
    return cl_fSpinWhile([this, flag] { return this->*flag; });
}

bool PLCComm::cl_fSpinWhile(const std::function<bool()> &waiting)
{
    QPointer<PLCComm> guard(this);
    for (;;) {
        // The socket and the serial port do not repeat their ready-read signal
        // while one of its receivers is still on the stack, so a wait that was
        // entered from such a receiver takes the waiting bytes itself.
        if (cl_vMode == 0 && cl_oSocket && cl_oSocket->bytesAvailable() > 0)
            _fPLCReceived();
        else if (cl_vMode == 1 && cl_oSerial && cl_oSerial->bytesAvailable() > 0)
            cl_fSeriPortdatageldi();
        if (!guard)
            return false;
        if (!waiting() || cl_vAborted)
            return true;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!guard)
            return false;
    }
}

bool PLCComm::cl_fWaitReply(int ms)
{
    cl_vTimedOut = false;
    cl_vReplyTimerExpired = false;
    cl_vReplyWait = true;
    cl_oReplyTimer->start(LinkSettings::cl_fMs(ms < 0 ? cl_vWaitMs : ms));
    if (!cl_fSpin(&PLCComm::cl_vReplyWait))
        return false;
    cl_oReplyTimer->stop();
    return true;
}

bool PLCComm::cl_fBeginExchange()
{
    // The refused call sends nothing and reads nothing; the call that waits
    // keeps its own outcome (its time-out flag is not this call's).
    if (cl_vExchangeDepth > 0) {
        cl_vRefusedAsBusy = true;
        return false;
    }
    cl_vRefusedAsBusy = false;
    ++cl_vExchangeDepth;
    if (!cl_fDrainQuery())
        return false;
    return true;
}

void PLCComm::cl_fEndExchange()
{
    if (cl_vExchangeDepth > 0)
        --cl_vExchangeDepth;
}

// Lets an outstanding poll query take its reply (or its time-out), and a
// late reply that is owed come and go, before a command is sent, so that the
// command reads neither.
bool PLCComm::cl_fDrainQuery()
{
    if (!cl_vQueryOutstanding && !cl_vLateReplyOwed)
        return true;
    return cl_fSpinWhile([this] { return cl_vQueryOutstanding || cl_vLateReplyOwed; });
}

void PLCComm::cl_fOweLateReply()
{
    cl_vLateReplyOwed = true;
    cl_oOwedSince.start();
    cl_oSettleTimer->start(LinkSettings::cl_fMs(lateReplyMs));
}

void PLCComm::cl_fWaitForQuiet()
{
    cl_vLateReplyOwed = true;
    cl_oOwedSince.start();
    cl_oSettleTimer->start(LinkSettings::cl_fMs(lateReplyGapMs));
}

bool PLCComm::cl_fDroppedLongEnough() const
{
    return cl_oOwedSince.isValid() && cl_oOwedSince.elapsed() >= LinkSettings::cl_fMs(longestDropMs);
}

void PLCComm::cl_fForgetLateReply()
{
    cl_vLateReplyOwed = false;
    if (cl_oSettleTimer)
        cl_oSettleTimer->stop();
}

// A late reply that has come but waits unread is still the late one: while
// input waits, the console gets a moment more to read (and drop) it before it
// counts as quiet.
void PLCComm::cl_fSettlingTimeOver()
{
    if (cl_fInputWaiting() && !cl_fDroppedLongEnough())
        cl_oSettleTimer->start(LinkSettings::cl_fMs(lateReplyGapMs));
    else
        cl_fForgetLateReply();
}

bool PLCComm::cl_fInputWaiting() const
{
    int fd = -1;
    if (cl_oSocket) {
        if (cl_oSocket->bytesAvailable() > 0)
            return true;
        fd = int(cl_oSocket->socketDescriptor());
    } else if (cl_oSerial) {
        if (cl_oSerial->bytesAvailable() > 0)
            return true;
        fd = int(cl_oSerial->handle());
    } else if (cl_oMqtt) {
        fd = cl_oMqtt->cl_fSocket();
    }
    if (fd < 0)
        return false;
    pollfd waiting{fd, POLLIN, 0};
    return ::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN);
}

bool PLCComm::cl_fDropLateInput(int bytes)
{
    if (!cl_vLateReplyOwed)
        return false;
    if (cl_fDroppedLongEnough()) {
        // Whatever this is, it is no longer the owed reply: it is read as
        // what it is, and an exchange may go ahead.
        cl_fForgetLateReply();
        return false;
    }
    qCDebug(cl_vLinkLog) << "late reply dropped:" << bytes << "bytes";
    // The link is alive; what follows closely is the rest of the same reply.
    cl_vUnansweredQueries = 0;
    cl_oSettleTimer->start(LinkSettings::cl_fMs(lateReplyGapMs));
    return true;
}

// ---------------------------------------------------------------------------
// Commands

void PLCComm::cl_fSend()
{
    if (cl_vMode == 0) {
        cl_fWriteSocket(cl_vCommand);
    } else if (cl_vMode == 2) {
        cl_fSendWqd(QString::fromUtf8(cl_vCommand));
    }
}

QString PLCComm::cl_fCommand(const QString &line, int ms)
{
    return cl_fExchange(
        [this, &line] {
            cl_vCommand = line.toUtf8();
            if (cl_vMode == 1)
                cl_fWriteSerial(cl_vCommand);
            else
                cl_fSend();
        },
        ms);
}

QString PLCComm::cl_fExchange(const std::function<void()> &send, int ms, bool sends)
{
    if (!cl_fBeginExchange())
        return QString();
    cl_vReplyText.clear();
    send();
    if (!cl_fWaitReply(ms))
        return QString();
    // A call refused while this one waited was told so; this one's outcome
    // is its own.
    cl_vRefusedAsBusy = false;
    if (sends && cl_vReplyTimerExpired)
        cl_fOweLateReply();
    cl_fEndExchange();
    return cl_vReplyText;
}

void PLCComm::cl_fSendQuery(const QString &line)
{
    cl_vCommand = line.toUtf8();
    if (cl_vMode == 1) {
        cl_fWriteSerial(cl_vCommand);
        cl_fStartQueryTimers(3500, 0);
    } else {
        cl_fSend();
        cl_fStartQueryTimers(6000, 3000);
    }
}

void PLCComm::cl_fStartQueryTimers(int queryMs, int linkMs)
{
    cl_vQueryOutstanding = true;
    cl_oQueryTimer->start(LinkSettings::cl_fMs(queryMs));
    if (linkMs > 0)
        cl_oLinkTimer->start(LinkSettings::cl_fMs(linkMs));
}

void PLCComm::cl_fQueryAnswered()
{
    cl_vAnsweredQuery = cl_vQueryOutstanding;
    cl_vQueryOutstanding = false;
    cl_vUnansweredQueries = 0;
}

QString PLCComm::cl_fReadReply(int ms)
{
    if (cl_vMode == 0)
        return QString();
    return cl_fExchange([this] { cl_vCommand.clear(); }, ms, false);
}

QString PLCComm::cl_fSendRawWait(const QByteArray &data)
{
    if (cl_vMode != 0 || cl_vStopRequested)
        return QString();
    return cl_fExchange([this, &data] { cl_fWriteSocket(data); }, cl_vWaitMs);
}

QString PLCComm::cl_fSendRaw(const QByteArray &data)
{
    if (cl_vMode != 0)
        return QString();
    cl_vReplyText.clear();
    cl_fWriteSocket(data);
    return QString();
}

void PLCComm::cl_fSerialCommand(const QString &line)
{
    if (cl_vMode != 1)
        return;
    if (!cl_fBeginExchange())
        return;
    cl_fClearSerialLine();
    cl_vDroppingSerialLine = false;
    cl_vSerialLines.clear();
    cl_vReplyText.clear();
    cl_fWriteSerial(line.toUtf8());
    cl_vLineGapWait = true;
    cl_oLineGapTimer->start(LinkSettings::cl_fMs(500));
    if (!cl_fSpin(&PLCComm::cl_vLineGapWait))
        return;
    cl_vTimedOut = cl_vSerialLines.isEmpty();
    if (cl_vTimedOut && cl_oSerial)
        cl_fOweLateReply();
    cl_fEndExchange();
}

// ---------------------------------------------------------------------------
// Packet sends

QString PLCComm::cl_fSendPackets(const QByteArray &image)
{
    // A transfer the user stopped sends nothing more.
    if (cl_vStopRequested || !cl_fBeginExchange())
        return QString();
    cl_vNumberedPackets = false;
    cl_vImage = image;
    cl_vReplyText.clear();
    cl_vSendPos = 0;
    cl_vPacketSize = 512;
    cl_vLastPacketSize = 512;
    cl_vTotalSize = image.size();
    cl_vTimedOut = false;
    cl_vReplyTimerExpired = false;
    cl_vPacketWait = true;
    cl_oReplyTimer->start(LinkSettings::cl_fMs(180000));
    cl_oSilenceTimer->start(LinkSettings::cl_fMs(cl_cPacketSilenceMs));
    cl_fWritePacket(image.left(static_cast<int>(cl_vPacketSize)));
    if (!cl_fSpin(&PLCComm::cl_vPacketWait))
        return QString();
    cl_oSilenceTimer->stop();
    cl_oReplyTimer->stop();
    cl_vImage.clear();
    if (cl_vReplyTimerExpired)
        cl_fOweLateReply();
    cl_fEndExchange();
    return cl_vReplyText;
}

void PLCComm::cl_fWritePacket(const QByteArray &bytes)
{
    if (cl_vMode == 0)
        cl_fWriteSocket(bytes);
    else if (cl_vMode == 2)
        cl_fSendDataPacket(bytes, bytes.size());
}

// One "acked" from the controller: report progress and send the next packet.
void PLCComm::cl_fSlotPaketGonder()
{
    if (!cl_vPacketWait || cl_vTotalSize <= 0)
        return;
    // The controller answers: the send is not stalled.
    cl_oSilenceTimer->start(LinkSettings::cl_fMs(cl_cPacketSilenceMs));
    // Acknowledgements past the end of the image keep coming from some
    // controllers; the progress stays at 100.
    emit cl_sPaketSend(static_cast<int>(qMin<qint64>(100, cl_vSendPos * 100 / cl_vTotalSize)));
    cl_vSendPos += cl_vLastPacketSize;
    if (cl_vSendPos >= cl_vImage.size())
        return;
    const QByteArray bytes = cl_vImage.mid(static_cast<int>(cl_vSendPos), static_cast<int>(cl_vPacketSize));
    if (bytes.isEmpty())
        return;
    cl_fWritePacket(bytes);
    cl_vLastPacketSize = bytes.size();
}

// ---------------------------------------------------------------------------
// Timers

void PLCComm::cl_fTCPTimeOut()
{
    cl_vTimedOut = true;
    cl_fSetStatus(8, true);
    cl_fEndReplyWait();
}

void PLCComm::cl_fTCPReceiveTimeOut()
{
    cl_oConnectTimer->stop();
    cl_vTimedOut = true;
    cl_vReplyTimerExpired = true;
    cl_fEndReplyWait();
    cl_fEndPacketWait();
    // A reply that did not come in time ends no login: the console stays
    // logged in while its connection holds, so that its loss later is still
    // told (and its keep-alive, name and password commands go on). Only a
    // connection found gone is the lost link.
    if (cl_vMode == 0 && cl_vLoggedIn && cl_oSocket->state() != QAbstractSocket::ConnectedState) {
        cl_vLoggedIn = false;
        cl_vStatus = 0;
        emit PLCBaglantiKoptu();
    }
}

// A packet send whose controller has stopped acknowledging ends as a send
// that timed out, without waiting out the whole send's limit.
void PLCComm::cl_fPacketSilence()
{
    if (cl_vPacketWait && !cl_vNumberedPackets)
        cl_fTCPReceiveTimeOut();
}

// The query timer: a numbered packet send that keeps failing gives up, and a
// poll query that was never answered is reported as a poll time-out, so the
// device marks the asked operands and starts the cycle again.
void PLCComm::cl_fSorguTimeOut()
{
    cl_oQueryTimer->stop();
    if (cl_vResendCount >= 3) {
        cl_fEndPacketWait();
        emit PLCTimeOut();
        return;
    }
    if (cl_vQueryOutstanding) {
        cl_vQueryOutstanding = false;
        cl_oLinkTimer->stop();
        cl_fOweLateReply();
        emit PLCTimeOut();
    }
}

// The link timer (network and remote link): a poll query without any answer
// is a poll time-out; three in a row mean the link is gone.
void PLCComm::cl_fLinkTimeOut()
{
    cl_oQueryTimer->stop();
    cl_vQueryOutstanding = false;
    cl_fOweLateReply();
    if (++cl_vUnansweredQueries >= 3) {
        cl_vUnansweredQueries = 0;
        emit PLCBaglantiKoptu();
        return;
    }
    emit PLCTimeOut();
}

} // namespace lumera

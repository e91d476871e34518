#pragma once

#include "link/mqttclient.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSerialPort;
class QTcpSocket;
class QTimer;

namespace lumera {

// One connection to a controller's text console (and, for the download and
// upload procedures, to its data ports). The medium is fixed at construction:
// 0 a TCP socket, 1 the controller's USB virtual serial port, 2 the remote link
// through an MQTT broker. It runs the login dialogue, sends command lines and
// hands back the reply text, sends images as acknowledged packets or as XMODEM
// blocks, and keeps an idle TCP console alive. Every wait spins the event loop
// on the GUI thread under a single-shot timer.
//
// Exchanges are kept apart: a waiting call first lets an outstanding poll query
// finish, and while any waiting call runs cl_fExchangeBusy() is true so that the
// online poll holds back its next query. A waiting call started while another
// one is on the stack is refused (empty reply, cl_fRefusedAsBusy() true), since
// both would read the same reply; the one waiting keeps its own time-out flag.
// A command or poll query that timed out still owes its reply: until it comes
// (and for a short gap after it, for the rest of it) or a settling time passes,
// whatever arrives is dropped and the next exchange waits, so a command gets
// its own reply or times out, never an earlier one.
class PLCComm : public QObject
{
    Q_OBJECT

public:
    PLCComm(int mode, QObject *parent, int unused, quint16 port, const QString &brokerHost);
    ~PLCComm() override;

    // Settings, written by the creator before the connection is opened.
    int cl_vMode = 0;
    QString cl_vAddress;
    quint16 cl_vPort = 0;
    QString cl_vPassword;
    QString cl_vMac;
    QString cl_vBrokerHost;
    QString cl_vClientIdSuffix;
    QString cl_vSerialPortName;
    bool cl_vFixedPassword = false;
    // What one exchange waits at most for its answer.
    static constexpr int cl_cDefaultWaitMs = 30000;
    int cl_vWaitMs = cl_cDefaultWaitMs;

    // Connection state.
    char cl_vStatus = 0;
    bool cl_vLoggedIn = false;
    QByteArray cl_vCommand;
    QString cl_vReplyText;
    QByteArray cl_vReceived;
    bool cl_vRawMode = false;
    bool cl_vPacketWait = false;
    QString cl_vTopicBase;
    // Set when the last waiting call ended by its time-out (or was refused)
    // rather than by a reply: callers never take such an end for success.
    bool cl_vTimedOut = false;
    // Why the connection was lost since it was opened, in the system's words
    // where it gives them; empty while it holds.
    QString cl_vLossReason;
    // Why the connection of a login could not be made (the system's words:
    // nothing listens, no route); empty when it was made, or the login only
    // went unanswered.
    QString cl_vLoginFailure;

    void cl_fOpen();
    int cl_fConnectWait();
    void cl_fClose();
    void cl_fSend();
    QString cl_fCommand(const QString &line, int ms = -1);
    void cl_fSendQuery(const QString &line);
    QString cl_fReadReply(int ms = -1);
    QString cl_fSendRawWait(const QByteArray &data);
    QString cl_fSendRaw(const QByteArray &data);
    void cl_fSerialCommand(const QString &line);
    QStringList cl_fSerialLines() const { return cl_vSerialLines; }
    QString cl_fSendPackets(const QByteArray &image);
    QString cl_fSendPackets256(const QByteArray &image);

    // XMODEM over the serial link (raw mode).
    int cl_fXmodemSend(const char *data, int length);
    int cl_fXmodemReceive(QByteArray *target);
    bool cl_fWaitByte(int ms);
    int cl_fInByte(int ms);
    void cl_fOutByte(int byte, int wait);
    void cl_fFlushInput();
    static bool cl_fCheckBlock(bool crc, const char *data, int size);
    static quint16 cl_fCrc16(const char *data, int size);

    // True while a waiting call runs, a poll query waits for its reply or a
    // timed-out one may still answer.
    bool cl_fExchangeBusy() const
    {
        return cl_vExchangeDepth > 0 || cl_vQueryOutstanding || cl_vLateReplyOwed;
    }
    bool cl_fLateReplyOwed() const { return cl_vLateReplyOwed; }
    // The last waiting call was refused, nothing sent: another one on this
    // link was still waiting for its reply.
    bool cl_fRefusedAsBusy() const { return cl_vRefusedAsBusy; }
    // Whether bytes have come on the link that nobody has read yet.
    bool cl_fInputWaiting() const;
    bool cl_fQueryOutstanding() const { return cl_vQueryOutstanding; }
    // True while the reply being handed out answers a poll query; a reply that
    // comes when no query waits (a late one) is not a poll reply.
    bool cl_fReplyAnswersQuery() const { return cl_vAnsweredQuery; }
    // Ends every wait at once; used when the connection is being replaced.
    void cl_fAbortWaits();
    // The user's stop of the transfer under way: a packet send or an XMODEM
    // transfer ends at once (XMODEM cancels at the peer with CAN), and so
    // does a command's wait on the network and the broker (its reply then
    // owed, as after a time-out). Packet, raw and XMODEM transfers and a login
    // wait refuse at once from then on, until cl_fClearStop(), which the next
    // procedure calls when it begins; commands go on.
    void cl_fStopTransfer();
    void cl_fClearStop() { cl_vStopRequested = false; }
    // The serial link: a controller that may still be in the middle of an
    // XMODEM transfer a stopped procedure announced is told it ends.
    void cl_fCancelPeerTransfer();
    bool cl_fTransferStopped() const { return cl_vStopRequested; }
    // A packet send gives up when no acknowledgement (or final word) has come
    // for this long, however long the whole send may take.
    static constexpr int cl_cPacketSilenceMs = 30000;
    // The reply the poll query got was not its answer: the answer may still
    // be on its way, so input is dropped, and the next query and exchange
    // wait, until the console has been quiet for a moment.
    void cl_fWaitForQuiet();

    // What arrived on the medium, handed on as the socket's and the serial
    // port's readers hand it on: a chunk of the network console, and bytes of
    // the serial line (cut into lines, or kept raw for XMODEM). Without a
    // serial port, bytes written in raw mode go to cl_vRawLine. A peer of our
    // own (the fuzz targets) drives the link through these.
    void cl_fConsoleBytesArrived(const QByteArray &bytes);
    void cl_fSerialBytesArrived(const QByteArray &bytes);
    std::function<void(int byte)> cl_vRawLine;

    // The longest serial console line kept while its line end is awaited: far
    // beyond the controller's longest reply (a memory-read reply of well
    // under a kilobyte).
    static constexpr int cl_cLongestSerialLine = 16 * 1024;
    // The characters of the serial line that arrived but are not handed on
    // yet.
    int cl_fPendingSerialLineSize() const { return cl_vSerialLine.size() - cl_vSerialLineStart; }

signals:
    void PLCConnectionStatus(char status);
    void PLCTCPResponce(const QByteArray &reply);
    void PLCTimeOut();
    void PLCBaglantiKoptu();
    void cl_sPLCInfo(const QString &info);
    void cl_sPaketSend(int percent);
    void cl_sByteSend(int count);
    void cl_sByteReceive(int count);

private:
    // Waiting: spins the event loop while the flag stays set. Returns false when
    // this object was destroyed meanwhile; the caller then touches nothing.
    bool cl_fSpin(bool PLCComm::*flag);
    bool cl_fSpinWhile(const std::function<bool()> &waiting);
    bool cl_fWaitReply(int ms);
    bool cl_fBeginExchange();
    void cl_fEndExchange();
    bool cl_fDrainQuery();
    // A reply is owed by a command or query that timed out; input is dropped
    // until it came or the settling time passed.
    void cl_fOweLateReply();
    void cl_fForgetLateReply();
    void cl_fSettlingTimeOver();
    // Whether input has been dropped for as long as any owed reply may take.
    bool cl_fDroppedLongEnough() const;
    // Drops the input when a late reply is owed; true when it was dropped.
    bool cl_fDropLateInput(int bytes);
    void cl_fEndReplyWait() { cl_vReplyWait = false; }
    void cl_fEndPacketWait() { cl_vPacketWait = false; }
    void cl_fSetStatus(char status, bool emitIt);
    void cl_fStartQueryTimers(int queryMs, int linkMs);
    void cl_fQueryAnswered();
    // One exchange: send, then wait up to ms for the reply text. A sent line
    // that gets no reply in time leaves that reply owed.
    QString cl_fExchange(const std::function<void()> &send, int ms, bool sends = true);
    // Status 4 and the lost-link handling; false when this object is gone.
    bool cl_fRefuseLogin();
    // What a dropped or failed connection ends; returns whether it was logged in.
    bool cl_fEndForLoss();
    static QString cl_fReplyTextOf(const QByteArray &bytes);
    // A reply came: its timers stop, it becomes the last reply; returns its text.
    QString cl_fTakeReply(const QByteArray &bytes);
    void cl_fConnectSocket();

    // TCP (mode 0).
    void _fPLCReceived();
    void cl_fTCPError();
    void cl_fTCPdisconnected();
    void cl_fSlotAlive();
    void cl_fWriteSocket(const QByteArray &bytes);

    // Serial (mode 1).
    void cl_fOpenSerial();
    void cl_fSeriPortdatageldi();
    void cl_fSeriPortLinegeldi(const QString &line);
    void cl_fTakeSerialLines();
    void cl_fDropSerialLine();
    bool cl_fSkipDroppedLine();
    void cl_fClearSerialLine();
    void cl_fSeriPortError(int error);
    void cl_fWriteSerial(const QByteArray &bytes);
    void cl_fDigerSatrBekle();
    void cl_ftimerdoldu();

    // Remote link (mode 2).
    void cl_fCreateMqttClient();
    void cl_fOpenMqtt(bool setClientId);
    void cl_vWQDHostConnected();
    void cl_fsubscribed(const QString &topic, quint8 qos);
    void cl_freceived(const lumera::MqttMessage &message);
    void cl_ferror(lumera::MqttClient::ClientError error);
    void cl_fSendWqd(const QString &command);
    void cl_fPublish(const QString &topic, const QByteArray &payload);
    void cl_fSendDataPacket(const QByteArray &bytes, int length);
    void cl_fSendNumberedPacket();

    // Timers.
    void cl_fTCPTimeOut();
    void cl_fTCPReceiveTimeOut();
    void cl_fSorguTimeOut();
    void cl_fLinkTimeOut();
    // No acknowledgement of a packet send for cl_cPacketSilenceMs.
    void cl_fPacketSilence();

    // Packets.
    void cl_fSlotPaketGonder();
    void cl_fWritePacket(const QByteArray &bytes);

    QTcpSocket *cl_oSocket = nullptr;
    QSerialPort *cl_oSerial = nullptr;
    MqttClient *cl_oMqtt = nullptr;

    QTimer *cl_oConnectTimer = nullptr;
    QTimer *cl_oReplyTimer = nullptr;
    QTimer *cl_oQueryTimer = nullptr;
    QTimer *cl_oLinkTimer = nullptr;
    QTimer *cl_oAliveTimer = nullptr;
    QTimer *cl_oLineGapTimer = nullptr;
    QTimer *cl_oByteTimer = nullptr;
    QTimer *cl_oSettleTimer = nullptr;
    QTimer *cl_oSilenceTimer = nullptr;
    QElapsedTimer cl_oOwedSince;

    QByteArray cl_vSerialBuffer;
    QString cl_vSerialLine;
    int cl_vSerialLineStart = 0; // characters of cl_vSerialLine already handed on
    int cl_vSerialScanned = 0;   // characters of cl_vSerialLine looked at for a line end
    bool cl_vDroppingSerialLine = false;
    QStringList cl_vSerialLines;

    bool cl_vReplyWait = false;
    bool cl_vLineGapWait = false;
    bool cl_vByteArrived = false;
    bool cl_vByteWaitActive = false;
    bool cl_vQueryOutstanding = false;
    bool cl_vAnsweredQuery = false;
    bool cl_vReplyTimerExpired = false;
    bool cl_vLateReplyOwed = false;
    int cl_vExchangeDepth = 0;
    bool cl_vRefusedAsBusy = false;
    int cl_vUnansweredQueries = 0;
    bool cl_vAborted = false;
    bool cl_vStopRequested = false;

    QByteArray cl_vImage;
    qint64 cl_vSendPos = 0;
    qint64 cl_vPacketSize = 0;
    qint64 cl_vLastPacketSize = 0;
    qint64 cl_vTotalSize = 0;
    int cl_vPacketNumber = 0;
    int cl_vResendCount = 0;
    bool cl_vNumberedPackets = false;
};

} // namespace lumera

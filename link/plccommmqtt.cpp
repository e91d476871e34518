// The remote-link side of PLCComm: the console dialogue as MQTT messages on
// topics made from the controller's MAC address, and image packets over the
// broker.

#include "link/consoletext.h"
#include "link/linksettings.h"
#include "link/plccomm.h"

#include <QPointer>
#include <QTimer>

namespace lumera {

namespace {
// A topic level may not hold the separator or the wildcards.
bool isTopicLevel(const QString &text)
{
    // An empty text is refused too, so neither a MAC with an empty group nor an unset client
    // suffix passes the checks below.
    return !text.isEmpty() && ConsoleText::cl_fIsSafe(text) && !text.contains(QLatin1Char('/')) &&
           !text.contains(QLatin1Char('+')) && !text.contains(QLatin1Char('#'));
}
} // namespace

// cl_fOpenMqtt calls this only while there is no client, so the client and its connections are
// kept for later attempts. The empty user name and password are for the broker; the controller's
// own login follows as a message from cl_fsubscribed.
void PLCComm::cl_fCreateMqttClient()
{
    cl_oMqtt = new MqttClient(cl_vBrokerHost, 1883, this);
    cl_oMqtt->cl_fSetHostName(cl_vBrokerHost);
    cl_oMqtt->cl_fSetUsername(QString());
    cl_oMqtt->cl_fSetPassword(QByteArray());
    connect(cl_oMqtt, &MqttClient::cl_sConnected, this, &PLCComm::cl_vWQDHostConnected);
    connect(cl_oMqtt, &MqttClient::cl_sSubscribed, this, &PLCComm::cl_fsubscribed);
    connect(cl_oMqtt, &MqttClient::cl_sReceived, this, &PLCComm::cl_freceived);
    connect(cl_oMqtt, &MqttClient::cl_sError, this, &PLCComm::cl_ferror);
    // A broker connection that drops is a lost link like a closed socket.
    connect(cl_oMqtt, &MqttClient::cl_sDisconnected, this, &PLCComm::cl_fTCPdisconnected);
}

void PLCComm::cl_fOpenMqtt(bool setClientId)
{
    if (!cl_oMqtt)
        cl_fCreateMqttClient();
    // The time-out starts before the connection is asked for and covers the subscription as well;
    // cl_fsubscribed then stops it and starts it afresh for the login.
    cl_oConnectTimer->start(LinkSettings::cl_fMs(cl_vWaitMs));
    cl_vStatus = 0;
    if (setClientId) {
        cl_oMqtt->cl_fSetClientId(QStringLiteral("suit") + cl_vClientIdSuffix);
        // A clean session leaves no earlier subscription at the broker, so the one
        // cl_vWQDHostConnected makes after each connect is needed.
        cl_oMqtt->cl_fSetCleanSession(true);
    }
    cl_oMqtt->cl_fConnectToHost();
}

void PLCComm::cl_vWQDHostConnected()
{
    const QStringList groups = cl_vMac.split(QLatin1Char(':'));
    bool usable = groups.size() == 6;
    for (const QString &group : groups)
        usable = usable && isTopicLevel(group);
    if (!usable) {
        // Without six MAC groups there is no topic to talk on: the attempt
        // ends as a time-out would.
        cl_oConnectTimer->stop();
        cl_fSetStatus(8, true);
        cl_fEndReplyWait();
        return;
    }
    // Groups a:b:c:d:e:f give the base /Pa_b_c_d_e_f. Replies come in on its /out, console lines
    // leave on /inp and image data on /datainp.
    cl_vTopicBase = QStringLiteral("/P") + groups.join(QLatin1Char('_'));
    if (cl_oMqtt)
        cl_oMqtt->cl_fSubscribe(cl_vTopicBase + QStringLiteral("/out"), 0);
}

// The login waits for the subscription, because an answer published before it would be missed. It
// is one line: the client suffix, "newcomm" and the password, parted by spaces. cl_vLoggedIn
// changes only when "passwordok" comes back.
void PLCComm::cl_fsubscribed(const QString &topic, quint8 qos)
{
    Q_UNUSED(topic)
    Q_UNUSED(qos)
    cl_vStatus = 7;
    cl_oConnectTimer->stop();
    if (!ConsoleText::cl_fIsSafe(cl_vPassword) || !isTopicLevel(cl_vClientIdSuffix)) {
        cl_fRefuseLogin();
        return;
    }
    cl_fPublish(cl_vTopicBase + QStringLiteral("/inp"),
                (cl_vClientIdSuffix + QStringLiteral(" newcomm ") + cl_vPassword).toUtf8());
    cl_oConnectTimer->start(LinkSettings::cl_fMs(cl_vWaitMs));
}

// Sorts a message by the words it contains. A signal's receiver may delete this object, hence the
// guard tests after each one, and the local copy of the payload stays the same if a receiver lets
// another message in.
void PLCComm::cl_freceived(const MqttMessage &message)
{
    if (!cl_vTopicBase.isEmpty() && message.cl_vTopic != cl_vTopicBase + QStringLiteral("/out"))
        return;
    const QByteArray bytes = message.cl_vPayload;
    if (cl_fDropLateInput(bytes.size()))
        return;
    const QString text = cl_fTakeReply(bytes);
    QPointer<PLCComm> guard(this);

    if (text.contains(QLatin1String("Sysclock"))) {
        emit cl_sPLCInfo(text);
        if (!guard)
            return;
    }
    if (bytes.contains("passwordok")) {
        cl_vLoggedIn = true;
        cl_vCommand = "info\r\n";
        cl_fSetStatus(9, true);
        if (!guard)
            return;
        cl_fSend();
        cl_fEndReplyWait();
        return;
    }
    if (text.contains(QLatin1String("Revision"))) {
        cl_fSetStatus(7, true);
    } else if (bytes.contains("wrongpassword")) {
        cl_fRefuseLogin();
    } else if (bytes.contains("unsupported")) {
        cl_fSetStatus(13, true);
        if (guard)
            cl_fTCPdisconnected();
    }
    if (!guard)
        return;
    if (bytes.contains("Program download error!"))
        cl_fEndPacketWait();
    // An acknowledgement drives the transfer on and is not passed to PLCTCPResponce. With
    // "Programmed" it ends the wait; otherwise it asks for the next piece. A late one in numbered
    // mode still raises the number but sends nothing once cl_vPacketWait is off.
    if (bytes.contains("acked")) {
        if (bytes.contains("Programmed")) {
            cl_vCommand.clear();
            cl_fEndPacketWait();
        } else if (!cl_vNumberedPackets) {
            cl_fSlotPaketGonder();
        } else {
            ++cl_vPacketNumber;
            cl_vResendCount = 0;
            if (cl_vPacketWait)
                cl_fSendNumberedPacket();
        }
        return;
    }
    if (bytes.contains("Programmed"))
        cl_fEndPacketWait();
    cl_fEndReplyWait();
    emit PLCTCPResponce(bytes);
}

void PLCComm::cl_ferror(MqttClient::ClientError error)
{
    // Other client errors change nothing here; an attempt that hangs is still bounded by the
    // connect timer.
    if (error != MqttClient::cl_eHostNotFoundError)
        return;
    cl_fSetStatus(11, true);
    cl_fTCPdisconnected();
}

void PLCComm::cl_fSendWqd(const QString &command)
{
    cl_fPublish(cl_vTopicBase + QStringLiteral("/inp"),
                (cl_vClientIdSuffix + QStringLiteral(" telnet ") + cl_vPassword + QLatin1Char(' ') + command)
                    .toUtf8());
    cl_oConnectTimer->start(LinkSettings::cl_fMs(cl_vWaitMs));
}

void PLCComm::cl_fPublish(const QString &topic, const QByteArray &payload)
{
    // Nothing is sent before cl_vWQDHostConnected has made the topic base, and the caller is not
    // told; the timers that callers start afterwards run all the same.
    if (!cl_oMqtt || cl_vTopicBase.isEmpty())
        return;
    MqttMessage message;
    message.cl_vTopic = topic;
    message.cl_vPayload = payload;
    cl_oMqtt->cl_fPublish(message);
}

void PLCComm::cl_fSendDataPacket(const QByteArray &bytes, int length)
{
    // The bytes go out without a packet number, unlike those of cl_fSendNumberedPacket; a length
    // beyond the array sends the whole array.
    cl_fPublish(cl_vTopicBase + QStringLiteral("/datainp"), bytes.left(length));
    cl_oQueryTimer->start(LinkSettings::cl_fMs(15000));
}

QString PLCComm::cl_fSendPackets256(const QByteArray &image)
{
    // A transfer the user stopped sends nothing more.
    if (cl_vStopRequested || !cl_fBeginExchange())
        return QString();
    cl_vNumberedPackets = true;
    cl_vImage = image;
    cl_vReplyText.clear();
    cl_vSendPos = 0;
    cl_vPacketSize = 256;
    cl_vLastPacketSize = 256;
    cl_vTotalSize = image.size();
    cl_vPacketNumber = 1;
    cl_vResendCount = 0;
    cl_vTimedOut = false;
    // Must be set before the first send: an empty image ends the wait inside that call, and
    // setting the flag afterwards would leave the spin below waiting. From here cl_freceived sends
    // each following packet.
    cl_vPacketWait = true;
    cl_fSendNumberedPacket();
    // A spin that fails returns at once, before any member is touched again.
    if (!cl_fSpin(&PLCComm::cl_vPacketWait))
        return QString();
    cl_oReplyTimer->stop();
    cl_oQueryTimer->stop();
    cl_vNumberedPackets = false;
    cl_vResendCount = 0;
    cl_vImage.clear();
    cl_fEndExchange();
    return cl_vReplyText;
}

void PLCComm::cl_fSendNumberedPacket()
{
    cl_oReplyTimer->start(LinkSettings::cl_fMs(12000));
    const qint64 number = cl_vPacketNumber;
    // For 600 bytes, packets 1 and 2 carry 256 each and packet 3 carries 600 - 512 = 88. Number 4
    // gives a negative length, so no bytes are left and the transfer ends below.
    const qint64 length = cl_vTotalSize > number * 256 ? 256 : cl_vTotalSize - (number - 1) * 256;
    if (cl_vTotalSize > 0)
        emit cl_sPaketSend(static_cast<int>(number * 100 * 256 / cl_vTotalSize));
    const qint64 from = (number - 1) * 256;
    const QByteArray bytes = length > 0 && from < cl_vImage.size()
                                 ? cl_vImage.mid(static_cast<int>(from), static_cast<int>(length))
                                 : QByteArray();
    // Reached after the last data packet was acknowledged, or at once for an empty image; the
    // reply text is then supplied here rather than by the controller.
    if (bytes.isEmpty()) {
        cl_vReplyText = QStringLiteral("Programmed.");
        cl_vTimedOut = false;
        cl_fEndPacketWait();
        return;
    }
    QByteArray packet(4, '\0');
    const quint32 n = static_cast<quint32>(number);
    // The number goes in front of the data, lowest byte first: 300 (0x12c) becomes 2c 01 00 00. A
    // full packet is thus 260 bytes.
    for (int i = 0; i < 4; ++i)
        packet[i] = static_cast<char>((n >> (8 * i)) & 0xff);
    packet.append(bytes);
    // Counts sends of the same number; cl_freceived sets it back to zero when the packet is
    // acknowledged.
    ++cl_vResendCount;
    cl_fPublish(cl_vTopicBase + QStringLiteral("/datainp"), packet);
    cl_oQueryTimer->start(LinkSettings::cl_fMs(2500));
}

} // namespace lumera

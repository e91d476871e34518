/*
 * Plays the controller's end of the MQTT link. Once connected, the client subscribes to two
 * topics, and cl_fReceived sends console text to cl_fConsole and image packets to cl_fData.
 * Packets are taken only while the controller has a transfer pending; they gather in cl_vImage
 * until the pending size is reached and then go to cl_fStoreTransfer. Replies leave through
 * cl_fAnswer.
 */
#include "tests/peers/simctl/simremote.h"

#include "tests/peers/simctl/simcontroller.h"

#include <QTimer>

namespace lumera::sim {

SimRemote::SimRemote(SimController *controller, QObject *parent) : QObject(parent), cl_oController(controller)
{
    // Colons become underscores: 00:11:22:33:44:55 gives the base /P00_11_22_33_44_55, and
    // cl_fStart drops the slash for the client id simctlP00_11_22_33_44_55.
    cl_vBase =
        QStringLiteral("/P") + controller->cl_vOptions.cl_vMac.split(QLatin1Char(':')).join(QLatin1Char('_'));
}

void SimRemote::cl_fStart()
{
    cl_oClient = new MqttClient(cl_oController->cl_vOptions.cl_vBroker, 1883, this);
    cl_oClient->cl_fSetClientId(QStringLiteral("simctl") + cl_vBase.mid(1));
    connect(cl_oClient, &MqttClient::cl_sConnected, this, &SimRemote::cl_fConnected);
    connect(cl_oClient, &MqttClient::cl_sSubscribed, this, [this] {
        // Comparing with exactly 2 logs the ready line once, when both topics stand; subscriptions
        // repeated after a reconnect count on past it.
        if (++cl_vSubscriptions == 2)
            SimController::cl_fLog(QStringLiteral("ready broker %1").arg(cl_vBase));
    });
    connect(cl_oClient, &MqttClient::cl_sReceived, this, &SimRemote::cl_fReceived);
    connect(cl_oClient, &MqttClient::cl_sError, this, [this](MqttClient::ClientError error) {
        SimController::cl_fLog(QStringLiteral("broker error %1").arg(int(error)));
        // The broker may still be starting: try again shortly.
        QTimer::singleShot(100, cl_oClient, &MqttClient::cl_fConnectToHost);
    });
    cl_oClient->cl_fConnectToHost();
}

void SimRemote::cl_fConnected()
{
    // Subscribing on the connected signal, not once in cl_fStart, renews both topics after a
    // reconnect.
    cl_oClient->cl_fSubscribe(cl_vBase + QStringLiteral("/inp"), 0);
    cl_oClient->cl_fSubscribe(cl_vBase + QStringLiteral("/datainp"), 0);
}

void SimRemote::cl_fReceived(const MqttMessage &message)
{
    if (message.cl_vTopic == cl_vBase + QStringLiteral("/inp"))
        cl_fConsole(message.cl_vPayload);
    else if (message.cl_vTopic == cl_vBase + QStringLiteral("/datainp"))
        cl_fData(message.cl_vPayload);
}

// Without a delay the reply is published before this returns. A delayed one is copied into the
// timer, so an undelayed answer made meanwhile overtakes it.
void SimRemote::cl_fAnswer(const QByteArray &text, int delayMs)
{
    MqttMessage reply;
    reply.cl_vTopic = cl_vBase + QStringLiteral("/out");
    reply.cl_vPayload = text;
    if (delayMs <= 0) {
        cl_oClient->cl_fPublish(reply);
        return;
    }
    QTimer::singleShot(delayMs, this, [this, reply] { cl_oClient->cl_fPublish(reply); });
}

// "<id> newcomm <password>" logs in; "<id> telnet <password> <command line>"
// runs one console command.
void SimRemote::cl_fConsole(const QByteArray &payload)
{
    const QString text = QString::fromUtf8(payload);
    const QString id = text.section(QLatin1Char(' '), 0, 0);
    const QString kind = text.section(QLatin1Char(' '), 1, 1);
    SimController *c = cl_oController;
    if (c->cl_vOptions.cl_vSilent)
        return;
    if (kind == QLatin1String("newcomm")) {
        // The password is all the text after the second blank, so here it may contain blanks
        // itself; in a telnet message it ends at the first one.
        const QString password = text.section(QLatin1Char(' '), 2);
        if (c->cl_vOptions.cl_vUnsupported) {
            SimController::cl_fLog(QStringLiteral("login unsupported mqtt %1").arg(id));
            cl_fAnswer("unsupported");
        } else if (c->cl_fPasswordMatches(password)) {
            SimController::cl_fLog(QStringLiteral("login ok mqtt %1").arg(id));
            cl_fAnswer("passwordok");
        } else {
            SimController::cl_fLog(QStringLiteral("login wrong mqtt %1").arg(id));
            cl_fAnswer("wrongpassword");
        }
        return;
    }
    if (kind != QLatin1String("telnet"))
        return;
    const QString rest = text.section(QLatin1Char(' '), 2);
    // For "7 telnet abc info all" the password is "abc" and the command "info all". With no blank
    // the whole rest is the password and an empty command is run.
    const int blank = rest.indexOf(QLatin1Char(' '));
    const QString password = blank < 0 ? rest : rest.left(blank);
    if (!c->cl_fPasswordMatches(password)) {
        SimController::cl_fLog(QStringLiteral("login wrong mqtt %1").arg(id));
        cl_fAnswer("wrongpassword");
        return;
    }
    const SimReply reply =
        c->cl_fExecute(blank < 0 ? QString() : rest.mid(blank + 1), QStringLiteral("mqtt"));
    // Only plain replies go out on this link; one that asks for an XMODEM transfer is not answered
    // here.
    if (reply.cl_vAction == SimReply::cl_eNone && reply.cl_vSend)
        cl_fAnswer(reply.cl_vBytes, c->cl_vReplyDelayMs);
    // An accepted command discards a half-received image, so the next transfer starts at offset 0.
    cl_vImage.clear();
}

// Image packets: numbered ones (four bytes of packet number, least significant
// first, then up to 256 bytes) on newer firmware, plain ones before. With the
// wrong-count fault the packet that would complete the transfer is never
// acknowledged; after the disconnect fault's byte count the controller falls
// silent.
void SimRemote::cl_fData(const QByteArray &payload)
{
    SimController *c = cl_oController;
    if (c->cl_vPending.cl_vKind == SimTransfer::cl_eNothing) {
        cl_fAnswer("Program download error!");
        return;
    }
    // A negative value turns this fault off. The bytes already held are compared, so the packet
    // that crosses the limit is still taken: with a limit of 600 and plain packets of 256, the
    // third arrives at 512 and is stored, and the fourth is dropped at 768.
    if (c->cl_vDisconnectAfter >= 0 && cl_vImage.size() >= c->cl_vDisconnectAfter) {
        SimController::cl_fLog(QStringLiteral("data dropped at %1").arg(cl_vImage.size()));
        return;
    }
    const qint64 expected = c->cl_vPending.cl_vSize;
    const bool numbered = c->cl_fPacketMode(QStringLiteral("mqtt"));
    if (numbered) {
        if (payload.size() < 4)
            return;
        quint32 number = 0;
        for (int i = 0; i < 4; ++i)
            number |= quint32(static_cast<quint8>(payload.at(i))) << (8 * i);
        SimController::cl_fLog(QStringLiteral("packet %1 %2").arg(number).arg(payload.size() - 4));
        // Packet numbers start at 1, so packet 3 belongs at offset 512. If only 256 bytes are held
        // by then, the gap up to 512 is filled with zeros first.
        const int at = static_cast<int>((number - 1) * 256);
        if (cl_vImage.size() < at)
            cl_vImage.append(QByteArray(at - cl_vImage.size(), '\0'));
        // Replacing in position lets a repeated packet overwrite its own bytes instead of
        // lengthening the image; at the end of the buffer the same call appends.
        cl_vImage.replace(at, payload.size() - 4, payload.mid(4));
        if (cl_vImage.size() >= expected) {
            if (c->cl_vWrongCount)
                return;
            c->cl_fStoreTransfer(cl_vImage);
            cl_vImage.clear();
        }
        cl_fAnswer("acked");
        return;
    }
    SimController::cl_fLog(QStringLiteral("packet - %1").arg(payload.size()));
    cl_vImage.append(payload);
    if (cl_vImage.size() >= expected && c->cl_vWrongCount)
        return;
    cl_fAnswer("acked");
    // The acknowledgement of the last packet is already out; the outcome follows 100 ms later as a
    // message of its own.
    if (cl_vImage.size() >= expected) {
        const bool ok = c->cl_fStoreTransfer(cl_vImage);
        cl_vImage.clear();
        cl_fAnswer(ok ? QByteArray("Programmed.") : QByteArray("Program download error!"), 100);
    }
}

} // namespace lumera::sim

#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;
struct mosquitto;
struct mosquitto_message;

namespace lumera {

// One message as the broker link sees it: message id, topic, payload, QoS and
// the retain and duplicate flags.
struct MqttMessage
{
    quint16 cl_vId = 0;
    QString cl_vTopic;
    QByteArray cl_vPayload;
    quint8 cl_vQos = 0;
    bool cl_vRetain = false;
    bool cl_vDup = false;
};

// A small MQTT 3.1.1 client for the remote link: libmosquitto driven from the
// Qt event loop (a socket notifier for reads and writes, a timer for the
// library's housekeeping), so no thread is started. Every outcome reaches the
// owner as a queued signal, never from inside the library's own callbacks, so
// a receiver may spin a nested event loop or drop the client safely.
class MqttClient : public QObject
{
    Q_OBJECT

public:
    // Error codes reported by cl_sError; code 3 means the broker's host name
    // could not be resolved.
    enum ClientError {
        cl_eUnknownError = 0,
        cl_eConnectionRefusedError = 1,
        cl_eRemoteHostClosedError = 2,
        cl_eHostNotFoundError = 3,
        cl_eTimeoutError = 4,
        cl_eProtocolError = 5,
        cl_eNotAuthorizedError = 6,
    };
    Q_ENUM(ClientError)

    explicit MqttClient(const QString &host, quint16 port = 1883, QObject *parent = nullptr);
    ~MqttClient() override;

    void cl_fSetHostName(const QString &host) { cl_vHost = host; }
    void cl_fSetPort(quint16 port) { cl_vPort = port; }
    void cl_fSetUsername(const QString &user) { cl_vUser = user; }
    void cl_fSetPassword(const QByteArray &password) { cl_vPass = password; }
    void cl_fSetClientId(const QString &id) { cl_vClientId = id; }
    void cl_fSetCleanSession(bool clean) { cl_vCleanSession = clean; }
    void cl_fSetKeepAlive(int seconds) { cl_vKeepAlive = seconds; }
    QString cl_fClientId() const { return cl_vClientId; }
    bool cl_fIsConnected() const { return cl_vConnected; }

    void cl_fConnectToHost();
    // The connection's socket, -1 while there is none.
    int cl_fSocket() const;
    void cl_fDisconnectFromHost();
    // Both return the message id, 0 when nothing could be queued.
    int cl_fSubscribe(const QString &topic, quint8 qos = 0);
    int cl_fPublish(const MqttMessage &message);

signals:
    void cl_sConnected();
    void cl_sDisconnected();
    void cl_sSubscribed(const QString &topic, quint8 qos);
    void cl_sReceived(const lumera::MqttMessage &message);
    void cl_sError(lumera::MqttClient::ClientError error);

private:
    static void cl_fOnConnect(mosquitto *, void *self, int rc);
    static void cl_fOnDisconnect(mosquitto *, void *self, int rc);
    static void cl_fOnSubscribe(mosquitto *, void *self, int mid, int qosCount, const int *granted);
    static void cl_fOnMessage(mosquitto *, void *self, const mosquitto_message *message);

    void cl_fReadReady();
    void cl_fWriteReady();
    void cl_fHousekeeping();
    void cl_fUpdateWriteInterest();
    void cl_fConnectionLost(ClientError error);
    void cl_fTeardown();
    void cl_fQueueError(ClientError error);
    void cl_fQueueDisconnected();

    QString cl_vHost;
    quint16 cl_vPort;
    QString cl_vUser;
    QByteArray cl_vPass;
    QString cl_vClientId;
    bool cl_vCleanSession = true;
    int cl_vKeepAlive = 60;
    bool cl_vConnected = false;

    mosquitto *cl_vMosq = nullptr;
    QSocketNotifier *cl_oReadNotifier = nullptr;
    QSocketNotifier *cl_oWriteNotifier = nullptr;
    QTimer *cl_oMiscTimer = nullptr;
    QHash<int, QString> cl_vPendingSubscriptions;
};

} // namespace lumera

Q_DECLARE_METATYPE(lumera::MqttMessage)
Q_DECLARE_METATYPE(lumera::MqttClient::ClientError)

/*
 * Runs one mosquitto handle at a time from the Qt event loop. cl_fConnectToHost creates the handle
 * and sets two notifiers and a timer on its connection; from then on cl_fReadReady, cl_fWriteReady
 * and cl_fHousekeeping drive the library, whose callbacks find the object through the pointer
 * given at creation. An error code in one of these three ends in cl_fTeardown, which returns the
 * object to its unconnected state, ready for another cl_fConnectToHost. Subscribing and publishing
 * need an existing handle and return 0 without one.
 */
#include "link/mqttclient.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>

#include <mosquitto.h>

namespace lumera {

namespace {
void initialiseLibraryOnce()
{
    // The static's initialiser runs once per process, however many clients are made. Registering
    // the types lets receivers take these signals over queued connections.
    static const bool initialised = [] {
        mosquitto_lib_init();
        qRegisterMetaType<lumera::MqttMessage>();
        qRegisterMetaType<lumera::MqttClient::ClientError>();
        return true;
    }();
    Q_UNUSED(initialised)
}
} // namespace

MqttClient::MqttClient(const QString &host, quint16 port, QObject *parent)
    : QObject(parent), cl_vHost(host), cl_vPort(port)
{
    initialiseLibraryOnce();
    cl_oMiscTimer = new QTimer(this);
    cl_oMiscTimer->setInterval(500);
    connect(cl_oMiscTimer, &QTimer::timeout, this, &MqttClient::cl_fHousekeeping);
}

MqttClient::~MqttClient()
{
    cl_fTeardown();
}

void MqttClient::cl_fConnectToHost()
{
    cl_fTeardown();
    const QByteArray id = cl_vClientId.toUtf8();
    // A null id makes the library choose one, which it accepts only with a clean session; an empty
    // id therefore overrides cl_vCleanSession.
    cl_vMosq = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), cl_vCleanSession || id.isEmpty(), this);
    if (!cl_vMosq) {
        cl_fQueueError(cl_eUnknownError);
        return;
    }
    mosquitto_connect_callback_set(cl_vMosq, &MqttClient::cl_fOnConnect);
    mosquitto_disconnect_callback_set(cl_vMosq, &MqttClient::cl_fOnDisconnect);
    mosquitto_subscribe_callback_set(cl_vMosq, &MqttClient::cl_fOnSubscribe);
    mosquitto_message_callback_set(cl_vMosq, &MqttClient::cl_fOnMessage);
    if (!cl_vUser.isEmpty())
        mosquitto_username_pw_set(cl_vMosq, cl_vUser.toUtf8().constData(),
                                  cl_vPass.isEmpty() ? nullptr : cl_vPass.constData());

    const QByteArray host = cl_vHost.toUtf8();
    // An empty host never reaches the library and is reported like a name that does not resolve.
    const int rc = host.isEmpty()
                       ? MOSQ_ERR_INVAL
                       : mosquitto_connect_async(cl_vMosq, host.constData(), cl_vPort, cl_vKeepAlive);
    if (rc != MOSQ_ERR_SUCCESS) {
        cl_fTeardown();
        // A name that does not resolve (or no name at all) is the "host not found" case.
        cl_fQueueError(rc == MOSQ_ERR_EAI || rc == MOSQ_ERR_INVAL ? cl_eHostNotFoundError
                                                                  : cl_eConnectionRefusedError);
        return;
    }
    const int fd = mosquitto_socket(cl_vMosq);
    if (fd < 0) {
        cl_fTeardown();
        cl_fQueueError(cl_eConnectionRefusedError);
        return;
    }
    cl_oReadNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(cl_oReadNotifier, &QSocketNotifier::activated, this, &MqttClient::cl_fReadReady);
    cl_oWriteNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(cl_oWriteNotifier, &QSocketNotifier::activated, this, &MqttClient::cl_fWriteReady);
    cl_fUpdateWriteInterest();
    cl_oMiscTimer->start();
}

void MqttClient::cl_fDisconnectFromHost()
{
    if (!cl_vMosq)
        return;
    // Read before cl_fTeardown clears it. An attempt dropped before the broker accepted it gives
    // no cl_sDisconnected.
    const bool wasConnected = cl_vConnected;
    // Must come before the teardown, which destroys the handle the farewell is sent through.
    mosquitto_disconnect(cl_vMosq);
    cl_fTeardown();
    if (wasConnected)
        cl_fQueueDisconnected();
}

int MqttClient::cl_fSubscribe(const QString &topic, quint8 qos)
{
    if (!cl_vMosq)
        return 0;
    int mid = 0;
    if (mosquitto_subscribe(cl_vMosq, &mid, topic.toUtf8().constData(), qos) != MOSQ_ERR_SUCCESS)
        return 0;
    // The broker's acknowledgement carries only the message id, so the topic is kept here for
    // cl_fOnSubscribe to look up.
    cl_vPendingSubscriptions.insert(mid, topic);
    cl_fUpdateWriteInterest();
    return mid;
}

int MqttClient::cl_fPublish(const MqttMessage &message)
{
    if (!cl_vMosq)
        return 0;
    int mid = 0;
    const int rc =
        mosquitto_publish(cl_vMosq, &mid, message.cl_vTopic.toUtf8().constData(), message.cl_vPayload.size(),
                          message.cl_vPayload.constData(), message.cl_vQos, message.cl_vRetain);
    if (rc != MOSQ_ERR_SUCCESS)
        return 0;
    cl_fUpdateWriteInterest();
    // 0 means failure to the caller, so a publish that succeeded without a positive id returns 1.
    return mid > 0 ? mid : 1;
}

// The library's callbacks run inside its read and write calls; the signals go
// out through the event queue so that a receiver never re-enters the library.
void MqttClient::cl_fOnConnect(mosquitto *, void *self, int rc)
{
    auto *client = static_cast<MqttClient *>(self);
    if (rc != 0) {
        // Return codes 4 and 5 are MQTT's bad credentials and not authorised; another refusal,
        // such as 3, becomes a protocol error. No teardown happens here, since it would destroy
        // the handle while the library's read call is still using it.
        client->cl_fQueueError(rc == 5 || rc == 4 ? cl_eNotAuthorizedError : cl_eProtocolError);
        return;
    }
    client->cl_vConnected = true;
    QMetaObject::invokeMethod(
        client, [client] { emit client->cl_sConnected(); }, Qt::QueuedConnection);
}

void MqttClient::cl_fOnDisconnect(mosquitto *, void *, int)
{
    // Loss is noticed through the return codes of the read and write calls.
}

void MqttClient::cl_fOnSubscribe(mosquitto *, void *self, int mid, int qosCount, const int *granted)
{
    auto *client = static_cast<MqttClient *>(self);
    // take() also drops the entry, so the table holds only unanswered requests. A refused
    // subscription is signalled as well, with MQTT's failure code 128 as its qos.
    const QString topic = client->cl_vPendingSubscriptions.take(mid);
    const quint8 qos = qosCount > 0 && granted ? static_cast<quint8>(granted[0]) : 0;
    QMetaObject::invokeMethod(
        client, [client, topic, qos] { emit client->cl_sSubscribed(topic, qos); }, Qt::QueuedConnection);
}

void MqttClient::cl_fOnMessage(mosquitto *, void *self, const mosquitto_message *m)
{
    auto *client = static_cast<MqttClient *>(self);
    // Topic and payload are copied because the library frees its message after the callback,
    // before the queued signal is delivered.
    MqttMessage message;
    message.cl_vId = static_cast<quint16>(m->mid);
    message.cl_vTopic = QString::fromUtf8(m->topic);
    message.cl_vPayload = QByteArray(static_cast<const char *>(m->payload), m->payloadlen);
    message.cl_vQos = static_cast<quint8>(m->qos);
    message.cl_vRetain = m->retain;
    QMetaObject::invokeMethod(
        client, [client, message] { emit client->cl_sReceived(message); }, Qt::QueuedConnection);
}

int MqttClient::cl_fSocket() const
{
    return cl_vMosq ? mosquitto_socket(cl_vMosq) : -1;
}

void MqttClient::cl_fReadReady()
{
    if (!cl_vMosq)
        return;
    const int rc = mosquitto_loop_read(cl_vMosq, 1);
    if (rc != MOSQ_ERR_SUCCESS) {
        // The same failure has two meanings: before the broker's acceptance it is a refused
        // connection, afterwards a closed one.
        cl_fConnectionLost(cl_vConnected ? cl_eRemoteHostClosedError : cl_eConnectionRefusedError);
        return;
    }
    cl_fUpdateWriteInterest();
}

void MqttClient::cl_fWriteReady()
{
    if (!cl_vMosq)
        return;
    const int rc = mosquitto_loop_write(cl_vMosq, 1);
    if (rc != MOSQ_ERR_SUCCESS) {
        cl_fConnectionLost(cl_vConnected ? cl_eRemoteHostClosedError : cl_eConnectionRefusedError);
        return;
    }
    cl_fUpdateWriteInterest();
}

void MqttClient::cl_fHousekeeping()
{
    if (!cl_vMosq)
        return;
    // Sends the keep-alive pings and fails when the broker leaves one unanswered, hence the
    // time-out error. It has to run regularly even on an idle connection.
    const int rc = mosquitto_loop_misc(cl_vMosq);
    if (rc != MOSQ_ERR_SUCCESS) {
        cl_fConnectionLost(cl_eTimeoutError);
        return;
    }
    cl_fUpdateWriteInterest();
}

void MqttClient::cl_fUpdateWriteInterest()
{
    // A socket is writable nearly all the time, so a write notifier left on would keep the event
    // loop spinning. It is on only while the library has data to send, which is why each call that
    // may queue or send some ends here.
    if (cl_oWriteNotifier && cl_vMosq)
        cl_oWriteNotifier->setEnabled(mosquitto_want_write(cl_vMosq));
}

void MqttClient::cl_fConnectionLost(ClientError error)
{
    const bool wasConnected = cl_vConnected;
    // Clears cl_vConnected, so the flag is saved first. The owner then gets the error before
    // cl_sDisconnected, and both after the handle is gone.
    cl_fTeardown();
    cl_fQueueError(error);
    if (wasConnected)
        cl_fQueueDisconnected();
}

void MqttClient::cl_fTeardown()
{
    // Can be called with nothing open, as the first connect does. The notifiers go before the
    // handle, because destroying it closes the socket they watch. No signal is sent from here;
    // callers queue what the owner should hear.
    cl_oMiscTimer->stop();
    delete cl_oReadNotifier;
    cl_oReadNotifier = nullptr;
    delete cl_oWriteNotifier;
    cl_oWriteNotifier = nullptr;
    if (cl_vMosq) {
        mosquitto_destroy(cl_vMosq);
        cl_vMosq = nullptr;
    }
    cl_vConnected = false;
    cl_vPendingSubscriptions.clear();
}

void MqttClient::cl_fQueueError(ClientError error)
{
    // With this object as the context, a call still waiting is discarded if the client is deleted
    // first.
    QMetaObject::invokeMethod(
        this, [this, error] { emit cl_sError(error); }, Qt::QueuedConnection);
}

void MqttClient::cl_fQueueDisconnected()
{
    QMetaObject::invokeMethod(
        this, [this] { emit cl_sDisconnected(); }, Qt::QueuedConnection);
}

} // namespace lumera

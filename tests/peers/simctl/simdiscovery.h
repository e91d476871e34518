#pragma once

#include <QObject>

class QUdpSocket;

namespace lumera::sim {

class SimController;

// The controller's discovery responder: on UDP port 3802 of its own loopback
// address it answers every "PING/r/n" with its MAC address and identity text,
// to the address and port the ping came from.
class SimDiscovery : public QObject
{
    Q_OBJECT

public:
    explicit SimDiscovery(SimController *controller, QObject *parent = nullptr);
    bool cl_fListen();

private:
    void cl_fReadable();

    SimController *cl_oController;
    QUdpSocket *cl_oSocket = nullptr;
};

} // namespace lumera::sim

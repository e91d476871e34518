/*
 * Answers discovery pings for the simulated controller. cl_fListen binds the UDP socket and
 * connects it to cl_fReadable, which filters the waiting datagrams and sends back the text the
 * controller composes. The controller's switches are read anew for each ping, so discovery can go
 * silent or come back without binding again.
 */
#include "tests/peers/simctl/simdiscovery.h"

#include "tests/peers/simctl/simcontroller.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace lumera::sim {

SimDiscovery::SimDiscovery(SimController *controller, QObject *parent)
    : QObject(parent), cl_oController(controller)
{}

bool SimDiscovery::cl_fListen()
{
    const QHostAddress address(cl_oController->cl_vOptions.cl_vAddress);
    // QHostAddress parses numeric addresses only, so a host name such as "localhost" gives a null
    // address and is refused here too.
    if (!address.isLoopback()) {
        SimController::cl_fLog(QStringLiteral("error only loopback addresses are served"));
        return false;
    }
    cl_oSocket = new QUdpSocket(this);
    if (!cl_oSocket->bind(address, 3802)) {
        SimController::cl_fLog(QStringLiteral("error discovery %1").arg(cl_oSocket->errorString()));
        return false;
    }
    connect(cl_oSocket, &QUdpSocket::readyRead, this, &SimDiscovery::cl_fReadable);
    return true;
}

void SimDiscovery::cl_fReadable()
{
    // One readyRead can stand for several datagrams, so the queue is drained before returning.
    while (cl_oSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = cl_oSocket->receiveDatagram();
        const QString from = datagram.senderAddress().toString();
        if (datagram.data() != "PING/r/n") {
            SimController::cl_fLog(QStringLiteral("discovery ignored %1").arg(from));
            continue;
        }
        if (!cl_oController->cl_vDiscoveryOn || cl_oController->cl_vDown ||
            !datagram.senderAddress().isLoopback()) {
            SimController::cl_fLog(QStringLiteral("discovery silent %1").arg(from));
            continue;
        }
        SimController::cl_fLog(QStringLiteral("discovery answered %1").arg(from));
        cl_oSocket->writeDatagram(cl_oController->cl_fDiscoveryAnswer(), datagram.senderAddress(),
                                  quint16(datagram.senderPort()));
    }
}

} // namespace lumera::sim

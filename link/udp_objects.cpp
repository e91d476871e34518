/*
 * Empties the socket's datagram queue and signals what the filter lets through.
 */
#include "link/udp_objects.h"

#include <QNetworkDatagram>
#include <QPointer>

namespace lumera {

_udp_objects::_udp_objects(QObject *parent) : QUdpSocket(parent) {}

void _udp_objects::lmdreadPendingDatagrams()
{
    // A slot on cevapgeldi may delete this socket; the guard then ends the loop before the dead
    // object is touched.
    QPointer<_udp_objects> guard(this);
    while (guard && hasPendingDatagrams()) {
        const QNetworkDatagram datagram = receiveDatagram();
        const QString sender = datagram.senderAddress().toString();
        if (sender == cl_vOwnAddress || datagram.data() == "PING")
            continue;
        emit cevapgeldi(sender, datagram.data());
    }
}

} // namespace lumera

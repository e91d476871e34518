#pragma once

#include <QByteArray>
#include <QString>
#include <QUdpSocket>

namespace lumera {

// One socket of a discovery pass, bound to one local IPv4 address: it hands
// on every datagram that is neither its own broadcast coming back nor a bare
// "PING".
class _udp_objects : public QUdpSocket
{
    Q_OBJECT

public:
    explicit _udp_objects(QObject *parent = nullptr);

    QString cl_vOwnAddress;

    void lmdreadPendingDatagrams();

signals:
    void cevapgeldi(const QString &sender, const QByteArray &answer);
};

} // namespace lumera
